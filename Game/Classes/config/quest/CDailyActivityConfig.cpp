/*
 * Reads the daily tasks into nested maps, by castle level and then by activity type, while the
 * table is constructed. It also registers an id check that looks a task up at level 1.
 */
#include "config/quest/CDailyActivityConfig.h"

#include "base/IdTables.h"

#include "config/TableReader.h"

void CDailyActivityConfig::loadConfig()
{
    const TableFile file(pXmlDailyActivity);
    for (const TableRow city : file.root().childrenFrom("City")) {
        uint16_t level = 0;
        // Without a level there is no key to file the tasks under, so the whole city element is
        // skipped.
        if (!city.read("Citylv", level)) {
            continue;
        }
        for (const TableRow row : city.childrenFrom("List")) {
            Stu_DailyActivity& task = m_tasks[level][row.get<unsigned>("ActType")];
            row.read("ActType", task.ActType);
            row.read("ActName", task.ActName);
            row.read("ActNum", task.ActNum);
            row.read("ActIcon", task.ActIcon);
            row.read("ActVipLv", task.ActVipLv);
            row.read("ActAttReward", task.ActAttReward);
            row.read("ActItem", task.ActItem);
        }
    }
}

namespace {

// The kinds as the first castle level's rows list them, a level that every player has had.
const IdTables::Registration dailyTaskKinds({
    .kind = IdKind::DailyTask,
    .name = "the daily task table",
    .holds =
        [](int id) {
            // The sign is tested before the cast, which would turn -1 into 4294967295 and look
            // that up as a type.
            return id >= 0 &&
                   CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(1, static_cast<unsigned>(id));
        },
});

} // namespace
