#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

/// The celebration of a finished chapter: which chapter was completed, which opens next and the stars held in it.
/// It plays once, closes itself and then hands back to whoever opened it.
class CPvePassChapterUI : public IUniqueDialog<CPvePassChapterUI> {
public:
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return true; }
    const char* getUIFilePath() const override { return "effect/e_pve_ui_pass_chapter.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }

    struct ShowData {
        /// Runs once the celebration has played and the dialog has closed.
        std::function<void()> completion;
    };

    void initData(const ShowData& data) { showInfo(data.completion); }
    /// Fills the texts from the last fight's chapter and plays; `completion` runs once the dialog has closed.
    void showInfo(std::function<void()> completion);

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

    engine::Text* m_pTextPass = nullptr;
    engine::Text* m_pTextPassNum = nullptr;
    std::string m_passFormat;
    std::string m_starFormat;
};
