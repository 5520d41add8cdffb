#include "Sandbox/server/features/Tutorial.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Traps.h"
#include "config/TableReader.h"
#include "net/messages/tutorial.h"

namespace sandbox {
namespace {

/// The script that the game plays, among the sample content.
constexpr const char* kScriptPath = "xml/tutorial.xml";

void sendDone(Player& player)
{
    auto& done = player.state<TutorialsDone>().ids;
    // What was kept before the server knew the script holds ids that no tutorial has.
    const std::set<int>& script = tutorialScriptIds(player.server());
    std::erase_if(done, [&](int id) { return !script.contains(id); });
    CMSG_SYN_ALL_COMPLETE_GUIDE message;
    message.ids.assign(done.begin(), done.end());
    player.send(message);
}

void markDone(Player& player, const CMSG_COMPLETE_GUIDE_REQUEST& request)
{
    if (!tutorialScriptIds(player.server()).contains(request.guideId))
        return refuse(player, "no such tutorial");
    player.state<TutorialsDone>().ids.insert(request.guideId);
}

// Where the sample city keeps its wall and its infantry camp, and the heroes the guides teach with.
constexpr int kWallSlot = 2;
constexpr int kInfantryCampSlot = 28;
constexpr int kFirstHero = 1001;
constexpr int kSecondHero = 1002;

/// The sample player has played for a while; one whom the tutorial will guide starts where its guides begin.
void startAsGuidedNewcomer(Player& player)
{
    if (!player.server().isGuidingNewcomers())
        return;
    // The sample city already has every farm, sawmill and barracks its first ring of land allows, so the farm's
    // guide would open an empty chooser: this player has opened the second ring, as the Town Hall lets him.
    City& city = player.state<City>();
    city.highestArea = std::max(city.highestArea, 1);
    // The Town Hall's next level waits for a wall of level 3, and the guides lead to that upgrade.
    city.buildings[kWallSlot].level = std::max(city.buildings[kWallSlot].level, 3);
    // The soldiers' skills wait for an infantry camp.
    Building& camp = city.buildings[kInfantryCampSlot];
    camp.type = BuildingType::WalkTroops;
    camp.level = 2;
    // The heroes have not grown yet: the first hero's skill is at its first level, and of the heroes' souls only his
    // first is set, for the guides to teach the rest.
    auto& heroes = player.state<Heroes>().owned;
    if (auto first = heroes.find(kFirstHero); first != heroes.end()) {
        first->second.skillLevel = 1;
        first->second.souls[1].soulID = 0;
    }
    if (auto second = heroes.find(kSecondHero); second != heroes.end())
        second->second.souls[0].soulID = 0;
    // The wall holds no traps yet, and none are being made: the trap works' guide leads to the first.
    Traps& traps = player.state<Traps>();
    traps.stock.clear();
    traps.jobTrapId = 0;
    traps.jobCount = 0;
    traps.jobEnd = 0;
    // No stage of the campaign is fought until the campaign's guide leads to the first.
    Campaign& campaign = player.state<Campaign>();
    campaign.attackCounts.clear();
    campaign.stars.clear();
    campaign.boxesClaimed.clear();
    // No monster has fallen to him yet: the world map's guide leads to his first hunt, and the hunt's mail waits
    // for it.
    player.state<Lord>().extras[ExtraAttributeNumber::HighestMonsterKilled] = 0;
}

void install(Server& server)
{
    server.onNewPlayer(startAsGuidedNewcomer);
    server.onLogin(PushOrder::Tutorial, sendDone);
    server.on<CMSG_COMPLETE_GUIDE_REQUEST>(kOwnAlone, markDone);
}

const Feature kTutorial("tutorial", install);

} // namespace

const std::set<int>& tutorialScriptIds(Server& server)
{
    std::optional<std::set<int>>& ids = server.state<TutorialScript>().ids;
    if (!ids) {
        // As the game reads it: every tutorial of the script's root that has an id.
        ids.emplace();
        const TableFile script(kScriptPath);
        for (const TableRow tutorial : script.rows("Tutorial")) {
            if (tutorial.has("id"))
                ids->insert(tutorial.integer("id"));
        }
    }
    return *ids;
}
} // namespace sandbox
