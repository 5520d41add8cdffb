// What a city building shows in its slot: its plain display, the countdown of its work, and the bubbles and effects
// of what goes on inside.

#include "UI/city/scene/CBuildingModel.h"
#include "app/audio/AudioManager.h"
#include "base/LongDelay.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"
#include "data/defence/CCityPlusManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/shop/CWishPoolManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "net/messages/leagueHelp.h"

#include <algorithm>

namespace {

// The boost type whose remaining time decides whether a resource building plays its speed-up
// effect.
constexpr int kYieldBoost = 6;
constexpr int kHelpBubble = 1001;
constexpr int kReservistsBubble = 1145;
constexpr int kHealingEffect = 1115;
constexpr uint16_t kWorkStartSound = 18;
constexpr const char* kFreeFinishText = "build_res_collect_btn_free";

// Delayed calls come through here with a slot number, so they draw whatever building stands there
// by then and never touch an object that a new list has destroyed.
void redraw(int slot)
{
    CBuildingDataManager::singleton()->showBuilding(slot);
}

std::string operationIcon(BuildingOpearteType operation)
{
    const OpearteAction* row = CClientBuildingOpearteConfig::singleton()->getInfo(operation);
    return row ? row->icon_path : std::string();
}

bool canAskHelp(EHelpType kind, const CMainCityBuilding* building)
{
    return LeagueHelpDataManager::singleton()->canISendHelp(kind, building);
}

int shortened(EffectType effect, int64_t seconds)
{
    // The clamp must precede the cast: a negative value would turn into a huge unsigned one. So -5
    // becomes 0, and anything above INT32_MAX becomes INT32_MAX.
    const auto clamped = static_cast<unsigned>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
    return static_cast<int>(GetMainPlayer()->getTimeSpeed(effect, clamped));
}

/// The whole time of the running research's next level; 0 when the table lacks it.
int researchTotalTime(const ScienceState& state)
{
    const Science_Info* science = ScienceConfig::singleton()->getScienceInfoByScienceId(state.currentId);
    if (!science)
        return 0;
    // The table is searched by category, which comes from the science row, hence the two lookups.
    // The running research leads to the level after the current one: at level 3 the time of level
    // 4 counts.
    const Science_Lv_Info* next =
        ScienceConfig::singleton()->getScienceLvInfo(science->category(), state.currentId, state.currentLevel + 1);
    return next ? shortened(EffectType::ResearchSpeed, next->Time) : 0;
}

} // namespace

void CMainCityBuilding::showBuilding(engine::Widget* slotWidget)
{
    if (slotWidget)
        updateModel(slotWidget);
}

void CMainCityBuilding::updateModel(engine::Widget* slotWidget)
{
    // Edit mode comes before everything else, so a building under work also shows its plain model,
    // without countdown or bubbles.
    const bool editing = CBuildingDataManager::singleton()->isInEditStatus();
    if (editing) {
        createPlainModel(slotWidget);
        return;
    }
    if (isInRepair()) {
        changeToRepairModel(slotWidget);
        return;
    }
    // False means that nothing has been drawn yet, so the plain model is drawn here.
    if (!changeToSpecailModel(slotWidget))
        createPlainModel(slotWidget);
}

bool CMainCityBuilding::createModel(engine::Widget* slotWidget, const std::string& layoutFile)
{
    return m_model->init(slotWidget, layoutFile);
}

bool CMainCityBuilding::createPlainModel(engine::Widget* slotWidget)
{
    return createModel(slotWidget, m_clientInfo ? m_clientInfo->csb_path : std::string());
}

// Works in two passes. The first picks out the kinds that need no extras and the resource
// buildings, which choose their own layout; the rest get the plain model and then their extras on
// top.
bool CMainCityBuilding::changeToSpecailModel(engine::Widget* slotWidget)
{
    switch (m_modelType) {
    case ModelType::Plain:
    case ModelType::Market:
    case ModelType::EventCentre:
        return false;
    case ModelType::Resource:
        changToResourceFullModel(slotWidget);
        return true;
    default:
        break;
    }
    // Returns true although nothing was drawn, which also keeps updateModel() from drawing the
    // plain model for a slot without a building.
    if (!CBuildingDataManager::singleton()->getBuilding(m_index))
        return true;
    // The model has to exist before the methods below add bubbles, timers and effects to it.
    if (m_clientInfo)
        createPlainModel(slotWidget);
    switch (m_modelType) {
    case ModelType::TroopTraining:
        changeToFairyModel();
        break;
    case ModelType::Hospital:
        changeToHospital();
        break;
    case ModelType::Trap:
        changeToTrap();
        break;
    case ModelType::Research:
        changeToScience();
        break;
    case ModelType::WishingPool:
        changeToWishPool();
        break;
    case ModelType::Pub:
        changeToPub();
        break;
    case ModelType::Wall:
        changeToWall();
        break;
    default:
        break;
    }
    return true;
}

void CMainCityBuilding::changeToRepairModel(engine::Widget* slotWidget)
{
    if (!slotWidget || !m_clientInfo || !isInRepair())
        return;
    createPlainModel(slotWidget);
    // The tip area holds one thing at a time. Only if the work leaves it free are research help,
    // finished traps and waiting reservists tried, in that order, and the first that applies wins.
    if (updateRepair())
        return;
    if (showResearchHelp())
        return;
    // Traps finished before or during the work can still be collected while the building is being
    // upgraded.
    if (m_modelType == ModelType::Trap && isTrapBuildOver()) {
        showTrapCollect();
        return;
    }
    if (m_type == BuildingType::Wall && CFairyManager::singleton()->getWallSoldierNum() > 0)
        changeToWall();
}

bool CMainCityBuilding::updateRepair()
{
    if (!m_clientInfo || !isInRepair())
        return false;
    // The callbacks below capture this copy and not the building, which may be gone when they run.
    const int slot = m_index;
    const int remaining = getBuildingRemainTime();
    // With the time used up there is no countdown to show: the server is asked to finish, and true
    // keeps other bubbles away.
    if (remaining < 1) {
        CBuildingDataManager::singleton()->sendFinfishNow(slot);
        return true;
    }
    bool tipTaken = false;
    // The league can help with building and upgrading, but not with a demolition.
    if (m_state != BuildingState::Removing && canAskHelp(EHelpType::Building, this)) {
        m_model->initHelp(kHelpBubble, [slot] { LeagueHelpDataManager::singleton()->snedBuildingHelp(slot); });
        tipTaken = true;
    }
    // Without a level row there is no total time, so the countdown is left out; the free button
    // below still works.
    if (getWorkInfo()) {
        const int total = getBuildingAllTime();
        m_model->updateRepair(remaining, int64_t{total} - remaining, m_clientInfo->building_csb);
        // The sound belongs to the first second of the work: 600 in all with 600 left is 0 elapsed
        // and plays it, 590 left is 10 elapsed and does not. The 64-bit subtraction cannot
        // overflow.
        if (int64_t{total} - remaining < 1)
            AudioManager::singleton()->PlayEffect(kWorkStartSound);
    }
    const int beyondFree = remaining - GetMainPlayer()->getBuildingFreeTime();
    // Nothing else would redraw the slot at the moment the work becomes free. With 900 left and
    // 300 free, the call fires after 600 seconds, and this method then reaches the free button.
    if (beyondFree > 0) {
        m_buildFreeCall = callAfterSeconds(beyondFree, [slot] { redraw(slot); });
        return tipTaken;
    }
    // The button takes the tip area whether or not a help bubble was set above, hence the plain
    // true.
    m_model->initFreeBtn(kFreeFinishText, [slot] { CBuildingDataManager::singleton()->sendFinfishNow(slot); });
    return true;
}

void CMainCityBuilding::changToResourceFullModel(engine::Widget* slotWidget)
{
    // The stock must be current before it is compared with the threshold, or a full building would
    // still show as filling.
    updateStorage();
    CMainTips::singleton()->refreshEvent();
    const int64_t full = getFullThreshold();
    const int slot = m_index;
    if (m_resource && m_stored >= static_cast<double>(full)) {
        createModel(slotWidget, m_clientInfo ? m_clientInfo->resource_full : std::string());
        if (m_clientInfo) {
            m_model->initTipEffectCollect(m_clientInfo->tip_effect,
                                          [slot] { CBuildingDataManager::singleton()->sendCollect(slot); });
        }
    } else {
        if (m_resource) {
            // A yield of zero would divide by zero below, so 1 stands in for it.
            const double harvest = getHarvestNum() != 0 ? getHarvestNum() : 1;
            // The time until the threshold is reached: 1000 needed, 400 stored and 2 per second
            // give 600 * 1000 / 2 = 300000 milliseconds, or five minutes.
            const auto milliseconds = static_cast<int64_t>((static_cast<double>(full) - m_stored) * 1000 / harvest);
            if (milliseconds > 0) {
                // When the call fires, the redraw runs this method again, which updates the stock
                // and can then choose the full layout.
                m_resourceFullCall = callAfterMilliseconds(milliseconds, [slot] {
                    redraw(slot);
                    CMainTips::singleton()->refreshEvent();
                });
            }
        }
        createPlainModel(slotWidget);
    }
    // Comes after both branches, because the effect plays on whichever model they have just
    // created.
    if (const CityPlusData* boost = CCityPlusManager::singleton()->getDataByCityPlusType(kYieldBoost);
        boost && boost->secondsLeft() > 0) {
        m_model->playResourceSpeedUp();
    }
}

void CMainCityBuilding::changeToFairyModel()
{
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
    // Three cases: no batch shows the idle effect, a batch with no time left shows the collect
    // bubble, and a running one shows its countdown. The batch is asked for without a slot, so
    // each training building shows the same one.
    if (!batch) {
        m_model->playFariyZZZ();
        return;
    }
    const int left = batch->getRemainTime();
    if (left <= 0) {
        if (m_clientInfo) {
            const int slot = m_index;
            m_model->initTipEffectCollect(m_clientInfo->tip_effect,
                                          [slot] { CFairyManager::singleton()->sendNormalCollect(slot); });
        }
        return;
    }
    m_model->updateFairTime(left, int64_t{batch->getAllTime()} - left, operationIcon(OPERATE_TRAIN));
}

void CMainCityBuilding::changeToHospital()
{
    CFairyManager* troops = CFairyManager::singleton();
    const int left = troops->getCuredTime();
    if (left <= 0) {
        // With no cure running, the effect tells whether anyone is still wounded; it is cleared
        // once nobody is.
        if (troops->getAllInjureNum() == 0)
            m_model->clearEffect(kHealingEffect);
        else
            m_model->playHostptialEffect();
        return;
    }
    // A running cure shows a countdown instead, so an effect left from waiting wounded has to go.
    m_model->clearEffect(kHealingEffect);
    if (canAskHelp(EHelpType::Healing, this))
        m_model->initHelp(kHelpBubble, [] { LeagueHelpDataManager::singleton()->sendHealFair(); });
    m_model->updateFairTime(left, int64_t{troops->getCureAllTime()} - left, operationIcon(OPERATE_HEAL));
}

void CMainCityBuilding::showTrapCollect()
{
    if (!m_clientInfo)
        return;
    const int slot = m_index;
    m_model->initTipEffectCollect(m_clientInfo->tip_effect,
                                  [slot] { CTrapManager::singleton()->sendNormalCollect(slot); });
}

void CMainCityBuilding::changeToTrap()
{
    const CTrapManager* traps = CTrapManager::singleton();
    // The count is tested before the time, because a remaining time of 0 alone cannot tell idle
    // works from finished traps.
    if (traps->getNowCreateNum() <= 0) {
        m_model->playTrapZZZ();
        return;
    }
    const int left = traps->getRemainTime();
    if (left > 0)
        m_model->updateFairTime(left, int64_t{traps->getAllTime()} - left, operationIcon(OPERATE_BUILD_TRAPS));
    else
        showTrapCollect();
}

bool CMainCityBuilding::showResearchHelp()
{
    // All three conditions must hold; false leaves the tip area to the next candidate in
    // changeToRepairModel().
    if (m_type != BuildingType::Research || !CScienceManager::singleton()->isResearchScienceNow() ||
        !canAskHelp(EHelpType::Research, this)) {
        return false;
    }
    m_model->initHelp(kHelpBubble, [] { LeagueHelpDataManager::singleton()->sendScieceHelp(); });
    return true;
}

void CMainCityBuilding::changeToScience()
{
    // The player is needed further down for the research speed and the free time.
    if (!GetMainPlayer())
        return;
    CScienceManager* research = CScienceManager::singleton();
    if (!research->isResearchScienceNow()) {
        m_model->playScienceZZZ();
        return;
    }
    if (canAskHelp(EHelpType::Research, this))
        m_model->initHelp(kHelpBubble, [] { LeagueHelpDataManager::singleton()->sendScieceHelp(); });
    const int left = research->getEndingTime();
    if (left == 0)
        return;
    const ScienceState* state = research->getAllScienceInfo();
    if (!state || state->currentId == 0)
        return;
    const int total = researchTotalTime(*state);
    m_model->updateFairTime(left, int64_t{total} - left, operationIcon(OPERATE_RESEARCH));
    const int beyondFree = left - GetMainPlayer()->getBuildingFreeTime();
    // With 300 free seconds, 300 left gives 0 and shows the button, while 301 left gives 1 and
    // schedules the redraw below.
    if (beyondFree < 1) {
        m_model->initFreeBtn(kFreeFinishText, [] { CScienceManager::singleton()->sendMsgCompleteByTimeOver(); });
        return;
    }
    const int slot = m_index;
    // Redraws the slot when the free time begins, so that the button appears without a tap.
    m_researchFreeCall = callAfterSeconds(beyondFree, [slot] { redraw(slot); });
}

void CMainCityBuilding::changeToWishPool()
{
    if (CWishPoolManager::singleton()->isHaveFreeTimesWish())
        m_model->playWishPoolEffect();
}

void CMainCityBuilding::changeToPub()
{
    if (HeroDataManager::singleton()->isHaveFreeDrawTimes())
        m_model->playPubEffect();
}

void CMainCityBuilding::changeToWall()
{
    // Both the idle and the under-work display come here, so the count is tested here as well.
    if (CFairyManager::singleton()->getWallSoldierNum() > 0)
        m_model->initTipEffectCollect(kReservistsBubble, [] { CFairyManager::singleton()->sendCollectWallSodier(); });
}
