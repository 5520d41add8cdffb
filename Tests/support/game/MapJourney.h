#pragma once

#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/Journey.h"
#include "config/enums/MapEnums.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class MapBaseModel;
class ModelPopMenu;
class RurerevMap;

/// A journey on the world map of the sandbox's kingdom, which it opens from the city as a player does. It reaches
/// things as a player does too: brings them to the middle of the view, taps them and the entries of their menus.
class MapJourney : public Journey {
public:
    using Journey::Journey;

    /// From the city's world button, at one map point a screen point so that a ring menu fits between the controls.
    void openMap();

    static RurerevMap& map();
    static ModelPopMenu* menu();
    sandbox::Realm& realm() { return sandbox::homeRealm(server); }
    sandbox::CastleTile& castle() { return player().state<sandbox::CastleTile>(); }

    /// Centres the view on a tile and lets the server's answer be drawn.
    void lookAt(int x, int y);
    /// Brings a thing of the realm to the middle of the view, drawn; answers its id.
    uint64_t show(uint64_t id, int x, int y);
    /// Whether nothing else of the realm stands within three tiles, so that a tap meets this one alone.
    bool standsAlone(uint64_t id, int x, int y);
    void tapObject(uint64_t id);
    /// Taps the middle of a tile of the ground.
    void tapTile(int x, int y);
    /// Runs the clock a second at a time, answering the server, until the condition holds.
    bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(600));
    /// Taps the entry of the open ring menu that runs the operation.
    void tapEntry(eMapOperation operation);
    /// Opens the map's search, if shut, at its lowest level and searches until it has found a monster nearby.
    void findTheWeakestMonster();
    /// Finds the weakest monster nearby with the map's search and opens the dispatch dialog on it.
    void dispatchOnTheWeakestMonster();
    /// With the weakest monster found, so that the castle is out of sight and the way home shows, slides the march
    /// panel out; gives where the panel's list of marches and its tab stand on the screen.
    void slideTheMarchPanelOutAtTheWeakestMonster(engine::Rect& list, engine::Rect& tab);
    /// Picks the first heroes of the open dispatch dialog.
    void chooseHeroes(int count);
    /// The field of food nearest the castle that nobody holds, which a tap meets alone; 0 when there is none.
    uint64_t freeFoodField();
    /// Brings the seat of a territory of the realm into view and opens its ring menu; throws when none opens.
    void openTerritoryMenu(uint32_t dominionId);
    /// A tile beside the castle where a castle could stand, and where no picture of the map takes a tap; `skipped`
    /// passes over that many such tiles, for another one.
    engine::Vec2 freeTileNearCastle(int skipped = 0);
    /// Whether a tap on the middle of the tile meets a picture of the map.
    static bool underAPicture(int x, int y);

    /// Whether the open ring and its panel lie on the screen clear of the bars, the side buttons, the controls and the
    /// rows of troops out, so that each of its buttons takes its own taps.
    static testing::AssertionResult ringStandsClear();

    /// The titles that these operations get from the map table.
    static std::vector<std::string> titlesOf(std::initializer_list<eMapOperation> operations);
    static const engine::Node* touchTarget(const MapBaseModel& model);
};

/// A map journey that starts on the world map: each test begins in the city with the map opened from it.
class OnTheWorldMap : public MapJourney {
public:
    using MapJourney::MapJourney;

protected:
    void SetUp() override;
};
