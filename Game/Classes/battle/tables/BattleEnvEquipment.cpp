/*
 * Loads souls, equipment, equipment effects and extra buffs into BattleEnv's maps. Souls go
 * through storeIn, while the other three loaders take a reference to the map entry first and let
 * the reader fill it in place. An entry therefore exists even when its row later fails to parse,
 * and a second row with the same id works on the values left by the first.
 */
#include "battle/tables/BattleEnv.h"
#include "battle/tables/SimpleTokenParser.h"
#include "battle/tables/TableElement.h"

namespace battle {
namespace {

// Each level must push exactly one skill id, because skillIds and culEffects are parallel lists
// with one entry per level.
bool readSoul(const TableElement& element, SoulConfigInfo& soul)
{
    soul.id = element.getUnsigned("SoulId");
    soul.power = element.getUnsigned("Power");
    return element.readLevels("List", "Lv", soul.culEffects, [&soul](const TableElement& level, IdList& effects) {
        soul.skillIds.push_back(level.getUnsigned("SkillId"));
        return BattleEnv::parseStringToUintVec(level.text("CulEffect"), effects);
    });
}

void readEquipNumbers(const TableElement& element, EquipConfigInfo& equip)
{
    equip.id = element.getInt("ID");
    equip.typeId = element.getInt("TypeID");
    equip.position = element.getInt("Position");
    equip.strongType = element.getInt("Strong_Type");
    equip.quality = element.getInt("Quality");
    equip.maxLevel = element.getInt("MaxLv");
    equip.beginPower = element.getInt("BeginPower");
    equip.powerQuality = element.getInt("PowerQuality");
    equip.extraIdNum = element.getInt("Extra_IDNum");
    equip.extraRandomId = element.getInt("ExtraRandomID");
    equip.heroOnly = element.getInt("HeroOnly");
}

bool readEquipLists(const TableElement& element, EquipConfigInfo& equip)
{
    // Leaves the pair as it was when the attribute is absent, so a repeated row can omit it
    // without losing the earlier value. Text that is present must hold two numbers.
    const auto readPair = [&element](const char* attribute, EquipConfigInfo::Pair& out) {
        const char* text = element.text(attribute);
        return text == nullptr || parseNumbers(text, out.first, out.second);
    };
    return element.readOptional("Upgrade_Item", equip.upgradeItems) &&
           element.readOptional("QualityUp_Item", equip.qualityUpItems) &&
           readPair("Upgrade_Reel", equip.upgradeReel) && readPair("Extra_NeedITem", equip.extraNeedItem) &&
           readPair("Extra_NeedCost", equip.extraNeedCost) && readPair("CrystalPrice", equip.crystalPrice) &&
           element.readOptional("Attrib_ID", equip.attribIds) &&
           element.readOptional("Exclusive_ID", equip.exclusiveIds);
}

bool readEquipValue(const TableElement& element, EquipValueInfo& effect)
{
    effect.id = element.getUnsigned("ID");
    effect.type = static_cast<EquipValueInfo::Type>(element.getInt("Type"));
    effect.toHeroSkill = element.getInt("ToHeroSkill");
    effect.probability = element.getInt("Probability");

    std::vector<std::string> groups;
    if (const char* text = element.text("Lv")) {
        splitString(text, ';', groups);
    }
    // Levels are numbered by position, starting at 1: "5,10;6,12" gives level 1 the values 5 and
    // 10, and level 2 the values 6 and 12. Without Lv there are no groups, and the row still
    // succeeds.
    int32_t level = 0;
    for (const std::string& group : groups) {
        std::vector<int32_t> values;
        if (!BattleEnv::parseValue(group, values)) {
            return false;
        }
        effect.levels[++level] = std::move(values);
    }
    return true;
}

bool readExtraBuff(const TableElement& element, EquipExtraBuff& buff)
{
    buff.power = element.getUnsigned("Power");
    // Unlike the other lists of a repeated row, a new EffectID replaces the earlier effects. A row
    // without it keeps them, though its Power is still taken.
    if (element.text("EffectID") != nullptr) {
        buff.effectIds.clear();
    }
    return element.readOptional("EffectID", buff.effectIds);
}

} // namespace

bool BattleEnv::loadSoulConfig()
{
    return loadRows("soul.xml", "Soul", "SoulType", storeIn(m_souls, readSoul));
}

// In the three tables below a repeated id adds to the earlier row instead of replacing it.

bool BattleEnv::loadEquipConfig()
{
    return loadRows("equip.xml", "Equip", "List", [this](const TableElement& element) {
        const auto id = static_cast<uint32_t>(element.getInt("ID"));
        EquipConfigInfo& equip = m_equips[id];
        readEquipNumbers(element, equip);
        // Uses the type and quality just read, so readEquipNumbers has to run first. If two ids
        // share a type and quality, the later one wins.
        m_equipIdsByTypeAndQuality[{equip.typeId, equip.quality}] = id;
        return readEquipLists(element, equip);
    });
}

bool BattleEnv::loadEquipValue()
{
    return loadRows("equip_value.xml", "EquipValue", "List", [this](const TableElement& element) {
        return readEquipValue(element, m_equipValues[element.getUnsigned("ID")]);
    });
}

bool BattleEnv::loadEquipExtraBuff()
{
    return loadRows("extrabuff.xml", "ExtraBuff", "List", [this](const TableElement& element) {
        return readExtraBuff(element, m_extraBuffs[element.getUnsigned("ExtraBuffID")]);
    });
}

} // namespace battle
