/*
 * Builds the resource table of a scouting report: create qualifies the column titles, appends one
 * line per resource and only then grows the row to the list's full height. The same mode goes to
 * titles and lines, so both tell the same precision.
 */
#include "UI/mail/scout/CMailSpyResourceCellUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/ReportRowSizing.h"
#include "UI/mail/scout/CMailSpyResourceItem.h"

#include <cmath>

CMailSpyResourceCellUI* CMailSpyResourceCellUI::create(const std::vector<MailSpyREsourceData>& items,
                                                       E_SPY_SHOW_NUM mode)
{
    auto* cell = createFromFile<CMailSpyResourceCellUI>(SC_UI_FILE_PATH);
    cell->initNumShow(mode);
    for (const MailSpyREsourceData& item : items)
        cell->initResource(item, mode);
    cell->reSizeCell();
    return cell;
}

void CMailSpyResourceCellUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The layout's loader has put the texts of their ids into the column titles.
    find(m_pTextStock, "Text_6_0");
    find(m_pTextWild, "Text_6_1");
    setText(find.get<engine::Text>("Text_6"), "mail_spy_resource_2");
    find(m_pListViewAll, "m_pListViewAll");
}

void CMailSpyResourceCellUI::initNumShow(E_SPY_SHOW_NUM mode)
{
    if (mode == SPY_NUM_EXACT)
        return;
    // Any mode other than exact and about gets the qualifier mail_spy_maybe.
    const SSString qualifier =
        TextConfigManager::singleton()->getText(mode == SPY_NUM_ABOUT ? "mail_spy_about" : "mail_spy_maybe");
    for (engine::Text* title : {m_pTextStock, m_pTextWild}) {
        // Adds to the title's present string, so a second call would add another qualifier; create
        // calls it once.
        if (title)
            setString(title, SSString(title->getString()) + qualifier);
    }
}

void CMailSpyResourceCellUI::initResource(const MailSpyREsourceData& item, E_SPY_SHOW_NUM mode)
{
    CMailSpyResourceItem* line = CMailSpyResourceItem::create(item, mode);
    if (m_pListViewAll)
        m_pListViewAll->pushBackItem(line);
}

void CMailSpyResourceCellUI::reSizeCell()
{
    if (!m_pListViewAll)
        return;
    // The layout pass comes first so that the inner height counts the lines just added. An inner
    // height of 250.7 over a content height of 200 then grows the row by 50, the fraction being
    // dropped.
    m_pListViewAll->forceDoLayout();
    const float grown =
        std::trunc(m_pListViewAll->getInnerContainerSize().height - m_pListViewAll->getContentSize().height);
    growRow(*this, getRootNode(), grown);
}
