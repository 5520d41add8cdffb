// What several of the map's operations ask first: whether an attack breaks the player's shield, whether a shield
// may go up now, and the scouting dialog's figures.

#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/settings/CGlobalConfig.h"
#include "data/league/LeagueDataManager.h"
#include "map/model/MapCastleModel.h"

#include <array>

namespace {

/// Whether a march of that type out of the city keeps a shield from going up: the server's numbering.
bool blocksShield(int type)
{
    static constexpr std::array<bool, 17> kBlocks = {true, false, false, true, false, false, true, true, true,
                                                     true, true,  false, true, true,  true,  true, true};
    return type >= 0 && type < static_cast<int>(kBlocks.size()) && kBlocks[static_cast<size_t>(type)];
}

} // namespace

bool RurerevMap::canUseShield()
{
    for (const auto& [id, notice] : getOwnMarchNotices()) {
        if (blocksShield(notice.marchType))
            return false;
    }
    if (OwnMarchManager::singleton()->dropEndedRallies())
        refreshCollectInfoUI();
    if (!getAllBuildup().empty())
        return false;
    return LeagueDataManager::singleton()->getAllDefendInfo().dominions.empty();
}

bool RurerevMap::checkAndNoticeShieldUse()
{
    if (canUseShield())
        return true;
    CMessageBoxMgr::singleton()->showConfirm("map_city_defend_limit_note", nullptr, "item_pop_btn_01");
    return false;
}

bool RurerevMap::refuseShieldedCastle(uint64_t id)
{
    if (!worldmenu::castleProtected(worldmenu::modelOf<MapCastleModel>(getObject(id))))
        return false;
    worldmenu::showProtectionTip();
    return true;
}

void RurerevMap::callCastleSpyUI(uint64_t id, int level, int x, int y, float distance, const std::string& picture,
                                 const std::string& name, bool exactLevel)
{
    const SpyInfoCfg* spy = CGlobalConfig::singleton()->getSpyInfoCfg();
    if (!spy)
        return;
    const std::optional<int> cost = spy->costFor(level, exactLevel);
    if (!cost)
        return;
    callSpyUI(id, *cost, x, y, distance, picture, name, false);
}
