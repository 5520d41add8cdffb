#pragma once

#include "Engine/scene/Node.h"
#include "app/load/IGameLoadListener.h"
#include "app/logic/IGameLogicListener.h"
#include "app/reload/IGameReloaded.h"
#include "base/CallbackOwner.h"
#include "tutorial/ITutorialCondition.h"
#include "tutorial/ITutorialFunction.h"
#include "tutorial/NothingToDoWatch.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

/// Plays the tutorial script "xml/tutorial.xml". After the game has loaded it runs the script's normal functions, which
/// set the screens up for the tutorials already done, and then starts the first tutorial that is not done and whose
/// start condition holds. Its steps run one after another as step functions looked up by name; when the last has
/// finished the tutorial is reported done and the next is looked for.
///
/// Steps report their end with Next(). Advances and launch checks run on a later pass of the continual runner, never
/// inside the caller.
class CTutorialManager : public ITutorialFunction,
                         public IGameReloaded,
                         public IGameLoadListener,
                         public IGameLogicListener,
                         public CallbackOwner {
public:
    enum class eEvent { eSkipped = 1, eStarted = 2, eNoTutorial = 3 };
    using Listener = std::function<void(eEvent, const void* data)>;

    static constexpr const char* kScriptPath = "xml/tutorial.xml";
    static constexpr int kDefaultSkipTime = 10'000;
    /// The longest "cond" that the script may hold, far longer than any that names what it waits for; a longer one is
    /// damage, and is not read.
    static constexpr size_t kMaxConditionLength = 1'000;
    /// A Tutorial's "skip" of 2 marks the prologue.
    static constexpr int kPrologueSkip = 2;
    /// The largest script that is read, some thirty times the sample's: a larger one is damage, and plays nothing.
    static constexpr size_t kMaxScriptBytes = 1'000'000;
    /// How long a step may leave the player nothing to do from the screen as drawn (`playerCanAct`) before its
    /// tutorial ends rather than hold the screen.
    static constexpr uint32_t kNothingToDoMs = NothingToDoWatch::kNothingToDoMs;

    static CTutorialManager* singleton();
    ~CTutorialManager() override;

    /// Registers for its messages, the load, soft restarts and quick logins. Always 1.
    int Initialize();

    // ITutorialFunction: the runner is the bottom of its own call stack.
    void execute(const TiXmlElement*) override {}
    void clear() override {}
    /// Starts the next step of the running element: 1 when one was started or passed over, 0 when none is left.
    int next() override;

    void OnGameReloaded() override;
    void onQuickLogin() override;
    void onComplete() override;
    /// Takes a script from a text instead of the file, for a game without one; the next load completion plays it.
    void useScript(const char* xml);

    void CheckAndLaunch();
    void _checkAndLaunch();
    /// A step that has finished asks for the next; `finished` is that step, or null from a child step.
    void Next(ITutorialFunction* finished);
    void _next(ITutorialFunction* finished);
    void SetCurrentStepDone();

    bool isTutorialDone(int id) const { return m_doneIds.contains(id); }
    size_t getDoneCount() const { return m_doneIds.size(); }
    /// How many tutorials the script read holds; 0 before one is read.
    size_t getScriptTutorialCount() const { return m_scriptIds.size(); }
    /// A step runs. False during the last step of a tutorial.
    bool isInTutorial() const { return m_nextStep != nullptr; }
    /// A step runs or a tutorial waits on the call stack.
    bool isInAnyTutorial() const { return m_nextStep != nullptr || !m_callStack.empty(); }
    const std::deque<ITutorialFunction*>& getCallStack() const { return m_callStack; }
    /// Clears and removes every function in front of `function`, front first, so that it is at the front; the stack is
    /// left alone when it does not hold `function`.
    void unwindCallStackTo(const ITutorialFunction* function);
    void setIgnoreSceneChange(bool ignore) { m_ignoreSceneChange = ignore; }
    /// A story step has hidden the main screen's bars; they come back once no tutorial runs, should the story not have
    /// brought them back itself.
    void storyHidTheMainScreen() { m_storyHidTheMainScreen = true; }
    /// An effect that a step played on a control of another screen. It shows that control off for the tutorial
    /// that played it and goes once no tutorial runs: one that loops, or has nothing to play, would stay on the
    /// control for good.
    void keepGuideEffect(engine::Node* effect);
    int removeCond(int id);

    /// Ends the running tutorial where a step of it cannot go on (a damaged script's guided control that never
    /// comes): said in a line with `why`, reported passed over as a skip reports it, its screens closed, and the
    /// tutorials after it looked for. Unlike a skip it ends that tutorial alone, and the player has skipped nothing.
    void abandonTutorial(const std::string& why);
    void SkipStep(int id);
    void SkipAllStep();
    void onSkip(int unused = 0);
    bool CheckCanSkipPrologue() const;
    bool isCurrentStepSkipable() const;
    bool isHideSkipIcon() const;

    void RunStep(int id);
    void RunManualStep(int id);

    void loadNormalFunctions();
    void execNormalFunctions();

    /// Told the name of each step as the runner or one of its guides starts it, so that a tool or a test can follow a
    /// play; none by default.
    using StepWatcher = std::function<void(const char* name)>;
    void watchSteps(StepWatcher watcher) { m_stepWatcher = std::move(watcher); }
    /// Told by the runner and by a guide as it starts a step.
    void tellStepStarted(const TiXmlElement& step);
    /// Looks once, as the watch does once a second: when the step that runs has left the player nothing to do for
    /// kNothingToDoMs, its tutorial ends, as a damaged one's guided tap does, with a line that names the step.
    void watchForNothingToDo() { m_nothingToDo.look(); }
    /// Adds a button to the main screen's bottom bar; while the normal functions run, the bar is built once they
    /// have all run, whatever number of them adds it.
    void showBottomButton(int id);

    void registerListener(const void* owner, Listener listener);
    void unregisterListener(const void* owner);
    void dispatchListener(eEvent event, const void* data);

    void Reset();
    void closeTutorialUI();

    int getSkipTime() const { return m_skipTime; }
    int getCurrentId() const { return m_currentId; }
    /// The step of the running tutorial that comes next; null when none runs or its last step has begun.
    const TiXmlElement* getNextStep() const { return m_nextStep; }
    /// The step started last, and how many steps have started since the game began.
    const TiXmlElement* getLastStep() const { return m_lastStep; }
    unsigned getStepsStarted() const { return m_stepsStarted; }
    bool isLoaded() const { return m_loaded; }
    /// The player has skipped a tutorial since this account logged in.
    bool isSkipped() const { return m_skipped; }
    /// True while the game loads, until the load's completion has been handled.
    bool isLoadPass() const { return m_loadPass; }

private:
    /// Reads the script as a start does, for the check that every loader says what it could not read.
    friend struct TutorialScriptLoader;

    CTutorialManager();

    /// Reads the script file; null, said in one line with the file and the reason, when there is none to play (none
    /// in the content, unreadable, empty or damaged).
    std::unique_ptr<TiXmlDocument> readScript();
    /// The "cond" of a Tutorial, Step or Function, built; null when it cannot be, and also, said once with the file,
    /// when it is longer than any condition may be, which leaves the element `without` it.
    TutorialConditionPtr buildConditionOf(const TiXmlElement* element, const char* without);
    void markDone(int id, bool skipped);
    /// Says once, with the file and the line, that a step that cannot run is passed over.
    void passOver(const TiXmlElement& step, const std::string& why);
    /// While the clouds of a scene change stand over the screen, puts the advance off until they have left, and
    /// answers true; false when it may go on now.
    bool holdBehindTheClouds(ITutorialFunction* finished);
    void clearCallStack();
    void startElement(const TiXmlElement* element);
    /// Starts the script of this kind ("Tutorial" or "ManualTutorial") that has this id.
    void runScript(const char* kind, int id);
    void sendAllUndoneAsSkipped();
    /// Between tutorials: opens the clouds that an ended tutorial closed, and shows the main screen's bars that its
    /// story hid.
    void takeOffWhatTheStoryLeft();
    /// Ends the running tutorial whose step has left the player nothing to do, with a line that names the step.
    void endForNothingToDo();
    /// Takes the done tutorials that the server names: those of the script, or, before a script is read, up to
    /// kMostDoneBeforeTheScript of them, which the script sorts out once it is read.
    void takeDone(const std::vector<int>& ids);
    /// Notes the ids of the script just read and forgets done tutorials that it does not hold.
    void readScriptIds();

    /// A script holds some tens of tutorials: more done ones than this, named before it is read, are a server's fault.
    static constexpr size_t kMostDoneBeforeTheScript = 1'000;

    int m_skipTime = kDefaultSkipTime;
    int m_currentId = 0;
    const TiXmlElement* m_nextStep = nullptr;
    const TiXmlElement* m_currentElement = nullptr;
    std::unique_ptr<TiXmlDocument> m_script;
    /// Where the script was read from, for the lines that say what is wrong with it.
    std::string m_scriptSource = kScriptPath;
    /// The elements whose conditions were too long, said once each.
    std::set<const TiXmlElement*> m_refusedConditions;
    /// The steps passed over because they cannot run, said once each.
    std::set<const TiXmlElement*> m_refusedSteps;
    std::set<int> m_doneIds;
    /// The ids of the script's tutorials; empty while no script is read.
    std::set<int> m_scriptIds;
    std::map<const void*, std::pair<bool, Listener>> m_listeners;
    std::map<int, TutorialConditionPtr> m_startConditions;
    struct ListenerChange {
        const void* owner;
        bool add;
        Listener listener;
    };
    std::vector<ListenerChange> m_pendingListenerChanges;
    std::deque<ITutorialFunction*> m_callStack;
    std::vector<const TiXmlElement*> m_normalFunctions;
    StepWatcher m_stepWatcher;
    /// The step started last, by the runner or a guide, and how many have been started.
    const TiXmlElement* m_lastStep = nullptr;
    unsigned m_stepsStarted = 0;
    NothingToDoWatch m_nothingToDo;
    /// The bottom buttons that the running normal functions add, built once they have run.
    std::vector<int> m_heldBottomButtons;
    /// How often the running steps were dropped all at once, so that an advance that waits for the clouds to leave
    /// knows whether the steps that asked for it still run.
    unsigned m_drops = 0;

    bool m_advancePending = false;
    bool m_loaded = false;
    bool m_dispatching = false;
    bool m_skipped = false;
    bool m_loadPass = true;
    bool m_skippable = false;
    bool m_ignoreSceneChange = false;
    bool m_storyHidTheMainScreen = false;
    std::vector<engine::WeakRef<engine::Node>> m_guideEffects;
    bool m_awaitUserInfo = false;
    /// The reconnect's user info has come: the next launch waits until the screens that it closed have gone.
    bool m_afterReconnect = false;
    /// The normal functions run; their steps' reports of an end are not needed.
    bool m_inNormalFunctions = false;
};

/// Removes the focus effect of the tutorial's mask.
void TutorialUIClearFocusEffect();
/// Shows or hides the mask's next button; it shows only while the step may be skipped.
void setTutorialNextBtnVisible(bool visible);
