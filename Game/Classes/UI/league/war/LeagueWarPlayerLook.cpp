/*
 * Decides the name and picture of a battle's player by the range of his id, and puts a league's
 * short name in front of a name. Ids from kNpcLeagueIdOffset on are looked up without the offset:
 * offset + 3 reads row 3.
 */
#include "UI/league/war/LeagueWarPlayerLook.h"

#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/TextConfigManager.h"
#include "net/messages/leagueBattle.h"

LeagueWarPlayerLook leagueWarPlayerLook(uint64_t playerId, const std::string& name, uint8_t head)
{
    // What no table row replaces stays: the given name and an empty picture.
    LeagueWarPlayerLook look{.name = SSString(name), .portrait = {}};
    if (playerId < kNpcLeagueIdOffset) {
        if (const LordHeadInfo* row = CLordHeadConfig::singleton()->getHeadInfo(head))
            look.portrait = row->smallIcon;
    } else if (const DominionNpcConfigData* npc =
                   CDominionNpcConfig::singleton()->getinfo(playerId - kNpcLeagueIdOffset)) {
        look.name = TextConfigManager::singleton()->getText(npc->LeagueLeader);
        look.portrait = npc->LeagueLeaderSmallIcon;
    }
    return look;
}

SSString withLeagueTag(const std::string& shortName, const SSString& name)
{
    if (shortName.empty())
        return name;
    return SSString("(" + shortName + ")" + name.AsStdString());
}
