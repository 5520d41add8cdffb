#pragma once

#include <cstdint>

class RurerevMap;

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

/// What the map does with one kind of object it draws: its number, when a tap near it offers its model the touch, and
/// the menu that a tap on the model or on its tile opens. Every kind is a row of `mapkinds`; a new kind is one more
/// row, named where its model is placed.
struct MapObjectKind {
    /// Where the model stands among what a tap is offered to: castles and seats come before the marches, the rest
    /// after them.
    enum class TapTurn : uint8_t { BeforeMarches, AfterMarches };
    using MenuOpener = void (RurerevMap::*)(engine::Node* widget, uint64_t id);

    const char* name;
    MapObjectType type;
    TapTurn tapTurn;
    /// Opened by a tap on the model, and by a tap on one of its tiles that no model took.
    MenuOpener openMenu;
    /// Whether the model carries a name plate that a menu opened beside it hides.
    bool namePlate;

    void showMenu(RurerevMap& map, uint64_t id, engine::Node* widget = nullptr) const;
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
