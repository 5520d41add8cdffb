#pragma once

#include "Engine/widgets/ScrollView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "app/load/IGameLoadListener.h"
#include "base/SSString.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/BuildingType.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

class CMainCityBuilding;
class SSString;
class CUIScrollViewTouchWrapper;
class EasySprite3D;
class ModelPopMenu;
struct tModelPopMenuInfo;

/// A slot's control: "Button_0" and 7 give "Button_07", and 10 gives "Button_010".
std::string slotControlName(const char* prefix, int slot);
/// The name by which the tutorial knows a menu button's icon: the file name from just after its first '>', '/' or
/// '\\' (in that order of preference) up to its last '.', so "ui/icon/sword.png" gives "icon/sword".
std::string menuIconBaseName(std::string_view file);
/// The sound of collecting a resource, or 0.
int getResourceSoundId(AttributeNumber attribute);

/// What a tap on an empty slot says while the town hall is too low for it.
struct LockedSlotTip {
    /// Empty for none.
    std::string image;
    SSString firstLine;
    SSString secondLine;
};
LockedSlotTip lockedSlotTip(int slot);

/// How far a bubble over the city must rise to leave every building's name in the clear, in the world: above each
/// name it covers, and above any that it then comes to cover. 0 when it covers none.
float liftClearOfNames(engine::Rect bubble, const std::vector<engine::Rect>& names);

/// The city scene: one large picture with numbered building slots, which the player drags and zooms. The buildings
/// draw themselves into the slots (see CBuildingModel); the scene owns the view, the taps, the labels and the scenery.
class CMainCityUI : public IUniqueDialog<CMainCityUI>, public IGameLoadListener, public engine::ScrollViewDelegate {
public:
    static constexpr int kLastSlot = 100;
    /// For moveScrollViewAndClick: any empty slot that takes the building.
    static constexpr int kAnyEmptySlot = -1;
    /// The wall's slot, which its three stretches of wall also tap.
    static constexpr int kWallSlot = 2;
    static constexpr int kTowerSlot = 3;
    /// Its slot button opens the army overview instead.
    static constexpr int kArmySlot = 12;
    static constexpr uint16_t SOUND_MAIN_CITY = 1;

    CMainCityUI();
    ~CMainCityUI() override;

    struct ShowData {
        /// The view zooms in from afar.
        bool zoomIn = true;
    };

    /// Unless `noZoom`, the view zooms in from afar.
    static void showUI(bool noZoom);
    void initData(const ShowData& data);
    /// Called one frame after each later scene has opened, until it is replaced.
    static void regOnOpenEvent(std::function<void()> callback);

    const char* getUIFilePath() const override { return "ui/map_bg_01.csb"; }
    std::string getUIName() const override { return "maincity"; }
    UILevel getUILevel() const override { return UILevel::CityScene; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

    void onComplete() override;
    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    /// Keeps the end of the game load from starting the city music.
    void ignoreBGM() { m_ignoreBGM = true; }
    void refreshFire();
    void updatePveModel();
    void onBtnPve();
    void onBtnBulletin();
    void addWaterEffect(engine::Node* node);

    // The locked areas, numbered from 1.
    void initOpenArea();
    void updateAreaOpen(int area);
    void openAreaWithAnmation(int area);
    /// Marks the first locked area that the town hall allows.
    void freshOpenAreaEffect();
    void onClickOpenCell(int area);

    /// Besides control names it knows "7" (the building in that slot), "tip_7" (its bubble), "menu_2" (a button of the
    /// ring menu) and "menu_upgrade" (the button with that icon). Bubbles and buttons are handed over once they exist.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;
    bool getTipNode(int slot, const WidgetCallback& callback);
    /// The mark shown over the building whose tap area is `area` that answers a tap as the building does (the
    /// tavern's beer, the sleeping workers), or null: a bubble with buttons of its own is none.
    engine::Widget* getMarkAnsweringFor(const engine::Widget& area) const;

    // The view.
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    /// `time` is the duration if `useTime`, and is set to the duration otherwise. A move asked for during another is
    /// refused and leaves `time` alone.
    void moveScrollViewToBuidling(float& time, int slot, bool useTime);
    void moveScrollViewToBuidlingWithOutAction(int slot);
    /// The point is an offset of the unzoomed picture.
    void moveScrollViewTo(float x, float y);
    /// Moves and zooms the city until `target` lies on `anchor`.
    void moveScrollViewTo(engine::Node* target, engine::Node* anchor);
    void recoredAndMoveScrollViewTo(int slot, engine::Node* anchor);
    /// False if a view is recorded already.
    bool recordOldPositionAndScal();
    void resetPositionAndScal();
    void clearOldPositionAndScal() { m_recordedView.reset(); }
    void setScrollZoomScale(float zoom, float duration);
    /// Where a move of the view to `offset`, which brings `brought` into sight, must end instead for the open ring to
    /// stay whole where the main screen leaves the city in sight, within the view's limits; `offset` itself without a
    /// ring, or when `brought` is neither a button of the ring nor the building it was opened on.
    engine::Vec2 getOffsetKeepingRingInSight(engine::Vec2 offset, const engine::Node& brought) const;
    void onInitScroll();
    void onLeaveScroll();
    void onWheelEvent(float delta);
    void mouseEvent();

    void scrollViewDidScroll(engine::ScrollView*) override;
    void onDeaccelerateScrolling(engine::ScrollView*) override;
    void onScrollBegin(engine::ScrollView*) override;
    void onScrollEnd(engine::ScrollView*) override;

    // Taps and the ring menu.
    /// `type` is what the new-building page starts on, if the slot is empty.
    void onClickBuildingCell(int slot, BuildingType type = BuildingType::None);
    void onClickTowerOther();
    void moveScrollViewAndClick(int slot, BuildingType type);
    void showPopMenu(int slot, const std::vector<BuildingOpearteType>& operations, CMainCityBuilding* building);
    void onClickBuildingMenu(engine::Widget* sender, int slot, BuildingOpearteType operation);
    void addBuildingNameToMenu(CMainCityBuilding* building);
    void closeMenu();
    /// The slot whose menu is open, or 0.
    int getSelectedBuilding() const;
    /// Closes the menu if it is this slot's.
    void onBuidingUpdate(int slot);
    ModelPopMenu* getPopMenu() const { return m_menu; }
    /// The tutorial's watch: called with each ring menu right after it has opened. Empty for none.
    void setPopMenuShownCallback(std::function<void(ModelPopMenu*)> callback)
    {
        m_popMenuShownCallback = std::move(callback);
    }

    // What stands in the slots.
    /// Where the slot's building is drawn; null if the layout has no such slot.
    engine::Widget* getBuildingLay(int slot) const;
    void setBuildingLay(int slot, CMainCityBuilding& building);
    void clearBuildingLay(int slot);
    void updateBuilding(int slot);
    /// Sends icons from the building to the resource bar, then redraws it.
    void flyResource(int slot, AttributeNumber attribute, int count);
    using IUniqueDialog::flyResource;

    // The labels over the slots.
    void showBuildingLvl(int slot);
    void showAllLvlNode();
    void setLvlImageVisible(int slot, bool visible);
    void setBuildingLvlText(int slot, int level);
    /// Hides the whole badge, whatever the flag.
    void setAllLvlNodeVisible(int slot, bool);
    /// Shows the slot's building site unless the town hall is too low for it.
    void showHomeTownTip(int slot);
    void showAllHomeTip();
    bool isNeedShowHomeTownTip(int slot) const;
    void initNameNode();
    /// Every bubble shown over the city, a townsperson's or a building's, is placed through this: it rises until
    /// what it draws leaves each name plate that shows clear. The names show only while the view is dragged, and a
    /// bubble over one then hid it; at rest no plate shows and a bubble stands over its own building, where a lift
    /// off the hidden plates had put it over the building behind or under the top bar. Nor does it stand under the
    /// top bar, out of a tap's reach: over a building just below the bar it comes down onto the building.
    void keepClearOfTheNames(engine::Node& bubble) const;
    /// Places every building's bubble again, as the names show or go.
    void placeBuildingBubbles();

    // The townspeople.
    void initNpcHelp();
    void init3dMoveNpc();
    /// Places the standing figures that are due and not there yet.
    void refreshAll3DNpc();
    /// An event "name_script_first_last" of a path layout turns and animates the figure under `pathNode`.
    void onNpcCallBack(engine::Node* pathNode, const std::string& event);
    void move3DNpc(EasySprite3D* sprite, int script, int firstFrame, int lastFrame);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickWidget) override;
    void initControls() override;
    void onClose() override;
    /// The picture keeps its own size.
    void layoutUI() override {}

private:
    static constexpr int kAreaCount = 4;

    /// A slot's controls; the layout may lack any of them.
    struct Slot {
        engine::Widget* buildingLayer = nullptr;
        engine::Node* nameNode = nullptr;
        /// The name's plate in it, or null.
        engine::Node* namePlate = nullptr;
        engine::Node* site = nullptr;
        engine::Node* upArrow = nullptr;
        engine::Node* levelImage = nullptr;
        engine::Text* levelText = nullptr;
    };

    struct Area {
        engine::Node* barrier = nullptr;
        engine::Node* effectAnchor = nullptr;
        bool effectShown = false;
    };

    /// A piece of backdrop that lags behind the scrolling.
    struct ParallaxPanel {
        engine::Node* node = nullptr;
        engine::Vec2 start;
        engine::Vec2 speed;
    };

    struct View {
        engine::Vec2 position;
        float scale = 1;
    };

    struct TipRequest {
        int slot = 0;
        WidgetCallback callback;
    };

    struct MenuRequest {
        std::string name;
        WidgetCallback callback;
    };

    void bindSlots(const Finder& find, const BindByPtr& onClickWidget);
    void bindWalls(const Finder& find, const BindByPtr& onClickWidget);
    void bindAreas(const Finder& find, const BindByName& onClick);
    void bindParallax(const Finder& find);
    void loadLevelBadge(Slot& slot, engine::Node& holder);
    Slot controlsOf(int slot) const;
    Area* findArea(int area);

    void createScrollView(engine::Size citySize);
    engine::Vec2 offsetBringing(const engine::Node& target, engine::Vec2 viewPoint) const;
    void glideTo(const View& view);
    void setViewTouchEnabled(bool enabled);
    /// How much further than `moved` the view must go for the open ring to lie where the main screen leaves the
    /// city in sight.
    engine::Vec2 ringShortfall(engine::Vec2 moved) const;
    /// The screen that the main screen's bars leave the city.
    engine::Rect sight() const;
    /// Brings the ring that has just opened into that part of the screen.
    void fitRingInSight();

    /// Lifts the countdown of the building in `layer` above the open ring's cells and name where they would hide it,
    /// so that both read; `putCountdownBack` returns it to the building's foot once the ring has gone.
    void keepCountdownClearOfRing(const engine::Widget& layer);
    void putCountdownBack();

    void dismissMenu();
    void openMenu(int slot, const std::vector<tModelPopMenuInfo>& entries, CMainCityBuilding& building);
    void answerMenuRequest();
    void answerTipRequest();

    /// How long a help bubble stays hidden and shown, in seconds.
    struct BubbleTimes {
        float hidden = 0;
        float shown = 0;
    };

    void addHelpTalk(engine::Node* anchor, const char* textId, int npcKind, BubbleTimes times);

    engine::ScrollView* m_scrollView = nullptr;
    CUIScrollViewTouchWrapper* m_touchWrapper = nullptr;
    std::optional<View> m_recordedView;
    /// Empty unless the layout has the whole backdrop.
    std::vector<ParallaxPanel> m_parallax;
    engine::Node* m_pPanelLeft = nullptr;
    engine::Node* m_pPanelRight = nullptr;

    std::map<int, Slot> m_slots;
    /// Room for the boxes of the name plates, kept so that placing a bubble each frame allocates nothing.
    mutable std::vector<engine::Rect> m_nameBoxes;
    std::array<Area, kAreaCount> m_areas;
    engine::Node* m_pLayerBonfire = nullptr;
    engine::Node* m_pNodeZzz = nullptr;
    bool m_ignoreBGM = false;
    /// The handle of the city's ambient sound.
    int m_ambience = 0;

    engine::WeakRef<ModelPopMenu> m_menu;
    /// The countdown that the open ring lifted, and where its building's layout put it.
    engine::WeakRef<engine::Node> m_liftedCountdown;
    engine::Vec2 m_countdownHome;
    int m_menuSlot = 0;
    int m_selectedSlot = 0;
    std::optional<MenuRequest> m_menuRequest;
    std::function<void(ModelPopMenu*)> m_popMenuShownCallback;
    std::optional<TipRequest> m_tipRequest;

    /// At the middle of the picture; the standing figures are placed from there too.
    engine::Node* m_waterNode = nullptr;
    std::set<int> m_placedNpcs;
    /// The walkers' loops of frames, by figure and first and last frame.
    std::map<std::tuple<int, int, int>, engine::Ref<engine::Action>> m_npcLoops;
    /// The two townspeople who offer help.
    struct {
        engine::Node* priest = nullptr;
        engine::Node* townsman = nullptr;
    } m_npcAnchors;
};
