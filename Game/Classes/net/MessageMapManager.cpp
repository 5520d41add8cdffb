/*
 * Lists observers by id. regMap() adds an observer once per id; both delMap() forms take it out
 * but leave the id's entry, so checkMessageType() stays true for an emptied list.
 */
#include "net/MessageMapManager.h"

#include <algorithm>

void MessageMapManager::regMap(uint32_t id, MessageObserver* observer)
{
    if (!checkObserver(id, observer))
        m_observers[id].push_back(observer);
}

void MessageMapManager::delMap(uint32_t id, MessageObserver* observer)
{
    // Without this check, operator[] would create an entry for an unknown id.
    if (checkMessageType(id))
        std::erase(m_observers[id], observer);
}

void MessageMapManager::delMap(MessageObserver* observer)
{
    for (auto& [id, observers] : m_observers)
        std::erase(observers, observer);
}

void MessageMapManager::clear(uint32_t id)
{
    if (checkMessageType(id))
        m_observers[id].clear();
}

bool MessageMapManager::checkObserver(uint32_t id, const MessageObserver* observer) const
{
    const Observers* const observers = getObservers(id);
    return observers != nullptr && std::find(observers->begin(), observers->end(), observer) != observers->end();
}

const MessageMapManager::Observers* MessageMapManager::getObservers(uint32_t id) const
{
    const auto found = m_observers.find(id);
    // Map entries do not move, so the pointer holds until the clear() without an id.
    return found != m_observers.end() ? &found->second : nullptr;
}
