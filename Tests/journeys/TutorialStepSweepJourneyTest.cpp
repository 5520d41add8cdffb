#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/Widget.h"
#include "Tests/support/game/TutorialPlay.h"
#include "base/SSTimer.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ITutorialFunction.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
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

/// The skip delays that a skippable tutorial is given in turn: the sample's, none, and at the edges of a number.
constexpr const char* kSkipTimes[] = {"10000", "-1", "0", "2147483647"};

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string func;
    Attributes attributes;
    std::string why;
    std::string skipTime = kSkipTimes[0];
    /// The tutorial holds every touch before the step.
    bool swallow = true;
    /// A wait that never ends follows the step, so that what the step leaves on the screen stands.
    bool thenWait = false;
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

/// Shard and whether the tutorial may be skipped.
using SweepParam = std::tuple<int, bool>;

class TutorialStepSweep : public TutorialPlay, public testing::WithParamInterface<SweepParam> {
protected:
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

    /// Plays the case and answers whether the player had the bottom bar within the time.
    bool reachesTheBottomBar(const Case& sweep, bool skippable)
    {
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
            if (bottomBarReached())
                return SSTimer::getTimeCountMS() - start <= within;
        } while (SSTimer::getTimeCountMS() - start <= within);
        return false;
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
    const std::vector<Case> cases = sweepCases();
    bool plantedSeen = false;
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& sweep = cases[index];
        plantedSeen = plantedSeen || sweep.func == kPlanted;
        if (static_cast<int>(index % kShards) != shard)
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
    EXPECT_TRUE(plantedSeen) << "a step that the game registers is swept without a row of its own";
}

INSTANTIATE_TEST_SUITE_P(Shards, TutorialStepSweep, testing::Combine(testing::Range(0, kShards), testing::Bool()),
                         [](const testing::TestParamInfo<SweepParam>& info) {
                             return std::string(std::get<1>(info.param) ? "Skippable" : "Unskippable") +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
