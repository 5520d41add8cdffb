/*
 * Builds the box table in the constructor and again on initialize, which clears first because
 * loading appends rewards to whatever a box already holds.
 */
#include "config/item/BoxConfig.h"

#include "config/TableLists.h"

void BoxConfig::initialize()
{
    m_boxes.clear();
    loadConfig();
}

void BoxConfig::loadConfig()
{
    const TableFile file(SC_CONFIG_FILE_PATH, "loadConfig");
    for (const TableRow row : file.rows("List")) {
        const int id = row.integer("Id");
        BoxConfigInfo& box = m_boxes[id];
        box.Id = id;
        row.read("Type", box.Type);
        appendAll(box.Fixed, readRewardThings(row, "Fixed"));
    }
}
