/*
 * Loads the traps into a map keyed by id, which serves both the lookups of single traps and the
 * walk over all of them in ascending order. The registration at the end answers whether a trap id
 * exists by asking that same map.
 */
#include "config/city/CTrapConfigManager.h"

#include "base/IdTables.h"

#include "config/TableReader.h"

void CTrapConfigManager::init()
{
    const TableFile file("resource/xml/trap_constructor.xml");
    for (const TableRow row : file.root().child("TrapCost").children()) {
        // A later row with the same id replaces the whole earlier entry, cost included.
        m_traps[row.integer("id")] = {
            .id = row.integer("id"),
            .time = row.get<float>("time"),
            .pitfall_name = row.text("pitfall_name"),
            .pitfall_text = row.text("pitfall_text"),
            .pitfall_select_icon = row.text("pitfall_select_icon"),
            .pitfall_icon = row.text("pitfall_icon"),
            .cost = row.pairs("cost"),
        };
    }
}

namespace {

const IdTables::Registration trapIds({
    .kind = IdKind::Trap,
    .name = "the trap table",
    .holds = [](int id) { return CTrapConfigManager::singleton()->getTrap(id) != nullptr; },
});

} // namespace
