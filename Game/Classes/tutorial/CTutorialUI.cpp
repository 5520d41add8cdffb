#include "tutorial/CTutorialUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/Placement.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/ColorLayer.h"
#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/DrawnInPlace.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/RichText.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Scroller.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/CUIDialogManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "app/frame/CContinualRunner.h"
#include "app/screens/SceneChangeUI.h"
#include "base/Logging.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"
#include "map/model/MapBaseModel.h"
#include "map/world/RurerevMap.h"
#include "playback/components/SceneCSBUI.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/GuideHole.h"
#include "tutorial/HandPlacement.h"
#include "tutorial/NextButtonPlace.h"
#include "tutorial/ScreenCover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace engine;

CTutorialUI* s_tutorialUI = nullptr;
bool s_touchSwallow = false;

namespace {

constexpr int kEffectZOrder = 1000;
constexpr float kScrollSeconds = 1.0f;
constexpr float kFlashInSeconds = 0.3f;
constexpr float kFlashHoldSeconds = 0.5f;
constexpr float kFlashOutSeconds = 0.2f;
/// While the hero draw's result is open, a touch in the hole also goes its ordinary way, to the draw's own layers.
constexpr const char* kHeroDrawDialog = "e_ui_drow_hero_y";
constexpr const char* kShowMaskKey = "showmask";
constexpr const char* kFollowKey = "follow";
constexpr const char* kKeepNextButtonOffKey = "keepNextButtonOff";
constexpr const char* kSettleKey = "settle";
constexpr float kSettleSeconds = 0.5f;

bool given(const char* text)
{
    return text && *text;
}

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

/// Keeps an effect layout among the nodes of its control's dialog, so that it moves and closes with that dialog, but
/// is drawn only when the mask draws it, above itself.
class EffectHolder : public Node {
public:
    void visit(Renderer& renderer, const Mat4& parentToWorld) override
    {
        if (m_drawing)
            Node::visit(renderer, parentToWorld);
    }
    void drawAbove(Renderer& renderer)
    {
        for (const Node* walk = this; walk; walk = walk->getParent())
            if (!walk->isVisible())
                return;
        if (!getParent())
            return;
        m_drawing = true;
        Node::visit(renderer, getParent()->getNodeToWorldTransform());
        m_drawing = false;
    }

private:
    bool m_drawing = false;
};

/// Whether a dialog that takes touches has opened over the screen that holds `control` and covers its middle, as a
/// building's new level over the main screen or a new hero's show over the ten draws. The mask and the guide's words
/// do not count.
bool coveredByDialog(const Widget& control, const Node& mask)
{
    Node* mainLayer = UIManager::singleton()->getMainLayer();
    const Node* own = &control;
    while (own && own->getParent() != mainLayer)
        own = own->getParent();
    if (!own)
        return false;
    const Size size = control.getContentSize();
    const Vec2 middle = control.convertToWorldSpace({size.width / 2, size.height / 2});
    const Node* overlay = CTutorialOverlay::_getDialog();
    bool above = false;
    for (const Ref<Node>& child : mainLayer->getChildren()) {
        if (child.get() == own) {
            above = true;
            continue;
        }
        if (!above || child.get() == &mask || child.get() == overlay || !child->isVisible())
            continue;
        const auto* dialog = dynamic_cast<const IBaseDialog*>(child.get());
        if (dialog && !dialog->isTouchTransparent() && dialog->hitTest(middle))
            return true;
    }
    return false;
}

/// The screen of the main layer that holds the node; none for a node that no screen holds.
const Node* screenOf(const Node* node)
{
    const Node* mainLayer = UIManager::singleton()->getMainLayer();
    while (node && node->getParent() != mainLayer)
        node = node->getParent();
    return node;
}

/// Whether a touch at `world`, in the hole over `control`, would be taken by a control of a screen that stands over
/// the guided control's own: a side button of the main screen under which the player's drag or zoom has brought the
/// guided building of the city. Such a control is drawn over the hole, and its tap is not the guided one.
bool takenOverTheControl(const Widget& control, const Node& mask, Vec2 world)
{
    const Widget* taker = Widget::topmostAt(world);
    if (!taker || taker == &control || taker->isDescendantOf(&control) || control.isDescendantOf(taker))
        return false;
    const Node* takers = screenOf(taker);
    const Node* own = screenOf(&control);
    if (!takers || takers == own || takers == &mask || takers == CTutorialOverlay::_getDialog())
        return false;
    // A control that no screen holds (the world map's) lies under every screen.
    if (!own)
        return true;
    bool above = false;
    for (const Ref<Node>& child : UIManager::singleton()->getMainLayer()->getChildren()) {
        if (child.get() == own)
            above = true;
        else if (child.get() == takers)
            return above;
    }
    return false;
}

/// Whether a touch at `world`, in the hole over `control`, would be taken by another control of the guided control's
/// own screen: one that lies on it or in it, as an equipment slot on the hero's row that the guide names. The hole is
/// the named control's, and so is the touch.
bool takenInTheControlsScreen(const Widget& control, const Node& mask, Vec2 world)
{
    const Widget* taker = Widget::topmostAt(world);
    if (!taker || taker == &control || control.isDescendantOf(taker) || taker == &mask)
        return false;
    const Node* takers = screenOf(taker);
    return takers == screenOf(&control) && takers != CTutorialOverlay::_getDialog();
}

} // namespace

CTutorialUI::CTutorialUI()
{
    s_tutorialUI = this;
    m_fullScreen = false;
}

CTutorialUI::~CTutorialUI()
{
    if (s_tutorialUI == this)
        s_tutorialUI = nullptr;
}

void CTutorialUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    Text* label = nullptr;
    if (find(label, "m_pTextNext"))
        TextConfigManager::singleton()->getConfig(layoutTextId(*label)).applyTo(label);
    m_pNextWords = label;
    m_pNextButton = find.get("m_pBtnNext");
    if (m_pNextButton) {
        m_pNextButton->setLocalZOrder(1);
        onClick("m_pBtnNext", [this] { onNextClicked(); });
    }
}

void CTutorialUI::initData()
{
    m_openTime = SSTimer::getTimeCountMS();
    if (!s_touchSwallow)
        setNextButtonShown(false);
    if (s_touchSwallow)
        setTouchEnabled(true);
}

void CTutorialUI::initData(const ShowData& data)
{
    initData();
    if (!data.storyScene)
        return;
    m_holeActive = true;
    setTouchEnabled(true);
}

void CTutorialUI::closeUI(bool)
{
    if (s_touchSwallow && s_tutorialUI)
        s_tutorialUI->reset();
    else
        IUniqueDialog::closeUI();
}

void CTutorialUI::reset()
{
    setTouchEnabled(true);
    removeEffect();
    m_holeActive = true;
    m_touchForwarded = false;
    dropActions();
    stopMaskFlash();
    m_pFocusWidget.reset();
    m_shownParts.clear();
    m_shownSurroundings.clear();
    m_arrivalMover = nullptr;
    m_arrivalGoal = nullptr;
    removeSpotlight();
    sendOverlayHome();
}

void CTutorialUI::sendOverlayHome()
{
    if (CTutorialOverlay* overlay = CTutorialOverlay::_getDialog())
        overlay->keepClearOf(getKeptInSight());
}

void CTutorialUI::setShownParts(std::vector<WeakRef<Node>> parts, std::vector<WeakRef<Node>> around)
{
    m_shownParts = std::move(parts);
    m_shownSurroundings = std::move(around);
    m_arrivalMover = nullptr;
    m_arrivalGoal = nullptr;
}

void CTutorialUI::setShownArrival(WeakRef<Node> mover, WeakRef<Node> goal)
{
    m_arrivalMover = std::move(mover);
    m_arrivalGoal = std::move(goal);
}

std::optional<Rect> CTutorialUI::arrivalBox() const
{
    Node* mover = m_arrivalMover.get();
    Node* goal = m_arrivalGoal.get();
    if (!mover || !goal || !mover->isRunning())
        return std::nullopt;
    // It may stand beyond the view as the words speak, where the world map hides its model: it comes into sight as it
    // comes to the mover.
    std::optional<Rect> box = drawnBox(goal, true);
    if (box)
        box->origin += convertToNodeSpace(mover->getWorldPosition()) - convertToNodeSpace(goal->getWorldPosition());
    return box;
}

std::optional<CTutorialUI::ShownWay> CTutorialUI::shownWay() const
{
    Node* mover = m_arrivalMover.get();
    Node* goal = m_arrivalGoal.get();
    if (m_pFocusWidget || !mover || !goal || !mover->isRunning() || !goal->isRunning())
        return std::nullopt;
    ShownWay shown;
    shown.way = convertToNodeSpace(mover->getWorldPosition()) - convertToNodeSpace(goal->getWorldPosition());
    if (const std::optional<Rect> box = drawnBox(mover))
        shown.still.push_back(*box);
    // The goal, and what stands beside it, may stand beyond the view, where the world map hides its model: each comes
    // into sight on the way.
    if (const std::optional<Rect> box = drawnBox(goal, true))
        shown.moving.push_back(*box);
    for (const WeakRef<Node>& part : m_shownSurroundings) {
        Node* around = part.get();
        if (!around || !around->isRunning())
            continue;
        if (const std::optional<Rect> box = drawnBox(around, true))
            shown.beside.push_back(*box);
        around->forEachDescendant([&](Node& piece) {
            const auto* letters = dynamic_cast<const Text*>(&piece);
            if (letters && piece.isVisible() && !letters->getString().empty() && piece.getContentSize().width > 0)
                shown.letters.push_back(boxIn(*this, piece));
        });
    }
    return shown;
}

void CTutorialUI::collectShownSurroundings(std::vector<Rect>& into) const
{
    const Rect screen({0, 0}, getContentSize());
    const auto add = [&](Node* part) {
        if (const std::optional<Rect> box = drawnBox(part); box && box->intersects(screen))
            into.push_back(*box);
    };
    for (const WeakRef<Node>& part : m_shownSurroundings)
        add(part.get());
    if (!m_shownSurroundings.empty())
        return;
    // A step that names nothing beside what it shows: what stands beside it is what its layer holds besides it (the
    // other territories of the map, with their names), which the words speak of too.
    const auto shown = [&](const Node* node) {
        return std::ranges::any_of(m_shownParts, [&](const WeakRef<Node>& part) { return part.get() == node; });
    };
    std::vector<const Node*> layers;
    for (const WeakRef<Node>& part : m_shownParts) {
        const Node* layer = part.get() ? part.get()->getParent() : nullptr;
        if (!layer || shown(layer) || std::ranges::find(layers, layer) != layers.end())
            continue;
        // A part within another shown part (a territory's name within its icon) has that one's pieces beside it.
        bool within = false;
        for (const Node* walk = layer; walk && !within; walk = walk->getParent())
            within = shown(walk);
        if (within)
            continue;
        layers.push_back(layer);
        for (const Ref<Node>& other : layer->getChildren())
            if (!shown(other.get()))
                add(other.get());
    }
}

Rect CTutorialUI::getKeptInSight() const
{
    if (m_pFocusWidget)
        return m_focusRect;
    std::optional<Rect> shown;
    for (const WeakRef<Node>& part : m_shownParts)
        if (const std::optional<Rect> box = drawnBox(part.get()))
            shown = shown ? shown->united(*box) : *box;
    if (const std::optional<Rect> arriving = arrivalBox())
        shown = shown ? shown->united(*arriving) : *arriving;
    return shown.value_or(Rect());
}

std::optional<Rect> CTutorialUI::drawnBox(Node* node, bool evenIfHidden) const
{
    if (!node || !node->isRunning())
        return std::nullopt;
    bool visible = false;
    const Rect own = getRect(node, visible);
    if (!visible && evenIfHidden && node->getParent())
        getRect(node->getParent(), visible);
    if (!visible)
        return std::nullopt;
    // What it draws may stand beyond its own box, as a castle's towers and name plate stand beyond its tile's; a
    // holder that draws nothing of its own adds no box (a castle's layout on its tiles, which reaches well above its
    // towers, and its places for flames and marks it does not show). One that holds nothing that draws is its own box.
    std::optional<Rect> drawn;
    const auto add = [&](Node& piece) {
        if ((piece.isVisible() || &piece == node) && piece.getContentSize().width > 0 &&
            piece.getContentSize().height > 0 && !drawsNothingOfItsOwn(piece)) {
            bool shown = false;
            const Rect box = getRect(&piece, shown);
            drawn = drawn ? drawn->united(box) : box;
        }
    };
    // A map object's model is a touch area on its tiles that draws only through its pieces.
    if (!dynamic_cast<const MapBaseModel*>(node))
        add(*node);
    node->forEachDescendant(add);
    return drawn ? drawn : own;
}

void CTutorialUI::onClose()
{
    s_tutorialUI = nullptr;
    guide_hole::touchesFreed();
    // An effect that lies in another dialog would stay there without the mask.
    removeEffect();
    sendOverlayHome();
}

void CTutorialUI::dropActions()
{
    // Both belong to the step that focused the control; neither may fire on a control focused later.
    m_clickAction = nullptr;
    m_insideHoleAction = nullptr;
}

void CTutorialUI::stopMaskFlash()
{
    unschedule(kShowMaskKey);
    for (Node* piece : m_maskPieces) {
        if (piece) {
            piece->stopAllActions();
            piece->setVisible(false);
        }
    }
}

Node* CTutorialUI::getEffectLayout() const
{
    return m_effectReader.getRootNode();
}

void CTutorialUI::removeEffect()
{
    if (Node* effect = m_effectReader.getRootNode()) {
        effect->setOnExitCallback(nullptr);
        effect->removeFromParent();
    }
    if (Node* holder = m_effectHolder.get())
        holder->removeFromParent();
    m_effectHolder = nullptr;
    m_effectReader.Clear();
}

void CTutorialUI::removeSpotlight()
{
    if (m_pSpot) {
        m_pSpot->setOnExitCallback(nullptr);
        m_pSpot->removeFromParent();
    }
    m_pSpot.reset();
    m_spotReader.Clear();
}

void CTutorialUI::setCtrlFocus(Widget* control, const char* effectFile, const char* maskFile, float offsetX,
                               float offsetY, bool holeActive)
{
    m_effectOffset = {offsetX, offsetY};
    m_openTime = SSTimer::getTimeCountMS();
    if (m_pFocusWidget && runner().isCurrentStepSkipable())
        setNextButtonShown(true);
    if (control == m_pFocusWidget.get())
        return;

    dropActions();
    stopMaskFlash();
    m_pFocusWidget = control;
    if (control) {
        m_shownParts.clear();
        m_shownSurroundings.clear();
        m_arrivalMover = nullptr;
        m_arrivalGoal = nullptr;
    }

    removeSpotlight();
    if (given(maskFile)) {
        if (std::string_view(maskFile).find(".csb") != std::string_view::npos) {
            if (Node* spot = m_spotReader.Read(maskFile)) {
                spot->setAnchorPoint({0, 0});
                addChild(spot);
                m_pSpot = spot;
            }
        } else if (Sprite* spot = create<Sprite>(std::string(maskFile))) {
            const Size screen = getContentSize();
            const float diagonal = std::hypot(screen.width, screen.height);
            m_spotImageSize = spot->getContentSize();
            // The picture's middle stays in the middle and its edge pixels stretch over twice the screen's diagonal,
            // so that it darkens the whole screen at any scale the flash gives it.
            spot->setTextureRect({m_spotImageSize.width / 2 - diagonal, m_spotImageSize.height / 2 - diagonal,
                                  2 * diagonal, 2 * diagonal});
            spot->setAnchorPoint({0.5f, 0.5f});
            spot->setVisible(false);
            addChild(spot);
            m_pSpot = spot;
        }
    }

    m_holeActive = holeActive;
    m_focusRect = {};

    if (given(effectFile) && m_pFocusWidget) {
        Node* parent = this;
        Node* mainLayer = UIManager::singleton()->getMainLayer();
        // The effect lives in the dialog that shows the control, so that it moves and closes with it.
        for (Node* walk = m_pFocusWidget.get(); walk && walk->getParent(); walk = walk->getParent()) {
            if (walk->getParent() == mainLayer) {
                parent = walk;
                break;
            }
        }
        loadFile(effectFile, parent);
    }
    if (!m_pFocusWidget) {
        if (Node* effect = getEffectLayout())
            effect->setVisible(false);
        sendOverlayHome();
    }

    setTouchEnabled(m_holeActive);

    if (!m_pSpot && !m_maskPieces[0]) {
        for (Node*& piece : m_maskPieces) {
            auto* layer = create<ColorLayer>(kBlack);
            layer->setAnchorPoint({0, 0});
            layer->setOpacity(m_maskOpacity);
            layer->setVisible(false);
            addChild(layer);
            piece = layer;
        }
    }
    if (!m_pFocusWidget)
        return;

    const Widget& focused = *m_pFocusWidget;
    const Size size = focused.getContentSize();
    const Size screen = getContentSize();
    const Vec2 lowerLeft = focused.convertToWorldSpace({0, 0});
    const Vec2 upperRight = focused.convertToWorldSpace({size.width, size.height});
    const Vec2 screenTop = convertToWorldSpace({screen.width, screen.height});
    const Vec2 middleFrom = convertToWorldSpace({screen.width / 4, screen.height / 4});
    const Vec2 middleTo = convertToWorldSpace({screen.width * 3 / 4, screen.height * 3 / 4});
    const Vec2 centre = focused.convertToWorldSpace({size.width / 2, size.height / 2});
    const bool offScreen =
        lowerLeft.x < 0 || lowerLeft.y < 0 || upperRight.x > screenTop.x || upperRight.y > screenTop.y;
    const bool offMiddle =
        centre.x < middleFrom.x || centre.y < middleFrom.y || centre.x > middleTo.x || centre.y > middleTo.y;
    if (offScreen || offMiddle)
        scrollIntoView(false);

    updateTouchNodePosition();
    // What lies around a control just focused is often still being filled in (a page's details, a dialog that
    // grows): once it has settled, the hand looks again for the side that hides no words.
    scheduleOnce(kSettleKey, kSettleSeconds, [this] {
        if (Node* effect = getEffectLayout(); effect && m_pFocusWidget) {
            keepPointerOnScreen(*effect);
            keepGuideOffThePointer();
        }
    });
    if (m_holeActive)
        checkBtnNext();
}

bool CTutorialUI::scrollIntoView(bool tableViewsToo)
{
    Widget* focused = m_pFocusWidget.get();
    for (Node* walk = focused->getParent(); walk; walk = walk->getParent()) {
        if (!tableViewsToo && dynamic_cast<TableView*>(walk))
            return false;
        auto* view = dynamic_cast<Scroller*>(walk);
        if (!view)
            continue;
        view->stopScrolling();
        const Size size = focused->getContentSize();
        const Vec2 centre = view->convertToNodeSpace(focused->convertToWorldSpace({size.width / 2, size.height / 2}));
        const Vec2 wanted = view->getContentOffset() + (view->getContentSize().center() - centre);
        const Vec2 low = view->getMinContentOffset();
        const Vec2 high = view->getMaxContentOffset();
        Vec2 target{std::clamp(wanted.x, low.x, high.x), std::clamp(wanted.y, low.y, high.y)};
        // A button of a building's ring brought to the middle may leave the rest of the ring cut at an edge or under
        // the main screen's bars: the city knows where its ring fits.
        if (const CMainCityUI* city = CMainCityUI::_getDialog(); city && city->getScrollView() == view)
            target = city->getOffsetKeepingRingInSight(target, *focused);
        view->animateContentOffset(target, kScrollSeconds);
        return true;
    }
    return false;
}

float CTutorialUI::checkRectAndMove()
{
    if (!m_pFocusWidget)
        return 0;
    bool visible = false;
    const Rect rect = holeOver(*this, *m_pFocusWidget, getRect(m_pFocusWidget.get(), visible));
    const Size screen = getContentSize();
    if (rect.minX() >= 0 && rect.minY() >= 0 && rect.maxX() <= screen.width && rect.maxY() <= screen.height)
        return 0;
    return scrollIntoView(true) ? kScrollSeconds : 0;
}

void CTutorialUI::keepMask()
{
    const float delay = checkRectAndMove();
    if (delay > 0.0001f)
        scheduleOnce(kShowMaskKey, delay, [this] { showMask(); });
    else
        showMask();
}

Rect CTutorialUI::getRect(Node* node, bool& visible) const
{
    visible = true;
    for (const Node* walk = node; walk; walk = walk->getParent()) {
        if (!walk->isVisible()) {
            visible = false;
            break;
        }
    }
    return boxIn(*this, *node);
}

void CTutorialUI::initControls()
{
    // The hole and the hand follow their control with the frame ends, as the notes that keep off them do; the skip
    // button looks once all of them have moved, so that the frame is drawn with it off what they show.
    scheduleFrameEnd(kFollowKey, [this] { updateTouchNodePosition(); });
    scheduleFrameLook(kKeepNextButtonOffKey, [this] {
        keepNextButtonOffTheGuide();
        keepNextButtonOffTheScreens();
    });
}

bool CTutorialUI::holeOpen() const
{
    return m_holeActive && m_pFocusWidget && m_pFocusWidget->isVisibleInTree();
}

void CTutorialUI::updateTouchNodePosition()
{
    if (!m_pFocusWidget)
        return;
    Node* effect = getEffectLayout();
    if (!m_pFocusWidget->isRunning()) {
        m_pFocusWidget.reset();
        sendOverlayHome();
        if (effect)
            removeEffect();
        return;
    }
    bool visible = false;
    const Rect rect = holeOver(*this, *m_pFocusWidget, getRect(m_pFocusWidget.get(), visible));
    if (effect)
        effect->setVisible(visible);
    if (rect == m_focusRect)
        return;
    m_focusRect = rect;
    followWithSpotlight();
    if (effect && effect->getParent()) {
        effect->setContentSize(rect.size);
        const Vec2 place = rect.origin + m_effectOffset;
        effect->setPosition(effect->getParent()->convertToNodeSpace(convertToWorldSpace(place)));
        layOut(effect);
        keepFrameClearOfCaption(*effect);
        keepPointerOnScreen(*effect);
    }
    keepGuideOffThePointer();
    // The hole moved with what lies around it (a dialog that opens growing, a screen scrolled): the free room moved
    // too.
    if (m_pNextButton && m_pNextButton->isVisible())
        placeNextButton();
}

void CTutorialUI::keepGuideOffThePointer()
{
    CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
    if (!overlay || !m_pFocusWidget)
        return;
    // The guide's words keep off the control and the hand that points at it, wherever it bobs.
    Rect pointedAt = m_focusRect;
    if (const Node* effect = getEffectLayout(); effect && effect->isVisible()) {
        effect->forEachDescendant([&](Node& part) {
            bool shown = false;
            if (part.isVisible() && part.getContentSize().width > 0 && part.getContentSize().height > 0)
                pointedAt = pointedAt.united(getRect(&part, shown));
        });
        if (const Node* pointer = effect->findDescendant(kPointerName))
            if (const std::optional<Rect> hand = pointerBox(*pointer))
                pointedAt = pointedAt.united(*hand);
    }
    overlay->keepClearOf(pointedAt);
}

void CTutorialUI::followWithSpotlight()
{
    // A spotlight layout is drawn around its own size: given the hole's, its clear middle lies on the control.
    if (!m_pSpot || dynamic_cast<Sprite*>(m_pSpot.get()))
        return;
    m_pSpot->setContentSize(m_focusRect.size);
    m_pSpot->setPosition(m_focusRect.origin);
    layOut(m_pSpot.get());
}

std::optional<Rect> CTutorialUI::pointerBox(const Node& pointer) const
{
    std::optional<Rect> hand;
    const_cast<Node&>(pointer).forEachDescendant([&](Node& part) {
        if (!part.isVisible() || part.getContentSize().width <= 0 || part.getContentSize().height <= 0)
            return;
        bool shown = false;
        const Rect box = getRect(&part, shown);
        hand = hand ? hand->united(box) : box;
    });
    const Timeline* timeline = m_effectReader.getTimeline();
    if (!hand || !timeline)
        return hand;
    // The animation bobs the hand: its box spans every place the animation playing moves it to.
    const Rect still = *hand;
    for (const TimelineTrack& track : timeline->getCurrentAnimation().tracks) {
        const Node* moved =
            track.property == TimelineTrack::Property::Move ? pointer.findDescendant(track.node) : nullptr;
        if (!moved || !moved->getParent())
            continue;
        Vec2 now;
        if (layout::PlacementComponent* placement = layout::PlacementComponent::of(*moved))
            now = {placement->state(layout::kHorizontal).shift, placement->state(layout::kVertical).shift};
        const Node& parent = *moved->getParent();
        const Vec2 from = convertToNodeSpace(parent.convertToWorldSpace(now));
        for (const TimelineTrack::Key& key : track.keys) {
            const Vec2 to = convertToNodeSpace(parent.convertToWorldSpace({key.value.x, key.value.y}));
            hand = hand->united(Rect(still.origin + (to - from), still.size));
        }
    }
    return hand;
}

void CTutorialUI::keepFrameClearOfCaption(Node& effect)
{
    Node* frame = effect.findDescendant(kFrameName);
    Node* holder = frame ? frame->getParent() : nullptr;
    if (!holder || !m_pFocusWidget)
        return;
    bool shown = false;
    const Rect laidOut = getRect(frame, shown);
    const Rect wanted = frameClearOfCaption(*this, *m_pFocusWidget, m_focusRect, laidOut);
    if (wanted == laidOut)
        return;
    const Vec2 low = holder->convertToNodeSpace(convertToWorldSpace(wanted.origin));
    const Vec2 high = holder->convertToNodeSpace(convertToWorldSpace({wanted.maxX(), wanted.maxY()}));
    const Size size(std::abs(high.x - low.x), std::abs(high.y - low.y));
    const Vec2 anchor = frame->getAnchorPoint();
    frame->setContentSize(size);
    frame->setPosition(
        Vec2(std::min(low.x, high.x) + anchor.x * size.width, std::min(low.y, high.y) + anchor.y * size.height));
    layOut(frame);
}

void CTutorialUI::keepPointerOnScreen(Node& effect)
{
    Node* pointer = effect.findDescendant(kPointerName);
    if (!pointer)
        return;
    const Rect screen({0, 0}, getContentSize());
    const float area = screen.size.width * screen.size.height;
    const Sizes sizes{.largest = area / 3, .screen = area, .smallestPanel = area};
    const Vec2 scale = m_pointerScale;
    const Size own = effect.getContentSize();
    const Vec2 middle(own.width / 2, own.height / 2);
    const HandPoser poser{
        .pose =
            [&](const HandTurn& turn, float share) {
                pointer->setScale(scale.x * turn.mirror.x * share, scale.y * turn.mirror.y * share);
                pointer->setRotation(turn.degrees);
                pointer->setPosition(middle);
                return pointerBox(*pointer);
            },
        .move =
            [&](const Rect& hand, Vec2 centre) {
                if (const Node* parent = pointer->getParent()) {
                    const Vec2 from = parent->convertToNodeSpace(convertToWorldSpace(hand.center()));
                    const Vec2 to = parent->convertToNodeSpace(convertToWorldSpace(centre));
                    pointer->setPosition(pointer->getPosition() + (to - from));
                }
                return pointerBox(*pointer);
            },
    };
    // A name that stands out of the control's box is the control's: the hand stands off it as far as off the box.
    HandSurroundings around{
        .screen = screen, .control = m_focusRect, .pointed = withCaption(*this, *m_pFocusWidget, m_focusRect)};
    const std::optional<Rect> first = layHandOut(around, poser);
    const float handArea = first ? first->size.width * first->size.height : 0;

    // The skip button counts as a button: it moves off the hand at its next look, where the hand would stay.
    if (m_pNextButton && m_pNextButton->isVisible())
        around.buttons.push_back(nextButtonBox());
    Node* mainLayer = UIManager::singleton()->getMainLayer();
    Node* holder = &effect;
    while (holder->getParent() && holder->getParent() != mainLayer)
        holder = holder->getParent();
    if (holder->getParent() == mainLayer) {
        Covered covered;
        bool over = false;
        for (const Ref<Node>& dialog : mainLayer->getChildren()) {
            if (over)
                collectCovered(*dialog, *this, CTutorialOverlay::_getDialog(), sizes, covered);
            if (dialog.get() == holder) {
                // A building of the city or a list's cell larger than the hand is a picture: the hand seems to point
                // at a button on it, not at the whole.
                Sizes ownSizes = sizes;
                ownSizes.largestScrolledButton = handArea;
                Covered mine;
                collectCovered(*dialog, *this, CTutorialOverlay::_getDialog(), ownSizes, mine);
                for (const Rect& part : mine.controls)
                    if (part.size.width * part.size.height <= kButtonShare * handArea)
                        around.buttons.push_back(part);
                // A button no taller than the hand is one however wide it stands (a bar as wide as the page, as
                // "Research and speed up" under "Research"): a finger on it points at it.
                const float handHeight = first ? first->size.height : 0;
                for (const Rect& part : mine.buttons)
                    if (part.size.width * part.size.height > kButtonShare * handArea && part.size.height <= handHeight)
                        around.buttons.push_back(part);
            }
            over = over || dialog.get() == holder;
        }
        for (const std::vector<Rect>* parts : {&covered.texts, &covered.controls, &covered.pictures})
            around.above.insert(around.above.end(), parts->begin(), parts->end());
    }
    addTwins(around.twins);
    addMarksOf(*this, *m_pFocusWidget, around.marked);
    Covered screens;
    Covered oneScreen;
    Sizes words = sizes;
    words.wordsOnly = true;
    words.handMarks = true;
    // A title's ribbon is read with its title: over its end the hand hides part of the heading.
    words.wordsGrounds = true;
    // The hand's own picture, which may lie in the control's screen, is no mark of that screen.
    const bool effectShown = effect.isVisible();
    effect.setVisible(false);
    collectScreens(*this, CTutorialOverlay::_getDialog(), words, screens, oneScreen);
    effect.setVisible(effectShown);
    around.texts = std::move(screens.texts);
    around.controls = std::move(screens.controls);
    around.pictures = std::move(screens.pictures);
    around.marks = std::move(screens.marks);
    placeHand(around, poser);
}

void CTutorialUI::addTwins(std::vector<Rect>& into) const
{
    const Widget& focused = *m_pFocusWidget;
    const auto add = [&](Node& twin) {
        bool visible = false;
        const Rect box = getRect(&twin, visible);
        if (visible)
            into.push_back(box);
    };
    const Node* row = &focused;
    while (row && !dynamic_cast<const TableViewCell*>(row))
        row = row->getParent();
    if (row && row->getParent()) {
        const std::string& name = focused.getName();
        for (const Ref<Node>& other : row->getParent()->getChildren()) {
            if (other.get() == row)
                continue;
            if (Node* twin = &focused == row ? other.get() : other->findDescendant(name))
                add(*twin);
        }
    }
    // The other cells of a grid, and what stands beside the control as its like: the same kind of control, as large,
    // in the list that moves it, or else in its parent.
    const Node* list = focused.getParent();
    while (list && !dynamic_cast<const Scroller*>(list))
        list = list->getParent();
    if (!list)
        list = focused.getParent();
    if (!list)
        return;
    const Size size = focused.getContentSize();
    const std::type_info& kind = typeid(focused);
    list->forEachDescendant([&](Node& other) {
        if (&other == &focused || typeid(other) != kind || !static_cast<const Widget&>(other).isTouchEnabled())
            return;
        if (std::abs(other.getContentSize().width - size.width) >= 1 ||
            std::abs(other.getContentSize().height - size.height) >= 1 || other.getScaleX() != focused.getScaleX() ||
            other.getScaleY() != focused.getScaleY())
            return;
        // What lies in the control, or holds it, is not its like.
        if (!other.isDescendantOf(&focused) && !focused.isDescendantOf(&other))
            add(other);
    });
}

bool CTutorialUI::callTouchNodeEvent(const std::function<void(TouchListener&)>& call)
{
    // The control's handler may end the focus, and with it the last hold on the control.
    const Ref<Widget> control = m_touchTarget ? m_touchTarget : m_pFocusWidget;
    if (!control)
        return false;
    for (const Ref<EventListener>& listener : control->getListeners()) {
        if (auto* touches = dynamic_cast<TouchListener*>(listener.get())) {
            const Ref<TouchListener> held(touches);
            call(*held);
            return true;
        }
    }
    return false;
}

void CTutorialUI::setTouchEnabled(bool on)
{
    if (on == isTouchEnabled())
        return;
    if (on) {
        setSwallowTouches(true);
        Widget::setTouchEnabled(true);
        if (!m_pKeyListener)
            m_pKeyListener = listenToKeys([this](KeyCode key) {
                onKeyReleased(key);
                return false;
            });
        return;
    }
    // The key listener stays: the back key is quiet for as long as the mask is up, touches or not.
    Widget::setTouchEnabled(false);
    guide_hole::touchesFreed();
}

void CTutorialUI::visit(Renderer& renderer, const Mat4& parentToWorld)
{
    IUniqueDialog::visit(renderer, parentToWorld);
    if (auto* holder = dynamic_cast<EffectHolder*>(m_effectHolder.get()); holder && isVisible())
        holder->drawAbove(renderer);
}

bool CTutorialUI::hitTest(Vec2 world) const
{
    if (holeOpen() && m_focusRect.contains(convertToNodeSpace(world)))
        return false;
    return IUniqueDialog::hitTest(world);
}

void CTutorialUI::onKeyReleased(KeyCode)
{
    // A screen over the guided control takes the back key as it takes its taps, so that the player can close it.
    if (m_holeActive && m_pFocusWidget && coveredByDialog(*m_pFocusWidget, *this))
        return;
    UIManager::singleton()->setKeyBack(false);
}

bool CTutorialUI::onTouchBegan(const Touch& touch)
{
    rememberTouch(touch);
    m_touchForwarded = false;
    m_touchLedIn = false;
    m_touchShift = {};
    m_touchTarget = nullptr;
    if (!m_holeActive || !m_pFocusWidget) {
        checkBtnNext();
        // The guide's words take the tap that moves them on; while they wait for none (the story moving the map
        // between two talks), the touch stays here, so that a drag cannot take the view off what the story shows.
        if (s_touchSwallow || m_holeActive) {
            const CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
            return overlay == nullptr || !overlay->isTouchEnabled();
        }
        return Widget::onTouchBegan(touch);
    }

    checkRectAndMove();
    // What has opened over the guided control comes first: its taps go their own way, and the hole leads on once it
    // has gone.
    if (coveredByDialog(*m_pFocusWidget, *this)) {
        checkBtnNext();
        m_touchForwarded = true;
        return false;
    }
    // A tap where the hand's finger points, a gap and a bob off the hole, is one on the control: the touch is handed
    // on as though it had come down in the hole, at the nearest point there.
    const Vec2 point = convertToNodeSpace(touch.location);
    // A hidden control has no hole for the player's finger: what lies below it does not take the tap meant for it.
    const bool inHole = holeOpen() && m_focusRect.contains(point);
    if (!inHole && !touchReach().contains(point)) {
        showMask();
        checkBtnNext();
        return true;
    }
    if (!inHole)
        m_touchShift = convertToWorldSpace(intoHole(m_focusRect, point)) - touch.location;
    const Touch led = ledIn(touch);
    if (!s_touchSwallow && takenOverTheControl(*m_pFocusWidget, *this, led.location)) {
        // The control under it is brought back into the open, as one off the screen is.
        if (scrollIntoView(true))
            scheduleOnce(kShowMaskKey, kScrollSeconds, [this] { showMask(); });
        else
            showMask();
        checkBtnNext();
        return true;
    }
    // In the hole a touch on the named control is the control's alone: what else of its screen lies there does not
    // take it. Where the control itself takes no touch (greyed, or past its own box in a hole grown round a mark
    // that answers for it), what lies below goes on taking it.
    const bool handedOn = m_pFocusWidget->getTouchListener() != nullptr &&
                          m_pFocusWidget->acceptsTouchAt(led.location) &&
                          takenInTheControlsScreen(*m_pFocusWidget, *this, led.location);
    // What the mask hands on goes to this control, also once a step's action at the touch has ended its focus.
    m_touchTarget = m_pFocusWidget;
    if (s_touchSwallow) {
        if (m_insideHoleAction) {
            const Action action = std::move(m_insideHoleAction);
            m_insideHoleAction = nullptr;
            action();
            if (inHole && !handedOn) {
                m_touchTarget = nullptr;
                return false;
            }
        }
        if (m_clickAction) {
            m_touchForwarded = true;
            return true;
        }
        bool claimed = false;
        const bool found =
            callTouchNodeEvent([&](TouchListener& listener) { claimed = listener.onBegan && listener.onBegan(led); });
        if (found) {
            m_touchForwarded = claimed;
            checkBtnNext();
            return !inHole || _findDialog(kHeroDrawDialog) == nullptr;
        }
    }
    if (!inHole || handedOn) {
        // The control is not what lies under the finger: the mask hands it the touch itself, and what follows of it.
        bool claimed = false;
        callTouchNodeEvent([&](TouchListener& listener) { claimed = listener.onBegan && listener.onBegan(led); });
        m_touchForwarded = claimed;
        m_touchLedIn = claimed;
        return true;
    }
    m_touchTarget = nullptr;
    m_touchForwarded = true;
    return false;
}

Touch CTutorialUI::ledIn(const Touch& touch) const
{
    Touch moved = touch;
    moved.location += m_touchShift;
    moved.previousLocation += m_touchShift;
    moved.startLocation += m_touchShift;
    return moved;
}

Rect CTutorialUI::touchReach() const
{
    if (!holeOpen())
        return {};
    const Node* effect = getEffectLayout();
    const Node* pointer = effect && effect->isVisible() ? effect->findDescendant(kPointerName) : nullptr;
    const std::optional<Rect> hand = pointer && pointer->isVisible() ? pointerBox(*pointer) : std::nullopt;
    return hand ? m_focusRect.united(handReach(m_focusRect, *hand)) : m_focusRect;
}

void CTutorialUI::onTouchMoved(const Touch& touch)
{
    if (m_clickAction)
        return;
    if (!m_holeActive) {
        Widget::onTouchMoved(touch);
        return;
    }
    if ((s_touchSwallow || m_touchLedIn) && m_touchForwarded)
        callTouchNodeEvent([&](TouchListener& listener) { callCopyOf(listener.onMoved, ledIn(touch)); });
}

void CTutorialUI::onTouchEnded(const Touch& touch)
{
    if (m_clickAction) {
        if (m_touchForwarded) {
            const Action action = std::move(m_clickAction);
            m_clickAction = nullptr;
            action();
        }
        return;
    }
    if (!m_holeActive) {
        Widget::onTouchEnded(touch);
        return;
    }
    if ((s_touchSwallow || m_touchLedIn) && m_touchForwarded) {
        callTouchNodeEvent([&](TouchListener& listener) { callCopyOf(listener.onEnded, ledIn(touch)); });
        m_touchForwarded = false;
        m_touchLedIn = false;
    }
    m_touchTarget = nullptr;
}

void CTutorialUI::onTouchCancelled(const Touch& touch)
{
    if (!m_holeActive) {
        Widget::onTouchCancelled(touch);
        return;
    }
    if ((s_touchSwallow || m_touchLedIn) && m_touchForwarded) {
        callTouchNodeEvent([&](TouchListener& listener) { callCopyOf(listener.onCancelled, ledIn(touch)); });
        m_touchForwarded = false;
        m_touchLedIn = false;
    }
    m_touchTarget = nullptr;
}

void CTutorialUI::showMask()
{
    using namespace act;
    const float x = m_focusRect.origin.x;
    const float y = m_focusRect.origin.y;
    const float w = m_focusRect.size.width;
    const float h = m_focusRect.size.height;
    const float r = x + w;
    const float t = y + h;
    const float width = getContentSize().width;
    const float height = getContentSize().height;

    if (m_pSpot) {
        auto* sprite = dynamic_cast<Sprite*>(m_pSpot.get());
        m_pSpot->setVisible(true);
        if (!sprite || m_spotImageSize.width <= 0)
            return;
        const float halfImage = m_spotImageSize.width / 2;
        sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->setScale(std::hypot(width, height) / halfImage);
        sprite->setPosition(x + w / 2, y + h / 2);
        sprite->runAction(
            sequence(fadeIn(kFlashInSeconds), delay(kFlashHoldSeconds), fadeOut(kFlashOutSeconds), hide()));
        sprite->runAction(scaleTo(kFlashInSeconds, std::hypot(w, h) / halfImage));
        return;
    }

    struct Piece {
        Size startSize;
        Vec2 startPosition;
        Size endSize;
        Vec2 endPosition;
        bool moves;
    };
    // Each piece slides in from the screen's edge and stops at the hole's: the corners, the sides, the top, the
    // bottom.
    const Piece pieces[8] = {
        {{0, 0}, {0, height}, {x, height - t}, {0, t}, true},
        {{width, 0}, {0, height}, {w, height - t}, {x, t}, true},
        {{0, 0}, {width, height}, {width - r, height - t}, {r, t}, true},
        {{0, height}, {0, 0}, {x, h}, {0, y}, true},
        {{0, height}, {width, 0}, {width - r, h}, {r, y}, true},
        {{0, 0}, {0, 0}, {x, y}, {0, 0}, false},
        {{width, 0}, {0, 0}, {w, y}, {x, 0}, true},
        {{0, 0}, {width, 0}, {width - r, y}, {r, 0}, true},
    };
    for (size_t i = 0; i < m_maskPieces.size(); ++i) {
        Node* layer = m_maskPieces[i];
        if (!layer)
            continue;
        const Piece& piece = pieces[i];
        layer->stopAllActions();
        layer->setOpacity(0);
        layer->setVisible(true);
        layer->setContentSize(piece.startSize);
        layer->setPosition(piece.startPosition);
        layer->runAction(resizeTo(kFlashInSeconds, piece.endSize));
        if (piece.moves)
            layer->runAction(moveTo(kFlashInSeconds, piece.endPosition));
        layer->runAction(sequence(fadeTo(kFlashInSeconds, m_maskOpacity), delay(kFlashHoldSeconds),
                                  fadeTo(kFlashOutSeconds, 0), hide()));
    }
}

void CTutorialUI::playTimeline(const std::string& name)
{
    if (name == m_timelineName)
        return;
    m_timelineName = name;
    m_effectReader.PlayAnimation(name);
}

void CTutorialUI::loadFile(const std::string& path, Node* parent)
{
    removeEffect();
    m_timelineName.clear();
    Node* root = m_effectReader.Read(path);
    if (!root)
        return;
    root->setAnchorPoint({0, 0});
    if (const Node* pointer = root->findDescendant(kPointerName))
        m_pointerScale = {std::abs(pointer->getScaleX()), std::abs(pointer->getScaleY())};
    if (parent != this) {
        // In its control's dialog the effect would be drawn beneath the mask, darkened with the rest.
        auto* holder = create<EffectHolder>();
        parent->addChild(holder, kEffectZOrder);
        m_effectHolder = holder;
        parent = holder;
    }
    parent->addChild(root, kEffectZOrder);
    // The effect leaves with the dialog it lies in; the mask must not touch it after that.
    root->setOnExitCallback(guarded([this] { m_effectReader.Clear(); }));
}

void TutorialUIClearFocusEffect()
{
    if (s_tutorialUI && s_tutorialUI->getEffectLayout())
        s_tutorialUI->removeEffect();
}
