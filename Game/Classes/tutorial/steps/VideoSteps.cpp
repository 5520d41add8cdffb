// The steps that play a battle video for the tutorial and stop it where the script explains something: hold and
// release, a skill cast, the start of a round, the result, a battle file of the game's own, the result screen,
// leaving the video and waiting for its end: "PauseVideoPlay", "ResumeVideoPlay", "CardCastSkill", "PVERoundBegin",
// "PVEBattleShowResult", "PlayLocalBattleFile", "ShowThisPVEResult", "ExitPVEBattlePlay", "EnablePVEAutoNext",
// "WaitForPVEDone" and "VideoWaitInitDone". Each class is registered under its script name and used only through it.
//
// A hook answers on the main thread, in the playback's frame and under its lock: it calls nothing that takes that
// lock, and whatever the playback must do about it afterwards, the playback puts off to the end of its dispatch.
// While a hook answers true the event stays at the head of the queue and the hook is asked again every frame, so a
// matched hook asks for an advance each time; the runner merges them.

#include "Engine/io/FileSystem.h"
#include "UI/framework/UIManager.h"
#include "UI/pve/CPveFightResult.h"
#include "app/frame/CContinualRunner.h"
#include "app/screens/BattleLoadingUI.h"
#include "base/CallbackOwner.h"
#include "base/Logging.h"
#include "base/core/DancerManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/pve/CPveManager.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/TutFunc_BaseFunc.h"

#include <tinyxml.h>

#include <cstdlib>
#include <limits>

namespace {

constexpr const char* kBattleScene = "card_play";

void advance()
{
    CTutorialManager::singleton()->Next(nullptr);
}

VideoBattleManager& video()
{
    return *VideoBattleManager::singleton();
}

void leaveVideo()
{
    playback::sendEvent<playback::kExitVideo>(playback::kPlaybackChannelID);
}

/// Starts the running tutorial again from its first step, as a dropped connection does, once the battle's scene has
/// left the screen: a tutorial that plays a battle starts only without one.
void startOver()
{
    CTutorialManager& runner = *CTutorialManager::singleton();
    runner.Reset();
    if (engine::Node* scene = UIManager::singleton()->getMainLayer()->getChildByName(kBattleScene))
        scene->setOnExitCallback([] { CTutorialManager::singleton()->CheckAndLaunch(); });
    else
        runner.CheckAndLaunch();
}

/// A step that holds one kind of video event with a hook of its own, from its start until the runner drops it.
///
/// The player may close the battle before the moment it waits for has come, which then never comes: when the battle
/// shows its result first, the tutorial starts again from its first step once the player has left the result.
class HoldingStep : public ITutorialFunction, public CallbackOwner {
public:
    explicit HoldingStep(playback::VideoEvent event) : m_event(event) {}
    void clear() override
    {
        video().onUnregisterTutorialEvent(this, m_event);
        if (m_event != playback::kShowResult)
            video().onUnregisterTutorialEvent(this, playback::kShowResult);
        dropCallbacks();
    }

protected:
    void hold(VideoBattleManager::TutorialHook hook)
    {
        video().onRegisterTutorialEvent(this, m_event, std::move(hook));
        if (m_event == playback::kShowResult)
            return;
        video().onRegisterTutorialEvent(this, playback::kShowResult, [this](const Core::DancerID&, Core::DataStream&) {
            // On a later pass and outside the playback's lock: starting over clears this step, whose hook runs now.
            CContinualRunner::singleton()->PostUserEvent(guarded([] { startOver(); }), eEventPriority::Normal);
            return false;
        });
    }

private:
    playback::VideoEvent m_event;
};

class TutFunc_PauseVideoPlay : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        video().onSetPush(true);
        advance();
    }
    void clear() override {}
};

class TutFunc_ResumeVideoPlay : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        video().onSetPush(false);
        advance();
    }
    void clear() override {}
};

/// Holds the cast of one skill by one hero. "skill" is the skill's id times 1000 plus its level.
class TutFunc_CardCastSkill : public HoldingStep {
public:
    TutFunc_CardCastSkill() : HoldingStep(playback::kCastSkill) {}

    void execute(const TiXmlElement* element) override
    {
        const char* skillText = element->Attribute("skill");
        const uint64_t skill = skillText ? std::strtoull(skillText, nullptr, 10) : 0;
        int hero = 0;
        element->Attribute("hero", &hero);
        hold([skill, hero](const Core::DancerID& target, Core::DataStream& payload) {
            if (target.id != hero || skill > std::numeric_limits<uint32_t>::max())
                return false;
            const auto cast = playback::readPayload<playback::CastSkillPayload>(&payload);
            if (static_cast<uint64_t>(cast.skillId) * 1000 + static_cast<uint64_t>(cast.skillLevel) != skill)
                return false;
            advance();
            return true;
        });
    }
};

/// Holds the start of one round.
class TutFunc_PVERoundBegin : public HoldingStep {
public:
    TutFunc_PVERoundBegin() : HoldingStep(playback::kRoundStart) {}

    void execute(const TiXmlElement* element) override
    {
        int round = 0;
        if (element->QueryIntAttribute("round", &round) != TIXML_SUCCESS)
            return;
        hold([round](const Core::DancerID& target, Core::DataStream& payload) {
            if (target != playback::kSceneID)
                return false;
            playback::RoundStartPayload start;
            const bool read = playback::readPayload(&payload, start);
            if ((read ? start.round : -1) != round)
                return false;
            // The guide speaks of the round whose start is held, so the round label names it already; the scene
            // writes the same number when the start reaches it.
            playback::set(Core::DancerManager::singleton()->getSceneDancer(), playback::prop::round, round);
            advance();
            return true;
        });
    }
};

/// Takes over the result of one campaign stage: the playback shows no result of its own, and when the result would
/// end the video, the record is let go of here.
class TutFunc_PVEBattleShowResult : public HoldingStep {
public:
    TutFunc_PVEBattleShowResult() : HoldingStep(playback::kShowResult) {}

    void execute(const TiXmlElement* element) override
    {
        int stage = 0;
        element->Attribute("LengthID", &stage);
        hold([stage](const Core::DancerID&, Core::DataStream& payload) {
            if (stage != video().getPVEID())
                return false;
            const auto result = playback::readPayload<playback::ShowResultPayload>(&payload);
            if (result.queued != 0) {
                video().onMessageProgressEnd();
                // Put off by the playback until its dispatch is over, outside its lock: the worker is stopped and
                // joined before the record player goes.
                video().onExitPlay();
            }
            payload = playback::makePayload(playback::ShowResultPayload{.queued = 0, .skip = 1});
            advance();
            return true;
        });
    }
};

/// Plays a battle file of the game's own behind the loading screen.
class TutFunc_PlayLocalBattleFile : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* file = element->Attribute("file");
        if (!file)
            return;
        BattleLoadingUI::showUI({}, {}, true);
        // The battle starts on a later pass, once the loading screen is up; the script still names its file.
        CContinualRunner::singleton()->PostUserEvent(
            [path = std::string(file), namedBy = engine::FileSystem::NamedBy::current()] {
                std::optional<engine::FileSystem::NamedBy> scope;
                if (namedBy)
                    scope.emplace(*namedBy);
                video().playLocalJsonFile(path);
            },
            eEventPriority::Normal);
        advance();
    }
    void clear() override {}
};

/// Opens the result of the battle just played; its done button leaves the video and its replay button plays the
/// battle again.
class TutFunc_ShowThisPVEResult : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        CWorldTrendManager::singleton()->onShowResult([] { leaveVideo(); },
                                                      [] {
                                                          std::vector<Core::DancerID> actors;
                                                          Core::DancerManager::singleton()->getAllDancersID(actors);
                                                          for (const Core::DancerID& actor : actors)
                                                              if (actor != playback::kSceneID)
                                                                  Core::DancerManager::singleton()->removeDancer(actor,
                                                                                                                 true);
                                                          video().beginPlayVedio();
                                                      });
        advance();
    }
    void clear() override {}
};

class TutFunc_ExitPVEBattlePlay : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        leaveVideo();
        // The step leaves in place of the result's done button, which would also have closed the result.
        CPveFightResult::closeUI();
        advance();
    }
    void clear() override {}
};

class TutFunc_EnablePVEAutoNext : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        int enable = 1;
        element->Attribute("enable", &enable);
        CPveManager::singleton()->enableToNext(enable != 0);
        advance();
    }
    void clear() override {}
};

/// Waits until the battle scene has left the screen.
class TutFunc_WaitForPVEDone : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement*) override
    {
        engine::Node* scene = UIManager::singleton()->getMainLayer()->getChildByName(kBattleScene);
        m_scene = scene;
        if (!scene) {
            advance();
            return;
        }
        scene->setOnExitCallback(guarded([] { advance(); }));
    }
    void clear() override
    {
        if (engine::Node* scene = m_scene.get())
            scene->setOnExitCallback(nullptr);
        m_scene = nullptr;
        dropCallbacks();
    }

private:
    engine::WeakRef<engine::Node> m_scene;
};

/// Waits until the video's scene has been made.
class TutFunc_VideoWaitInitDone : public TutFunc_BaseFunc {
public:
    void clear() override { DancerManagerChannel::singleton()->unRegisterTutorialEvent(this); }

protected:
    int doNext() override
    {
        DancerManagerChannel* channel = DancerManagerChannel::singleton();
        if (channel->isSceneFlag())
            return done();
        channel->registerTutorialEvent(this, [] {
            if (DancerManagerChannel::singleton()->isSceneFlag())
                advance();
        });
        return 1;
    }
};

REGISTER_TUTORIAL_FUNCTION("PauseVideoPlay", TutFunc_PauseVideoPlay);
REGISTER_TUTORIAL_FUNCTION("ResumeVideoPlay", TutFunc_ResumeVideoPlay);
REGISTER_TUTORIAL_FUNCTION("CardCastSkill", TutFunc_CardCastSkill);
REGISTER_TUTORIAL_FUNCTION("PVERoundBegin", TutFunc_PVERoundBegin);
REGISTER_TUTORIAL_FUNCTION("PVEBattleShowResult", TutFunc_PVEBattleShowResult);
REGISTER_TUTORIAL_FUNCTION("PlayLocalBattleFile", TutFunc_PlayLocalBattleFile);
REGISTER_TUTORIAL_FUNCTION("ShowThisPVEResult", TutFunc_ShowThisPVEResult);
REGISTER_TUTORIAL_FUNCTION("ExitPVEBattlePlay", TutFunc_ExitPVEBattlePlay);
REGISTER_TUTORIAL_FUNCTION("EnablePVEAutoNext", TutFunc_EnablePVEAutoNext);
REGISTER_TUTORIAL_FUNCTION("WaitForPVEDone", TutFunc_WaitForPVEDone);
REGISTER_TUTORIAL_FUNCTION("VideoWaitInitDone", TutFunc_VideoWaitInitDone);

} // namespace
