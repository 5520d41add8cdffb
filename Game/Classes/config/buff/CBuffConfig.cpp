/*
 * Loads the buff table into a map by ID, indexes its rows by class, and offers the ID lookup as
 * the existence test for boost ids.
 */
#include "config/buff/CBuffConfig.h"

#include "base/IdTables.h"

#include "config/TableReader.h"

void CBuffConfig::init()
{
    const TableFile file("resource/xml/buff.xml");
    for (const TableRow row : file.rows()) {
        BuffData& buff = m_buffs[row.integer("ID")];
        buff = {
            .ID = row.integer("ID"),
            .Time = row.integer("Time"),
            .EffectID = row.integer("EffectID"),
            .Class = row.integer("Class"),
            .Priority = row.integer("Priority"),
            .TimeRule = row.integer("TimeRule"),
        };
        // The pointer stays valid as later rows arrive, since std::map does not move its elements.
        m_byClass[buff.Class].push_back(&buff);
    }
}

namespace {

const IdTables::Registration boostIds({
    .kind = IdKind::Boost,
    .name = "the boost table",
    .holds = [](int id) { return CBuffConfig::singleton()->getBuff(id) != nullptr; },
});

} // namespace
