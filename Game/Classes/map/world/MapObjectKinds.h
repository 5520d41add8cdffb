#pragma once

#include <cstdint>

class RurerevMap;
struct SceneModelInfo;

namespace engine {
class Node;
}

/// The numbers the registry keeps the map's objects under, which the marches drawn read too.
enum MapObjectType : int {
    kObjNone = 0,
    kObjResource = 1,
    kObjMonster = 2,
    kObjCastle = 3,
    kObjDominion = 4,
    kObjStation = 5,
    kObjHarbor = 6,
};

/// What the map does with one kind of object it draws: its number, the table its model is pictured from, when a tap
/// near it offers its model the touch, and the menu that a tap on the model or on its tile opens. Every kind is a row
/// of `mapkinds`; a new kind is one more row, named where its model is placed.
struct MapObjectKind {
    /// The table of the model files (`CModelConfig`) that pictures the kind's models.
    enum class ModelTable : uint8_t { Castles, Monsters, Resources, Dominions };
    /// Where the model stands among what a tap is offered to: castles and seats come before the marches, the rest
    /// after them.
    enum class TapTurn : uint8_t { BeforeMarches, AfterMarches };
    using MenuOpener = void (RurerevMap::*)(engine::Node* widget, uint64_t id);

    const char* name;
    MapObjectType type;
    ModelTable models;
    TapTurn tapTurn;
    /// Opened by a tap on the model, and by a tap on one of its tiles that no model took.
    MenuOpener openMenu;
    /// Whether the model carries a name plate that a menu opened beside it hides.
    bool namePlate;

    void showMenu(RurerevMap& map, uint64_t id, engine::Node* widget = nullptr) const;
    /// The row of the kind's model table for an id of that table (a castle's level; the model of a monster's, a
    /// field's, a station's, a harbor's, a seat's or a stronghold's row); null when the table has none.
    const SceneModelInfo* modelInfo(int id) const;
};

namespace mapkinds {
extern const MapObjectKind kResource;
extern const MapObjectKind kMonster;
extern const MapObjectKind kCastle;
/// A stronghold of the computer: of the castles' number, which the marches see, with a menu of its own.
extern const MapObjectKind kStronghold;
extern const MapObjectKind kDominion;
extern const MapObjectKind kStation;
extern const MapObjectKind kHarbor;
} // namespace mapkinds
