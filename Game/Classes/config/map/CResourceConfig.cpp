/*
 * Loads the resource fields by id, accepting a row only when its id and all needed numbers can be
 * read.
 */
#include "config/map/CResourceConfig.h"

#include "config/TableReader.h"

namespace {

bool readNeededNumbers(TableRow row, SResourceConfigInfo& field)
{
    // Stops at the first number that fails, leaving the field half filled; the caller then drops
    // it.
    return row.read("type", field.type) && row.read("area", field.area) && row.read("lv", field.lv) &&
           row.read("volume", field.volume) && row.read("packing_rate", field.packing_rate) &&
           row.read("hero_exp_arg", field.hero_exp_arg) && row.read("hero_exp_base", field.hero_exp_base);
}

} // namespace

bool CResourceConfig::loadConfig()
{
    const TableFile file(getConfigName());
    const TableRow root = file.root("root");
    if (!root) {
        return false;
    }
    for (const TableRow row : root.children("resource")) {
        SResourceConfigInfo field;
        if (!row.read("id", field.id)) {
            continue;
        }
        // Checked before the other numbers, so a repeated id ends loading even on an incomplete
        // row. Fields added earlier stay.
        if (m_fields.contains(field.id)) {
            return false;
        }
        if (readNeededNumbers(row, field)) {
            field.model = row.integer("model");
            field.name = row.text("name");
            field.desc = row.text("desc");
            m_fields.emplace(field.id, field);
        }
    }
    return true;
}
