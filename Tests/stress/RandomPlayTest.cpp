#include "Engine/core/Clock.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "app/logic/CGameLogic.h"
#include "playback/components/SceneCSBUI.h"
#include "tutorial/CTutorialManager.h"

#include "UI/framework/dialog/IBaseDialog.h"

#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Plays like a monkey with whatever is on screen, so a new screen is covered by itself.
/// STRESS_SEED is added to each test's seed, and STRESS_SECONDS is the virtual time that each plays.
class RandomPlay : public StressJourney, public testing::WithParamInterface<int> {
public:
    void play(uint64_t seed, int64_t seconds)
    {
        m_random.seed(seed);
        // What the run starts on counts as seen even when its first move is the back key or a restart.
        std::vector<Vec2> shown;
        collectTargets(*scene(), shown, m_dialogs);
        const int64_t start = Clock::monotonicMillis();
        const int64_t end = start + seconds * 1000;
        while (Clock::monotonicMillis() < end) {
            act();
            const int frames = 1 + below(6);
            step(frames);
            m_frames += frames;
            tutorialFrames += CTutorialManager::singleton()->isInAnyTutorial() ? frames : 0;
        }
        m_playedMillis += Clock::monotonicMillis() - start;
    }

    /// A run that starts with screens open over the city; its seeds lie `seeds` above those of the plain run. Split
    /// into `parts`, it opens them again at the start of each, with a seed 1000 above the part before.
    void playFrom(uint64_t seeds, const std::function<void()>& open, int parts = 1)
    {
        const uint64_t offset = setting("STRESS_SEED", 0);
        std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
        std::fflush(stdout);
        enterCity();
        const uint64_t seed = offset * 100 + seeds + static_cast<uint64_t>(GetParam());
        for (int part = 0; part < parts; ++part) {
            open();
            play(seed + 1000 * static_cast<uint64_t>(part),
                 static_cast<int64_t>(setting("STRESS_SECONDS", 100)) / parts);
        }
        report(seed);
        restart();
        EXPECT_GT(taps, 0);
    }

    /// What the run did, for a long run's log.
    void report(uint64_t seed) const
    {
        std::printf(
            "seed %llu: %lld s of play, %lld frames (%lld in the tutorial), %d taps on controls, %d soft restarts, "
            "%d dropped connections, %zu kinds of dialog seen\n",
            static_cast<unsigned long long>(seed), static_cast<long long>(m_playedMillis / 1000),
            static_cast<long long>(m_frames), static_cast<long long>(tutorialFrames), taps, m_restarts, m_drops,
            m_dialogs.size());
    }

    int taps = 0;
    int64_t tutorialFrames = 0;

    bool hasSeen(const std::string& dialog) const { return m_dialogs.contains(dialog); }

private:
    int below(size_t limit) { return static_cast<int>(m_random() % limit); }

    Vec2 anyPoint()
    {
        const auto x = static_cast<float>(below(static_cast<size_t>(winSize().width)));
        return {x, static_cast<float>(below(static_cast<size_t>(winSize().height)))};
    }

    void act()
    {
        const int roll = below(1000);
        const Vec2 point = anyPoint();
        if (roll < 700)
            tapAnyControl();
        else if (roll < 790)
            tapAt(point);
        else if (roll < 880)
            drag(point, anyPoint(), 4);
        else if (roll < 940)
            pressBack();
        else if (roll < 960)
            turnWheel(point, static_cast<float>(below(7) - 3));
        else if (roll < 975)
            typeText(std::to_string(below(100'000)));
        else if (roll < 990)
            advance(2s);
        else if (roll < 996) {
            ++m_drops;
            server.dropConnections();
        } else {
            ++m_restarts;
            CGameLogic::singleton()->reloadGame();
        }
    }

    void tapAnyControl()
    {
        std::vector<Vec2> targets;
        collectTargets(*scene(), targets, m_dialogs);
        // Most of those under a dialog are out of reach; a few tries find one that is not.
        for (int tries = 0; tries < 30 && !targets.empty(); ++tries) {
            const Vec2 point = targets[below(targets.size())];
            const Widget* top = Widget::topmostAt(point);
            if (top && isNear(centerOf(*top), point, 1)) {
                ++taps;
                return below(20) == 0 ? holdAt(point, 0.8s) : tapAt(point);
            }
        }
    }

    static Vec2 centerOf(const Node& node)
    {
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    }

    static void collectTargets(const Node& node, std::vector<Vec2>& targets, std::set<std::string>& dialogs)
    {
        if (!node.isVisible())
            return;
        if (const auto* dialog = dynamic_cast<const IBaseDialog*>(&node))
            dialogs.insert(dialog->getUIName());
        if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->isTouchEnabled()) {
            const Vec2 center = centerOf(node);
            if (center.x > 0 && center.y > 0 && center.x < winSize().width && center.y < winSize().height)
                targets.push_back(center);
        }
        for (const Node* child : node.getChildren())
            collectTargets(*child, targets, dialogs);
    }

    std::mt19937_64 m_random;
    int64_t m_frames = 0;
    int64_t m_playedMillis = 0;
    int m_restarts = 0;
    int m_drops = 0;
    std::set<std::string> m_dialogs;
};

} // namespace

TEST_P(RandomPlay, LeavesAGameThatStillWorks)
{
    const uint64_t offset = setting("STRESS_SEED", 0);
    // Printed first, so that it stands above a crash.
    std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
    std::fflush(stdout);

    enterCity();
    const uint64_t seed = offset * 100 + GetParam();
    play(seed, static_cast<int64_t>(setting("STRESS_SECONDS", 100)));
    report(seed);
    restart();
    EXPECT_GT(taps, 0);
}

TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheSettings)
{
    playFrom(50, [this] { openSettingsScreens(); });
}

// The same from the expedition screens, all four open over the city, so that the first taps land on them and on
// what they open: the march dialog, the declaration, the revenge boosts and the records' mail.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheExpeditionScreens)
{
    playFrom(60, [this] { openExpeditionScreens(); });
}

// The same from the profile, its rename and portrait choice, the rankings and another lord's card, all open.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheProfileAndTheRankings)
{
    const uint64_t offset = setting("STRESS_SEED", 0);
    std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
    std::fflush(stdout);

    enterCity();
    openProfileAndRankings();
    const uint64_t seed = offset * 100 + 70 + GetParam();
    play(seed, static_cast<int64_t>(setting("STRESS_SECONDS", 100)) / 4);
    report(seed);
    restart();
    EXPECT_GT(taps, 0);
}

// The same from the public chat on its world tab with a private conversation over it.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheChat)
{
    const uint64_t offset = setting("STRESS_SEED", 0);
    std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
    std::fflush(stdout);

    enterCity();
    ChatMainUI::showUI(false, {.channel = ChatChannel::World});
    ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = 90'001, .serverId = 1, .closeCallback = {}});
    const uint64_t seed = offset * 100 + 30 + GetParam();
    play(seed, static_cast<int64_t>(setting("STRESS_SECONDS", 100)) / 4);
    report(seed);
    restart();
    EXPECT_GT(taps, 0);
}

// The same for a new player from the tutorial's first step, its mask and bubble over the city: most taps meet the
// mask, and those that reach its hole lead the play on through the script. The seeds of the later quarters lie 1000
// apart.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheTutorialsFirstStep)
{
    const uint64_t offset = setting("STRESS_SEED", 0);
    std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
    std::fflush(stdout);

    enterWithTheTutorial();
    ASSERT_TRUE(CTutorialManager::singleton()->isInAnyTutorial());
    const uint64_t seed = offset * 100 + 40 + GetParam();
    // A tap on the skip button or a finished guide ends the tutorial soon; each quarter starts it again.
    constexpr int kQuarters = 4;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        keepTheTutorialRunning();
        play(seed + 1000 * static_cast<uint64_t>(quarter),
             static_cast<int64_t>(setting("STRESS_SECONDS", 100)) / kQuarters);
    }
    report(seed);
    restart();
    EXPECT_GT(taps, 0);
    EXPECT_GT(tutorialFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, 4));

// The same from inside the mailbox, so that its pages, rows and buttons get the monkey's attention too.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheMailbox)
{
    playFrom(80, [this] {
        advance(3s);
        tap("m_pLayerMail");
        settle();
    });
    EXPECT_TRUE(hasSeen("mail"));
}

// The same from the other report pages, a page to a seed: the scout report and a notice with the single-mail window
// over them, the gathering and the monster reports' tables.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromAReportPage)
{
    static constexpr MailPage kPages[] = {MailPage::Scout, MailPage::Notice, MailPage::Gathering, MailPage::Monsters};
    playFrom(90, [this] {
        advance(3s);
        openMailScreens(kPages[GetParam() % std::size(kPages)]);
        settle();
    });
    EXPECT_TRUE(hasSeen("mail"));
}

// The same from the world map, opened from the city as a player does, so that the first taps land on its fields,
// their ring menus and the map's own buttons.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheWorldMap)
{
    playFrom(10, [this] { ASSERT_TRUE(openTheMap()); });
}

// The same from a battle video, its cards, its pause, speed and skip buttons and its result: the monkey soon skips or
// closes one, so each part of a run plays another, and the seeds share out every record that the content holds.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromABattleVideo)
{
    constexpr size_t kSeeds = 4;
    const std::vector<std::string> records = TestFiles::sampleRecords();
    ASSERT_FALSE(records.empty());
    std::vector<std::string> mine;
    for (size_t i = static_cast<size_t>(GetParam()); i < records.size(); i += kSeeds)
        mine.push_back(records[i]);
    if (mine.empty())
        mine.push_back(records[static_cast<size_t>(GetParam()) % records.size()]);
    size_t next = 0;
    playFrom(
        20, [&] { ASSERT_TRUE(playAVideo(mine[next++])) << mine[next - 1]; }, static_cast<int>(mine.size()));
    EXPECT_TRUE(hasSeen(SceneCSBUI::kUIName)) << "no video was seen";
}

// The same from the league's own screen with its member list over it, so that the first taps land on the members'
// rows, the league's tabs and what they open.
TEST_P(RandomPlay, LeavesAGameThatStillWorksFromTheLeague)
{
    playFrom(95, [] { ASSERT_TRUE(openTheLeague()); });
}

// The same from the league board, with the message to all members, the conversation list and the block list open
// beneath it.
TEST_F(RandomPlay, LeavesAGameThatStillWorksAfterPlayOnTheBoardAndTheChatLists)
{
    const uint64_t offset = setting("STRESS_SEED", 0);
    std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
    std::fflush(stdout);

    enterCity();
    openChatBoards();
    advance(1s);
    play(offset * 100 + 50, static_cast<int64_t>(setting("STRESS_SECONDS", 100)));
    report(offset * 100 + 50);
    restart();
    EXPECT_GT(taps, 0);
}
