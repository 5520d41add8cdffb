#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/EquipType.h"

#include <string>
#include <unordered_map>
#include <vector>

inline constexpr const char* szXml_File_Equip = "resource/xml/equip.xml";
inline constexpr const char* szXml_File_EquipExpand = "resource/xml/equip_expand.xml";
inline constexpr const char* szXml_File_EquipExtraBuff = "resource/xml/extrabuff.xml";
inline constexpr const char* szXml_File_EquipDiy = "resource/xml/equipdiy.xml";
inline constexpr const char* szXml_File_EquipValue = "resource/xml/equip_value.xml";

struct Stu_Equip_Cfg {
    int ID = 0;
    int TypeID = 0;
    std::string NameID;
    std::string DepictID;
    std::string Texture;
    EquipType Position = EquipType::Weapon;
    int MaxLv = 0;
    int Quality = 0;
    int BeginPower = 0;
    int PowerQuality = 0;
    int Strong_Type = 0;
    /// The forging recipe: material families with counts, and scroll items with counts.
    std::vector<NumberValue> Upgrade_Item;
    std::vector<NumberValue> Upgrade_Reel;
    /// Material families with counts.
    std::vector<NumberValue> QualityUp_Item;
    /// Extra-buff ids of the base attributes.
    std::vector<int> Attrib_ID;
    /// The extra buff that only the hero `HeroOnly` gains.
    int Exclusive_ID = 0;
    int Extra_IDNum = 0;
    int ExtraRandomID = 0;
    /// The items and the resources that one re-roll takes.
    std::vector<NumberValue> Extra_NeedITem;
    std::vector<NumberValue> Extra_NeedCost;
    std::vector<NumberValue> CrystalPrice;
    std::string qualityImage;
    int HeroOnly = 0;
};

/// What it takes to raise a piece from one level.
struct Stu_Strong_Type_Cfg {
    int Lv = 0;
    int costType = 0;
    int costAmount = 0;
    int needBuildingType = 0;
    int needBuildingLevel = 0;
};

struct Stu_Enchant_Type_Cfg {
    int Lv = 0;
    int Exp = 0;
    int Drop = 0;
};

struct Stu_Equip_ExtraBuff {
    int ExtraBuffID = 0;
    std::string NameID;
    int Quality = 0;
    int Power = 0;
    std::vector<std::string> ShowValue;
    int ShowType = 0;
};

/// A ready-made piece. Its id is the equipment id times 1000 plus a number of its own.
struct Stu_Equip_Diy {
    static constexpr int kIdFactor = 1000;

    int ID = 0;
    int equipId = 0;
    int Lv = 0;
    std::vector<int> ExtraBuff;
};

struct Stu_Equip_Value_Cfg {
    int ID = 0;
    /// One value per level.
    std::vector<int> values;
};

/// Hero equipment: the pieces, their level-ups and the attributes that they can carry.
class HeroEquipConfig : public Table<HeroEquipConfig> {
public:
    HeroEquipConfig();

    const Stu_Equip_Cfg* getEquipConfig(int id) const { return findRow(m_equipment, id); }
    /// The ids of every piece for a slot, in file order.
    const std::vector<int>& getBestEquipQualityByType(EquipType slot) const
    {
        return findRowOrEmpty(m_idsBySlot, slot);
    }

    const Stu_Strong_Type_Cfg* getStrongTypeConfig(int kind, int level) const;
    const std::vector<Stu_Strong_Type_Cfg>& getVecStrongConfig(int kind) const
    {
        return findRowOrEmpty(m_strengthening, kind);
    }
    const Stu_Enchant_Type_Cfg* getEnchantTypeConfig(int kind, int level) const;

    const Stu_Equip_ExtraBuff* getEquipExtraBuffConfig(int id) const { return findRow(m_extraBuffs, id); }
    const Stu_Equip_Diy* getEquipDiyConfig(int id) const { return findRow(m_readyMade, id); }
    /// An effect's value on a piece of that level; -1 when there is none.
    int getEquipExtraValueConfig(int id, int level) const;

private:
    void loadEquipConfig();
    void loadEquipExpandConfig();
    void loadEquipExtraBuffConfig();
    void loadEquipDiyConfig();
    void loadEquipValueConfig();

    std::unordered_map<int, Stu_Equip_Cfg> m_equipment;
    std::unordered_map<EquipType, std::vector<int>> m_idsBySlot;
    std::unordered_map<int, std::vector<Stu_Strong_Type_Cfg>> m_strengthening;
    std::unordered_map<int, std::vector<Stu_Enchant_Type_Cfg>> m_enchanting;
    std::unordered_map<int, Stu_Equip_ExtraBuff> m_extraBuffs;
    std::unordered_map<int, Stu_Equip_Diy> m_readyMade;
    std::unordered_map<int, Stu_Equip_Value_Cfg> m_values;
};
