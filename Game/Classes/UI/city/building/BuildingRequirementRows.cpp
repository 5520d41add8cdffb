/*
 * Turns the requirements of a building level into list rows and works out which ways of building
 * are open. `fillRequirementRows` makes a `RowBuilder` for a single call; its steps run in display
 * order, and each puts its rows in the list through `add`. The verdict starts with both ways open
 * and the steps only ever close them, so their order affects the display but not the result. The
 * button callbacks run after the builder is gone and therefore capture values, never the builder
 * itself.
 */
#include "UI/city/building/BuildingRequirementRows.h"

#include "Engine/widgets/ListView.h"
#include "UI/bag/CBagItemShopUI.h"
#include "UI/city/building/BuildingCellWiget.h"
#include "UI/city/scene/LeadToBuilding.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/display/CImagePathConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr unsigned kTimeParts = 3;

// `entry` is a copy, so the filled-in text replaces only its own and the shared text table stays
// unchanged. The entry's other fields are kept.
TextInfo filled(const std::string& id, const auto&... args)
{
    TextInfo entry = TextConfigManager::singleton()->getConfig(id);
    entry.text = tableText(id, args...);
    return entry;
}

const std::string& picture(const std::string& key)
{
    return CImagePathConfig::singleton()->getPath(key);
}

SSString buildingName(BuildingType type)
{
    const ClientBuildingInfo* row = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
    return row ? TextConfigManager::singleton()->getText(row->name_tid) : SSString();
}

/// Leads to the player's highest building of the type, or to a free slot for one, once the dialog has gone.
void goToBuilding(BuildingType type, const std::function<void()>& leave)
{
    // Leaving comes first. `leave` belongs to the button's callback, which may go away with the
    // dialog, so only `type`, passed by value, is used afterwards.
    if (leave)
        leave();
    city::leadToBuilding(type, type);
}

// Good for one `build`: the verdict and the insert index start from their defaults and are not
// reset. The list is held by reference and must outlive the builder.
class RowBuilder {
public:
    RowBuilder(engine::ListView& list, std::function<void()> leave) : m_list(list), m_leave(std::move(leave)) {}

    RequirementVerdict build(const LevelUpInfo& level)
    {
        m_list.removeAllItems();
        addBuilder();
        addBuildingLevels(level);
        addResources(level);
        addBuildingCounts(level);
        addItems(level);
        return m_verdict;
    }

private:
    void add(const buildingCellData& row, const std::function<void(BuildingCellWiget&)>& afterFill = nullptr)
    {
        BuildingCellWiget* cell = BuildingCellWiget::create();
        cell->initData(row);
        if (afterFill)
            afterFill(*cell);
        // The row takes the list's width and keeps its own height. The size is set before
        // `layoutUI`, and after the data and `afterFill`.
        cell->setContentSize({m_list.getContentSize().width, cell->getContentSize().height});
        cell->layoutUI();
        m_list.insertItem(cell, m_index++);
    }

    /// Gold cannot buy it: neither way of building is open.
    void forbidAll()
    {
        m_verdict.normal = false;
        m_verdict.gold = false;
    }

    void addBuilder()
    {
        CWorkerManger& workers = *CWorkerManger::singleton();
        if (workers.isHaveWorkerFree())
            return;
        const ClientWorkerInfo* busy = workers.getShortestTimeWorker();
        CMainCityBuilding* building = busy ? CBuildingDataManager::singleton()->getBuilding(busy->slot) : nullptr;
        if (!building || !buildingSpeedUpItems())
            return;
        // Copied out so that the callbacks below do not depend on the worker record, which may
        // change before the button is pressed.
        const int slot = busy->slot;
        const int remaining = building->getBuildingRemainTime();
        buildingCellData row;
        row.type = buildingCellTpye::Builder;
        row.icon = picture("main_comon_icon_time");
        // The second argument is a literal "{1}", which leaves a placeholder in the text once the
        // building name is filled in.
        row.need = filled("build_up_ui_up_red", buildingName(building->getBuildTpye()), "{1}");
        // The button's action is chosen when the row is built, not when it is pressed. With a free
        // time of 300, a remaining time of 300 or less finishes the work at once; 900 opens the
        // speed-up dialog if the player holds a fitting item, and otherwise gives the gold
        // speed-up command.
        if (remaining <= GetMainPlayer()->getBuildingFreeTime())
            row.goTo = [slot] { CBuildingDataManager::singleton()->sendFinfishNow(slot); };
        else if (holdsBuildingSpeedUpItem())
            row.goTo = [slot] { CItemSpeedUpUI::showUI(false, {.target = slot, .job = itemSpeedUpType::Building}); };
        else
            row.goTo = [slot] {
                COpeatorBuilding::singleton()->command(BuildingOpearteType::OPERATE_BUILD_GOLD_SPEEDUP, slot);
            };
        row.buttonPicture = picture("aui_btn_9");
        forbidAll();
        m_verdict.builderSeconds = remaining;
        add(row, [remaining](BuildingCellWiget& cell) { cell.runTimeCount(remaining, 0, kTimeParts); });
    }

    void addBuildingLevels(const LevelUpInfo& level)
    {
        for (const auto& [typeNumber, needed] : level.requirement_build_level) {
            const auto type = static_cast<BuildingType>(typeNumber);
            const int have = CBuildingDataManager::singleton()->getHighestLvl(type);
            buildingCellData row;
            row.type = buildingCellTpye::BuildingLevel;
            row.met = have >= needed;
            // A type without a level 1 config row loses only its title; the requirement still
            // counts. `addBuildingCounts` skips such a type altogether.
            if (CClientBuildingConfigManager::singleton()->getInfo(type, 1))
                row.title = filled("build_up_ui_need_build_name", buildingName(type));
            row.need = filled("build_up_ui_need_build_lv", needed);
            row.have = filled(row.met ? "build_up_ui_have_build_lv" : "build_up_ui_have_build_lv_red", have);
            if (!row.met) {
                // `m_leave` is copied into the callback: capturing `this` would leave it pointing
                // at a destroyed builder.
                row.goTo = [type, leave = m_leave] { goToBuilding(type, leave); };
                row.buttonPicture = picture("aui_btn_8");
                forbidAll();
            }
            add(row);
        }
    }

    void addResources(const LevelUpInfo& level)
    {
        for (const auto& [attributeNumber, amount] : level.requirement_money) {
            const auto attribute = static_cast<AttributeNumber>(attributeNumber);
            const int64_t held = GetMainPlayer()->getValue(attribute);
            buildingCellData row;
            row.type = buildingCellTpye::Resource;
            row.met = held >= amount;
            row.need = filled("build_up_ui_need_res", amount);
            row.have = filled("build_up_ui_have_res", held);
            row.currency = attribute;
            row.amount = amount;
            // Recorded for met rows too, so the purchase knows the full need and not just what is
            // short.
            recordResourceNeed(attribute, amount);
            if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(attributeNumber))
                row.icon = icon->Image;
            // With 5000 needed, 4200 held closes the normal way and leaves `gold` as earlier steps
            // set it; exactly 5000 is met.
            if (!row.met) {
                row.goTo = [attribute] { CBuyResourceUI::showUI(false, {attribute}); };
                row.buttonPicture = picture("aui_btn_5");
                // Gold makes up for missing resources.
                m_verdict.normal = false;
            }
            add(row);
        }
    }

    void addBuildingCounts(const LevelUpInfo& level)
    {
        for (const auto& [typeNumber, count] : level.requirement_build_num) {
            const auto type = static_cast<BuildingType>(typeNumber);
            // Skipped before the verdict is touched, so such a type neither shows a row nor closes
            // a way of building.
            if (!CClientBuildingConfigManager::singleton()->getInfo(type, 1))
                continue;
            const int have = CBuildingDataManager::singleton()->getBuildingNums(type);
            buildingCellData row;
            row.type = buildingCellTpye::BuildingCount;
            row.met = have >= count;
            row.title = filled("build_up_ui_need_build_name", buildingName(type));
            row.need = filled("build_up_ui_need_build_num", count);
            row.have = filled(row.met ? "build_up_ui_have_build_num" : "build_up_ui_have_build_num_red", have);
            if (!row.met) {
                row.goTo = [type] { city::leadToFreeSlot(type, type); };
                forbidAll();
            }
            add(row);
        }
    }

    void addItems(const LevelUpInfo& level)
    {
        for (const auto& [itemId, count] : level.requirement_item) {
            const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
            // Both pointers are read below, for the count and the name; without either, the item
            // gives no row and leaves the verdict alone.
            if (!item || !item->info)
                continue;
            buildingCellData row;
            row.type = buildingCellTpye::Item;
            row.met = item->count >= count;
            row.title = filled("build_up_ui_need_build_name", tableText(item->info->NameID));
            row.need = filled("build_up_ui_need_item", count);
            row.have = filled(row.met ? "build_up_ui_have_item" : "build_up_ui_have_item_red", item->count);
            if (!row.met) {
                row.goTo = [] { CBagItemShopUI::showUI(false); };
                // Gold buys the missing items.
                m_verdict.normal = false;
            }
            add(row);
        }
    }

    engine::ListView& m_list;
    std::function<void()> m_leave;
    RequirementVerdict m_verdict;
    // Counts the rows of all steps together, so each new row goes after the earlier ones.
    int m_index = 0;
};

} // namespace

RequirementVerdict fillRequirementRows(engine::ListView& list, const LevelUpInfo& level,
                                       const std::function<void()>& leave)
{
    return RowBuilder(list, leave).build(level);
}

/// The building speed-up items, or null when the table has none.
const std::vector<int>* buildingSpeedUpItems()
{
    // The result points into the config's own row: the caller does not own it.
    const itemSpeedUpData* row = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Building);
    return row ? &row->ItemId : nullptr;
}

bool holdsBuildingSpeedUpItem()
{
    // A missing config row counts as holding no item.
    const std::vector<int>* items = buildingSpeedUpItems();
    return items && ItemManager::singleton()->isHaveItem(*items);
}
