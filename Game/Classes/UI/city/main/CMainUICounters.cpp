// What the main screen counts and shows by itself: the badges, the lord's level, the idle queues, the side list,
// the bottom bar's pages, the sliding panels, the recommended quest and the idle hint.

#include "UI/city/main/CMainUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/daily/COnlineReward.h"
#include "UI/daily/TaskUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "base/SSTimer.h"
#include "config/city/QueueConfig.h"
#include "config/quest/QuestConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/defence/CCityDurableManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/mail/CMailManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/shop/CGiftPackManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/quest.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <optional>

using namespace engine;
using namespace engine::act;

namespace {

// Tags the under-attack effect on m_pLayerUnion. updateLeagueNumUI looks the effect up by this
// tag, both to avoid adding a second one and to take it off again.
constexpr int kUnderAttackTag = 519'044'801;
constexpr int kUnderAttackEffect = 1088;
// CMainUIQueues.cpp declares the same number, and enterMainCity finds the hint by it. The two must
// stay equal, or the hint made here would outlive the return to the city.
constexpr int kIdleHintTag = 1144;
constexpr uint32_t kTaskTipTapGapMs = 1000;
constexpr double kSlideSeconds = 0.3;

/// Where the task tip stood in the layout, taken the first time it slides and kept for the whole run.
std::optional<Vec2> s_taskTipStart;

// Stopping the panel's actions first lets a reversed slide start from wherever the panel stands,
// with no older move pulling against it. It also drops any sequence still queued on the panel, so
// a sequence that runs on the panel itself must call this in its last step.
void slide(Node* panel, Vec2 target, float rate)
{
    panel->stopAllActions();
    panel->runAction(easeIn(moveTo(kSlideSeconds, target), rate));
}

} // namespace

// Badges

void CMainUI::updateSecondOpinionNum(int readyHeroes)
{
    // The badge text needs the full number, so it is written before updateOpinionNum, which cuts
    // m_readyHeroes down to 0 or 1. With 3 ready heroes the badge reads 3, while the total is
    // worked out with 1.
    m_readyHeroes = readyHeroes;
    setText(m_pTextCircleGuest, "guild_main_msg_num", m_readyHeroes);
    safeVisible(m_pImgCrcleGuest, m_readyHeroes != 0);
    updateOpinionNum();
}

// The league badge and the total of the options button both take their league part from this sum,
// so the two can't disagree.
int CMainUI::leagueCount() const
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    return league.getUnreadInvites() + league.getBattleCount() + league.getPendingJoinRequests();
}

// The total is stored on every call, even when the badge isn't painted, because
// onClickAllButtonQueue reads m_optionsCount when the bar is turned.
void CMainUI::updateOpinionNum()
{
    // Ready heroes weigh as one item in the total, however many there are.
    m_readyHeroes = m_readyHeroes != 0 ? 1 : 0;
    m_optionsCount = mainOptionsCount(CMailManager::singleton()->getUnreadCount(), leagueCount(),
                                      TaskDataManager::singleton()->getRewardQusetCount(), m_readyHeroes);
    // The badge is painted only while the second page (index 1) is the current one. On the first
    // page just the stored number changes.
    if (!m_pPageView || m_pPageView->getCurrentPageIndex() != 1)
        return;
    setText(m_pTextOptions, "war_guild_btn_num", m_optionsCount);
    safeVisible(m_pPanelOptionsBadge, m_optionsCount != 0);
}

// At zero the old number stays in the text and its badge is hidden. The total is refreshed either
// way, since unread mail is part of it.
void CMainUI::updateMailCount()
{
    const int unread = CMailManager::singleton()->getUnreadCount();
    safeVisible(m_pImgCrcle_0, unread > 0);
    if (unread > 0)
        setText(m_pTextCircle_0, "guild_main_msg_num", unread);
    updateOpinionNum();
}

void CMainUI::updateLeagueNumUI()
{
    const int count = leagueCount();
    safeVisible(m_pImgCrcle, count != 0);
    if (count != 0)
        setText(m_pTextCircle, "guild_main_msg_num", count);
    updateOpinionNum();

    // The badges above are finished before this check, so a layout without the league layer still
    // gets its numbers.
    if (!m_pLayerUnion)
        return;
    if (LeagueDataManager::singleton()->isBeAttack()) {
        // This runs at every league or help change. Without the look-up each run during an attack
        // would lay one more effect over the last.
        if (!m_pLayerUnion->getChildByTag(kUnderAttackTag)) {
            if (IEffect* effect = IEffect::createFromID(kUnderAttackEffect, m_pLayerUnion))
                effect->setTag(kUnderAttackTag);
        }
    } else {
        m_pLayerUnion->removeChildByTag(kUnderAttackTag);
    }
}

void CMainUI::updateDailyActivityNum()
{
    // Counts the daily tasks whose reward waits to be taken, not those in progress.
    const auto done =
        static_cast<int>(DailyActivityManager::singleton()->getStatusDailyTask(EQuestState::Awardable).size());
    if (m_pTextGuest_daily)
        setText(m_pTextGuest_daily, m_labelTemplates["m_pTextGuest_daily"], done);
    safeVisible(m_pImgGuest_daily, done != 0);
}

void CMainUI::updateWorldTrendNum()
{
    const int count = CWorldTrendManager::singleton()->getCount();
    if (count > 0 && m_pTextworld) {
        setText(m_pTextworld, m_labelTemplates["m_pTextworld"], count);
        m_pTextworld->setVisible(true);
    }
    safeVisible(m_pImgworld, count > 0);
}

void CMainUI::refreshActiveNum()
{
    // Two entries stand in for each other here: the plain activity button and m_pLayerIn, which
    // carries the number of charge rewards not yet taken.
    NewBieAcitveManager& newbie = *NewBieAcitveManager::singleton();
    const int rewards = newbie.getAllRewardCount();
    setText(m_pTextActivity, "main_activity_num", rewards);
    safeVisible(m_pImgActivity, rewards > 0);
    safeVisible(m_pTextActivity, rewards > 0);

    // Once the charge offer has been seen, the plain button stays up whatever the charge count is,
    // so that count isn't asked for.
    if (newbie.isChargeOfferSeen()) {
        safeVisible(m_pLayerBtn_Activity, true);
        safeVisible(m_pLayerIn, false);
        return;
    }
    // The two tests are opposites for whole numbers, so exactly one entry is asked to show: 0
    // brings the plain button, 1 or more brings m_pLayerIn.
    const int charges = newbie.getCountHaveChargeNotGet();
    safeVisible(m_pLayerBtn_Activity, charges < 1);
    safeVisible(m_pLayerIn, charges > 0);
    setText(m_pTextActivityIn, "main_activity_num", charges);
}

void CMainUI::setEngryInfo()
{
    if (!GetMainPlayer() || !m_pTextLevel)
        return;
    // The level shown as the lord's is that of the highest town hall, so it has to be refreshed
    // when that building changes.
    setText(m_pTextLevel, "lord_lv", CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
}

// The idle queues

void CMainUI::showWorkers()
{
    // The rows are brought up to date first, then the table is walked to count the queues that
    // want the player's attention. Besides finished work, that includes work short enough to fall
    // within the player's free time.
    updateQueueInfo();
    const int freeTime = GetMainPlayer()->getBuildingFreeTime();
    unsigned idle = 0;
    for (const auto& [type, row] : QueueConfig::singleton()->getQueueConfig()) {
        switch (type) {
        case Stu_QueueCfg::QueueType::FirstWorker:
        case Stu_QueueCfg::QueueType::SecondWorker: {
            const int index = type == Stu_QueueCfg::QueueType::FirstWorker ? 0 : 1;
            const ClientWorkerInfo* worker = CWorkerManger::singleton()->getWorkerInfo(index);
            const CMainCityBuilding* building =
                worker ? CBuildingDataManager::singleton()->getBuilding(worker->slot) : nullptr;
            // The comparison is strict: with a free time of 300, a building with 299 left counts
            // and one with 300 does not. A worker without a building adds nothing.
            if (building && building->getBuildingRemainTime() < freeTime)
                ++idle;
            break;
        }
        case Stu_QueueCfg::QueueType::Research: {
            // A remaining time of 0 is left out here, and the upper end is included: with a free
            // time of 300, values from 1 to 300 count.
            const int remaining = CScienceManager::singleton()->getEndingTime();
            if (remaining != 0 && remaining <= freeTime)
                ++idle;
            break;
        }
        case Stu_QueueCfg::QueueType::Traps:
            // Counts a batch that is finished but still held: there are traps in production, yet
            // no time is left on them.
            if (CTrapManager::singleton()->getNowCreateNum() != 0 && CTrapManager::singleton()->getRemainTime() == 0)
                ++idle;
            break;
        case Stu_QueueCfg::QueueType::Training: {
            const CMainCityBuilding* barracks =
                CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining);
            // This break leaves the switch alone; the loop goes on with the next queue of the
            // table.
            if (!barracks || !barracks->getFariyFunction())
                break;
            const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo(barracks->getIndex());
            if (batch && batch->getRemainTime() < 1)
                ++idle;
            break;
        }
        default:
            break;
        }
    }
    // The number goes through setQueueCount, which also keeps the badge hidden while the work
    // panel is out.
    setQueueCount(idle);
}

// The side list

void CMainUI::updateWatchTowerLayer()
{
    if (!m_pWatchTower)
        return;
    const CWatchTowerManager& tower = *CWatchTowerManager::singleton();
    const auto marches = static_cast<int>(tower.getWatchTowerInfo().size());
    if (marches > 0) {
        // Silencing the effect takes away the warning but not the entry: the button stays in the
        // side list with its number of marches.
        if (tower.isCloseWatchtowerEffect()) {
            safeVisible(m_pLayerBtn, false);
            safeVisible(m_pTower, false);
            closeRedNodeEffect();
        } else {
            showWatchTowerEffect();
        }
        if (m_pTextBtnwar)
            setText(m_pTextBtnwar, m_labelTemplates["m_pTextBtnwar"], marches);
        setRightButton(MainShowButton::WatchTower, m_pWatchTower);
    } else {
        safeVisible(m_pLayerBtn, false);
        safeVisible(m_pTower, false);
        closeRedNodeEffect();
        // An erased button must be hidden by hand. dealMainShowButtonLogic touches just the nodes
        // still in the list, so this one would otherwise stay on the screen.
        m_pWatchTower->setVisible(false);
        eraseRightButton(MainShowButton::WatchTower);
    }
    dealMainShowButtonLogic();
}

void CMainUI::updateWatchtowerInfo()
{
    // Refreshes the tower's look alone. The side list keeps its entries and places, which
    // updateWatchTowerLayer looks after.
    const CWatchTowerManager& tower = *CWatchTowerManager::singleton();
    if (tower.getWatchTowerInfo().empty()) {
        safeVisible(m_pWatchTower, false);
        closeWatchTowerEffect();
    } else if (tower.isCloseWatchtowerEffect()) {
        closeWatchTowerEffect();
    } else {
        showWatchTowerEffect();
    }
}

void CMainUI::onPlayerAttrChangeFireCD()
{
    const int left = CCityDurableManager::singleton()->getFireLeftTime();
    if (left > 0)
        setRightButton(MainShowButton::CityFire, m_pImgFire);
    else
        eraseRightButton(MainShowButton::CityFire);
    // Must come before dealMainShowButtonLogic, which may hide the button again when more pressing
    // ones hold the places. In the other order it would show without a place of its own.
    safeVisible(m_pImgFire, left > 0);
    dealMainShowButtonLogic();
}

void CMainUI::updateOnlineReward()
{
    if (!m_pReward)
        return;
    // Hidden first, so that each path below which offers no reward leaves it hidden. Only the path
    // for a reward that is ready shows it again.
    m_pReward->setVisible(false);
    CDailySignManager& sign = *CDailySignManager::singleton();
    // An index of -1 stands for no online reward to offer.
    if (sign.getOnlineRewardIndex() == -1) {
        eraseRightButton(MainShowButton::OnlineReward);
    } else {
        const int left = sign.getOnlineRewardTime();
        // The button comes when the wait is over. While 1 or more is left, it stays out of the
        // list and hidden.
        if (left < 1) {
            m_pReward->setVisible(true);
            // The cell is made the first time a reward is ready and then refilled. If making it
            // fails, the next call tries again.
            if (!m_onlineReward) {
                m_onlineReward = COnlineReward::createRewradCell();
                if (m_onlineReward)
                    m_pReward->addChild(m_onlineReward);
            }
            if (m_onlineReward)
                m_onlineReward->updateUI(left);
            setRightButton(MainShowButton::OnlineReward, m_pReward);
            dealMainShowButtonLogic();
            return;
        }
        eraseRightButton(MainShowButton::OnlineReward);
    }
    dealMainShowButtonLogic();
}

void CMainUI::updateDailyActivity()
{
    // The daily entry is registered without any condition, and dealMainShowButtonLogic keeps a
    // place for it.
    setRightButton(MainShowButton::DailyActivity, m_playerGuest_daily);
    dealMainShowButtonLogic();
}

void CMainUI::resetRightList()
{
    // Builds the list anew from the data, entry by entry. Each of these calls also puts the
    // buttons in their places, so the list is in order after every step.
    updateDailyActivity();
    updateOnlineReward();
    updateWatchTowerLayer();
    onHelpDataChange();
    onPlayerAttrChangeFireCD();
    dealMainShowButtonLogic();
}

void CMainUI::onComplete()
{
    resetRightList();
    updateOnlineReward();
    refreshActiveNum();
}

void CMainUI::showMallEffect()
{
    if (!m_pNodeMall_two_effict)
        return;
    // Each call makes a new effect, so the old one is cleared first or they would pile up.
    m_pNodeMall_two_effict->removeAllChildren();
    CGiftPackManager& packs = *CGiftPackManager::singleton();
    IEffect::createFromID(packs.getCurrentEffectId(), m_pNodeMall_two_effict);
    int64_t seconds = 0;
    const bool counting = packs.getCurrentTime(seconds);
    if (!m_pTextShopTime)
        return;
    // Drops the countdown of an earlier call. Its closing hide() would otherwise blank the new one
    // halfway through.
    m_pTextShopTime->stopAllActions();
    if (counting && seconds > 0) {
        m_pTextShopTime->setVisible(true);
        // The counter takes an int, so the 64-bit time is capped first: 5,000,000,000 seconds
        // would go in as 2,147,483,647. The text hides itself when the count has run out.
        m_pTextShopTime->runAction(sequence(
            CTimeTextCounterAction::create(static_cast<int>(std::min<int64_t>(seconds, INT32_MAX)), 0, 4), hide()));
    } else {
        m_pTextShopTime->setVisible(false);
    }
}

// The bottom bar

void CMainUI::initBottomButton(const std::vector<int>& ids)
{
    // Ids are added to those already there. With 8 nodes the ids 0 to 7 are taken and 8 is
    // dropped, and a repeated id fills the same entry again.
    for (const int id : ids) {
        if (id >= 0 && id < static_cast<int>(m_bottomNodes.size()))
            m_bottomIds[id] = id;
    }
    refreshBottomButton();
}

void CMainUI::onClickAllButtonQueue()
{
    // While the buttons fit on one page there is nothing to turn to, so the tap changes neither
    // the arrows nor the page.
    if (m_bottomIds.size() <= static_cast<size_t>(kBottomPageSize) || !m_pPanelOptionsArea)
        return;
    m_optionsExpanded = !m_optionsExpanded;
    if (m_optionsExpanded) {
        safeVisible(m_pImageOptionsRight, false);
        safeVisible(m_pImageOptionsLeft, true);
        // updateOpinionNum paints the badge only when the second page is current, so the stored
        // total is written here as the bar opens.
        safeVisible(m_pPanelOptionsBadge, m_optionsCount != 0);
        if (m_optionsCount != 0)
            setText(m_pTextOptions, "war_guild_btn_num", m_optionsCount);
    } else {
        safeVisible(m_pPanelOptionsBadge, false);
        safeVisible(m_pImageOptionsRight, true);
        safeVisible(m_pImageOptionsLeft, false);
    }
    // The target is chosen from the page that is showing, not from m_optionsExpanded: page 0 turns
    // to 1, any other turns back to 0.
    if (m_pPageView && m_pPageView->getPageCount() >= 2)
        m_pPageView->scrollToPage(m_pPageView->getCurrentPageIndex() == 0 ? 1 : 0);
}

// The sliding panels

void CMainUI::fitMapMenuBesidePanels()
{
    // A ring menu open on the map moves out from under a panel that slides over it.
    if (RurerevMap* map = RurerevMap::getInstance(); map && map->isVisible())
        map->fitMenuInView();
}

void CMainUI::onClickQueue()
{
    if (!m_pLayerLined)
        return;
    if (!m_queueOut) {
        // Set before showWorkers, so that setQueueCount already sees the panel as out and leaves
        // the badge hidden. Closing clears the flag before its showWorkers call, which lets the
        // badge come back.
        m_queueOut = true;
        showWorkers();
        std::vector<Action*> steps;
        // The two panels share the left edge, so an open march panel is sent back first. Its
        // handler finds m_marchOut set and takes its closing branch, which doesn't call back here.
        if (m_marchOut) {
            steps.push_back(delay(0));
            steps.push_back(call(guarded([this] { onClickMarchQueue(); })));
        }
        steps.push_back(delay(0));
        steps.push_back(call(guarded([this] {
            // slide stops every action on this panel, including the sequence that is running this
            // call, so no step may follow it.
            slide(m_pLayerLined, {0, m_queuePanelStart.y}, 0.1f);
            fitMapMenuBesidePanels();
        })));
        m_pLayerLined->stopAllActions();
        m_pLayerLined->runAction(sequence(steps));
        safeVisible(m_pImageQueueTo, true);
        safeVisible(m_pImageQueueIn, false);
        safeVisible(m_pPanelQueue, false);
    } else {
        m_queueOut = false;
        // If the opening sequence is still waiting on the panel, this drops it as well, so a quick
        // second tap doesn't let the panel come out afterwards.
        slide(m_pLayerLined, m_queuePanelStart, 0.3f);
        safeVisible(m_pImageQueueTo, false);
        safeVisible(m_pImageQueueIn, true);
        showWorkers();
    }
}

void CMainUI::onClickMarchQueue()
{
    if (!m_pLayerLinedMarch)
        return;
    // Any toggle makes the panel the player's own again. updateMarchQueueInfo, which opens it for
    // the guide, therefore has to set this flag after its call.
    m_marchOutForTheMap = false;
    if (!m_marchOut) {
        m_marchOut = true;
        std::vector<Action*> steps;
        // The mirror of onClickQueue: a work panel that is out is closed before this one comes in.
        if (m_queueOut) {
            steps.push_back(delay(0));
            steps.push_back(call(guarded([this] { onClickQueue(); })));
        }
        steps.push_back(delay(0));
        steps.push_back(call(guarded([this] {
            slide(m_pLayerLinedMarch, {0, m_marchPanelStart.y}, 0.1f);
            fitMapMenuBesidePanels();
        })));
        m_pLayerLinedMarch->stopAllActions();
        m_pLayerLinedMarch->runAction(sequence(steps));
        safeVisible(m_pImageHorseIn, false);
        safeVisible(m_pImageHorseTo, true);
    } else {
        m_marchOut = false;
        slide(m_pLayerLinedMarch, m_marchPanelStart, 0.1f);
        safeVisible(m_pImageHorseIn, true);
        safeVisible(m_pImageHorseTo, false);
    }
    // Comes after m_marchOut has its new value, since the map's rows are shown or hidden by that
    // flag.
    standMapRowsAside();
}

void CMainUI::onClickTaskQueue()
{
    if (!m_pLayerTask_Tips)
        return;
    // Must be read before the first move, or the place the tip has slid to would be taken for its
    // home.
    if (!s_taskTipStart)
        s_taskTipStart = m_pLayerTask_Tips->getPosition();
    m_taskTipOut = !m_taskTipOut;
    if (m_taskTipOut) {
        safeVisible(m_pImageTask_Tips_Right, false);
        safeVisible(m_pImageTask_Tips_Left, true);
        // Centres the tip and shifts it 10 to the left: on a screen 640 wide a tip of 500 goes to
        // x = (640 - 500) / 2 - 10 = 60.
        const float x = (getContentSize().width - m_pLayerTask_Tips->getContentSize().width) / 2 - 10;
        slide(m_pLayerTask_Tips, {x, s_taskTipStart->y}, 0.1f);
    } else {
        safeVisible(m_pImageTask_Tips_Right, true);
        safeVisible(m_pImageTask_Tips_Left, false);
        slide(m_pLayerTask_Tips, *s_taskTipStart, 0.1f);
    }
}

void CMainUI::onClickTaskTipAway()
{
    // The arrow lies in the hole of a guide that points at the tip: slid away, the tip took the hole off the
    // screen's edge, and the mask left the player nothing to tap but the skip button.
    if (s_tutorialUI && s_tutorialUI->getFocusWidget() == m_pLayerTask_Tips)
        return;
    // The guide is respected on this path alone. laskTouchTime and enterMainCity call
    // onClickTaskQueue directly and move the tip regardless.
    onClickTaskQueue();
}

void CMainUI::onClickBuildBuffQueue()
{
    m_boostListShown = !m_boostListShown;
    safeVisible(m_pLayerLinedAura, m_boostListShown);
}

void CMainUI::closeBoostList()
{
    // onClickBuildBuffQueue is a toggle, so without this check a close request would open a closed
    // list.
    if (m_boostListShown)
        onClickBuildBuffQueue();
}

void CMainUI::slidePanelsIn()
{
    // Both calls are toggles as well. Checked by their flags, they can only close here.
    if (m_queueOut)
        onClickQueue();
    if (m_marchOut)
        onClickMarchQueue();
}

// The recommended quest

void CMainUI::onTaskDataChanged()
{
    TaskDataManager& tasks = *TaskDataManager::singleton();
    const int rewards = tasks.getRewardQusetCount();
    safeVisible(m_pImgCrcle_1, rewards > 0);
    setText(m_pTextCircle_1, m_labelTemplates["m_pTextCircle_1"], rewards);
    // The reward count is part of the options total, so the total is refreshed before the code can
    // leave for want of a quest.
    updateOpinionNum();

    const ClientQuestInfo* quest = tasks.getNextShowRecommendQuest();
    // The tip shows with a quest to recommend, in the city, with no message on the tip strip and
    // once the quests' button is in the bar. Code that changes one of these has to call this
    // method again, as refreshMainTip and addBottomButtons do.
    safeVisible(m_pLayerTask_Tips,
                quest && !m_onWorldMap && m_mainTipEvent == kNoMainTip && hasBottomButton(BottomButton::Tasks));
    if (!quest || !quest->config)
        return;
    // A quest is in one state at a time, so at most one of the two buttons shows; in any other
    // state neither does.
    safeVisible(m_pBtnDraw, quest->state == EQuestState::Awardable);
    safeVisible(m_pBtnAccess, quest->state == EQuestState::InProgress);
    setText(m_pTextTask_Tips, m_labelTemplates["m_pTextTask_Tips"], quest->config->getInfoText(quest->level));
    runShowLongTextAction(m_pTextTask_Tips);
    // The quest's glow that plays already goes on: made again at every change of the quests, it would start over
    // and cost a read of its layout each time.
    if (m_pNodeEffect_quest && m_pNodeEffect_quest->getChildren().empty())
        IEffect::createFromID(QUEST_EFFECT_ID, m_pNodeEffect_quest);
}

void CMainUI::onTaskTipButtonClicked()
{
    // The buttons lie on the tip and do what a tap on it does, through the tip's own click: a guide that points at
    // the tip listens there, and its hand stands over Go, which took the tap and left the guide waiting.
    if (auto* tip = dynamic_cast<engine::Widget*>(m_pLayerTask_Tips)) {
        // The click may replace itself (the guide puts the tip's own back): called through a copy.
        if (const engine::Widget::ClickCallback click = tip->getClickCallback()) {
            click(tip);
            return;
        }
    }
    onTaskTipLayerClicked();
}

void CMainUI::onTaskTipLayerClicked()
{
    const int64_t now = SSTimer::getTimeCountMS();
    // A tap at 5000 ms blocks those up to 5999, and one at 6000 goes through. Blocked taps don't
    // set m_lastTaskTap, so steady tapping can't extend the gap. Zero means that no tap has been
    // taken yet.
    if (m_lastTaskTap != 0 && now - m_lastTaskTap < kTaskTipTapGapMs)
        return;
    m_lastTaskTap = now;

    const ClientQuestInfo* quest = TaskDataManager::singleton()->getNextShowRecommendQuest();
    if (!quest || !quest->config)
        return;
    if (quest->state == EQuestState::Awardable) {
        // The claim is just a request: nothing about the quest is changed here, and without a
        // connection nothing is sent.
        if (MessageSubject::singleton()->getNetClient()) {
            CMSG_GAIN_REWARD_REQUEST claim;
            claim.questId = quest->questId;
            sendMessage(claim);
        }
        return;
    }
    if (quest->state == EQuestState::InProgress)
        TaskUI::onTaskClicked(quest->questId);
    // The player has followed the tip, so the idle hint has done its work. The claiming path above
    // returns before this.
    if (m_pNodeEffect_Help) {
        if (auto* hint = dynamic_cast<IEffect*>(m_pNodeEffect_Help->getChildByTag(kIdleHintTag)))
            hint->removeFromParent();
    }
}

void CMainUI::laskTouchTime(unsigned idleMilliseconds)
{
    // The hint rings the quest tip; where the tip is not shown (on the world map, before the quests' button has come)
    // it would ring nothing, so it goes and none comes.
    if (m_pNodeEffect_Help && (!m_pLayerTask_Tips || !m_pLayerTask_Tips->isVisible())) {
        if (auto* hint = dynamic_cast<IEffect*>(m_pNodeEffect_Help->getChildByTag(kIdleHintTag)))
            hint->removeFromParent();
        return;
    }
    const int hall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    const auto& rows = CClientGlobalConfig::singleton()->questEffects;
    int highest = 0;
    // Finds the highest town hall level that the table still covers. Above it the player gets no
    // new hint, whatever the idle time.
    for (const QuestsEffect& row : rows)
        highest = std::max(highest, row.TownhallLvMax);
    if (hall > highest || !m_pNodeEffect_Help)
        return;

    const bool tutorial = CTutorialManager::singleton()->isInAnyTutorial();
    if (auto* hint = dynamic_cast<IEffect*>(m_pNodeEffect_Help->getChildByTag(kIdleHintTag))) {
        // A hint that is already up stays untouched while the quest still calls for it and no
        // tutorial runs, so its animation isn't started over.
        if (!isNeedTaskTipEffect()) {
            hint->removeFromParent();
            return;
        }
        if (!tutorial)
            return;
        hint->removeFromParent();
    }
    if (tutorial)
        return;

    for (const QuestsEffect& row : rows) {
        // The lower end is left out and the upper one counts: for rows of 0 to 5 and 5 to 10,
        // level 5 belongs to the first and level 6 to the second. The idle time must also have
        // reached the row's own.
        if (row.TownhallLvMin < hall && hall <= row.TownhallLvMax &&
            static_cast<unsigned>(row.QuestEffectTime) <= idleMilliseconds && isNeedTaskTipEffect()) {
            // The hint points at the tip, so a tip that was slid away is brought back first.
            if (!m_taskTipOut)
                onClickTaskQueue();
            if (IEffect* effect = IEffect::createFromID(row.EffectID)) {
                m_pNodeEffect_Help->addChild(effect, kIdleHintTag);
                effect->setTag(kIdleHintTag);
            }
            // The first row that fits ends the search, even when its effect could not be made, so
            // one call adds at most one hint.
            return;
        }
    }
}
