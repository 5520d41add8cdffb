/*
 * Loads the hero equipment tables from five XML files into maps keyed by id, kind or slot, and
 * answers lookups from them. The constructor runs every loader once and the lookups only read, so
 * the row pointers that they hand out stay good as long as the table does. Small row readers turn
 * one element into one struct, and a shared template walks the nested level lists. The end of the
 * file registers a check for equipment ids.
 */
#include "config/equip/HeroEquipConfig.h"

#include "base/IdTables.h"

#include "config/TableLists.h"

namespace {

/// Value rows of higher types add to a skill; only the battle uses them.
constexpr int kLastPlainValueType = 2;

// Leaves out "Quality", which loadEquipConfig reads itself because the quality's image depends on
// it.
void readEquipment(TableRow row, Stu_Equip_Cfg& piece)
{
    row.read("ID", piece.ID);
    row.read("TypeID", piece.TypeID);
    row.read("NameID", piece.NameID);
    row.read("DepictID", piece.DepictID);
    row.read("Texture", piece.Texture);
    row.read("Position", piece.Position);
    row.read("MaxLv", piece.MaxLv);
    row.read("BeginPower", piece.BeginPower);
    row.read("PowerQuality", piece.PowerQuality);
    row.read("Strong_Type", piece.Strong_Type);
    row.read("Upgrade_Item", piece.Upgrade_Item);
    row.read("Upgrade_Reel", piece.Upgrade_Reel);
    row.read("QualityUp_Item", piece.QualityUp_Item);
    row.read("Attrib_ID", piece.Attrib_ID);
    row.read("Exclusive_ID", piece.Exclusive_ID);
    row.read("Extra_IDNum", piece.Extra_IDNum);
    row.read("ExtraRandomID", piece.ExtraRandomID);
    row.read("Extra_NeedITem", piece.Extra_NeedITem);
    row.read("Extra_NeedCost", piece.Extra_NeedCost);
    row.read("CrystalPrice", piece.CrystalPrice);
    row.read("HeroOnly", piece.HeroOnly);
}

Stu_Strong_Type_Cfg readStrengthening(TableRow row)
{
    // Each attribute holds a pair: resource kind and amount in "Strong_Use", building type and
    // level in "NeedHome". Both start at zero.
    NumberValue cost{};
    NumberValue building{};
    readLeadingPair(row, "Strong_Use", cost);
    readLeadingPair(row, "NeedHome", building);
    return {row.integer("Lv"), cost.first, cost.second, building.first, building.second};
}

Stu_Enchant_Type_Cfg readEnchanting(TableRow row)
{
    return {row.integer("Lv"), row.integer("Exp"), row.integer("Drop")};
}

/// The section and the kinds inside it have the same element name.
template <class Level>
void readKinds(TableRow root, const char* name, Level (*readLevel)(TableRow),
               std::unordered_map<int, std::vector<Level>>& kinds)
{
    for (const TableRow kind : root.child(name).childrenFrom(name)) {
        int id = 0;
        // A kind without an id is skipped with all its levels, as nothing could look them up.
        if (!kind.read("ID", id)) {
            continue;
        }
        for (const TableRow row : kind.childrenFrom("List")) {
            // Levels are appended in file order, so two elements with the same id add to one list.
            // A kind without "List" rows gets no entry.
            kinds[id].push_back(readLevel(row));
        }
    }
}

// Compares the level field instead of using it as an index, so the rows may start at any level,
// have gaps or stand in any order. The first match wins; null when there is none.
template <class Level>
const Level* findLevel(const std::vector<Level>& levels, int level)
{
    for (const Level& each : levels) {
        if (each.Lv == level) {
            return &each;
        }
    }
    return nullptr;
}

} // namespace

HeroEquipConfig::HeroEquipConfig()
{
    loadEquipConfig();
    loadEquipExpandConfig();
    loadEquipExtraBuffConfig();
    loadEquipDiyConfig();
    loadEquipValueConfig();
}

void HeroEquipConfig::loadEquipConfig()
{
    const TableFile file(szXml_File_Equip);
    // Gathered before the pieces are read, since each piece copies its image's name from here.
    std::unordered_map<int, std::string> qualityImages;
    for (const TableRow row : file.root().childrenFrom("EquipQua")) {
        int quality = 0;
        if (row.read("Quality", quality) && row.has("Image")) {
            qualityImages[quality] = row.text("Image");
        }
    }
    for (const TableRow row : file.root().childrenFrom("List")) {
        int id = 0;
        if (!row.read("ID", id)) {
            continue;
        }
        Stu_Equip_Cfg& piece = m_equipment[id];
        readEquipment(row, piece);
        if (row.read("Quality", piece.Quality)) {
            piece.qualityImage = findValue(qualityImages, piece.Quality);
        }
        // Must follow readEquipment, which fills in the slot. A repeated id would reuse the same
        // piece but be listed in its slot a second time.
        m_idsBySlot[piece.Position].push_back(id);
    }
}

void HeroEquipConfig::loadEquipExpandConfig()
{
    const TableFile file(szXml_File_EquipExpand);
    readKinds(file.root(), "Strong_Type", readStrengthening, m_strengthening);
    readKinds(file.root(), "Enchant_Type", readEnchanting, m_enchanting);
}

void HeroEquipConfig::loadEquipExtraBuffConfig()
{
    const TableFile file(szXml_File_EquipExtraBuff);
    for (const TableRow row : file.root().childrenFrom("List")) {
        int id = 0;
        if (!row.read("ExtraBuffID", id)) {
            continue;
        }
        Stu_Equip_ExtraBuff& buff = m_extraBuffs[id];
        buff.ExtraBuffID = id;
        row.read("NameID", buff.NameID);
        row.read("Quality", buff.Quality);
        row.read("Power", buff.Power);
        row.read("ShowType", buff.ShowType);
        // The groups are joined into one flat list, so the grouping in the file is lost to
        // callers.
        for (const std::vector<std::string>& group : readTextGroups(row, "ShowValue")) {
            appendAll(buff.ShowValue, group);
        }
        // Empty texts are dropped, which moves the later values forward: an index here is not a
        // position in the file.
        std::erase(buff.ShowValue, std::string());
    }
}

void HeroEquipConfig::loadEquipDiyConfig()
{
    const TableFile file(szXml_File_EquipDiy);
    for (const TableRow row : file.root().childrenFrom("List")) {
        const int id = row.integer("ID");
        if (id == 0) {
            continue;
        }
        Stu_Equip_Diy& piece = m_readyMade[id];
        piece.ID = id;
        // Integer division drops the piece's own number: id 1234005 belongs to equipment 1234.
        piece.equipId = id / Stu_Equip_Diy::kIdFactor;
        piece.Lv = row.integer("Lv");
        appendAll(piece.ExtraBuff, row.integers("ExtraBuff"));
    }
}

void HeroEquipConfig::loadEquipValueConfig()
{
    const TableFile file(szXml_File_EquipValue);
    for (const TableRow row : file.root().childrenFrom("List")) {
        const int id = row.integer("ID");
        // Skill rows are left out here, so getEquipExtraValueConfig answers -1 for their ids, just
        // as for an unknown id.
        if (id != 0 && row.integer("Type") <= kLastPlainValueType) {
            // Assigns the whole row, so a later row with the same id replaces the earlier one
            // instead of adding to its values.
            m_values[id] = {id, readFlattened(row, "Lv")};
        }
    }
}

const Stu_Strong_Type_Cfg* HeroEquipConfig::getStrongTypeConfig(int kind, int level) const
{
    return findLevel(getVecStrongConfig(kind), level);
}

const Stu_Enchant_Type_Cfg* HeroEquipConfig::getEnchantTypeConfig(int kind, int level) const
{
    return findLevel(findRowOrEmpty(m_enchanting, kind), level);
}

int HeroEquipConfig::getEquipExtraValueConfig(int id, int level) const
{
    // An unknown id gives an empty list and so no value. Callers must test for -1 before they add
    // the result to anything.
    const int* value = rowAtLevel(findRowOrEmpty(m_values, id).values, level);
    return value ? *value : -1;
}

namespace {

// The check asks the singleton whenever it is called, so defining this constant does not itself
// need the tables to be loaded.
const IdTables::Registration equipmentPieceIds({
    .kind = IdKind::EquipmentPiece,
    .name = "the equipment table",
    .holds = [](int id) { return HeroEquipConfig::singleton()->getEquipConfig(id) != nullptr; },
});

} // namespace
