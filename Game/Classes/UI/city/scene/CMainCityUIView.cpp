// The city view: how it is set up, zoomed and moved, and what follows it.
#include "Engine/actions/Actions.h"
#include "Engine/scene/Events.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "base/SSTimer.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "render/RenderMgr.h"

#include <algorithm>

namespace {

/// Frames per second while the player scrolls.
constexpr float kScrollFrameRate = 50;
constexpr float kDecelerationSeconds = 0.7F;
/// How far the view backs off while the scene opens or closes.
constexpr float kApproachFactor = 1.4F;
constexpr float kOpenSeconds = 2.5F;
constexpr float kLeaveSeconds = 2;
/// After a fling the zoom eases back from its limits to these shares of them.
constexpr float kLowZoomShare = 1.11F;
constexpr float kHighZoomShare = 0.91F;
constexpr float kEaseBackSeconds = 1;
/// Points per second of an animated move at zoom 1.
constexpr double kMoveSpeed = 2104;
/// Closer than this, a move is not worth making.
constexpr float kMoveThreshold = 10;
// The move and the scaling of a glide share this time, so that both end together.
constexpr double kAnchorMoveSeconds = 1;

constexpr int kContentRenderOrder = 100;

/// Room kept between an open ring and the edges of what the main screen leaves in sight.
constexpr float kRingMargin = 8;
constexpr float kRingFitSeconds = 0.25F;

/// No animated move to a building starts before this time, in seconds of the clock.
float s_nextMoveTime = 0;

const CClientGlobalConfig& settings()
{
    // The singleton is dereferenced untested, so the settings must exist before any use of this
    // view.
    return *CClientGlobalConfig::singleton();
}

} // namespace

// Methods that test `m_scrollView` do nothing until this has run. `mouseEvent` comes last because
// it attaches its listener to the finished scroll view.
void CMainCityUI::createScrollView(engine::Size citySize)
{
    m_scrollView = engine::create<engine::ScrollView>();
    m_scrollView->setSpeedUpFrameRate(kScrollFrameRate);
    m_scrollView->setTouchEnabled(true);
    m_scrollView->setBounceEnabled(false);
    if (engine::Node* layer = UIManager::singleton()->getMainLayer())
        m_scrollView->setViewSize(layer->getContentSize());
    m_scrollView->setAnchorPoint({0, 0});

    // The wrapper takes the full size of the city, the same as the container, so that it spans the
    // whole content and not just the part in view.
    m_touchWrapper = CUIScrollViewTouchWrapper::create(m_scrollView);
    m_touchWrapper->setAnchorPoint({0, 0});
    m_touchWrapper->setContentSize(citySize);
    m_scrollView->addChild(m_touchWrapper);
    m_scrollView->setContainerSize(citySize);

    m_scrollView->setZoomLimits(settings().getMainCityUIMin(), settings().getMainCityUIMax());
    m_scrollView->setDelegate(this);
    addChild(m_scrollView);
    // Added to the container rather than to the scene, the 3D node moves and scales with the city.
    m_scrollView->getContainer()->addChild(RenderMgr::Create3DRenderNode(), kContentRenderOrder);

    m_scrollView->setZoomScale(settings().getMainUIStartScal());
    m_scrollView->setDecelerationTime(kDecelerationSeconds);
    mouseEvent();
}

// Durations up to 0.0001 seconds, zero and negative ones included, set the zoom at once instead of
// starting an animation.
void CMainCityUI::setScrollZoomScale(float zoom, float duration)
{
    if (!m_scrollView)
        return;
    if (duration > 0.0001F)
        m_scrollView->setZoomScaleInDuration(zoom, duration);
    else
        m_scrollView->setZoomScale(zoom);
}

// The zoom found here is the one that the opening ends at, so the wanted zoom must be set before
// the call. From 1.4 the view jumps to 1.0 and grows back to 1.4.
void CMainCityUI::onInitScroll()
{
    if (!m_scrollView)
        return;
    const float zoom = m_scrollView->getZoomScale();
    m_scrollView->setZoomScale(zoom / kApproachFactor);
    m_scrollView->setZoomScaleInDuration(zoom, kOpenSeconds);
}

// Backs off from whatever zoom is current, for example from 1.4 to 1.0, and does not put the zoom
// back afterwards.
void CMainCityUI::onLeaveScroll()
{
    if (m_scrollView)
        m_scrollView->setZoomScaleInDuration(m_scrollView->getZoomScale() / kApproachFactor, kLeaveSeconds);
}

// With limits of 0.5 and 2 the resting band runs from 0.555 to 1.82: a zoom of 1.9 eases back to
// 1.82, a zoom of 1 is left alone.
void CMainCityUI::onDeaccelerateScrolling(engine::ScrollView*)
{
    if (!m_scrollView)
        return;
    const float zoom = m_scrollView->getZoomScale();
    const float low = kLowZoomShare * settings().getMainCityUIMin();
    const float high = kHighZoomShare * settings().getMainCityUIMax();
    if (zoom < low)
        m_scrollView->setZoomScaleInDuration(low, kEaseBackSeconds);
    else if (zoom > high)
        m_scrollView->setZoomScaleInDuration(high, kEaseBackSeconds);
}

// Only the sign of `delta` counts: above zero zooms out, anything else zooms in. A notch out and a
// notch in multiply to 0.99, so the pair does not return exactly to the start.
void CMainCityUI::onWheelEvent(float delta)
{
    if (m_scrollView)
        m_scrollView->setZoomScale(m_scrollView->getZoomScale() * (delta > 0 ? 0.9F : 1.1F));
}

void CMainCityUI::mouseEvent()
{
    if (!m_scrollView)
        return;
    auto* wheel = engine::create<engine::WheelListener>();
    wheel->onWheel = [this](engine::Vec2, float notches) {
        onWheelEvent(notches);
        return true;
    };
    m_scrollView->addListener(wheel);
}

// Gives null for an unknown slot, so callers test the result before they use it.
engine::Widget* CMainCityUI::getBuildingLay(int slot) const
{
    const auto found = m_slots.find(slot);
    return found == m_slots.end() ? nullptr : found->second.buildingLayer;
}

// Gives the content offset at which the target's origin lies at `viewPoint`, as near as the city's
// edges allow. If the target lies 900 to the right of the content's origin and the point is at
// 400, the offset is -900 + 400 = -500. Distances are measured at the zoom of the moment, so a
// caller that wants another zoom must set it first. The scroll view must exist.
engine::Vec2 CMainCityUI::offsetBringing(const engine::Node& target, engine::Vec2 viewPoint) const
{
    const engine::Node& content = *m_scrollView->getContainer();
    const engine::Vec2 apart = content.convertToWorldSpace({0, 0}) - target.convertToWorldSpace({0, 0});
    // Subtracting the converted zero point leaves a pure distance; otherwise the scroll view's own
    // place on the screen would be counted in.
    const engine::Vec2 offset = m_scrollView->convertToNodeSpace(apart) - m_scrollView->convertToNodeSpace({0, 0});
    return m_scrollView->clampContentOffset(offset + viewPoint);
}

// Both are switched together and neither is tested for null, so this may be called only after
// `createScrollView`.
void CMainCityUI::setViewTouchEnabled(bool enabled)
{
    m_touchWrapper->setEnabled(enabled);
    m_scrollView->setTouchEnabled(enabled);
}

// `time` goes both ways: with `useTime` it gives the duration, and otherwise it receives the one
// worked out here. It becomes 0 when the view is already close enough, and stays as passed when
// the call is turned away early.
void CMainCityUI::moveScrollViewToBuidling(float& time, int slot, bool useTime)
{
    if (static_cast<float>(SSTimer::getTimeCountSEC()) < s_nextMoveTime)
        return;
    engine::Widget* layer = getBuildingLay(slot);
    if (!layer || !m_scrollView)
        return;
    engine::Node* content = m_scrollView->getContainer();
    // Stopping the wrapper's actions also drops the pending call that would turn touch back on
    // after an earlier move. Touch is therefore enabled by hand here; without that, the early
    // return below could leave the city deaf to taps.
    content->stopAllActions();
    m_touchWrapper->stopAllActions();
    setViewTouchEnabled(true);

    const engine::Size view = m_scrollView->getViewSize();
    engine::Vec2 target =
        offsetBringing(*layer, {view.width * settings().move_building_x, view.height * settings().move_building_y});
    // An open ring on this very building may still reach out of sight after the move, so the
    // target is corrected by what would be missing then, and clamped again.
    if (m_menu && m_menuSlot == slot)
        target = m_scrollView->clampContentOffset(target + ringShortfall(target - content->getPosition()));
    const float distance = (target - content->getPosition()).length();
    if (distance < kMoveThreshold) {
        time = 0;
        return;
    }
    // At scale 0.5, a distance of 1052 takes 1052 / (0.5 * 2104), about one second. The 0.001
    // keeps the divisor above zero at scale 0.
    const float duration =
        useTime ? time : static_cast<float>(distance / (static_cast<double>(content->getScale()) * kMoveSpeed + 0.001));
    time = duration;
    m_scrollView->setContentOffsetInDuration(target, duration);
    setViewTouchEnabled(false);
    // The wrapper carries the timer, apart from the content's own actions, and ends the touch lock
    // when the move should be over.
    m_touchWrapper->runAction(
        engine::act::sequence(engine::act::delay(duration), engine::act::call([this] { setViewTouchEnabled(true); })));
    // Calls before this time return at the top, so a second request does not cut a running move
    // short.
    s_nextMoveTime = static_cast<float>(SSTimer::getTimeCountSEC()) + duration;
}

// `moved` is a move of the view that is yet to be made; a zero vector asks about the view as it
// stands. Without an open ring the answer is zero, so callers can add it untested.
engine::Vec2 CMainCityUI::ringShortfall(engine::Vec2 moved) const
{
    ModelPopMenu* menu = m_menu;
    if (!menu)
        return {};
    // Where the ring is taller than the room, its lowest buttons come first; its name plate may go under the top bar.
    return menu->getShortfallIn(sight(), kRingMargin, moved);
}

// Corrects an offset that is only planned: the ring is judged as if the view had already moved
// there from its present offset.
engine::Vec2 CMainCityUI::getOffsetKeepingRingInSight(engine::Vec2 offset, const engine::Node& brought) const
{
    if (!m_menu || !m_scrollView)
        return offset;
    // A ring left open on another building is no part of what is brought: kept in sight, it pushed the building that
    // the view moves to off the screen.
    const engine::Node* building = getBuildingLay(m_menuSlot);
    // The ring counts when the node brought is part of it, is its building or lies inside that
    // building. `building` may be null, in which case the address test simply fails.
    const bool ofTheRing =
        brought.isDescendantOf(m_menu.get()) || &brought == building || (building && brought.isDescendantOf(building));
    if (!ofTheRing)
        return offset;
    return m_scrollView->clampContentOffset(offset + ringShortfall(offset - m_scrollView->getContentOffset()));
}

// Without the main screen nothing is taken to cover the city, and the whole view counts; the
// scroll view must then exist.
engine::Rect CMainCityUI::sight() const
{
    if (const CMainUI* main = CMainUI::_getDialog())
        return main->getUncoveredArea();
    return {{0, 0}, m_scrollView->getViewSize()};
}

// Shrinking comes first, since the shortfall has to be measured on the ring at its final size. A
// shortfall under one point is ignored.
void CMainCityUI::fitRingInSight()
{
    // Zoomed in far, a ring of many buttons grows wider than the screen; it is then drawn smaller, around its building.
    if (ModelPopMenu* menu = m_menu)
        menu->shrinkToFit(sight(), kRingMargin);
    const engine::Vec2 shortfall = ringShortfall({});
    if (shortfall.length() < 1)
        return;
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const engine::Vec2 reachable = m_scrollView->clampContentOffset(offset + shortfall);
    m_scrollView->setContentOffsetInDuration(reachable, kRingFitSeconds);
    // At the city's edge the view stops before the ring is in sight, and the buttons it left under the bars would
    // not take a tap: the buttons leave their building by the rest of the way, its name stays on it.
    const engine::Vec2 rest = offset + shortfall - reachable;
    // Both scales are divisors below, hence the test that they are above zero.
    const float zoom = m_scrollView->getContainer()->getScale();
    ModelPopMenu* menu = m_menu;
    if (!menu || rest.length() < 1 || zoom <= 0 || menu->getScale() <= 0)
        return;
    // `rest` is in view points and the menu's position in content units. If the offset is -500,
    // the shortfall 80 and the edge stops the view at -450, the rest is 30; at zoom 1.5 the menu
    // moves by 20. With the menu at scale 0.8, its info node goes back by 25 to stay in place.
    const engine::Vec2 moved = rest * (1 / zoom);
    menu->setPosition(menu->getPosition() + moved);
    if (engine::Node* info = menu->getInfoNode())
        info->setPosition(info->getPosition() - moved * (1 / menu->getScale()));
}

// Brings the slot's layer to the middle of the view at once; neither the touch lock nor the
// waiting time of the animated move applies.
void CMainCityUI::moveScrollViewToBuidlingWithOutAction(int slot)
{
    engine::Widget* layer = getBuildingLay(slot);
    if (!layer || !m_scrollView)
        return;
    const engine::Size view = m_scrollView->getViewSize();
    m_scrollView->setContentOffset(offsetBringing(*layer, {view.width / 2, view.height / 2}));
}

// The coordinates are an offset at zoom 1: an x of -200 becomes -300 at zoom 1.5. They are not
// clamped here.
void CMainCityUI::moveScrollViewTo(float x, float y)
{
    if (!m_scrollView)
        return;
    const float zoom = m_scrollView->getZoomScale();
    // Lasts as many seconds as the start zoom; the tutorial's timing follows from that.
    m_scrollView->setContentOffsetInDuration({zoom * x, zoom * y}, settings().getMainUIStartScal());
}

void CMainCityUI::moveScrollViewTo(engine::Node* target, engine::Node* anchor)
{
    if (!target || !anchor || !m_scrollView)
        return;
    const float zoom = m_scrollView->getZoomScale();
    const float anchorZoom = settings().for_ui_scal;
    // The end zoom is set just for measuring, because both the anchor's place and the target's
    // distance must be right for the end of the glide. The old zoom is put back before the glide,
    // so that it starts from what the player sees.
    m_scrollView->setZoomScale(anchorZoom);
    const engine::Vec2 anchorPoint =
        m_scrollView->convertToNodeSpace(anchor->convertToWorldSpace(anchor->getAnchorPointInPoints()));
    const engine::Vec2 offset = offsetBringing(*target, anchorPoint);
    m_scrollView->setZoomScale(zoom);
    glideTo({offset, anchorZoom});
}

// Drives the content node directly to an absolute position and scale. Callers make sure that the
// scroll view exists.
void CMainCityUI::glideTo(const View& view)
{
    engine::Node* content = m_scrollView->getContainer();
    content->runAction(engine::act::spawn(engine::act::moveTo(kAnchorMoveSeconds, view.position),
                                          engine::act::scaleTo(kAnchorMoveSeconds, view.scale)));
}

// An existing record is kept and false returned, so after several leads in a row the way back
// still goes to the view before the first.
bool CMainCityUI::recordOldPositionAndScal()
{
    if (m_recordedView || !m_scrollView)
        return false;
    engine::Node* content = m_scrollView->getContainer();
    m_recordedView = View{content->getPosition(), content->getScale()};
    return true;
}

void CMainCityUI::recoredAndMoveScrollViewTo(int slot, engine::Node* anchor)
{
    engine::Widget* layer = getBuildingLay(slot);
    if (!layer)
        return;
    recordOldPositionAndScal();
    moveScrollViewTo(layer, anchor);
}

// The record is dropped as soon as the glide starts, which lets the next lead record a view again.
void CMainCityUI::resetPositionAndScal()
{
    if (!m_recordedView || !m_scrollView)
        return;
    glideTo(*m_recordedView);
    m_recordedView.reset();
}

// Each panel is placed from its start position, not from where it is now, so repeated calls add up
// no error. An offset of -300 at zoom 1.5 is -200 in city units; at speed 0.1 the panel stands 20
// left of its start.
void CMainCityUI::scrollViewDidScroll(engine::ScrollView*)
{
    if (m_parallax.empty() || !m_scrollView)
        return;
    const float zoom = m_scrollView->getZoomScale();
    const engine::Vec2 offset = m_scrollView->getContentOffset() * (1 / zoom);
    for (const ParallaxPanel& panel : m_parallax)
        panel.node->setPosition(panel.start + engine::Vec2(offset.x * panel.speed.x, offset.y * panel.speed.y));
}

// The present positions become the start positions of the parallax, so this must run before any
// scrolling has shifted the panels.
void CMainCityUI::bindParallax(const Finder& find)
{
    struct Source {
        const char* name;
        engine::Vec2 speed;
    };
    const CClientGlobalConfig& config = settings();
    const std::array<Source, 6> sources{{
        {"m_pPanelMountain", {config.moutain_speed_x, config.moutain_speed_y}},
        {"m_pPanelMountain_1", {config.moutain_speed_x, config.moutain_speed_y}},
        {"m_pPanelWater", {config.water_speed_x, config.water_speed_y}},
        {"m_pPanelWater_1", {config.water_speed_x, config.water_speed_y}},
        {"m_pPanelSky", {config.sky_speed_x, config.sky_speed_y}},
        {"m_pPanelSky_1", {config.sky_speed_x, config.sky_speed_y}},
    }};
    m_parallax.clear();
    for (const Source& source : sources) {
        if (auto* node = find.optional<engine::Node>(source.name))
            m_parallax.push_back({node, node->getPosition(), source.speed});
    }
    m_pPanelLeft = find.optional<engine::Node>("m_pPanelLeft");
    m_pPanelRight = find.optional<engine::Node>("m_pPanelRight");
    // The backdrop follows the view only when the layout has all of it.
    if (m_parallax.size() != sources.size() || !m_pPanelLeft || !m_pPanelRight)
        m_parallax.clear();
}

void CMainCityUI::onScrollBegin(engine::ScrollView*)
{
    CBuildingDataManager& buildings = *CBuildingDataManager::singleton();
    for (auto& [slot, controls] : m_slots) {
        // The selected slot's name is left as it is, as are those of slots without a building or
        // with a time counter.
        if (!controls.nameNode || slot == m_selectedSlot)
            continue;
        const CMainCityBuilding* building = buildings.getBuilding(slot);
        if (building && !building->isHaveTimeCounter())
            controls.nameNode->setVisible(true);
    }
    placeBuildingBubbles();
    if (CMainUI* main = CMainUI::_getDialog())
        main->hideNewMailTip();
}

// Hides names in all slots, including the selected one that `onScrollBegin` passes over.
void CMainCityUI::onScrollEnd(engine::ScrollView*)
{
    for (auto& [slot, controls] : m_slots)
        safeVisible(controls.nameNode, false);
    placeBuildingBubbles();
}

void CMainCityUI::placeBuildingBubbles()
{
    for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings())
        building.getModel().placeTipArea();
}
