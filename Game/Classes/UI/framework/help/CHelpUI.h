#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

class SSString;
class SSStringForUI;
struct TextInfo;

/// Explains a screen, on a panel that grows and shrinks with the text. Show it, then give the instance its content.
class CHelpUI : public IUniqueDialog<CHelpUI> {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/help_text.csb";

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
