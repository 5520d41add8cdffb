/*
 * Fills the panel that CMailMonsterCell hangs into a row for a first kill. The row makes it once,
 * measures it through getUISize() and calls flashUI() for each first-kill report it shows, so one
 * panel serves many reports.
 */
#include "UI/mail/monster/CMailMonsterFirstKillCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/campaign/CMonsterConfig.h"

CMailMonsterFirstKillCell* CMailMonsterFirstKillCell::create()
{
    return createFromFile<CMailMonsterFirstKillCell>(SC_UI_FILE_PATH);
}

void CMailMonsterFirstKillCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The loader has put the text of its id into "m_pTextFirstkill".
    find(m_pTextLevelunlock, "m_pTextLevelunlock");
    // Kept from binding on, so that flashUI() can fill the same text again with another monster's
    // level.
    m_levelUnlockTextId = ownTextId(m_pTextLevelunlock).AsStdString();
    m_slots.bind(find);
}

engine::Size CMailMonsterFirstKillCell::getUISize() const
{
    const engine::Node* root = getRootNode();
    return root ? root->getContentSize() : getContentSize();
}

void CMailMonsterFirstKillCell::flashUI(const MonsterBattleReport& report)
{
    if (const SMonsterConfigInfo* monster = CMonsterConfig::singleton()->getMonsterConfigInfo(report.nMonsterID))
        setText(m_pTextLevelunlock, m_levelUnlockTextId, monster->lv);
    // There is no experience entry here, so a single drop stands in the middle slot.
    std::vector<MonsterRewardSlots::Entry> entries;
    for (const MonsterBattleReport::DropItem& drop : report.first_kill_drop)
        entries.push_back({.experience = false, .amount = 0, .drop = drop});
    // On the first-kill panel a hero only shows: its tap opens nothing.
    m_slots.fill(entries, {});
}
