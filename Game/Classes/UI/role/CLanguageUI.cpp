/*
 * Builds the language list from initControls, walking the configured languages, skipping those
 * without texts and adding a cell for each of the rest. The language in use also supplies the name
 * shown in the separate text.
 */
#include "UI/role/CLanguageUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/role/CLanguagCell.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/text/CLanguageConfig.h"

void CLanguageUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView_1, "ListView_1");
    find(m_pTextlanguage, "m_pTextlanguage");
}

void CLanguageUI::initUI()
{
    const E_LANGUAGE_TYPE current = CSystemEnvironment::singleton()->getCurLanguage();
    int index = 0;
    for (const auto& [key, language] : CLanguageConfig::singleton()->getAllData()) {
        // A language whose texts the content lacks would restart the game in the texts it had.
        if (!CSystemEnvironment::holdsTextsOf(language))
            continue;
        const bool isCurrent = key == current;
        CLanguagCell* row = CLanguagCell::create();
        // The index rises only for listed rows, so the alternating backgrounds stay regular across
        // a skipped language.
        row->initUI(index++, &language, isCurrent, true);
        if (m_pListView_1)
            m_pListView_1->pushBackItem(row);
        if (isCurrent)
            fillText(m_pTextlanguage, tableText(language.name));
    }
}
