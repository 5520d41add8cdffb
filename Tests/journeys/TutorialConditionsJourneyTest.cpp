#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "app/logic/CGameLogic.h"
#include "base/CallbackOwner.h"
#include "data/city/CBuildingDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/league.h"
#include "net/messages/player.h"
#include "net/messages/pve.h"
#include "net/messages/quest.h"
#include "tutorial/CTutorialManager.h"

#include <functional>
#include <ostream>
#include <string>

using namespace sample;

namespace {

constexpr int kGate = 1;
constexpr int kWaiting = 2;

/// An open league of the sample directory, which takes whoever asks.
constexpr uint64_t kOpenLeague = 7'004;
/// A hero of the table whom the sample player does not own.
constexpr int kNewHero = 1004;
/// The campaign's first stage, which a guided newcomer has not fought.
constexpr int kFirstStage = 10101;
/// A quest that the sample player finished and no longer holds: the game learns of it only by asking.
constexpr int kFinishedQuest = 4;

struct ConditionsJourney;

/// A message that carries state a tutorial condition reads: a tutorial waits on that condition, the server changes
/// the state and sends the message as it does in play, and the tutorial must start without a new login.
struct WaitedMessage {
    const char* name;
    uint16_t id;
    /// The waiting tutorial's "cond" and the attributes the condition reads.
    std::string condition;
    /// The message comes only with what the server sends after a connection: the state changes while the
    /// connection is down, and the game's own reconnection brings it, late.
    bool afterADrop;
    std::function<void(ConditionsJourney&)> change;

    friend void PrintTo(const WaitedMessage& message, std::ostream* out) { *out << message.name; }
};

struct ConditionsJourney : TutorialPlay, testing::WithParamInterface<WaitedMessage>, CallbackOwner {
    ~ConditionsJourney() override { MessageSubject::singleton()->unregisterListener(this); }

    void SetUp() override
    {
        TutorialPlay::SetUp();
        // Out of the sample league, so that joining one is news.
        player().server().state<sandbox::SampleLeague>().members.erase(kSelf);
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        m_script = script();
        CTutorialManager::singleton()->useScript(m_script.c_str());
        enterCity();
        advance(1s);
        MessageSubject::singleton()->registerListener(GetParam().id, this, [this](const char*) {
            ++arrivals;
            // The runner looks again after the message has been handled; it must not have started before.
            startedBefore = startedBefore || runner().getCurrentId() == kWaiting;
        });
    }

    /// The waiting tutorial, and for a condition that asks the server first, a tutorial before it that the player
    /// ends with a tap, so that the question goes out once the game is entered.
    std::string script() const
    {
        const bool gated = GetParam().condition.find("TutorialDone") != std::string::npos;
        std::string xml = R"(<Tutorials skiptime="10000">)";
        if (gated)
            xml += R"(<Tutorial id="1" cond="start" skip="1">
                        <Step func="Click" ui="main" node="m_pLayerBag" file="ui/guide_finger.csb"/>
                      </Tutorial>)";
        xml += R"(<Tutorial id="2" )" + GetParam().condition + R"( skip="1">
                    <Step func="Click" ui="main" node="m_pLayerBag" file="ui/guide_finger.csb"/>
                  </Tutorial>
                </Tutorials>)";
        return xml;
    }

    /// The game drops its connection, the server's state changes meanwhile, and the game reconnects by itself; the
    /// message comes late, after the rest of what the server sends after a connection, as from a slow server.
    void changeWhileAway(const std::function<void()>& change)
    {
        player().holdBack(GetParam().id);
        server.dropConnections();
        change();
        ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
        ASSERT_TRUE(stepUntil([] { return !CGameLogic::singleton()->isQuickLogin(); }, 30s));
        advance(2s);
        awaitReplies();
        ASSERT_GT(player().heldBackCount(), 0U) << "the reconnect brought no message " << GetParam().id;
        ASSERT_EQ(arrivals, 0);
        ASSERT_NE(runner().getCurrentId(), kWaiting) << "it started before the message came";
        player().sendHeldBack();
    }

    sandbox::Building& farm() { return player().state<sandbox::City>().buildings.at(kFarmSlot); }

    std::string m_script;
    int arrivals = 0;
    bool startedBefore = false;
};

std::string farmAt(int level)
{
    return R"(cond="BuildLV" build=")" + std::to_string(static_cast<int>(BuildingType::Farm)) + R"(" lv=")" +
           std::to_string(level) + R"(")";
}

const WaitedMessage kMessages[] = {
    {"BuildingList", CMSG_BUILDING_INFO::kId, farmAt(3), true,
     [](ConditionsJourney& journey) { ++journey.farm().level; }},
    // The builders' list carries no building: what the game holds of the farm changes unheard, as no message does,
    // and the hire's list alone makes the condition look again.
    {"WorkerList", CMSG_WORKER_INFO::kId, farmAt(3), false,
     [](ConditionsJourney& journey) {
         CBuildingDataManager::singleton()->updateBuilding(kFarmSlot, BuildingType::Farm, 3);
         sandbox::rentWorker(journey.player(), 3'600);
     }},
    {"ItemTotals", CMSG_ITEM_INFO::kId, R"(cond="ItemExist" item=")" + std::to_string(kLargeFood) + R"(")", false,
     [](ConditionsJourney& journey) { sandbox::giveItem(journey.player(), kLargeFood, 1); }},
    {"HeroInfoCount", CMSG_HERO_INFO::kId, R"(cond="HeroCount" count="5")", false,
     [](ConditionsJourney& journey) { sandbox::giveHero(journey.player(), kNewHero); }},
    {"HeroInfoOwned", CMSG_HERO_INFO::kId, R"(cond="GetHero" HeroID=")" + std::to_string(kNewHero) + R"(")", false,
     [](ConditionsJourney& journey) { sandbox::giveHero(journey.player(), kNewHero); }},
    {"ExtraAttributes", CMSG_EXTRA_ATTRIBUTE_INFO::kId, R"(cond="MonsterKill" monlv="1")", true,
     [](ConditionsJourney& journey) {
         journey.player().state<sandbox::Lord>().extras[ExtraAttributeNumber::HighestMonsterKilled] = 1;
     }},
    {"OwnLeague", CMSG_NOTIFY_OWNER_LEAGUE_INFO::kId, R"(cond="JoinLeague")", false,
     [](ConditionsJourney&) {
         CMSG_APPLY_ENTER_LEAGUE apply;
         apply.leagueId = kOpenLeague;
         sendMessage(apply);
     }},
    {"CampaignProgress", CMSG_SYN_ALL_PVE::kId,
     R"(cond="IsPVEPass" PVEPassID=")" + std::to_string(kFirstStage) + R"(")", true,
     [](ConditionsJourney& journey) {
         sandbox::Campaign& campaign = journey.player().state<sandbox::Campaign>();
         campaign.stars[kFirstStage] = 3;
         campaign.attackCounts[kFirstStage] = 1;
     }},
    // The game asks the server whether a quest it does not hold is finished; the answer is the message.
    {"QuestAnswer", CMSG_SYN_QUEST_DATA::kId,
     R"(cond="TutorialDone&amp;QuestDone" tutorial_id="1" questid=")" + std::to_string(kFinishedQuest) + R"(")", false,
     [](ConditionsJourney& journey) { journey.tap("m_pLayerBag"); }},
};

TEST_P(ConditionsJourney, ATutorialWaitingOnWhatTheMessageCarriesStartsAsItArrives)
{
    const WaitedMessage& message = GetParam();
    ASSERT_NE(runner().getCurrentId(), kWaiting) << "the condition holds before the change: " << whereItStands();
    arrivals = 0;
    if (message.afterADrop)
        changeWhileAway([&] { message.change(*this); });
    else
        message.change(*this);
    awaitReplies();
    advance(2s);
    awaitReplies();
    EXPECT_GT(arrivals, 0) << "the server did not send message " << message.id;
    EXPECT_FALSE(startedBefore) << "it was running when the message came";
    EXPECT_EQ(runner().getCurrentId(), kWaiting) << whereItStands();
    EXPECT_TRUE(runner().isInAnyTutorial()) << whereItStands();
}

INSTANTIATE_TEST_SUITE_P(TutorialConditions, ConditionsJourney, testing::ValuesIn(kMessages),
                         [](const testing::TestParamInfo<WaitedMessage>& message) {
                             return std::string(message.param.name);
                         });

} // namespace
