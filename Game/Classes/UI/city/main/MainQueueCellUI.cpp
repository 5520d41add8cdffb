/*
 * Fills one row of the city queue list for a builder, research, traps, training or healing, and
 * carries out its taps. initData picks a fill method, which reads the managers, starts the
 * countdown and leaves behind a picture on the button and a value in m_state. A later tap on the
 * button follows m_state and the stored row, not the picture, so both have to be set together.
 * Rows do not refresh themselves: a timer asks the main screen to show the workers again when the
 * offer is due to change.
 */
#include "UI/city/main/MainQueueCellUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/LeadToBuilding.h"
#include "UI/city/science/OpenResearch.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "base/ClampToInt.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/quest/QuestConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/daily/TaskDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/item.h"

using namespace engine;
using namespace engine::act;

namespace {

/// The longest wait for which a row sets its own refresh: two days less a second.
constexpr int kLongestRefresh = 172'799;
/// The full time format: days, hours, minutes and seconds.
constexpr unsigned kAllTimeParts = 4;
constexpr unsigned kThreeTimeParts = 3;

// The result can be null when the player has no such building, so callers check it before use.
CMainCityBuilding* buildingOfType(BuildingType type)
{
    return CBuildingDataManager::singleton()->getBuildingByType(type);
}

/// The building that a builder works on, or null.
CMainCityBuilding* workerBuilding(int workerIndex)
{
    const ClientWorkerInfo* worker = CWorkerManger::singleton()->getWorkerInfo(workerIndex);
    return worker ? CBuildingDataManager::singleton()->getBuilding(worker->slot) : nullptr;
}

/// The recommended quest while it is in progress and has its row, else null.
const ClientQuestInfo* questInProgress()
{
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getNextShowRecommendQuest();
    return quest && quest->state == EQuestState::InProgress && quest->config ? quest : nullptr;
}

/// Goes back to the city, if need be, and there runs `inCity`; then slides the queue panel back.
void goToCity(const std::function<void()>& inCity)
{
    CMainUI* screen = CMainUI::_getDialog();
    if (!screen)
        return;
    screen->enterMainCity(inCity, {});
    screen->onClickQueue();
}

const GoldAsk kFinishNow{
    "city queue: finish now",
    {.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn", .checkGold = false, .askWhenFree = true}};

// The countdown is unsigned, so a negative time is raised to 0 first; -1 would otherwise turn into
// 4,294,967,295 seconds.
void confirmGold(int64_t gold, int seconds, std::function<void()> onConfirm)
{
    askToSpendGold(kFinishNow, {.gold = gold, .countdown = static_cast<uint32_t>(std::max(0, seconds))},
                   std::move(onConfirm));
}

} // namespace

// Takes the whole time left and deducts the free time itself, so callers must not deduct it
// beforehand. With 300 seconds free, 1000 seconds are priced as 700 and 200 seconds as 0. Without
// a player the cost is 0.
int getGoldCost(AttributeNumber kind, int seconds)
{
    PlayerUser* player = GetMainPlayer();
    if (!player)
        return 0;
    const int paid = std::max(0, seconds - player->getBuildingFreeTime());
    return clampToInt(player->getResourceAndTimeCost({{static_cast<int>(kind), paid}}));
}

MainQueueCellUI::MainQueueCellUI()
{
    // The callback holds nothing of the cell and looks the main screen up when it fires; if the
    // screen is gone by then, nothing happens.
    m_refresh = DelayCaller::create([](int) {
        if (CMainUI* screen = CMainUI::_getDialog())
            screen->showWorkers();
    });
}

MainQueueCellUI* MainQueueCellUI::createCell()
{
    return createFromFile<MainQueueCellUI>(SB_CCB_FILE_MAIN_QUEUE_CELL);
}

void MainQueueCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBackground, "Image_1");
    if (m_pBackground)
        m_pBackground->setTouchEnabled(true);
    find(m_pImgIcon, "m_pImgIcon");
    find(m_pTextWork, "m_pTextWork");
    find(m_pTextTime, "m_pTextTime");
    safeVisible(m_pTextTime, false);
    find(m_pImageView_Three, "m_pImageView_Three");
    safeVisible(m_pImageView_Three, false);
    find(m_pTextEnd, "m_pTextEnd");
    find(m_pTextTime_Three, "m_pTextTime_Three");
    find(m_pLoadingBarBlue, "m_pLoadingBarBlue");
    if (m_pLoadingBarBlue)
        m_pLoadingBarBlue->setPercent(0);
    find(m_pLoadingBarRed, "m_pLoadingBarRed");
    safeVisible(m_pLoadingBarRed, false);
    // ButtonType values are used as indexes into this list, so the pictures must be collected in
    // the order of their numbers, and an index fits only if the layout has every picture before
    // it.
    for (int i = 1; i <= 5; ++i) {
        if (auto* button = find.get<ImageView>("m_pBtn_" + std::to_string(i)))
            m_buttons.push_back(button);
    }
    // One tap area serves all the button pictures, and m_state decides what it does. The icon and
    // the background share the other handler, which leads to the place of the job.
    onClick("m_pBtnFree", [this] { onClickButton(); });
    onClick("m_pImgIcon", [this] { onClickIcon(); });
    onClick("Image_1", [this] { onClickIcon(); });
}

// An index past the end hides every picture.
void MainQueueCellUI::showOnly(size_t index)
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setVisible(i == index);
}

void MainQueueCellUI::showOpen()
{
    m_state = QueueRowState::Open;
    showOnly(Go);
}

void MainQueueCellUI::showGold()
{
    m_state = QueueRowState::Gold;
    showOnly(FinishWithGold);
}

// Changes the picture and the bars but not m_state. Callers run showOpen() first, so the tap
// reaches openJob(), which sends the collect request.
void MainQueueCellUI::showCollect()
{
    buttonImageLogic(Collect, 0);
}

// For jobs that have no free finish: traps, training and healing. The refresh is therefore set for
// the end of the job, and a remaining time below 1 is raised to 1.
void MainQueueCellUI::showRunning(int remaining, int total)
{
    runTimeAction(remaining, total);
    startRefreshTimer(std::max(1, remaining));
    showGold();
}

// The free finish starts when the time left is no longer than the free time: with 300 seconds
// free, 301 left still costs gold and 300 does not. The returned button tells the caller which
// picture to take out of gray and whether a refresh is still needed.
MainQueueCellUI::ButtonType MainQueueCellUI::offerFinish(int remaining, int freeTime)
{
    if (freeTime < remaining) {
        showGold();
        return FinishWithGold;
    }
    // buttonImageLogic() does not touch the state, so it is set here; without it the tap would
    // follow the state from an earlier fill.
    m_state = QueueRowState::Free;
    buttonImageLogic(FinishFree, remaining);
    return FinishFree;
}

// Indexes without a picture are ignored, so callers can pass a ButtonType without checking the
// layout.
void MainQueueCellUI::setGray(size_t index, bool gray)
{
    if (index < m_buttons.size())
        SetNodeGray(m_buttons[index], gray);
}

void MainQueueCellUI::buttonImageLogic(ButtonType button, int remaining)
{
    // For a free finish the red bar replaces the blue one and runs from the percentage read off it
    // down to 0. With no time left, or with one of the bars absent, the bars stay as they are and
    // just the picture changes.
    if (button == FinishFree && remaining > 0 && m_pLoadingBarBlue && m_pLoadingBarRed) {
        const float percent = m_pLoadingBarBlue->getPercent();
        m_pLoadingBarBlue->setVisible(false);
        m_pLoadingBarRed->setVisible(true);
        m_pLoadingBarRed->setPercent(percent);
        m_pLoadingBarRed->stopAllActions();
        m_pLoadingBarRed->runAction(CArcLoadingBarProgressAction::create(percent, 0, remaining));
    } else if (button == Collect) {
        safeVisible(m_pLoadingBarBlue, false);
        if (m_pLoadingBarRed) {
            // A job waiting to be collected shows a full, still bar, so an animation from an
            // earlier fill has to stop before the percentage is set.
            m_pLoadingBarRed->stopAllActions();
            m_pLoadingBarRed->setVisible(true);
            m_pLoadingBarRed->setPercent(100);
        }
    }
    showOnly(button);
}

void MainQueueCellUI::startRefreshTimer(int seconds)
{
    if (seconds > kLongestRefresh)
        return;
    m_refresh->pause();
    // The extra second puts the refill after the change it waits for, not right on it. At the
    // limit this is 172,800 * 1000, which still fits an int.
    m_refresh->start((seconds + 1) * 1000);
}

// Shows the blue bar and hides the red one, so it has to run before offerFinish(), which may swap
// them. Without a time text it returns early and leaves the bars hidden, as initData set them.
void MainQueueCellUI::runTimeAction(int remaining, int total)
{
    if (!m_pTextTime)
        return;
    const TextInfo& style = TextConfigManager::singleton()->getConfig("queue_ui_time");
    m_pTextTime->stopAllActions();
    // The style goes on with an empty text because the counter action writes the time itself,
    // using the configured text as its pattern.
    setStyledText(m_pTextTime, style, "");
    m_pTextTime->runAction(CTimeTextCounterAction::create(style.text, remaining, 0, kAllTimeParts));
    m_pTextTime->setVisible(true);
    safeVisible(m_pLoadingBarBlue, true);
    safeVisible(m_pLoadingBarRed, false);

    // Wide, since both come from the server's numbers.
    const int64_t done = int64_t{total} - remaining;
    // With 1000 in total and 400 remaining, elapsed is 60 and the bar runs from 40 to 0 in 400
    // seconds. The total is tested as well because remaining may be below zero: a total of 0 with
    // -5 remaining gives 5 done and would divide by zero. Such cases count as 1 percent, so the
    // bar starts at 99.
    const float elapsed = done < 1 || total <= 0 ? 1.f : static_cast<float>(done) / static_cast<float>(total) * 100.f;
    if (m_pLoadingBarBlue) {
        m_pLoadingBarBlue->stopAllActions();
        m_pLoadingBarBlue->runAction(CArcLoadingBarProgressAction::create(100 - elapsed, 0, remaining));
    }
}

void MainQueueCellUI::initData(const Stu_QueueCfg& row)
{
    // Cells are filled repeatedly, so the time and bars are hidden first; a fill method that
    // returns early then shows none from the previous job.
    safeVisible(m_pTextTime, false);
    safeVisible(m_pLoadingBarRed, false);
    safeVisible(m_pLoadingBarBlue, false);
    PlayerUser* player = GetMainPlayer();
    if (!player)
        return;

    // The taps come long after the fill and read the queue type from this copy.
    m_row = row;
    setImageTexture(m_pImgIcon, row.Icon);
    setText(m_pTextWork, "queue_name_0", tableText(row.Title));
    runShowLongTextAction(m_pTextWork);

    const int freeTime = player->getBuildingFreeTime();
    // Builder rows are recognised by their queue type; the others are told apart by the building
    // they belong to.
    if (row.queueType == QueueType::FirstWorker || row.queueType == QueueType::SecondWorker) {
        fillWorkers(freeTime);
        return;
    }
    switch (row.BuildType) {
    case BuildingType::Research:
        fillResearch(freeTime);
        break;
    case BuildingType::TrapWorks:
        fillTraps();
        break;
    case BuildingType::TroopTraining:
        fillTraining();
        break;
    case BuildingType::Hospital:
        fillHealing();
        break;
    default:
        break;
    }
}

void MainQueueCellUI::fillResearch(int freeTime)
{
    // The research building is found by its type, as the row's taps find it; it may stand in any slot.
    if (!buildingOfType(BuildingType::Research))
        return;
    CScienceManager& science = *CScienceManager::singleton();
    const int remaining = science.getEndingTime();
    if (remaining == 0) {
        showOpen();
        return;
    }
    const ScienceState* state = science.getAllScienceInfo();
    if (!state)
        return;
    const Science_Info* research = ScienceConfig::singleton()->getScienceInfoByScienceId(state->currentId);
    // The research under way leads to the next level, so its time stands in the row of
    // currentLevel + 1: at level 4, the row of level 5 is read. If no row is found, the total
    // becomes 0 and the bar starts at 99 percent.
    const Science_Lv_Info* level = research ? ScienceConfig::singleton()->getScienceLvInfo(
                                                  research->category(), state->currentId, state->currentLevel + 1)
                                            : nullptr;
    const int total = level ? static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::ResearchSpeed,
                                                                             static_cast<unsigned>(level->Time)))
                            : 0;
    runTimeAction(remaining, total);
    if (research && remaining > 0) {
        setText(m_pTextWork, "queue_name_0", tableText(research->Tid));
        runShowLongTextAction(m_pTextWork);
    }
    // The refresh aims at the moment the free finish opens, not at the end. With 900 seconds left
    // and 300 free, the wait is 600 plus the extra second, and the refill then finds 299 left and
    // offers the free finish.
    if (offerFinish(remaining, freeTime) == FinishWithGold)
        startRefreshTimer(std::max(1, remaining - freeTime));
}

void MainQueueCellUI::fillTraps()
{
    CTrapManager& traps = *CTrapManager::singleton();
    const int remaining = traps.getRemainTime();
    if (remaining != 0) {
        showRunning(remaining, traps.getAllTime());
    } else {
        showOpen();
        // No time left but a number still set means finished traps that wait to be collected.
        // showOpen() has already set the state that the collect tap needs.
        if (traps.getNowCreateNum() != 0)
            showCollect();
    }
}

void MainQueueCellUI::fillTraining()
{
    CMainCityBuilding* barracks = buildingOfType(BuildingType::TroopTraining);
    if (!barracks)
        return;
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo(barracks->getIndex());
    const int remaining = batch ? batch->getRemainTime() : 0;
    if (batch && remaining != 0)
        showRunning(remaining, batch->getAllTime());
    else
        showOpen();
    // A batch with no time left is finished. The collect picture needs the same getFariyFunction()
    // that openJob() demands before it sends the request.
    if (batch && barracks->getFariyFunction() && remaining == 0)
        showCollect();
}

void MainQueueCellUI::fillHealing()
{
    CFairyManager& troops = *CFairyManager::singleton();
    const int remaining = troops.getCuredTime();
    if (remaining != 0)
        showRunning(remaining, troops.getCureAllTime());
    else
        showOpen();
}

// Works in two steps. The first shows the job of the row's builder, or the open picture; the
// second applies to the second builder alone and adds the rent, which can replace the picture
// chosen before.
void MainQueueCellUI::fillWorkers(int freeTime)
{
    const ClientQuestInfo* quest = questInProgress();
    const bool questLeadsHere = quest && (quest->config->SkipType == QuestSkipType::ExistingBuilding ||
                                          quest->config->SkipType == QuestSkipType::NewBuilding);
    // Tapping the row of an idle builder leads to the recommended quest's building, so the
    // pictures are gray when no such quest is in progress. Finish and rent work without a quest
    // and are taken out of gray further down.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        setGray(i, !questLeadsHere);

    // The queue type is one higher than the worker index; workerLogic() and the finish methods use
    // the same offset.
    const int workerIndex = static_cast<int>(m_row.queueType) - 1;
    if (CWorkerManger::singleton()->getWorkerInfo(workerIndex)) {
        if (CMainCityBuilding* building = workerBuilding(workerIndex)) {
            const int remaining = building->getBuildingRemainTime();
            if (remaining > 0 && m_pTextWork && building->getClientInfo()) {
                setText(m_pTextWork, "queue_name_0", tableText(building->getClientInfo()->name_tid));
                runShowLongTextAction(m_pTextWork);
            }
            if (remaining > 0 && m_pTextTime) {
                runTimeAction(remaining, building->getBuildingAllTime());
                const ButtonType offered = offerFinish(remaining, freeTime);
                setGray(offered, false);
                if (offered == FinishWithGold)
                    startRefreshTimer(std::max(1, remaining - freeTime));
            } else {
                showOpen();
            }
        } else {
            showOpen();
        }
    }

    if (m_row.queueType != QueueType::SecondWorker)
        return;
    const ClientWorkerInfo* rented = CWorkerManger::singleton()->getWorkerInfo(1);
    if (!rented)
        return;
    if (rented->getTime() < 1) {
        // Rent changes just the picture. For an idle builder the state stays Open from the first
        // step, so the tap runs through openJob() to workerLogic(), which tests the rent time
        // again and asks for the rent.
        showOnly(Rent);
        setGray(Rent, false);
    } else {
        showOpen();
    }
    // A building in the second builder's hands overrides the rent or open picture, so a job that
    // outlasts the rent can still be finished.
    if (CMainCityBuilding* building = workerBuilding(1)) {
        const int remaining = building->getBuildingRemainTime();
        setGray(offerFinish(remaining, freeTime), false);
    }
}

void MainQueueCellUI::onClickButton()
{
    // The gold branch dereferences the player without another check, so this test has to stay
    // ahead of the switch.
    if (!GetMainPlayer())
        return;
    switch (m_state) {
    case QueueRowState::Gold:
        speedUpWithGold();
        break;
    case QueueRowState::Open:
        openJob();
        break;
    case QueueRowState::Free:
    case QueueRowState::Unfilled:
        finishFree();
        break;
    }
}

// Prefers a speed-up item over gold: if the player has the configured item, its dialog opens and
// no gold is asked for. Without a speed-up entry or a building the tap does nothing, since both
// paths need them.
void MainQueueCellUI::speedUpWithGold()
{
    const itemSpeedUpType job = QueueConfig::getItemSpeedType(m_row.queueType);
    const itemSpeedUpData* speedUp = CItemSpeedUpConfigManager::singleton()->getInfo(job);
    const bool worker = m_row.queueType == QueueType::FirstWorker || m_row.queueType == QueueType::SecondWorker;
    CMainCityBuilding* building =
        worker ? workerBuilding(static_cast<int>(m_row.queueType) - 1) : buildingOfType(m_row.BuildType);
    if (!speedUp || !building)
        return;
    const int slot = building->getIndex();
    if (ItemManager::singleton()->isHaveItem(speedUp->ItemId)) {
        CItemSpeedUpUI::showUI(false, {.target = slot, .flag = false, .job = job, .onNoItem = nullptr});
        return;
    }

    PlayerUser& player = *GetMainPlayer();
    switch (m_row.queueType) {
    case QueueType::FirstWorker:
    case QueueType::SecondWorker: {
        // The free part is deducted here because getSingleTimeCost() is given the final time: 900
        // seconds left with 300 free are priced, and counted down, as 600.
        const int seconds = std::max(0, building->getBuildingRemainTime() - player.getBuildingFreeTime());
        // The lambda keeps the slot number, not the building pointer, because the player's answer
        // may come later.
        confirmGold(player.getSingleTimeCost(AttributeNumber::BuildTime, seconds), seconds,
                    [slot] { CBuildingDataManager::singleton()->sendGoldBuildSpeedUp(slot); });
        break;
    }
    case QueueType::Research: {
        const int seconds = CScienceManager::singleton()->getEndingTime();
        // The full time is passed on, as getGoldCost() deducts the free time itself; the countdown
        // shows the full time too.
        confirmGold(getGoldCost(AttributeNumber::ResearchTime, seconds), seconds,
                    [] { CScienceManager::singleton()->sendGoldSpeedUp(); });
        break;
    }
    case QueueType::Traps: {
        // Traps, training and healing have no free time, so their whole remaining time is priced.
        const int seconds = CTrapManager::singleton()->getRemainTime();
        confirmGold(player.getSingleTimeCost(AttributeNumber::TrapTime, seconds), seconds,
                    [] { CTrapManager::singleton()->sendGoldSpeedUp(); });
        break;
    }
    case QueueType::Training: {
        const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo(slot);
        if (!batch)
            return;
        const int seconds = batch->getRemainTime();
        confirmGold(player.getSingleTimeCost(AttributeNumber::TroopTime, seconds), seconds,
                    [slot] { CFairyManager::singleton()->sendNormalGoldSpeed(slot); });
        break;
    }
    case QueueType::Healing: {
        const int seconds = CFairyManager::singleton()->getCuredTime();
        confirmGold(player.getSingleTimeCost(AttributeNumber::TroopTime, seconds), seconds,
                    [] { CFairyManager::singleton()->sendGoldCureSpeedUp(); });
        break;
    }
    default:
        break;
    }
}

void MainQueueCellUI::openJob()
{
    switch (m_row.queueType) {
    case QueueType::FirstWorker:
    case QueueType::SecondWorker:
        workerLogic(static_cast<int>(m_row.queueType), false);
        break;
    case QueueType::Research:
        if (buildingOfType(BuildingType::Research))
            openResearch();
        break;
    case QueueType::Traps:
        // The page opens when nothing has been made or when a batch is still running. With 20
        // traps made and 0 seconds left, the tap collects them instead.
        if (CTrapManager::singleton()->getNowCreateNum() == 0 || CTrapManager::singleton()->getRemainTime() > 0)
            CreateTrapPageDetailUI::showUI(false);
        else
            CTrapManager::singleton()->sendNormalCollect();
        break;
    case QueueType::Training: {
        CMainCityBuilding* barracks = buildingOfType(BuildingType::TroopTraining);
        if (!barracks || !barracks->getFariyFunction())
            return;
        // The row is Open with a batch present when no time was left at the fill, so an existing
        // batch is collected; without one, the production page opens for this building.
        if (CFairyManager::singleton()->getNormalFairyInfo(barracks->getIndex()))
            CFairyManager::singleton()->sendNormalCollect(barracks->getIndex());
        else
            CFariyProduceUI::showUI(false, {.slot = barracks->getIndex(), .troopKind = barracks->getFairyType()});
        break;
    }
    case QueueType::Healing:
        CFariyReliveUI::showUI(false);
        break;
    default:
        break;
    }
}

// Handles builders and research, the two kinds of job whose fill methods call offerFinish(); other
// rows fall through without effect.
void MainQueueCellUI::finishFree()
{
    switch (m_row.queueType) {
    case QueueType::FirstWorker:
    case QueueType::SecondWorker:
        if (CMainCityBuilding* building = workerBuilding(static_cast<int>(m_row.queueType) - 1))
            building->sendFinfishNow();
        break;
    case QueueType::Research:
        CScienceManager::singleton()->sendMsgCompleteByTimeOver();
        break;
    default:
        break;
    }
}

void MainQueueCellUI::onClickIcon()
{
    switch (m_row.queueType) {
    case QueueType::Research:
        if (buildingOfType(BuildingType::Research))
            openResearch();
        break;
    case QueueType::Traps:
    case QueueType::Training:
    case QueueType::Healing: {
        const BuildingType type = m_row.queueType == QueueType::Traps      ? BuildingType::TrapWorks
                                  : m_row.queueType == QueueType::Training ? BuildingType::TroopTraining
                                                                           : BuildingType::Hospital;
        // The building is looked up inside the callback, once the city has been entered, so just
        // its type is carried along.
        goToCity([type] {
            if (CMainCityBuilding* building = buildingOfType(type)) {
                city::scrollToSlot(building->getIndex());
            }
        });
        break;
    }
    case QueueType::FirstWorker:
    case QueueType::SecondWorker:
        workerLogic(static_cast<int>(m_row.queueType), true);
        break;
    default:
        break;
    }
}

// Takes the queue type as a number, where 1 stands for worker index 0; zero or less finds no
// worker and does nothing. A busy builder leads to his building. An idle one leads to the
// recommended quest, unless he is the second builder and his rent has run out.
void MainQueueCellUI::workerLogic(int queueType, bool fromIcon)
{
    const ClientWorkerInfo* worker = queueType > 0 ? CWorkerManger::singleton()->getWorkerInfo(queueType - 1) : nullptr;
    if (!worker)
        return;
    if (!worker->isIdle()) {
        goToCity([slot = static_cast<int>(worker->slot)] { city::scrollToSlot(slot); });
        return;
    }
    if (queueType == static_cast<int>(QueueType::SecondWorker)) {
        if (worker->getTime() < 1) {
            rentSecondWorker();
            return;
        }
        // The tip does not end the tap: the icon shows the rent time left and still goes on to the
        // quest target.
        if (fromIcon)
            showRentTip();
    }
    goToQuestTarget();
}

void MainQueueCellUI::showRentTip()
{
    if (!m_pTextEnd || !m_pTextTime_Three || !m_pImageView_Three)
        return;
    setText(m_pTextEnd, "queue_build_cue_end");
    const TextInfo& style = TextConfigManager::singleton()->getConfig("queue_build_cue_time");
    setStyledText(m_pTextTime_Three, style, "");
    const ClientWorkerInfo* rented = CWorkerManger::singleton()->getWorkerInfo(1);
    m_pTextTime_Three->stopAllActions();
    m_pTextTime_Three->runAction(
        CTimeTextCounterAction::create(style.text, rented ? rented->getTime() : 0, 0, kThreeTimeParts));
    m_pImageView_Three->setVisible(true);
    // Drops the hide still pending from an earlier tap. After taps at 0 and 3 seconds the tip
    // stays until second 8; without this it would vanish at second 5.
    m_pImageView_Three->stopAllActions();
    m_pImageView_Three->runAction(sequence(delay(5), hide()));
}

void MainQueueCellUI::goToQuestTarget()
{
    const ClientQuestInfo* quest = questInProgress();
    if (!quest)
        return;
    // For both kinds of quest handled below, the value is read as a building type. Type and slot
    // are copied into the callbacks, so these do not depend on the quest pointer.
    const auto type = static_cast<BuildingType>(quest->config->SkipValue);
    const int emptyIndex = quest->config->SkipEmptyIndex;
    if (quest->config->SkipType == QuestSkipType::NewBuilding) {
        goToCity([type, emptyIndex] {
            // The quest's own slot is the fallback for when no free slot could be led to.
            if (!city::leadToFreeSlot(type, type))
                city::scrollToSlot(emptyIndex);
        });
    } else if (quest->config->SkipType == QuestSkipType::ExistingBuilding) {
        goToCity([type] {
            // Among several buildings of the type the one with the highest level is chosen. If
            // there is none yet, the player is led to a free slot.
            const int highest = CBuildingDataManager::singleton()->getHighestLvlBuidingIndex(type);
            if (highest == CBuildingDataManager::kNoSlot)
                city::leadToFreeSlot(type, BuildingType::None);
            else
                city::scrollToSlot(highest);
        });
    }
}

const GoldAsk kRentSecondWorker{
    "second builder: rent",
    {.textId = "queue_buy_text", .buttonId = "queue_buy_btn_employ", .askWhenFree = true},
    GoldShortBox{.textId = "queue_buy_text_short", .buttonId = "msg_nogold_btn", .withPrice = false}};

// An item of the worker type is used up before gold is offered. The lookup also writes the id of
// the item it found into itemId, and the confirm callback copies it because the local is gone by
// the time of the answer.
void MainQueueCellUI::rentSecondWorker()
{
    int itemId = 0;
    if (ItemManager::singleton()->haveItemByItemType(ItemType::Worker, itemId)) {
        CMessageBoxMgr::singleton()->showConfirm(
            "queue_use_note_confirm",
            [itemId](const eMessageBoxEvent& event) {
                // Any other way of closing the box sends nothing, so the item is kept.
                if (event != eMessageBoxEvent::Confirm)
                    return;
                CMSG_ITEM_USE use;
                use.itemId = itemId;
                use.count = 1;
                sendMessage(use);
            },
            "ui_msg_btn_confirm");
        return;
    }
    askToSpendGold(kRentSecondWorker, {.gold = CGlobalConfig::singleton()->getEmployGold()}, [] {
        CMSG_EMPLOY_WORKER_REQUEST hire;
        hire.hireKind = 1;
        hire.periods = 1;
        sendMessage(hire);
    });
}
