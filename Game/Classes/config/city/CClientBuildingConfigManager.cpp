/*
 * Loads the looks, sounds and menus of buildings from one file, while the model of each type comes
 * from a map fixed in the code. Level rows are grouped by the type of their parent element, and
 * the title ids of the detail dialog come from the root. A registration at the namespace level
 * lets building ids be checked against the same table. Text is not stored here: only ids are kept,
 * and the detail titles are looked up in the text table on each call.
 */
#include "config/city/CClientBuildingConfigManager.h"

#include "base/IdTables.h"
#include "base/NumberValue.h"
#include "config/TableReader.h"
#include "config/text/TextConfigManager.h"

namespace {

// Appends in the order of the attribute, so the file decides the order of the operations in the
// list. Each number is cast as it stands, so the enum values and the file must agree.
void getOperateFromString(TableRow row, const char* name, std::vector<BuildingOpearteType>& list)
{
    for (const int operation : row.integers(name)) {
        list.push_back(static_cast<BuildingOpearteType>(operation));
    }
}

ClientBuildingInfo readLevel(TableRow row, BuildingType type)
{
    ClientBuildingInfo info;
    // The type is passed in because it stands on the parent element, not on the level row.
    info.build_Type = type;
    row.read("level", info.level);
    row.read("csb_path", info.csb_path);
    row.read("resource_full", info.resource_full);
    row.read("build_image", info.build_image);
    row.read("tip_icon", info.tip_icon);
    row.read("tip_effect", info.tip_effect);
    row.read("small_icon", info.small_icon);
    row.read("name_tid", info.name_tid);
    row.read("building_csb", info.building_csb);
    row.read("descrip_tid", info.descrip_tid);
    row.read("detail_tid", info.detail_tid);
    row.read("build_text_1", info.build_text_1);
    row.read("queue_icon", info.queue_icon);
    row.read("up_tid", info.up_tid);
    row.read("scale", info.scale);
    row.read("pitch_effect_id", info.pitch_effect_id);
    row.read("res_cue_icon", info.res_cue_icon);
    row.read("res_cue_text", info.res_cue_text);
    row.read("res_cue_text_2", info.res_cue_text_2);
    // One attribute holds both numbers, the first for x and the second for y.
    const auto [x, y] = row.get<NumberValue>("offset");
    info.offset_x = x;
    info.offset_y = y;
    getOperateFromString(row, "operate", info.operate);
    getOperateFromString(row, "build_operate", info.build_operate);
    getOperateFromString(row, "upgrade_operate", info.upgrade_operate);
    getOperateFromString(row, "remove_operate", info.remove_operate);
    return info;
}

const IdTables::Registration buildingTypes({
    .kind = IdKind::Building,
    .name = "the building table",
    // An empty place holds no row and is still a type of its own, as is one that the server has not sent yet.
    .holds =
        [](int id) {
            const auto type = static_cast<BuildingType>(id);
            // The two special types are tested first and never reach the table. Any other type
            // counts as held when the lookup finds its level 1. The table is fetched when the
            // check runs, not when it is registered.
            return type == BuildingType::EmptyPlace || type == BuildingType::Uninitialised ||
                   CClientBuildingConfigManager::singleton()->getInfo(type, 1) != nullptr;
        },
});

} // namespace

void CClientBuildingConfigManager::init()
{
    initTypeMap();
    const TableFile file("resource/xml/client_building.xml");
    const TableRow root = file.root();
    // The order must match `E_DETAIL_TITLE`, whose values index this array: `First` is 0 and picks
    // `sub1`, `Fourth` is 3 and picks `sub4`.
    m_detailTitleIds = {root.text("sub1"), root.text("sub2"), root.text("sub3"), root.text("sub4")};
    for (const TableRow building : root.childrenFrom("item")) {
        const auto type = building.get<BuildingType>("build_Type");
        // A type that appears twice keeps the later sound, while its level rows add up in one
        // list.
        m_sounds[type] = building.integer("sound");
        for (const TableRow row : building.children()) {
            m_levels[type].push_back(readLevel(row, type));
        }
    }
}

void CClientBuildingConfigManager::initTypeMap()
{
    // The four resource buildings share one model type. A new building type that needs a model has
    // to be added here, as the file does not supply it.
    m_modelTypes = {
        {BuildingType::Farm, ModelType::Resource},
        {BuildingType::Sawmill, ModelType::Resource},
        {BuildingType::IronMine, ModelType::Resource},
        {BuildingType::SilverMine, ModelType::Resource},
        {BuildingType::TroopTraining, ModelType::TroopTraining},
        {BuildingType::Hospital, ModelType::Hospital},
        {BuildingType::TrapWorks, ModelType::Trap},
        {BuildingType::Research, ModelType::Research},
        {BuildingType::TokenShop, ModelType::TokenShop},
        {BuildingType::WishingPool, ModelType::WishingPool},
        {BuildingType::Market, ModelType::Market},
        {BuildingType::EventCentre, ModelType::EventCentre},
        {BuildingType::Pub, ModelType::Pub},
        {BuildingType::Wall, ModelType::Wall},
    };
}

const char* CClientBuildingConfigManager::getDetailText(E_DETAIL_TITLE title) const
{
    // The cast turns a negative value into a huge one, so the single comparison below rejects both
    // ends. `None` is 4, the size of the array, and is rejected too.
    const auto index = static_cast<size_t>(title);
    if (index >= m_detailTitleIds.size()) {
        return nullptr;
    }
    // The entry of a missing id is overwritten by the next miss, so hand out our own copy of the id.
    const std::string& id = m_detailTitleIds[index];
    const SSString& text = TextConfigManager::singleton()->getConfig(id).text;
    // A text equal to its id marks a miss. The id is a member that changes only during the load,
    // so its pointer stays good for as long as this table lives.
    return text == id.c_str() ? id.c_str() : text.c_str();
}
