/*
 * Sends the player to the place where a daily task of a given kind is done. goToDailyTask switches
 * on the kind and opens a dialog, asks for the expedition data, or goes through the main UI to the
 * city or the world map. The helpers look up the building a kind needs first, so a false result
 * comes before anything has been opened or closed. The daily dialog is closed only on the ways to
 * the troop camp, the trap workshop and the map; the other kinds leave it open.
 */
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/LeadToBuilding.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/wish/CWishPoolUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CSacrificeUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "map/world/RurerevMap.h"

namespace {

/// The daily task kinds, as the daily task table numbers them.
enum class DailyKind : int {
    // The kind arrives as a plain int and is cast to this enum, so these values must stay equal to
    // the table's numbers. A number without an enumerator ends in the default case.
    TrainTroops = 1,
    WorldMap = 2,
    WishingPool = 3,
    DrawHero = 4,
    BuildTraps = 5,
    Expedition = 6,
    Offering = 7,
    OnlineTime = 8,
    BuyGold = 9,
    Login = 10,
    BuyPack = 11,
    LeagueDonation = 12,
    LeagueRally = 13,
};

void closeDaily()
{
    DailyActivityUI::closeUI();
}

/// Returns to the city, then scrolls to the first building of the type.
void scrollToFirst(BuildingType type, std::function<void()> then = {})
{
    // Without the main dialog nothing happens, and `then` is not run either.
    CMainUI* main = CMainUI::_getDialog();
    if (!main)
        return;
    // The callback owns its copy of the type and of `then`, so it does not depend on this function
    // still running. The building is looked up inside it, and if there is none both the scroll and
    // `then` are skipped.
    main->enterMainCity([type, then = std::move(then)] {
        const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(type);
        if (!building)
            return;
        city::scrollToSlot(building->getIndex());
        if (then)
            then();
    });
}

bool trainTroops()
{
    const CMainCityBuilding* camp = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining);
    if (!camp || !camp->getFariyFunction())
        return false;
    // With a normal fairy entry present, the collect request goes out as the follow-up of the
    // scroll, so only after the city was entered and the camp found. Otherwise the production
    // dialog opens for this camp's own slot and troop kind.
    if (CFairyManager::singleton()->getNormalFairyInfo())
        scrollToFirst(BuildingType::TroopTraining, [] { CFairyManager::singleton()->sendNormalCollect(); });
    else
        CFariyProduceUI::showUI(false, {.slot = camp->getIndex(), .troopKind = camp->getFairyType()});
    closeDaily();
    return true;
}

bool buildTraps()
{
    if (!CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TrapWorks))
        return false;
    const CTrapManager& traps = *CTrapManager::singleton();
    // The trap page opens when nothing is being made or while time remains. Only a batch whose
    // time has run out, say 5 traps with 0 left, leads to the workshop in the city instead.
    if (traps.getNowCreateNum() == 0 || traps.getRemainTime() > 0)
        CreateTrapPageDetailUI::showUI(false);
    else
        scrollToFirst(BuildingType::TrapWorks);
    closeDaily();
    return true;
}

void openLeague(bool rally)
{
    if (!LeagueDataManager::singleton()->isSelfInLeague())
        LeagueJoinSearchUI::showUI(false);
    else if (rally)
        LeagueWarRallyUI::showUI(false);
    else
        CLeagueDonateUI::showUI(false);
}

} // namespace

bool goToDailyTask(int kind)
{
    switch (static_cast<DailyKind>(kind)) {
    case DailyKind::TrainTroops:
        return trainTroops();
    case DailyKind::WorldMap:
        // When the map is already visible nothing is done and the daily dialog stays open, yet the
        // result is still true.
        if (!RurerevMap::getInstance()->isVisible()) {
            if (CMainUI* main = CMainUI::_getDialog())
                main->onClickPlayerMap();
            closeDaily();
        }
        return true;
    case DailyKind::WishingPool:
        CWishPoolUI::showUI(false);
        return true;
    case DailyKind::DrawHero:
        HeroDrawUI::showUI(false);
        return true;
    case DailyKind::BuildTraps:
        return buildTraps();
    case DailyKind::Expedition:
        CLaunchExpedition::singleton()->requestExpeditionInfo();
        return true;
    case DailyKind::Offering:
        CSacrificeUI::showUI(false);
        return true;
    case DailyKind::BuyGold:
    case DailyKind::BuyPack:
        CGiftPackUI::showUI(false);
        return true;
    case DailyKind::LeagueDonation:
        openLeague(false);
        return true;
    case DailyKind::LeagueRally:
        openLeague(true);
        return true;
    // These kinds have no place to go to. They return true like an unknown number, because false
    // is kept for a missing building.
    case DailyKind::OnlineTime:
    case DailyKind::Login:
    default:
        return true;
    }
}
