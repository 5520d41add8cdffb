/*
 * Drives the controls laid over the world map: the view's position, the way home, the march rows
 * and the monster search. bindController finds the widgets and ties clicks to methods, then
 * initControls fills them; after that, callbacks from RurerevMap and OwnMarchManager keep them
 * current. The search kind is held here, while the level per kind and the panel's open state are
 * kept by RurerevMap. A search takes its level from the text field, tries the map first, and asks
 * the server only when the map finds nothing.
 */
#include "map/world/CMapSwitchUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/march/CFavoriteUI.h"
#include "UI/march/CFindCoordinatesUI.h"
#include "app/settings/CUserEnvironment.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/march/CFavoriteManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/PlayerUser.h"
#include "map/province/ProvinceMap.h"
#include "map/world/MapOverlay.h"
#include "map/world/MarchRowWidget.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr int kSearchButtonEffect = 1117;
constexpr const char* kFindPanelKey = "monster_find_show_normal";

const char* storedLevelKey(bool elite)
{
    return elite ? "monster_find_lv_elite" : "monster_find_lv_normal";
}

ExtraAttributeNumber beatenLevelAttribute(bool elite)
{
    return elite ? ExtraAttributeNumber::HighestEliteKilled : ExtraAttributeNumber::HighestMonsterKilled;
}

void showBox(const std::string& textId)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, nullptr, "item_pop_btn_01");
}

} // namespace

// With highest 10, remembered 0 and stored 13 give 10, while remembered 4 wins over any stored
// level and gives 4; without either the search starts at 1. The upper bound is held to at least 1
// because std::clamp needs its low bound not to exceed its high one.
int startingSearchLevel(int remembered, int stored, int highest)
{
    const int level = remembered > 0 ? remembered : stored;
    if (level <= 0)
        return 1;
    return std::clamp(level, 1, std::max(highest, 1));
}

float arrowRotationTowards(float initialRotation, engine::Vec2 from, engine::Vec2 to)
{
    // A target straight up gives 90 degrees and leaves the picture's own rotation as it is; one
    // straight to the right gives 0 and adds 90. The picture is therefore expected to point up
    // when it is not turned.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    return initialRotation - degrees + 90;
}

CMapSwitchUI::CMapSwitchUI()
{
    MessageSubject::singleton()->registerListener(this, &CMapSwitchUI::onResponseMonsterPos);
    OwnMarchManager::singleton()->bindRowsChanged(this, [this] { showCollectRows(); });
    // Each move of the view refreshes both the coordinates and the arrow, since the castle's place
    // on the screen changes with it. The casts drop the fraction, so a centre at 12.8 reads as
    // tile 12.
    RurerevMap::getInstance()->bindViewMoved(this, [this] {
        const engine::Vec2 centre = RurerevMap::getInstance()->getCenterPos();
        setPosition(static_cast<int>(centre.x), static_cast<int>(centre.y));
        showWayHome();
    });
}

void CMapSwitchUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerMap_One", [] { ProvinceMap::showUI(true); });
    find(m_pLayerFind, "m_pLayerFind");
    onClick("m_pLayerFind", [this] { onClickFindPosition(); });
    onClick("m_pLayerFavorites", [] { CFavoriteManager::singleton()->sendMsgToRequestFavoriteInfo(); });
    onClick("m_pImgNavigation", [this] { goHome(); });
    onClick("m_pLayerCollect", [this] { onClickShowOrCloseMainUI(); });
    find(m_pImageCollect_1, "m_pImageCollect_1");
    find(m_pImageCollect_2, "m_pImageCollect_2");
    safeVisible(m_pImageCollect_2, false);
    find(m_pImgMask_1, "m_pImgMask_1");
    safeVisible(m_pImgMask_1, RurerevMapIsPsOverlayEnabled());
    ApplyPsOverlayEffect(find.get<engine::ImageView>("m_pImgMask_2"));
    find(m_pPanel_4, "Panel_4");
    safeVisible(m_pPanel_4, RurerevMap::monsterSearchShowsNormal());
    safeVisible(m_pLayerFind, !RurerevMap::monsterSearchShowsNormal());
    find(m_pArrowArea, "m_pArrowArea");
    for (const char* label : {"m_pTextworld", "m_pTextGoHome", "m_pTextInquire"})
        fillText(find.get<engine::Text>(label));
    find(m_pTextNavigation, "m_pTextNavigation");
    // Taken before showNaviArrow first writes a distance into this widget, because each later
    // distance is formatted with it.
    m_distanceText = ownTextId(m_pTextNavigation);
    find(m_pMainLayer, "m_pMainLayer");
    find(m_pLayerMask, "m_pLayerMask");
    safeVisible(m_pLayerMask, false);
    find(m_pBtnGoHome, "m_pBtnGoHome");
    onClick("m_pBtnGoHome", [this] { goHome(); });
    safeVisible(m_pBtnGoHome, false);
    find(m_pTextkingdom_map, "m_pTextkingdom_map");
    fillText(m_pTextkingdom_map, RurerevMap::getSelfServerID());
    find(m_pImgPointer, "m_pImgPointer");
    // The picture's own rotation must be read before the first turn, as showNaviArrow measures
    // every angle from it; read later, the turns would add up.
    if (m_pImgPointer)
        m_arrowRotation = m_pImgPointer->getRotation();
    find(m_pNavigation, "m_pNavigation");
    for (const char* name : {"Panel_10", "m_pLayerMask", "m_pImgNavigation", "m_pLayerCollect", "m_pLayerMap_One",
                             "m_pLayerFavorites", "m_pLayerFind", "Panel_4", "m_pBtnGoHome"}) {
        // Names absent from the layout are left out, so the list holds no null and
        // addBoxesOverTheMap can use its entries unchecked.
        if (engine::Node* control = find.optional<engine::Node>(name))
            m_overTheMap.push_back(control);
    }
    onClick("Panel_10", [] {
        const RurerevMap& map = *RurerevMap::getInstance();
        const engine::Vec2 centre = map.getCenterPos();
        CFindCoordinatesUI::showUI(
            false,
            {.serverId = map.getCurrentServer(), .x = static_cast<int>(centre.x), .y = static_cast<int>(centre.y)});
    });
    find(m_pLayerCollcettime, "m_pLayerCollcettime");
    find(m_pTextField, "m_pTextField");
    // Each step starts from the level shown, typed or not.
    m_searchLevel.setLeast(0);
    // The stepper's own range stays open, as setSearchMonsterLV clamps to the highest level of the
    // chosen kind, which depends on the tab.
    m_searchLevel.setMost(std::numeric_limits<int>::max());
    // Carries over only the size of the step: if the stepper goes from 5 to 6 while the field
    // shows a typed 20, the result is 21.
    m_searchLevel.setStopRule([this](int from, int wanted) { return shownSearchLevel() + (wanted - from); });
    m_searchLevel.bind(find, onClick, {nullptr, nullptr, "m_pBtnAdd", "m_pBtnLess"}, CountStepper::Style::Batch,
                       [this] { setSearchMonsterLV(m_searchLevel.getCount()); });
    find(m_pBtnlook_monster_1, "m_pBtnlook_monster_1");
    find(m_pBtnlook_monster_2, "m_pBtnlook_monster_2");
    for (engine::Button* tab : {m_pBtnlook_monster_1, m_pBtnlook_monster_2}) {
        if (tab) {
            tab->setPressedActionEnabled(false);
            fillText(tab);
        }
    }
    // The theme draws the chosen tab dull.
    static constexpr SearchTab kSearchTabs[] = {{"m_pBtnlook_monster_1", nullptr, false},
                                                {"m_pBtnlook_monster_2", nullptr, true}};
    m_searchTabs.bind(
        find, onClick, kSearchTabs, [this](const SearchTab& tab) { onMonsterSearchTabClicked(tab.elite); },
        TabBar<SearchTab>::Look::DullButton);
    find(m_pBtnInquire, "m_pBtnInquire");
    onClick("m_pBtnInquire", [this] { onMonsterSearchClicked(); });
    onClick.optional("m_pBtnClose", [this] { onClickFindPosition(); });
}

void CMapSwitchUI::initControls()
{
    // An enabled root widget could take touches meant for the map behind it.
    if (engine::Node* root = getRootNode())
        if (auto* widget = dynamic_cast<engine::Widget*>(root))
            widget->setTouchEnabled(false);
    updateMonsterSearchTab();
    showCollectRows();
    const CMainUI* main = CMainUI::_getDialog();
    setCollectRowsShown(!main || !main->isMarchPanelOut());
}

void CMapSwitchUI::goHome()
{
    RurerevMap::getInstance()->focusPos(0, RurerevMap::getSelfPos());
}

void CMapSwitchUI::showCollectRows()
{
    // Runs on each change the manager reports and once from initControls, since a change reported
    // before the controls were bound finds no panel to fill.
    std::vector<engine::Widget*> rows;
    for (const auto& [queueId, spec] : OwnMarchManager::singleton()->rows()) {
        if (engine::Widget* row = makeMarchRowWidget(spec))
            rows.push_back(row);
    }
    setCollectRows(rows);
}

void CMapSwitchUI::setCollectRows(const std::vector<engine::Widget*>& rows)
{
    if (!m_pLayerCollcettime)
        return;
    m_pLayerCollcettime->removeAllItems();
    float height = 0;
    for (engine::Widget* row : rows) {
        m_pLayerCollcettime->pushBackItem(row);
        // The margin counts only between rows: three rows of 40 with a margin of 5 make 130.
        height += row->getContentSize().height + (height > 0 ? m_pLayerCollcettime->getItemsMargin() : 0);
    }
    // The panel scrolls only when its rows outgrow it; otherwise its empty part leaves taps to the map below.
    m_pLayerCollcettime->setTouchEnabled(height > m_pLayerCollcettime->getContentSize().height);
}

void CMapSwitchUI::setCollectRowsShown(bool shown)
{
    safeVisible(m_pLayerCollcettime, shown);
}

engine::Rect CMapSwitchUI::getUncoveredArea(engine::Rect room) const
{
    const Finder find = finder();
    // Starts from the whole room and narrows it, with y growing upwards: controls at the top pull
    // the upper edge down, those at the bottom push the lower edge up. A room from 0 to 1000, with
    // coordinates starting at 900, the way home at 840 and buttons reaching 150, leaves 150 to
    // 840. Edges that cross give a height of 0.
    float top = room.maxY();
    float bottom = room.minY();
    if (const engine::Node* coordinates = find.optional<engine::Node>("Panel_10");
        coordinates && coordinates->isVisibleInTree())
        top = std::min(top, coordinates->getWorldBoundingBox().minY());
    // The way home stands across the middle under the coordinates, too wide to pass a ring beside it.
    if (const engine::Rect home = getNavigationBox(); !home.isEmpty())
        top = std::min(top, home.minY());
    for (const char* name : {"m_pLayerCollect", "m_pLayerMap_One", "m_pLayerFind", "Panel_4", "m_pBtnGoHome"}) {
        if (const engine::Node* below = find.optional<engine::Node>(name); below && below->isVisibleInTree())
            bottom = std::max(bottom, below->getWorldBoundingBox().maxY());
    }
    return {{room.minX(), bottom}, {room.size.width, std::max(0.F, top - bottom)}};
}

engine::Rect CMapSwitchUI::getCollectRowsBox() const
{
    // Stays unset until a first row is met, because uniting with an empty rectangle could stretch
    // the box to the origin.
    std::optional<engine::Rect> box;
    if (m_pLayerCollcettime && m_pLayerCollcettime->isVisibleInTree()) {
        for (int i = 0; i < m_pLayerCollcettime->getItemCount(); ++i) {
            if (const auto* row = m_pLayerCollcettime->getItem<engine::Node>(i); row && row->isVisible()) {
                const engine::Rect shown = row->getWorldBoundingBox();
                box = box ? box->united(shown) : shown;
            }
        }
    }
    // Rows scrolled out of the panel stand nowhere.
    return box ? box->intersected(m_pLayerCollcettime->getWorldBoundingBox()) : engine::Rect();
}

engine::Rect CMapSwitchUI::getNavigationBox() const
{
    const engine::Node* box = finder().optional<engine::Node>("m_pImgNavigation");
    return box && box->isVisibleInTree() ? box->getWorldBoundingBox() : engine::Rect();
}

void CMapSwitchUI::addBoxesOverTheMap(std::vector<engine::Rect>& boxes) const
{
    for (const engine::Node* control : m_overTheMap) {
        if (control->isVisibleInTree())
            boxes.push_back(control->getWorldBoundingBox());
    }
    if (const engine::Rect rows = getCollectRowsBox(); !rows.isEmpty())
        boxes.push_back(rows);
    if (const CMainUI* main = CMainUI::_getDialog())
        main->addBoxesOverTheMap(boxes);
}

void CMapSwitchUI::setPosition(int x, int y)
{
    const RurerevMap& map = *RurerevMap::getInstance();
    const int kingdom = map.getCurrentServer() > 0 ? map.getCurrentServer() : RurerevMap::getSelfServerID();
    setText(m_pTextkingdom_map, "map_coordinates", kingdom, x, y);
}

void CMapSwitchUI::showWayHome()
{
    const RurerevMap& map = *RurerevMap::getInstance();
    const MapView& view = map.getView();
    if (!m_pArrowArea || !view.scrollView() || !view.container())
        return;
    const engine::Vec2 castle = RurerevMap::getSelfPos() - engine::Vec2{1.5F, 1.5F};
    // The castle goes from tile to container to world space and then into the scroll view, where
    // it is compared with the arrow's area. The world point is kept because showNaviArrow aims in
    // world space.
    const engine::Vec2 world = view.container()->convertToWorldSpace(map.convertTileCoordToNodeCoord(castle));
    const engine::Vec2 q = view.scrollView()->convertToNodeSpace(world);
    const engine::Vec2 at = m_pArrowArea->getPosition();
    const engine::Size size = m_pArrowArea->getContentSize();
    const float cx = at.x + size.width / 2;
    const float cy = at.y + size.height / 2;
    const float dx = q.x - cx - at.x;
    const float dy = q.y - cy - at.y;
    // Both sides are squared, so with cx at 300 the arrow appears once the offset is longer than
    // about 424. In another kingdom it stays hidden.
    const bool shown = map.isSelfServer() && dx * dx + dy * dy > 2 * cx * cx;
    const float distance = shown ? castle.distance(view.centre()) : 0;
    showNaviArrow(shown, distance, world);
}

void CMapSwitchUI::switchSelfMap(bool own)
{
    safeVisible(m_pLayerMask, !own);
    safeVisible(m_pBtnGoHome, !own);
}

void CMapSwitchUI::showNaviArrow(bool visible, float distance, engine::Vec2 target)
{
    if (!m_pImgPointer || !m_pNavigation)
        return;
    m_pNavigation->setVisible(visible);
    // A hidden arrow keeps its last angle and text; both are set again when it next shows.
    if (!visible)
        return;
    const engine::Vec2 from = m_pImgPointer->getWorldPosition();
    m_pImgPointer->setRotation(arrowRotationTowards(m_arrowRotation, from, target));
    setText(m_pTextNavigation, m_distanceText, static_cast<int64_t>(distance));
}

void CMapSwitchUI::setUIVisible(bool visible)
{
    if (m_pMainLayer)
        m_pMainLayer->setVisible(visible);
    else if (engine::Node* root = getRootNode())
        root->setVisible(visible);
}

void CMapSwitchUI::setMainUiShowVisibal(bool visible)
{
    // Switches the root, while setUIVisible switches m_pMainLayer when the layout has one, so
    // neither overwrites the other's state.
    if (engine::Node* root = getRootNode())
        root->setVisible(visible);
}

void CMapSwitchUI::onClickFindPosition()
{
    bool& open = RurerevMap::monsterSearchShowsNormal();
    // The toggle goes by what the panel shows, not by the remembered choice, because
    // showMonsterFindForNow moves the panel without recording it. As open is a reference, this
    // also updates the choice RurerevMap keeps.
    open = !(m_pPanel_4 && m_pPanel_4->isVisible());
    safeVisible(m_pPanel_4, open);
    safeVisible(m_pLayerFind, !open);
    CUserEnvironment::getInstance()->setUserValue(kFindPanelKey, open);
}

void CMapSwitchUI::showMonsterFind(bool show, bool elite, int level)
{
    // Puts the panel in the opposite state so that the toggle lands on the wanted one and records
    // it: to open, the panel is hidden first and onClickFindPosition shows it.
    safeVisible(m_pPanel_4, !show);
    onClickFindPosition();
    if (!show)
        return;
    m_elite = elite;
    if (level > 0)
        RurerevMap::monsterSearchLevel(elite) = level;
    updateMonsterSearchTab();
}

bool CMapSwitchUI::isMonsterFindShown() const
{
    return m_pPanel_4 && m_pPanel_4->isVisible();
}

void CMapSwitchUI::showMonsterFindForNow(bool show)
{
    safeVisible(m_pPanel_4, show);
    safeVisible(m_pLayerFind, !show);
}

void CMapSwitchUI::onClickShowOrCloseMainUI()
{
    CMainUI* const main = CMainUI::_getDialog();
    if (!main)
        return;
    // Read once before the switch, because the images and setUIVisible below depend on the state
    // being left: a main screen that was open closes and takes these controls with it.
    const bool shown = main->isNormainUIVisabal();
    if (shown)
        main->closeMainUI();
    else
        main->showMainUI();
    safeVisible(m_pImageCollect_1, !shown);
    safeVisible(m_pImageCollect_2, shown);
    setUIVisible(!shown);
}

int CMapSwitchUI::getMaxMonsterLV() const
{
    const CMonsterConfig& monsters = *CMonsterConfig::singleton();
    return m_elite ? monsters.getMaxEliteLevel() : monsters.getMaxLevel();
}

int CMapSwitchUI::shownSearchLevel() const
{
    // atoi reads the leading digits, so 12a counts as 12, and an empty field gives 0.
    return m_pTextField ? std::atoi(shownText(m_pTextField).c_str()) : 0;
}

void CMapSwitchUI::setSearchMonsterLV(int level)
{
    // Input out of range is pulled in rather than refused: with a maximum of 30, 0 becomes 1 and
    // 99 becomes 30.
    level = std::clamp(level, 1, std::max(getMaxMonsterLV(), 1));
    RurerevMap::monsterSearchLevel(m_elite) = level;
    setString(m_pTextField, std::to_string(level));
    m_searchLevel.setCount(level);
}

void CMapSwitchUI::updateMonsterSearchTab()
{
    m_searchTabs.light(m_searchTabs.find([this](const SearchTab& tab) { return tab.elite == m_elite; }));
    const int beaten = static_cast<int>(GetMainPlayer()->getExtraAttr(beatenLevelAttribute(m_elite)));
    // Without a stored level the default is one above the highest beaten, so 7 beaten offers 8,
    // unless a remembered level comes first or the range ends sooner.
    const int stored = CUserEnvironment::getInstance()->getUserValue(storedLevelKey(m_elite), beaten + 1);
    const int level = startingSearchLevel(RurerevMap::monsterSearchLevel(m_elite), stored, getMaxMonsterLV());
    // Only the field is written. The stepper's count may differ from it, which the stop rule
    // allows for by starting from the field.
    setString(m_pTextField, std::to_string(level));
}

void CMapSwitchUI::onMonsterSearchTabClicked(bool elite)
{
    // Set first, as the tab, the remembered level and the maximum are all looked up by kind.
    m_elite = elite;
    updateMonsterSearchTab();
}

void CMapSwitchUI::onMonsterSearchClicked()
{
    int level = shownSearchLevel();
    if (level < 1 || level > getMaxMonsterLV()) {
        // The corrected level is written back and read again, so that the player sees the level
        // that is really searched for.
        setSearchMonsterLV(level);
        level = shownSearchLevel();
    }
    const int now = SSTimer::getTimeCountSEC();
    // The limit itself still counts as waiting: with a cooldown of 5 and a search at 100, 105 is
    // refused and 106 goes through.
    if (now - m_lastSearch <= CGlobalConfig::singleton()->ShareCd.share_monsearch_cd) {
        showBox("map_ui_look_monster3");
        return;
    }
    m_lastSearch = now;
    RurerevMap& map = *RurerevMap::getInstance();
    // A monster the map finds itself is used at once and no request is sent, though the cooldown
    // has already started.
    if (const uint64_t known = map.findMonsterNearby(level, m_elite)) {
        map.onFoundMonster(known);
        return;
    }
    CMSG_REQUEST_MONSTER_POS request;
    request.level = static_cast<uint8_t>(level);
    request.kind = m_elite ? CMSG_REQUEST_MONSTER_POS::Elite : CMSG_REQUEST_MONSTER_POS::Normal;
    MessageSubject::singleton()->sendMessage(request);
    // The button stays off until onResponseMonsterPos turns it on again, so it cannot send a
    // second request while one is pending.
    setSearchEnabled(false);
}

void CMapSwitchUI::setSearchEnabled(bool enabled)
{
    if (!m_pBtnInquire)
        return;
    SetButtonGray(m_pBtnInquire, !enabled);
    m_pBtnInquire->setTouchEnabled(enabled);
}

void CMapSwitchUI::onResponseMonsterPos(const CMSG_RESPONSE_MONSTER_POS& reply)
{
    // Comes before the check of the result, so that a search that found nothing also gives the
    // button back. The cooldown then starts anew from the reply, not from the click.
    setSearchEnabled(true);
    m_lastSearch = SSTimer::getTimeCountSEC();
    if (reply.found == 0) {
        showBox("map_ui_look_monster2");
        return;
    }
    // The map centres the tile and marks the monster there once it has come into view.
    RurerevMap::getInstance()->onResponseMonsterPos(reply);
}

void CMapSwitchUI::showMonsterSearchButtonEffect()
{
    // An effect takes the size of its parent, so it stands over the button's centre.
    if (m_pBtnInquire)
        IEffect::createFromID(kSearchButtonEffect, m_pBtnInquire);
}
