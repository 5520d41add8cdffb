#pragma once

#include "config/Table.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct NotifyInfo {
    int Type = 0;
    std::vector<int> IdSet;
    /// A text id.
    std::string Txt;
};

/// The settings of local push notifications. Empty until `initialize` is called.
class NotifyConfig : public Table<NotifyConfig> {
public:
    static constexpr const char* CONFIG_FILE_PATH = "resource/xml/push.xml";

    /// Reads the file on the first call; every call tells how that went.
    bool initialize();

    const NotifyInfo* getNotifyByTypeID(int type) const { return findRow(m_notifications, type); }
    const std::map<int, NotifyInfo>& getAll() const { return m_notifications; }

    /// The seconds of the day between which nothing is pushed.
    int quietStart = 0;
    int quietEnd = 0;
    int Offspacetime = 0;
    int Newsspacetime = 0;

private:
    bool _loadConfig();

    std::map<int, NotifyInfo> m_notifications;
    std::optional<bool> m_loadResult;
};
