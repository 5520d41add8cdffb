/*
 * Turns the list of first-kill rewards into one campaign item cell per entry, in the order given.
 */
#include "UI/mail/battle/CMailMonsterFirstKillResourceCell.h"

#include "Engine/widgets/ListView.h"
#include "UI/pve/CPveItemCell.h"

CMailMonsterFirstKillResourceCell* CMailMonsterFirstKillResourceCell::create()
{
    return createFromFile<CMailMonsterFirstKillResourceCell>("ui/mail_monster_cell1_0.csb");
}

void CMailMonsterFirstKillResourceCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_ListView_1, "ListView_1");
}

void CMailMonsterFirstKillResourceCell::flashUI(const std::vector<MailBattleREsourceData>& rewards)
{
    if (!m_ListView_1)
        return;
    // Old cells go first, so a repeated call replaces the rewards instead of appending to them; an
    // empty list leaves the view empty.
    m_ListView_1->removeAllItems();
    for (const MailBattleREsourceData& reward : rewards) {
        CPveItemCell* const cell = CPveItemCell::create();
        cell->showInfo(reward.key, static_cast<int32_t>(reward.value));
        m_ListView_1->pushBackItem(cell);
    }
}
