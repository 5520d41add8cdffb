// The lines of the building detail dialog, one section per kind of building.

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/CBuildingDetailInfo.h"
#include "UI/city/building/CBuildingInfoList.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/display/CImagePathConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/shop/CTradeConfig.h"
#include "config/shop/CWishingPoolConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CWishPoolManager.h"
#include "data/troops/CFairyManager.h"

namespace {

// funFairy uses this kind twice, for the number the player has and for the number in the level
// row, so that both speak of the same troops.
constexpr int kTrainedTroopKind = 12;
/// The wish-pool lines list wood, food and iron, in this order.
constexpr int kWishResources[] = {4, 3, 5};

/// An entry of the text table with "{1}" ... filled.
template <class... Args>
TextInfo entry(const std::string& id, const Args&... args)
{
    // Works on a copy, so the table keeps its placeholders for the next caller.
    TextInfo filled = TextConfigManager::singleton()->getConfig(id);
    filled.text = filled.filled(args...);
    return filled;
}

SSString grouped(int64_t number)
{
    // The same formatter as in the level table's pushInfo, so a number reads alike in both
    // dialogs. A fraction passed here loses its decimals in the conversion to int64_t; use decimal
    // for those.
    return SSStringForUI::fromVariant(number).text();
}

SSString decimal(float number)
{
    return SSStringForUI::fromVariant(number).text();
}

TextInfo valueText(const SSString& value)
{
    return entry("build_ui_info_num", value);
}

TextInfo addedText(const SSString& value)
{
    return entry("build_ui_info_add", value);
}

TextInfo percentText(const SSString& value)
{
    return entry("build_ui_info_num_per", value);
}

const PlayerUser& player()
{
    // Stands in while there is no main player, so the effect helpers need no null test. Being
    // static, it can be returned by reference.
    static const PlayerUser none;
    const PlayerUser* main = GetMainPlayer();
    return main ? *main : none;
}

int effect(EffectType type)
{
    return player().getEffectValue(type);
}

float lord(EffectType type)
{
    // Several sections treat this value as a share of one, multiplying it by an amount or by 100
    // to get a percentage.
    return player().getLordEffectPerValue(type);
}

const CBuildingFunctionConfig& functions()
{
    return *CBuildingFunctionConfig::singleton();
}

/// What the building on the slot gives at its level, by one of the function table's getters; null without one.
template <class Row>
const Row* levelRow(int slot, const Row* (CBuildingFunctionConfig::*getter)(BuildingType, int) const)
{
    // Type and level come from the building on the slot, not from the record in the header. An
    // empty slot gives null, and so may the getter, so callers test the result before they touch
    // any widget.
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
    return building ? (functions().*getter)(building->getBuildTpye(), building->getLevel()) : nullptr;
}

} // namespace

void CBuildingDetailInfo::funListResourceDetail()
{
    safeVisible(m_pTextBuildType, false);
    safeVisible(m_pTextBuildPossess, false);
    // The order here is that of the lines: output above capacity. These lines fill themselves from
    // the slot, which is why they do not go through addLine.
    for (const DESCRIBETYPE kind : {DESCRIBETYPE::Output, DESCRIBETYPE::Capacity}) {
        CBuildingInfoList* line = CBuildingInfoList::createCell();
        // Skipping before the count goes up keeps the next line's index right.
        if (!line->getRootNode())
            continue;
        line->initDataResource(kind, this, m_slot);
        insertCustomItem(line, m_lineCount++);
    }
}

void CBuildingDetailInfo::funHometown()
{
    // The row is that of this building's level, while the two caps below use the highest town
    // hall.
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    const HomeTownFunction* row =
        building ? functions().getHomeTownFunction(BuildingType::TownHall, building->getLevel()) : nullptr;
    if (!row)
        return;
    const int townHall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    // addLine takes pointers, so each text gets a named local that lives until the call returns.
    // The other sections do the same.
    const TextInfo heroCap = entry("build_ui_info_maxlv");
    // The hero cap is read from the hero table by town hall level; the function row has no part in
    // it.
    const TextInfo heroCapValue = valueText(grouped(HeroConfig::singleton()->getHeroMaxLevelByHomeLevel(townHall)));
    addLine({}, &heroCap, &heroCapValue);
    const TextInfo buildCap = entry("build_ui_info_buildlv");
    // The building cap is the town hall's level itself: with a town hall of level 12 the line
    // shows 12.
    const TextInfo buildCapValue = valueText(grouped(townHall));
    addLine({}, &buildCap, &buildCapValue);
    const TextInfo experience = entry("build_ui_info_exp");
    // The one value of this section that comes from the function row.
    const TextInfo experienceValue = valueText(grouped(row->base_exp));
    addLine({}, &experience, &experienceValue);
}

void CBuildingDetailInfo::funTrapDetail()
{
    // This section reads the record in the header instead of the building on the slot, so the
    // record is what must not be null.
    if (!m_info)
        return;
    // Two steps: level 3 gives the id pifall_unlock_3, and the text found under it fills the
    // placeholder of pifall_unlock_form.
    const std::string unlocks = SSString("pifall_unlock_{1}").format(m_info->level).AsStdString();
    const TextInfo name = entry("pifall_unlock_form", TextConfigManager::singleton()->getText(unlocks));
    // No value is passed, because the name already holds the whole message.
    addLine(CImagePathConfig::singleton()->getPath("hero_rune_lock_1"), &name, nullptr);
}

void CBuildingDetailInfo::funWall()
{
    const WallFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getWallFunction);
    if (!row)
        return;
    const TextInfo name = entry("build_ui_info_pit_num");
    const TextInfo value = valueText(grouped(row->max_capacity));
    // The rate is a share of one and is shown as a percentage with its decimals: 0.125 becomes
    // 12.5. The value beside it is the row's capacity without this bonus.
    const TextInfo extra = entry("build_ui_info_per", decimal(lord(EffectType::TrapCapacity) * 100));
    addLine({}, &name, &value, &extra);
}

void CBuildingDetailInfo::funTower()
{
    const TowerFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getTowerFunction);
    if (!row)
        return;
    const TextInfo name = entry("build_ui_info_tower_attcak");
    const TextInfo value = valueText(grouped(row->ATK));
    addLine({}, &name, &value);
}

void CBuildingDetailInfo::funStorage()
{
    const StorageFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getStorageFunction);
    if (!row)
        return;
    // One line for each pair of resource id and protected amount, in the row's order.
    for (const NumberValue& protectedAmount : row->top_res) {
        const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(protectedAmount.first);
        // The icon entry supplies both name and picture, so a resource without one is left out and
        // the rest still appear.
        if (!icon)
            continue;
        const TextInfo name = entry("build_ui_info_name", TextConfigManager::singleton()->getText(icon->tid));
        const TextInfo value = valueText(SSString(FormateNumber(protectedAmount.second)));
        // The flat effect plus the rate's share of this amount: 500 flat, a rate of 0.25 and 20000
        // protected give 500 + 5000 = 5500. The cast drops any fraction. The flat part is added
        // anew for each resource.
        const auto bonus =
            static_cast<int64_t>(static_cast<float>(effect(EffectType::StorageAmount)) +
                                 lord(EffectType::StorageRate) * static_cast<float>(protectedAmount.second));
        const TextInfo extra = addedText(SSString(FormateNumber(bonus)));
        addLine(icon->Icon, &name, &value, &extra);
    }
}

void CBuildingDetailInfo::funLookTower()
{
    // Needs no function row; the building's own record supplies the text.
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    const ClientBuildingInfo* info = building ? building->getClientInfo() : nullptr;
    if (!info)
        return;
    safeVisible(m_pTextBuildTlist, true);
    // The text takes the place of the list, which stays hidden until clearSection shows it again.
    safeVisible(m_pLayerBuildlist, false);
    setText(m_pTextBuildTlist, info->detail_tid);
}

void CBuildingDetailInfo::funWishoPool()
{
    const CWishPoolManager* pool = CWishPoolManager::singleton();
    // Uses the highest wishing pool rather than the building on the slot, so this section works
    // without looking at m_slot.
    const auto level =
        static_cast<unsigned>(CBuildingDataManager::singleton()->getHighestLvl(BuildingType::WishingPool));
    const CWishingPoolConfig& table = *CWishingPoolConfig::singleton();
    for (const int resource : kWishResources) {
        const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(resource);
        if (!icon)
            continue;
        // A negative count is raised to 0 before the cast; as unsigned, -1 would turn into a huge
        // number of wishes and miss the table.
        const auto wishes = static_cast<unsigned>(std::max(pool->getWishTimes(resource), 0));
        const TextInfo name = entry("build_ui_info_name", TextConfigManager::singleton()->getText(icon->tid));
        // The amount depends on the pool's level and on the wish count for this resource, so it
        // may differ at the next show.
        const TextInfo value =
            valueText(grouped(table.getResourceByWishTimesAndType(level, wishes, static_cast<unsigned>(resource))));
        addLine(icon->Icon, &name, &value);
    }
    const WishingPoolBase* base = table.getConfigWishingPoolBase(level);
    const TextInfo name = entry("build_ui_info_wishing");
    // A missing base row shows 0 free wishes; the line is added all the same.
    const TextInfo value = valueText(grouped(base ? base->free_times : 0));
    addLine({}, &name, &value);
}

void CBuildingDetailInfo::funEmbassy()
{
    const EmbassyFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getEmbassyFunction);
    if (!row)
        return;
    // The help time is a text per level (the row is that of the building's level), not the row's number.
    const SSString helpTime =
        TextConfigManager::singleton()->getText(SSString("embassy_help_time_{1}").format(row->level).AsStdString());
    // One entry per line, in display order, with the numbers already made into strings because the
    // help time is a text. The last bonus is a share of the row's own value: a donate_cd of 600 at
    // a rate of 0.25 gives 150, while the other three are flat effects.
    const struct {
        const char* name;
        SSString value;
        SSString extra;
    } lines[] = {
        {"build_ui_info_help_num", grouped(row->max_help_count), grouped(effect(EffectType::HelpCount))},
        {"build_ui_info_help_time", helpTime, grouped(effect(EffectType::HelpSeconds))},
        {"build_ui_info_hero_num", grouped(row->defend_count), grouped(effect(EffectType::ReinforcementCount))},
        {"build_ui_info_guildbuild_time", grouped(row->donate_cd),
         decimal(lord(EffectType::DominionBuildSpeed) * static_cast<float>(row->donate_cd))},
    };
    // Each line gets its bonus, even one of 0, so the section always has the same shape.
    for (const auto& line : lines) {
        const TextInfo name = entry(line.name);
        const TextInfo value = valueText(line.value);
        const TextInfo extra = addedText(line.extra);
        addLine({}, &name, &value, &extra);
    }
}

void CBuildingDetailInfo::funMarket()
{
    // The trade table is looked up by level alone, so levelRow, which passes type and level to the
    // function table, does not fit here.
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    const Trade_Config_Info* row =
        building ? CTradeConfig::singleton()->getTradeConfigInfo(building->getLevel()) : nullptr;
    if (!row)
        return;
    const TextInfo weight = entry("build_ui_info_weight");
    // The load is the row's number alone; the bonus from effects stands beside it and is not added
    // in.
    const TextInfo weightValue = valueText(grouped(row->weight));
    const TextInfo weightExtra = addedText(grouped(effect(EffectType::TradeLoad)));
    addLine({}, &weight, &weightValue, &weightExtra);
    const TextInfo tax = entry("build_ui_info_tax");
    // The tax goes through percentText, unlike the load, because cess is shown as a percentage as
    // it stands.
    const TextInfo taxValue = percentText(grouped(row->cess));
    const TextInfo taxExtra = entry("build_ui_info_per_due", decimal(lord(EffectType::TradeTaxCut)));
    addLine({}, &tax, &taxValue, &taxExtra);
}

void CBuildingDetailInfo::funWarHall()
{
    const WarHallFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getWallHallFunction);
    if (!row)
        return;
    const TextInfo name = entry("build_ui_info_mass_num");
    const TextInfo value = valueText(grouped(row->attack_count));
    // A flat number of its own beside the row's count; the two are not summed.
    const TextInfo extra = addedText(grouped(effect(EffectType::RallyCount)));
    addLine({}, &name, &value, &extra);
}

void CBuildingDetailInfo::funHospital()
{
    const HospitalFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getHospitalFnction);
    if (!row)
        return;
    // Shown after the row test, so a slot without data leaves the panel hidden, as clearSection
    // left it.
    safeVisible(m_pLayer_Hide, true);
    // The number of wounded comes from the troop manager, which is not told about a slot, so it
    // does not belong to this hospital alone.
    setText(m_pTextnum, "build_info_army_num", grouped(CFairyManager::singleton()->getAllInjureNum()));
    setImageTexture(m_pimgarmyhide, CImagePathConfig::singleton()->getPath("wound"));

    const CBuildingDataManager& city = *CBuildingDataManager::singleton();
    // Both capacities are for the whole city, once without and once with effects. This hospital's
    // share is the row's max_cure, shown in the line of its own above the total.
    const int all = city.getAllHostpitalCap();
    const int withBonus = city.getAllHostpitalCapWithEffect();
    const TextInfo own = entry("build_ui_info_injured_num");
    const TextInfo ownValue = valueText(grouped(row->max_cure));
    addLine({}, &own, &ownValue);
    const TextInfo total = entry("build_ui_info_injured_top");
    const TextInfo totalValue = valueText(grouped(all));
    // The bonus is the difference of the two: 5600 with effects against 5000 without shows 600.
    // Should the first be lower, 0 is shown instead of a negative bonus.
    const TextInfo totalExtra = addedText(grouped(std::max(withBonus - all, 0)));
    addLine({}, &total, &totalValue, &totalExtra);
}

void CBuildingDetailInfo::funExpedition()
{
    const ExpeditionFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getExpeditionFunction);
    if (!row)
        return;
    const TextInfo name = entry("build_ui_info_expedition");
    // The row counts in hundredths of a percent and whole percents are shown: 1250 appears as 12.
    const TextInfo value = percentText(grouped(row->expedition_add / 100));
    // The rate is a share of one, so 0.25 is shown as 25; the cast drops what is left behind the
    // point.
    const TextInfo extra =
        entry("build_ui_info_per", grouped(static_cast<int64_t>(lord(EffectType::MarchSpeed) * 100)));
    addLine({}, &name, &value, &extra);
}

void CBuildingDetailInfo::addSoldierLines(const SoldierFunction* row, const char* bonusId, const char* levelId,
                                          bool namedBonus)
{
    // The four callers pass the result of levelRow straight on, so this is the place where a
    // missing building or row ends.
    if (!row)
        return;
    // Cast to float before dividing, so that the fraction survives: 1250 gives 12.5, where
    // whole-number division would give 12.
    const SSString bonus = decimal(static_cast<float>(row->soldier_attribute) / 100);
    // With namedBonus the number also fills the title's placeholder; it still appears in the value
    // column.
    const TextInfo bonusName = namedBonus ? entry(bonusId, bonus) : entry(bonusId);
    const TextInfo bonusValue = percentText(bonus);
    addLine({}, &bonusName, &bonusValue);
    const TextInfo levelName = entry(levelId);
    const TextInfo levelValue = valueText(grouped(row->soldier_lv));
    addLine({}, &levelName, &levelValue);
}

void CBuildingDetailInfo::funWalk()
{
    // The getter picks the table and the two ids pick the texts; addSoldierLines does the rest for
    // all four troop buildings.
    addSoldierLines(levelRow(m_slot, &CBuildingFunctionConfig::getWalkFunction), "build_soldier_walk_info_att",
                    "build_soldier_walk_info_lv", false);
}

void CBuildingDetailInfo::funHorse()
{
    // True because this bonus title takes the number as well; the other three pass false.
    addSoldierLines(levelRow(m_slot, &CBuildingFunctionConfig::getHorseFunction), "build_soldier_horse_info_att",
                    "build_soldier_horse_info_lv", true);
}

void CBuildingDetailInfo::funSky()
{
    addSoldierLines(levelRow(m_slot, &CBuildingFunctionConfig::getSkyFunction), "build_soldier_sky_info_att",
                    "build_soldier_sky_info_lv", false);
}

void CBuildingDetailInfo::funCar()
{
    addSoldierLines(levelRow(m_slot, &CBuildingFunctionConfig::getCarFunction), "build_soldier_car_info_att",
                    "build_soldier_car_info_lv", false);
}

void CBuildingDetailInfo::funFairy()
{
    const FariyFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getFairyFunction);
    if (!row)
        return;
    safeVisible(m_pLayer_Hide, true);
    // The troops the player has of this kind, while the count line below gives the building's own
    // figure.
    setText(m_pTextnum, "build_info_army_num",
            grouped(CFairyManager::singleton()->getNormalFairyNum(kTrainedTroopKind)));
    // Stays 0 when the row has no pair for this kind, and the line then shows 0.
    int trained = 0;
    for (const NumberValue& pair : row->fair_info)
        if (pair.first == kTrainedTroopKind) {
            // The first pair that matches wins; later ones for the same kind are not added up.
            trained = pair.second;
            break;
        }
    const TextInfo count = entry("build_soldier_house_info_num");
    const TextInfo countValue = valueText(grouped(trained));
    addLine({}, &count, &countValue);
    const TextInfo speed = entry("build_soldier_house_info_speed");
    // This row's soldier_attribute is shown as whole percents without a division, unlike the field
    // of that name in addSoldierLines, which is divided by 100.
    const TextInfo speedValue = percentText(grouped(row->soldier_attribute));
    addLine({}, &speed, &speedValue);
}

void CBuildingDetailInfo::funEquip()
{
    const EquipFunction* row = levelRow(m_slot, &CBuildingFunctionConfig::getEquipFunction);
    if (!row)
        return;
    const TextInfo name = entry("build_ui_up_equip_lv");
    // The highest equipment level comes straight from the row; no effect adds to it, so the line
    // has no extra text.
    const TextInfo value = valueText(grouped(row->equip_lv_max));
    addLine({}, &name, &value);
}
