#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/Widget.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/science/OpenResearch.h"
#include "base/SSTimer.h"
#include "data/science/CScienceManager.h"
#include "net/messages/mail.h"
#include "net/messages/pve.h"
#include "net/messages/science.h"
#include "net/messages/session.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ITutorialCondition.h"
#include "tutorial/ITutorialFunction.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

/// A step as a new one comes into the game, which no list of this sweep names: it starts and never ends, whatever it
/// is given. The sweep drives it as it drives every registered step.
class PlantedStep : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override { element->Attribute("wait", &m_wait); }
    void clear() override {}
    int next() override { return 1; }

private:
    int m_wait = 0;
};
PlantedStep s_planted;

constexpr const char* kPlanted = "PlantedNeverEndingStep";
/// A control of the main screen that is there and hidden: what a hidden attribute names.
constexpr const char* kHiddenScreen = "main";
constexpr const char* kHiddenControl = "m_pLayerIn";
/// The edges of a number that the script may give, after a missing and a hidden attribute.
constexpr const char* kNumberEdges[] = {"0", "-1", "2147483647"};
constexpr auto kReachWithin = 60s;
/// What the button says that leaves a screen with no close button of its own (a stage's result).
const std::set<std::string> kLeaveWords = {"Done", "OK", "Close", "Back", "Continue"};
constexpr int kShards = 12;
/// The conditions' sweep has shards of its own: a case that plays a guide through takes longer than a step's.
constexpr int kConditionShards = 24;

/// The skip delays that a skippable tutorial is given in turn: the sample's, none, and at the edges of a number.
constexpr const char* kSkipTimes[] = {"10000", "-1", "0", "2147483647"};

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string func;
    Attributes attributes = {};
    std::string why;
    std::string skipTime = kSkipTimes[0];
    /// The tutorial holds every touch before the step.
    bool swallow = true;
    /// A wait that never ends follows the step, so that what the step leaves on the screen stands.
    bool thenWait = false;
    /// The whole script, where the case is not one step: given the skip delay and whether the tutorial may be skipped.
    std::function<std::string(const std::string&, bool)> script = {};
};

/// What the shipped script gives each step, by the step's name: the attributes of its first use, and every attribute
/// name that any of its uses gives.
struct ScriptUse {
    Attributes first;
    std::set<std::string> names;
};

void collectUses(const TiXmlElement& element, std::map<std::string, ScriptUse>& uses, std::set<std::string>& every)
{
    if (const char* func = element.Attribute("func")) {
        auto [found, added] = uses.try_emplace(func);
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            const std::string name = attribute->Name();
            if (name == "func")
                continue;
            found->second.names.insert(name);
            every.insert(name);
            if (added)
                found->second.first.emplace_back(name, attribute->Value());
        }
    }
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        collectUses(*child, uses, every);
}

/// A hidden attribute names the hidden control; the screen that holds it comes with it where the step names a control
/// of a screen. A screen alone is not hidden: named, it is the screen.
std::optional<std::string> hiddenValue(const std::string& name, const std::set<std::string>& names)
{
    if (name == "ui")
        return names.contains("node") ? std::optional<std::string>(kHiddenScreen) : std::nullopt;
    return kHiddenControl;
}

/// Every registered step, each of its attributes missing, hidden and at each edge of a number, alone among the others
/// as the script first gives them, and all at once. A step that the script does not use is given every attribute name
/// that the script knows. Made from the registry and the script, never from a list of steps.
std::vector<Case> sweepCases()
{
    const std::optional<std::string> text = engine::FileSystem::instance().read(CTutorialManager::kScriptPath);
    std::map<std::string, ScriptUse> uses;
    std::set<std::string> every;
    TiXmlDocument script;
    if (text && script.Parse(text->c_str()) && script.RootElement())
        collectUses(*script.RootElement(), uses, every);
    std::vector<Case> cases;
    for (const auto& [func, object] : TutorialFunctions::GetRegisterMap()) {
        if (!object)
            continue;
        // What the step leaves behind, with touches held or not, and standing under a wait that never ends.
        for (const bool swallow : {true, false})
            for (const bool thenWait : {false, true})
                cases.push_back({.func = func,
                                 .attributes = {},
                                 .why = std::string("every attribute missing") + (swallow ? "" : ", touches not held") +
                                        (thenWait ? ", then a wait never met" : ""),
                                 .swallow = swallow,
                                 .thenWait = thenWait});
        const auto found = uses.find(func);
        const std::set<std::string>& names = found != uses.end() ? found->second.names : every;
        const Attributes& first = found != uses.end() ? found->second.first : Attributes{};
        /// Each attribute as `value` gives it, or as the script first gives it where `value` gives none.
        const auto allAt = [&](const std::function<std::optional<std::string>(const std::string&)>& value,
                               const std::string& why) {
            Attributes all;
            for (const std::string& name : names) {
                std::optional<std::string> given = value(name);
                for (const auto& [other, written] : first)
                    if (!given && other == name)
                        given = written;
                if (given)
                    all.emplace_back(name, *given);
            }
            if (!all.empty())
                cases.push_back({func, std::move(all), why});
        };
        allAt([&](const std::string& name) { return hiddenValue(name, names); }, "every attribute hidden");
        for (const char* edge : kNumberEdges)
            allAt([edge](const std::string&) { return std::optional<std::string>(edge); },
                  std::string("every attribute ") + edge);
        if (found == uses.end())
            continue;
        for (const std::string& name : names) {
            std::vector<std::pair<std::string, std::optional<std::string>>> edges{{"missing", std::nullopt}};
            if (const std::optional<std::string> hidden = hiddenValue(name, names))
                edges.emplace_back("hidden", hidden);
            for (const char* edge : kNumberEdges)
                edges.emplace_back(edge, edge);
            for (const auto& [label, value] : edges) {
                Attributes one;
                for (const auto& [other, given] : first)
                    if (other != name)
                        one.emplace_back(other,
                                         name == "node" && other == "ui" && label == "hidden" ? kHiddenScreen : given);
                if (value)
                    one.emplace_back(name, *value);
                cases.push_back({func, std::move(one), "\"" + name + "\" " + label});
            }
        }
    }
    for (size_t index = 0; index < cases.size(); ++index)
        cases[index].skipTime = kSkipTimes[index / kShards % std::size(kSkipTimes)];
    return cases;
}

std::string escaped(const std::string& value)
{
    std::string out;
    for (const char c : value) {
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

/// The first tutorial, which holds every touch or lets them through and then runs the one step.
std::string scriptOf(const Case& sweep, bool skippable)
{
    if (sweep.script)
        return sweep.script(sweep.skipTime, skippable);
    std::string step = "<Next func=\"" + sweep.func + "\"";
    for (const auto& [name, value] : sweep.attributes)
        step += " " + name + "=\"" + escaped(value) + "\"";
    step += "/>";
    if (sweep.thenWait)
        step += R"(<Next func="Halt"/>)";
    return std::string(R"(<Tutorials skiptime=")") + sweep.skipTime + R"("><Tutorial id="1" cond="start" skip=")" +
           (skippable ? "1" : "0") + R"("><Step func="SetTouchSwallow" swallow=")" + (sweep.swallow ? "1" : "0") +
           R"("/>)" + step + "</Tutorial></Tutorials>";
}

/// A condition as a new one comes into the game, which no list of this sweep names: it never holds.
class PlantedCondition : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return 0; }
};

constexpr const char* kPlantedCondition = "PlantedNeverMetCondition";

/// The names that a "cond" text gives, between its operators.
std::vector<std::string> conditionNames(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    for (const char c : text + "&") {
        if (std::string_view("&|!() ").find(c) == std::string_view::npos) {
            name += c;
        } else if (!name.empty()) {
            names.push_back(std::exchange(name, {}));
        }
    }
    return names;
}

/// What the shipped script gives the conditions and its guides: each condition's attributes as the element of its
/// first use gives them, every attribute name that an element holding a "cond" gives, and each step that runs child
/// steps of its own, as the script first gives it.
struct ConditionUses {
    std::map<std::string, ScriptUse> conditions;
    std::set<std::string> every;
    std::map<std::string, std::unique_ptr<TiXmlElement>> guides;
};

void collectConditionUses(const TiXmlElement& element, ConditionUses& uses)
{
    static const std::set<std::string> notTheConditions = {"func", "cond", "id", "skip"};
    if (const char* cond = element.Attribute("cond")) {
        for (const std::string& name : conditionNames(cond)) {
            auto [found, added] = uses.conditions.try_emplace(name);
            for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
                if (notTheConditions.contains(attribute->Name()))
                    continue;
                found->second.names.insert(attribute->Name());
                uses.every.insert(attribute->Name());
                if (added)
                    found->second.first.emplace_back(attribute->Name(), attribute->Value());
            }
        }
    }
    const char* func = element.Attribute("func");
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (func && child->Attribute("func") && !uses.guides.contains(func))
            uses.guides.emplace(func, std::unique_ptr<TiXmlElement>(element.Clone()->ToElement()));
        collectConditionUses(*child, uses);
    }
}

/// Whether the condition `name` holds with `given`, in the city as the sweep begins.
bool holdsNow(const std::string& name, const Attributes& given)
{
    TiXmlElement element("Step");
    for (const auto& [attribute, value] : given)
        element.SetAttribute(attribute, value);
    const TutorialConditionPtr condition = createTutorialCondition(name);
    return condition && condition->check(&element) == 1;
}

std::string printed(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element.Accept(&printer);
    return printer.CStr();
}

std::string attributesText(const Attributes& attributes)
{
    std::string text;
    for (const auto& [name, value] : attributes)
        text += " " + name + "=\"" + escaped(value) + "\"";
    return text;
}

std::string tutorialsOf(const std::string& skipTime, bool skippable, const std::string& first,
                        const std::string& after = {})
{
    return R"(<Tutorials skiptime=")" + skipTime + R"("><Tutorial id="1" cond="start" skip=")" +
           (skippable ? "1" : "0") + R"("><Step func="SetTouchSwallow" swallow="1"/>)" + first + "</Tutorial>" + after +
           "</Tutorials>";
}

/// Every registered condition, never met, with its attributes as the script first gives them, every one missing and
/// every one at each edge of a number, where a step waits on it: the step that would let the touches through, each
/// child of each guide of the script, and the tutorial that would follow a tutorial that held every touch. Made from
/// the registry and the script, never from a list of conditions; made in the city, where each is asked whether it
/// holds.
std::vector<Case> conditionCases()
{
    const std::optional<std::string> text = engine::FileSystem::instance().read(CTutorialManager::kScriptPath);
    ConditionUses uses;
    TiXmlDocument script;
    if (text && script.Parse(text->c_str()) && script.RootElement())
        collectConditionUses(*script.RootElement(), uses);
    std::vector<Case> cases;
    // Each guide whole, its children as the script gives them, in a city where what it leads to does not come of
    // itself: the guide waits on what the player does, and must lead him somewhere or let him go.
    for (const auto& [guide, element] : uses.guides) {
        std::unique_ptr<TiXmlElement> whole(element->Clone()->ToElement());
        whole->SetValue("Next");
        cases.push_back({.func = guide,
                         .why = "the guide as the script gives it, with its children",
                         .script = [step = printed(*whole)](const std::string& skipTime, bool skippable) {
                             return tutorialsOf(skipTime, skippable, step);
                         }});
    }
    for (const auto& [name, factory] : TutorialConditions::GetRegisterMap()) {
        if (!factory)
            continue;
        const auto found = uses.conditions.find(name);
        const std::set<std::string>& names = found != uses.conditions.end() ? found->second.names : uses.every;
        std::vector<std::pair<std::string, Attributes>> variants{{"every attribute missing", {}}};
        if (found != uses.conditions.end() && !found->second.first.empty())
            variants.emplace_back("its attributes as the script gives them", found->second.first);
        for (const char* edge : kNumberEdges) {
            Attributes all;
            for (const std::string& attribute : names)
                all.emplace_back(attribute, edge);
            if (!all.empty())
                variants.emplace_back(std::string("every attribute ") + edge, std::move(all));
        }
        // The guides' children are given the first of the condition's attributes that leaves it unmet.
        bool guidesSwept = false;
        for (const auto& [label, given] : variants) {
            // A condition never met: itself where it does not hold now, else its negation, which a guide's child, whose
            // "cond" is one name, cannot say.
            const bool holds = holdsNow(name, given);
            const std::string cond = holds ? "!" + name : name;
            const std::string on = " cond=\"" + cond + "\"" + attributesText(given);
            const std::string why = "\"" + cond + "\" never met, " + label;
            cases.push_back({.func = name,
                             .why = why + ", on the step that would let the touches through",
                             .script = [on](const std::string& skipTime, bool skippable) {
                                 return tutorialsOf(skipTime, skippable,
                                                    R"(<Next func="SetTouchSwallow" swallow="0")" + on +
                                                        R"(/><Next func="Halt"/>)");
                             }});
            cases.push_back({.func = name,
                             .why = why + ", on the tutorial after one that held every touch",
                             .script = [on](const std::string& skipTime, bool skippable) {
                                 return tutorialsOf(skipTime, skippable, "",
                                                    R"(<Tutorial id="2" skip="1")" + on +
                                                        R"(><Step func="SetTouchSwallow" swallow="1"/>)"
                                                        R"(<Next func="Halt"/></Tutorial>)");
                             }});
            for (const auto& [guide, element] : uses.guides) {
                if (holds || guidesSwept)
                    break;
                std::unique_ptr<TiXmlElement> waiting(element->Clone()->ToElement());
                waiting->SetValue("Next");
                for (TiXmlElement* child = waiting->FirstChildElement(); child; child = child->NextSiblingElement()) {
                    child->SetAttribute("cond", cond);
                    for (const auto& [attribute, value] : given)
                        child->SetAttribute(attribute, value);
                }
                cases.push_back({.func = name,
                                 .why = why + ", on every child of " + guide,
                                 .script = [step = printed(*waiting)](const std::string& skipTime, bool skippable) {
                                     return tutorialsOf(skipTime, skippable, step);
                                 }});
            }
            guidesSwept = guidesSwept || !holds;
        }
    }
    for (size_t index = 0; index < cases.size(); ++index)
        cases[index].skipTime = kSkipTimes[index / kConditionShards % std::size(kSkipTimes)];
    return cases;
}

/// Shard and whether the tutorial may be skipped.
using SweepParam = std::tuple<int, bool>;

class TutorialStepSweep : public TutorialPlay, public testing::WithParamInterface<SweepParam> {
protected:
    using TutorialPlay::TutorialPlay;
    /// The controls that the hand was seen pointing at.
    std::set<std::string> handsSeen;
    /// Whether a button of the main screen's bottom bar takes the player's tap.
    bool bottomBarReached()
    {
        engine::Node* bar = findControl("m_pPanelBottom");
        if (!bar || !bar->isVisibleInTree())
            return false;
        bool reached = false;
        bar->forEachDescendant([&](engine::Node& part) {
            const auto* widget = dynamic_cast<const engine::Widget*>(&part);
            reached = reached || (widget && widget->isTouchEnabled() && isReachable(&part));
        });
        return reached;
    }

    /// One thing the player does, as one who wants his city back: answer the box that asks, skip when he may, hear the
    /// guide out, tap what it points at; where no mask holds his touches, close what stands over the city.
    void actOnce()
    {
        if (isReachable("m_pButtonConfirm")) {
            // Asked whether he would leave the game, as the back key asks where nothing else takes it, he says no: the
            // game he leaves ends its session and keeps no connection, and a host on a device would close it.
            if (shows(text("ui_msg_quit")) && isReachable("m_pBtnClose"))
                tap("m_pBtnClose");
            else
                tap("m_pButtonConfirm");
            return;
        }
        CTutorialUI* shown = mask();
        if (shown && shown->getNextButton() && isReachable(shown->getNextButton())) {
            tap(shown->getNextButton());
            return;
        }
        if (const CTutorialOverlay* words = overlay(); words && words->isVisibleInTree() && words->isTouchEnabled()) {
            tapBubble();
            return;
        }
        if (shown && shown->getFocusWidget() && isReachable(shown->getFocusWidget())) {
            tap(shown->getFocusWidget());
            return;
        }
        if (shown && shown->isVisibleInTree() && shown->isTouchEnabled()) {
            // A tap on the mask brings the skip button once its delay has passed.
            tapScreen({384, 400});
            return;
        }
        for (const char* close : {"m_pBtnClose", "m_pBtnBack", "m_pMainui"}) {
            if (isReachable(close)) {
                tap(close);
                return;
            }
        }
        // A result that closes by what its button says.
        engine::Node* leave = nullptr;
        scene()->forEachDescendant([&](engine::Node& part) {
            const auto* widget = dynamic_cast<const engine::Widget*>(&part);
            if (!leave && widget && widget->isTouchEnabled() && kLeaveWords.contains(textOf(&part)) &&
                isReachable(&part))
                leave = &part;
        });
        if (leave) {
            tap(leave);
            return;
        }
        pressBack();
    }

    /// The guide's hand, wherever it points and however far it bobs, stands whole on the screen.
    void expectHandWhole(const Case& sweep)
    {
        if (!mask() || !mask()->getFocusWidget())
            return;
        const engine::Rect hand = handSweep();
        if (hand.isEmpty())
            return;
        handsSeen.insert(mask()->getFocusWidget()->getName());
        const engine::Rect hole = mask()->getFocusRect();
        EXPECT_TRUE(standsInside(hand, {{0, 0}, engine::winSize()}))
            << "the screen's edge cuts the hand at (" << hand.minX() << ", " << hand.minY() << ") to (" << hand.maxX()
            << ", " << hand.maxY() << ") beside " << mask()->getFocusWidget()->getName() << " at (" << hole.minX()
            << ", " << hole.minY() << ") to (" << hole.maxX() << ", " << hole.maxY() << ") in " << sweep.func
            << " with " << sweep.why;
    }

    /// Plays the case and answers whether the player had the bottom bar within the time.
    bool reachesTheBottomBar(const Case& sweep, bool skippable)
    {
        const int quits = host.count("ExitGame");
        runner().OnGameReloaded();
        useScript(scriptOf(sweep, skippable).c_str());
        runner().onComplete();
        step(3);
        // Measured on the game's clock, with the time that the player's taps take.
        const uint32_t start = SSTimer::getTimeCountMS();
        const auto within = static_cast<uint32_t>(std::chrono::milliseconds(kReachWithin).count());
        do {
            actOnce();
            advance(1s);
            expectHandWhole(sweep);
            if (host.count("ExitGame") != quits) {
                ADD_FAILURE() << "the player left the game";
                return false;
            }
            if (bottomBarReached())
                return SSTimer::getTimeCountMS() - start <= within;
        } while (SSTimer::getTimeCountMS() - start <= within);
        return false;
    }

    /// Plays the cases of one shard of a sweep, each failing by its name, its reason and its script where the player
    /// does not reach the bottom bar; whether the case that the test planted stands among all of the sweep's.
    bool sweepShard(const std::vector<Case>& cases, int shard, int shards, bool skippable, const std::string& planted)
    {
        bool plantedSeen = false;
        for (size_t index = 0; index < cases.size(); ++index) {
            const Case& sweep = cases[index];
            plantedSeen = plantedSeen || sweep.func == planted;
            if (static_cast<int>(index % static_cast<size_t>(shards)) != shard)
                continue;
            const bool reached = reachesTheBottomBar(sweep, skippable);
            EXPECT_TRUE(reached) << sweep.func << " with " << sweep.why << ": " << scriptOf(sweep, skippable)
                                 << " stands at " << whereItStands();
            if (!reached) {
                // The next case begins from a city that the player has back.
                useScript("<Tutorials/>");
                logInAgain();
                closeGreetings();
            }
        }
        return plantedSeen;
    }
};

// Every registered step, in a tutorial that may not be skipped and in one that may, with each of its attributes at its
// edges and nothing that it waits for ever coming: the player has the main screen's bottom bar within a minute of the
// game's clock, by what he can do on the screen as drawn or once the tutorial has ended by itself.
TEST_P(TutorialStepSweep, EveryStepLetsThePlayerReachTheBottomBarWithinAMinute)
{
    const auto [shard, skippable] = GetParam();
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    useScript("<Tutorials/>");
    enterCity();
    ASSERT_TRUE(bottomBarReached());
    const auto* hidden = dynamic_cast<engine::Widget*>(findControl(kHiddenControl));
    ASSERT_TRUE(hidden && !hidden->isVisibleInTree()) << "what a hidden attribute names is a hidden control";
    // Planted here, in this test's own process, as a new step is added to the game: nothing else of the sweep names it.
    TutorialFunctions::Register(kPlanted, &s_planted);
    // The sweep names what is not there on purpose.
    const engine::MissingResources::Optional missingIsMeant;
    EXPECT_TRUE(sweepShard(sweepCases(), shard, kShards, skippable, kPlanted))
        << "a step that the game registers is swept without a row of its own";
}

class TutorialConditionSweep : public TutorialStepSweep {};

// Every registered condition, the game's own and one the test plants, never met while a step waits on it, in a
// tutorial that may not be skipped and in one that may: the player has the main screen's bottom bar within a minute of
// the game's clock.
TEST_P(TutorialConditionSweep, EveryConditionThatAStepWaitsOnLetsThePlayerReachTheBottomBarWithinAMinute)
{
    const auto [shard, skippable] = GetParam();
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    useScript("<Tutorials/>");
    enterCity();
    ASSERT_TRUE(bottomBarReached());
    // Planted here, in this test's own process, as a new condition is added to the game.
    TutorialConditions::Register(kPlantedCondition, [] { return new PlantedCondition; });
    const engine::MissingResources::Optional missingIsMeant;
    EXPECT_TRUE(sweepShard(conditionCases(), shard, kConditionShards, skippable, kPlantedCondition))
        << "a condition that the game registers is swept without a row of its own";
}

/// On a tablet's shorter screen, where the screens lay their controls out nearer its edges.
class TutorialGuidesOnATablet : public TutorialStepSweep {
protected:
    TutorialGuidesOnATablet() : TutorialStepSweep(Graphics::OnlyForShots, kTabletScreen) {}
};

// Each guide of the script, whole, played through by the sweep's player on a tablet: wherever its hand points, the
// hand stands whole on the screen, as it does on the phone in the sweeps above.
TEST_F(TutorialGuidesOnATablet, EveryGuideKeepsItsHandWholeOnTheScreen)
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    useScript("<Tutorials/>");
    enterCity();
    const engine::MissingResources::Optional missingIsMeant;
    int guides = 0;
    for (const Case& sweep : conditionCases()) {
        if (!sweep.why.starts_with("the guide as the script gives it"))
            continue;
        ++guides;
        if (!reachesTheBottomBar(sweep, false)) {
            useScript("<Tutorials/>");
            logInAgain();
            closeGreetings();
        }
    }
    EXPECT_GE(guides, 10);
    EXPECT_GE(handsSeen.size(), 10U) << "the guides' hands were looked at beside too few controls";
}

class TutorialFirstStageGuide : public TutorialStepSweep {};

// The first stage's guide, whole as the script gives it, played through by the sweep's player in a tutorial that may
// not be skipped: its fight and the battle video's report are asked for, and then what the game sends still reaches
// the server, the connection's test and keep-alive, the tutorial's report of its end and a research the player starts.
// The back key that he presses on the battle, where nothing else takes it, asks whether he would leave the game; he
// stays, where a "yes" had ended the session and left the game sending to no one.
TEST_F(TutorialFirstStageGuide, PlayedWholeLeavesEveryLaterRequestReachingTheServer)
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    useScript("<Tutorials/>");
    enterCity();
    const engine::MissingResources::Optional missingIsMeant;
    const std::vector<Case> cases = conditionCases();
    const auto guide = std::ranges::find_if(cases, [](const Case& sweep) {
        return sweep.func == "DoPVEGuide" && sweep.why.starts_with("the guide as the script gives it");
    });
    ASSERT_NE(guide, cases.end());
    EXPECT_TRUE(reachesTheBottomBar(*guide, false)) << whereItStands();
    ASSERT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 1U);
    ASSERT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), 1U);
    EXPECT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U) << "the guide's end is told";

    server.forgetReceived();
    advance(100s);
    EXPECT_GE(server.count<CMSG_KEEP_LIVE_TEST>(), 5U);
    EXPECT_GE(server.count<CMSG_KEEPLIVE>(), 1U);
    EXPECT_EQ(host.count("ExitGame"), 0);

    fillStores();
    awaitReplies();
    ASSERT_NE(openResearch(), nullptr);
    settle();
    tap("m_pLayer_One");
    tap("m_pLayerOne_1");
    settle();
    tap("m_pBtnScience_help");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SCIENCE_NORMAL_STUDY_REQUEST>(), 1U);
    EXPECT_TRUE(CScienceManager::singleton()->isResearchScienceNow()) << "the server answered the study";
}

INSTANTIATE_TEST_SUITE_P(Shards, TutorialStepSweep, testing::Combine(testing::Range(0, kShards), testing::Bool()),
                         [](const testing::TestParamInfo<SweepParam>& info) {
                             return std::string(std::get<1>(info.param) ? "Skippable" : "Unskippable") +
                                    std::to_string(std::get<0>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Shards, TutorialConditionSweep,
                         testing::Combine(testing::Range(0, kConditionShards), testing::Bool()),
                         [](const testing::TestParamInfo<SweepParam>& info) {
                             return std::string(std::get<1>(info.param) ? "Skippable" : "Unskippable") +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
