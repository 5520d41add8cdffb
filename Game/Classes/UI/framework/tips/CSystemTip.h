#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/text/TextInfo.h"

#include <functional>

/// The pointers need only live for the call.
struct SysTipInfo {
    const char* imagePath = nullptr;
    /// Makes it a two-line tip.
    const SSString* firstLine = nullptr;
    /// The second line, or the only one.
    const SSString* secondLine = nullptr;
    /// Seconds.
    float duration = 2.0f;
};

/// A short note that lets touches through and closes by itself. A new one replaces it at once.
class CSystemTip : public IUniqueDialog<CSystemTip> {
public:
    /// Shows the text of an id, with "{1}", "{2}" ... filled from the values.
    template <class... Values>
    static void showTid(const std::string& textId, const Values&... values)
    {
        showText(lookUp(textId).filled(values...));
    }
    /// Shows one line that is ready to be read.
    static void showText(const SSString& text);
    /// Opens the tip if need be, and shows `info` in it.
    static void show(const SysTipInfo& info);
    /// Where a screen above this layer holds what the note must not hide, as the main screen's rows slid out over the
    /// note's place; asked at every frame the note shows, an empty box when nothing is there.
    static void setKeptClear(std::function<engine::Rect()> box);

    void showInfo(const SysTipInfo& info);
    /// Where the note stands on screen, in world space; empty while it shows nothing.
    engine::Rect getNoteBox() const;

    const char* getUIFilePath() const override { return "ui/march.csb"; }
    UILevel getUILevel() const override { return UILevel::MessageBox; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initControls() override;

private:
    static const TextInfo& lookUp(const std::string& textId);
    static void onTimeUp();
    void updateUI(const SysTipInfo& info);
    /// Puts the note back where its layout places it, or below what it keeps clear of, and off the guide's hole when
    /// it would lie over it. Runs every frame while the note shows, as the hole or the rows may come or move after it.
    void standClear();

    engine::Sprite* m_pImgFlag = nullptr;
    engine::Text* m_pTextOne = nullptr;
    engine::Text* m_pTextTwo = nullptr;
    engine::Text* m_pTextIntermediate = nullptr;
    engine::Node* m_panel = nullptr;
    /// Where the layout placed the note, once a note has shown.
    engine::Vec2 m_panelHome;
    bool m_homeTaken = false;
};
