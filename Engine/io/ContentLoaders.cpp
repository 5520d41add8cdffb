/*
 * Keeps the registered loaders in one list under one mutex: a Registration appends its loader and
 * takes it out again when destroyed, and all() hands out a copy.
 */
#include "Engine/io/ContentLoaders.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Registered {
    int id;
    ContentLoaders::Loader loader;
};

std::mutex& registryMutex()
{
    // Never destroyed, so that a static Registration can still lock it while the program ends.
    static auto& mutex = *new std::mutex;
    return mutex;
}

/// Made on first use, as the static registrations of other files may run before this file's own statics.
std::vector<Registered>& registry()
{
    static auto& loaders = *new std::vector<Registered>;
    return loaders;
}

} // namespace

ContentLoaders::Registration::Registration(Loader loader)
{
    static int lastId = 0;
    const std::lock_guard lock(registryMutex());
    m_id = ++lastId;
    registry().push_back({m_id, std::move(loader)});
}

ContentLoaders::Registration::~Registration()
{
    const std::lock_guard lock(registryMutex());
    // Found by id, since loaders hold std::function members, which cannot be compared with each
    // other.
    std::erase_if(registry(), [this](const Registered& entry) { return entry.id == m_id; });
}

std::vector<ContentLoaders::Loader> ContentLoaders::all()
{
    const std::lock_guard lock(registryMutex());
    std::vector<Loader> loaders;
    loaders.reserve(registry().size());
    for (const Registered& entry : registry())
        loaders.push_back(entry.loader);
    return loaders;
}

} // namespace engine
