#pragma once

#include <cstdint>
#include <map>

/// What a device notification is about. The numbers between these exist only as switches.
enum class NoticeKind : int32_t {
    None = 0,
    BuildingWork = 1,
    Research = 2,
    Training = 3,
    Healing = 4,
    Traps = 5,
    Energy = 10,
    QueuedJob = 11,
    ResourceStore = 12,
    LastSwitch = 14,
    All = 15,
};

/// A manager that knows when something will be ready. It is NotifyMessage's source of one kind for as long as it lives.
class INotifyMsgListioner {
public:
    /// From a key, whose meaning depends on the kind, to the seconds from now.
    using NoticeEntries = std::map<int32_t, int64_t>;

    explicit INotifyMsgListioner(NoticeKind kind);
    virtual ~INotifyMsgListioner();

    /// Has the notices of this kind planned again; called after the entries have changed.
    virtual void onNotifyMessageChanged();

    NoticeEntries noticeEntries;

private:
    NoticeKind m_noticeKind;
};
