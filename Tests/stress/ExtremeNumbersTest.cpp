#include "Tests/stress/ExtremeNumbers.h"
#include "Engine/core/MissingResources.h"
#include "EveryMessage.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/daily/TaskUI.h"
#include "map/server/CServerMapMainUI.h"
#include "net/MessageSubject.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Send = std::function<void(const std::string&)>;

/// A message of the headers, with the walk that makes its frames of extremes.
struct Listed {
    const char* group;
    const char* name;
    uint16_t id;
    void (*frames)(const std::string& sample, const Send& send);
};

const std::vector<Listed>& everyMessage()
{
#define LISTED(group, Type) Listed{#group, #Type, Type::kId, &eachExtremeFrame<Type>},
    static const std::vector<Listed> all = {EVERY_MESSAGE(LISTED)};
#undef LISTED
    return all;
}

/// The headers' names: the messages of one feature are swept by one test, and the tests run side by side.
std::vector<std::string> groups()
{
    std::set<std::string> names;
    for (const Listed& listed : everyMessage())
        names.insert(listed.group);
    return {names.begin(), names.end()};
}

bool handles(const std::vector<uint16_t>& handled, uint16_t id)
{
    return std::binary_search(handled.begin(), handled.end(), id);
}

/// A server that sends every number of every message that the game handles at its extremes, one field at a time,
/// while the screens that show those numbers are open. The clock moves on a second between frames, and after each
/// frame the feature's other messages come as they did at login, a second apart: what the game worked out from the
/// number then meets the count-downs and the refreshes that follow.
class ExtremeNumbers : public StressJourney {
public:
    /// The world map, the league, the events, the daily tasks and the realms' map, all at once.
    bool openShowingScreens()
    {
        if (!showingScreensOpen()) {
            recover();
            if (!openEventMapAndLeague())
                return false;
            CDailyMainUI::showUI(false);
            DailyActivityUI::showUI(false);
            TaskUI::showUI(false);
            // The realms' map lays out what the realms' list sends, its open times among them.
            CServerMapMainUI::showUI();
            settle();
        }
        return showingScreensOpen();
    }
    static bool showingScreensOpen()
    {
        return eventMapAndLeagueOpen() && isOpen<CDailyMainUI>() && isOpen<DailyActivityUI>() && isOpen<TaskUI>() &&
               isOpen<CServerMapMainUI>();
    }
};

class ExtremeNumbersOfAGroup : public ExtremeNumbers, public testing::WithParamInterface<std::string> {};

/// A frame may close a screen, or end the game's session: the screens are opened again, as often as this per
/// message.
constexpr int kMostReopenings = 4;

} // namespace

TEST_P(ExtremeNumbersOfAGroup, EveryNumberOfEveryHandledMessageKeepsTheGameSound)
{
    const std::string& group = GetParam();
    enterCityQuietly();
    ASSERT_TRUE(openShowingScreens());
    const std::vector<uint16_t> handled = MessageSubject::singleton()->handledIds();
    // The group's handled messages, each with the frame of its sample.
    std::vector<std::pair<const Listed*, std::string>> sent;
    for (const Listed& listed : everyMessage()) {
        if (listed.group == group && handles(handled, listed.id))
            sent.emplace_back(&listed, sandbox::makeFrame(listed.id, sampleBody(listed.id)));
    }
    int frames = 0;
    int framesOpen = 0;
    for (const auto& [listed, sample] : sent) {
        // Printed first, so that it stands above what a sanitizer says.
        std::printf("%s (%u)\n", listed->name, listed->id);
        std::fflush(stdout);
        int reopenings = 0;
        openShowingScreens();
        listed->frames(sample, [&](const std::string& frame) {
            if (!showingScreensOpen() && reopenings < kMostReopenings) {
                ++reopenings;
                openShowingScreens();
            }
            framesOpen += showingScreensOpen() ? 1 : 0;
            ++frames;
            deliver(frame);
            passInOneFrame(1s);
            step();
            // What the rest of the feature's messages work out from the number, a second later each.
            for (const auto& [other, otherSample] : sent) {
                if (other->id == listed->id)
                    continue;
                deliver(otherSample);
                passInOneFrame(1s);
                step();
            }
        });
        // Sound numbers again for the next message.
        deliver(sample);
        passInOneFrame(1s);
        step();
        recover();
    }
    std::printf("%s: %zu messages, %d frames, %d of them with the screens open\n", group.c_str(), sent.size(), frames,
                framesOpen);
    // Made-up numbers name pictures and texts that do not exist.
    engine::MissingResources::take();
}

INSTANTIATE_TEST_SUITE_P(Group, ExtremeNumbersOfAGroup, testing::ValuesIn(groups()),
                         [](const auto& info) { return info.param; });

// The sweep takes its messages from the headers: every id that the game handles, with every screen open that hears
// messages of its own, is among them.
TEST_F(ExtremeNumbers, EveryHandledMessageIsSwept)
{
    enterCityQuietly();
    ASSERT_TRUE(openShowingScreens());
    openListeningScreens();
    std::set<uint16_t> listed;
    for (const Listed& message : everyMessage())
        listed.insert(message.id);
    std::vector<uint16_t> unlisted;
    for (const uint16_t id : MessageSubject::singleton()->handledIds()) {
        if (!listed.contains(id))
            unlisted.push_back(id);
    }
    EXPECT_THAT(unlisted, testing::IsEmpty());
    EXPECT_GT(listed.size(), 400U);
}
