#include "Tests/support/game/VideoJourney.h"

#include "config/settings/CClientGlobalConfig.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/VideoBattleManager.h"

#include <chrono>

void VideoJourney::SetUp()
{
    Journey::SetUp();
    enterCity();
    awaitReplies();
    countResults();
}

void VideoJourney::TearDown()
{
    video()->exitPlay();
    video()->onUnregisterTutorialEvent(this, playback::kShowResult);
    // The speed that the player chose lasts the game's whole run: the next test's videos begin at the first one, as
    // in a new run.
    video()->setAnimSpeed(CClientGlobalConfig::singleton()->getFirstAnimSpeed().Speed);
    Journey::TearDown();
}

VideoBattleManager* VideoJourney::video()
{
    return VideoBattleManager::singleton();
}

void VideoJourney::countResults()
{
    video()->onRegisterTutorialEvent(this, playback::kShowResult, [this](const Core::DancerID&, Core::DataStream&) {
        ++results;
        return false;
    });
}

bool VideoJourney::runUntil(const std::function<bool()>& done)
{
    return stepUntil(done, std::chrono::minutes(5));
}

bool VideoJourney::playedToTheEnd(int count)
{
    return runUntil([&] { return results >= count && !video()->isWorkerRunning(); });
}
