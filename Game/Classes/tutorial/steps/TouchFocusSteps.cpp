// The steps that make the player touch one control: "Click" focuses it with the mask and waits until it is used,
// "SetTouchSwallow" switches the mask's hold on every touch, "FocusControl" decorates a control with a layout of its
// own, and "RemoveTouchEvent" strips a control's touch callback. Each class is registered under its script name and
// used only through it.

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Widget.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/CallbackOwner.h"
#include "base/DelayCaller.h"
#include "map/world/RurerevMap.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/WidgetFinder.h"
#include "tutorial/steps/CityWatches.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr const char* kFocusNodeName = kGuideMarkName;
constexpr int kFocusNodeZOrder = 1000;
/// The battle video's tutorial event that a decoration step listens for.
constexpr uint32_t kVideoTutorialEvent = 20;
/// A guided row of a list is looked at on the list at the end of every frame, while the player may scroll it.
constexpr const char* kRowWatchKey = "tut_row";
constexpr float kRowScrollSeconds = 0.3f;
/// How often a step that points into the city looks, on the mask, whether the player has left the city.
constexpr const char* kCityWatchKey = "tut_city";
constexpr double kCityWatchSeconds = 0.25;
constexpr const char* kCityDialog = "maincity";
/// The main screen's button that leads from the world map home to the city.
constexpr const char* kMainScreen = "main";
constexpr const char* kCityButton = "m_pMainui";

/// How long a guided tap waits for its control while the mask holds every touch. A control that has not come by
/// then never will (the script names one that does not exist): the tutorial ends rather than hold the screen for
/// ever. While the mask lets touches through the wait goes on, as the control may come of what the player does.
constexpr int kControlWaitMs = 30'000;

/// The current click has happened, or the click step has given up. Shared by every click step.
bool s_clickDone = false;

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

void showMask()
{
    if (!s_tutorialUI)
        CTutorialUI::showUI(true);
}

/// Clears the mask's focus; `holeActive` keeps touches held while no control is focused.
void clearFocus(bool holeActive)
{
    if (s_tutorialUI)
        s_tutorialUI->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, holeActive);
}

std::string textAttribute(const TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? value : "";
}

const char* orNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

/// Leads the player to click or touch one control, and finishes once it has been used.
class TutFunc_Click : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement* element) override
    {
        showMask();
        disarm();
        auto run = std::make_shared<Run>();
        run->ui = textAttribute(element, "ui");
        run->node = textAttribute(element, "node");
        run->file = textAttribute(element, "file");
        run->mask = textAttribute(element, "mask");
        run->touch = textAttribute(element, "touch");
        m_force = 1;
        element->Attribute("force", &m_force);
        element->Attribute("wait", &run->wait);
        element->Attribute("keepmask", &run->keepMask);
        double offset = 0;
        if (element->Attribute("x", &offset))
            run->x = static_cast<float>(offset);
        offset = 0;
        if (element->Attribute("y", &offset))
            run->y = static_cast<float>(offset);
        run->force = m_force;
        run->line = element->Row();
        s_clickDone = false;
        m_run = run;

        if (run->ui.empty() || run->node.empty()) {
            s_clickDone = true;
            clearFocus(true);
            runner().Next(this);
            return;
        }
        findWidgetAsync(run->ui, run->node, guarded([this, run](Widget* control) {
                            if (run->answered)
                                return;
                            run->answered = true;
                            onFound(control, run);
                        }));
        awaitControl(run);
        if (run->ui == kCityDialog || run->ui == kMainScreen)
            watchCity(run);
    }

    /// A step removed before its click leaves nothing behind that could finish a later one, nor its hand and hole on
    /// the control: a guide that ends on a server's answer removes the child that still points.
    void clear() override
    {
        if (const RunPtr run = m_run.lock(); run && run->armed && s_tutorialUI) {
            const Widget* focus = s_tutorialUI->getFocusWidget();
            if (focus && (focus == run->control.get() || (run->ledHome && focus == run->home.get())))
                clearFocus(true);
        }
        disarm();
    }

    int next() override { return s_clickDone ? 0 : 1; }

private:
    /// One run of the step: what it was given and what it changed.
    struct Run {
        std::string ui, node, file, mask, touch;
        int force = 1;
        int wait = 0;
        int keepMask = 0;
        float x = 0;
        float y = 0;
        bool answered = false;
        bool armed = true;
        /// The line of the script that holds the step, and how often the control was asked for.
        int line = 0;
        unsigned asks = 0;
        engine::WeakRef<Widget> control;
        /// What the control had before the step wrapped it, to put back if the step ends first.
        Widget::ClickCallback savedClick;
        Widget::TouchCallback savedTouch;
        bool wrappedClick = false;
        bool wrappedTouch = false;
        bool watchesExit = false;
        /// The list row that holds the control, when it lies in one, and where the list stood at the last look.
        engine::WeakRef<engine::TableView> rowList;
        engine::WeakRef<engine::TableViewCell> rowCell;
        int rowIndex = engine::TableViewCell::kNoIndex;
        engine::Vec2 listOffset;
        /// Where the list came to rest after the step scrolled it to the row, so that it scrolls there once.
        std::optional<engine::Vec2> scrolledTo;
        bool scrolling = false;
        /// The player is on the world map, and the step points at the City button until the city is back.
        bool ledHome = false;
        /// The control has been used: the step waits only for the runner to take it off.
        bool used = false;
        /// The City button pointed at meanwhile.
        engine::WeakRef<Widget> home;
    };
    using RunPtr = std::shared_ptr<Run>;

    static engine::Rect worldBox(const engine::Node& node)
    {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 low = node.convertToWorldSpace({0, 0});
        const engine::Vec2 high = node.convertToWorldSpace({size.width, size.height});
        return {{std::min(low.x, high.x), std::min(low.y, high.y)},
                {std::abs(high.x - low.x), std::abs(high.y - low.y)}};
    }

    static bool liesWithin(const engine::Rect& inner, const engine::Rect& outer)
    {
        constexpr float kSlack = 0.5f;
        return inner.minX() >= outer.minX() - kSlack && inner.minY() >= outer.minY() - kSlack &&
               inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
    }

    /// A control in a list's row may be scrolled by the player, who drags the row the hole lets him touch: the row
    /// then slides under the list's edge, or leaves the list, whose cell the list gives to another row. A cell given
    /// to another row loses the hole at once, in the frame it changed, since the hole would follow it and lead the
    /// player's tap to that row. Once the list rests, the row is scrolled back into sight, or the control is looked
    /// for again.
    void watchRow(Widget& control, const RunPtr& run)
    {
        engine::TableViewCell* cell = nullptr;
        engine::TableView* list = nullptr;
        for (engine::Node* walk = control.getParent(); walk && !list; walk = walk->getParent()) {
            if (!cell)
                cell = dynamic_cast<engine::TableViewCell*>(walk);
            else
                list = dynamic_cast<engine::TableView*>(walk);
        }
        if (!list || cell->getIndex() == engine::TableViewCell::kNoIndex)
            return;
        run->rowList = list;
        run->rowCell = cell;
        run->rowIndex = cell->getIndex();
        run->listOffset = list->getContentOffset();
        run->scrolledTo.reset();
        run->scrolling = false;
        list->unschedule(kRowWatchKey);
        list->scheduleFrameEnd(kRowWatchKey, [this, run] { lookAtRow(run); });
    }

    void lookAtRow(const RunPtr& run)
    {
        engine::TableView* list = run->rowList.get();
        if (!list)
            return;
        if (!run->armed || !run->answered) {
            list->unschedule(kRowWatchKey);
            return;
        }
        const engine::Vec2 offset = list->getContentOffset();
        const bool moved = offset != run->listOffset;
        run->listOffset = offset;
        const bool rests = !moved && !list->isScrolling() && list->getTouchCount() == 0;
        const engine::TableViewCell* cell = run->rowCell.get();
        Widget* control = run->control.get();
        if (!cell || !control || cell->getIndex() != run->rowIndex || !control->isDescendantOf(cell) ||
            !cell->isDescendantOf(list)) {
            letGo(run);
            if (!rests)
                return;
            list->unschedule(kRowWatchKey);
            lookAgain(run);
            return;
        }
        if (!rests)
            return;
        if (liesWithin(worldBox(*control), worldBox(*list)))
            return;
        if (std::exchange(run->scrolling, false))
            run->scrolledTo = offset;
        if (run->scrolledTo == offset)
            return;
        list->scrollToRow(run->rowIndex, kRowScrollSeconds);
        run->scrolling = true;
    }

    /// Puts back what the step did to the control it had found, and takes the hole off it: the mask holds every
    /// touch and points at nothing until the control is found again.
    static void letGo(const RunPtr& run)
    {
        if (Widget* old = run->control.get()) {
            if (run->wrappedClick)
                old->setClickCallback(run->savedClick);
            if (run->wrappedTouch)
                old->setTouchCallback(run->savedTouch);
            if (run->watchesExit)
                old->setOnExitCallback(nullptr);
            if (s_tutorialUI && s_tutorialUI->getFocusWidget() == old)
                clearFocus(true);
        }
        run->wrappedClick = run->wrappedTouch = run->watchesExit = false;
        run->control = nullptr;
    }

    /// Lets the control go, and asks for it again.
    void lookAgain(const RunPtr& run)
    {
        letGo(run);
        run->answered = false;
        findWidgetAsync(run->ui, run->node, guarded([this, run](Widget* control) {
                            if (run->answered || !run->armed)
                                return;
                            run->answered = true;
                            onFound(control, run);
                        }));
        awaitControl(run);
    }

    /// Gives the control that was asked for the time it may take to come.
    void awaitControl(const RunPtr& run)
    {
        if (run->answered)
            return;
        const unsigned ask = ++run->asks;
        DelayCaller::callOnce(
            this, [this, run, ask] { onControlLate(run, ask); }, kControlWaitMs);
    }

    void onControlLate(const RunPtr& run, unsigned ask)
    {
        if (!run->armed || run->answered || ask != run->asks)
            return;
        const bool holdsEveryTouch = s_tutorialUI && s_tutorialUI->isTouchEnabled() && !s_tutorialUI->getFocusWidget();
        if (!holdsEveryTouch) {
            DelayCaller::callOnce(
                this, [this, run, ask] { onControlLate(run, ask); }, kControlWaitMs);
            return;
        }
        const std::string why = "the guided tap of line " + std::to_string(run->line) + " (\"Click\", ui \"" + run->ui +
                                "\", node \"" + run->node + "\") found no such control in " +
                                std::to_string(kControlWaitMs / 1000) + " s";
        disarm();
        s_clickDone = true;
        runner().abandonTutorial(why);
    }

    /// A control of the city goes with the city when the player leaves for the world map, and the main screen hides
    /// those of its controls that serve the city alone (the quest tip); a screen that stands over the control and
    /// takes its own taps may take him there (a territory of the world trend, a place named in the chat). The step
    /// then points at the map's City button, and once the city is back it looks for its control there again.
    void watchCity(const RunPtr& run)
    {
        if (s_tutorialUI)
            s_tutorialUI->schedule(kCityWatchKey, kCityWatchSeconds, guarded([this, run](float) { lookAtCity(run); }));
    }

    void lookAtCity(const RunPtr& run)
    {
        // A control used already has done its part, however the scene changes before the step is taken off: the
        // World button that a guide points at leaves the city, and the clouds hold the step's end until the map is
        // shown.
        if (!run->armed || run->used) {
            if (s_tutorialUI)
                s_tutorialUI->unschedule(kCityWatchKey);
            return;
        }
        const bool cityShown = CMainCityUI::_getDialog() != nullptr;
        const bool ofTheCity = run->ui == kCityDialog;
        if (run->ledHome) {
            // The city's own control comes with the city, which answers the step once it has been added.
            if (cityShown && !ofTheCity) {
                run->ledHome = false;
                lookAgain(run);
            }
            return;
        }
        const RurerevMap* map = RurerevMap::getInstance();
        if (cityShown || !map || !map->isVisible())
            return;
        if (!ofTheCity) {
            const Widget* control = run->control.get();
            if (!run->answered || !control || control->isVisibleInTree())
                return;
        }
        run->ledHome = true;
        // Asked for while the city is closed, the city's control is given once the city has been added again.
        if (ofTheCity)
            lookAgain(run);
        findWidgetAsync(kMainScreen, kCityButton, guarded([run](Widget* button) {
                            if (!button || !run->armed || !run->ledHome || run->used || !s_tutorialUI)
                                return;
                            run->home = button;
                            s_tutorialUI->setCtrlFocus(button, orNull(run->file), orNull(run->mask), 0, 0, true);
                        }));
    }

    static void finished(const RunPtr& run, Widget* control, bool holeActive)
    {
        run->wrappedClick = run->wrappedTouch = false;
        if (!run->armed)
            return;
        run->used = true;
        clearFocus(holeActive);
        if (run->wait && control)
            control->setOnExitCallback(nullptr);
        run->watchesExit = false;
        s_clickDone = true;
        runner().Next(nullptr);
    }

    void onFound(Widget* control, const RunPtr& run)
    {
        if (!control || !s_tutorialUI) {
            s_clickDone = true;
            clearFocus(true);
            runner().Next(this);
            return;
        }
        run->control = control;
        run->ledHome = false;
        CTutorialUI& mask = *s_tutorialUI;
        if (!run->touch.empty()) {
            run->savedTouch = control->getTouchCallback();
            mask.setCtrlFocus(control, orNull(run->file), orNull(run->mask), run->x, run->y, run->force > 0);
            TouchPhase awaited = TouchPhase::Began;
            if (run->touch == "up") {
                awaited = TouchPhase::Ended;
            } else if (run->touch != "down") {
                s_clickDone = true;
                runner().Next(this);
                return;
            }
            run->wrappedTouch = true;
            control->setTouchCallback([run, awaited](Widget* sender, TouchPhase phase) {
                const Widget::TouchCallback own = run->savedTouch;
                if (phase != awaited) {
                    if (own)
                        own(sender, phase);
                    return;
                }
                sender->setTouchCallback(own);
                if (own)
                    own(sender, phase);
                finished(run, sender, false);
            });
        } else {
            run->savedClick = control->getClickCallback();
            mask.setCtrlFocus(control, orNull(run->file), orNull(run->mask), run->x, run->y, run->force > 0);
            if (run->force != 0 && run->savedClick) {
                if (run->force == 2) {
                    // The mask takes the touch and clicks for the player, so the control never sees it.
                    mask.setClickAction([run] {
                        if (Widget* target = run->control.get()) {
                            const Widget::ClickCallback own = run->savedClick;
                            own(target);
                        }
                        finished(run, run->control.get(), true);
                    });
                } else {
                    run->wrappedClick = true;
                    control->setClickCallback([run](Widget* sender) {
                        const Widget::ClickCallback own = run->savedClick;
                        sender->setClickCallback(own);
                        if (own)
                            own(sender);
                        finished(run, sender, true);
                    });
                }
            } else if (run->force != 0) {
                // A control without a click of its own: the first touch in the hole ends the step and goes on to it.
                mask.setInsideHoleAction([run] { finished(run, run->control.get(), true); });
            }
            if (run->force != 0 && run->keepMask) {
                mask.checkRectAndMove();
                mask.keepMask();
            }
        }
        watchRow(*control, run);
        if (run->wait) {
            run->watchesExit = true;
            control->setOnExitCallback([run] {
                run->watchesExit = false;
                if (s_tutorialUI && run->armed) {
                    run->used = true;
                    s_clickDone = true;
                    runner().Next(nullptr);
                }
            });
        }
    }

    void disarm()
    {
        dropCallbacks();
        const RunPtr run = m_run.lock();
        m_run.reset();
        if (!run)
            return;
        run->armed = false;
        if (engine::TableView* list = run->rowList.get())
            list->unschedule(kRowWatchKey);
        if (s_tutorialUI)
            s_tutorialUI->unschedule(kCityWatchKey);
        Widget* control = run->control.get();
        if (!control)
            return;
        if (run->wrappedClick)
            control->setClickCallback(run->savedClick);
        if (run->wrappedTouch)
            control->setTouchCallback(run->savedTouch);
        if (run->watchesExit)
            control->setOnExitCallback(nullptr);
        run->wrappedClick = run->wrappedTouch = run->watchesExit = false;
    }

    int32_t m_force = 1;
    /// Held by what the run installed (wrappers, actions, the finder's wait), never by the step, which is a static
    /// object that would otherwise keep a control's callbacks past the end of the program.
    std::weak_ptr<Run> m_run;
};

/// Switches the mask's hold on every touch on or off.
class TutFunc_SetTouchSwallow : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        int swallow = 1;
        if (element->Attribute("swallow", &swallow)) {
            s_touchSwallow = swallow != 0;
            if (s_touchSwallow)
                CTutorialUI::showUI(true);
            else
                CTutorialUI::closeUI(true);
        } else {
            s_touchSwallow = true;
            CTutorialUI::showUI(true);
        }
        runner().Next(nullptr);
    }
    void clear() override {}
};

/// Decorates a control with a layout of its own, or takes one decoration off. It stays until the runner goes on.
class TutFunc_FocusControl : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        showMask();
        const char* ui = element->Attribute("ui");
        const char* node = element->Attribute("node");
        if (!ui || !node)
            return;
        findWidgetAsync(ui, node, [file = textAttribute(element, "file")](Widget* control) {
            if (!control)
                return;
            if (file.empty()) {
                control->removeChildByName(kFocusNodeName, true);
                return;
            }
            SimpleCSReader reader;
            engine::Node* root = reader.Read(file);
            if (!root)
                return;
            control->addChild(root, kFocusNodeZOrder);
            root->setContentSize(control->getContentSize());
            root->setAnchorPoint({0, 0});
            engine::layOut(root);
            root->setName(kFocusNodeName);
        });
    }

    void clear() override { VideoBattleManager::singleton()->onUnregisterTutorialEvent(this, kVideoTutorialEvent); }
};

/// Takes a control's touch callback away.
class TutFunc_RemoveTouchEvent : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* ui = element->Attribute("ui");
        const char* node = element->Attribute("node");
        if (!ui || !node)
            return;
        // Only an answer given while the finder runs counts; one that comes later finds the lookup over.
        auto found = std::make_shared<engine::WeakRef<Widget>>();
        auto open = std::make_shared<bool>(true);
        findWidgetAsync(ui, node, [found, open](Widget* control) {
            if (*open)
                *found = control;
        });
        *open = false;
        if (Widget* control = found->get())
            control->setTouchCallback(nullptr);
        runner().Next(nullptr);
    }
    void clear() override {}
};

REGISTER_TUTORIAL_FUNCTION("Click", TutFunc_Click);
REGISTER_TUTORIAL_FUNCTION("SetTouchSwallow", TutFunc_SetTouchSwallow);
REGISTER_TUTORIAL_FUNCTION("FocusControl", TutFunc_FocusControl);
REGISTER_TUTORIAL_FUNCTION("RemoveTouchEvent", TutFunc_RemoveTouchEvent);

} // namespace
