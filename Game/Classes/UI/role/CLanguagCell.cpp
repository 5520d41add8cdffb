/*
 * Keeps a row's language and its two tap flags together with what it draws: initUI stores and
 * shows them, and onBtnTouch later reads them to decide whether the pick action runs. The action
 * starts as a language switch, and setBtnEvent can replace it.
 */
#include "UI/role/CLanguagCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CSetingManager.h"

CLanguagCell* CLanguagCell::create()
{
    return createFromFile<CLanguagCell>(SC_UI_FILE_PATH, [](CLanguagCell& cell) {
        cell.m_pick = [](const LanguageData* language) { CSetingManager::singleton()->switchLanguage(language); };
    });
}

void CLanguagCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The widgets are looked up as optional, so initUI tests each pointer before use.
    m_pTextsetting_lang = find.optional<engine::Text>("m_pTextsetting_lang");
    m_pCheckSel = find.optional<engine::CheckBox>("m_pCheckSel");
    m_pimgsetting_lang_1 = find.optional<engine::ImageView>("m_pimgsetting_lang_1");
    m_pimgsetting_lang_2 = find.optional<engine::ImageView>("m_pimgsetting_lang_2");
    m_pimgsetting_lang_3 = find.optional<engine::ImageView>("m_pimgsetting_lang_3");
    onClick.optional("Panel_1", [this] { onBtnTouch(); });
}

void CLanguagCell::initUI(int index, const LanguageData* language, bool current, bool enabled)
{
    // Null keeps the stored language, which lets a caller refresh only the marks and flags of a
    // filled row.
    if (language)
        m_language = language;
    if (!m_language)
        return;
    const auto* texts = TextConfigManager::singleton();
    if (m_pTextsetting_lang)
        texts->getAndSetToUI(current ? "setting_lang_txt_1" : "setting_lang_txt", m_pTextsetting_lang,
                             texts->getText(m_language->name));
    if (m_pCheckSel)
        m_pCheckSel->setSelected(current);
    m_enabled = enabled;
    m_current = current;
    // Rows alternate by index: 0 and 2 show the first background, 1 and 3 the second.
    const bool even = index % 2 == 0;
    if (m_pimgsetting_lang_1)
        m_pimgsetting_lang_1->setVisible(even);
    if (m_pimgsetting_lang_2)
        m_pimgsetting_lang_2->setVisible(!even);
    if (m_pimgsetting_lang_3)
        m_pimgsetting_lang_3->setVisible(current);
}

void CLanguagCell::setBtnEvent(PickAction action)
{
    // Calling an empty std::function throws, and onBtnTouch calls m_pick without testing it.
    if (action)
        m_pick = std::move(action);
}

void CLanguagCell::onBtnTouch()
{
    if (m_enabled && !m_current && m_language)
        m_pick(m_language);
}
