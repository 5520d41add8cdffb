/*
 * Shows the whole world map as a zoomable picture with territory icons, link lines and player
 * cursors laid over it. initControls loads the picture and wraps it in a scroll view, and initData
 * then builds the overlay and either shows a story or preview scene or flies the view in.
 * Positions start as tiles, become points in m_pArea and reach their final parents through world
 * space. Picking a place goes through focusPos, which moves the world map, flies into the picture
 * and closes it. m_bReady and m_bBusy hold back taps before the map is ready and while a switch or
 * flight is running.
 */
#include "map/province/ProvinceMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Events.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "app/frame/CContinualRunner.h"
#include "config/display/CImagePathConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/province/CCustomActionInterval.h"
#include "map/server/CServerMapMainUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"
#include "render/ScaleIndepentNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine::act;

namespace {

// The scale and fade parts of a flight share this time, so the call that ends the fade also finds
// the scaling finished.
constexpr float kFlySeconds = 1.5f;
constexpr float kFlyScale = 10;
constexpr float kSwitchSeconds = 0.5f;
constexpr float kSnapSeconds = 1;
constexpr float kHelpSeconds = 0.3f;
// Marks the help panel's slide, so that onHelpClicked can tell whether one is still running.
constexpr int kHelpActionTag = 3839;
/// The dominion-table permission that shows the league's members on the picture.
constexpr auto kSeeMembers = ELeagueQualityType::SeeMembersOnMap;

constexpr const char* kLegendLabels[] = {
    "m_pTextMyCity",      "m_pTextChief",        "m_pTextMember",    "m_pTextFortress0",   "m_pTextFortress1",
    "m_pTextFortress2",   "m_pTextFortress3",    "m_pTextMithril",   "m_pTextWar",         "m_pTextIron",
    "m_pTextNpc_Colour",  "m_pTextColor_purple", "m_pTextColor_red", "m_pTextColor_green", "m_pTextColor_yellow",
    "m_pTextColor_white", "m_pTextMove_My_city", "m_pTextColor",
};

// World position of the node's anchor point, the point that its own position refers to, rather
// than of its lower left corner.
engine::Vec2 worldOrigin(const engine::Node* node)
{
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

} // namespace

// Burning lasts from fireTime up to but not including fireTime + kFireSeconds, and a fireTime of
// zero means no fire.
bool isDominionBurning(int32_t fireTime, uint32_t now)
{
    if (fireTime == 0)
        return false;
    // Subtracting in signed 64 bits keeps a fire time ahead of the clock negative: now 990 and
    // fireTime 1000 give -10, which counts as not burning, where unsigned arithmetic would wrap to
    // a huge number.
    const int64_t burnt = static_cast<int64_t>(now) - fireTime;
    return burnt >= 0 && burnt < SDominionSimpleInfoBase::kFireSeconds;
}

// Finds the controls of the outer layout and sets their first state. The picture's own controls
// come from a second layout, read later by loadProvinceLayout.
void ProvinceMap::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerBack", [] { closeUI(true); });
    find(m_pLayerBack2, "m_pLayerBack2");
    onClick("m_pLayerBack2", [] { closeUI(true); });
    safeVisible(m_pLayerBack2, false);
    m_pPanel_1 = find.optional<engine::Node>("Panel_1");
    find(m_pImage_bg, "m_pImage_bg");
    safeVisible(m_pImage_bg, false);
    onClick("m_pBtnHelp", [this] { onHelpClicked(); });
    for (const char* label : kLegendLabels)
        fillText(find.get<engine::Text>(label));
    m_pTextColor = find.get<engine::Text>("m_pTextColor");
    find(m_pTextName, "m_pTextName");
    setText(m_pTextName, "map_mini_server", RurerevMap::getInstance()->getCurrentServer());
    safeVisible(find.get<engine::Node>("m_pText1"), false);
    safeVisible(find.get<engine::Node>("m_pText2"), false);
    // The server map opens only once at least one server is known.
    onClick("m_pLayerMap", [] {
        if (CUserManager::singleton()->getServerInfoCount() > 0)
            CServerMapMainUI::showUI(false);
    });
    find(m_pLayerBtnColor, "m_pLayerBtnColor");
    find(m_pImgColor, "m_pImgColor");
    // Scrolls to the territory chosen by pickOwnTopDominion over one second; nothing moves if that
    // id has no icon.
    onClick("m_pLayerBtnColor", [this] { moveDominionToCenter(pickOwnTopDominion(), 1); });
    // With no territory held there is nothing for the colour button to scroll to, so it goes
    // together with its picture and label.
    if (m_pImgColor && m_pTextColor && LeagueDataManager::singleton()->getDominionCount() == 0) {
        safeVisible(m_pImgColor, false);
        safeVisible(m_pTextColor, false);
        safeVisible(m_pLayerBtnColor, false);
    }
    find(m_pLayerBtn_1, "m_pLayerBtn_1");
    find(m_pLayerBtn_2, "m_pLayerBtn_2");
    onClick("m_pLayerBtn_1", [this] { onSubMenuClicked(); });
    onClick("m_pLayerBtn_2", [this] { onSubMenuClicked(); });
    safeVisible(m_pLayerBtn_2, false);
    find(m_pImgDisDominion, "m_pImgDisDominion");
    find(m_pDisDominion, "m_pDisDominion");
    find(m_pImgDisLinkage, "m_pImgDisLinkage");
    find(m_pDisLinkage, "m_pDisLinkage");
    safeVisible(m_pDisDominion, false);
    safeVisible(m_pImgDisLinkage, false);
    onClick("m_pBtnShowDominion", [this] { toggleShowDominion(); });
    onClick("m_pBtnShowLinkage", [this] { toggleShowLinkage(); });

    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &ProvinceMap::onSyncAllDominionOccupy);
    hub->registerListener(this, &ProvinceMap::onSyncAllDominionColor);
    hub->registerListener(this, &ProvinceMap::onSyncOccupyVersion);

    // Indexed by a territory's resource type.
    m_vecResIconPaths = {""};
    // The empty entry set just before fills index 0, so type 1 gets the first key here, type 2 the
    // second and type 3 the third. Reordering the keys changes which icon a type shows.
    for (const char* key : {"aui_world_12", "aui_world_14", "aui_world_13"})
        m_vecResIconPaths.push_back(CImagePathConfig::singleton()->getPath(key));
}

// The scroll view doubles as the mark that the picture is already built, so a repeated call
// neither reads the layout nor wraps it again. The layout must be read first, because
// buildScrollView takes the content size from it.
void ProvinceMap::initControls()
{
    if (!m_pScrollView) {
        loadProvinceLayout();
        buildScrollView();
    }
    if (engine::Node* root = getRootNode())
        if (auto* widget = dynamic_cast<engine::Widget*>(root))
            widget->setTouchEnabled(false);
    setTouchEnabled(true);
    // The screens below stay visible until the flight in has ended or a story map covers them.
    setSeeThrough(true);
}

// Reads the picture's layout and collects its controls. A control that is missing or of another
// type is left null, which is why later code tests these pointers before use.
void ProvinceMap::loadProvinceLayout()
{
    m_pProvinceLayout = m_provinceReader.Read(kProvinceLayout);
    if (!m_pProvinceLayout)
        return;
    const auto get = [this]<class Control>(Control*& control, const char* name) {
        control = dynamic_cast<Control*>(m_provinceReader.FindController(name));
    };
    get(m_pArea, "m_pArea");
    get(m_pPosCursor, "m_pPosCursor");
    get(m_pSelfCursor, "m_pSelfCursor");
    get(m_pLeaderCursor, "m_pLeaderCursor");
    safeVisible(m_pLeaderCursor, false);
    get(m_pSelfCursor_1, "m_pSelfCursor_1");
    get(m_pLayerDominion, "m_pLayerDominion");
    get(m_pBtnDominionIcon, "m_pBtnDominionIcon");
    get(m_pDominionIcon, "m_pDominionIcon");
    // Tags are given to the template's parts here and in buildOverlay, so that addDominionIcon can
    // find the same parts inside a clone.
    if (m_pDominionIcon)
        m_pDominionIcon->setTag(kIconTag);
    // A layout without a separate button lets the icon itself take the taps.
    if (!m_pBtnDominionIcon)
        m_pBtnDominionIcon = m_pDominionIcon;
    get(m_pResIcon, "m_pResIcon");
    if (m_pResIcon)
        m_pResIcon->setTag(kResIconTag);
    get(m_pDominionName, "m_pDominionName");
    if (m_pDominionName) {
        // Applies the style that belongs to the label's own text id but leaves the words empty;
        // addDominionIcon fills in the name on each clone.
        const TextInfo& style = TextConfigManager::singleton()->getConfig(ownTextId(m_pDominionName).AsStdString());
        setStyledText(m_pDominionName, style, "");
    }
    get(m_pBannerNode, "m_pBannerNode");
    get(m_pDominionEffect, "m_pDominionEffect");
    if (m_pLayerDominion)
        m_pLayerDominion->setTouchEnabled(false);

    // An area is a control named by its territory's id.
    m_provinceReader.forEachController([this](const std::string& name, engine::Node* control) {
        // Only a leading digit is tested, so a control named 12 is filed under territory 12 while
        // names such as m_pArea are passed over.
        if (name.empty() || name[0] < '0' || name[0] > '9')
            return;
        m_mapDominionNodes[SSString::toInteger(name.c_str())].area = control;
        control->setVisible(false);
    });
    if (m_pArea)
        m_pArea->setClickCallback([this](engine::Widget* sender) { onAreaClicked(sender); });
}

// Wraps the picture in a scroll view and derives the zoom range from the sizes of both. Without a
// layout the content takes the view's own size.
void ProvinceMap::buildScrollView()
{
    const engine::Size view = getContentSize();
    const engine::Size content = m_pProvinceLayout ? m_pProvinceLayout->getContentSize() : view;
    m_pScrollView = engine::create<engine::ScrollView>(view);
    auto* const container = CUIScrollViewTouchWrapper::create(m_pScrollView.get());
    container->setAnchorPoint({0, 0});
    m_pScrollView->setContainer(container);
    m_pScrollView->setContainerSize(content);
    m_pScrollView->setAnchorPoint({0, 0});
    m_pScrollView->setBounceEnabled(false);
    m_pScrollView->setDelegate(this);

    const auto& config = CClientGlobalConfig::singleton()->ProvinceMap;
    // The larger of the two ratios makes the picture cover the view on both axes, with half as
    // much again to spare. A 1000x500 view on a 2000x2000 picture gives ratios 0.5 and 0.25, so
    // the base is 0.75 and the picture is drawn 1500 wide. An empty content side counts as ratio 1
    // and avoids a division by zero.
    m_fBaseScale = 1.5f * std::max(content.width > 0 ? view.width / content.width : 1,
                                   content.height > 0 ? view.height / content.height : 1);
    m_fSmallScale = config.smallscale;
    m_fLargeScale = config.largescale;
    // The configured limits are factors of the base scale, not absolute zooms, and the map starts
    // at its closest zoom.
    m_pScrollView->setZoomLimits(m_fBaseScale * config.minscale, m_fBaseScale * config.maxscale);
    m_pScrollView->setZoomScale(m_fBaseScale * config.maxscale);

    // Lifts the buttons and labels over the scroll view, which is added after them.
    if (engine::Node* root = getRootNode())
        root->setLocalZOrder(1);
    addChild(m_pScrollView.get());
    if (m_pProvinceLayout)
        m_pScrollView->getContainer()->addChild(m_pProvinceLayout);
    m_pScrollView->setTouchEnabled(true);
    auto* const wheel = engine::create<engine::WheelListener>();
    wheel->onWheel = [this](engine::Vec2, float notches) {
        onWheelEvent(notches);
        return true;
    };
    m_pScrollView->addListener(wheel);
}

// The flag has to change before the refresh, since the refresh works out anew which screens are
// shown.
void ProvinceMap::setSeeThrough(bool seeThrough)
{
    m_fullScreen = !seeThrough;
    UIManager::refreshOrderVisible();
}

// Turns a tile into a point of m_pArea by way of its fraction of the map: fraction (0.25, 0.5) on
// an 800x600 area gives (200, 300). Without an area the result is (0, 0).
engine::Vec2 ProvinceMap::areaPointOfTile(engine::Vec2 tile) const
{
    const engine::Size size = m_pArea ? m_pArea->getContentSize() : engine::Size{};
    const engine::Vec2 fraction = RurerevMap::getInstance()->convertTileCoordToMapRatio(tile);
    return {fraction.x * size.width, fraction.y * size.height};
}

// Goes through world space, because the node's parent may be scaled or shifted differently from
// m_pArea. Add the node to its final parent first: the position is worked out for the parent it
// has at this moment, and moving it afterwards would misplace it.
void ProvinceMap::placeAt(engine::Node* node, engine::Vec2 areaPoint) const
{
    if (!node || !m_pArea)
        return;
    const engine::Vec2 world = m_pArea->convertToWorldSpace(areaPoint);
    node->setPosition(node->getParent() ? node->getParent()->convertToNodeSpace(world) : world);
}

int ProvinceMap::drawOrderAt(engine::Vec2 areaPoint) const
{
    if (!m_pArea)
        return 0;
    // Counted down from the picture's top edge, so that lower cursors draw above higher ones and every order is
    // 0 or more: the cursor holder draws children of negative order without the zoom, away from their places.
    const float topY = m_pArea->convertToWorldSpace({0, m_pArea->getContentSize().height}).y;
    // The fraction is cut off: a top edge at 900 and a point at 650.5 give order 249. Both heights
    // are in world units, so orders are comparable only when taken at the same zoom.
    return static_cast<int>(topY - m_pArea->convertToWorldSpace(areaPoint).y);
}

// Fills the map for one show, and needs initControls to have built the scroll view and the area. A
// storyFlag of zero takes the preview and story path and returns before the flight in, the server
// request and the setting of m_bReady; other values open the ordinary map.
void ProvinceMap::initData(const ShowData& data)
{
    if (!m_pScrollView || !m_pArea)
        return;
    buildOverlay();
    if (data.storyFlag == 0) {
        if (data.previewColor >= 0)
            initForPreviewColor(data.previewColor);
        // The scale comes first and the centring last, because the scroll offset is worked out
        // from where the icon stands on screen at that moment.
        if (data.story) {
            initForTutorialStory(data.story->scale);
            initDominionInfo(data.story->scene);
            moveDominionToCenter(data.story->dominion, 0);
            // The story's map opens whole behind the clouds, with no flight in: it hides the screens below at once,
            // and what they show no longer counts as in sight.
            setSeeThrough(false);
        }
        return;
    }
    RurerevMap& map = *RurerevMap::getInstance();
    // Occupation is requested only when the map shows the player's own server.
    if (map.isSelfServer())
        reqDominionOccupyInfo();
    // The view's centre in the middle of the screen.
    if (m_pPosCursor) {
        const engine::Vec2 point = m_pScrollView->getContainer()->convertToNodeSpace(
            m_pArea->convertToWorldSpace(areaPointOfTile(map.getCenterPos())));
        const engine::Size view = m_pScrollView->getViewSize();
        const engine::Node* container = m_pScrollView->getContainer();
        // The point is in unscaled container units, so it is multiplied by the zoom before being
        // taken from half the view. With a view 1000 wide, x 800 and scale 0.75 the offset is 500
        // - 600 = -100.
        m_pScrollView->setContentOffset(
            {view.width / 2 - point.x * container->getScaleX(), view.height / 2 - point.y * container->getScaleY()});
    }
    // Set before the flight starts, because the call at its end copies this flag into the area's
    // touch state.
    m_bReady = true;
    runFadeInEffect(m_pPosCursor ? worldOrigin(m_pPosCursor) : getWorldPosition());
}

// Builds the layer of lines, icons and cursors, first taking down the one from an earlier show.
// Clones are made from hidden templates in the layout, so the templates must be prepared before
// cloning and hidden after it.
void ProvinceMap::buildOverlay()
{
    RurerevMap& map = *RurerevMap::getInstance();
    // A second show replaces what the first built; the cursors go back where the layout had them.
    if (m_pOverlay) {
        engine::Node* const home = m_pOverlay->getParent();
        for (engine::Node* cursor : {m_pLeaderCursor, m_pSelfCursor, m_pPosCursor}) {
            if (cursor && home && cursor->getParent() != home) {
                // The reference keeps the cursor alive between leaving one parent and joining the
                // next. The cursors must move out before the overlay is removed, or they would go
                // with it.
                engine::Ref<engine::Node> kept(cursor);
                cursor->removeFromParent();
                home->addChild(cursor);
            }
        }
        safeVisible(m_pLeaderCursor, false);
        m_pOverlay->removeFromParent();
        m_pOverlay = nullptr;
        // Name, banner, effect and resource icon point into the overlay just removed, so they are
        // cleared. The area belongs to the layout and is kept.
        for (auto& [id, nodes] : m_mapDominionNodes)
            nodes = {.area = nodes.area};
        // Undoes the hiding done at the end of the previous build.
        safeVisible(m_pLayerDominion, true);
        safeVisible(m_pSelfCursor_1, true);
    }
    // The overlay goes beside the cursors, in the picture's own space.
    engine::Node* const parent = m_pLeaderCursor ? m_pLeaderCursor->getParent() : nullptr;
    if (!parent)
        return;

    placeAt(m_pPosCursor, areaPointOfTile(map.getCenterPos()));
    m_pOverlay = engine::create<engine::Widget>();
    m_pLineNode = engine::create<engine::Node>();
    m_pCursorHolder = ScaleIndepentNode::create();
    float scale = 1;
    // Multiplies the scales of this node and all its ancestors, so the cursor holder starts from
    // the scale the whole map is drawn at. Scales of 0.5 and 2 along the chain give 1.
    for (const engine::Node* node = this; node; node = node->getParent())
        scale *= node->getScale();
    m_pCursorHolder->setScale(scale);
    m_pIconLayer = engine::create<engine::Widget>();
    m_pIconLayer->setName("icon");
    parent->addChild(m_pOverlay, 0);
    m_pOverlay->addChild(m_pLineNode);
    m_pOverlay->addChild(m_pIconLayer);
    m_pOverlay->addChild(m_pCursorHolder);
    const engine::Vec2 selfPoint = areaPointOfTile(RurerevMap::getSelfPos());
    // The self and view cursors move under the holder with their old positions, which mean
    // something else there; both are therefore placed again below.
    for (engine::Node* cursor : {m_pSelfCursor, m_pPosCursor}) {
        if (!cursor)
            continue;
        engine::Ref<engine::Node> kept(cursor);
        cursor->removeFromParent();
        m_pCursorHolder->addChild(cursor);
    }
    if (m_pSelfCursor) {
        placeAt(m_pSelfCursor, selfPoint);
        m_pSelfCursor->setLocalZOrder(drawOrderAt(selfPoint));
        // Hidden at first and shown below only when the map is of the player's own server.
        m_pSelfCursor->setVisible(false);
    }
    placeAt(m_pPosCursor, areaPointOfTile(map.getCenterPos()));

    // These tags must be on the template before the loop below clones it.
    if (m_pDominionName)
        m_pDominionName->setTag(kNameTag);
    if (m_pBannerNode)
        m_pBannerNode->setTag(kBannerTag);
    if (m_pDominionEffect)
        m_pDominionEffect->setTag(kEffectSlotTag);
    // Remembers where the territories handled so far stand, so that a later row can draw its lines
    // to them.
    std::map<int, engine::Vec2> placed;
    for (const auto& [id, row] : CDominionConfig::singleton()->getAll())
        addDominionIcon(row, placed);
    safeVisible(m_pLayerDominion, false);

    if (map.isSelfServer()) {
        safeVisible(m_pSelfCursor, true);
        placeMemberCursors();
    }
    // Hidden only after placeMemberCursors has made its clones of it.
    safeVisible(m_pSelfCursor_1, false);
}

// Writes one territory's picture, resource icon and tap action onto the shared template, then
// clones it. The template keeps the last row's values, so whatever differs between rows has to be
// set again for each one.
void ProvinceMap::addDominionIcon(const DominionInfo& row, std::map<int, engine::Vec2>& placed)
{
    if (!m_pLayerDominion)
        return;
    const engine::Vec2 tile{static_cast<float>(row.x), static_cast<float>(row.y)};
    const engine::Vec2 point = areaPointOfTile(tile);
    const engine::Vec2 fraction = RurerevMap::getInstance()->convertTileCoordToMapRatio(tile);
    if (m_pDominionIcon) {
        setImageTexture(m_pDominionIcon, row.MapIcon);
        m_pDominionIcon->setScale(row.MapIconScale);
    }
    if (m_pBtnDominionIcon) {
        m_pBtnDominionIcon->setTouchEnabled(true);
        // The callback holds just the fraction and looks up the open map when tapped, so it does
        // not depend on a pointer to this object.
        m_pBtnDominionIcon->setClickCallback([fraction](engine::Widget*) {
            if (ProvinceMap* open = _getDialog())
                open->focusPos(fraction.x, fraction.y);
        });
    }
    if (m_pResIcon) {
        // Type 0 and types past the end of the table have no icon. A negative type becomes a very
        // large number in the cast and so fails the same test. Hiding the icon matters because the
        // template may still carry the previous row's picture.
        const bool known = row.ResType != 0 && static_cast<size_t>(row.ResType) < m_vecResIconPaths.size();
        if (known)
            setImageTexture(m_pResIcon, m_vecResIconPaths[static_cast<size_t>(row.ResType)]);
        m_pResIcon->setVisible(known);
    }
    engine::Node* const copy = m_pLayerDominion->clone();
    copy->setVisible(true);
    // moveDominionToCenter finds the icon by this tag, the territory's id.
    copy->setTag(row.ID);
    m_pIconLayer->addChild(copy, 0);
    // Placed after being added, since placeAt needs the parent.
    placeAt(copy, point);

    DominionNodeInfo& nodes = m_mapDominionNodes[row.ID];
    if (engine::Node* name = copy->getChildByTag(kNameTag)) {
        setString(name, TextConfigManager::singleton()->getText(row.TID));
        nodes.name = name;
    }
    nodes.banner = copy->findDescendant("m_pBannerNode");
    nodes.effect = copy->getChildByTag(kEffectSlotTag);
    nodes.resIcon = copy->getChildByTag(kResIconTag);

    // A link is drawn by the later of its two rows. If 3 and 7 name each other and 3 comes first,
    // row 3 finds no 7 yet and draws nothing, then row 7 draws the single line. A territory that
    // names itself draws none, because it is recorded only after this loop.
    for (const int linked : row.Connect)
        if (const auto other = placed.find(linked); other != placed.end())
            drawLine(point, other->second);
    placed[row.ID] = point;
}

// Draws a link as one sprite anchored at its left end, turned towards the target and lengthened by
// repeating its texture. Nothing is drawn when no picture is configured.
void ProvinceMap::drawLine(engine::Vec2 from, engine::Vec2 to)
{
    const std::string path = CImagePathConfig::singleton()->getPath("province_line");
    auto* const line = path.empty() ? nullptr : engine::create<engine::Sprite>(path);
    if (!line)
        return;
    if (engine::Texture* texture = line->getTexture()) {
        texture->setFilter(engine::Texture::Filter::Linear);
        texture->setWrap(engine::Texture::Wrap::Repeat);
    }
    line->setAnchorPoint({0, 0.5f});
    m_pLineNode->addChild(line);
    placeAt(line, from);
    const engine::Vec2 delta = to - from;
    // atan2 counts counterclockwise and the node's rotation runs the other way, hence the minus: a
    // delta of (100, 100) gives -45 degrees.
    line->setRotation(-std::atan2(delta.y, delta.x) * 180 / std::numbers::pi_v<float>);
    const float width = line->getContentSize().width;
    engine::Rect rect = line->getTextureRect();
    // Widens the texture rectangle instead of scaling the sprite, so the pattern keeps its
    // proportions. A picture 20 wide over a distance of 100 gets a rectangle five times as wide,
    // which the repeat wrap set above fills with five copies.
    if (width > 0)
        rect.size.width *= from.distance(to) / width;
    line->setTextureRect(rect);
}

// Puts a cursor on each league member's place when the player's rank has the permission. The
// leader gets the one special cursor and the others get clones of m_pSelfCursor_1.
void ProvinceMap::placeMemberCursors()
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    if (!LeagueConfigManager::singleton()->checkPower(kSeeMembers, league.getSelfRank()))
        return;
    const auto self = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    for (const auto& [playerId, member] : league.getAllMembers()) {
        // The player already has a cursor from buildOverlay. A player who is the leader is skipped
        // here too, so the leader cursor then stays hidden.
        if (playerId == self || !league.isMember(playerId))
            continue;
        const engine::Vec2 point = areaPointOfTile({static_cast<float>(member.x), static_cast<float>(member.y)});
        if (playerId == league.getLeagueInfo().leaderId) {
            if (!m_pLeaderCursor)
                continue;
            engine::Ref<engine::Node> kept(m_pLeaderCursor);
            m_pLeaderCursor->removeFromParent();
            m_pCursorHolder->addChild(m_pLeaderCursor, drawOrderAt(point));
            placeAt(m_pLeaderCursor, point);
            m_pLeaderCursor->setVisible(true);
        } else if (m_pSelfCursor_1) {
            engine::Node* const cursor = m_pSelfCursor_1->clone();
            cursor->setVisible(true);
            m_pCursorHolder->addChild(cursor, 1);
            placeAt(cursor, point);
            // The order depends on the member's own height on the picture and replaces the
            // provisional 1 given when the clone was added.
            cursor->setLocalZOrder(drawOrderAt(point));
        }
    }
}

// Starts at ten times the size and fully transparent around the given world point, then shrinks to
// normal size while fading in. The area takes no taps until the flight is over.
void ProvinceMap::runFadeInEffect(engine::Vec2 worldPoint)
{
    // Lets the fade of this one node reach all the nodes below it.
    CUIWalkForNodes(this, [](engine::Node* node) { node->setCascadeOpacityEnabled(true); });
    if (m_pArea)
        m_pArea->setTouchEnabled(false);
    // Must come before the scale changes, so that the enlargement spreads from the given point and
    // leaves it in place on screen.
    if (m_pArea)
        anchorAt(m_pArea->convertToNodeSpace(worldPoint));
    setScale(kFlyScale);
    setOpacity(0);
    runAction(ease(engine::Ease::QuadOut, scaleTo(kFlySeconds, 1)));
    runAction(ease(engine::Ease::QuadOut, sequence(fadeIn(kFlySeconds), call(guarded([this] {
                                                       if (m_pScrollView) {
                                                           m_pScrollView->setTouchEnabled(true);
                                                           m_pScrollView->setSwallowTouches(true);
                                                       }
                                                       if (m_pArea)
                                                           m_pArea->setTouchEnabled(m_bReady);
                                                       // Only now does the map cover the screen opaquely,
                                                       // so the screens below may be hidden.
                                                       setSeeThrough(false);
                                                   })))));
}

// Makes the given point the pivot for scaling without shifting the picture: the anchor moves to
// the point and the position moves to the same place in the parent. For a 1000x500 node and a
// local point (250, 250) the anchor becomes (0.25, 0.5).
void ProvinceMap::anchorAt(engine::Vec2 areaPoint)
{
    if (!m_pArea)
        return;
    const engine::Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    // Both conversions are done before the anchor changes, because they depend on the node's
    // present placement.
    const engine::Vec2 world = m_pArea->convertToWorldSpace(areaPoint);
    const engine::Vec2 local = convertToNodeSpace(world);
    setAnchorPoint({local.x / size.width, local.y / size.height});
    setPosition(getParent() ? getParent()->convertToNodeSpace(world) : world);
}

// Turns a tap into a fraction of the area and hands it to focusPos. The busy flag is not cleared
// here, so further taps are ignored while the map flies out and closes.
void ProvinceMap::onAreaClicked(engine::Widget* sender)
{
    if (m_bBusy || !m_bReady || !sender || !m_pArea)
        return;
    m_bBusy = true;
    const engine::Size size = m_pArea->getContentSize();
    // Uses where the touch began, so a finger that drifts before lifting does not change the
    // chosen place. The clamps below keep the fraction between 0 and 1, and an empty side gives 0.
    const engine::Vec2 point = m_pArea->convertToNodeSpace(sender->getTouchBeganPosition());
    const float x = std::clamp(point.x, 0.0f, size.width);
    const float y = std::clamp(point.y, 0.0f, size.height);
    focusPos(size.width > 0 ? x / size.width : 0, size.height > 0 ? y / size.height : 0);
}

// Takes fractions of the map, moves the world map there, then enlarges and fades this picture
// around the same point until it closes. Territory icons and taps on the bare area both end here.
void ProvinceMap::focusPos(float fx, float fy)
{
    if (!m_pScrollView)
        return;
    RurerevMap::getInstance()->focusFromMiniMap(fx, fy);
    const engine::Size size = m_pArea ? m_pArea->getContentSize() : engine::Size{};
    anchorAt({fx * size.width, fy * size.height});
    // Touches are cut off for the flight, so that neither another tap nor a scroll can disturb it.
    if (m_pArea)
        m_pArea->setTouchEnabled(false);
    m_pScrollView->setTouchEnabled(false);
    runAction(ease(engine::Ease::QuadIn, scaleTo(kFlySeconds, kFlyScale)));
    runAction(ease(engine::Ease::QuadOut, sequence(fadeOut(kFlySeconds), call([] {
                                                       // Closed from a later frame than the animation's own.
                                                       CContinualRunner::singleton()->PostUserEvent(
                                                           [] { closeUI(false); }, eEventPriority::Normal);
                                                   }))));
    // The picture fades from here on, so the screens below must be visible again behind it.
    setSeeThrough(true);
}

// Scrolls until the territory's icon stands in the middle of the view; an id without an icon is
// ignored.
void ProvinceMap::moveDominionToCenter(unsigned id, float duration)
{
    if (!m_pScrollView || !m_pIconLayer)
        return;
    engine::Node* const icon = m_pIconLayer->getChildByTag(static_cast<int>(id));
    if (!icon)
        return;
    const engine::Vec2 point = m_pScrollView->convertToNodeSpace(worldOrigin(icon));
    const engine::Size view = m_pScrollView->getViewSize();
    const engine::Vec2 container = m_pScrollView->getContainer()->getPosition();
    // Shifts the container by the distance from the icon to the view's centre. With a view 1000
    // wide, the container at -200 and the icon at 700, the offset is 500 - 200 - 700 = -400: the
    // container moves 200 left and the icon lands on 500.
    const engine::Vec2 offset{view.width / 2 + container.x - point.x, view.height / 2 + container.y - point.y};
    // A duration of practically zero jumps at once instead of starting an animation.
    if (duration < 0.00001f)
        m_pScrollView->setContentOffset(offset);
    else
        m_pScrollView->setContentOffsetInDuration(offset, duration);
}

// Visits the parts that come and go with the zoom level: names, banners and resource icons. Areas
// and effects are left out, and parts a territory lacks are skipped.
void ProvinceMap::forEachShownPart(const std::function<void(engine::Node*)>& visit) const
{
    for (const auto& [id, nodes] : m_mapDominionNodes)
        for (engine::Node* part : {nodes.name, nodes.banner, nodes.resIcon})
            if (part)
                visit(part);
}

// Switches between the near view with names, banners and resource icons and the far view without
// them. Which of the two buttons is visible records the current state.
void ProvinceMap::onSubMenuClicked()
{
    if (m_bBusy || !m_pScrollView)
        return;
    m_bBusy = true;
    const bool detail = m_pLayerBtn_1 && m_pLayerBtn_1->isVisible();
    // The parts are made transparent before they are shown, so they fade in rather than flash up
    // at full strength.
    if (!detail)
        forEachShownPart([](engine::Node* part) {
            part->setOpacity(0);
            part->setVisible(true);
        });
    const float from = m_pScrollView->getZoomScale();
    const float to = m_fBaseScale * (detail ? m_fSmallScale : m_fLargeScale);
    // The zoom tween holds the view weakly and does nothing if it has gone.
    engine::WeakRef<engine::ScrollView> view(m_pScrollView.get());
    engine::Action* const zoom = tween(kSwitchSeconds, from, to, [view](float scale) {
        if (view)
            view->setZoomScale(scale);
    });
    engine::Action* const fade = CCustomActionInterval::create(kSwitchSeconds, [this, detail](engine::Node*, float t) {
        // For t from 0 to 1 the opacity stays within 0 to 255: at t = 0.2 the parts are at 204
        // when fading out and at 51 when fading in.
        const auto opacity = static_cast<uint8_t>(detail ? 255 - t * 255 : t * 255);
        forEachShownPart([opacity](engine::Node* part) { part->setOpacity(opacity); });
    });
    // Zoom and fade run side by side under one easing. The call after them releases the busy flag,
    // swaps the buttons and hides the parts, which have to stay visible until their fade is done.
    m_pScrollView->runAction(sequence(ease(engine::Ease::QuadOut, spawn(zoom, fade)), call(guarded([this, detail] {
                                          m_bBusy = false;
                                          safeVisible(m_pLayerBtn_1, !detail);
                                          safeVisible(m_pLayerBtn_2, detail);
                                          if (detail)
                                              forEachShownPart([](engine::Node* part) { part->setVisible(false); });
                                      }))));
}

// Once scrolling slows, a scale outside the range between the two levels glides back to the nearer
// one within a second; a scale inside it is left alone.
void ProvinceMap::onDeaccelerateScrolling(engine::ScrollView* view)
{
    if (!view)
        return;
    const float scale = view->getContainer()->getScale();
    if (scale < m_fSmallScale)
        view->setZoomScaleInDuration(m_fSmallScale, kSnapSeconds);
    else if (scale > m_fLargeScale)
        view->setZoomScaleInDuration(m_fLargeScale, kSnapSeconds);
}

// Hides or shows the whole overlay, which takes the lines and cursors with it as well as the
// icons, and swaps the two pictures that show the state.
void ProvinceMap::toggleShowDominion()
{
    if (!m_pOverlay)
        return;
    const bool shown = m_pOverlay->isVisible();
    m_pOverlay->setVisible(!shown);
    safeVisible(m_pDisDominion, shown);
    safeVisible(m_pImgDisDominion, !shown);
}

// Switches only the link lines. They are children of the overlay, so they stay out of sight while
// that is hidden, whatever is set here.
void ProvinceMap::toggleShowLinkage()
{
    if (!m_pLineNode)
        return;
    const bool shown = m_pLineNode->isVisible();
    m_pLineNode->setVisible(!shown);
    safeVisible(m_pImgDisLinkage, shown);
    safeVisible(m_pDisLinkage, !shown);
}

// Slides the help panel in from the right edge, or back out if it is open. A click during a slide
// is ignored, so two moves never compete for the panel.
void ProvinceMap::onHelpClicked()
{
    if (!m_pImage_bg || m_pImage_bg->getActionByTag(kHelpActionTag))
        return;
    const float width = getContentSize().width;
    const engine::Vec2 anchor = m_pImage_bg->getAnchorPointInPoints();
    const float y = m_pImage_bg->getPosition().y;
    engine::Action* slide = nullptr;
    if (m_pImage_bg->isVisible()) {
        // Hiding comes after the move, so the panel stays visible while it leaves. For a screen
        // 1000 wide and a panel 400 wide anchored at its middle, the closed x is 1200, with the
        // left edge just at the screen's side, and the open x below is 500.
        slide = sequence(ease(engine::Ease::QuadOut, moveTo(kHelpSeconds, {width + anchor.x, y})), hide());
    } else {
        m_pImage_bg->setPosition({width + anchor.x, y});
        m_pImage_bg->setVisible(true);
        slide = ease(engine::Ease::QuadOut,
                     moveTo(kHelpSeconds, {width * 0.5f - anchor.x + m_pImage_bg->getContentSize().width * 0.5f, y}));
    }
    slide->setTag(kHelpActionTag);
    m_pImage_bg->runAction(slide);
}

void ProvinceMap::onWheelEvent(float scrollY)
{
    // Each event multiplies the current zoom, so steps shrink and grow with it. A positive value
    // zooms out and anything else zooms in; one step each way from 1 gives 0.9 and then 0.99, not
    // exactly 1.
    if (m_pScrollView)
        m_pScrollView->setZoomScale(m_pScrollView->getZoomScale() * (scrollY > 0 ? 0.9f : 1.1f));
}

void ProvinceMap::onClose()
{
    // The delegate is cleared before the reference is dropped, so a scroll view kept alive
    // elsewhere cannot call back into this map. The null pointer then makes the other methods that
    // test it do nothing.
    if (m_pScrollView)
        m_pScrollView->setDelegate(nullptr);
    m_pScrollView = nullptr;
}
