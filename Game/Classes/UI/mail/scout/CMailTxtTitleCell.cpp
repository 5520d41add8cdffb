/*
 * Writes a stored title and content, each in its own style, into two labels when refreshUI is
 * called.
 */
#include "UI/mail/scout/CMailTxtTitleCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"

CMailTxtTitleCell* CMailTxtTitleCell::create()
{
    return createFromFile<CMailTxtTitleCell>(SC_UI_FILE_PATH);
}

void CMailTxtTitleCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The layout calls this widget Text_6_2, unlike the member.
    find(m_pTextTitle, "Text_6_2");
    find(m_pTextCityassess, "m_pTextCityassess");
}

void CMailTxtTitleCell::refreshUI()
{
    m_data.title.applyTo(m_pTextTitle);
    m_data.content.applyTo(m_pTextCityassess);
}
