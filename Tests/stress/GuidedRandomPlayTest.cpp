#include "Engine/core/Clock.h"
#include "Engine/widgets/Panel.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/StressJourney.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/pve/CPveFightResult.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

using namespace engine;

namespace {

/// A new player who follows the guide through the sample script, but between its taps does what a restless player
/// does: taps anywhere, drags and turns the wheel over the city and the map, presses back, taps the control that the
/// guide will point at before it does, waits, and now and then loses the connection. Whatever he does, a running
/// tutorial must leave him a way on within a bound: a control that the guide points at, words that wait for a tap, or
/// a screen of his own; the skip button alone, over a mask that holds every touch, is a way out and holds only as
/// long. A guide that he follows must lead somewhere, not round the same control for ever. The mask must leave the
/// city usable once no tutorial runs, and nothing may crash. A player who quits the game at its quit box launches it
/// again and logs in.
///
/// STRESS_SEED is added to each test's seed; STRESS_SECONDS is the virtual time that each plays; STRESS_SCREEN plays
/// it on another screen, as 768x1024 for a tablet.
class GuidedRandomPlay : public TutorialPlay, public testing::WithParamInterface<int> {
public:
    /// The game watches its connection as a phone does: a connection that the server has closed without the game
    /// hearing of it (a second drop soon after a reconnect) is found by the connection test, as it is on a phone,
    /// where without it every request went nowhere and the guide led round a build that never left.
    GuidedRandomPlay() : TutorialPlay(Graphics::OnlyForShots, StressJourney::screenSetting()) { m_watchdogs = true; }

    /// How long a running tutorial may go without a step of its own and without a way on for the player: longer than
    /// any wait of the script (a farm's build, a battle's record, a march).
    static constexpr auto kStallBound = std::chrono::seconds(300);
    /// How often the player may tap the one control that the guide points at, within one tutorial, before anything
    /// comes of it (a building begun or finished, a mark, the tutorial's end): a restless player undoes a step now
    /// and then, and the guide leads him to the same control again, but not this often. Turning the field's chooser
    /// to its farm by random taps and swipes took up to 33 in 221 hour-long runs; the loops found went on for ever.
    static constexpr int kLoopBound = 60;

    /// What a new player of the sample world has and the sample player has not: no league, and a dock, which the
    /// expedition guide waits for.
    void arrangeANewPlayer()
    {
        player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
        sandbox::Building& dock = player().state<sandbox::City>().buildings[sample::kDockSlot];
        dock.type = BuildingType::Expedition;
        dock.level = 1;
    }

    void play(uint64_t seed, Seconds length)
    {
        m_seed = seed;
        m_random.seed(seed);
        const int64_t end = now() + std::chrono::duration_cast<std::chrono::milliseconds>(length).count();
        m_lastProgress = now();
        m_lastWayOn = now();
        m_freeSince.reset();
        host.on("ExitGame", [this](const ScriptedHost::Arguments&) { m_quitting = true; });
        while (now() < end && !runner().isTutorialDone(kLastTutorial)) {
            if (m_quitting)
                comeBack();
            watch();
            if (HasFailure())
                return;
            if (below(100) < kOffScript)
                offScript();
            else
                followTheGuide();
        }
    }

    /// Once the run is over: a tutorial still running is followed to where it may be skipped, and skipped; a battle
    /// that plays outside the tutorial is closed; the screens over the city are closed, and the city's bag opens to a
    /// tap.
    void expectAUsableCity()
    {
        const auto busy = [] { return runner().isInAnyTutorial() || isOpen<SceneCSBUI>(); };
        // A tutorial that ends may start the next a moment later, which the mask then holds the bag for: the player
        // is through once none has run for five seconds.
        int idle = 0;
        for (int move = 0; move < 300 && idle < 10; ++move) {
            if (!busy()) {
                ++idle;
                pass(30);
                continue;
            }
            idle = 0;
            if (isReachable("m_pButtonConfirm")) {
                tap("m_pButtonConfirm");
            } else if (skipShown() && isReachable(mask()->getNextButton())) {
                tap(mask()->getNextButton());
            } else if (runner().isInAnyTutorial()) {
                followTheGuide();
            } else if (isOpen<CPveFightResult>() && isReachable("m_pButton_1")) {
                tap("m_pButton_1");
            } else if (isReachable("m_pButton_3")) {
                tap("m_pButton_3");
            } else if (isReachable("Panel_1")) {
                tap("Panel_1");
            }
            pass(30);
        }
        if (busy())
            return; // a tutorial that may not be skipped, or a battle that does not end: the run has said what it met
        for (int window = 0; window < 12 && !isReachable("m_pLayerBag"); ++window) {
            UIManager::singleton()->closeAllAutoCloseDialog(false);
            // The world map, which the back key does not leave, its controls and the main screen's bars, which the
            // player may have hidden, and the bottom bar's second page, which he may have turned to. A battle's
            // result that a skip left over the city is left by its Done, as the back key asks to quit the game there.
            if (isOpen<CPveFightResult>() && isReachable("m_pButton_1"))
                tap("m_pButton_1");
            else if (isReachable("m_pMainui"))
                tap("m_pMainui");
            else if (isReachable("m_pLayerCollect") && !isReachable("m_pLayerBag"))
                tap("m_pLayerCollect"); // the map's controls, hidden with the main screen's bars
            else if (isReachable("m_pBtnOptions"))
                tap("m_pBtnOptions");
            else
                pressBack();
            advance(1s);
        }
        if (!isReachable("m_pLayerBag"))
            shot("guided-random-play-no-bag");
        ASSERT_TRUE(isReachable("m_pLayerBag"))
            << "seed " << m_seed << ": the city's bag is out of reach after the tutorial; open: " << openDialogs();
        tap("m_pLayerBag");
        EXPECT_TRUE(stepUntil([] { return _findDialog("bag") != nullptr; })) << "the bag does not open";
    }

    void report(uint64_t seed) const
    {
        std::string reached;
        for (int id : m_reached)
            reached += (reached.empty() ? "" : ",") + std::to_string(id);
        int done = 0;
        for (int id = 1; id <= kLastTutorial; ++id)
            done += runner().isTutorialDone(id) ? 1 : 0;
        std::printf("seed %llu: %lld s of play, %d guided taps, %d off-script moves, %d dropped connections, %d quits, "
                    "tutorials reached %s, done %d, ended in %d, at most %d guided taps on one control for nothing, "
                    "at most %lld s with only the skip button (%s)\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(m_played / 1000), m_guidedTaps,
                    m_offScript, m_drops, m_quits, reached.c_str(), done, runner().getCurrentId(), m_mostRounds,
                    static_cast<long long>(m_longestSkipOnly / 1000), m_longestSkipOnlyAt.c_str());
    }

private:
    static constexpr int kLastTutorial = 18;
    /// The share of moves, in percent, that are the player's own rather than the guide's.
    static constexpr int kOffScript = 35;

    static int64_t now() { return Clock::monotonicMillis(); }

    /// With STRESS_TRACE set, what the run meets and does, by the virtual second, to follow a failing seed.
    static bool tracing()
    {
        static const bool on = std::getenv("STRESS_TRACE") != nullptr;
        return on;
    }

    static void trace(const std::string& line)
    {
        if (tracing())
            std::printf("%lld s: %s\n", static_cast<long long>(now() / 1000), line.c_str());
    }

    int below(size_t limit) { return static_cast<int>(m_random() % limit); }

    Vec2 anyPoint()
    {
        const Size screen = director().getWinSize();
        return {static_cast<float>(below(static_cast<size_t>(screen.width))),
                static_cast<float>(below(static_cast<size_t>(screen.height)))};
    }

    /// Moves the game on by a few frames, and counts the time played.
    void pass(int frames)
    {
        const int64_t before = now();
        step(frames);
        m_played += now() - before;
    }

    void pause(Seconds time)
    {
        const int64_t before = now();
        advance(time);
        m_played += now() - before;
    }

    /// What tells a running tutorial's step from another's: the step to come and the waiting guides.
    using Progress = std::tuple<int, const TiXmlElement*, size_t, const void*>;
    static Progress progress()
    {
        const auto& stack = runner().getCallStack();
        return {runner().getCurrentId(), runner().getNextStep(), stack.size(),
                stack.empty() ? nullptr : static_cast<const void*>(stack.front())};
    }

    /// The control that the guide points at, when the player can see it.
    static Widget* pointedAt()
    {
        Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        if (!focus || !mask()->isHoleActive() || !focus->isVisibleInTree())
            return nullptr;
        const Size screen = director().getWinSize();
        const Vec2 middle = mask()->getFocusRect().center();
        return middle.x >= 0 && middle.y >= 0 && middle.x <= screen.width && middle.y <= screen.height ? focus
                                                                                                       : nullptr;
    }

    /// A control that the guide has marked for the player to use in his own time.
    static Node* marked()
    {
        Node* found = nullptr;
        scene()->forEachDescendant([&](Node& node) {
            if (!found && node.getName() == "__focus_node" && node.isVisibleInTree())
                found = node.getParent();
        });
        return found;
    }

    /// What the guide points at when the player cannot see it: a hidden control, or one off the screen.
    static std::string unseenFocus()
    {
        const Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        if (!focus)
            return "nothing";
        const Rect hole = mask()->getFocusRect();
        char place[96];
        std::snprintf(place, sizeof place, " at %.0f,%.0f %.0fx%.0f", hole.origin.x, hole.origin.y, hole.size.width,
                      hole.size.height);
        return "nothing (" + focus->getName() + (focus->isVisibleInTree() ? "" : ", hidden,") + place +
               (mask()->isHoleActive() ? "" : ", no hole") + ")";
    }

    static bool talkWaits() { return overlay() && overlay()->isVisibleInTree() && overlay()->isTouchEnabled(); }

    static bool skipShown()
    {
        const Widget* skip = mask() ? mask()->getNextButton() : nullptr;
        return skip && skip->isVisibleInTree() && skip->isEnabled();
    }

    static bool videoRuns() { return video() && video()->isWorkerRunning(); }

    /// What changes when a building is begun, finished or lost on the server: each slot's type, level and state.
    uint64_t citySignature()
    {
        uint64_t signature = 0;
        for (const auto& [slot, building] : player().state<sandbox::City>().buildings)
            signature = signature * 31 + static_cast<uint64_t>(slot) * 1'000'003U +
                        static_cast<uint64_t>(building.type) * 10'007U + static_cast<uint64_t>(building.level) * 101U +
                        static_cast<uint64_t>(building.state);
        return signature;
    }

    /// The player quit at the game's quit box: he launches it again, and the tutorial goes on from its last end.
    void comeBack()
    {
        m_quitting = false;
        ++m_quits;
        trace("the player quits the game in " + whereItStands() + " and comes back");
        logInAgain();
        forgetRounds();
    }

    void forgetRounds()
    {
        m_rounds.clear();
        m_roundsCity = citySignature();
    }

    /// Counts a guided tap on `name`, and fails when the guide has led to it too often for nothing: since the tutorial
    /// began, since a building changed and since a control was marked.
    void countRound(const std::string& name)
    {
        const int rounds = ++m_rounds[name];
        m_mostRounds = std::max(m_mostRounds, rounds);
        if (rounds < kLoopBound)
            return;
        shot("guided-random-play-loop");
        ADD_FAILURE() << "seed " << m_seed << ": the guide leads " << rounds << " times to " << name
                      << " and nothing comes of it, in " << whereItStands() << "; open: " << openDialogs();
    }

    /// Holds the run's rules at this moment: a running tutorial gives a way on or moves within the bound, and a mask
    /// left over no tutorial takes no touch from the city.
    void watch()
    {
        if (runner().getCurrentId() != 0)
            m_reached.insert(runner().getCurrentId());
        // What ends a round of the guide: another tutorial, a building begun or finished, a new mark.
        const bool markShown = marked() != nullptr;
        if (runner().getCurrentId() != m_roundsTutorial || (markShown && !m_markWasShown) ||
            citySignature() != m_roundsCity) {
            m_roundsTutorial = runner().getCurrentId();
            forgetRounds();
        }
        m_markWasShown = markShown;
        const bool running = runner().isInAnyTutorial();
        const Progress at = progress();
        const bool wayOn = !running || at != m_progress || pointedAt() || marked() || talkWaits() || videoRuns();
        if (wayOn || skipShown())
            m_lastProgress = now();
        // The skip button is a way out rather than on: a mask that holds every touch and offers nothing else stalls.
        const CTutorialUI* held = mask();
        if (wayOn || !held || !held->isVisibleInTree() || !held->isTouchEnabled()) {
            m_lastWayOn = now();
        } else if (now() - m_lastWayOn > m_longestSkipOnly) {
            m_longestSkipOnly = now() - m_lastWayOn;
            m_longestSkipOnlyAt = whereItStands();
        }
        m_progress = at;
        if (tracing()) {
            const std::string open = openDialogs();
            if (open != m_open)
                trace("open: " + open);
            m_open = open;
        }
        if (now() - m_traced > 5000) {
            m_traced = now();
            trace("in " + whereItStands() + ", pointing at " + (pointedAt() ? pointedAt()->getName() : unseenFocus()) +
                  (marked() ? ", a control marked" : "") + (talkWaits() ? ", words wait" : "") +
                  (skipShown() ? ", skip shown" : "") + (videoRuns() ? ", a battle plays" : "") +
                  "; open: " + openDialogs());
        }
        const int64_t bound = std::chrono::duration_cast<std::chrono::milliseconds>(kStallBound).count();
        if (now() - m_lastProgress > bound) {
            shot("guided-random-play-stall");
            ADD_FAILURE() << "seed " << m_seed << ": the guide leaves no way on for " << kStallBound.count() << " s in "
                          << whereItStands() << "; open: " << openDialogs();
            return;
        }
        if (now() - m_lastWayOn > bound) {
            shot("guided-random-play-only-skip");
            ADD_FAILURE() << "seed " << m_seed << ": the mask holds every touch and offers only the skip button for "
                          << kStallBound.count() << " s in " << whereItStands() << "; open: " << openDialogs();
            return;
        }
        // Counted from the first look that finds no tutorial running: a tutorial that ended in the last frame of a
        // long wait has had no pass yet to look for the next, or to close the mask, and was not left three seconds.
        if (running) {
            m_freeSince.reset();
        } else if (!m_freeSince) {
            m_freeSince = now();
        } else if (now() - *m_freeSince > 3000) {
            const CTutorialUI* left = mask();
            if (left && left->isVisibleInTree() && left->isTouchEnabled()) {
                shot("guided-random-play-mask-left");
                ADD_FAILURE() << "seed " << m_seed << ": the mask takes the city's touches with no tutorial running";
            }
        }
    }

    static std::string openDialogs()
    {
        std::string names;
        for (const auto& dialog : UIManager::singleton()->getMainLayer()->getChildren())
            if (const auto* shown = dynamic_cast<const IBaseDialog*>(dialog.get()); shown && dialog->isVisible())
                names += (names.empty() ? "" : ", ") + shown->getUIName();
        return names.empty() ? "nothing" : names;
    }

    /// Does what the guide asks, when it asks something: a tap on the control it points at, or a swipe across it
    /// when taps leave it there; a tap on the words that wait for one; a tap on what it has marked.
    void followTheGuide()
    {
        if (Widget* focus = pointedAt()) {
            const std::optional<Vec2> reachable = reachablePoint(*focus);
            if (!reachable) {
                // Another screen, or a control of the main screen, lies over all of it: the player clears it away.
                trace("the guide points at " + focus->getName() + " under " + whatLiesOver(*focus));
                if (below(2) == 0)
                    leaveTheScreen();
                else
                    drag(anyPoint(), anyPoint(), 2 + below(10));
                pass(10 + below(30));
                return;
            }
            const Vec2 middle = *reachable;
            m_sameFocusTaps = focus == m_lastFocus ? m_sameFocusTaps + 1 : 0;
            m_lastFocus = focus;
            ++m_guidedTaps;
            countRound(focus->getName());
            if (m_sameFocusTaps >= 2 && below(2) == 0) {
                // A page view under the hole turns by a swipe.
                const float way = below(2) == 0 ? -220.f : 220.f;
                trace("a swipe on " + focus->getName() + " where the guide points");
                drag(middle, middle + Vec2{way, 0});
            } else {
                trace("a tap on " + focus->getName() + (greyed(*focus) ? ", greyed," : "") + " where the guide points");
                tapAt(middle);
            }
            pass(10 + below(30));
            return;
        }
        if (talkWaits()) {
            ++m_guidedTaps;
            tapAt({384, 700});
            pass(10 + below(30));
            return;
        }
        if (Node* mark = marked(); mark && below(4) == 0) {
            ++m_guidedTaps;
            tapAt(middleOf(*mark));
            pass(20);
            return;
        }
        // The guide asks nothing now: it waits for a timer, a screen or the server, or it has left a screen to the
        // player, who leaves it in his own time.
        if (!videoRuns() && below(8) == 0)
            leaveTheScreen();
        pass(6 + below(30));
    }

    /// The screen that a node stands on: the dialog that holds it, or null.
    static const IBaseDialog* screenOf(const Node* node)
    {
        for (; node; node = node->getParent())
            if (const auto* dialog = dynamic_cast<const IBaseDialog*>(node))
                return dialog;
        return nullptr;
    }

    /// Whether a control, or a control that holds it, is greyed out: the player still sees it.
    static bool greyed(const Widget& control)
    {
        for (const Widget* widget = &control; widget; widget = widget->getWidgetParent())
            if (!widget->isEnabled())
                return true;
        return false;
    }

    /// Whether a control draws nothing of its own, so that the player sees what lies under it: a bare layer, or a
    /// panel with no ground, as a building ring's back layer, which closes the ring at a tap.
    static bool drawsNothing(const Widget& widget)
    {
        if (typeid(widget) == typeid(Widget))
            return true;
        const auto* panel = dynamic_cast<const Panel*>(&widget);
        return panel && typeid(widget) == typeid(Panel) && !panel->hasBackground();
    }

    /// What takes a touch at the middle of the hole, and the screen it stands on, for the trace.
    static std::string whatLiesOver(const Widget& focus)
    {
        const Widget* top = Widget::topmostAt(mask()->getFocusRect().center());
        if (!top)
            return "nothing that listens";
        const IBaseDialog* screen = screenOf(top);
        return top->getName() + " of " + (screen ? screen->getUIName() : std::string("no screen")) +
               (greyed(focus) ? ", greyed" : "");
    }

    /// Where a tap reaches the control that the guide points at, as a player taps the part of it that he sees: its
    /// middle when nothing lies over that, else another point of the hole; none when it is covered all over. A
    /// greyed control is tapped too where nothing of another screen takes the touch first, as a player taps the
    /// control that the hand points at (the ten draws' Close, greyed while their cards still turn, whose screen
    /// takes the tap to move them on); and so is a control under a layer of its own screen that draws nothing,
    /// which the player does not see (a building's ring, open over the tavern, closes at that tap).
    std::optional<Vec2> reachablePoint(const Widget& focus) const
    {
        const Rect hole = mask()->getFocusRect();
        const Size screen = director().getWinSize();
        const bool listens = focus.isTouchEnabled();
        const bool passesOn = !listens || !focus.isSwallowTouches();
        const bool dimmed = greyed(focus);
        const auto reaches = [&](Vec2 point) {
            if (point.x < 0 || point.y < 0 || point.x > screen.width || point.y > screen.height)
                return false;
            const Widget* top = Widget::topmostAt(point);
            if (dimmed)
                return focus.hitTest(point) && (!top || screenOf(top) == screenOf(&focus));
            if (listens && !focus.acceptsTouchAt(point))
                return false;
            return top == &focus || (top && top->isDescendantOf(&focus) && !listens) ||
                   (passesOn && (!top || focus.isDescendantOf(top))) ||
                   (top && !focus.isDescendantOf(top) && drawsNothing(*top) && screenOf(top) == screenOf(&focus));
        };
        if (reaches(hole.center()))
            return hole.center();
        constexpr int kSteps = 6;
        for (int row = 1; row < kSteps; ++row) {
            for (int column = 1; column < kSteps; ++column) {
                const Vec2 point{hole.origin.x + hole.size.width * column / kSteps,
                                 hole.origin.y + hole.size.height * row / kSteps};
                if (reaches(point))
                    return point;
            }
        }
        return std::nullopt;
    }

    /// What a player does to leave a screen: the result's Done, a close button, or the back key.
    void leaveTheScreen()
    {
        if (isOpen<CPveFightResult>() && isReachable("m_pButton_1"))
            tap("m_pButton_1");
        else if (below(2) == 0 && isReachable("m_pBtnClose"))
            tap("m_pBtnClose");
        else
            pressBack();
    }

    void offScript()
    {
        ++m_offScript;
        const int roll = below(100);
        if (roll < 25) {
            const Vec2 point = anyPoint();
            const Widget* top = Widget::topmostAt(point);
            trace("a tap anywhere, on " + (top ? top->getName() : std::string("nothing")));
            tapAt(point);
            pass(1 + below(10));
        } else if (roll < 45) {
            tapAnyControl();
        } else if (roll < 58) {
            drag(anyPoint(), anyPoint(), 2 + below(10));
        } else if (roll < 63) {
            turnWheel(anyPoint(), static_cast<float>(below(7) - 3));
        } else if (roll < 73) {
            pressBack();
            pass(1 + below(10));
        } else if (roll < 88) {
            tapTheControlToCome();
        } else if (roll < 99 || below(4) != 0) {
            pause(std::chrono::seconds(1 + below(15)));
        } else {
            ++m_drops;
            trace("the connection drops in " + whereItStands());
            server.dropConnections();
            pass(10);
            // The tutorial starts again from its first step.
            forgetRounds();
        }
    }

    /// A touchable control on the screen, whatever is above it; never the skip button, which would end the run, and
    /// never one whose middle lies off the screen, where no finger reaches (a panel slid away, a list scrolled).
    void tapAnyControl()
    {
        std::vector<Vec2> targets;
        const Widget* skip = mask() ? mask()->getNextButton() : nullptr;
        const Rect screen{{0, 0}, director().getWinSize()};
        scene()->forEachDescendant([&](Node& node) {
            const auto* widget = dynamic_cast<const Widget*>(&node);
            if (widget && widget != skip && widget->isTouchEnabled() && node.isVisibleInTree() &&
                screen.contains(middleOf(node)))
                targets.push_back(middleOf(node));
        });
        if (targets.empty())
            return;
        const Vec2 point = targets[below(targets.size())];
        if (skip && skip->isVisibleInTree() && onScreen(*skip).contains(point))
            return;
        const Widget* top = Widget::topmostAt(point);
        trace("a tap on " + (top ? top->getName() : std::string("nothing")));
        tapAt(point);
        pass(1 + below(10));
    }

    /// A tap on a control that a later step of the running tutorial names, before the guide points at it.
    void tapTheControlToCome()
    {
        std::vector<std::string> names;
        int looked = 0;
        for (const TiXmlElement* step = runner().getNextStep(); step && looked < 3;
             step = step->NextSiblingElement(), ++looked) {
            const auto collect = [&](const auto& self, const TiXmlElement* element) -> void {
                if (const char* node = element->Attribute("node"); node && element->Attribute("ui"))
                    names.emplace_back(node);
                for (const TiXmlElement* child = element->FirstChildElement(); child;
                     child = child->NextSiblingElement())
                    self(self, child);
            };
            collect(collect, step);
        }
        if (names.empty())
            return;
        const std::string name = names[below(names.size())];
        // A path of the city's ring ("menu_operate/info") or a slot's number is named the game's way, not a node's.
        if (name.find('/') != std::string::npos || std::isdigit(static_cast<unsigned char>(name[0])))
            return;
        Node* control = findControl(name);
        if (!control || !control->isVisibleInTree() ||
            !Rect{{0, 0}, director().getWinSize()}.contains(middleOf(*control)))
            return;
        trace("an early tap on " + name);
        tapAt(middleOf(*control));
        pass(1 + below(20));
    }

    std::mt19937_64 m_random;
    uint64_t m_seed = 0;
    Progress m_progress;
    int64_t m_lastProgress = 0;
    int64_t m_lastWayOn = 0;
    int64_t m_longestSkipOnly = 0;
    std::string m_longestSkipOnlyAt = "nowhere";
    /// When the run first found no tutorial running, since one last ran.
    std::optional<int64_t> m_freeSince;
    int64_t m_traced = 0;
    std::string m_open;
    int64_t m_played = 0;
    Widget* m_lastFocus = nullptr;
    int m_sameFocusTaps = 0;
    int m_guidedTaps = 0;
    int m_offScript = 0;
    int m_drops = 0;
    int m_quits = 0;
    bool m_quitting = false;
    std::set<int> m_reached;
    /// Guided taps by control since the last round's end.
    std::map<std::string, int> m_rounds;
    int m_roundsTutorial = 0;
    uint64_t m_roundsCity = 0;
    bool m_markWasShown = false;
    int m_mostRounds = 0;
};

} // namespace

TEST_P(GuidedRandomPlay, EveryTutorialLeavesTheRestlessPlayerAWayOn)
{
    const uint64_t offset = StressJourney::setting("STRESS_SEED", 0);
    // Printed first, so that it stands above a crash.
    std::printf("to repeat this run: STRESS_SEED=%llu\n", static_cast<unsigned long long>(offset));
    std::fflush(stdout);

    arrangeANewPlayer();
    enterAsNewPlayer();
    ASSERT_TRUE(runner().isInAnyTutorial());
    const uint64_t seed = offset * 100 + static_cast<uint64_t>(GetParam());
    play(seed, std::chrono::seconds(StressJourney::setting("STRESS_SECONDS", 300)));
    report(seed);
    if (HasFailure())
        return;
    expectAUsableCity();
}

INSTANTIATE_TEST_SUITE_P(Seed, GuidedRandomPlay, testing::Range(0, 4));
