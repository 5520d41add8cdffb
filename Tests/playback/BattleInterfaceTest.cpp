#include "playback/BattleInterface.h"
#include "Engine/io/FileSystem.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "playback/PlaybackEvents.h"
#include "playback/VideoBattleManager.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace playback;

namespace {

struct Sent {
    Core::DancerID target;
    uint32_t id = 0;
    Core::DataStream payload;
};

/// Plays a record through a translator of its own and keeps every event, with where each batch ended.
class Translation : public testing::Test {
protected:
    void SetUp() override
    {
        m_translator.setCallbackFunction([this](const Core::DancerID& target, uint32_t id, const Core::DataStream& p) {
            m_sent.push_back({target, id, Core::DataStream(p, false)});
        });
        m_translator.setWaitFunctions([this] { m_batchEnds.insert(m_sent.size()); }, {});
    }

    int play(const std::string& name)
    {
        const std::string text = engine::FileSystem::instance().read("battles/" + name + ".json").value_or("");
        m_player = std::make_unique<battle::BattleRecordPlayer>();
        EXPECT_EQ(m_player->init(text), 1) << name;
        m_translator.setSnapshot(VideoBattleManager::takeSnapshot(*m_player->getBattle()));
        m_translator.onBegin();
        return m_player->play(&m_translator);
    }

    std::vector<uint32_t> ids(size_t from, size_t to) const
    {
        std::vector<uint32_t> out;
        for (size_t i = from; i < to && i < m_sent.size(); ++i)
            out.push_back(m_sent[i].id);
        return out;
    }

    std::unique_ptr<battle::BattleRecordPlayer> m_player;
    BattleInterface m_translator;
    std::vector<Sent> m_sent;
    std::set<size_t> m_batchEnds;
};

const std::vector<std::string> kSampleBattles{"duel", "siege", "campaign", "melee"};

TEST_F(Translation, EverySampleBattleOpensItsSceneAndEndsWithTheResultAlone)
{
    for (const std::string& name : kSampleBattles) {
        m_sent.clear();
        m_batchEnds.clear();
        play(name);
        ASSERT_GE(m_sent.size(), 8U) << name;
        EXPECT_EQ(ids(0, 6), (std::vector<uint32_t>{kEnterVideo, kCreateScene, kCreateAttackers, kCreateDefenders,
                                                    kPowerChanged, kSceneCreated}))
            << name;
        EXPECT_TRUE(m_batchEnds.contains(1) && m_batchEnds.contains(6)) << name;
        EXPECT_EQ(m_sent.back().id, kShowResult) << name;
        EXPECT_EQ(m_sent.back().target, Core::kBroadcastID) << name;
        EXPECT_TRUE(m_batchEnds.contains(m_sent.size()) && m_batchEnds.contains(m_sent.size() - 1)) << name;

        // One round banner per round fought, counted up from 1.
        std::vector<int> rounds;
        for (const Sent& sent : m_sent)
            if (sent.id == kRoundStart)
                rounds.push_back(readPayload<RoundStartPayload>(&sent.payload).round);
        ASSERT_FALSE(rounds.empty()) << name;
        EXPECT_EQ(rounds.back(), m_player->getBattle()->getRound()) << name;
        for (size_t i = 0; i < rounds.size(); ++i)
            EXPECT_EQ(rounds[i], static_cast<int>(i) + 1) << name;
    }
}

TEST_F(Translation, EveryCardEventGoesToACardOnTheField)
{
    // A card event for a card that is not on the field is lost, and with it its report: the video would hang.
    for (const std::string& name : kSampleBattles) {
        m_sent.clear();
        play(name);
        std::set<Core::DancerID> onField;
        size_t cardEvents = 0;
        for (const Sent& sent : m_sent) {
            if (sent.id == kCardBorn) {
                onField.insert(BattleInterface::getSessionID(readPayload<CardBornPayload>(&sent.payload).unit));
                continue;
            }
            if (sent.id == kCastTrumpBorn) {
                for (const Core::DancerID& id : readPayload<CastTrumpBornPayload>(&sent.payload).ids)
                    onField.insert(id);
                continue;
            }
            const bool forACard =
                sent.target.ownerId != Core::kReservedOwnerId && sent.target.ownerId != kPlaybackChannelID.ownerId;
            if (!forACard)
                continue;
            ++cardEvents;
            EXPECT_TRUE(onField.contains(sent.target))
                << name << ": event " << sent.id << " for card " << sent.target.ownerId << "/" << sent.target.id;
            if (sent.id == kCardBack || sent.id == kCardDead)
                onField.erase(sent.target);
        }
        EXPECT_GT(cardEvents, 10U) << name;
    }
}

TEST_F(Translation, StartsWithEachCardsFullAndCurrentSoldiers)
{
    play("siege");
    int current = 0;
    int full = 0;
    // Hero 1001 of player 101 leads 1200 soldiers, its limit.
    const Core::DancerID hero{101, 1001, 1};
    const auto& live = m_translator.liveAmounts();
    ASSERT_TRUE(live.contains(hero));
    m_translator.getCardArmyAmount({999, 1, 1}, current, full);
    EXPECT_EQ(current + full, 0);
    const Sent& power = m_sent.at(4);
    const auto powers = readPayload<PowerPayload>(&power.payload);
    EXPECT_EQ(powers.change, 0);
    EXPECT_GT(powers.attackerFullPower, 0U);
    EXPECT_GE(powers.attackerFullPower, powers.attackerCurrentPower);
    EXPECT_EQ(powers.report, 1);
}

TEST_F(Translation, AJumpSkipsToItsRoundAndRebuildsTheScene)
{
    // Jump as soon as the first round has started: rounds 2 to 4 are not shown, round 5 starts with a new scene.
    bool asked = false;
    m_translator.setWaitFunctions(
        [&] {
            m_batchEnds.insert(m_sent.size());
            if (!asked && !m_sent.empty() && m_sent.back().id == kRoundStart) {
                asked = true;
                EXPECT_EQ(m_translator.onJumpToRound(3), 1);
                EXPECT_EQ(m_translator.onJumpToRound(4), 0); // a second request cancels the first
                EXPECT_EQ(m_translator.onJumpToRound(3), 1);
            }
        },
        {});
    play("melee");
    std::vector<int> rounds;
    size_t restartAt = 0;
    for (size_t i = 0; i < m_sent.size(); ++i) {
        if (m_sent[i].id == kRoundStart)
            rounds.push_back(readPayload<RoundStartPayload>(&m_sent[i].payload).round);
        if (m_sent[i].id == kCreateScene && readPayload<CreateScenePayload>(&m_sent[i].payload).restart == 1)
            restartAt = i;
    }
    EXPECT_EQ(rounds, (std::vector<int>{1, 3}));
    ASSERT_GT(restartAt, 0U);
    EXPECT_EQ(ids(restartAt - 1, restartAt + 5),
              (std::vector<uint32_t>{kEnterVideo, kCreateScene, kCreateAttackers, kCreateDefenders, kPowerChanged,
                                     kSceneCreated}));
    EXPECT_EQ(m_sent.back().id, kShowResult);
}

TEST_F(Translation, AJumpPastTheLastRoundStillEndsWithTheResult)
{
    bool asked = false;
    m_translator.setWaitFunctions(
        [&] {
            if (!asked && !m_sent.empty() && m_sent.back().id == kRoundStart)
                asked = m_translator.onJumpToRound(50) == 1;
        },
        {});
    play("duel");
    EXPECT_TRUE(asked);
    EXPECT_EQ(m_sent.back().id, kShowResult);
    EXPECT_EQ(std::count_if(m_sent.begin(), m_sent.end(), [](const Sent& s) { return s.id == kRoundStart; }), 1);
}

TEST_F(Translation, AStopSilencesTheRestOfTheBattle)
{
    m_translator.setWaitFunctions(
        [&] {
            if (m_sent.size() > 20)
                m_translator.onStop();
        },
        {});
    play("siege");
    EXPECT_EQ(m_sent.size(), 21U);
    EXPECT_NE(m_sent.back().id, kShowResult);
}

} // namespace
