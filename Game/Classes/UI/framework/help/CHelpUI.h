#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <vector>

class SSStringForUI;
struct TextInfo;

/// Explains a screen, on a panel that grows and shrinks with the text.
///
///     CHelpUI::showUI(false, {.keys = "help_build,help_build_2"});
///     CHelpUI::showUI(false, {.keys = "tip_queue_cancelled", .arguments = {refund}});
class CHelpUI : public IUniqueDialog<CHelpUI> {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/help_text.csb";

    struct ShowData {
        /// Without arguments, text ids separated by commas; with them, one text id whose "{1}", "{2}" ... they fill.
        std::string keys;
        std::vector<SSString> arguments = {};
    };

    void initData(const ShowData& data);

    /// Text ids separated by commas: one paragraph each, all in the style of the first.
    void setContent(const std::string& keys);
    void setContent(const std::string& id, const SSStringForUI& argument);
    void setContent(const std::string& id, const std::vector<SSString>& arguments);

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    void showText(const TextInfo& style, const SSString& text);

    engine::Text* m_pTextHelp = nullptr;
    engine::Node* m_panel = nullptr;
};

/// Opens the help dialog with the texts of `keys`, as CHelpUI::setContent takes them.
void callHelpUI(const std::string& keys);
