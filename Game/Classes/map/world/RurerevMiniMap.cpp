/*
 * Shows the world map as a thumbnail dialog and turns a tap on it into a flight of the world map.
 * initControls loads the thumbnail into a zoomable scroll view, and initData, which needs those
 * controls, places the markers, centres the view and runs the opening animation. Positions travel
 * as fractions of the map: tile coordinates become fractions, and areaPointOf turns these into
 * points of m_pArea. Taps on the area and on territory buttons both end in focusPos, which moves
 * the world map and plays the closing animation. m_placed lists the nodes added at run time, so
 * that they can be replaced.
 */
#include "map/world/RurerevMiniMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Events.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "app/frame/CContinualRunner.h"
#include "config/dominion/CDominionConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <algorithm>
#include <cstdio>

namespace {

// Shared by scaling and fading, so that the two animations running side by side end together.
constexpr float kFlySeconds = 1.5f;
constexpr float kOpeningScale = 10;
/// The width of a territory's button on the thumbnail.
constexpr float kDominionSize = 24;
/// The controls of the layout that belong to the world map alone.
constexpr const char* kMapOnlyControls[] = {"Panel_10",     "m_pLayerCollect",     "m_pLayerFavorites",
                                            "m_pLayerFind", "m_pLayerCollcettime", "m_pImgMask_1"};

// Opacity set on the dialog reaches a descendant only if each node in between passes it on, hence
// the walk through the whole tree. Nodes added after the call are not covered.
void cascadeOpacity(engine::Node* node)
{
    if (!node)
        return;
    node->setCascadeOpacityEnabled(true);
    for (const engine::Ref<engine::Node>& child : engine::Node::Children(node->getChildren()))
        cascadeOpacity(child.get());
}

} // namespace

// For an area of 100 x 200, the point (150, -20) is clamped to (100, 0) and gives (1, 0). A side
// of 0 gives the fraction 0 instead of a division by zero. The sides must not be negative, since
// std::clamp needs its lower bound to be no greater than its upper one.
engine::Vec2 clampedAreaFraction(engine::Vec2 point, engine::Size area)
{
    const float x = std::clamp(point.x, 0.0f, area.width);
    const float y = std::clamp(point.y, 0.0f, area.height);
    return {area.width > 0 ? x / area.width : 0, area.height > 0 ? y / area.height : 0};
}

void RurerevMiniMap::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerMap_One", [this] { close(); });
    // The layout is the world map's own; only its way back serves here.
    for (const char* name : kMapOnlyControls)
        safeVisible(find.optional<engine::Node>(name), false);
}

void RurerevMiniMap::initControls()
{
    auto* const thumbnail = IBaseUIComponent::createFromFile<IBaseUIComponent>(kThumbnailPath);
    m_thumbnail = thumbnail;
    m_pArea = thumbnail->findController<engine::Widget>("m_pArea");
    m_pPosCursor = thumbnail->findController<engine::Node>("m_pPosCursor");
    m_pSelfCursor = thumbnail->findController<engine::Node>("m_pSelfCursor");
    m_pLeaderCursor = thumbnail->findController<engine::Node>("m_pLeaderCursor");
    m_pSelfCursor_1 = thumbnail->findController<engine::Node>("m_pSelfCursor_1");
    if (m_pArea) {
        m_pArea->setClickCallback([this](engine::Widget* sender) { onAreaClicked(sender); });
        // The area takes no taps until the opening animation has ended; the callback in initData
        // turns them on.
        m_pArea->setTouchEnabled(false);
    }

    const engine::Size view = getContentSize();
    const engine::Size content = thumbnail->getContentSize();
    m_scrollView = engine::create<engine::ScrollView>(view);
    m_scrollView->setContainer(CUIScrollViewTouchWrapper::create(m_scrollView.get()));
    m_scrollView->setContainerSize(content);
    m_scrollView->setAnchorPoint({0, 0});
    m_scrollView->setBounceEnabled(false);
    // The larger ratio makes the thumbnail cover the view in both directions. A view of 1000 x 600
    // and a content of 500 x 400 give 2 and 1.5, so fit is 2 and the content fills 1000 x 800. A
    // content side of 0 counts as ratio 1.
    const float fit = std::max(content.width > 0 ? view.width / content.width : 1,
                               content.height > 0 ? view.height / content.height : 1);
    m_scrollView->setZoomLimits(fit * 0.01f, fit * 100);
    // Half as large again as the covering size, which leaves room to scroll in both directions.
    m_scrollView->setZoomScale(fit * 1.5f);
    m_scrollView->getContainer()->addChild(thumbnail);
    addChild(m_scrollView.get());
    auto* const wheel = engine::create<engine::WheelListener>();
    wheel->onWheel = [this](engine::Vec2, float notches) {
        onWheelEvent(notches);
        return true;
    };
    m_scrollView->addListener(wheel);

    // The controls of the layout stay above the thumbnail, and let its touches through.
    if (engine::Node* root = getRootNode()) {
        root->setLocalZOrder(1);
        if (auto* widget = dynamic_cast<engine::Widget*>(root))
            widget->setTouchEnabled(false);
    }
    m_scrollView->setTouchEnabled(true);
    setTouchEnabled(true);
}

// The order matters: the scroll offset is taken from the centre marker, so the markers come first,
// and the anchor is taken from where that marker stands after scrolling. Without a scroll view or
// an area nothing is placed and no animation runs.
void RurerevMiniMap::initData()
{
    if (!m_scrollView || !m_pArea)
        return;
    placeMarkers();
    placeDominions();
    placeMembers();

    // The view's centre marker in the middle of the view.
    if (m_pPosCursor) {
        // The marker is measured in the container's own unscaled space, so it is multiplied by the
        // zoom to get view units. A marker at (400, 300) with zoom 2 in a view of 1000 x 600 gives
        // the offset (500 - 800, 300 - 600) = (-300, -300).
        const engine::Vec2 marker = m_scrollView->getContainer()->convertToNodeSpace(m_pPosCursor->getWorldPosition());
        const engine::Size view = m_scrollView->getViewSize();
        m_scrollView->setContentOffset(engine::Vec2(view.width / 2, view.height / 2) -
                                       marker * m_scrollView->getZoomScale());
    }
    // Runs after the last marker and button is added, or those would stay opaque during the fade.
    cascadeOpacity(this);

    // Set while the dialog still has its final scale, so that the shrinking from kOpeningScale to
    // 1 closes in on the centre marker.
    if (m_pPosCursor)
        anchorAt(m_pArea->convertToNodeSpace(m_pPosCursor->getWorldPosition()));
    setScale(kOpeningScale);
    setOpacity(0);
    runAction(engine::act::ease(engine::Ease::QuadOut, engine::act::scaleTo(kFlySeconds, 1)));
    runAction(engine::act::ease(engine::Ease::QuadOut, engine::act::sequence({engine::act::fadeIn(kFlySeconds),
                                                                              engine::act::call(guarded([this] {
                                                                                  // onClose may have dropped the scroll view before
                                                                                  // the fade ended.
                                                                                  if (!m_scrollView)
                                                                                      return;
                                                                                  m_scrollView->setTouchEnabled(true);
                                                                                  m_scrollView->setSwallowTouches(true);
                                                                                  if (m_pArea)
                                                                                      m_pArea->setTouchEnabled(true);
                                                                              }))})));
}

void RurerevMiniMap::onClose()
{
    // From here on the methods that test m_scrollView leave it alone, and getScrollView returns
    // null.
    m_scrollView = nullptr;
}

// In an area of 800 x 400 the fraction (0.25, 0.5) gives (200, 200). Nothing is clamped here, so a
// fraction outside 0 to 1 gives a point outside the area; without an area the result is the
// origin.
engine::Vec2 RurerevMiniMap::areaPointOf(engine::Vec2 fraction) const
{
    const engine::Size area = m_pArea ? m_pArea->getContentSize() : engine::Size{};
    return {area.width * fraction.x, area.height * fraction.y};
}

// Undoes areaPointOf only for points within the area; others land on its edge.
engine::Vec2 RurerevMiniMap::fractionOf(engine::Vec2 areaPoint) const
{
    return clampedAreaFraction(areaPoint, m_pArea ? m_pArea->getContentSize() : engine::Size{});
}

// Going through fractions keeps the markers right whatever size the layout gives the area.
void RurerevMiniMap::placeMarkers()
{
    const RurerevMap& map = *RurerevMap::getInstance();
    if (m_pPosCursor)
        m_pPosCursor->setPosition(areaPointOf(map.convertTileCoordToMapRatio(map.getCenterPos())));
    if (m_pSelfCursor)
        m_pSelfCursor->setPosition(areaPointOf(map.convertTileCoordToMapRatio(RurerevMap::getSelfPos())));
}

// Must run before placeMembers: it removes everything in m_placed, the member markers included.
// The list is emptied as it is taken, so a repeated call neither doubles the buttons nor removes a
// node twice.
void RurerevMiniMap::placeDominions()
{
    for (engine::Node* node : std::exchange(m_placed, {}))
        node->removeFromParent();
    // The buttons become siblings of the leader's cursor. Their positions are points of m_pArea,
    // so they fit only if this parent shares the area's origin and scale.
    engine::Node* const holder = m_pLeaderCursor ? m_pLeaderCursor->getParent() : nullptr;
    if (!holder)
        return;
    const RurerevMap& map = *RurerevMap::getInstance();
    const LeagueDominionDataManager& owned = *LeagueDominionDataManager::singleton();
    for (const auto& [id, dominion] : CDominionConfig::singleton()->getAll()) {
        const bool ours = owned.isSelfLeagueDominion(static_cast<uint16_t>(id));
        auto* const button = engine::create<engine::Button>(ours ? dominion.MapIcon : dominion.Icon);
        button->setAnchorPoint({0.5f, 0.5f});
        // An icon 96 wide is scaled by 24 / 96 = 0.25. One without a width keeps its scale, which
        // avoids dividing by zero.
        if (const float width = button->getContentSize().width; width > 0)
            button->setScale(kDominionSize / width);
        const engine::Vec2 fraction =
            map.convertTileCoordToMapRatio({static_cast<float>(dominion.x), static_cast<float>(dominion.y)});
        button->setPosition(areaPointOf(fraction));
        button->setName("m_pBtnDominion_" + std::to_string(id));
        button->setTouchEnabled(true);
        // The fraction is captured by value because the click comes long after the loop. It is the
        // territory's own position, so it does not matter where on the button the tap lands.
        button->setClickCallback([this, fraction](engine::Widget*) { focusPos(fraction.x, fraction.y); });
        holder->addChild(button);
        m_placed.push_back(button);
    }
}

// The player is skipped, having a marker from placeMarkers. The leader gets the layout's single
// leader cursor, and other members get clones of m_pSelfCursor_1, as does the leader if that
// cursor is absent. Clones are listed in m_placed but not cleared here, so a refresh has to go
// through placeDominions first.
void RurerevMiniMap::placeMembers()
{
    const RurerevMap& map = *RurerevMap::getInstance();
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const auto self = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    for (const auto& [playerId, member] : league.getAllMembers()) {
        if (playerId == self || !league.isMember(playerId))
            continue;
        const engine::Vec2 at =
            areaPointOf(map.convertTileCoordToMapRatio({static_cast<float>(member.x), static_cast<float>(member.y)}));
        if (playerId == league.getLeagueInfo().leaderId && m_pLeaderCursor) {
            m_pLeaderCursor->setPosition(at);
            m_pLeaderCursor->setVisible(true);
        } else if (m_pSelfCursor_1 && m_pSelfCursor_1->getParent()) {
            engine::Node* const marker = m_pSelfCursor_1->clone();
            marker->setPosition(at);
            marker->setVisible(true);
            m_pSelfCursor_1->getParent()->addChild(marker);
            m_placed.push_back(marker);
        }
    }
}

void RurerevMiniMap::anchorAt(engine::Vec2 areaPoint)
{
    if (!m_pArea)
        return;
    // The area lies inside the scrolled and zoomed container, so the point goes through world
    // space to reach the dialog's own space.
    const engine::Vec2 local = convertToNodeSpace(m_pArea->convertToWorldSpace(areaPoint));
    const engine::Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    // Holds the point in the parent's space, or the local point if there is no parent. It is read
    // before the anchor changes, since that shifts the dialog's transform; setting it as the
    // position then keeps the dialog where it was. In a dialog of 1000 x 600 the local point (250,
    // 300) gives the anchor (0.25, 0.5).
    const engine::Vec2 world = getParent() ? getParent()->convertToNodeSpace(convertToWorldSpace(local)) : local;
    setAnchorPoint({local.x / size.width, local.y / size.height});
    setPosition(world);
}

void RurerevMiniMap::onAreaClicked(engine::Widget* sender)
{
    if (!sender || !m_pArea)
        return;
    const engine::Vec2 point = m_pArea->convertToNodeSpace(sender->getTouchBeganPosition());
    const engine::Vec2 fraction = fractionOf(point);
    focusPos(fraction.x, fraction.y);
}

// The anchor is set before the animations start, so that the dialog grows about the chosen point.
// Touches on the area and the scroll view go off for the length of the flight.
void RurerevMiniMap::focusPos(float fx, float fy)
{
    RurerevMap::getInstance()->focusFromMiniMap(fx, fy);
    anchorAt(areaPointOf({fx, fy}));
    if (m_pArea)
        m_pArea->setTouchEnabled(false);
    if (m_scrollView)
        m_scrollView->setTouchEnabled(false);
    runAction(engine::act::ease(engine::Ease::QuadIn, engine::act::scaleTo(kFlySeconds, kOpeningScale)));
    // The callback captures nothing and closes through a static call, so the posted event does not
    // depend on this object.
    runAction(engine::act::ease(engine::Ease::QuadOut,
                                engine::act::sequence({engine::act::fadeOut(kFlySeconds), engine::act::call([] {
                                                           // Closed from a later frame than the animation's own.
                                                           CContinualRunner::singleton()->PostUserEvent(
                                                               [] { RurerevMiniMap::closeUI(false); },
                                                               eEventPriority::Normal);
                                                       })})));
}

// Only the sign of the turn counts: from zoom 2 a positive turn gives 1.8, and any other, zero
// included, gives 2.2. One step each way ends at 0.99 of the start, not exactly at it. The printed
// value is the zoom asked for, not one read back.
void RurerevMiniMap::onWheelEvent(float scrollY)
{
    if (!m_scrollView)
        return;
    const float zoom = m_scrollView->getZoomScale() * (scrollY > 0 ? 0.9f : 1.1f);
    m_scrollView->setZoomScale(zoom);
    std::printf("MiniMap scale = %f\n", zoom);
}
