// The conditions about the campaign and its battles: "PVESelectHero", "OpenPVEUI" and "IsPVEPass". Each class is
// registered under its script name and used only through it.

#include "UI/framework/UIManager.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "base/DelayCaller.h"
#include "base/Logging.h"
#include "data/pve/CPveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

#include <memory>

namespace {

constexpr uint16_t kSingleStageUpdate = CMSG_SYN_ONE_PVE::kId;
constexpr uint16_t kWholeProgress = CMSG_SYN_ALL_PVE::kId;
// Counted from the latest stage update, not from the first.
constexpr int kStageRecheckDelayMs = 1000;

// Null when no battle is being played back. It is looked up afresh at each call, since the node
// comes and goes with the playback.
engine::Node* battlePlayback()
{
    return UIManager::singleton()->getMainLayer()->getChildByName("card_play");
}

// Works in two stages: first the dialog `ui` has to be open, and until then its opening is what is
// awaited; then the hero expedition dialog must be open too, with the attack dialog showing stage
// `LengthID`.
class TutCond_PVESelectHero : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        const char* uiName = tutorialAttribute(element, "ui");
        if (!uiName) {
            LOG_ERROR("PVESelectHero: lost attribute 'ui'");
            return 0;
        }
        if (!_findDialog(uiName)) {
            recheckOnDialog(uiName);
            return 0;
        }
        const CPveAttackUI* attack = CPveAttackUI::_getDialog();
        // 0 stands for no attack dialog and is ruled out below. Otherwise a `LengthID` that is not
        // a number, which also reads as 0, would match a missing dialog.
        const int stage = attack ? attack->getStageId() : 0;
        if (tutorialAttribute(element, "LengthID") && CPveHeroExpeditionUI::_getDialog() && stage != 0 &&
            stage == tutorialIntAttribute(element, "LengthID")) {
            stopWaiting();
            return 1;
        }
        return 0;
    }
};

class TutCond_OpenPVEUI : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "LengthID"))
            return 0;
        // The stage id alone is not enough: the scene flag must be set as well, and the event
        // registered below prompts the next look.
        if (VideoBattleManager::singleton()->getPVEID() == tutorialIntAttribute(element, "LengthID") &&
            DancerManagerChannel::singleton()->isSceneFlag()) {
            stopWaiting();
            return 1;
        }
        DancerManagerChannel::singleton()->registerTutorialEvent(this, [] { recheck(); });
        return 0;
    }
};

// Holds once stage `PVEPassID` is passed and no battle playback is on screen. A stage already
// recorded as passed still answers 0 during the playback, so the tutorial does not move on over
// it.
class TutCond_IsPVEPass : public WaitingCondition {
public:
    ~TutCond_IsPVEPass() override
    {
        // Whoever set the playback's exit callback since keeps it; this one only goes quiet.
        *m_alive = false;
        m_retryCall = nullptr;
    }

    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "PVEPassID"))
            return 0;
        if (engine::Node* playback = battlePlayback()) {
            // The playback can outlive this condition, so the callback holds its own share of the
            // flag and touches no member. After the destructor has set it to false, the exit does
            // nothing.
            playback->setOnExitCallback([alive = m_alive] {
                if (*alive)
                    recheck();
            });
            return 0;
        }
        if (CPveManager::singleton()->isPassPoint(tutorialIntAttribute(element, "PVEPassID"))) {
            stopWaiting();
            return 1;
        }
        // One check a second after the last of a burst of stage updates. The whole progress comes after a reconnect,
        // which may come after the runner has looked again.
        for (const uint16_t id : {kSingleStageUpdate, kWholeProgress})
            MessageSubject::singleton()->registerListener(id, this, [this](const char*) { recheckSoon(); });
        return 0;
    }

private:
    void recheckSoon()
    {
        if (!m_retryCall)
            m_retryCall = DelayCaller::create([](int) { recheck(); });
        // Pausing first restarts the full delay: updates at 0, 400 and 900 ms lead to a single
        // check at 1900 ms.
        m_retryCall->pause();
        m_retryCall->start(kStageRecheckDelayMs);
    }

    // Shared with the playback's exit callback, which may run after this object is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    DelayCallerPtr m_retryCall;
};

REGISTER_TUTORIAL_CONDITION("PVESelectHero", TutCond_PVESelectHero);
REGISTER_TUTORIAL_CONDITION("OpenPVEUI", TutCond_OpenPVEUI);
REGISTER_TUTORIAL_CONDITION("IsPVEPass", TutCond_IsPVEPass);

} // namespace
