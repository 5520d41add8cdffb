#include "tutorial/CTutorialManager.h"

#include "Engine/core/Log.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/LayoutDialog.h"
#include "app/analytics/CAfAppEvent.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/frame/CContinualRunner.h"
#include "app/load/CGameLoad.h"
#include "app/logic/CGameLogic.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/SceneChangeUI.h"
#include "app/settings/CGlobalControl.h"
#include "base/DelayCaller.h"
#include "base/Logging.h"
#include "base/SSTimer.h"
#include "base/Tinyxml_loader.h"
#include "map/province/ProvinceMap.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"
#include "net/messages/tutorial.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/TutCond_Start.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLoadListenerPriority = 100;
/// The battle-video event that leaves the playback.
constexpr uint32_t kLeaveVideoPlay = 2;

const TiXmlElement* firstStep(const TiXmlElement* element)
{
    return element ? element->FirstChildElement("Step") : nullptr;
}

bool isTutorialElement(const TiXmlElement* element)
{
    return element && std::string_view(element->Value()) == "Tutorial";
}

/// Where a skip from `tutorial` begins to pass tutorials over: at the first of the run of skippable tutorials that
/// holds it. A skip goes on past a "skip" 1 only, so a run begins after the nearest earlier tutorial that may not be
/// skipped or ends a run. Tutorials whose start conditions do not follow one another may start out of their order,
/// and those of the run still to come before the skipped one are passed over with it, so that they guide no player
/// who has skipped; in a run played in order they are done already.
const TiXmlElement* firstOfItsSkipRun(const TiXmlElement* tutorial)
{
    if (!isTutorialElement(tutorial) || tutorialIntAttribute(tutorial, "skip") == 0)
        return tutorial;
    const TiXmlElement* first = tutorial;
    for (const TiXmlNode* node = tutorial->PreviousSibling("Tutorial"); node;
         node = node->PreviousSibling("Tutorial")) {
        const TiXmlElement* earlier = node->ToElement();
        if (!earlier || !tutorialAttribute(earlier, "id"))
            continue;
        if (tutorialIntAttribute(earlier, "skip") != 1)
            break;
        first = earlier;
    }
    return first;
}

/// Takes a step off: what it runs as a guide is left at every depth first (a tap that its words wait for among
/// them), then the step drops what it set up.
void drop(ITutorialFunction& function)
{
    function.leave();
    function.clear();
}

void sendCompletion(int id, bool skipped)
{
    if (!MessageSubject::singleton()->getNetClient())
        return;
    CMSG_COMPLETE_GUIDE_REQUEST done;
    done.guideId = id;
    done.isSkip = skipped ? 1 : 0;
    sendMessage(done);
}

/// Checks a condition that was built; one that could not be built does not hold.
int checkCondition(ITutorialCondition* condition, const TiXmlElement* element)
{
    return condition ? condition->check(element) : 0;
}

/// The "cond" text of an element, or null (logged) when it names nothing that could be built.
TutorialConditionPtr buildCondition(const char* text)
{
    const char* position = text;
    TutorialConditionPtr condition = parseTutorialCondition(position);
    if (!condition)
        LOG_ERROR("Tutorial: no such condition '%s'", text);
    return condition;
}

/// Without a script no guide brings the main screen's buttons, nor a Function brings them again: they are all there,
/// as for a player who has done every guide.
void showEveryMainButton()
{
    CMainUI* screen = CMainUI::_getDialog();
    if (!screen)
        return;
    for (int id = static_cast<int>(BottomButton::Heroes); id <= static_cast<int>(BottomButton::Settings); ++id)
        screen->addBottomButton(id, false);
}

/// Whether a screen of the game whose close has begun still stands on the main layer. The tutorial's own mask and
/// words, which it closes itself as it looks for the next tutorial, are not among them.
bool closingScreenStands()
{
    const engine::Node* layer = UIManager::singleton()->getMainLayer();
    if (!layer)
        return false;
    return std::ranges::any_of(layer->getChildren(), [](const engine::Node* child) {
        const auto* dialog = dynamic_cast<const LayoutDialog*>(child);
        return dialog && dialog->isClosing() && dialog->isAutoClosable();
    });
}

} // namespace

// Conditions

TutorialConditionPtr createTutorialCondition(const std::string& name)
{
    TutorialConditionPtr condition(TutorialConditions::CreateProduct(name));
    if (!condition)
        LOG_ERROR("Tutorial: no such condition '%s'", name.c_str());
    return condition;
}

/// Reads one level of an expression: a name, "!"s that negate the level, and the operator that ends it, after which
/// the next level is read; a level ends the expression at the end of the text or at a ")" after a name that builds.
/// The levels are read in a loop and the chain is built from its far end, so that a long "cond" costs no stack.
TutorialConditionPtr parseTutorialCondition(const char*& position)
{
    struct Operator {
        TutorialConditionPtr left;
        bool either; // "|"; else "&" or ","
        bool negate;
    };
    std::vector<Operator> operators;
    TutorialConditionPtr last;
    bool lastNegated = false;
    for (bool levelEndsTheText = false; !levelEndsTheText;) {
        if (*position == '(')
            ++position;
        std::string name;
        bool negate = false;
        for (;;) {
            const char c = *position;
            if (c == '\0') {
                if (!name.empty())
                    last = createTutorialCondition(name);
                levelEndsTheText = true;
                break;
            }
            ++position;
            if (c == '!') {
                negate = !negate;
            } else if (c == '&' || c == ',' || c == '|') {
                operators.push_back({name.empty() ? nullptr : createTutorialCondition(name), c == '|', negate});
                break;
            } else if (c == ')') {
                // A bracket that closes an empty or unknown name does not end the level.
                if (!name.empty())
                    last = TutorialConditionPtr(TutorialConditions::CreateProduct(name));
                if (last) {
                    levelEndsTheText = true;
                    break;
                }
            } else {
                name += c;
            }
        }
        lastNegated = negate;
    }

    TutorialConditionPtr result = std::move(last);
    if (result && lastNegated)
        result = std::make_unique<TutCond_Not>(std::move(result));
    for (auto level = operators.rbegin(); level != operators.rend(); ++level) {
        if (level->either)
            result = std::make_unique<TutCond_Or>(std::move(level->left), std::move(result));
        else
            result = std::make_unique<TutCond_And>(std::move(level->left), std::move(result));
        if (level->negate)
            result = std::make_unique<TutCond_Not>(std::move(result));
    }
    return result;
}

struct TutorialExpressionWalk {
    /// The operand that the chain goes on to from `condition`; null for a condition that is no operator.
    static TutorialConditionPtr* rest(ITutorialCondition* condition)
    {
        if (auto* two = dynamic_cast<TutCond_Two*>(condition))
            return &two->m_right;
        if (auto* negation = dynamic_cast<TutCond_Not*>(condition))
            return &negation->m_operand;
        return nullptr;
    }

    /// As the operators check one another: an "&" whose left does not hold and an "|" whose left does end the check
    /// there, and each "!" on the way flips the answer found at the end.
    static int check(ITutorialCondition* condition, const TiXmlElement* element)
    {
        int flip = 0;
        for (ITutorialCondition* at = condition;;) {
            if (!at)
                return flip;
            if (auto* both = dynamic_cast<TutCond_And*>(at)) {
                if (checkCondition(both->m_left.get(), element) != 1)
                    return flip;
                at = both->m_right.get();
            } else if (auto* either = dynamic_cast<TutCond_Or*>(at)) {
                if (checkCondition(either->m_left.get(), element) != 0)
                    return 1 ^ flip;
                at = either->m_right.get();
            } else if (auto* negation = dynamic_cast<TutCond_Not*>(at)) {
                flip ^= 1;
                at = negation->m_operand.get();
            } else {
                return at->check(element) ^ flip;
            }
        }
    }

    /// Deletes a chain one operator at a time, each once the rest of the chain has been taken from it.
    static void dismantle(TutorialConditionPtr chain)
    {
        while (chain) {
            TutorialConditionPtr* const after = rest(chain.get());
            TutorialConditionPtr next = after ? std::move(*after) : nullptr;
            chain = std::move(next);
        }
    }
};

TutCond_Two::~TutCond_Two()
{
    TutorialExpressionWalk::dismantle(std::move(m_right));
}

TutCond_Not::~TutCond_Not()
{
    TutorialExpressionWalk::dismantle(std::move(m_operand));
}

int TutCond_And::check(const TiXmlElement* element)
{
    return TutorialExpressionWalk::check(this, element);
}

int TutCond_Or::check(const TiXmlElement* element)
{
    return TutorialExpressionWalk::check(this, element);
}

int TutCond_Not::check(const TiXmlElement* element)
{
    return TutorialExpressionWalk::check(this, element);
}

// The runner

CTutorialManager* CTutorialManager::singleton()
{
    static CTutorialManager* const instance = new CTutorialManager;
    return instance;
}

CTutorialManager::CTutorialManager()
{
    Initialize();
}

CTutorialManager::~CTutorialManager()
{
    MessageSubject::singleton()->unregisterListener(this);
}

int CTutorialManager::Initialize()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener<CMSG_SYN_ALL_COMPLETE_GUIDE>(
        this, [this](const CMSG_SYN_ALL_COMPLETE_GUIDE& message) { takeDone(message.ids); });
    hub->registerListener<CMSG_USERINFO_RETURN>(this, [this](const CMSG_USERINFO_RETURN&) {
        if (!m_awaitUserInfo)
            return;
        m_awaitUserInfo = false;
        m_afterReconnect = true;
        CheckAndLaunch();
    });
    CGameLoad::singleton()->RegListener(this, kLoadListenerPriority);
    GameReloadManager::getInstance()->Register(this);
    CGameLogic::singleton()->RegListener(this);
    m_nothingToDo.start({
        .running = [this] { return !m_callStack.empty() && !m_inNormalFunctions; },
        .stepsStarted = [this] { return m_stepsStarted; },
        .ring = [this] { endForNothingToDo(); },
    });
    return 1;
}

void CTutorialManager::onComplete()
{
    m_awaitUserInfo = false;
    if (m_loaded)
        return;
    if (!m_script || !m_script->RootElement())
        m_script = readScript();
    readScriptIds();
    if (!m_script || !m_script->RootElement()) {
        showEveryMainButton();
        return;
    }

    TutCond_Start_Init(m_script->RootElement());
    m_loaded = true;
    loadNormalFunctions();
    execNormalFunctions();

    if (CGlobalControl::singleton()->getTutorialFlag())
        _checkAndLaunch();
    else
        sendAllUndoneAsSkipped();
    m_loadPass = false;
}

Tinyxml_loader::Document CTutorialManager::readScript()
{
    m_refusedConditions.clear();
    m_refusedSteps.clear();
    const engine::FileSystem& files = engine::FileSystem::instance();
    const std::string found = files.resolve(kScriptPath);
    m_scriptSource = found.empty() ? kScriptPath : found;
    std::string why;
    Tinyxml_loader::Document script;
    if (found.empty()) {
        why = "it is in no content folder";
    } else if (const std::optional<std::string> text = files.read(found); !text) {
        why = "it cannot be opened";
    } else if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "it is empty";
    } else if (text->size() > kMaxScriptBytes) {
        why = "it is " + std::to_string(text->size()) + " bytes long, more than the " +
              std::to_string(kMaxScriptBytes) + " that a script may be";
    } else {
        script = std::make_unique<TiXmlDocument>();
        // A script cut short parses up to the cut and then fails; half a script is no script to play.
        if (std::string fault; !Tinyxml_loader::parse(*script, text->c_str(), fault))
            why = "it does not parse (" + fault + ")";
        else if (!script->RootElement())
            why = "it holds no element";
    }
    if (why.empty())
        return script;
    engine::log("the tutorial script %s could not be read: %s; no tutorial runs, and the main screen shows all of "
                "its buttons",
                m_scriptSource.c_str(), why.c_str());
    return nullptr;
}

TutorialConditionPtr CTutorialManager::buildConditionOf(const TiXmlElement* element, const char* without)
{
    const char* text = element->Attribute("cond");
    if (!text)
        return nullptr;
    if (const size_t length = std::strlen(text); length > kMaxConditionLength) {
        if (m_refusedConditions.insert(element).second)
            engine::log("the tutorial script %s: the \"cond\" of the %s on line %d is %zu characters long, more than "
                        "the %zu that a condition may be; it is not read, and %s",
                        m_scriptSource.c_str(), element->Value(), element->Row(), length, kMaxConditionLength, without);
        return nullptr;
    }
    return buildCondition(text);
}

void CTutorialManager::useScript(const char* xml)
{
    // What runs, waits or was built from the script it replaces points into that script: all of it goes first, and
    // the new one is loaded afresh at the next load completion.
    clearCallStack();
    m_nextStep = nullptr;
    m_currentElement = nullptr;
    m_startConditions.clear();
    CContinualRunner::singleton()->RemoveHostEvent(this);
    m_advancePending = false;
    m_normalFunctions.clear();
    m_loaded = false;
    m_refusedConditions.clear();
    m_refusedSteps.clear();
    m_scriptSource = "(given as text)";
    m_script = Tinyxml_loader::LoadTiXmlCodumentOnData(xml);
    readScriptIds();
}

void CTutorialManager::takeDone(const std::vector<int>& ids)
{
    size_t dropped = 0;
    for (const int id : ids) {
        const bool known = m_scriptIds.empty() ? m_doneIds.size() < kMostDoneBeforeTheScript || m_doneIds.contains(id)
                                               : m_scriptIds.contains(id);
        if (known)
            m_doneIds.insert(id);
        else
            ++dropped;
    }
    if (dropped > 0)
        engine::log("The server names %zu done tutorials that the script does not hold; they are dropped.", dropped);
}

void CTutorialManager::readScriptIds()
{
    m_scriptIds.clear();
    if (!m_script || !m_script->RootElement())
        return;
    for (const TiXmlElement* tutorial = m_script->RootElement()->FirstChildElement("Tutorial"); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        if (tutorialAttribute(tutorial, "id"))
            m_scriptIds.insert(tutorialIntAttribute(tutorial, "id"));
    }
    if (!m_scriptIds.empty())
        std::erase_if(m_doneIds, [this](int id) { return !m_scriptIds.contains(id); });
}

void CTutorialManager::sendAllUndoneAsSkipped()
{
    const TiXmlElement* last = nullptr;
    for (const TiXmlElement* tutorial = m_script->RootElement()->FirstChildElement("Tutorial"); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        if (!tutorialAttribute(tutorial, "id"))
            continue;
        last = tutorial;
        const int id = tutorialIntAttribute(tutorial, "id");
        if (m_doneIds.contains(id))
            continue;
        sendCompletion(id, true);
        m_doneIds.insert(id);
    }
    if (last && tutorialIntAttribute(last, "id") != 0)
        execNormalFunctions();
}

void CTutorialManager::loadNormalFunctions()
{
    m_normalFunctions.clear();
    if (!m_script || !m_script->RootElement())
        return;
    for (const TiXmlElement* function = m_script->RootElement()->FirstChildElement("Function"); function;
         function = function->NextSiblingElement("Function"))
        m_normalFunctions.push_back(function);
}

void CTutorialManager::execNormalFunctions()
{
    m_advancePending = true;
    m_inNormalFunctions = true;
    for (const TiXmlElement* function : m_normalFunctions) {
        if (function->Attribute("cond")) {
            const TutorialConditionPtr condition = buildConditionOf(function, "the function does not run");
            if (checkCondition(condition.get(), function) != 1)
                continue;
        }
        m_currentElement = function;
        m_nextStep = firstStep(function);
        m_callStack.push_back(this);
        while (!m_callStack.empty()) {
            ITutorialFunction* top = m_callStack.front();
            // A step of a normal function does its whole work in execute(); one that says it is still busy is
            // removed all the same, so that the load goes on.
            if (top->next() == 1 && top == this)
                continue;
            top->clear();
            // The step may have emptied the stack itself, by skipping.
            if (!m_callStack.empty() && m_callStack.front() == top)
                m_callStack.pop_front();
        }
        // After the load the normal functions stay set up; nothing of them runs.
        m_currentElement = nullptr;
        m_nextStep = nullptr;
    }
    m_inNormalFunctions = false;
    m_advancePending = false;
    // However many functions add a button, the bar is built once, after them all.
    if (!m_heldBottomButtons.empty()) {
        const std::vector<int> buttons = std::exchange(m_heldBottomButtons, {});
        if (CMainUI* screen = CMainUI::_getDialog())
            screen->addBottomButtons(buttons, !m_loadPass);
    }
}

void CTutorialManager::showBottomButton(int id)
{
    if (m_inNormalFunctions) {
        if (std::ranges::find(m_heldBottomButtons, id) == m_heldBottomButtons.end())
            m_heldBottomButtons.push_back(id);
        return;
    }
    if (CMainUI* screen = CMainUI::_getDialog())
        screen->addBottomButton(id, !m_loadPass);
}

void CTutorialManager::tellStepStarted(const TiXmlElement& step)
{
    m_lastStep = &step;
    ++m_stepsStarted;
    if (m_stepWatcher)
        m_stepWatcher(step.Attribute("func"));
}

void CTutorialManager::endForNothingToDo()
{
    std::string step = "its step";
    if (m_lastStep) {
        const char* name = m_lastStep->Attribute("func");
        step += " of line " + std::to_string(m_lastStep->Row()) + " (\"" + (name ? name : "") + "\")";
    }
    abandonTutorial(step + " left the player nothing to do for " + std::to_string(kNothingToDoMs / 1000) +
                    " s: no shown control took a tap in the guide's hole, no words waited for one, no skip was at "
                    "hand and no screen below took touches");
}

void CTutorialManager::takeOffWhatTheStoryLeft()
{
    // A tutorial that ends, however it ends, with the clouds of its scene change closed would leave them over every
    // screen, and one that ends with the main screen's bars hidden for its story would leave the player on the world
    // map with no way home.
    if (std::exchange(m_ignoreSceneChange, false))
        SceneChangeUI::closeUI();
    if (std::exchange(m_storyHidTheMainScreen, false))
        if (CMainUI* screen = CMainUI::_getDialog(); screen && !screen->isNormainUIVisabal())
            screen->onClickShowOrCloseMainUI();
    // What the guide showed off goes with it: the tap ring on the VIP button would otherwise cross its caption.
    for (const engine::WeakRef<engine::Node>& kept : std::exchange(m_guideEffects, {})) {
        if (engine::Node* effect = kept.get())
            effect->removeFromParent();
    }
}

void CTutorialManager::keepGuideEffect(engine::Node* effect)
{
    if (!effect)
        return;
    std::erase_if(m_guideEffects, [](const engine::WeakRef<engine::Node>& kept) { return !kept.get(); });
    m_guideEffects.emplace_back(effect);
}

void CTutorialManager::CheckAndLaunch()
{
    CContinualRunner::singleton()->PostHostEvent(
        this, [this] { _checkAndLaunch(); }, eEventPriority::Normal);
}

void CTutorialManager::_checkAndLaunch()
{
    if (!m_script || !m_script->RootElement() || !m_loaded || !m_callStack.empty())
        return;
    takeOffWhatTheStoryLeft();
    // While the game reconnects, a tutorial started now would open its screens only for the reconnect to close them
    // as it comes back: the launch waits for the player's state, which the reconnect's user info brings.
    if (m_awaitUserInfo)
        return;
    // A tutorial begun while the clouds of a scene change stand over the screen would lay its first step on the
    // scene being left: the launch waits, as an advance does, until the clouds have gone, and then looks at the
    // scene arrived at.
    if (SceneChangeUI* clouds = SceneChangeUI::_getDialog(); !m_ignoreSceneChange && clouds && clouds->isVisible()) {
        clouds->setOnExitCallback([this] { CheckAndLaunch(); });
        return;
    }
    // The reconnect closes every screen as the player's state comes back, and a closed screen stands until a later
    // frame takes it away, where a condition or a first step would still find it: a tutorial begun then on the list
    // that it had closed pointed at nothing once the list had gone. The launch looks again once they have gone.
    if (m_afterReconnect && closingScreenStands()) {
        DelayCaller::callOnce(
            this, [this] { CheckAndLaunch(); }, 0);
        return;
    }
    m_afterReconnect = false;
    const TiXmlElement* root = m_script->RootElement();
    setTutorialNextBtnVisible(false);
    m_nextStep = nullptr;
    if (tutorialAttribute(root, "skiptime"))
        m_skipTime = tutorialIntAttribute(root, "skiptime");

    for (const TiXmlElement* tutorial = root->FirstChildElement("Tutorial"); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        if (!tutorialAttribute(tutorial, "id")) {
            LOG_ERROR("Tutorial: lost 'id' attribute.");
            continue;
        }
        m_currentId = tutorialIntAttribute(tutorial, "id");
        if (m_doneIds.contains(m_currentId))
            continue;
        auto cached = m_startConditions.find(m_currentId);
        if (cached == m_startConditions.end()) {
            if (!tutorial->Attribute("cond")) {
                LOG_ERROR("Tutorial: lost 'cond' attribute");
                continue;
            }
            // A condition that cannot be built is logged and does not hold; it is not kept.
            TutorialConditionPtr condition = buildConditionOf(tutorial, "the tutorial never starts");
            if (!condition)
                continue;
            cached = m_startConditions.emplace(m_currentId, std::move(condition)).first;
        }
        if (cached->second->check(tutorial) != 1)
            continue;

        LOG_INFO("Tutorial run: %d", m_currentId);
        m_currentElement = tutorial;
        m_skippable = tutorialIntAttribute(tutorial, "skip") != 0;
        m_nextStep = firstStep(tutorial);
        m_callStack.push_back(this);
        _next(nullptr);
        dispatchListener(eEvent::eStarted, tutorial);
        break;
    }

    // A tutorial whose last step runs has no next step, and is still running: only when nothing runs is there no
    // tutorial left for now.
    if (!m_callStack.empty())
        return;
    m_currentId = 0;
    closeTutorialUI();
    dispatchListener(eEvent::eNoTutorial, nullptr);
    CAfAppEvent::singleton()->onEvent(AF_EVENT::TutorialFinish);
}

void CTutorialManager::Next(ITutorialFunction* finished)
{
    if (!m_loaded || m_advancePending || m_inNormalFunctions)
        return;
    if (holdBehindTheClouds(finished))
        return;
    m_advancePending = true;
    CContinualRunner::singleton()->PostHostEvent(
        this, [this, finished] { _next(finished); }, eEventPriority::High);
}

bool CTutorialManager::holdBehindTheClouds(ITutorialFunction* finished)
{
    SceneChangeUI* clouds = SceneChangeUI::_getDialog();
    if (m_ignoreSceneChange || !clouds || !clouds->isVisible())
        return false;
    // The advance belongs to the steps that run now: once they have been dropped (a reconnect, a skip), the clouds
    // that leave later must not end the first step of what started in their place.
    clouds->setOnExitCallback([this, finished, drops = m_drops] {
        if (drops == m_drops)
            Next(finished);
    });
    return true;
}

void CTutorialManager::_next(ITutorialFunction* finished)
{
    if (!m_loaded)
        return;
    m_advancePending = false;
    // An advance asked for just before a change of scene began, as the player's tap set it off in the same frame,
    // would start the next step on the scene being left: it waits for the clouds, as one asked for under them does.
    if (holdBehindTheClouds(finished))
        return;
    while (!m_callStack.empty()) {
        ITutorialFunction* top = m_callStack.front();
        if (finished && top != finished)
            return;
        if (top->next() != 0)
            return;
        // A function that ended inside its own next() may have asked for an advance as it ended; this one goes on
        // anyway, and a second would end the step that starts now before it has begun.
        if (m_advancePending) {
            CContinualRunner::singleton()->RemoveHostEvent(this);
            m_advancePending = false;
        }
        top->clear();
        if (!m_callStack.empty() && m_callStack.front() == top)
            m_callStack.pop_front();
        finished = nullptr;
    }
    CheckAndLaunch();
}

int CTutorialManager::next()
{
    // A step that cannot run is passed over, so that a tutorial with a bad step still ends instead of starting over:
    // ended there, undone, its start condition would start it again at once, and its first steps would play over and
    // over.
    while (m_nextStep) {
        const TiXmlElement* step = m_nextStep;
        const char* name = step->Attribute("func");
        if (!name) {
            LOG_ERROR("Tutorial Step: lost attribute 'func'");
            passOver(*step, "it has no \"func\"");
            m_nextStep = step->NextSiblingElement();
            continue;
        }
        if (step->Attribute("cond")) {
            // A condition that cannot be built is logged, and the step runs as if it had none.
            const TutorialConditionPtr condition = buildConditionOf(step, "the step runs as if it had none");
            if (condition && condition->check(step) != 1) {
                m_nextStep = step->NextSiblingElement();
                continue;
            }
        }
        if (!m_inNormalFunctions)
            m_advancePending = false;
        ITutorialFunction* function = TutorialFunctions::GetObj(name);
        if (!function) {
            LOG_ERROR("Tutorial: no such function '%s'", name);
            passOver(*step, std::string("the game has no step \"") + name + "\"");
            m_nextStep = step->NextSiblingElement();
            continue;
        }
        m_callStack.push_front(function);
        LOG_INFO("Tutorial func: %s", name);
        tellStepStarted(*step);
        // What the step opens by the paths it names stays inside the content folders.
        const engine::FileSystem::NamedBy namedBy(m_scriptSource);
        function->execute(step);
        if (m_nextStep)
            m_nextStep = m_nextStep->NextSiblingElement();
        return 1;
    }
    SetCurrentStepDone();
    return 0;
}

void CTutorialManager::passOver(const TiXmlElement& step, const std::string& why)
{
    if (m_refusedSteps.insert(&step).second)
        engine::log("the tutorial script %s: the step on line %d cannot run, as %s; it is passed over",
                    m_scriptSource.c_str(), step.Row(), why.c_str());
}

void CTutorialManager::markDone(int id, bool skipped)
{
    sendCompletion(id, skipped);
    m_doneIds.insert(id);
    LOG_INFO("Tutorial id=%d done", id);
    m_startConditions.erase(id);
}

void CTutorialManager::SetCurrentStepDone()
{
    if (!isTutorialElement(m_currentElement))
        return;
    const int id = tutorialIntAttribute(m_currentElement, "id");
    markDone(id, false);
    CFbAppEvent::CompletedTutorial(id);
}

int CTutorialManager::removeCond(int id)
{
    return m_startConditions.erase(id) > 0 ? 1 : 0;
}

void CTutorialManager::clearCallStack()
{
    ++m_drops;
    // Clearing a step may end in a call that changes the stack, so it is taken whole first.
    const std::deque<ITutorialFunction*> running = std::exchange(m_callStack, {});
    for (ITutorialFunction* function : running)
        drop(*function);
}

void CTutorialManager::unwindCallStackTo(const ITutorialFunction* function)
{
    if (std::ranges::find(m_callStack, function) == m_callStack.end())
        return;
    while (!m_callStack.empty() && m_callStack.front() != function) {
        ITutorialFunction* front = m_callStack.front();
        m_callStack.pop_front();
        drop(*front);
    }
}

void CTutorialManager::abandonTutorial(const std::string& why)
{
    if (!m_currentElement || m_callStack.empty())
        return;
    const int id = tutorialIntAttribute(m_currentElement, "id");
    if (isTutorialElement(m_currentElement)) {
        engine::log("tutorial %d ends, reported as skipped: %s", id, why.c_str());
        markDone(id, true);
    } else {
        engine::log("the manual tutorial %d ends: %s", id, why.c_str());
    }
    clearCallStack();
    m_nextStep = nullptr;
    m_currentElement = nullptr;
    CContinualRunner::singleton()->RemoveHostEvent(this);
    m_advancePending = false;
    // What the tutorial would have left behind comes as for one passed over: its buttons.
    execNormalFunctions();
    closeTutorialUI();
    CheckAndLaunch();
}

void CTutorialManager::SkipStep(int id)
{
    if (m_currentElement && !m_callStack.empty()) {
        if (isTutorialElement(m_currentElement) && (id == 0 || id == tutorialIntAttribute(m_currentElement, "id")))
            markDone(tutorialIntAttribute(m_currentElement, "id"), false);
        clearCallStack();
    }
    _checkAndLaunch();
}

void CTutorialManager::SkipAllStep()
{
    if (!m_currentElement)
        return;
    for (const TiXmlElement* tutorial = firstOfItsSkipRun(m_currentElement); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        if (!isTutorialElement(tutorial) || !tutorialAttribute(tutorial, "id"))
            continue;
        const int skip = tutorialIntAttribute(tutorial, "skip");
        if (skip == 0)
            break;
        const int id = tutorialIntAttribute(tutorial, "id");
        if (!m_doneIds.contains(id)) {
            markDone(id, true);
            clearCallStack();
        }
        if (skip != 1)
            break;
    }
    clearCallStack();
    execNormalFunctions();
    onSkip();
}

void CTutorialManager::onSkip(int)
{
    m_nextStep = nullptr;
    m_currentElement = nullptr;
    m_skipped = true;
    dispatchListener(eEvent::eSkipped, nullptr);

    if (ProvinceMap::_getDialog() || RurerevMap::getInstance()->isVisible()) {
        CContinualRunner::singleton()->RemoveHostEvent(this);
        if (CMainUI* screen = CMainUI::_getDialog()) {
            screen->beforeEnterBigMap();
            screen->enterMainCity(
                [this] {
                    UIManager::singleton()->closeAllAutoCloseDialog(false);
                    closeTutorialUI();
                },
                [this] {
                    CContinualRunner::singleton()->PostHostEvent(
                        this, [this] { Next(nullptr); }, eEventPriority::Normal);
                });
        }
        return;
    }
    if (engine::Node* playback = UIManager::singleton()->getMainLayer()->getChildByName("card_play")) {
        CContinualRunner::singleton()->RemoveHostEvent(this);
        closeTutorialUI();
        DancerManagerChannel::singleton()->onEvent(kLeaveVideoPlay, nullptr);
        playback->setOnExitCallback([this] { Next(nullptr); });
        return;
    }
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    closeTutorialUI();
    _checkAndLaunch();
}

bool CTutorialManager::CheckCanSkipPrologue() const
{
    if (!m_script || !m_script->RootElement())
        return false;
    for (const TiXmlElement* tutorial = m_script->RootElement()->FirstChildElement("Tutorial"); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        if (tutorialAttribute(tutorial, "id") && !m_doneIds.contains(tutorialIntAttribute(tutorial, "id")) &&
            tutorialIntAttribute(tutorial, "skip") == kPrologueSkip)
            return true;
    }
    return false;
}

bool CTutorialManager::isCurrentStepSkipable() const
{
    return m_currentElement && m_skippable &&
           (!tutorialAttribute(m_currentElement, "hideskip") ||
            tutorialIntAttribute(m_currentElement, "hideskip") != 0);
}

bool CTutorialManager::isHideSkipIcon() const
{
    return m_currentElement && tutorialIntAttribute(m_currentElement, "hideskip") != 0;
}

void CTutorialManager::startElement(const TiXmlElement* element)
{
    m_currentElement = element;
    m_nextStep = firstStep(element);
    m_callStack.push_back(this);
    _next(nullptr);
}

void CTutorialManager::RunStep(int id)
{
    runScript("Tutorial", id);
}

void CTutorialManager::RunManualStep(int id)
{
    runScript("ManualTutorial", id);
}

void CTutorialManager::runScript(const char* kind, int id)
{
    if (!m_script || !m_script->RootElement())
        return;
    clearCallStack();
    for (const TiXmlElement* tutorial = m_script->RootElement()->FirstChildElement(kind); tutorial;
         tutorial = tutorial->NextSiblingElement(kind)) {
        if (!tutorialAttribute(tutorial, "id")) {
            LOG_ERROR("Tutorial: lost 'id' attribute.");
            continue;
        }
        m_currentId = tutorialIntAttribute(tutorial, "id");
        if (m_currentId == id) {
            startElement(tutorial);
            return;
        }
    }
}

void CTutorialManager::registerListener(const void* owner, Listener listener)
{
    if (m_dispatching) {
        m_pendingListenerChanges.push_back({owner, true, std::move(listener)});
        return;
    }
    m_listeners.try_emplace(owner, true, std::move(listener));
}

void CTutorialManager::unregisterListener(const void* owner)
{
    const auto found = m_listeners.find(owner);
    if (found == m_listeners.end())
        return;
    if (m_dispatching) {
        m_pendingListenerChanges.push_back({owner, false, nullptr});
        found->second.first = false;
        return;
    }
    m_listeners.erase(found);
}

void CTutorialManager::dispatchListener(eEvent event, const void* data)
{
    m_dispatching = true;
    for (auto& [owner, entry] : m_listeners) {
        const Listener listener = entry.second;
        if (entry.first && listener)
            listener(event, data);
    }
    for (ListenerChange& change : m_pendingListenerChanges) {
        if (change.add)
            m_listeners.try_emplace(change.owner, true, std::move(change.listener));
        else
            m_listeners.erase(change.owner);
    }
    m_pendingListenerChanges.clear();
    m_dispatching = false;
}

void CTutorialManager::OnGameReloaded()
{
    m_doneIds.clear();
    clearCallStack();
    m_loaded = false;
    m_nextStep = nullptr;
    m_currentElement = nullptr;
    m_loadPass = true;
    m_ignoreSceneChange = false;
    // The next account has skipped nothing.
    m_skipped = false;
    closeTutorialUI();
}

void CTutorialManager::onQuickLogin()
{
    m_awaitUserInfo = true;
    const bool wasRunning = !m_callStack.empty();
    Reset();
    // A battle that the dropped tutorial held while its guide spoke would stay held with nobody to let it go: it
    // plays on, and the tutorial starts again once the player has left it.
    if (VideoBattleManager* video = VideoBattleManager::singleton(); wasRunning && video->isHeld())
        video->onSetPush(false);
    // The player is taken back to the city from the world map, and from a change to it that the clouds still cover,
    // whose end would bring the map back once they have closed: the change goes no further, and they open on the city.
    CMainUI* screen = CMainUI::_getDialog();
    SceneChangeUI* clouds = SceneChangeUI::_getDialog();
    const bool changing = clouds && clouds->isVisible();
    if (wasRunning && screen && (RurerevMap::getInstance()->isVisible() || (changing && screen->isOnWorldMap()))) {
        if (changing)
            SceneChangeUI::IUniqueDialog::showUI(true, {.onCovered = SceneChangeUI::Callback{},
                                                        .onFinished = SceneChangeUI::Callback{},
                                                        .autoEnd = true,
                                                        .beforeFinished = {},
                                                        .afterFinished = {}});
        RurerevMap::getInstance()->close();
        CMainCityUI::showUI(false);
        screen->onEnterCity();
    }
}

void CTutorialManager::Reset()
{
    clearCallStack();
    m_nextStep = nullptr;
    m_currentElement = nullptr;
    m_startConditions.clear();
    closeTutorialUI();
}

void CTutorialManager::closeTutorialUI()
{
    s_touchSwallow = false;
    CTutorialOverlay::closeUI(true);
    CTutorialUI::closeUI(true);
}

// MarkAsDone: ends the running tutorial, or reports one to the server.

namespace {

class TutFunc_MarkAsDone : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        CTutorialManager& runner = *CTutorialManager::singleton();
        if (tutorialAttribute(element, "id")) {
            // A mark that the server already counts done (a tutorial started again after it set the mark in an
            // earlier run) is news to nobody: neither the server nor the analytics hear of it again.
            const int id = tutorialIntAttribute(element, "id");
            if (!runner.isTutorialDone(id)) {
                sendCompletion(id, false);
                LOG_INFO("Tutorial Mark id=%d", id);
                CFbAppEvent::CompletedTutorial(id);
            }
            runner.Next(nullptr);
            return;
        }
        if (tutorialIntAttribute(element, "skip") != 0) {
            runner.SkipStep(0);
            return;
        }
        runner.SetCurrentStepDone();
        runner.Next(nullptr);
    }
    void clear() override {}
};

REGISTER_TUTORIAL_FUNCTION("MarkAsDone", TutFunc_MarkAsDone);

} // namespace

constexpr std::string_view kScriptAsset = "resource/xml/tutorial.xml";
static_assert(kScriptAsset.ends_with(CTutorialManager::kScriptPath));

struct TutorialScriptLoader {
    static void load() { CTutorialManager::singleton()->readScript(); }
};

namespace {

const engine::ContentLoaders::Registration tutorialScript({
    .name = "the tutorial script",
    .file = [] { return std::string(kScriptAsset); },
    .load = TutorialScriptLoader::load,
    .largestBytes = CTutorialManager::kMaxScriptBytes,
});

} // namespace
