/*
 * Shows one row per sign-in day and the last day's prize above them. initData copies the table's
 * days into signDays, and the list's callbacks and the prize both read that copy, so it must be
 * filled first. A row works out its own state from NewBieAcitveManager on each refreshUI; signing
 * only sends a request, and the row changes on a later refresh.
 */
#include "UI/event/NewBieSignUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/common/reward/RewardPlaces.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/hero/HandbookHeroInfo.h"
#include "config/enums/ItemType.h"
#include "config/event/CNewBieMainConfig.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/item/ClientItem.h"
#include "data/item/ItemManager.h"

using namespace engine;

namespace {

// Reward icon places that bindRow looks for in a row.
constexpr unsigned kPlaces = 4;

} // namespace

NewBieSignCell* NewBieSignCell::createCell(int day)
{
    auto* row = createFromFile<NewBieSignCell>("ui/activity_22_day_Varnesk_list_0.csb");
    row->taskId = day;
    row->refreshUI();
    return row;
}

void NewBieSignCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextTime, "m_pTextTime");
    bindRow(find, onClick, kPlaces);
    fillText(m_pTextReceived);
}

// Only one row can offer the button: the day after those already signed, and only while today's
// sign-in is open. With 2 days signed that is day 3; once it is signed, isTodyCanSign has to turn
// true again before day 4 gets it.
void NewBieSignCell::refreshUI()
{
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    // The day's title id is made from the day number in plain digits.
    setText(m_pTextTime, "activity_seven_day" + std::to_string(taskId));
    showClaim(events.isTodyCanSign() && events.getCurrentSignCount() + 1 == taskId, events.isSigned(taskId));
    if (const NewBieSignData* row = CNewBieMainConfig::singleton()->getSign(taskId))
        updateItemNode(row->Reward);
}

// The request carries no day, so the manager settles which one is signed; taskId serves only to
// pick the rewards that fly in.
void NewBieSignCell::clickButton()
{
    NewBieAcitveManager::singleton()->sendSign();
    // The fly-in plays at once; the row changes when the server's state comes.
    if (const NewBieSignData* row = CNewBieMainConfig::singleton()->getSign(taskId))
        flyInRewards(row->Reward);
}

void NewBieSignUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* name : {"m_pTextInfo", "m_pTextDescription_1", "m_pTextDescription_2", "m_pTextDescription_3"})
        fillText(find.optional<Text>(name));
    find(bigRewardNode, "m_pNodeBaglist");
    // Rows are made as day 1 and get their real day in the last callback, before refreshUI reads
    // it.
    tableView = createTable(
        find.optional<Node>("m_pLayer"), [] { return NewBieSignCell::createCell(1); },
        [this] { return signDays.size(); },
        [this](NewBieSignCell& row, int index) {
            row.setTaskId(signDays[index]);
            row.setVisible(true);
            row.refreshUI();
        });
    if (Node* description = find.optional<Node>("m_pTextDescription_2"))
        layOut(description);
}

// signDays is cleared first, so a second call doesn't double the rows.
void NewBieSignUI::initData()
{
    signDays.clear();
    for (const auto& [day, row] : CNewBieMainConfig::singleton()->getAllSign())
        signDays.push_back(day);
    refreshUI();
    initItemNode();
}

void NewBieSignUI::refreshUI()
{
    if (tableView)
        tableView->reloadDataInPlace();
}

// Takes the last entry of signDays and shows the first of its rewards. An empty table, a missing
// node or a day without rewards leaves the node as it is.
void NewBieSignUI::initItemNode()
{
    if (signDays.empty() || !bigRewardNode)
        return;
    const NewBieSignData* last = CNewBieMainConfig::singleton()->getSign(signDays.back());
    if (!last || last->Reward.empty())
        return;
    // Old icons go first, or repeated calls would stack them.
    bigRewardNode->removeAllChildren();
    // Only the reward's id is passed on, with 0 beside it instead of the reward's own number.
    if (Node* icon = createRewardIcon({last->Reward.front().id, 0}))
        addFitted(bigRewardNode, icon);
}

NewBieSignCell* NewBieSignUI::rowAt(int index) const
{
    return tableView ? tableView->itemAt<NewBieSignCell>(index) : nullptr;
}

void NewBieSignUI::onClose()
{
    if (ActivityUI* list = ActivityUI::_getDialog())
        list->refreshAllCell();
}
