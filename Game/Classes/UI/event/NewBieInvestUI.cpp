/*
 * Lists the steps of the investment plan and sells the plan itself. sortData builds m_order, the
 * step ids in display order, and the table's callbacks read its size and entries, so it is rebuilt
 * before each reload. updateGold redraws the topped-up total, the price and the buy button, both
 * on a refresh and when the player's gold amounts change. Buying and claiming only send requests
 * through NewBieAcitveManager, whose state decides what the rows and the button show.
 */
#include "UI/event/NewBieInvestUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/reward/RewardPlaces.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/messagebox/MessageBoxParams.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "config/enums/AttributeNumber.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

// Reads 0 while there is no main player, which then counts as nothing topped up.
int64_t attribute(AttributeNumber number)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(number) : 0;
}

} // namespace

NewBieInvestCell* NewBieInvestCell::createCell(int rowId)
{
    auto* row = createFromFile<NewBieInvestCell>("ui/activity_22_day_Varnesk_list_2.csb");
    row->m_rowId = rowId;
    row->refreshUI();
    return row;
}

// bindRow gets 0 reward places, and the received text is filled after it.
void NewBieInvestCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextCity_fund, "m_pTextCity_fund");
    find(m_pTextCity_fund_lv, "m_pTextCity_fund_lv");
    find(m_pTextCity_fund_num, "m_pTextCity_fund_num");
    // Its rewards are a return of gold, with no places for icons.
    bindRow(find, onClick, 0);
    fillText(m_pTextReceived);
}

// An id without a table entry leaves the row as it was; the table's new rows start with id 0 and
// get their real one from the fill callback. The last layOut comes after the texts are set, since
// their size depends on the words.
void NewBieInvestCell::refreshUI()
{
    const InvestData* step = CNewBieMainConfig::singleton()->getInvest(m_rowId);
    if (!step)
        return;
    setText(m_pTextCity_fund, "activity_invest_n", step->Lv);
    setText(m_pTextCity_fund_lv, "activity_invest_d1", step->Lv);
    setText(m_pTextCity_fund_num, "activity_invest_d2", step->Value);
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    showClaim(events.isInvestCanGetReward(m_rowId), events.isInvestGotReward(m_rowId));
    if (m_pTextCity_fund_lv)
        layOut(m_pTextCity_fund_lv);
}

// Sends the claim first, then plays the fly-in without waiting for an answer. The row's own state
// is not changed here; it follows the manager's on the next refreshUI.
void NewBieInvestCell::clickButton()
{
    NewBieAcitveManager::singleton()->sendGetInvest(m_rowId);
    if (const InvestData* step = CNewBieMainConfig::singleton()->getInvest(m_rowId))
        flyInRewards(step->Reward);
}

void NewBieInvestUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* name : {"m_pTextGold", "m_pTextInfo", "m_pTextDescription", "m_pTextGold_num", "m_pTextHave_gold",
                             "m_pTextRecharge", "m_pTextBuy"})
        fillText(find.optional<Text>(name));
    onClick("m_pBtnRecharge", [] { CGiftPackUI::showUI(false); });
    onClick("m_pBtnBuy_gold", [this] { onClickBuy(); });
    setText(find.optional<Text>("m_pTextGrand_total"), "activity_invest_des3",
            CNewBieMainConfig::singleton()->getInvestRechargeLimit());
    m_pTextHave_Gold_num = find.optional<Text>("m_pTextHave_Gold_num");
    // The same label is looked up twice: above as a Text to fill in its words, here as a Node to
    // hide it once the plan is bought.
    m_pTextBuy = find.optional<Node>("m_pTextBuy");
    m_pTextBuy_num = find.optional<Text>("m_pTextBuy_num");
    // Must be read before updateGold runs at the end of this method, as that may already turn the
    // label red.
    if (m_pTextHave_Gold_num)
        m_haveGoldColor = m_pTextHave_Gold_num->getTextColor();
    m_pTextGold = find.optional<Node>("m_pTextGold");
    m_pBtnBuy_gold = find.optional<Widget>("m_pBtnBuy_gold");
    // Without a resource bar the dialog is not told of the player's amounts by itself; they change while it is open.
    CUserManager::singleton()->RegListener(this);
    // New rows are made with id 0 and filled by the last callback: the id has to be set before
    // refreshUI, which looks the step up by it. Both lambdas read m_order through `this`, so the
    // table always sees the latest order.
    m_tableView = createTable(
        find.optional<Node>("m_pLayer"), [] { return NewBieInvestCell::createCell(0); },
        [this] { return m_order.size(); },
        [this](NewBieInvestCell& row, int index) {
            row.setTaskId(m_order[index]);
            row.setVisible(true);
            row.refreshUI();
        });
    updateGold();
}

void NewBieInvestUI::initData()
{
    refreshUI();
}

// Gold decides the colour of the price, GoldCharged the colour and value of the total; other
// attributes change nothing on this screen.
void NewBieInvestUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::Gold || attribute == AttributeNumber::GoldCharged)
        updateGold();
}

// Picks the red text only below the limit: with a limit of 1000, a total of 999 is red and 1000 is
// plain, the same test onClickBuy makes.
void NewBieInvestUI::updateGold()
{
    const CNewBieMainConfig& table = *CNewBieMainConfig::singleton();
    // Both amounts are compared and shown whole: they may pass 2^31.
    const int64_t amount = attribute(AttributeNumber::GoldCharged);
    // The plain entry has no colour of its own: go back to the layout's before each one, or a red that was once
    // shown would stay.
    if (m_pTextHave_Gold_num)
        m_pTextHave_Gold_num->setTextColor(m_haveGoldColor);
    setText(m_pTextHave_Gold_num,
            amount < table.getInvestRechargeLimit() ? "activity_recharge_now_value_red" : "activity_recharge_now_value",
            amount);
    // Once the plan is bought, the button and its caption disappear.
    const bool bought = NewBieAcitveManager::singleton()->isHaveJoinInvest();
    safeVisible(m_pBtnBuy_gold, !bought);
    safeVisible(m_pTextBuy, !bought);
    showPriceText(m_pTextBuy_num, AttributeNumber::Gold, table.getInvestPrice(), "activity_invest_btn_cost",
                  "activity_invest_btn_cost_red");
    if (m_pTextGold)
        layOut(m_pTextGold);
}

const GoldAsk kInvest{"newcomer's investment: buy", {.textId = "msg_activity_invest_cost"}};

// The topped-up total is tested before the price is asked for. Below the limit the player gets a
// box that leads to the gift packs, and the method returns there, so the purchase question never
// follows. At or above it, sendJoinInvest is handed to askToSpendGold as the action to run, not
// called here.
void NewBieInvestUI::onClickBuy()
{
    const CNewBieMainConfig& table = *CNewBieMainConfig::singleton();
    if (attribute(AttributeNumber::GoldCharged) < table.getInvestRechargeLimit()) {
        ConfirmParam param;
        // These are addresses of the configuration's own texts, not copies.
        param.content = &TextConfigManager::singleton()->getConfig("msg_activity_invest_cost_no");
        param.buttonText = &TextConfigManager::singleton()->getConfig("msg_nogold_btn");
        CMessageBoxMgr::singleton()->showConfirm(param, [](const eMessageBoxEvent& event) {
            // The box reports other events as well; only Confirm opens the gift packs.
            if (event == eMessageBoxEvent::Confirm)
                CGiftPackUI::showUI(false);
        });
        return;
    }
    askToSpendGold(kInvest, {.gold = table.getInvestPrice()},
                   [] { NewBieAcitveManager::singleton()->sendJoinInvest(); });
}

// Puts collected steps last and keeps the table's order inside both groups: steps 1 to 4 with 1
// and 3 collected become 2, 4, 1, 3.
void NewBieInvestUI::sortData()
{
    m_order.clear();
    std::vector<int> collected;
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    for (const auto& [id, step] : CNewBieMainConfig::singleton()->getAllInvest())
        (events.isInvestGotReward(id) ? collected : m_order).push_back(id);
    m_order.insert(m_order.end(), collected.begin(), collected.end());
}

// The sort must come before the reload, because the rows are filled from m_order by index.
void NewBieInvestUI::refreshUI()
{
    sortData();
    if (m_tableView)
        m_tableView->reloadDataInPlace();
    updateGold();
}

NewBieInvestCell* NewBieInvestUI::rowAt(int index) const
{
    return m_tableView ? m_tableView->itemAt<NewBieInvestCell>(index) : nullptr;
}

// Collected steps or a purchase may change what the activity list shows, so its cells are redrawn
// if it is open.
void NewBieInvestUI::onClose()
{
    if (ActivityUI* list = ActivityUI::_getDialog())
        list->refreshAllCell();
}
