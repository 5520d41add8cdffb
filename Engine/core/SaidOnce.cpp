#include "Engine/core/SaidOnce.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<SaidOnce*> all;
};

/// Never destroyed: some of them are never destroyed either, and are still met while the process ends.
Registry& registry()
{
    static auto& kept = *new Registry;
    return kept;
}

} // namespace

SaidOnce::SaidOnce()
{
    Registry& kept = registry();
    const std::lock_guard lock(kept.mutex);
    kept.all.push_back(this);
}

SaidOnce::~SaidOnce()
{
    Registry& kept = registry();
    const std::lock_guard lock(kept.mutex);
    std::erase(kept.all, this);
}

bool SaidOnce::first(std::string_view key)
{
    const std::lock_guard lock(m_mutex);
    if (m_said.contains(key))
        return false;
    m_said.emplace(key);
    return true;
}

void SaidOnce::forgetAll()
{
    Registry& kept = registry();
    const std::lock_guard lock(kept.mutex);
    for (SaidOnce* once : kept.all) {
        const std::lock_guard forget(once->m_mutex);
        once->m_said.clear();
    }
}

} // namespace engine
