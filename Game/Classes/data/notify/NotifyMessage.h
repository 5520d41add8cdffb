#pragma once

#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"

#include <set>
#include <string>
#include <vector>

struct CMSG_SYN_CLOSE_PUSH;

struct NotifyMsg {
    NoticeKind kind = NoticeKind::None;
    /// Calendar seconds.
    int64_t time = 0;
    std::string text;
};

/// Plans the device's notifications and writes them to the push file, from which the host raises them.
class NotifyMessage : public Manager<NotifyMessage>, public IGameReloaded {
public:
    /// In the writable directory.
    static constexpr char ms_pushFilePath[] = "quennithsaloma_notify_file.txt";

    static std::string _getNotifyTID(NoticeKind kind);

    /// One source per kind.
    void onRegisterListener(NoticeKind kind, INotifyMsgListioner* source) { m_sources[kind] = source; }
    void onUnregisterListener(NoticeKind kind) { m_sources.erase(kind); }

    /// Plans a kind's notices again and saves the file. None and All plan every kind and save nothing.
    void onNotifyChanged(NoticeKind kind);

    /// Every type of the push table is on until switched off; another type is off until switched on.
    bool isPushTypeOn(int pushType) const;
    /// The player's switch for a push type, which stands for one or more kinds. The server keeps it.
    void onFlagChanged(int pushType, bool on);

    void OnGameReloaded() override;

private:
    void init() override;
    void onCmsgSynClosePush(const CMSG_SYN_CLOSE_PUSH& message);
    void setSwitch(int pushType, bool on);

    void rebuild(NoticeKind kind, const INotifyMsgListioner& source);
    void _addNotify(NoticeKind kind, int64_t seconds, std::string text);
    /// The notices that are switched on, still ahead and not too close together; the earliest first.
    std::vector<NotifyMsg> _sortNotify() const;
    void _saveFile() const;

    std::map<NoticeKind, INotifyMsgListioner*> m_sources;
    std::map<NoticeKind, std::vector<NotifyMsg>> m_pending;
    std::set<NoticeKind> m_closedKinds;
    std::set<int> m_closedTypes;
    /// Types outside the push table that have been switched, on or off.
    std::set<int> m_switchedTypes;
};
