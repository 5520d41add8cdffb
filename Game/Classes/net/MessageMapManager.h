#pragma once

#include <cstdint>
#include <map>
#include <vector>

/// Hears the hub's system events.
class MessageObserver {
public:
    virtual ~MessageObserver() = default;
    /// True when it has handled the event, which then goes no further.
    virtual bool handleSystemEvent(uint32_t first, uint32_t second, uint32_t third) = 0;
};

/// Observers by message id, in registration order.
class MessageMapManager {
public:
    using Observers = std::vector<MessageObserver*>;

    void regMap(uint32_t id, MessageObserver* observer);
    void delMap(uint32_t id, MessageObserver* observer);
    void delMap(MessageObserver* observer);
    /// Keeps the id's entry.
    void clear(uint32_t id);
    void clear() { m_observers.clear(); }

    bool checkObserver(uint32_t id, const MessageObserver* observer) const;
    bool checkMessageType(uint32_t id) const { return m_observers.contains(id); }
    /// Null when the id has no entry.
    const Observers* getObservers(uint32_t id) const;

private:
    std::map<uint32_t, Observers> m_observers;
};
