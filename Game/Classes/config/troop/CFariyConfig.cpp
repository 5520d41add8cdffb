/*
 * Reads the rows of the fairy table into a map by ID, and registers that map as the check for
 * troop ids. The registration at the end reaches the table through singleton() when an id is
 * checked.
 */
#include "config/troop/CFariyConfig.h"

#include "base/IdTables.h"

#include "config/TableReader.h"

void CFariyConfig::init()
{
    const TableFile file("resource/xml/fairy.xml");
    // Put in front of the model and icon names with no separator, so any slash between folder and
    // name has to come from the file.
    const std::string imagePath = file.root().text("ImagePath");
    for (const TableRow row : file.rows()) {
        FariyData fairy;
        row.read("ID", fairy.ID);
        row.read("ATK", fairy.ATK);
        row.read("DEF", fairy.DEF);
        row.read("HP", fairy.HP);
        row.read("UpKeep", fairy.UpKeep);
        row.read("Power", fairy.Power);
        row.read("OneProTime", fairy.OneProTime);
        row.read("OneReliveTime", fairy.OneReliveTime);
        row.read("ATKOrder", fairy.ATKOrder);
        row.read("ATKSpeed", fairy.ATKSpeed);
        row.read("Move_Speed", fairy.Move_Speed);
        row.read("Name", fairy.Name);
        fairy.Model = imagePath + row.text("Model");
        fairy.IconBody = imagePath + row.text("IconBody");
        fairy.IconHalf = imagePath + row.text("IconHalf");
        fairy.IconSmall = imagePath + row.text("IconSmall");
        row.read("Info", fairy.Info);
        row.read("OneProNeedR", fairy.OneProNeedR);
        row.read("OneReliveNeedr", fairy.OneReliveNeedr);
        row.read("OneDelRestoreR", fairy.OneDelRestoreR);
        // A repeated ID replaces the earlier row whole, since `fairy` starts fresh for each row.
        m_fairies[fairy.ID] = fairy;
    }
}

namespace {

const IdTables::Registration troopIds({
    .kind = IdKind::Troop,
    .name = "the troop table",
    .holds = [](int id) { return CFariyConfig::singleton()->getFariyData(id) != nullptr; },
});

} // namespace
