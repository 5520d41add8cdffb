#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

struct LanguageData;

/// One language of a list to choose from, with a mark on the chosen one. A tap on a row that may be tapped and is not
/// the chosen one runs the pick action with the row's language; by default that asks whether to switch the game to it.
class CLanguagCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/system_language_list.csb";

    using PickAction = std::function<void(const LanguageData*)>;

    /// Never null: a row whose layout did not load is empty.
    static CLanguagCell* create();

    /// Shows `language`, or with null keeps the language shown; a row with none yet is left as it is. `index` is the
    /// row's place in its list, which picks its background.
    void initUI(int index, const LanguageData* language, bool current, bool enabled);
    /// An empty action is ignored, so the row always has one.
    void setBtnEvent(PickAction action);

    const LanguageData* language() const { return m_language; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    virtual void onBtnTouch();

private:
    engine::Text* m_pTextsetting_lang = nullptr;
    engine::CheckBox* m_pCheckSel = nullptr;
    engine::ImageView* m_pimgsetting_lang_1 = nullptr;
    engine::ImageView* m_pimgsetting_lang_2 = nullptr;
    engine::ImageView* m_pimgsetting_lang_3 = nullptr;
    const LanguageData* m_language = nullptr;
    bool m_enabled = false;
    bool m_current = false;
    PickAction m_pick;
};
