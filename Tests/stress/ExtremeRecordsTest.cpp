#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Tests/stress/ExtremeNumbers.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/hero/CardHeroInfo.h"
#include "app/screens/BattleLoadingUI.h"
#include "base/core/DancerManager.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/VideoBattleManager.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace playback;

namespace {

/// The record whose numbers are sent at their extremes: of the sample's, the one with heroes, towers and traps.
constexpr const char* kRecord = "battles/siege.json";
/// The places are shared out among this many tests, which run side by side.
constexpr int kShares = 8;
/// A record that plays nothing for this many frames has been refused.
constexpr int kIdleFrames = 60;
/// The frames of the game's clock in which a record's cards come under way, and in which a held card's figures open:
/// twenty and ten seconds. Each frame begins once the fight has fought what it shows (`Journey`).
constexpr int kUnderWayFrames = 20 * 30;
constexpr int kCardFrames = 10 * 30;

/// A number's place in a record: its keys from the top, a list's elements all at one place and the two sides at one.
std::string placeOf(const std::vector<std::string>& keys)
{
    std::string place;
    for (const std::string& key : keys)
        place += (place.empty() ? "" : ".") + (key == "attackers" || key == "defenders" ? std::string("side") : key);
    return place;
}

/// Calls `each` with every number of the value, and the keys that lead to it.
void eachNumber(Json::Value& value, std::vector<std::string>& keys,
                const std::function<void(Json::Value&, const std::vector<std::string>&)>& each)
{
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            keys.push_back(key);
            eachNumber(value[key], keys, each);
            keys.pop_back();
        }
    } else if (value.isArray()) {
        for (Json::Value& element : value)
            eachNumber(element, keys, each);
    } else if (value.isNumeric() && !value.isBool()) {
        each(value, keys);
    }
}

Json::Value sampleRecord()
{
    Json::Value record;
    const std::string text = engine::FileSystem::instance().read(kRecord).value_or("");
    if (!Json::Reader().parse(text, record))
        throw std::runtime_error(std::string("the sample record does not parse: ") + kRecord);
    return record;
}

/// Every place of the sample record that holds a number, in order.
std::vector<std::string> places(Json::Value record)
{
    std::vector<std::string> found;
    std::vector<std::string> keys;
    eachNumber(record, keys, [&](Json::Value&, const std::vector<std::string>& at) {
        const std::string place = placeOf(at);
        if (std::find(found.begin(), found.end(), place) == found.end())
            found.push_back(place);
    });
    return found;
}

/// The extremes as a record's text holds them: each as a signed number and, where it is negative, as the unsigned one
/// of its 32 and its 64 bits too, as a server writes it into an unsigned field; the text does not say which a field is.
std::vector<Json::Value> recordExtremes()
{
    std::vector<Json::Value> values;
    std::set<std::string> written;
    const auto add = [&](const Json::Value& value) {
        if (written.insert(Json::FastWriter().write(value)).second)
            values.push_back(value);
    };
    for (const int64_t extreme : kExtremes) {
        add(Json::Value(static_cast<Json::Int64>(extreme)));
        if (extreme < 0 && extreme >= std::numeric_limits<int32_t>::min())
            add(Json::Value(static_cast<Json::UInt64>(static_cast<uint32_t>(extreme))));
        if (extreme < 0)
            add(Json::Value(static_cast<Json::UInt64>(extreme)));
    }
    return values;
}

/// The sample record with every number at the place set to the extreme.
std::string recordWith(const std::string& place, const Json::Value& extreme)
{
    Json::Value record = sampleRecord();
    std::vector<std::string> keys;
    eachNumber(record, keys, [&](Json::Value& number, const std::vector<std::string>& at) {
        if (placeOf(at) == place)
            number = extreme;
    });
    return Json::FastWriter().write(record);
}

/// Records from a server that sends every number of a battle record at its extremes, one place at a time, each
/// played as a replay with a card tapped once the fight is under way and the clock moving on a second at a time.
class ExtremeRecords : public StressJourney, public testing::WithParamInterface<int> {
public:
    static Core::Dancer* scene() { return Core::DancerManager::singleton()->getSceneDancer(); }
    static Core::Dancer* aCard()
    {
        Core::Dancer* found = nullptr;
        Core::DancerManager::singleton()->forEatchDancer([&](Core::Dancer* dancer) {
            const int type = get(dancer, prop::dancerType, -1);
            if (found == nullptr && (type == kAttackerCard || type == kDefenderCard) && get(dancer, prop::rootNode))
                found = dancer;
        });
        return found;
    }
    static bool cardsUnderWay() { return scene() != nullptr && aCard() != nullptr; }

    /// Holds the video, as a card takes taps only then, and taps a card once what the stage had begun has come to
    /// rest; whether its figures opened.
    bool tapACard()
    {
        const VideoBattleManager& video = *VideoBattleManager::singleton();
        engine::Vec2 last{-1, -1};
        for (int frame = 0; frame < kCardFrames && !isOpen<CardHeroInfo>(); ++frame) {
            step();
            if (!video.isHeld()) {
                if (engine::Node* const field = findControl("Panel_1"))
                    tapOn(field);
                continue;
            }
            Core::Dancer* const card = aCard();
            engine::Node* const root = card != nullptr ? get(card, prop::rootNode) : nullptr;
            engine::Node* const hero = root != nullptr ? root->findDescendant("m_pImageHero") : nullptr;
            if (hero == nullptr)
                continue;
            const engine::Vec2 now = hero->getWorldPosition();
            if (std::exchange(last, now) == now)
                tapOn(hero);
        }
        return isOpen<CardHeroInfo>();
    }

    /// Whether a card was tapped.
    bool playWithACardTapped(const std::string& record)
    {
        VideoBattleManager& video = *VideoBattleManager::singleton();
        video.exitPlay();
        step();
        BattleLoadingUI::showUI({}, {}, true);
        video.setRecordText(record);
        video.beginPlayVedio();
        if (BattleLoadingUI* const loading = BattleLoadingUI::_getDialog())
            loading->finish();
        // A record that is refused plays nothing.
        int idle = 0;
        for (int frame = 0; frame < kUnderWayFrames && !cardsUnderWay(); ++frame) {
            const bool playing = video.isWorkerRunning() || isOpen<BattleLoadingUI>() || isOpen<SceneCSBUI>();
            idle = playing ? 0 : idle + 1;
            if (idle > kIdleFrames)
                break;
            step();
        }
        const bool tapped = cardsUnderWay() && tapACard();
        for (int second = 0; second < 3; ++second) {
            passInOneFrame(1s);
            step();
        }
        CardHeroInfo::closeUI();
        video.exitPlay();
        step(2);
        recover();
        return tapped;
    }
};

} // namespace

TEST_P(ExtremeRecords, EveryNumberOfARecordKeepsTheVideoSound)
{
    enterCityQuietly();
    ASSERT_TRUE(playWithACardTapped(Json::FastWriter().write(sampleRecord()))) << "the sample record shows no card";
    const std::vector<std::string> all = places(sampleRecord());
    ASSERT_GT(all.size(), 30U);
    int played = 0;
    int tapped = 0;
    for (size_t i = static_cast<size_t>(GetParam()); i < all.size(); i += kShares) {
        for (const Json::Value& extreme : recordExtremes()) {
            // Printed first, so that it stands above what a sanitizer says.
            std::printf("%s = %s", all[i].c_str(), Json::FastWriter().write(extreme).c_str());
            std::fflush(stdout);
            ++played;
            tapped += playWithACardTapped(recordWith(all[i], extreme)) ? 1 : 0;
        }
    }
    std::printf("%d records, a card tapped in %d\n", played, tapped);
    engine::MissingResources::take();
}

INSTANTIATE_TEST_SUITE_P(Share, ExtremeRecords, testing::Range(0, kShares));
