/*
 * Loads the push settings on demand and remembers the outcome. The optional tells "not tried yet"
 * from "failed", so a failed load is not repeated.
 */
#include "config/notice/NotifyConfig.h"

#include "config/TableReader.h"

bool NotifyConfig::initialize()
{
    if (!m_loadResult) {
        m_loadResult = _loadConfig();
    }
    return *m_loadResult;
}

bool NotifyConfig::_loadConfig()
{
    const TableFile file(CONFIG_FILE_PATH, "NotifyConfig::_loadConfig");
    const TableRow root = file.root();
    const std::vector<int> quietHours = root.integers("Disabletime");
    // Any other count leaves both quiet hours as they were.
    if (quietHours.size() == 2) {
        quietStart = quietHours[0];
        quietEnd = quietHours[1];
    }
    root.read("Offspacetime", Offspacetime);
    root.read("Newsspacetime", Newsspacetime);

    const TableRow section = root.child("SetPush");
    for (const TableRow row : section.children("List")) {
        int type = 0;
        if (!row.read("Type", type)) {
            continue;
        }
        NotifyInfo& info = m_notifications[type];
        info.Type = type;
        for (const int id : row.integers("IdSet")) {
            // Rows that repeat a type add to its ids, while the text below is replaced.
            info.IdSet.push_back(id);
        }
        info.Txt = row.text("Txt");
    }
    // Success depends on the SetPush section alone; the times above may be filled even when this
    // is false.
    return static_cast<bool>(section);
}
