/*
 * Fills a list with one CMailTrapItem per trap record and shows the sum of their counts along with
 * a fixed title. create loads the layout first and then calls initList, which adds the rows,
 * writes the total and last of all grows the cell to fit its list.
 */
#include "UI/mail/scout/CMailTrapCell.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/ReportRowSizing.h"
#include "UI/mail/scout/CMailTrapItem.h"

#include <algorithm>
#include <cstdint>

CMailTrapCell* CMailTrapCell::create(const std::vector<MailTrapData>& traps)
{
    auto* cell = createFromFile<CMailTrapCell>(SC_UI_FILE_PATH);
    cell->initList(traps);
    return cell;
}

void CMailTrapCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAid, "m_pListViewAid");
    find(m_pTextAid, "m_pTextAid");
    find(m_pTextAidassess, "m_pTextAidassess");
}

void CMailTrapCell::initController()
{
    setText(m_pTextAid, getTitleTid());
}

void CMailTrapCell::initList(const std::vector<MailTrapData>& traps)
{
    // A trap that the table lacks still counts towards the total.
    int64_t total = 0;
    for (const MailTrapData& trap : traps) {
        CMailTrapItem* item = CMailTrapItem::create(trap);
        if (!m_pListViewAid)
            continue;
        m_pListViewAid->pushBackItem(item);
        total += trap.count;
    }
    // Two counts of 2,000,000,000 add up to 4,000,000,000 in 64 bits and show as 2,147,483,647,
    // the int maximum, instead of wrapping.
    setTotal(static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
    // Has to follow the loop, since the height depends on the rows added.
    reSizeCell();
}

void CMailTrapCell::setTotal(int total)
{
    setText(m_pTextAidassess, "mail_spy_trap_assess", total);
}

void CMailTrapCell::reSizeCell()
{
    if (m_pListViewAid)
        growRow(*this, getRootNode(), fitListToItems(m_pListViewAid));
}
