#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/BuildingType.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A troop kind that a troop building serves.
struct CArmCellSingleData {
    /// The kind belongs to another building type than the one asked for.
    bool otherBuilding = false;
    std::string icon;
    /// A text id.
    std::string name;
    /// Its place in the battle line, in the soldier table's units.
    int32_t place = 0;
};

struct CArmCellData {
    std::vector<CArmCellSingleData> list;
};

/// Refills the list with the troop kinds of a troop building, in soldier id order; empty for any other type.
void getArmyData(CArmCellData& data, BuildingType type);

/// The troop kinds of a troop building, up to four, each with its picture, name and place in the battle line.
class CArmCellUI : public IBaseUIComponent {
public:
    static constexpr int kSlots = 4;

    static CArmCellUI* create(const CArmCellData& data);

    /// Fills slots 1, 2 ... with the kinds of this building, without gaps.
    void initData(const CArmCellData& data);

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    std::map<int, engine::ImageView*> m_icons;
    std::map<int, engine::Text*> m_names;
    std::map<int, engine::Text*> m_places;
    std::map<int, engine::Node*> m_backs;
};
