/*
 * Holds the conditions of the city reminders and carries out the tap on each. `applies` maps a tip
 * type to one static check that reads the managers' current state, and `clickEvent` maps the same
 * type to a dialog, a request or a scroll of the city view. A click does not test the condition
 * again, so steps that need a building or an open screen check for it themselves. `refreshUI`
 * records the tip and then notifies the bound callbacks. `init` has to run first, since the player
 * and load events that trigger a refresh arrive through the listeners it registers.
 */
#include "data/city/CMainTips.h"

#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/troops/CFairyingUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "app/load/CGameLoad.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"

namespace {

/// Wounded beyond this share of the hospitals' room make them full.
constexpr float kHospitalFullShare = 0.9f;

// Does nothing in a city without a training building, because the dialog needs that building's
// slot and fairy type.
void openTraining()
{
    if (const CMainCityBuilding* hall =
            CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining))
        CFariyProduceUI::showUI(false, {hall->getIndex(), hall->getFairyType()});
}

// A cure time below 1 means no healing is running. The heal operation in COpeatorBuilding makes
// the same choice, so keep the two in step.
void openHealing()
{
    if (CFairyManager::singleton()->getCuredTime() < 1)
        CFariyReliveUI::showUI();
    else
        CFairyingUI::showUI(false, {CFairyingUI::View::Healing});
}

} // namespace

void CMainTips::init()
{
    CUserManager::singleton()->RegListener(this);
    CGameLoad::singleton()->RegListener(this);
}

void CMainTips::refreshUI(MainTipType type, const MainTipsData* /*row*/)
{
    // Stored before the callbacks run, so a callback that reads `shownTip` gets the new tip and
    // not the previous one.
    m_shown = type;
    m_tipChanged.notify();
}

void CMainTips::clickEvent(MainTipType type)
{
    switch (type) {
    case MainTipType::HospitalFull:
        openHealing();
        break;
    case MainTipType::CanDonate:
        CLeagueDonateUI::showUI();
        break;
    case MainTipType::HospitalIdle:
        CFariyReliveUI::showUI();
        break;
    case MainTipType::FreeHeroDraw:
    case MainTipType::FreeGoldHeroDraw:
        HeroDrawUI::showUI();
        break;
    case MainTipType::TroopsTrained:
        // The collect request goes out first, then the batch is cleared without waiting here for
        // an answer, and the training dialog opens last.
        CFairyManager::singleton()->sendNormalCollect(0);
        CFairyManager::singleton()->clearNormalFairyInfo(0);
        openTraining();
        break;
    case MainTipType::ResearchIdle:
        // The tap may come without a research building, so the pointer is tested before its slot
        // is read.
        if (const CMainCityBuilding* lab = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Research))
            CScienceMainUI::showUI(false, {lab->getIndex(), lab->getClientInfo()});
        break;
    case MainTipType::EnergyFull:
        CPveManager::singleton()->requestInfo();
        break;
    case MainTipType::TrapsBuilt:
        CTrapManager::singleton()->sendNormalCollect(1);
        break;
    case MainTipType::ResourceFull:
        // Without an open city screen there is nothing to scroll, and the tap has no effect.
        if (CMainCityUI* city = CMainCityUI::_getDialog()) {
            float time = 0;
            city->moveScrollViewToBuidling(time, CClientGlobalConfig::singleton()->for_ui_start_building, false);
        }
        break;
    case MainTipType::TrainingIdle:
        openTraining();
        break;
    // Listed although it does nothing: with no default branch, the compiler can warn when a new
    // tip type is left out.
    case MainTipType::Refresh:
        break;
    }
}

bool CMainTips::applies(MainTipType type)
{
    switch (type) {
    case MainTipType::HospitalFull:
        return isHosptialFull();
    case MainTipType::CanDonate:
        return isCanDonate();
    case MainTipType::HospitalIdle:
        return isHospitalEmpty();
    case MainTipType::FreeHeroDraw:
        return isFreeHeroCanDraw();
    case MainTipType::FreeGoldHeroDraw:
        return isGoldHeroFree();
    case MainTipType::TroopsTrained:
        return isFairyFinish();
    case MainTipType::ResearchIdle:
        return isScienceEmpty();
    case MainTipType::EnergyFull:
        return isFullMp();
    case MainTipType::TrapsBuilt:
        return isCanCollectTrap();
    case MainTipType::ResourceFull:
        return isResourceFull();
    case MainTipType::TrainingIdle:
        return isFairyEmpty();
    case MainTipType::Refresh:
        return false;
    }
    // Reached only by a value outside the enumerators, such as 13 cast from a number.
    return false;
}

bool CMainTips::isHosptialFull()
{
    const int capacity = CBuildingDataManager::singleton()->getAllHostpitalCapWithEffect();
    // Without this test, wounded troops in a city with no hospital room would divide by zero, give
    // infinity and count as full.
    if (capacity == 0)
        return false;
    // Both sides are cast because integer division would drop the fraction. With room for 100, 90
    // wounded give 0.9, which is not above the limit, while 91 give 0.91 and count as full.
    const auto share = static_cast<float>(CFairyManager::singleton()->getAllInjureNum()) / static_cast<float>(capacity);
    return share > kHospitalFullShare;
}

bool CMainTips::isCanDonate()
{
    return LeagueDataManager::singleton()->isSelfInLeague() && GetMainPlayer()->getLeagueCoolDown() == 0;
}

bool CMainTips::isHospitalEmpty()
{
    // Needs wounded troops as well as no running cure. It can hold together with `isHosptialFull`:
    // 95 wounded of 100 with no cure running satisfies both.
    const CFairyManager* troops = CFairyManager::singleton();
    return troops->getCuredTime() <= 0 && troops->getAllInjureNum() > 0;
}

bool CMainTips::isFreeHeroCanDraw()
{
    const ClientDrawInfo& draws = HeroDataManager::singleton()->getClientDrawInfo();
    return draws.freeDrawCount >= draws.freeDrawLimit;
}

bool CMainTips::isGoldHeroFree()
{
    return HeroDataManager::singleton()->getClientDrawInfo().freeGoldDrawCount > 0;
}

bool CMainTips::isFairyFinish()
{
    // No batch at all is not a finished one; that case belongs to `isFairyEmpty`, so the two never
    // hold for the same state.
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
    return batch && batch->getRemainTime() <= 0;
}

bool CMainTips::isScienceEmpty()
{
    // A city without a research building is not idle, it just has nowhere to research.
    return CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Research) &&
           !CScienceManager::singleton()->isResearchScienceNow();
}

bool CMainTips::isFullMp()
{
    // Energy above the maximum counts as full too. The maximum is widened so that the comparison
    // is made in 64 bits.
    return GetMainPlayer()->getValue(AttributeNumber::Energy) >= int64_t{CGlobalConfig::singleton()->getMaxVigour()};
}

bool CMainTips::isCanCollectTrap()
{
    // The remaining time is also 0 or less when nothing was built, so the count is what tells
    // finished traps from none.
    const CTrapManager* traps = CTrapManager::singleton();
    return traps->getRemainTime() <= 0 && traps->getNowCreateNum() != 0;
}

bool CMainTips::isResourceFull()
{
    return CBuildingDataManager::singleton()->isAnyResourceFull();
}

bool CMainTips::isFairyEmpty()
{
    // A finished batch that is still recorded keeps this false until it is cleared.
    return CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining) &&
           !CFairyManager::singleton()->getNormalFairyInfo();
}

void CMainTips::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // Other attributes are ignored, so ordinary changes to the player do not notify the screen.
    if (attribute == AttributeNumber::Energy)
        refreshEvent();
}

void CMainTips::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    // `All` has to pass as well, since a change reported that way may include the cool-down.
    if (attribute == ExtraAttributeNumber::LeagueCoolDown || attribute == ExtraAttributeNumber::All)
        refreshEvent();
}
