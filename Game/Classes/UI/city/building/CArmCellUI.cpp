/*
 * Turns the soldier table into the picture slots of a troop building. getArmyData copies the kinds
 * that name a building into a list and marks those of other buildings; create loads the layout and
 * hands that list to initData, which skips the marked entries and fills the slots from 1 up. The
 * slot maps are filled by bindController, so binding has to come before any fill, and a control
 * that the layout lacks has no entry in them.
 */
#include "UI/city/building/CArmCellUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/display/CModelConfig.h"
#include "config/text/TextConfigManager.h"
#include "config/troop/SoldierConfig.h"

namespace {

bool isTroopBuilding(BuildingType type)
{
    // The four types are named one by one, so this test does not depend on their order in the
    // enum.
    return type == BuildingType::WalkTroops || type == BuildingType::HorseTroops || type == BuildingType::SkyTroops ||
           type == BuildingType::CarTroops;
}

/// The soldier table counts places in fifths of a line.
constexpr int kPlacesPerLine = 5;

template <class Map, class Control>
void bindSlot(const Finder& find, Map& table, int slot, const std::string& name)
{
    // A missing control leaves no entry rather than a null one, so readers look slots up with find
    // and test against end.
    if (auto* control = find.template optional<Control>(name))
        table[slot] = control;
}

} // namespace

void getArmyData(CArmCellData& data, BuildingType type)
{
    // Cleared before the type test, so that a list used earlier for a troop building comes back
    // empty for any other type.
    data.list.clear();
    if (!isTroopBuilding(type))
        return;
    for (const auto& [id, soldier] : SoldierConfig::singleton()->getAllSoldiers()) {
        // Guards the front and back calls below, which are undefined on an empty vector.
        if (soldier.levels.empty() || soldier.levels.front().Upgrade_Build.empty())
            continue;
        const SoldierLvCfg& first = soldier.levels.front();
        CArmCellSingleData entry;
        // The last building in the first level's requirements decides. Kinds of other buildings
        // stay in the list with the mark set, so its size is not the number of kinds shown.
        entry.otherBuilding = static_cast<BuildingType>(first.Upgrade_Build.back().id) != type;
        // The name is that of the last level, while the picture below belongs to the first level's
        // model.
        entry.name = soldier.levels.back().Name;
        entry.place = soldier.Place;
        if (const SoldierModelInfo* model = CModelConfig::singleton()->getSoldierInfo(first.ModelID))
            entry.icon = model->IconSmall;
        data.list.push_back(entry);
    }
}

CArmCellUI* CArmCellUI::create(const CArmCellData& data)
{
    auto* cell = createFromFile<CArmCellUI>("ui/army.csb");
    cell->initData(data);
    return cell;
}

void CArmCellUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        // The number ends each control's name: slot 2 binds m_pimgArmy_2, m_pTextArmy_name2,
        // m_pTextArmy_2 and m_pimgarmyback_2.
        const std::string number = std::to_string(slot);
        bindSlot<decltype(m_icons), engine::ImageView>(find, m_icons, slot, "m_pimgArmy_" + number);
        bindSlot<decltype(m_names), engine::Text>(find, m_names, slot, "m_pTextArmy_name" + number);
        bindSlot<decltype(m_places), engine::Text>(find, m_places, slot, "m_pTextArmy_" + number);
        bindSlot<decltype(m_backs), engine::Node>(find, m_backs, slot, "m_pimgarmyback_" + number);
    }
    for (const auto& [slot, back] : m_backs)
        back->setVisible(false);
}

void CArmCellUI::initData(const CArmCellData& data)
{
    // A refill with fewer kinds must not leave slots of the former list on show.
    for (const auto& [slot, back] : m_backs)
        back->setVisible(false);
    const TextConfigManager& texts = *TextConfigManager::singleton();
    int slot = 0;
    for (const CArmCellSingleData& entry : data.list) {
        if (entry.otherBuilding)
            continue;
        // Counts the kinds shown, not the list's entries: when the second and fifth entries belong
        // here, they take slots 1 and 2.
        ++slot;
        const auto icon = m_icons.find(slot);
        // The pictures set the limit: the first slot without one ends the fill, so a fifth kind is
        // left out.
        if (icon == m_icons.end())
            return;
        setImageTexture(icon->second, entry.icon);
        SetSpriteGray(icon->second, false);
        if (const auto name = m_names.find(slot); name != m_names.end())
            texts.putSecondTidStringIntoFirstTid("build_info_sub_26", entry.name, name->second);
        // Whole-number division picks the text: places 10 to 14 all give attackui_help_place_2.
        if (const auto place = m_places.find(slot); place != m_places.end())
            setText(place->second, SSString("attackui_help_place_{1}").format(entry.place / kPlacesPerLine));
        if (const auto back = m_backs.find(slot); back != m_backs.end())
            back->second->setVisible(true);
    }
    // The kinds shown stand together in the middle.
    if (engine::Node* root = getRootNode())
        engine::layOut(root);
}
