/*
 * Runs the city scene: it ties the layout's buttons, names and barriers to numbered building slots
 * and areas, and hangs the layout into a scrolling view with water, sounds and effects. Binding
 * stores the nodes, and the later refreshes show, hide or decorate those stored nodes, so they
 * rely on it having run. The managers registered in the constructor call back into the same
 * refreshes when items, fire or areas change. Taps lead to a building, an area, the campaign or
 * the bulletin. Requests for a widget by name are answered at once where possible, and otherwise
 * wait in one pending tip or menu request until the bubble or ring exists.
 */
#include "UI/city/scene/CMainCityUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/TextureCache.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/area/COpenAreaUI.h"
#include "UI/city/army/MainCityFlagUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/framework/touch/CUIWipeNode.h"
#include "app/audio/AudioManager.h"
#include "app/load/CGameLoad.h"
#include "app/screens/CWebUI.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CbuildingTipsConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpenAreaManager.h"
#include "data/defence/CCityDurableManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "data/shop/CWishPoolManager.h"
#include "render/EasySprite3D.h"
#include "render/EffectWater.h"

#include <charconv>

namespace {

constexpr int kCityAmbienceSound = 58;
constexpr int kUnlockEffect = 1030;
constexpr int kPveReadyEffect = 1138;
/// The campaign needs this much energy.
constexpr int64_t kPveEnergy = 5;
/// The row of the building tips that says when the campaign opens.
constexpr int kPveTipRow = 7;
constexpr float kTipSeconds = 2;

// One callback kept outside the dialog, so it can be registered before a city exists and outlives
// the one that runs it. Running it does not clear it: a city opened later calls it again until it
// is replaced.
std::function<void()>& onOpenCallback()
{
    static std::function<void()> callback;
    return callback;
}

int highestTownHall()
{
    return CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
}

} // namespace

// Joins prefix and number without padding. The prefixes end in a 0 of their own, so "Button_0"
// gives "Button_03" for slot 3 and "Button_012" for slot 12.
std::string slotControlName(const char* prefix, int slot)
{
    return prefix + std::to_string(slot);
}

CMainCityUI::CMainCityUI()
{
    CGameLoad::singleton()->RegListener(this, CGameLoad::kDefaultPriority);
    CUserManager& players = *CUserManager::singleton();
    // The check keeps a listener that is already registered from being added a second time.
    if (!players.hasListener(this))
        players.RegListener(this);
    // A used item can change what the badges and tips should say, so both are redrawn. Slots
    // without a loaded level text are passed over, as they have nothing to update.
    ItemManager::singleton()->bindItemUseResultCallback(this, [this](const auto&, const auto&) {
        for (const auto& [slot, controls] : m_slots) {
            if (controls.levelText)
                showBuildingLvl(slot);
        }
        showAllHomeTip();
    });
    CCityDurableManager& durability = *CCityDurableManager::singleton();
    durability.bindPutOutFireLogic(this, [this] { refreshFire(); });
    durability.bindPutOutFireServerCallBack(this, [this] { refreshFire(); });
    COpenAreaManager::singleton()->bindAreaOpened(this, [this](int area) { openAreaWithAnmation(area); });
}

CMainCityUI::~CMainCityUI()
{
    CUserManager::singleton()->UnRegListener(this);
    ItemManager::singleton()->unBindCallback(this);
    CGameLoad::singleton()->UnRegListener(this);
    CCityDurableManager& durability = *CCityDurableManager::singleton();
    durability.unBindPutOutFireLogic(this);
    durability.unBindPutOutFireServerCallBack(this);
    // The handle is converted to unsigned, so zero and negative values must be kept out: -1 would
    // turn into a huge handle.
    if (m_ambience > 0)
        AudioManager::singleton()->StopEffect(static_cast<unsigned>(m_ambience));
}

// The flag is turned round on its way: `noZoom` true becomes `zoomIn` false, and initData then
// leaves out the opening scroll.
void CMainCityUI::showUI(bool noZoom)
{
    IUniqueDialog<CMainCityUI>::showUI(true, ShowData{.zoomIn = !noZoom});
}

void CMainCityUI::initData(const ShowData& data)
{
    if (data.zoomIn)
        onInitScroll();
}

// Replaces the callback registered before; an empty function cancels it, since initControls tests
// it before scheduling.
void CMainCityUI::regOnOpenEvent(std::function<void()> callback)
{
    onOpenCallback() = std::move(callback);
}

void CMainCityUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickWidget)
{
    engine::TextureCache::instance().setLoadASync(true);
    // A new binding starts from an empty map, so no slot keeps nodes of a layout bound earlier.
    m_slots.clear();
    bindSlots(find, onClickWidget);

    fillText(find.optional<engine::Text>("m_pTextPve_Name"));
    bindWalls(find, onClickWidget);
    bindAreas(find, onClick);
    // Bound after the slots, so that slot 12's button shows the army instead of the building.
    onClick.optional("Button_012", [] { MainCityFlagUI::showUI(false); });
    onClick.optional("m_pBtnBulletin", [this] { onBtnBulletin(); });
    onClick.optional("m_pLayerPve_comeon", [this] { onBtnPve(); });

    m_npcAnchors.priest = find.optional<engine::Node>("m_pjisi01");
    m_npcAnchors.townsman = find.optional<engine::Node>("m_pcity_npc_line_06");
    m_pNodeZzz = find.optional<engine::Node>("m_pNodeZzz");
    m_pLayerBonfire = find.optional<engine::Node>("m_pLayerBonfire");
    // Hidden until refreshFire has asked for the fire time, so that the bonfire does not show
    // without a fire.
    safeVisible(m_pLayerBonfire, false);

    bindParallax(find);
    initNameNode();
    updatePveModel();
}

// Looks up the controls by slot number, from 1 to kLastSlot. Controls missing from the layout are
// tolerated. A slot enters `m_slots` when it has at least one of layer, name, badge or site; a tap
// button alone does not create an entry.
void CMainCityUI::bindSlots(const Finder& find, const BindByPtr& onClickWidget)
{
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        if (auto* button = find.optional<engine::Widget>(slotControlName("Button_0", slot))) {
            // The button is a tap area over the scene: it is made fully transparent but still gets
            // its click handler.
            button->setOpacity(0);
            onClickWidget(button, [this, slot] { onClickBuildingCell(slot); });
        }
    }
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        auto* layer = find.optional<engine::Widget>(slotControlName("Button_building_0", slot));
        auto* name = find.optional<engine::Node>(slotControlName("name_node_0", slot));
        auto* badge = find.optional<engine::Node>(slotControlName("m_pLv_0", slot));
        auto* site = find.optional<engine::Node>(slotControlName("m_pImageBuild_0", slot));
        if (!layer && !name && !badge && !site)
            continue;
        Slot& controls = m_slots[slot];
        controls.buildingLayer = layer;
        controls.nameNode = name;
        safeVisible(name, false);
        if (badge)
            loadLevelBadge(controls, *badge);
        controls.site = site;
    }
}

// Three wall pieces act as one building and open the same slot, while the fourth has a handler of
// its own. Like the slot buttons, they are invisible tap areas.
void CMainCityUI::bindWalls(const Finder& find, const BindByPtr& onClickWidget)
{
    for (const char* name : {"m_pButtonWall_One", "m_pButtonWall_Two", "m_pButtonWall_Three"}) {
        if (auto* wall = find.optional<engine::Widget>(name)) {
            wall->setOpacity(0);
            onClickWidget(wall, [this] { onClickBuildingCell(kWallSlot); });
        }
    }
    if (auto* tower = find.optional<engine::Widget>("m_pButtonWall_Four")) {
        tower->setOpacity(0);
        onClickWidget(tower, [this] { onClickTowerOther(); });
    }
}

void CMainCityUI::bindAreas(const Finder& find, const BindByName& onClick)
{
    static constexpr std::array<const char*, kAreaCount> kBarriers{"m_pLayerwoodA", "m_pLayerwoodB", "m_pLayerwoodC",
                                                                   "m_pLayerwoodD"};
    static constexpr std::array<const char*, kAreaCount> kAnchors{"m_pNodeEffect_A", "m_pNodeEffect_B",
                                                                  "m_pNodeEffect_C", "m_pNodeEffect_D"};
    for (int i = 0; i < kAreaCount; ++i) {
        // Areas count from 1 and the arrays from 0: area 1 uses index 0, the barrier
        // "m_pLayerwoodA" and the anchor "m_pNodeEffect_A". The handler captures the number by
        // value, because the loop variable is gone when the tap comes.
        const int area = i + 1;
        onClick.optional(kBarriers[i], [this, area] { onClickOpenCell(area); });
        m_areas[i].barrier = find.optional<engine::Node>(kBarriers[i]);
        m_areas[i].effectAnchor = find.optional<engine::Node>(kAnchors[i]);
    }
}

void CMainCityUI::initControls()
{
    engine::Node* root = getRootNode();
    if (!root)
        return;
    // An existing scroll view is kept, so a repeated call does not build a second one.
    if (!m_scrollView)
        createScrollView(root->getContentSize());
    // Leaving the parent can drop the last reference to the root. This one keeps it alive until
    // the touch wrapper has taken it as a child.
    const engine::Ref<engine::Node> keep = root;
    root->removeFromParent(false);
    root->setAnchorPoint({0, 0});
    root->setPosition(0, 0);
    m_touchWrapper->addChild(root);

    setTouchEnabled(true);
    setSwallowTouches(false);
    onClick([this] { closeMenu(); });
    // The city hears the back key after the dialogs and the main screen over it and before the game's quit box: an
    // open ring closes first, as it does on the world map.
    root->listenToKeys([this](engine::KeyCode key) {
        UIManager* manager = UIManager::singleton();
        // Clearing the flag marks the key press as used, so that later listeners that check it
        // leave it alone. With no ring open the flag stays set for them.
        if (key == engine::KeyCode::Back && manager->isKeyBack() && m_menu) {
            closeMenu();
            manager->setKeyBack(false);
        }
        return false;
    });

    m_ambience = AudioManager::singleton()->PlayEffect(kCityAmbienceSound, false);
    initOpenArea();
    CBuildingDataManager& buildings = *CBuildingDataManager::singleton();
    // Starts at 0, unlike bindSlots: slot 0 can hold a building although none of the numbered
    // controls are bound for it.
    for (int slot = 0; slot <= kLastSlot; ++slot)
        buildings.showBuilding(slot);
    showAllHomeTip();
    moveScrollViewToBuidlingWithOutAction(CClientGlobalConfig::singleton()->for_ui_start_building);
    freshOpenAreaEffect();

    auto* wipeListener = engine::create<engine::Node>();
    addChild(wipeListener, 2);
    CUIWipeNode::listenTouchOn(wipeListener);

    initNpcHelp();
    refreshFire();

    engine::Node* content = m_scrollView->getContainer();
    m_waterNode = engine::create<engine::Node>();
    const engine::Size size = content->getContentSize();
    // The node stands at the middle of the content, so the positions of the water sprites are
    // offsets from there. In a content of 2000 by 1000, a sprite at (-100, 50) appears at (900,
    // 550).
    m_waterNode->setPosition(size.width / 2, size.height / 2);
    content->addChild(m_waterNode);
    addWaterEffect(m_waterNode);
    init3dMoveNpc();
    refreshAll3DNpc();

    // Neither function captures the city. The first closes it, and the second must work after
    // that, so it opens the city afresh, without the zoom, and restarts the music that the video
    // interrupted.
    UIManager::singleton()->setEnterExitVideoPlayEvent(
        [] {
            AudioManager::singleton()->StopAllEffectAudio();
            if (CMainCityUI* city = _getDialog())
                city->_doClose(true);
        },
        [] {
            IUniqueDialog<CMainCityUI>::showUI(true, ShowData{.zoomIn = false});
            AudioManager::singleton()->PlayBackground(SOUND_MAIN_CITY, true);
        });

    if (onOpenCallback()) {
        // The delay of 0 lets this method finish before the callback runs. The callback is read
        // again at that time, as it may have been replaced or emptied, and it is copied, so it may
        // register another one while it runs.
        scheduleOnce("eventOnOpened", 0, [] {
            if (const auto callback = onOpenCallback())
                callback();
        });
    }
}

void CMainCityUI::onComplete()
{
    initOpenArea();
    // Safe to repeat after initControls, since `effectShown` keeps the hint from being added
    // twice.
    freshOpenAreaEffect();
    CBuildingDataManager& buildings = *CBuildingDataManager::singleton();
    buildings.showHelpBuilding();
    if (CMainUI* main = CMainUI::_getDialog())
        main->showWorkers();
    if (CWishPoolManager::singleton()->isHaveFreeTimesWish()) {
        if (CMainCityBuilding* pool = buildings.getBuildingByType(BuildingType::WishingPool))
            moveScrollViewToBuidlingWithOutAction(pool->getIndex());
    }
    if (!m_ignoreBGM)
        scheduleOnce("playbgm", 0, [] { AudioManager::singleton()->PlayBackground(SOUND_MAIN_CITY, true); });
}

void CMainCityUI::onClose()
{
    dismissMenu();
}

void CMainCityUI::refreshFire()
{
    safeVisible(m_pLayerBonfire, CCityDurableManager::singleton()->getFireLeftTime() > 0);
}

// Turns an area number, counted from 1, into its entry. Numbers outside 1 to kAreaCount, such as
// 0, give null, which callers must check because the number can come from an announcement.
CMainCityUI::Area* CMainCityUI::findArea(int area)
{
    return area >= 1 && area <= kAreaCount ? &m_areas[area - 1] : nullptr;
}

void CMainCityUI::initOpenArea()
{
    const COpenAreaManager& areas = *COpenAreaManager::singleton();
    for (int area = 1; area <= kAreaCount; ++area)
        safeVisible(m_areas[area - 1].barrier, !areas.isAreaOpened(area));
}

void CMainCityUI::updateAreaOpen(int area)
{
    if (Area* found = findArea(area))
        safeVisible(found->barrier, false);
}

// Plays the "end" part of the unlock effect on the area's anchor and leaves the barrier standing
// for one more second, so that it disappears during the effect and not before it.
void CMainCityUI::openAreaWithAnmation(int area)
{
    Area* found = findArea(area);
    if (!found)
        return;
    // The opening takes the place of the area's hint, and of an earlier opening that the server announced.
    if (found->effectAnchor)
        IEffect::replaceOnParent(kUnlockEffect, *found->effectAnchor, "end");
    runAction(engine::act::callAfter(1, [this, area] {
        if (Area* opened = findArea(area))
            safeVisible(opened->barrier, false);
    }));
}

// Puts the unlock hint on the first closed area whose town hall level is reached, and on no other
// in that call. With area 1 open, areas 2 and 3 needing levels 5 and 8, and a town hall of 9, area
// 2 gets the hint and area 3 waits.
void CMainCityUI::freshOpenAreaEffect()
{
    const COpenAreaManager& areas = *COpenAreaManager::singleton();
    const int townHall = highestTownHall();
    for (int area = 1; area <= kAreaCount; ++area) {
        if (areas.isAreaOpened(area))
            continue;
        const openArea* row = CBuildingAreaConfig::singleton()->getOpenArea(area);
        // A missing row ends the search, so the areas after it get no hint in this call either.
        if (!row)
            return;
        if (townHall < row->home_town_lvl)
            continue;
        Area& found = m_areas[area - 1];
        // The refresh runs several times while the city is open; the flag keeps a second effect
        // from being stacked on the first.
        if (!found.effectShown) {
            IEffect::createFromID(kUnlockEffect, found.effectAnchor);
            found.effectShown = true;
        }
        return;
    }
}

// Two conditions stand before the dialog. A town hall that is too low gets a tip naming the needed
// level. After that, areas open in order: if the highest area is 2, a tap on area 3 opens the
// dialog and a tap on area 4 does nothing.
void CMainCityUI::onClickOpenCell(int area)
{
    const openArea* row = CBuildingAreaConfig::singleton()->getOpenArea(area);
    if (!row)
        return;
    if (highestTownHall() < row->home_town_lvl) {
        const SSString tip = tableText(row->tip_tid, row->home_town_lvl);
        CSystemTip::show({.secondLine = &tip, .duration = kTipSeconds});
        return;
    }
    if (area == COpenAreaManager::singleton()->getHighestArea() + 1)
        COpenAreaUI::showUI(false, {.area = area, .row = row});
}

// The children of the node serve as the state: none means that no effect is playing. Repeated
// calls therefore change nothing until the energy crosses the limit: at 5 the effect appears, at 4
// it is removed.
void CMainCityUI::updatePveModel()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || !m_pNodeZzz)
        return;
    const bool ready = player->getValue(AttributeNumber::Energy) >= kPveEnergy;
    if (!ready && m_pNodeZzz->getChildrenCount() > 0)
        m_pNodeZzz->removeAllChildren();
    else if (ready && m_pNodeZzz->getChildrenCount() == 0)
        IEffect::createFromID(kPveReadyEffect, m_pNodeZzz);
}

void CMainCityUI::onBtnPve()
{
    const BuildingTipsActive* row = CbuildingTipsConfig::singleton()->getActvie(kPveTipRow);
    // Without a row there is no level limit, and the request goes out. Energy is not checked here;
    // it governs the effect in updatePveModel.
    if (row && highestTownHall() < row->lv) {
        const SSString tip = tableText("build_openlv_text_4", row->lv);
        CSystemTip::show({.secondLine = &tip, .duration = kTipSeconds});
        return;
    }
    CPveManager::singleton()->requestInfo();
}

void CMainCityUI::onBtnBulletin()
{
    // The address carries the player's access key: it is opened, never logged.
    SSString address(CUrlConfig::singleton()->getBillboardUrl());
    if (const PlayerUser* player = GetMainPlayer(); player && !address.empty())
        address = SSStringForUI(address).format(player->getAccessKey());
    if (address.empty())
        return;
    CWebUI::showUI(true, {.titleTextId = nullptr, .url = address.AsStdString()});
}

void CMainCityUI::addWaterEffect(engine::Node* node)
{
    if (!node)
        return;
    for (const CClientGlobalConfig::MainCityWaterEffect& row : CClientGlobalConfig::singleton()->waterEffects) {
        EasySprite3D* sprite = EasySprite3D::create(row.file);
        // A model that cannot be created costs its own row and leaves the other water surfaces in
        // place.
        if (!sprite)
            continue;
        node->addChild(sprite);
        sprite->setScale(row.scale);
        sprite->setPosition(row.pos_x, row.pos_y);
        EffectWater* water = EffectWater::create();
        sprite->addEffect(water, 1);
        water->setUniformFloat("_ColorStrength", 0.85F);
        water->setUniformFloat("_Distortion", 12);
        water->setUniformVec4("_TintColor", {1, 1, 1, 1});
        water->setUniformFloat("_Height", 8);
        water->setUniformVec4("_CausticDirection", {row.dir_x, row.dir_y, -0.1F, -0.1F});
        // The distortion follows the row's direction at ten times its size, and the mask below
        // repeats at four times the row's scale. A `dir_x` of 0.02 gives 0.2 here, and a `uvscale`
        // of 0.5 gives 2 for the mask.
        water->setUniformVec4("_DistortionDirection", {10 * row.dir_x, 10 * row.dir_y, 0, 0});
        water->setUniformVec4("_CausticTex1_ST", {row.uvscale, row.uvscale, 0, 0});
        water->setUniformVec4("_CausticMask_ST", {4 * row.uvscale, 4 * row.uvscale, 0, 0});
        sprite->setDrawMeshes(false);
    }
}

// Finds the building whose area is this very widget, compared by address, and returns its tip area
// if that should take the tap. Null means that the tap belongs to the building, or that no
// building owns the area.
engine::Widget* CMainCityUI::getMarkAnsweringFor(const engine::Widget& area) const
{
    for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings()) {
        const CBuildingModel& model = building.getModel();
        if (model.getBuildingArea() != &area)
            continue;
        engine::Widget* tip = model.getTipArea();
        // An effect alone in the tip area takes the tap for the building; a bubble's buttons keep it off.
        return tip && tip->isVisible() && tip->isTouchEnabled() && tip->getChildrenCount() > 0 ? tip : nullptr;
    }
    return nullptr;
}

// Returns true if the slot's tip area holds something, even when the callback receives null
// because the node found is not a widget. False means there is no building or no tip yet, and the
// callback has not run.
bool CMainCityUI::getTipNode(int slot, const WidgetCallback& callback)
{
    CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
    if (!building)
        return false;
    engine::Widget* tip = building->getModel().getTipArea();
    if (!tip || tip->getChildrenCount() == 0)
        return false;
    engine::Node* first = tip->getChildren().front();
    // Goes down one level if it can: a bubble with contents yields its first child, while a node
    // without children is passed on itself.
    if (!first->getChildren().empty())
        first = first->getChildren().front();
    if (callback)
        callback(dynamic_cast<engine::Widget*>(first));
    return true;
}

// Cuts an icon's file name down to the key that menu requests use. The start lies after the first
// '>', or else the first '/', or else the first backslash; the end is the last dot.
// "menu>upgrade.png" gives "upgrade", while "ui/icons/build.png" gives "icons/build", as the first
// slash counts.
std::string menuIconBaseName(std::string_view file)
{
    size_t start = file.find('>');
    if (start == std::string_view::npos)
        start = file.find('/');
    if (start == std::string_view::npos)
        start = file.find('\\');
    start = start == std::string_view::npos ? 0 : start + 1;
    const size_t dot = file.rfind('.');
    // A dot before the start belongs to a folder and is ignored; otherwise the unsigned length
    // would wrap round. "a.b/c" gives "c".
    const size_t end = dot == std::string_view::npos || dot < start ? file.size() : dot;
    return std::string(file.substr(start, end - start));
}

// Sorts the name by its form: a leading number is a building slot, "tip_" a bubble, "menu_" or
// "menu/" a ring button, and the rest goes to the base dialog. True means answered or waiting,
// with one exception: a menu request without an open ring is stored, yet returns false.
bool CMainCityUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    // The main screen's list of the city's boosts, and its work and march panels slid out, stand over the buildings
    // and their rings, and a guide that points into the city leaves the player no way to put them away: they give
    // way.
    if (CMainUI* mainScreen = CMainUI::_getDialog()) {
        mainScreen->closeBoostList();
        mainScreen->slidePanelsIn();
    }
    int number = 0;
    const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Leading digits are enough, so "12" and "12abc" both mean slot 12. Text without a number
    // fails to parse, and 0 is not accepted as a slot.
    const bool isSlot = error == std::errc() && rest != name.data() && number != 0;
    const bool inMenu = name.starts_with("menu_") || name.starts_with("menu/");
    // A ring that the player opened before the guide came lies over the whole city with its back layer, which draws
    // nothing and closes the ring at a tap: what the guide points at would answer only the second tap, and the ring
    // may stand off the screen, so that the first seems to do nothing. It gives way, but not to its own building or
    // its own buttons, which the guide leads into, nor to a building's mark, which glows while the player is let go.
    if (m_menu && !inMenu && !name.starts_with("tip_") && !(isSlot && number == m_menuSlot))
        closeMenu();
    if (isSlot) {
        // A slot without a building falls through to the base lookup below.
        if (CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(number)) {
            if (callback)
                callback(building->getModel().getBuildingArea());
            return true;
        }
    }
    if (name.starts_with("tip_")) {
        const int slot = std::atoi(name.c_str() + 4);
        // One tip request is kept at a time, so a newer one replaces the one still waiting. It is
        // tried again by answerTipRequest.
        if (!getTipNode(slot, callback))
            m_tipRequest = TipRequest{slot, callback};
        return true;
    }
    if (inMenu) {
        m_menuRequest = MenuRequest{name, callback};
        if (!m_menu)
            return false;
        answerMenuRequest();
        return true;
    }
    return IUniqueDialog::getWidgetAsync(name, callback);
}

// Answers the stored request from the open ring and does nothing while either is missing. After
// the five characters of the prefix, a digit selects a control by its full name, as in "menu_3",
// and passes on its first widget child. Other text, as in "menu_build", is compared with the icon
// names of the buttons.
void CMainCityUI::answerMenuRequest()
{
    ModelPopMenu* menu = m_menu;
    if (!m_menuRequest || !menu)
        return;
    const MenuRequest request = std::move(*m_menuRequest);
    // Cleared before the callback runs, so that a new request made inside the callback is not
    // wiped out.
    m_menuRequest.reset();
    engine::Widget* found = nullptr;
    // The cast matters because std::isdigit is undefined for negative values, which a plain char
    // can hold.
    if (request.name.size() > 5 && std::isdigit(static_cast<unsigned char>(request.name[5]))) {
        if (engine::Node* control = menu->findDescendant(request.name)) {
            for (engine::Node* child : control->getChildren()) {
                if ((found = dynamic_cast<engine::Widget*>(child)))
                    break;
            }
        }
    } else {
        const std::string key = request.name.substr(5);
        for (engine::Widget* button : menu->getAllWidgetHasFunction()) {
            auto* icon = button->find<engine::ImageView>("icon");
            if (icon && menuIconBaseName(icon->getPicture()) == key) {
                found = button;
                break;
            }
        }
    }
    // If nothing matches, the request is already gone and its callback is not called.
    if (found && request.callback)
        request.callback(found);
}

// Tries the waiting request again and drops it once the slot has a tip; until then it stays for
// the next call.
void CMainCityUI::answerTipRequest()
{
    if (m_tipRequest && getTipNode(m_tipRequest->slot, m_tipRequest->callback))
        m_tipRequest.reset();
}
