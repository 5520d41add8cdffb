/*
 * Runs the tab of the player's own league quest: one panel for the quest in hand, the other for
 * when there is none, plus the table of quests on offer. Server messages drive it: `refreshList`
 * replaces the offers, and `refreshInfo` chooses the panel, sets its buttons and decides whether
 * offers can be taken. The buttons only send requests, some after a confirm box, and the panels
 * change when the next state arrives. A tip for a finished or abandoned quest is kept until then.
 */
#include "Engine/actions/Actions.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/quest/LeagueQuestRules.h"
#include "UI/league/quest/LeagueQuestText.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/quest/LeagueTaskIcon.h"
#include "UI/league/quest/LeagueTaskNormalCell.h"
#include "base/Countdown.h"
#include "base/SSTimer.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr unsigned kCounterParts = 3;

/// The league quests' confirm boxes: the two-button box, confirm and cancel, with the price on confirm.
GoldWords confirmBox(const char* textId)
{
    // `askWhenFree` matters for abandoning, which goes through this box with a price of 0.
    return {.textId = textId, .buttonId = "ui_msg_btn_confirm", .noButtonId = "ui_msg_btn_cancel", .askWhenFree = true};
}

const GoldAsk kFinishQuest{"league quest: finish now", confirmBox("msg_guild_call_complete")};
const GoldAsk kAbandonQuest{"league quest: abandon", confirmBox("msg_guild_call_abandon")};
const GoldAsk kBuyQuestCount{"league quest: buy more quests", confirmBox("msg_guild_call_buyfrequency")};

/// Asks `ask`, and sends `request` on yes.
template <class Request>
void askThenSend(const GoldAsk& ask, int64_t gold, Request request, std::function<void()> afterSending = nullptr)
{
    // The request and the follow-up are copied into the callback, so the answer does not depend on
    // this call's locals. The follow-up runs only after a yes, once the request has been sent.
    askToSpendGold(ask, {.gold = gold}, [request, afterSending] {
        sendMessage(request);
        if (afterSending)
            afterSending();
    });
}

} // namespace

Node* LeagueRecruitUI::CMyTask::Initialize()
{
    Node* root = Read("ui/task_main_cell_1.csb");
    const Finder find(*this);
    for (const char* caption : {"m_pTextDes_1", "m_pTextDes_8", "m_pTextDes_12", "m_pTextBtn_4", "m_pTextBtn_2"})
        fillText(find.optional<Text>(caption));
    find(m_pTextDes_9, "m_pTextDes_9");
    fillText(m_pTextDes_9);
    find(m_pPanelTask_1, "m_pPanelTask_1");
    find(m_pPanelTask_2, "m_pPanelTask_2");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pTextDes_2, "m_pTextDes_2");
    find(m_pTextDes_11, "m_pTextDes_11");
    find(m_pTextBtn_5, "m_pTextBtn_5");
    find(m_pButton_3, "m_pButton_3");
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pText_11, "Text_11");
    find(m_pTextDes_4, "m_pTextDes_4");
    find(m_pTextDes_5, "m_pTextDes_5");
    find(m_pTextBtn_3, "m_pTextBtn_3");
    find(m_pTextBtn_1, "m_pTextBtn_1");
    find(m_pButton_1, "m_pButton_1");
    find(m_pButton_2, "m_pButton_2");
    // The icon is created only if the layout has this holder, hence the test before `refreshInfo`
    // shows a quest in it.
    if (Node* holder = find.get<Node>("Panel_12")) {
        m_icon = LeagueTaskIcon::create();
        addFitted(holder, m_icon);
    }
    // The table is built on `m_pListViewAll`, so this has to come after the widgets are found.
    initTableView(m_pListViewAll);
    return root;
}

IBaseUIComponent* LeagueRecruitUI::CMyTask::createCell()
{
    return LeagueTaskNormalCell::create();
}

void LeagueRecruitUI::CMyTask::fillCell(IBaseUIComponent* cell, int index)
{
    auto* offered = dynamic_cast<LeagueTaskNormalCell*>(cell);
    if (!offered || index < 0 || index >= static_cast<int>(m_quests.size()))
        return;
    const ClientQuestInfo& quest = m_quests[static_cast<size_t>(index)];
    // The town hall level is read at each filling, and `m_canTake` comes from the latest
    // `refreshInfo`. A cell therefore shows the state at the time it was filled, and a change
    // needs a reload of the table.
    if (const auto* row = LeagueQuestConfigManager::singleton()->getQuest(quest.questId))
        offered->initData(*row, quest, quest.position,
                          CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall), m_canTake);
}

void LeagueRecruitUI::CMyTask::refreshList(const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& list)
{
    if (m_pTextDes_11) {
        // Each new list starts its own countdown; without this stop, the earlier one would go on
        // writing to the same label.
        m_pTextDes_11->stopAllActions();
        const uint32_t now = SSTimer::getServerTime();
        const auto end = static_cast<uint32_t>(list.endTime);
        const TextInfo over = TextConfigManager::singleton()->getConfig("guild_call_tasktime_over");
        if (end > now) {
            const SSString pattern = TextConfigManager::singleton()->getText(ownTextId(m_pTextDes_11).AsStdString());
            Text* const label = m_pTextDes_11;
            // The sequence swaps in the closing text when the countdown has run out, with no
            // further message from the server needed. An end time already reached skips the
            // countdown and sets that text directly.
            label->runAction(
                act::sequence(CTimeTextCounterAction::create(pattern, secondsBetween(now, end), 0, kCounterParts),
                              act::call([label] { setText(label, "guild_call_tasktime_over"); })));
        } else {
            setText(m_pTextDes_11, "guild_call_tasktime_over");
        }
    }
    m_quests = league_quest::offeredQuests(list);
    reloadTableViewAndKeepPos(getTableView());
}

// Holds a single tip: a later call replaces one that has not been shown yet. `refreshInfo` shows
// it.
void LeagueRecruitUI::CMyTask::keepTip(std::string textId, int32_t questId)
{
    m_pendingTip = std::move(textId);
    m_pendingQuest = questId;
}

void LeagueRecruitUI::CMyTask::refreshInfo(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& state)
{
    // The tip of a hand-in or an abandon waits for a state without that quest: a refused request is no success.
    if (!m_pendingTip.empty() && state.questId != m_pendingQuest) {
        CSystemTip::showTid(m_pendingTip);
        // Clearing the text makes the tip appear once. With quest 12 pending, a state that still
        // names 12 keeps it waiting, while one with quest 0 shows it.
        m_pendingTip.clear();
        m_pendingQuest = 0;
    }
    fillText(m_pTextDes_2, static_cast<int64_t>(state.usedTries), static_cast<int64_t>(state.allowedTries));
    // Taking a quest needs both a try left and no quest in hand: 3 of 5 tries used allows it with
    // quest id 0, but not while any quest is held.
    m_canTake = state.allowedTries != state.usedTries && state.questId == 0;
    const LeagueQuestConfigManager* const table = LeagueQuestConfigManager::singleton();

    if (state.questId != 0) {
        safeVisible(m_pPanelTask_1, true);
        safeVisible(m_pPanelTask_2, false);
        if (const auto* quest = table->getQuest(state.questId)) {
            // Both numbers are taken for the target the server names in `targetIndex`. They feed
            // the bar and its text, and further down they decide what the first button does.
            const int64_t target = LeagueQuestConfigManager::GetLeagueQuestTargetNumber(quest, state.targetIndex);
            const int64_t value =
                LeagueQuestConfigManager::GetLeagueQuestCompeleteNumber(quest, state.targetIndex, state.progress);
            if (m_pLoadingBarBar)
                m_pLoadingBarBar->setPercent(league_quest::progressPercent(value, target));
            fillText(m_pText_11, value, target);
            fillText(m_pTextDes_4, GetLeagueQuestDescription(quest, state.targetIndex));
            if (m_pTextDes_5) {
                const uint32_t now = SSTimer::getServerTime();
                const auto end = static_cast<uint32_t>(state.endTime);
                // A state can arrive again for the same quest, so the running countdown is stopped
                // before a new one starts.
                m_pTextDes_5->stopAllActions();
                m_pTextDes_5->runAction(CTimeTextCounterAction::create(
                    TextConfigManager::singleton()->getText(ownTextId(m_pTextDes_5).AsStdString()),
                    secondsBetween(now, end), 0, kCounterParts));
            }
            if (m_icon)
                m_icon->show(*quest);
            const PlayerUser* const player = GetMainPlayer();
            const int64_t vip = player ? player->getValue(AttributeNumber::VipLevel) : 0;
            const int32_t questId = state.questId;
            // Finishing at once for gold is offered from the VIP level `generationVip` on. Without
            // a main player the level counts as 0.
            if (vip < table->generationVip) {
                safeVisible(m_pButton_2, false);
            } else {
                safeVisible(m_pButton_2, true);
                fillText(m_pTextBtn_3, static_cast<int64_t>(quest->Direct.second));
                if (m_pButton_2) {
                    const int64_t price = quest->Direct.second;
                    m_pButton_2->onClick([price] {
                        CMSG_COMPLETE_LEAGUE_QUEST finish;
                        // The same message serves both ways of finishing: `forGold` is true here
                        // and false for the ordinary hand-in below.
                        finish.forGold = true;
                        askThenSend(kFinishQuest, price, finish);
                    });
                }
            }
            // One button has two jobs, and its text and handler are set together on each state: at
            // 3 of 10 it abandons the quest, at 10 of 10 it hands it in. The quest id is copied
            // into the handler so that the tip can later be matched to this quest.
            if (value < target) {
                setText(m_pTextBtn_1, "guild_call_btn_abandon");
                if (m_pButton_1)
                    m_pButton_1->onClick([this, questId] {
                        // The tip is kept only once the player has confirmed and the request is
                        // out; a cancelled box leaves none behind.
                        askThenSend(kAbandonQuest, 0, CMSG_GIVEUP_LEAGUE_QUEST{},
                                    [this, questId] { keepTip("msg_guild_call_cancel", questId); });
                    });
            } else {
                setText(m_pTextBtn_1, "guild_call_btn_finish");
                // The tip is chosen now, from the tries as they stand while the quest is still
                // held, and the handler carries a copy. `handInTip` expects these counts: it looks
                // for exactly one more allowed try than used.
                std::string tip = league_quest::handInTip(state, table->generationBase,
                                                          static_cast<int>(table->generationCosts.size()));
                if (m_pButton_1)
                    m_pButton_1->onClick([this, questId, tip] {
                        CMSG_COMPLETE_LEAGUE_QUEST handIn;
                        handIn.forGold = false;
                        sendMessage(handIn);
                        keepTip(tip, questId);
                    });
            }
        }
    } else {
        safeVisible(m_pPanelTask_1, false);
        safeVisible(m_pPanelTask_2, true);
        safeVisible(m_pTextDes_9, true);
        // Tries bought beyond the base number give the index of the next price. With a base of 3
        // and 5 allowed tries the index is 2, the third price; if the table has only two prices,
        // none is left to buy. A negative value, with fewer tries allowed than the base, is ruled
        // out below before it can be used as an index.
        const int64_t bought = static_cast<int64_t>(state.allowedTries) - table->generationBase;
        // Tries that remain come first: the notice of no further try is only for a player who has used them all.
        if (state.allowedTries != state.usedTries) {
            safeVisible(m_pButton_3, false);
            safeVisible(m_pTextDes_9, false);
        } else if (bought < 0 || bought >= static_cast<int64_t>(table->generationCosts.size())) {
            safeVisible(m_pButton_3, false);
            setText(m_pTextDes_9, "guild_call_nofrequency");
        } else {
            safeVisible(m_pButton_3, true);
            const int64_t price = table->generationCosts[static_cast<size_t>(bought)].Cost.second;
            fillText(m_pTextBtn_5, price);
            // The price is copied into the handler, so the box asks for the same amount that the
            // button shows.
            if (m_pButton_3)
                m_pButton_3->onClick([price] { askThenSend(kBuyQuestCount, price, CMSG_BUY_LEAGUE_QUEST_COUNT{}); });
            setText(m_pTextDes_9, "guild_call_nofrequency_buy");
        }
    }
    // The offers themselves have not changed, but their cells were filled with the old `m_canTake`
    // and have to be filled again.
    reloadTableViewAndKeepPos(getTableView());
}
