#include "Engine/core/Object.h"

#include "Engine/core/SmallBlocks.h"

#include <vector>

namespace engine {
namespace {

/// Never destroyed: objects may still be created and released while the process exits.
std::vector<const Object*>& pooledObjects()
{
    static auto* objects = new std::vector<const Object*>();
    return *objects;
}

/// While a destructor runs the count is parked here, so a passing handle to the object cannot delete it again.
constexpr int kCountWhileDying = 1 << 30;

} // namespace

Object::~Object()
{
    if (m_tombstone) {
        m_tombstone->alive = false;
        unwatch(m_tombstone);
    }
}

void Object::release() const
{
    if (--m_references > 0)
        return;
    m_references = kCountWhileDying;
    if (m_tombstone)
        m_tombstone->alive = false;
    delete this;
}

Object::Tombstone* Object::watch() const
{
    if (!m_tombstone)
        m_tombstone = new (blocks::take(sizeof(Tombstone))) Tombstone();
    ++m_tombstone->watchers;
    return m_tombstone;
}

void Object::unwatch(Tombstone* tombstone)
{
    if (tombstone && --tombstone->watchers == 0)
        blocks::give(tombstone, sizeof(Tombstone));
}

void ReleasePool::add(const Object* object)
{
    if (!object)
        return;
    object->retain();
    pooledObjects().push_back(object);
}

void ReleasePool::drain()
{
    // A destructor may add to the pool, so take one object at a time.
    auto& objects = pooledObjects();
    while (!objects.empty()) {
        const Object* object = objects.back();
        objects.pop_back();
        object->release();
    }
}

} // namespace engine
