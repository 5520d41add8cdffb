// The mask's skip button: when it shows, what its tap asks, and where it stands, off what the player needs to see.

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/frame/CContinualRunner.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/NextButtonPlace.h"
#include "tutorial/NothingToDoWatch.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

using namespace engine;

namespace {

/// How often a shown skip button looks again at what it hides when nothing that the engine counts has changed (a
/// sprite's picture changed, say).
constexpr uint32_t kNextButtonRecheckMs = 500;
/// The most nodes that the screens may hold for the button to look at them in every frame in which they change.
constexpr size_t kLookNodesAtEachChange = 1500;

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

void postSkipAll()
{
    CContinualRunner::singleton()->PostUserEvent([] { runner().SkipAllStep(); }, eEventPriority::Normal);
}

} // namespace

CTutorialUI::NextButtonScratch& CTutorialUI::nextButtonScratch()
{
    if (!m_nextButtonScratch)
        m_nextButtonScratch = std::make_unique<NextButtonScratch>();
    return *m_nextButtonScratch;
}

Rect CTutorialUI::nextButtonBox() const
{
    // As large as it stands once its press or its coming in has ended, whatever its scale now.
    const Vec2 scale(m_pNextButton->getScaleX(), m_pNextButton->getScaleY());
    m_pNextButton->setScale(1);
    bool shown = false;
    const Rect box = getRect(m_pNextButton, shown);
    m_pNextButton->setScale(scale.x, scale.y);
    return box;
}

void CTutorialUI::keepNextButtonOffTheGuide()
{
    CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
    if (!overlay || !m_pNextButton || !m_pNextButton->isVisible())
        return;
    // The guide's words may come, or change, after the button has found its place.
    const Size size = m_pNextButton->getContentSize();
    const Vec2 from = m_pNextButton->convertToWorldSpace({0, 0});
    const Vec2 to = m_pNextButton->convertToWorldSpace({size.width, size.height});
    if (overlay->hasPartOver(Rect(from, Size(to.x - from.x, to.y - from.y))))
        placeNextButton();
}

void CTutorialUI::keepNextButtonOffTheScreens()
{
    NextButtonScratch& scratch = nextButtonScratch();
    RoomMeasure& again = scratch.again;
    if (!m_pNextButton || !m_pNextButton->isVisible()) {
        again.look.end();
        scratch.placeFromLook = false;
        return;
    }
    // The screens below change while the button stands (a building's tip comes and takes touches, a list fills, a
    // countdown's time grows longer, a view scrolls, a dialog grows in): as soon as what they show has changed, and now
    // and then besides, it looks whether it hides more than where it was put, and finds a new place if so, in the frame
    // that shows the change. Where the screens are too busy for that (the world map's thousands of nodes) the look
    // takes a share of their nodes in each frame, so that no frame of it is long.
    if (std::exchange(scratch.placeFromLook, false)) {
        const Rect box = nextButtonBox();
        if (again.room.size == box.size) {
            const auto [place, hidden] =
                bestNextButtonPlace(again.room, nextButtonHome(box), getContentSize(), scratch);
            if (scratch.foundFree)
                putNextButtonAt(place, hidden, again.room.crowding(place));
            else
                placeNextButton();
        }
        return;
    }
    size_t budget = kLookNodesAFrame;
    if (!again.look.looking()) {
        const uint32_t now = SSTimer::getTimeCountMS();
        // On screens too busy to be looked at whole in a frame something moves in every frame (the world map's
        // marches): there it looks twice a second, as a look in every frame would make each frame longer.
        const bool changed =
            Node::shownChanges() != m_nextButtonSeenChanges && scratch.lookNodes <= kLookNodesAtEachChange;
        if (!changed && now - m_nextButtonCheckedAt < kNextButtonRecheckMs)
            return;
        m_nextButtonCheckedAt = now;
        m_nextButtonSeenChanges = Node::shownChanges();
        beginMeasure(*this, nextButtonBox().size, again);
        if (changed)
            budget = std::numeric_limits<size_t>::max();
    }
    if (!again.look.lookOn(budget))
        return;
    scratch.lookNodes = again.look.nodes();
    const NextButtonRoom& room = finishMeasure(*this, again, scratch.column);
    const Rect box = nextButtonBox();
    // It moves too when what stands round it has come within the room that it keeps over and under it: where there is
    // room elsewhere, it goes there. While what stands round it moves (a dialog growing in), it seeks free room too
    // where anything stands within that room at all, as what it was put beside may have come nearer since.
    const float crowding = room.crowding(box.center());
    const bool worse = room.cost(box.center()) > m_nextButtonCost + 1 || crowding > m_nextButtonCrowding + 1;
    if (room.size != box.size || (!worse && !(crowding > 1 && !again.look.spread())))
        return;
    // A look spread over frames may have taken a large share in this one: the new place is found in the next.
    if (again.look.spread()) {
        scratch.placeFromLook = true;
        return;
    }
    const auto [place, hidden] = bestNextButtonPlace(room, nextButtonHome(box), getContentSize(), scratch);
    // With no free room at the size it has now, it is placed afresh: at its own size, or shrunk to its words.
    if (scratch.foundFree)
        putNextButtonAt(place, hidden, room.crowding(place));
    else if (worse)
        placeNextButton();
}

void CTutorialUI::setNextButtonShown(bool shown)
{
    if (!m_pNextButton)
        return;
    m_pNextButton->setVisible(shown);
    // Placed afresh each time, as the screens below may have moved or changed since.
    if (shown)
        placeNextButton();
}

Vec2 CTutorialUI::nextButtonHome(const Rect& box)
{
    if (!m_nextButtonHome)
        m_nextButtonHome = box.center();
    return *m_nextButtonHome;
}

void CTutorialUI::placeNextButton()
{
    if (!m_pNextButton || !m_pNextButton->getParent())
        return;
    setNextButtonCompact(false);
    const Rect now = nextButtonBox();
    const Vec2 home = nextButtonHome(now);
    NextButtonScratch& scratch = nextButtonScratch();
    // A move that a look again asked for is made here, on a fresher measure.
    scratch.placeFromLook = false;
    const NextButtonRoom& room = measureRoom(*this, now.size, scratch);
    const auto [place, hidden] = bestNextButtonPlace(room, home, getContentSize(), scratch);
    if (scratch.foundFree) {
        putNextButtonAt(place, hidden, room.crowding(place));
        return;
    }
    // No free room at its own size: shrunk round its words it may fit in a corner the screen leaves (beside a
    // screen's title), where at its own size it would hide what the player reads.
    const float crowding = room.crowding(place);
    setNextButtonCompact(true);
    const NextButtonRoom& small = measureRoom(*this, nextButtonBox().size, scratch);
    const auto [smallPlace, smallHidden] = bestNextButtonPlace(small, home, getContentSize(), scratch);
    if (scratch.foundFree) {
        putNextButtonAt(smallPlace, smallHidden, small.crowding(smallPlace));
        return;
    }
    setNextButtonCompact(false);
    putNextButtonAt(place, hidden, crowding);
}

void CTutorialUI::setNextButtonCompact(bool compact)
{
    if (!m_pNextButton || !m_pNextWords || m_nextButtonFullSize.has_value() == compact)
        return;
    // The words in two lines, as wide as the longer, with the room round them that a compact button leaves.
    constexpr float kWordsWidth = 72;
    constexpr float kAround = 12;
    if (compact) {
        m_nextButtonFullSize = m_pNextButton->getContentSize();
        m_pNextWords->setTextAreaSize(Size(kWordsWidth, 0));
        const Size words = m_pNextWords->getTextSize();
        m_pNextButton->setContentSize(
            Size(std::min(m_nextButtonFullSize->width, words.width + 2 * kAround), words.height + kAround));
    } else {
        m_pNextWords->setTextAreaSize(Size(0, 0));
        m_pNextButton->setContentSize(*std::exchange(m_nextButtonFullSize, std::nullopt));
    }
    layOut(m_pNextButton);
}

void CTutorialUI::putNextButtonAt(Vec2 centre, float hidden, float crowding)
{
    if (!m_pNextButton->getParent())
        return;
    m_nextButtonCost = hidden;
    m_nextButtonCrowding = crowding;
    m_nextButtonCheckedAt = SSTimer::getTimeCountMS();
    const Vec2 anchor = m_pNextButton->getAnchorPoint();
    const Size own = m_pNextButton->getContentSize();
    const Vec2 local = m_pNextButton->getParent()->convertToNodeSpace(convertToWorldSpace(centre));
    m_pNextButton->setPosition(local + Vec2((anchor.x - 0.5f) * own.width, (anchor.y - 0.5f) * own.height));
    // What its own placing changed (its size, shrunk round its words or back) is no change of the screens below.
    m_nextButtonSeenChanges = Node::shownChanges();
}

void CTutorialUI::checkBtnNext()
{
    // The delay of the script that runs: a script that a later one replaces leaves nothing of its own behind.
    if (!m_pNextButton || !runner().isCurrentStepSkipable())
        return;
    if (skipDelayPassed(m_openTime, SSTimer::getTimeCountMS(), runner().getSkipTime()))
        setNextButtonShown(true);
}

void CTutorialUI::onNextClicked()
{
    if (runner().CheckCanSkipPrologue()) {
        if (m_pNextButton)
            m_pNextButton->setEnabled(false);
        postSkipAll();
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.reset();
    param.content = texts.tryGetConfig("guide_ui_note_confirm");
    if (const TextInfo* button = texts.tryGetConfig("item_pop_btn_01"))
        param.buttonText = button;
    CMessageBoxMgr::singleton()->showConfirm(param, [](const eMessageBoxEvent& answer) {
        if (answer == eMessageBoxEvent::Confirm)
            postSkipAll();
    });
}

void setTutorialNextBtnVisible(bool visible)
{
    if (s_tutorialUI)
        s_tutorialUI->setNextButtonShown(visible && runner().isCurrentStepSkipable());
}
