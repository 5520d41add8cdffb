#pragma once

#include <functional>
#include <vector>

struct LevelUpInfo;
namespace engine {
class ListView;
}

/// What the requirement rows of a level allow.
struct RequirementVerdict {
    /// Resources, a free builder and every building needed are there.
    bool normal = true;
    /// Gold can make up for the rest: only resources and items are missing.
    bool gold = true;
    /// The seconds until the busy builder is free, when the rows start with that builder; otherwise -1.
    int builderSeconds = -1;
};

/// Fills `list` anew with what a building level needs, in a fixed order: the busy builder when none is free, the
/// building levels, the resources, the building counts and the items. Each unmet row has a button that helps: a
/// way to finish the builder's work, to the building or free slot that is needed, to the resource purchase or to
/// the item shop. `leave` closes the dialog before its player is taken to a building in the city.
/// The resource rows record what they need for the resource purchase.
RequirementVerdict fillRequirementRows(engine::ListView& list, const LevelUpInfo& level,
                                       const std::function<void()>& leave);

/// The building speed-up items, or null when the table has none.
const std::vector<int>* buildingSpeedUpItems();
/// Whether the player holds any of them.
bool holdsBuildingSpeedUpItem();
