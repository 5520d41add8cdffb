#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/widgets/ScrollView.h"
#include "app/logic/IGameLogicListener.h"
#include "app/reload/IGameReloaded.h"
#include "base/CallbackOwner.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/IUserListener.h"
#include "map/march/MarchDisplay.h"
#include "map/world/MapMarchStream.h"
#include "map/world/MapMonsterSearch.h"
#include "map/world/MapObjectKinds.h"
#include "map/world/MapObjectRegistry.h"
#include "map/world/MapObjectStream.h"
#include "map/world/MapView.h"
#include "map/world/MapViewTouches.h"
#include "net/messages/player.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CachedTMXTileMap;
class CMapNPCModel;
class MapBaseModel;
class MapCastleMovingModel;
class ModelPopMenu;
struct tModelPopMenuInfo;
class NodeTreeOrderDrawer;
struct CMSG_RESPONSE_MONSTER_POS;
struct CMSG_SYNC_MARCH;
struct CMSG_CASTLE_SYNC;
struct CMSG_DOMINION_SYNC;

namespace Core {
class DataStream;
}

/// The world map: one object for the whole run. While it is shown it owns the map's node tree (a scroll view over
/// the tiled map and the object models), keeps the registry of the objects the server streams for the view, and
/// asks the server again when the view has moved far enough. Beyond the view it keeps the player's own marches,
/// gatherings and rallies, from which it builds the main screen's march rows, also while the city is shown.
class RurerevMap : public IGameReloaded,
                   public IGameLogicListener,
                   public engine::ScrollViewDelegate,
                   public IUserListener,
                   public CallbackOwner {
public:
    /// What the map draws on a tile; what it does with each kind is in `mapkinds`.
    using eStaticObjType = MapObjectType;
    using enum MapObjectType;

    using ObjInfo = MapObject;
    using IQueuedSyncInfo = MapObjectUpdate;
    using QueuedCustomSyncInfo = MapObjectFunctionUpdate;

    using OWNER_MARCH_INFO = ::OWNER_MARCH_INFO;
    using ResourceCollectInfo = ::ResourceCollectInfo;
    using ClientOwnerBuildupSyncInfo = ::ClientOwnerBuildupSyncInfo;

    static constexpr int kMaxObjects = MapObjectRegistry::kMaxObjects;

    /// Asked again once the view centre is more than 5 tiles from where it was last asked.
    static constexpr float kRequeryDistanceSq = 25;
    /// Objects within this many tiles of a query's centre must be sent again before its end.
    static constexpr int kViewRange = 10;

    /// The search levels of the map's monster search, normal and elite, which its controls set.
    static int& monsterSearchLevel(bool elite);
    /// Whether the search shows normal monsters, as the player last chose.
    static bool& monsterSearchShowsNormal();
    /// A follow of a march runs under this tag on the container.
    static constexpr int kFollowTag = 15732995;

    static RurerevMap* getInstance();
    /// The tile of the player's castle.
    static engine::Vec2 getSelfPos();

    void preload();

    /// Whether the world map is shown.
    bool isVisible() const;
    /// Switches from the city to the world map, centred on the player's castle or on a tile of a realm.
    void enterBigMap(std::function<void()> before, std::function<void()> after);
    void enterBigMap(int server, int x, int y, std::function<void()> before, std::function<void()> after);
    /// Builds the view hidden; `present` reveals it.
    void show();
    void present();
    void close();
    /// Takes every object, march and queued update off the map.
    void clear();
    /// Ends the map's scrolling.
    void onLeaveScroll();
    /// Story mode: the tutorial's own map, which reconnects and soft restarts leave alone.
    void initForTutorial();
    bool isStoryMode() const { return m_storyMode; }
    /// Runs once when the next switch to the map ends.
    void setAfterEnter(std::function<void()> callback) { m_afterEnter = std::move(callback); }
    /// The map's music, or a battle track that hands back to it when it ends.
    void PlayBackgroundMusic(bool battle);

    /// The march of an id that the map draws; null for none.
    const MarchDisplay::Entry* getMarchById(uint64_t marchId) const;

    void OnGameReloaded() override;
    void onQuickLogin() override;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

    /// The map node's point of a tile point: the tile plus the layer's margin, through the ground layer.
    engine::Vec2 convertTileCoordToNodeCoord(engine::Vec2 tile) const;
    /// The other way, in tiles with their fractions.
    engine::Vec2 convertNodeCoordToTileCoord(engine::Vec2 node) const;
    engine::Vec2 convertTileCoordToMapRatio(engine::Vec2 tile) const;
    engine::Vec2 getCenterPos() const { return m_view.centre(); }
    float distanceFromMyCastle(float x, float y) const;
    /// The tile of the player's own castle.
    engine::Vec2 getOwnCastlePos() const { return m_ownCastlePos; }
    static uint32_t getTileKey(int x, int y);
    static uint32_t getViewBlockID(uint16_t x, uint16_t y);
    static uint32_t getObjBlockID(uint16_t x, uint16_t y);
    /// The ground class of a tile; -1 outside the map.
    static int getTileType(int x, int y);
    int getMapWidth() const { return m_view.mapWidth(); }
    int getMapHeight() const { return m_view.mapHeight(); }

    /// Centres the view on a tile of a realm: 0 the player's own, a negative one leaves realm and server alone.
    void focusPos(int server, engine::Vec2 tile);
    /// From a dialog: enters the map first when it is closed, and with `tap` opens the tile's menu.
    void focusFromUI(int server, float x, float y, bool tap);
    void focusFromMiniMap(float rx, float ry);
    void focusToDominion(int server, int dominionId);
    /// Switches the realm whose objects the server sends.
    void enableSync(int server);
    /// Asks the server for the objects around the centre.
    void queryMapObject();
    /// Whether the map shows the player's own kingdom.
    bool isSelfServer() const;
    int getCurrentServer() const;
    static int getSelfServerID();

    /// Whether a castle of that owner may stand on every tile of the area; false while the view is closed.
    bool checkAreaPlacable(uint64_t ownerId, int x, int y, int width, int height) const;
    /// Whether the tile is free for that id; 0 for a wandering figure.
    bool checkPlacable(uint64_t id, int x, int y) const;

    /// The registry.
    const ObjInfo* getObject(uint64_t id) const;
    const ObjInfo* getObjectAtTile(int x, int y) const;
    /// The id of the object covering a tile; 0 for none.
    uint64_t getObjectIdAtTile(int x, int y) const;
    uint64_t getObjIDByPos(int x, int y) const { return getObjectIdAtTile(x, y); }
    /// Offers the free objects of a kind near the view centre to `visit`, block by block: false for an object
    /// leaves its block; the call with null after each block stops the search with false.
    void findObjectNearCenter(eStaticObjType kind, const std::function<bool(ObjInfo*)>& visit);
    /// Where the tutorial points: the nearest free field of a resource kind near the centre, or null.
    engine::Node* findResourceModel(int resourceKind);
    /// The first seat near the centre that the league may attack, or null.
    engine::Node* findDominionModel();
    /// The attackable dominion nearest to the player's castle; 0 for none.
    int findNearestDominion() const;
    /// Finds a thing of the map for the tutorial by name; false when it is not there yet.
    bool getWidgetAsync(const std::string& name, const std::function<void(engine::Node*)>& found);
    /// A wandering figure, new or from the pool.
    CMapNPCModel* createNPC();
    const MapObjectRegistry::Objects& getObjects() const { return m_registry.objects(); }
    const MapObjectRegistry& getRegistry() const { return m_registry; }
    bool isQueryPending() const { return m_queryPending; }
    /// Queues an update, replacing the one queued for the same object.
    void addSyncInfo(std::unique_ptr<IQueuedSyncInfo> update);
    /// Applies queued updates and removals: `count` of them (0: by how the view moves), or all of them.
    void processAllSyncInfo(int count, bool all);
    /// Applies the queued updates every frame from now on, until the view closes.
    void enableObjSyncInfoProcess();
    /// Applies an object's pending update now; false when it had none or it placed nothing.
    bool forceSyncInfo(ObjInfo& info);
    void clearAllSyncInfo();
    /// The registered objects within the view range of a tile.
    void enumObjInViewRange(int x, int y, const std::function<void(uint64_t, ObjInfo&)>& visit);
    /// Takes an object off the registry; its models go at once or a few a frame.
    void removeObject(uint64_t id, bool immediate);
    /// Clears the ground's decoration under a tile, so that objects stand on clear ground; a tile outside the map
    /// is left alone.
    void removeMapGroundLayerObject(int x, int y);
    size_t queuedUpdates() const { return m_registry.queuedUpdates(); }

    /// A tap on a tile: closes an open menu, else opens the menu of what stands there.
    void onMapTileHit(int x, int y);
    /// Closes the ring menu and what belongs to it, such as the castle-move preview.
    void removeMenu();
    /// While set, an update of a resource field leaves its open menu as it is (the tutorial points at it).
    void setKeepMenuOnUpdate(bool keep) { m_keepMenuOnUpdate = keep; }

    CachedTMXTileMap* getTileMap() const { return m_view.tileMap(); }
    engine::ScrollView* getScrollView() const { return m_view.scrollView(); }
    engine::Node* getContainer() const { return m_view.container(); }
    const MapView& getView() const { return m_view; }
    NodeTreeOrderDrawer* getOrderDrawer() const { return m_orderDrawer; }
    const MapViewTouches& getTouches() const { return m_touches; }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    /// Take messages made on this side as if the server had sent them: the tutorial stages its story with them.
    void onSyncMarch(const CMSG_SYNC_MARCH& message);
    void onCastleEnterScene(const CMSG_CASTLE_SYNC& message);
    void onDominionSync(const CMSG_DOMINION_SYNC& message);

    /// Told each time a view query ends; the tutorial waits on it.
    void setOnQueryResult(std::function<void()> callback) { m_onQueryResult = std::move(callback); }

    // The ring menus of what a tap hits; at most one is open. The widget is the tapped one, or null; the id is the
    // object's key in the registry (a castle's is its owner's id).
    void onShowSpaceMenu(int x, int y);
    void onShowResourceMenu(engine::Node* widget, uint64_t id);
    /// A monster opens its attack dialog, not a ring.
    void onShowMonsterMenu(engine::Node* widget, uint64_t id);
    void onShowCastleMenu(engine::Node* widget, uint64_t id);
    void onShowThirdCastleMenu(engine::Node* widget, uint64_t id);
    void onShowDominionMenu(engine::Node* widget, uint64_t id);
    void onShowTentMenu(engine::Node* widget, uint64_t id);
    void onShowHarborMenu(engine::Node* widget, uint64_t id);
    /// The ring rides on the march and the view follows it; a march not drawn here is looked for first.
    void onShowMarchMenu(engine::Node* widget, uint64_t marchId);
    /// `point` is where the line was tapped, in world space.
    void onShowLineMenu(engine::Vec2 point, uint64_t marchId);

    /// A ring menu for tile (x, y); while it is open the name plates of the castles around the tile are hidden.
    ModelPopMenu* createModelPopMenu(std::function<void()> onClose, const std::vector<tModelPopMenuInfo>& entries,
                                     int x, int y);
    /// Every menu's close calls it: shows the hidden name plates again and forgets the menu.
    void onPopMenuRemoved();
    /// Puts the open menu on the model's menu anchor, or on the model.
    void setMenuToModel(MapBaseModel* model, bool keepScale);
    /// The scale that keeps a ring menu in the map one size on screen, however far the view is zoomed.
    float menuScale() const;
    ModelPopMenu* getOpenMenu() const;
    /// The object whose menu is open; 0 for none. The tutorial listens to its changes.
    void setSelectedObjectID(uint64_t id);
    uint64_t getSelectedObjectID() const { return m_selectedObject; }
    void setOnSelectionChanged(std::function<void(uint64_t id)> callback);

    /// Calls of an object that wait until its march is drawn; storing one replaces the one before.
    void setPendingCallback(uint64_t id, std::function<void(uint64_t id)> callback);
    /// Runs and drops the one stored for the id; false when none was.
    bool runPendingCallback(uint64_t id);
    void removePendingCallback(uint64_t id);

    /// Runs an attack, a scout or a rally, first asking while the player's own shield is up.
    void checkProtect(std::function<void()> action);
    /// Whether the player may raise a shield: no attacking march, rally or dominion station is out.
    bool canUseShield();
    /// As canUseShield, and tells the player why not.
    bool checkAndNoticeShieldUse();
    /// Whether the object is a castle under a shield, which no attack or scouting may reach; the player is told so
    /// with the shield's tip. Asked again when the action is taken, since a shield may go up after its menu opened.
    bool refuseShieldedCastle(uint64_t id);
    /// Opens the scouting dialog for a target.
    void callSpyUI(uint64_t id, int64_t cost, int x, int y, float distance, const std::string& picture,
                   const std::string& name, bool dominion);
    /// As callSpyUI with the cost of scouting a target of that level (`SpyInfoCfg::costFor`); nothing for a level
    /// without a cost.
    void callCastleSpyUI(uint64_t id, int level, int x, int y, float distance, const std::string& picture,
                         const std::string& name, bool exactLevel = false);
    /// Moves the view so that the ring that has just opened lies clear of the bars, the controls and the rows of
    /// troops out; a ring too large for that room is drawn smaller.
    void fitMenuInView();
    /// How far on the screen the open ring, first moved by `moved`, must go for it and its panel to lie clear of the
    /// bars, the controls and the rows of troops out, as `fitMenuInView` moves the view; draws a ring too large for
    /// that room smaller.
    engine::Vec2 menuShiftIntoView(engine::Vec2 moved);
    /// Sends heroes out to a tile.
    void doMarch(int type, int x, int y, uint64_t targetId, const std::vector<int>& heroIds);
    void doMarchSpeedUp(engine::Node* widget, uint64_t marchId);
    /// Asks, then calls the troops of a queue home from a station, a camp, a reinforcement or a gathering.
    void doBackDefence(uint16_t queueId);
    /// Offers to move the castle to another realm with a migration item the player holds; without one, says so.
    static void onServerMigrate();
    /// Opens the dispatch dialog with the stream, when another march may leave.
    void showQueueUI(const Core::DataStream& stream);
    static bool canMarchExpedition();
    /// Keeps the view on a march, moving by `fraction` of the way each frame; 0 stops following. The march is kept at
    /// the middle of the window, or `aside` from it. False when the march is not drawn.
    bool followMarch(uint64_t marchId, float fraction, engine::Vec2 aside = {});
    /// Takes a march off the map.
    void removeMarch(uint64_t marchId);
    /// Queues a march's record to be drawn; a newer record of the same march replaces it.
    void queueMarch(ModelMarchInfo march);
    /// Drops a march's record still waiting to be drawn.
    void dropQueuedMarch(uint64_t marchId);
    /// The first notice of one of the player's marches from that hero queue; null for none.
    const OWNER_MARCH_INFO* getMarchInfoByQueueId(uint16_t queueId) const;
    void removeSelfMarchInfoByQID(uint16_t queueId);
    const std::map<uint64_t, OWNER_MARCH_INFO>& getOwnMarchNotices() const;
    /// The marches that the map draws; null while the view is closed.
    MarchDisplay* getMarches() const { return m_marches.get(); }
    /// Keeps a drawn march and its line hidden, or lets the view show them again.
    void setMarchHidden(uint64_t marchId, bool hidden);

    /// Rebuilds the main screen's march rows from the gatherings, defences, marches and rallies.
    void refreshCollectInfoUI();
    /// The first gathering on a tile; null for none.
    const ResourceCollectInfo* getResourceCollectInfo(uint16_t x, uint16_t y) const;
    const std::vector<ClientOwnerBuildupSyncInfo>& getAllBuildup() const;
    /// Drops rallies whose gathering has ended, and rebuilds the rows when one went or `refresh` is set.
    void rearrangeBuildupInfo(bool refresh);
    const std::map<uint16_t, ResourceCollectInfo>& getCollectInfos() const;

    /// A monster of exactly that level near the castle and in view that no march is after; 0 for none.
    uint64_t findMonsterNearby(int level, bool elite);
    /// Marks and focuses a monster.
    void onFoundMonster(uint64_t id);
    /// Focuses the tile that the server found and marks the monster there once it is in view.
    void onResponseMonsterPos(const CMSG_RESPONSE_MONSTER_POS& message);
    void setOnFoundMonsterEvent(std::function<void(uint64_t id)> callback);
    uint64_t getFoundMonsterId() const { return m_search.foundMonsterId; }

    /// The realms the player may look at, by id.
    const std::unordered_map<int32_t, SServerInfo>& getServerInfos() const { return m_serverInfos; }
    /// The wheel zooms the view in or out.
    void onWheelEvent(float scrollY);
    /// Tells the map's controls that the view or the castle moved: they show the centre and the way home.
    void updateNaviArrow() const;
    /// The binding ends with its owner; the map need not exist yet.
    static void bindViewMoved(const CallbackOwner* owner, std::function<void()> callback);
    /// Opens the menu of a castle or seat on the tile under a touch; false when there is none.
    bool checkShowCastle(engine::Vec2 touchPos);
    /// The castle-move preview at a tile, where the player confirms the move.
    void showMovingModel(int x, int y);
    /// Centres the view on where a march is now, by its notice; nothing when the map has no record of it.
    void focusOnMarch(uint64_t marchId);
    /// Set before asking for a league mate's defence places; the reply acts only while it is set.
    void setSupportPending(bool pending) { m_supportPending = pending; }
    bool isSupportPending() const { return m_supportPending; }

private:
    friend class MapObjectStream;

    /// Has `watchFrameTime` run each time the own marches' rows are made.
    void watchRows();
    /// Counts the slow frames at each making of the march rows, and turns the particle overlay off after too many.
    void watchFrameTime();

    RurerevMap();
    ~RurerevMap() override;
    bool initialize();

    /// Builds the march display for a new view.
    void makeMarchDisplay();
    /// After each step of following a march: the centre moves with it, and far enough it asks the server again.
    void onFollowStep();
    /// Gives the full-screen video's start and end to the map: it closes, and is built again after.
    void hookVideos();
    /// Puts a model on the object's tile and enters its area.
    void placeModel(uint64_t id, ObjInfo& info, MapBaseModel* model, const MapObjectKind& kind, int areaEndX,
                    int areaEndY);
    void setCoordObjMapArea(uint64_t id, int x, int y, int width, int height);
    /// Closes the open menu and the preview and opens the tile's menu afresh, for what stands there now.
    void reopenMenuAt(int x, int y);
    void onMapMoved(bool scrolled);
    /// Hides the models that lie wholly outside the frame's viewport and shows the others.
    void cullModels();
    /// The same for what moves by itself, the marches with their lines and the wandering figures, every frame.
    void cullMovers();
    void onClicked();

    MapView m_view;
    engine::Ref<NodeTreeOrderDrawer> m_orderDrawer;
    MapViewTouches m_touches;

    engine::Vec2 m_lastQueryCentre{-100, -100};
    engine::Vec2 m_ownCastlePos;
    bool m_queryPending = false;
    bool m_storyMode = false;
    bool m_musicLocked = false;
    int m_shownServer = 0;

    MapObjectRegistry m_registry;
    MapObjectStream m_stream{*this};
    MapMarchStream m_marchStream{*this};
    std::function<void()> m_onQueryResult;
    std::function<void()> m_afterEnter;

    std::unique_ptr<MarchDisplay> m_marches;
    std::unordered_map<int32_t, SServerInfo> m_serverInfos;
    /// Rebuilds of the rows in a row that saw a slow frame.
    int m_slowFrames = 0;
    /// Where a drag of the castle-move preview began, in the container, and where the preview stood then.
    engine::Vec2 m_previewDragFrom;
    engine::Vec2 m_previewDragStart;
    std::deque<engine::Ref<CMapNPCModel>> m_npcActive;
    std::deque<engine::Ref<CMapNPCModel>> m_npcPool;

    uint64_t m_followedMarch = 0;
    MapMonsterSearch m_search;
    bool m_keepMenuOnUpdate = false;

    // The menus.
    /// The object's menu opens on its model, with the object selected while it is open.
    void openObjectMenu(uint64_t id, MapBaseModel* model, ModelPopMenu* menu);
    /// The usual close of an object's menu.
    std::function<void()> objectMenuClose(uint64_t id);
    void showHiddenPlates(bool visible, int x, int y);

    engine::WeakRef<ModelPopMenu> m_openMenu;
    engine::Ref<MapCastleMovingModel> m_menuModel;
    engine::Ref<MapBaseModel> m_spaceMarker;
    uint64_t m_selectedObject = 0;
    std::function<void(uint64_t)> m_onSelectionChanged;
    bool m_supportPending = false;
};

/// The clouds that drift over the map, added to `parent` when one is given; hidden where the overlay is off.
engine::Node* CreateCloudEffect(engine::Vec2 position, engine::Node* parent);
