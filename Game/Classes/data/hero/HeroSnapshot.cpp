/*
 * Turns a hero into one flat JSON object and back. Tables that pair a key with a member drive both
 * directions, and the numbered keys of skills, souls and equipment come from helpers that both
 * directions share, so writer and reader cannot drift apart on a key. Reading starts from a record
 * that ClientHeroInfo::create makes for the id, and then lays the sender's figures over it.
 */
#include "data/hero/HeroSnapshot.h"

#include "base/JsonDocument.h"
#include "data/hero/ClientHeroInfo.h"
#include "net/messages/hero.h"

#include <json/json.h>

namespace {

// The JSON holds no count of a piece's extra attributes, so the reader asks for the fixed indices
// 0 to 2.
constexpr size_t kExtraAttributesRead = 3;

// A key and a pointer to the member that it stands for. A loop over a table reads or writes
// `record.*field`, so one new row extends both the writer and the reader.
template <class Record, class Number>
struct Member {
    const char* key;
    Number Record::*field;
};

// Go by the pairs and not by likeness of names: "exp" carries levelUpExp while "CurExp" carries
// exp, and "solderAmountEx" carries soldierMaxAmount. Changing a key breaks the exchange with
// games that still use the old one.
constexpr Member<ClientHeroInfo, int> kHeroMembers[] = {
    {"power", &ClientHeroInfo::power},
    {"level", &ClientHeroInfo::level},
    {"maxLevel", &ClientHeroInfo::maxLevel},
    {"exp", &ClientHeroInfo::levelUpExp},
    {"CurExp", &ClientHeroInfo::exp},
    {"solderAmount", &ClientHeroInfo::soldierAmount},
    {"solderAmountEx", &ClientHeroInfo::soldierMaxAmount},
    {"solderMaxAmountEx", &ClientHeroInfo::soldierMaxAmountEx},
    {"attack", &ClientHeroInfo::attack},
    {"attackEx", &ClientHeroInfo::attackEx},
    {"attackSpeed", &ClientHeroInfo::attackSpeed},
    {"attackSpeedEx", &ClientHeroInfo::attackSpeedEx},
    {"skillLevel", &ClientHeroInfo::skillLevel},
    {"skillExp", &ClientHeroInfo::skillExp},
    {"skillLvUpExp", &ClientHeroInfo::skillLvUpExp},
};

// These belong to the nested soldier record but are written at the root of the object. The prefix
// keeps them apart from the hero's own keys, such as "attack".
constexpr Member<ClientSoldierInfo, int> kSoldierMembers[] = {
    {"soldier_lv", &ClientSoldierInfo::level},
    {"soldier_hp", &ClientSoldierInfo::hp},
    {"soldier_attack", &ClientSoldierInfo::attack},
    {"soldier_def", &ClientSoldierInfo::defence},
    {"soldier_attackSpeed", &ClientSoldierInfo::attackSpeed},
    {"soldier_moveSpeed", &ClientSoldierInfo::moveSpeed},
    {"soldier_levelEx", &ClientSoldierInfo::levelEx},
    {"soldier_hpEx", &ClientSoldierInfo::hpEx},
    {"soldier_attackEx", &ClientSoldierInfo::attackEx},
    {"soldier_defEx", &ClientSoldierInfo::defenceEx},
    {"soldier_attackSpeedEx", &ClientSoldierInfo::attackSpeedEx},
    {"soldier_moveSpeedEx", &ClientSoldierInfo::moveSpeedEx},
};

// Kept apart from the whole numbers because they are read as doubles and narrowed to float; getInt
// would be the wrong reader for them.
constexpr Member<ClientSoldierInfo, float> kSoldierReals[] = {
    {"soldier_load", &ClientSoldierInfo::load},
    {"soldier_power", &ClientSoldierInfo::power},
    {"soldier_loadEx", &ClientSoldierInfo::loadEx},
};

// numbered("soldier_soul", 2, "ID") gives "soldier_soul2ID".
std::string numbered(const char* prefix, size_t index, const char* suffix = "")
{
    return prefix + std::to_string(index) + suffix;
}

std::string skillLevelKey(size_t skill)
{
    return numbered("soldier_skill", skill, "Level");
}

std::string soulIdKey(size_t slot)
{
    return numbered("soldier_soul", slot, "ID");
}

std::string soulLevelKey(size_t slot)
{
    return numbered("soldier_soul", slot, "Level");
}

std::string equipKey(size_t slot)
{
    return numbered("hero_equipKeyId_", slot);
}

std::string equipLevelKey(size_t slot)
{
    return numbered("hero_equip_lv_", slot);
}

// Slot 1 and index 2 give "hero_equipExtraId_1_2".
std::string equipExtraKey(size_t slot, size_t index)
{
    return numbered("hero_equipExtraId_", slot) + numbered("_", index);
}

// Returns one entry for each of the kCount slots. Whether a slot is open is not in the JSON but
// follows from its level: level 0 reads as closed, 1 or more as open.
std::vector<ClientSoulSlot> readSouls(const base::JsonReader& root)
{
    std::vector<ClientSoulSlot> slots;
    for (int index = 0; index < ClientSoulSlot::kCount; ++index) {
        const int level = root.getInt(soulLevelKey(index));
        slots.push_back(
            {.isOpen = level != 0, .level = level, .soulID = root.getInt(soulIdKey(index)), .slotIndex = index});
    }
    return slots;
}

std::vector<EquipData> readEquipment(const base::JsonReader& root)
{
    // Sized in advance, so that a piece's position is its slot even when slots before it are
    // empty.
    std::vector<EquipData> pieces(kEquipSlotCount);
    for (size_t slot = 0; slot < pieces.size(); ++slot) {
        EquipData& piece = pieces[slot];
        // The key travels as an unsigned number and is cast back here: -1 is written as 4294967295
        // and becomes -1 again.
        piece.keyID = static_cast<int32_t>(root.getUInt(equipKey(slot)));
        piece.level = static_cast<uint8_t>(root.getInt(equipLevelKey(slot)));
        for (size_t index = 0; index < kExtraAttributesRead; ++index) {
            // Values of 0 or less are skipped and the rest close up, so 7, 0, 9 is read as the two
            // attributes 7 and 9.
            if (const int extraId = root.getInt(equipExtraKey(slot, index)); extraId > 0)
                piece.extraAttributes.push_back(extraId);
        }
    }
    return pieces;
}

} // namespace

std::string writeHeroSnapshot(const ClientHeroInfo& hero)
{
    Json::Value root;
    root["id"] = hero.heroID;
    for (const auto& [key, field] : kHeroMembers)
        root[key] = hero.*field;
    for (const auto& [key, field] : kSoldierMembers)
        root[key] = hero.soldier.*field;
    for (const auto& [key, field] : kSoldierReals)
        root[key] = hero.soldier.*field;

    for (size_t skill = 0; skill < hero.soldier.skillLevels.size(); ++skill)
        root[skillLevelKey(skill)] = hero.soldier.skillLevels[skill];
    for (size_t slot = 0; slot < hero.soulSlots.size(); ++slot) {
        root[soulIdKey(slot)] = static_cast<Json::UInt>(hero.soulSlots[slot].soulID);
        root[soulLevelKey(slot)] = static_cast<Json::UInt>(hero.soulSlots[slot].level);
    }
    // Writes as many slots, and as many extra attributes in each, as the hero has; the index in
    // the key is the position in the vector.
    for (size_t slot = 0; slot < hero.equips.size(); ++slot) {
        const EquipData& piece = hero.equips[slot];
        root[equipKey(slot)] = static_cast<Json::UInt>(piece.keyID);
        root[equipLevelKey(slot)] = piece.level;
        for (size_t index = 0; index < piece.extraAttributes.size(); ++index)
            root[equipExtraKey(slot, index)] = piece.extraAttributes[index];
    }
    return Json::FastWriter().write(root);
}

std::unique_ptr<ClientHeroInfo> readHeroSnapshot(std::string_view json)
{
    const base::JsonDocument document(json);
    const base::JsonReader root = document.root();
    // The service's error reply is valid JSON too, so parsing alone does not prove that this is a
    // hero; an "error" member rules it out.
    if (!document.isParsed() || !root.member("error").isNull())
        return nullptr;
    std::unique_ptr<ClientHeroInfo> hero = ClientHeroInfo::create(root.getInt("id"));
    if (!hero)
        return nullptr;

    // Overwrites what create has put into the record, so the figures are the sender's and not
    // those of a fresh hero.
    for (const auto& [key, field] : kHeroMembers)
        (*hero).*field = root.getInt(key);
    for (const auto& [key, field] : kSoldierMembers)
        hero->soldier.*field = root.getInt(key);
    for (const auto& [key, field] : kSoldierReals)
        hero->soldier.*field = static_cast<float>(root.getDouble(key));

    // Emptied first, because push_back would otherwise append behind any levels that create had
    // filled in and shift the indices.
    hero->soldier.skillLevels.clear();
    for (int skill = 0; skill < ArmyInfo::kSkillCount; ++skill)
        hero->soldier.skillLevels.push_back(root.getInt(skillLevelKey(skill)));
    hero->setSoulSlots(readSouls(root));
    hero->setHeroEquipData(readEquipment(root));
    return hero;
}
