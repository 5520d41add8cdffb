// "PageAt": leads the player to turn a paged list to one page. The mask holds a hole over the list, the effect
// layout points the way to swipe, and the step ends when the list rests on the wanted page. It knows both the
// engine's page view and the game's own.

#include "Engine/actions/Actions.h"
#include "Engine/widgets/PageView.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/framework/touch/CUIPageView.h"
#include "base/CallbackOwner.h"
#include "base/Logging.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/WidgetFinder.h"

#include <tinyxml.h>

#include <memory>
#include <string>

using engine::Node;
using engine::PageView;
using engine::Widget;

namespace {

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

/// Depth first, the node itself before its children.
template <class View>
View* findView(Node* node)
{
    if (auto* view = dynamic_cast<View*>(node))
        return view;
    for (const engine::Ref<Node>& child : node->getChildren())
        if (View* view = findView<View>(child.get()))
            return view;
    return nullptr;
}

void pointTowards(int current, int wanted)
{
    if (!s_tutorialUI)
        return;
    if (current < wanted)
        s_tutorialUI->playTimeline("right");
    else if (current > wanted)
        s_tutorialUI->playTimeline("left");
}

void endFocus()
{
    if (s_tutorialUI) {
        s_tutorialUI->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
        CTutorialUI::closeUI(true);
    }
}

class TutFunc_PageAt : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement* element) override
    {
        restore();
        if (!s_tutorialUI)
            CTutorialUI::showUI(true);
        const char* ui = element->Attribute("ui");
        const char* node = element->Attribute("node");
        const char* area = element->Attribute("area");
        if (!ui) {
            LOG_SERIOUS("Tutorial-PageAt: lost attribute 'ui'");
            return;
        }
        if (!node) {
            LOG_SERIOUS("Tutorial-PageAt: lost attribute 'node'");
            return;
        }
        if (!area) {
            LOG_SERIOUS("Tutorial-PageAt: lost attribute 'area'");
            return;
        }
        int wanted = 0;
        if (element->QueryIntAttribute("pos", &wanted) != TIXML_SUCCESS) {
            LOG_SERIOUS("Tutorial-PageAt: lost attribute 'pos'");
            return;
        }
        auto run = std::make_shared<Run>();
        run->wanted = wanted;
        run->ui = ui;
        run->area = area;
        run->file = element->Attribute("file") ? element->Attribute("file") : "";
        run->mask = element->Attribute("mask") ? element->Attribute("mask") : "";
        m_run = run;
        findWidgetAsync(ui, node, guarded([this, run](Widget* control) {
                            if (run->answered)
                                return;
                            run->answered = true;
                            onFound(control, run);
                        }));
    }

    /// A step removed before the list reached its page gives the list its own callback back, so that a later turn to
    /// that page ends no step of what runs then.
    void clear() override { restore(); }

private:
    struct Run {
        std::string ui, area, file, mask;
        int wanted = 0;
        bool answered = false;
        bool armed = true;
        engine::WeakRef<PageView> pages;
        PageView::TurnCallback savedTurn;
        engine::WeakRef<CUIPageView> gamePages;
        CUIPageView::PageCallback savedPage;
    };
    using RunPtr = std::shared_ptr<Run>;

    static void onFound(Widget* control, const RunPtr& run)
    {
        IBaseDialog* dialog = _findDialog(run->ui);
        if (!control || !s_tutorialUI) {
            runner().Next(nullptr);
            return;
        }
        Widget* area = nullptr;
        if (dialog) {
            bool asking = true;
            dialog->getWidgetAsync(run->area, [&area, &asking](Widget* found) {
                if (asking)
                    area = found;
            });
            asking = false;
        }
        if (!area) {
            // Nothing to hold the hole: the list is not led to its page, and the tutorial goes on.
            runner().Next(nullptr);
            return;
        }
        // Without a touch listener of its own the area lets the touches in the hole through to the list.
        area->setTouchEnabled(false);
        s_tutorialUI->setCtrlFocus(area, run->file.empty() ? nullptr : run->file.c_str(),
                                   run->mask.empty() ? nullptr : run->mask.c_str(), 0, 0, true);

        if (PageView* view = findView<PageView>(control)) {
            run->pages = view;
            run->savedTurn = view->getTurnCallback();
            pointTowards(view->getCurrentPageIndex(), run->wanted);
            view->setTurnCallback([run](PageView* sender) {
                const PageView::TurnCallback own = run->savedTurn;
                if (own)
                    own(sender);
                if (run->armed)
                    onTurned(run, sender);
            });
            return;
        }
        if (CUIPageView* view = findView<CUIPageView>(control)) {
            run->gamePages = view;
            run->savedPage = view->getCallback();
            view->setCallback([run](int page) {
                const CUIPageView::PageCallback own = run->savedPage;
                if (own)
                    own(page);
                if (!run->armed || page != run->wanted)
                    return;
                run->armed = false;
                endFocus();
                if (CUIPageView* pages = run->gamePages.get())
                    pages->setCallback(own);
                runner().Next(nullptr);
            });
        }
    }

    static void onTurned(const RunPtr& run, PageView* view)
    {
        const int current = view->getCurrentPageIndex();
        if (current != run->wanted) {
            pointTowards(current, run->wanted);
            return;
        }
        run->armed = false;
        endFocus();
        view->setTurnCallback(run->savedTurn);
        // Held on the wanted page for the steps that follow: the list is not unlocked again.
        view->setTouchLocked(true);
        view->runAction(engine::act::callWithNode(
            [current](Node* target) { static_cast<PageView*>(target)->jumpToPage(current); }));
        runner().Next(nullptr);
    }

    void restore()
    {
        dropCallbacks();
        const RunPtr run = m_run.lock();
        m_run.reset();
        if (!run || !run->armed)
            return;
        run->armed = false;
        if (PageView* view = run->pages.get())
            view->setTurnCallback(run->savedTurn);
        if (CUIPageView* view = run->gamePages.get())
            view->setCallback(run->savedPage);
    }

    /// Held by what the run installed (wrappers, actions, the finder's wait), never by the step, which is a static
    /// object that would otherwise keep a control's callbacks past the end of the program.
    std::weak_ptr<Run> m_run;
};

REGISTER_TUTORIAL_FUNCTION("PageAt", TutFunc_PageAt);

} // namespace
