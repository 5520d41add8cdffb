/*
 * Shows one march as a header with its leader, target and time, followed by a list with one block
 * per group of troops. bindController takes the widgets, text templates and original heights from
 * the layout, and initControls then turns the sample block and hero row into hidden patterns; both
 * must come before initData. For each group, createCell writes into the block pattern, resizes it,
 * clones it and fills the clone with hero rows from createSubCell. The time runs by itself through
 * actions on the bar and the label.
 */
#include "UI/march/MarchInfoUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"

#include <cmath>

// A league short name of ABC and an owner Bob give (ABC)Bob; without a league the name stands
// alone.
std::string marchLeaderName(const ModelMarchInfo& march)
{
    if (march.ownerLeagueShortName.empty())
        return march.ownerName;
    return "(" + march.ownerLeagueShortName + ")" + march.ownerName;
}

// Two passes put the player's own groups first and keep the march's order within both parts. The
// pointers lead into `march.groups`, so the result is valid only while that march lives and its
// groups do not change.
std::vector<const ModelMarchInfo::GroupInfo*> marchGroupsInOrder(const ModelMarchInfo& march, uint64_t self)
{
    std::vector<const ModelMarchInfo::GroupInfo*> ordered;
    for (const ModelMarchInfo::GroupInfo& group : march.groups) {
        if (group.playerId == self)
            ordered.push_back(&group);
    }
    for (const ModelMarchInfo::GroupInfo& group : march.groups) {
        if (group.playerId != self)
            ordered.push_back(&group);
    }
    return ordered;
}

float marchProgressPercent(float total, float remain)
{
    // A total of zero or below, or one that is not a number, counts as arrived, which also keeps
    // the division below from a zero divisor.
    if (!(total > 0))
        return 100;
    // A trip of 200 seconds with 50 left is at 100 - 25 = 75 percent. The clamp holds the result
    // between 0 and 100 when the time left is negative or above the total.
    return 100 - std::clamp(remain, 0.0F, total) / total * 100;
}

// Returns a copy of the entry whose id the label carries, or nothing for a null label or an
// unknown id.
std::optional<TextInfo> MarchInfoUI::keptEntry(const engine::Node* label)
{
    if (!label)
        return std::nullopt;
    const TextInfo* entry = TextConfigManager::singleton()->tryGetConfig(ownTextId(label).AsStdString());
    return entry ? std::optional<TextInfo>(*entry) : std::nullopt;
}

void MarchInfoUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The captions and the defenders' side localise themselves as the layout loads; the defenders' side is not
    // filled for a march.
    if (auto* title = find.get<engine::Text>("m_pTextAtktit"))
        TextConfigManager::singleton()->getConfig("world_army_info_title").applyTo(title);
    safeVisible(find.get<engine::Text>("m_pTextJoinPlayerNum"), false);
    find(m_pTextTargetNameAtk, "m_pTextTargetNameAtk");
    find(m_pTextTargetMapAtk, "m_pTextTargetMapAtk");
    if (find(m_pTextJoinTimeAtk, "m_pTextJoinTimeAtk"))
        m_joinTimeAtk = keptEntry(m_pTextJoinTimeAtk);
    find(m_pTextTeamNumAtk, "m_pTextTeamNumAtk");
    if (find(m_pTextTeamLeaderAtk, "m_pTextTeamLeaderAtk"))
        m_leaderAtk = keptEntry(m_pTextTeamLeaderAtk);
    find(m_pBarLeftTimeAtk, "m_pBarLeftTimeAtk");
    find(m_pTextJoinTimeDef, "m_pTextJoinTimeDef");
    find(m_pListViewAll, "m_pListViewAll");
    // The heights are read here, while the block still has its layout size; createCell changes
    // that size for each group and needs the original for its sum.
    if (find(m_pCell, "m_pCell"))
        m_cellHeight = m_pCell->getContentSize().height;
    find(m_pSubCell, "m_pSubCell");
    if (find(m_pCellListView, "m_pCellListView"))
        m_cellListHeight = m_pCellListView->getContentSize().height;
    // The layout shows these two with their placeholders left out; the templates are their entries' texts.
    if (find(m_pCellTextPlayname, "m_pCellTextPlayname")) {
        if (const std::optional<TextInfo> entry = keptEntry(m_pCellTextPlayname))
            m_playerNameTemplate = entry->text;
    }
    if (find(m_pCellTextPlaynum, "m_pCellTextPlaynum")) {
        if (const std::optional<TextInfo> entry = keptEntry(m_pCellTextPlaynum))
            m_troopsTemplate = entry->text;
    }
}

void MarchInfoUI::initControls()
{
    // The block and the hero row of the layout are patterns: they leave their lists and wait hidden in the dialog.
    if (m_pCell && m_pListViewAll) {
        // The extra reference keeps the block alive between leaving the list and being added to
        // the dialog, as the list may hold the last one. From addChild on, the dialog owns it, and
        // m_pCell stays valid when the list is emptied at each show.
        const engine::Ref<engine::Widget> keep(m_pCell);
        m_pListViewAll->removeAllItems();
        m_pCell->removeFromParent();
        addChild(m_pCell);
        m_pCell->setVisible(false);
    }
    if (m_pSubCell && m_pCellListView) {
        const engine::Ref<engine::Widget> keep(m_pSubCell);
        m_pCellListView->removeAllItems();
        m_pSubCell->removeFromParent();
        addChild(m_pSubCell);
        m_pSubCell->setVisible(false);
    }
}

void MarchInfoUI::initData(const ShowData& data)
{
    const ModelMarchInfo& march = data.march;
    const PlayerUser* self = GetMainPlayer();
    // Without a main player the id is 0.
    const uint64_t selfId = self ? static_cast<uint64_t>(self->getJovID()) : 0;
    showTime(march);
    if (m_leaderAtk && m_pTextTeamLeaderAtk)
        m_leaderAtk->applyTo(m_pTextTeamLeaderAtk, SSString(marchLeaderName(march)));
    // The number is the count of armies in the first group in the march's own order, not in the
    // order shown below, and 0 without groups.
    if (m_pTextTeamNumAtk)
        setString(m_pTextTeamNumAtk, std::to_string(march.groups.empty() ? 0 : march.groups.front().armies.size()));
    safeVisible(m_pTextTargetNameAtk, false);
    if (m_pTextTargetMapAtk)
        setString(m_pTextTargetMapAtk, SSStringForUI("({1}, {2})").format(march.targetX(), march.targetY()));
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    for (const ModelMarchInfo::GroupInfo* group : marchGroupsInOrder(march, selfId)) {
        // A group whose block cannot be made is skipped, and the others are still listed.
        if (engine::Widget* block = createCell(*group))
            m_pListViewAll->pushBackItem(block);
    }
}

// Both widgets are stopped before anything is decided, so a march with speed 0 does not keep the
// bar or countdown of the one shown before.
void MarchInfoUI::showTime(const ModelMarchInfo& march)
{
    if (m_pBarLeftTimeAtk)
        m_pBarLeftTimeAtk->stopAllActions();
    if (m_pTextJoinTimeAtk)
        m_pTextJoinTimeAtk->stopAllActions();
    if (march.speed == 0) {
        setProgress(m_pBarLeftTimeAtk, 0);
        safeVisible(m_pTextJoinTimeAtk, false);
        safeVisible(m_pTextJoinTimeDef, false);
        return;
    }
    // An earlier show of a march without speed may have hidden the label.
    safeVisible(m_pTextJoinTimeAtk, true);
    const float total = march.getTotalTime();
    const float remain = march.getRemainTime();
    if (m_pBarLeftTimeAtk) {
        const float start = marchProgressPercent(total, remain);
        setProgress(m_pBarLeftTimeAtk, start);
        // The bar covers the rest of the way in the time left: from 75 to 100 percent over 50
        // seconds, for instance. With no time left it stays where it was set.
        if (remain > 0)
            m_pBarLeftTimeAtk->runAction(CLoadingBarProgressAction::create(start, 100, remain));
    }
    const SSString countdown = TextConfigManager::singleton()->getText("guild_defheroinfo_info2");
    if (m_joinTimeAtk && m_pTextJoinTimeAtk)
        m_joinTimeAtk->applyTo(m_pTextJoinTimeAtk);
    if (remain > 0 && m_pTextJoinTimeAtk) {
        // The template and the start value are captured by value, because the action goes on after
        // this method has returned.
        m_pTextJoinTimeAtk->runAction(CCustomTextAction::create(remain, [countdown, remain](float elapsed) {
            const auto left = static_cast<uint32_t>(std::max(0.0F, remain - elapsed));
            return SSStringForUI(countdown).format(FormateDateTime(left));
        }));
    }
}

// Makes the block of one group, or null when the pattern or its list is missing or the clone
// fails. The pattern is shared by all groups, so its texts and height must be set anew before each
// clone.
engine::Widget* MarchInfoUI::createCell(const ModelMarchInfo::GroupInfo& group)
{
    if (!m_pCell || !m_pCellListView)
        return nullptr;
    m_pCellListView->removeAllItems();
    setString(m_pCellTextPlayname, SSStringForUI(m_playerNameTemplate).format(group.name));
    int64_t soldiers = 0;
    float rowHeight = 0;
    for (const SMarchArmyInfo& army : group.armies) {
        soldiers += army.soldierCount;
        // One row is enough to learn the height, so measuring stops after the first army whose
        // cell could be made. That row is only measured and is not added to a list; the visible
        // rows are made after cloning.
        if (rowHeight < 0.001F) {
            if (HeroCellTemplate* measured = createSubCell(army, group))
                rowHeight = measured->getContentSize().height;
        }
    }
    const engine::Size size = m_pCell->getContentSize();
    // The room of the list in the layout is exchanged for the room its rows need: three rows of
    // 80, a list of 100 and a block of 160 give 240 - 100 + 160 = 300. Starting from the current
    // height instead would let the size of one group carry over into the next.
    m_pCell->setContentSize(
        {size.width, rowHeight * static_cast<float>(group.armies.size()) - m_cellListHeight + m_cellHeight});
    // The children are arranged for the new height before the clone is taken from them.
    engine::layOut(m_pCell);
    setString(m_pCellTextPlaynum, SSStringForUI(m_troopsTemplate).format(FormatThousandsSeparator(soldiers)));

    auto* block = engine::cloneOf(m_pCell);
    if (!block)
        return nullptr;
    // m_pCellListView still points into the pattern, so the clone's own list has to be found by
    // name. Rows pushed to the pattern's list would not appear in this block.
    if (auto* rows = dynamic_cast<engine::ListView*>(block->findDescendant("m_pCellListView"))) {
        for (const SMarchArmyInfo& army : group.armies) {
            if (HeroCellTemplate* row = createSubCell(army, group))
                rows->pushBackItem(row);
        }
    }
    // The pattern is hidden, so its clone is shown explicitly.
    block->setVisible(true);
    return block;
}

// Makes the row of one army, or null when the cell came without children, which both callers test.
// The ids of all heroes in the group go along with the army's own figures, so the cell gets the
// whole team and not just its own hero.
HeroCellTemplate* MarchInfoUI::createSubCell(const SMarchArmyInfo& army, const ModelMarchInfo::GroupInfo& group)
{
    HeroCellTemplate* row = HeroCellTemplate::create();
    if (row->getChildren().empty())
        return nullptr;
    std::vector<int> heroIds;
    heroIds.reserve(group.armies.size());
    for (const SMarchArmyInfo& each : group.armies)
        heroIds.push_back(static_cast<int>(each.heroId));
    const HeroCellStruct hero{.heroId = static_cast<int32_t>(army.heroId),
                              .level = army.heroLevel,
                              .soldierLevel = army.soldierLevel,
                              .soldierCount = static_cast<int32_t>(army.soldierCount),
                              .soldierMax = static_cast<int32_t>(army.maxSoldierCount),
                              .power = static_cast<int32_t>(army.power)};
    row->setHeroInfo(hero, static_cast<int64_t>(group.playerId), heroIds);
    return row;
}
