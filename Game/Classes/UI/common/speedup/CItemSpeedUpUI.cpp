/*
 * Runs the dialog that spends speed-up items on a timed job such as building, training or
 * research. Opening it stores the job and target, lists the owned items in pages of three and
 * hands over to updateUI, which later refreshes go through too. That method reads the job's times,
 * restarts the countdown and bar, rebuilds the pages and chooses an item, which in turn sets the
 * count and the button. The chosen item, the count and the flag for a free finish are shared
 * state: the confirm button reads all three to decide what is sent.
 */
#include "UI/common/speedup/CItemSpeedUpUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/league/CLeagueHelpUICell.h"
#include "app/frame/CContinualRunner.h"
#include "app/windows/CLoadingManager.h"
#include "base/DelayCaller.h"
#include "config/buff/CBuffEffect.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/science/ScienceConfig.h"
#include "config/troop/CFariyConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kUseEffect = 1093;
/// The message whose arrival ends the wait of an opener that has just started the job.
constexpr uint16_t kWaitedMessage = 254;
constexpr int kCloseDelayMs = 10;
/// Only an item worth more than this asks before it is used beyond the time left.
constexpr int kAskAboveValue = 300;
/// A job this short, with items this small, takes them all by default.
constexpr int kShortJob = 1500;
constexpr int kSmallItem = 300;
constexpr int kPlaces = 3;
constexpr const char* kHelpCellName = "CLeagueHelpUICell";

const PlayerUser* player()
{
    return GetMainPlayer();
}

int freeTime()
{
    return player() ? player()->getBuildingFreeTime() : 0;
}

// Without a player the time comes back unchanged. Negative seconds become 0 first, since the cast
// to unsigned would turn them into a huge time.
int timeSpeed(EffectType effect, int seconds)
{
    return player() ? static_cast<int>(player()->getTimeSpeed(effect, static_cast<unsigned>(std::max(seconds, 0))))
                    : seconds;
}

/// The full time of the building work at the slot.
int buildingTotal(const CMainCityBuilding& building)
{
    const CBuildingLevelUpConfig& levels = *CBuildingLevelUpConfig::singleton();
    const LevelUpInfo* row = nullptr;
    int seconds = 0;
    switch (building.getNowStatus()) {
    case BuildingState::Building:
        row = levels.getBuildInfo(building.getBuildTpye(), building.getLevel());
        seconds = row ? row->requirement_time : 0;
        break;
    case BuildingState::Upgrading:
        row = building.getLvlUpInfo();
        seconds = row ? row->requirement_time : 0;
        break;
    case BuildingState::Removing:
        row = levels.getBuildInfo(building.getBuildTpye(), building.getLevel());
        seconds = row ? row->remove_time : 0;
        break;
    case BuildingState::Idle:
        break;
    }
    // An idle building or a missing table row gives 0, which updateTime takes as an unknown total.
    return row ? timeSpeed(EffectType::BuildSpeed, seconds) : 0;
}

// The speed is applied to each troop entry's own time before the sum; entries without a table row
// add nothing.
int healingTotal()
{
    int total = 0;
    for (const MSG_FAIRY_INFO& troops : CFairyManager::singleton()->getCureing()) {
        if (const FariyData* row = CFariyConfig::singleton()->getFariyData(troops.troopType))
            total += timeSpeed(EffectType::HealSpeed, troops.count * row->OneReliveTime);
    }
    return total;
}

int researchTotal()
{
    const ScienceState* state = CScienceManager::singleton()->getAllScienceInfo();
    const ScienceConfig& sciences = *ScienceConfig::singleton();
    const Science_Info* research = state ? sciences.getScienceInfoByScienceId(state->currentId) : nullptr;
    // The work leads to the next level, so the time is in the row after the current one. With
    // level 4 reached, row 5 is read.
    const Science_Lv_Info* level =
        research ? sciences.getScienceLvInfo(research->category(), state->currentId, state->currentLevel + 1) : nullptr;
    if (!level || !CBuffEffect::singleton()->getBuffEffectData(level->EffectID) || !player())
        return 0;
    return timeSpeed(EffectType::ResearchSpeed, level->Time);
}

} // namespace

// Decides which jobs may be finished free near their end; the time to buy, the free label and the
// countdown all depend on it.
bool hasFreeTime(itemSpeedUpType job)
{
    return job == itemSpeedUpType::Building || job == itemSpeedUpType::Research;
}

int speedUpTimeToBuy(itemSpeedUpType job, int left, int freeTime)
{
    // With 900 seconds left and 300 free, a building needs items for 600, while training needs
    // them for all 900.
    return hasFreeTime(job) ? std::max(left - freeTime, 0) : left;
}

bool speedUpFinishesFree(itemSpeedUpType job, int left, int freeTime)
{
    // A job with no time left does not count as free: there is nothing to finish.
    return hasFreeTime(job) && left > 0 && left <= freeTime;
}

int speedUpMaximum(int timeToBuy, int value, int owned)
{
    if (value <= 0 || timeToBuy <= 0)
        return 0;
    // Rounds up, as a part of an item cannot be used: 1000 seconds at 300 each need 3 and a
    // remainder, so 4. Owning only 2 gives 2. Testing the remainder avoids adding to `timeToBuy`,
    // which could overflow.
    const int needed = timeToBuy / value + (timeToBuy % value != 0 ? 1 : 0);
    return std::min(needed, owned);
}

// Leaves out the last item when it would be partly wasted: for 2000 seconds and items of 600 the
// maximum is 4, worth 2400, so the default is 3. For 1000 seconds and items of 300 the maximum of
// 4 stays, as both short-job limits hold. A maximum of 1 can therefore give a default of 0. The
// product is taken in 64 bits because it can exceed an int.
int speedUpDefaultCount(int maximum, int timeToBuy, int value)
{
    int count = maximum;
    if (static_cast<int64_t>(timeToBuy) < static_cast<int64_t>(maximum) * value)
        count = maximum - 1;
    if (timeToBuy <= kShortJob && value <= kSmallItem)
        count = maximum;
    return count;
}

// The step loses its fraction and becomes a power of two: 1.9 gives 1, 3.5 gives 8. At 31 the
// power no longer fits an int and is cut to the largest one.
int speedUpHoldIncrement(float step)
{
    const int level = static_cast<int>(step);
    if (level <= 1)
        return 1;
    // The hold ends at step 100: 2 to that power is far beyond any count, and adds nothing.
    if (level >= 32)
        return 0;
    return static_cast<int>(std::min<int64_t>(int64_t{1} << level, INT32_MAX));
}

// Gives the percentage still left, where the bar starts: a total of 1000 with 250 left is 75
// percent done, so 25. A total of 0 would divide by zero and returns first. The product is 64 bits
// wide, as long jobs times 100 overflow an int.
int speedUpBarStart(int total, int left)
{
    if (total == 0)
        return 0;
    return 100 - static_cast<int>((int64_t{total} - left) * 100 / total);
}

CItemSpeedUpCell* CItemSpeedUpCell::create(const ItemSpeedUpCellData& page)
{
    auto* cell = createFromFile<CItemSpeedUpCell>("ui/props_accelerate_1.csb");
    for (size_t place = 0; place < page.itemIds.size(); ++place)
        cell->initItemUI(place, page.itemIds[place]);
    // The first id is kept so that clickFirst can choose it without a tap.
    cell->m_firstId = page.itemIds.front();
    return cell;
}

void CItemSpeedUpCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (size_t place = 0; place < kPlaces; ++place) {
        find(m_bags[place], "m_pImageBag_" + std::to_string(place + 1));
        find(m_names[place], "m_pText_" + std::to_string(place + 1));
    }
}

void CItemSpeedUpCell::initItemUI(size_t place, int itemId)
{
    engine::Node* bag = m_bags[place];
    engine::Text* name = m_names[place];
    if (!bag || !name)
        return;
    // An id of -1 marks a place without an item, as on a last page that is not full.
    if (itemId == -1) {
        safeVisible(bag, false);
        safeVisible(name, false);
        return;
    }
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->isOwned() || !item->info)
        return;
    ItemCellUI* icon = ItemCellUI::createItemCell();
    icon->activeClickZoom(true);
    icon->setItemID(itemId);
    // The handler keeps only the item's id and finds the dialog when tapped, so it holds no
    // pointer to this cell or the dialog.
    icon->setClickedFun([itemId](int) { onClick(itemId); });
    bag->addChild(icon);
    m_icons[place] = icon;
    const TextInfo& style = TextConfigManager::singleton()->getConfig(item->info->NameID);
    style.applyTo(name, tableText("build_use_item_name", style.text));
}

void CItemSpeedUpCell::onClick(int itemId)
{
    if (CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog())
        dialog->onClickItem(itemId);
}

void CItemSpeedUpCell::clickFirst() const
{
    onClick(m_firstId);
}

void CItemSpeedUpCell::updateSelect(int itemId)
{
    for (ItemCellUI* icon : m_icons) {
        // Every icon is set, not just the chosen one, which also clears the mark of the previous
        // choice.
        if (icon)
            icon->setSelected(icon->getItemID() == itemId);
    }
}

void CItemSpeedUpCell::updateAllItem()
{
    for (ItemCellUI* icon : m_icons) {
        if (icon)
            icon->setItemID(icon->getItemID());
    }
}

// Checks for items before opening: with none owned, the opener's callback runs and no dialog
// appears. A job without a table row passes this check, and initData closes the dialog instead.
void CItemSpeedUpUI::showUI(bool flag, const ShowData& request)
{
    const itemSpeedUpData* row = CItemSpeedUpConfigManager::singleton()->getInfo(request.job);
    if (row && !ItemManager::singleton()->isHaveItem(row->ItemId)) {
        engine::callCopyOf(request.onNoItem);
        return;
    }
    IUniqueDialog::showUI<CItemSpeedUpUI>(flag, request);
}

void CItemSpeedUpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find.get("m_pTextinfo");
    find(m_pTextTime, "m_pTextTime");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pTextPrompt, "m_pTextPrompt");
    find(m_pPageView, "m_pPageView");
    find(m_pNodeTime, "m_pNodeTime");
    find(m_pTextNumMax, "m_pTextNumMax");
    find(m_pTextFree_time, "m_pTextFree_time");
    find(m_pNodeHelp, "m_pNodeHelp");
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pBtnTrue, "m_pBtnTrue");
    find(m_pBtnLeft, "m_pBtnLeft");
    find(m_pBtnRight, "m_pBtnRight");
    onClick("m_pBtnLeft", [this] { onClickLeft(); });
    onClick("m_pBtnRight", [this] { onClickRight(); });
    onClick("m_pBtnTrue", [this] { clickOK(); });
    // The id is kept because the caption changes to the free one and back; showInTextField
    // restores it from here.
    m_useTextId = findSavedText(find, m_pTextTrue, "m_pTextTrue");
    // The bar that says the job is free finishes it when tapped, as "Use" does then.
    onClick("m_pPanelTime", [this] {
        if (m_free)
            finishFree();
    });
    // Until an item is chosen the count is 1 of at most 1.
    m_count.setMost(1);
    m_count.bind(find, onClick, {"Slider_1", "m_pTextNum", "m_pBtnAdd", "m_pBtnLess"}, CountStepper::Style::Hold,
                 [this] { showInTextField(); });
    m_pTextNum = m_count.getField();
    if (m_pTextNum)
        m_pTextNum->setHorizontalAlignment(engine::TextAlign::Center);
    if (m_pPageView)
        m_pPageView->setTurnCallback([this](engine::PageView*) { onPageScroll(); });

    if (m_pTextTime) {
        TextConfigManager::singleton()->getConfig("build_use_item_time").applyTo(m_pTextTime, SSString());
    }
    // Free time is in seconds and shown in whole minutes: 330 seconds read as 5.
    setText(m_pTextFree_time, "build_use_item_free_time", freeTime() / 60);
    setText(m_pTextNum, "build_use_item_num_need", m_count.getCount());
}

void CItemSpeedUpUI::initData(const ShowData& request)
{
    m_job = request.job;
    // Only a building has a target of its own. The other jobs use 0, which is also what
    // destoryCloseUI expects of them.
    m_target = m_job == itemSpeedUpType::Building ? request.target : 0;
    // The opener's callback for having no item also runs whenever the dialog closes. It is stored
    // before the check below, which may close at once.
    m_onClose = request.onNoItem;
    m_waiting = request.flag;
    const itemSpeedUpData* data = row();
    if (!data || !ItemManager::singleton()->isHaveItem(data->ItemId)) {
        close();
        return;
    }
    // A choice made for another kind of job goes with it, even when the item is still owned.
    if (std::find(data->ItemId.begin(), data->ItemId.end(), m_selected) == data->ItemId.end())
        m_selected = 0;
    refreshDataVec();
    initList();
    if (m_pTextPrompt)
        TextConfigManager::singleton()->getConfig(data->TitleTid).applyTo(m_pTextPrompt);
    // The job and target must be set by now, since updateUI ignores calls about any other. Being
    // quiet, this first refresh plays no use effect.
    updateUI(m_job, m_target, true);
    if (!hasFreeTime(m_job)) {
        safeVisible(m_pNodeTime, false);
        safeVisible(m_pTextFree_time, false);
    }
    if (m_waiting && m_pPageView)
        CLoadingManager::singleton()->addListener(m_pPageView, kWaitedMessage);
}

const itemSpeedUpData* CItemSpeedUpUI::row() const
{
    return CItemSpeedUpConfigManager::singleton()->getInfo(m_job);
}

// Reads the time left and the full time from the manager in charge of the job. The two are
// independent: a job can have time left and a total of 0 when a table row is missing, and the
// countdown then runs without the bar.
CItemSpeedUpUI::JobTimes CItemSpeedUpUI::jobTimes(int refreshTarget) const
{
    JobTimes times;
    switch (m_job) {
    case itemSpeedUpType::Building: {
        const CMainCityBuilding* building =
            refreshTarget == m_target ? CBuildingDataManager::singleton()->getBuilding(m_target) : nullptr;
        if (building && building->isInRepair())
            times.left = building->getBuildingRemainTime();
        // The time left is set only from a building that exists, so this test also guards the
        // dereference below.
        if (times.left > 0)
            times.total = buildingTotal(*building);
        break;
    }
    case itemSpeedUpType::Training:
        if (const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo()) {
            times.left = batch->getRemainTime();
            // The time for one troop is multiplied by the batch first, and the speed is applied to
            // the whole.
            if (const FariyData* troop = CFariyConfig::singleton()->getFariyData(batch->troopType))
                times.total = timeSpeed(EffectType::TrainSpeed, troop->OneProTime * batch->count);
        }
        break;
    case itemSpeedUpType::Healing:
        times.left = CFairyManager::singleton()->getCuredTime();
        times.total = healingTotal();
        break;
    case itemSpeedUpType::Research:
        times.left = CScienceManager::singleton()->getEndingTime();
        times.total = researchTotal();
        break;
    case itemSpeedUpType::Traps:
        times.left = CTrapManager::singleton()->getRemainTime();
        times.total = CTrapManager::singleton()->getAllTime();
        break;
    case itemSpeedUpType::None:
        break;
    }
    return times;
}

// Reads the job afresh at each call, so the count offered and the question before use both go by
// the time left at that moment.
int CItemSpeedUpUI::timeToBuyNow() const
{
    return speedUpTimeToBuy(m_job, jobTimes(m_target).left, freeTime());
}

// The ids keep the order of the table row, which thereby sets the order of the pages and which
// item is chosen first.
void CItemSpeedUpUI::refreshDataVec()
{
    m_owned.clear();
    const itemSpeedUpData* data = row();
    if (!data)
        return;
    for (int id : data->ItemId) {
        if (ItemManager::singleton()->isHaveItem(id))
            m_owned.push_back(id);
    }
}

// The close comes a moment later, not inside the refresh that found no item left, so that the
// running calls can return first.
void CItemSpeedUpUI::closeSoon()
{
    DelayCaller::callOnce(
        this, [this] { close(); }, kCloseDelayMs);
}

void CItemSpeedUpUI::initList()
{
    // The pages and the list of cells are emptied together; otherwise later calls would reach
    // cells whose page is gone.
    if (m_pPageView)
        m_pPageView->removeAllPages();
    m_cells.clear();
    if (m_owned.empty()) {
        closeSoon();
        return;
    }
    // Seven owned items make three pages: three, three and one.
    for (size_t first = 0; first < m_owned.size(); first += kPlaces) {
        ItemSpeedUpCellData page;
        for (size_t place = 0; place < kPlaces && first + place < m_owned.size(); ++place)
            page.itemIds[place] = m_owned[first + place];
        CItemSpeedUpCell* cell = CItemSpeedUpCell::create(page);
        m_cells.push_back(cell);
        if (!m_pPageView)
            continue;
        auto* container = engine::create<engine::Panel>();
        container->setContentSize(m_pPageView->getContentSize());
        container->addChild(cell);
        m_pPageView->addPage(container);
    }
    updateArrows();
}

// Refreshes everything after a change to the job, and is also called by the countdown's own timer.
// Reports about another job, or another building, are dropped here. Without `quiet` it plays the
// effect of an item being used.
void CItemSpeedUpUI::updateUI(itemSpeedUpType job, int target, bool quiet)
{
    if (job != m_job || (job == itemSpeedUpType::Building && target != m_target))
        return;
    refreshDataVec();
    const JobTimes times = jobTimes(target);
    // Must come before an item is chosen below: it sets `m_free`, which showInTextField reads for
    // the button's state and caption.
    updateTime(times.total, times.left);
    if (!quiet)
        runEffect();
    if (m_owned.empty()) {
        closeSoon();
        return;
    }
    // The building dialogs beside it hear of a building's time from the building manager, which redraws them after
    // every reply.
    initList();
    if (times.total != 0 && m_pNodeTime && m_pLoadingBar) {
        // Puts the marker where the free stretch begins: with a total of 1000, 300 free and a bar
        // 500 wide, the share is 0.7 and the marker stands at 350.
        const float share = 1 - static_cast<float>(freeTime()) / static_cast<float>(times.total);
        m_pNodeTime->setPositionX(share * m_pLoadingBar->getContentSize().width);
    }
    if (!m_pPageView)
        return;
    engine::layOut(m_pPageView);
    // The index can be negative, which the cast would turn into a huge number; it counts as the
    // first page.
    const auto page = static_cast<size_t>(std::max(m_pPageView->getCurrentPageIndex(), 0));
    if (page >= m_cells.size())
        return;
    // An earlier choice survives the rebuild while the item is still owned, and choosing it again
    // recomputes the count for the new time. Otherwise the first item of the current page is
    // taken; 0 means no choice yet.
    if (m_selected != 0 && ItemManager::singleton()->isHaveItem(m_selected)) {
        onClickItem(m_selected);
        return;
    }
    m_cells[page]->clickFirst();
    updateHelpUI();
}

void CItemSpeedUpUI::updateTime(int total, int left)
{
    if (!m_pTextTime || !m_pLoadingBar)
        return;
    if (m_waiting) {
        m_waiting = false;
        CLoadingManager::singleton()->onMsg(kWaitedMessage);
    }
    // Each refresh starts new actions, so the old ones must stop; a leftover countdown would write
    // over the new time and a leftover timer would fire at the wrong moment.
    m_pTextTime->stopAllActions();
    m_pLoadingBar->stopAllActions();
    m_pTextTime->runAction(CTimeTextCounterAction::create(left, 0, 3));
    m_free = speedUpFinishesFree(m_job, left, freeTime());
    if (hasFreeTime(m_job)) {
        safeVisible(m_pTextTime, left > 0);
        const int free = freeTime();
        // With 900 seconds left and 300 free, a refresh is due in 600, when the remaining time
        // becomes free and the other branch applies.
        if (free < left) {
            m_pTextTime->runAction(
                engine::act::sequence(engine::act::delay(left - free),
                                      engine::act::call(guarded([this] { updateUI(m_job, m_target, true); }))));
        } else {
            // Stops the countdown started above, which would otherwise overwrite the free caption.
            m_pTextTime->stopAllActions();
            setText(m_pTextTime, "build_use_item_free");
        }
    }
    // With an unknown total there is no bar to run, and the timer that closes the dialog is not
    // started either.
    if (total == 0)
        return;
    m_pLoadingBar->runAction(
        CArcLoadingBarProgressAction::create(static_cast<float>(speedUpBarStart(total, left)), 0, left));
    // Closes the dialog when the job's time runs out. The timer sits on the bar, so the next
    // refresh cancels it with the bar's other actions and sets it anew.
    m_pLoadingBar->runAction(
        engine::act::sequence(engine::act::delay(left), engine::act::call(guarded([this] { close(); }))));
}

void CItemSpeedUpUI::runEffect()
{
    if (m_pNodeEffect)
        IEffect::createFromID(kUseEffect, m_pNodeEffect);
}

// The one way to choose an item, whether by a tap, a page turn or a refresh. It works out how many
// are useful for the time to buy, sets the default count and then redraws the marks, the field and
// the button. An item that is not owned leaves the earlier choice in place.
void CItemSpeedUpUI::onClickItem(int itemId)
{
    const itemSpeedUpData* data = row();
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!ItemManager::singleton()->isHaveItem(itemId) || !data || !item || !item->info ||
        m_job == itemSpeedUpType::None)
        return;
    const int value = item->info->Value;
    const int timeToBuy = timeToBuyNow();
    m_selected = itemId;
    const int most = speedUpMaximum(timeToBuy, value, item->count);
    // With nothing to buy, the maximum is 0 and so is the count, which disables the button unless
    // the job is free.
    const int count = most > 0 ? speedUpDefaultCount(most, timeToBuy, value) : 0;
    m_count.setMost(most);
    // The slider holds the count to its range.
    m_count.setCount(m_count.getSlider() ? std::clamp(count, 0, std::max(most, 0)) : count);
    setText(m_pTextNumMax, "build_use_item_num_now", most);
    updateItemSelect(itemId);
    showInTextField();
}

void CItemSpeedUpUI::updateItemSelect(int itemId)
{
    for (CItemSpeedUpCell* cell : m_cells)
        cell->updateSelect(itemId);
}

void CItemSpeedUpUI::updateList()
{
    for (CItemSpeedUpCell* cell : m_cells)
        cell->updateAllItem();
}

void CItemSpeedUpUI::showInTextField()
{
    if (m_pTextNum) {
        m_pTextNum->setString(std::to_string(m_count.getCount()));
        engine::layOut(m_pTextNum);
    }
    // A free job keeps the button on even at a count of 0, since the button then finishes the job
    // and uses no item.
    safeEnableButton(m_pBtnTrue, m_free || m_count.getCount() > 0);
    setText(m_pTextTrue, m_free ? SSString("ui_gold_free") : m_useTextId);
}

void CItemSpeedUpUI::onSilderChange()
{
    m_count.onSlider();
}

void CItemSpeedUpUI::onTextFieldUpdate()
{
    m_count.onField(false, false);
}

void CItemSpeedUpUI::addItemNum(int count)
{
    // At 3 of at most 5, adding 4 gives 5; a negative amount stops at 0.
    m_count.setCount(std::clamp(m_count.getCount() + count, 0, getMaxCount()));
    showInTextField();
}

void CItemSpeedUpUI::addSliderPercent(float level)
{
    m_count.onPlus(level);
}

void CItemSpeedUpUI::decSliderPercent(float)
{
    m_count.onMinus();
}

// Sends the use to the manager of the current job. Without a job nothing is sent and the callback
// at the end is skipped.
void CItemSpeedUpUI::clickItemIdCount(int itemId, int count)
{
    switch (m_job) {
    case itemSpeedUpType::Building:
        CBuildingDataManager::singleton()->sendItemBuildSpeedUp(m_target, itemId, count);
        break;
    case itemSpeedUpType::Training:
        // The city has one training batch: the slot is always 0.
        CFairyManager::singleton()->sendNormalItemSpeed(m_target, itemId, count);
        break;
    case itemSpeedUpType::Healing:
        CFairyManager::singleton()->sendItemCureSpeedUp(itemId, count);
        break;
    case itemSpeedUpType::Research:
        CScienceManager::singleton()->sendItemSpeedUp(itemId, count);
        break;
    case itemSpeedUpType::Traps:
        CTrapManager::singleton()->sendItemSpeedUp(itemId, count);
        break;
    case itemSpeedUpType::None:
        return;
    }
    // Runs as soon as the request has been handed over; nothing here waits for a reply.
    engine::callCopyOf(m_afterUse);
}

// Covers the two jobs that hasFreeTime allows; for the others `m_free` is never set, so the
// default branch has nothing to do.
void CItemSpeedUpUI::finishFree()
{
    switch (m_job) {
    case itemSpeedUpType::Building:
        if (const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_target))
            building->sendFinfishNow();
        break;
    case itemSpeedUpType::Research:
        CScienceManager::singleton()->sendMsgCompleteByTimeOver();
        break;
    default:
        break;
    }
}

// A free finish goes first and leaves the chosen item alone. Otherwise the item and count are
// checked again, as the item may have been used up since it was chosen.
void CItemSpeedUpUI::clickOK()
{
    if (m_free) {
        finishFree();
        return;
    }
    const itemSpeedUpData* data = row();
    const ClientItem* item = ItemManager::singleton()->getItemByID(m_selected);
    if (m_count.getCount() == 0 || !data || !item || !item->isOwned() || !item->info || m_job == itemSpeedUpType::None)
        return;
    const int value = item->info->Value;
    const int itemId = m_selected;
    const int count = m_count.getCount();
    // Two items of 600 are worth 1200, so with 1000 seconds to buy the player is asked first.
    // Items of 300 or less are used without asking, whatever the waste.
    if (value > kAskAboveValue && static_cast<int64_t>(count) * value > timeToBuyNow()) {
        ConfirmParam param;
        param.content = &TextConfigManager::singleton()->getConfig(data->TextTid);
        // The box may outlive the dialog, so the handler looks the dialog up again. The id and
        // count are copies: what is used is what the player was asked about, even if the choice
        // has changed since.
        CMessageBoxMgr::singleton()->showConfirm(param, [itemId, count](const eMessageBoxEvent& event) {
            CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog();
            if (event == eMessageBoxEvent::Confirm && dialog)
                dialog->clickItemIdCount(itemId, count);
        });
        return;
    }
    clickItemIdCount(itemId, count);
}

void CItemSpeedUpUI::onClickLeft()
{
    if (m_pPageView && m_pPageView->getCurrentPageIndex() > 0)
        m_pPageView->scrollToPage(m_pPageView->getCurrentPageIndex() - 1);
    updateArrows();
}

void CItemSpeedUpUI::onClickRight()
{
    if (m_pPageView && m_pPageView->getCurrentPageIndex() + 1 < m_pPageView->getPageCount())
        m_pPageView->scrollToPage(m_pPageView->getCurrentPageIndex() + 1);
    updateArrows();
}

void CItemSpeedUpUI::updateArrows()
{
    // Without a page view both numbers are 0, which turns both arrows off.
    const int page = m_pPageView ? m_pPageView->getCurrentPageIndex() : 0;
    const int pages = m_pPageView ? m_pPageView->getPageCount() : 0;
    if (m_pBtnLeft)
        safeEnableButton(m_pBtnLeft, page > 0);
    if (m_pBtnRight)
        safeEnableButton(m_pBtnRight, page + 1 < pages);
}

void CItemSpeedUpUI::onPageScroll()
{
    if (!m_pPageView)
        return;
    const int page = m_pPageView->getCurrentPageIndex();
    updateArrows();
    // Only a real change of page chooses that page's first item; a repeated call for the same page
    // would replace the player's own choice.
    if (page == m_lastPage)
        return;
    m_lastPage = page;
    if (page >= 0 && static_cast<size_t>(page) < m_cells.size())
        m_cells[static_cast<size_t>(page)]->clickFirst();
}

void CItemSpeedUpUI::destoryCloseUI(itemSpeedUpType job, int target)
{
    // For jobs other than building the caller must pass 0, or the dialog stays open.
    const int expected = job == itemSpeedUpType::Building ? m_target : 0;
    if (job == m_job && target == expected)
        close();
}

void CItemSpeedUpUI::updateHelpUI()
{
    if (!m_pNodeHelp)
        return;
    const PlayerUser* me = player();
    if (!me)
        return;
    // A building's request must also name this building; research and healing match by type alone.
    // Training and traps match none, so they get no help cell.
    const auto matches = [this](const SLeagueHelpInfo& request) {
        switch (m_job) {
        case itemSpeedUpType::Building:
            return request.job.type == EHelpType::Building && request.job.targetId == m_target;
        case itemSpeedUpType::Research:
            return request.job.type == EHelpType::Research;
        case itemSpeedUpType::Healing:
            return request.job.type == EHelpType::Healing;
        default:
            return false;
        }
    };
    const std::vector<SLeagueHelpInfo>& own =
        LeagueHelpDataManager::singleton()->getVecData(static_cast<uint64_t>(me->getJovID()));
    // The cell is found again by its name, so later refreshes update it and do not add a second
    // one.
    auto* cell = dynamic_cast<CLeagueHelpUICell*>(m_pNodeHelp->getChildByName(kHelpCellName));
    if (!cell) {
        CLeagueHelpUICell* last = nullptr;
        // The loop runs to the end, so of several matching requests the last one gets the cell.
        for (const SLeagueHelpInfo& request : own) {
            if (matches(request))
                last = CLeagueHelpUICell::create(request);
        }
        if (!last)
            return;
        m_pNodeHelp->addChild(last, 0, kHelpCellName);
        cell = last;
    }
    // The cell shows only while its own request is still among the player's; once that is gone,
    // the cell is hidden but kept.
    bool shown = false;
    for (const SLeagueHelpInfo& request : own) {
        if (cell->isMyData(request)) {
            cell->setData(request);
            cell->refresh();
            shown = true;
        }
    }
    safeVisible(cell, shown);
}

bool CItemSpeedUpUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    // A name made of digits asks for an icon by its place on the first page, counted from 0; other
    // names go to the base dialog. An empty name passes the digit test and means place 0. The
    // length limit below also keeps std::stoi within range.
    if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        return IBaseDialog::getWidgetAsync(name, callback);
    // A name too long for a place can only name none.
    const size_t place = name.size() > 2 ? kPlaces : static_cast<size_t>(name.empty() ? 0 : std::stoi(name));
    // The lookup is posted and not done at once, so the checks inside belong to the moment it
    // runs. A place without an icon gets no callback, although this method has already returned
    // true.
    CContinualRunner::singleton()->PostUserEvent(guarded([this, place, callback] {
                                                     if (isClosing() || m_cells.empty() || place >= kPlaces)
                                                         return;
                                                     if (ItemCellUI* icon = m_cells.front()->getIcon(place))
                                                         callback(icon);
                                                 }),
                                                 eEventPriority::Normal);
    return true;
}

void CItemSpeedUpUI::onClose()
{
    engine::callCopyOf(m_onClose);
}
