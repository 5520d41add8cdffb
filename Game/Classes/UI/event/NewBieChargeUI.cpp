/*
 * Runs the top-up dialog, a table of tiers whose rewards can be claimed once the player's top-up
 * sum reaches them. sortData puts the tier ids into m_order, and the table's callbacks turn places
 * in that order into rows. Changes of the player's amounts arrive through the listener set in
 * bindController and update the sum and the rows. A claim is sent to the server, while the row's
 * state is read from the event manager.
 */
#include "UI/event/NewBieChargeUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/common/reward/RewardPlaces.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/lists/SimpleTable.h"
#include "config/enums/AttributeNumber.h"
#include "config/event/CNewBieMainConfig.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

constexpr unsigned kPlaces = 4;
constexpr unsigned kTimeParts = 4;

int64_t toppedUp()
{
    // Without a player the sum counts as 0, so no tier with a positive value can be claimed.
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(AttributeNumber::GoldCharged) : 0;
}

} // namespace

bool isTopUpRunning()
{
    return NewBieAcitveManager::singleton()->getChargeRemainTime() > 0;
}

NewBieChargeCell* NewBieChargeCell::createCell(int tierId)
{
    auto* row = createFromFile<NewBieChargeCell>("ui/activity_22_day_Varnesk_list_1.csb");
    row->m_tierId = tierId;
    row->refreshUI();
    return row;
}

void NewBieChargeCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextAccumulation_gold, "m_pTextAccumulation_gold");
    bindRow(find, onClick, kPlaces);
}

void NewBieChargeCell::refreshUI()
{
    const RechargeData* tier = CNewBieMainConfig::singleton()->getCharge(m_tierId);
    // The table creates its rows with tier 0 and gives them their real id later. An id without a
    // tier leaves the row untouched.
    if (!tier)
        return;
    setText(m_pTextAccumulation_gold, "activity_recharge_quest", tier->Value);
    // A claim needs an untaken tier, a running event and a sufficient sum: for a tier of 500, a
    // sum of 480 is too little and 500 is enough.
    const bool taken = NewBieAcitveManager::singleton()->isChargeGet(m_tierId);
    // Once the event is over nothing can be collected any more.
    showClaim(!taken && isTopUpRunning() && toppedUp() >= int64_t{tier->Value}, taken);
    if (taken)
        setText(m_pTextReceived, "activity_recharge_btn_2");
    updateItemNode(tier->Reward);
}

void NewBieChargeCell::clickButton()
{
    // Nothing is marked as taken here; the manager's state decides that at the next refreshUI.
    NewBieAcitveManager::singleton()->sendChargeGet(m_tierId);
    // The fly-in plays at once; the row changes when the server's reply comes.
    if (const RechargeData* tier = CNewBieMainConfig::singleton()->getCharge(m_tierId))
        flyInRewards(tier->Reward);
}

void NewBieChargeUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.optional<Text>("m_pTextInfo"));
    fillText(find.optional<Text>("m_pTextDescription"));
    m_pTextGold = find.optional<Text>("m_pTextGold");
    m_pTextRemaining_Time = find.optional<Text>("m_pTextRemaining_Time");
    // Without a resource bar the dialog is not told of the player's amounts by itself; they change while it is open.
    CUserManager::singleton()->RegListener(this);
    updateGold();
    // m_order is still empty at this point, so the table has no rows until initData sorts the
    // tiers and reloads it.
    m_tableView = createTable(
        find.optional<Node>("m_pLayer"), [] { return NewBieChargeCell::createCell(0); },
        [this] { return m_order.size(); },
        [this](NewBieChargeCell& row, int index) {
            // The id comes first, because refreshUI looks the tier up by it. Rows are reused, so
            // each one is filled completely for its new place.
            row.setTaskId(m_order[index]);
            row.setVisible(true);
            row.refreshUI();
        });
}

void NewBieChargeUI::initControls()
{
    if (m_pTextRemaining_Time) {
        // The remaining time may be negative once the event is over; the label then stays at 0.
        const int secondsLeft = std::max(0, NewBieAcitveManager::singleton()->getChargeRemainTime());
        setText(m_pTextRemaining_Time, "activity_recharge_time");
        m_pTextRemaining_Time->stopAllActions();
        m_pTextRemaining_Time->runAction(
            CTimeTextCounterAction::create(tableText("activity_recharge_time"), secondsLeft, 0, kTimeParts));
        m_pTextRemaining_Time->setVisible(true);
    }
    NewBieAcitveManager::singleton()->setChargeOfferSeen();
}

void NewBieChargeUI::initData()
{
    refreshUI();
}

void NewBieChargeUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // The amount shown is the top-up sum, so it follows that as well as gold; a new sum may reach a tier, whose claim
    // then shows at once.
    if (attribute == AttributeNumber::Gold || attribute == AttributeNumber::GoldCharged)
        updateGold();
    if (attribute == AttributeNumber::GoldCharged)
        refreshUI();
}

void NewBieChargeUI::updateGold()
{
    if (!m_pTextGold)
        return;
    setText(m_pTextGold, "activity_recharge_now_value", toppedUp());
    layOut(m_pTextGold);
}

// Puts the tiers still to be collected first, each group in the config's order: of tiers 1 to 4
// with 1 and 3 collected, the order is 2, 4, 1, 3.
void NewBieChargeUI::sortData()
{
    m_order.clear();
    std::vector<int> collected;
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    for (const auto& [id, tier] : CNewBieMainConfig::singleton()->getAllCharge())
        (events.isChargeGet(id) ? collected : m_order).push_back(id);
    m_order.insert(m_order.end(), collected.begin(), collected.end());
}

void NewBieChargeUI::refreshUI()
{
    // Sorting must come before the reload, which reads the row count and the ids from m_order.
    sortData();
    if (m_tableView)
        m_tableView->reloadDataInPlace();
}

// The index is a place in the current order, not a tier id, so it may mean another tier after the
// next sort.
NewBieChargeCell* NewBieChargeUI::rowAt(int index) const
{
    return m_tableView ? m_tableView->itemAt<NewBieChargeCell>(index) : nullptr;
}

// A claim or top-up made meanwhile can change the gift marker and target in the event list, so the
// list is refreshed if it is open, and the main screen's count likewise.
void NewBieChargeUI::onClose()
{
    if (ActivityUI* list = ActivityUI::_getDialog())
        list->refreshAllCell();
    if (CMainUI* main = CMainUI::_getDialog())
        main->refreshActiveNum();
}
