/*
 * Owns a dancer's components and passes lifecycle calls on to them in the order they were added.
 * Additions go through the factory, and the notifications share forEatchComponent().
 */
#include "base/core/ComponentContainer.h"

#include <algorithm>

namespace Core {

Component* ComponentContainer::addComponent(uint32_t typeId)
{
    if (Component* const existing = getComponent(typeId))
        return existing;
    std::unique_ptr<Component> component = m_factory.createComponent(m_dancer, typeId);
    if (!component)
        return nullptr;
    m_components.push_back({typeId, std::move(component)});
    // The pointer stays valid when the vector grows, since only the owning pointers move, not the
    // components.
    return m_components.back().component.get();
}

Component* ComponentContainer::getComponent(uint32_t typeId) const
{
    for (const Entry& entry : m_components) {
        if (entry.typeId == typeId)
            return entry.component.get();
    }
    return nullptr;
}

void ComponentContainer::deleteComponent(const Component* component)
{
    const auto found = std::find_if(m_components.begin(), m_components.end(),
                                    [component](const Entry& entry) { return entry.component.get() == component; });
    // A pointer that is not in the list, such as one already deleted, changes nothing.
    if (found == m_components.end())
        return;
    // Its destructor may ask for its siblings, so it leaves the list first.
    const std::unique_ptr<Component> removed = std::move(found->component);
    m_components.erase(found);
}

void ComponentContainer::deleteAllComponents()
{
    // Takes the front anew each time, so a component added by a destructor is deleted as well.
    while (!m_components.empty())
        deleteComponent(m_components.front().component.get());
}

void ComponentContainer::initializeComponents()
{
    forEatchComponent([](Component* component) { component->initialize(); });
}

void ComponentContainer::notifyResourceLoaded(bool loaded)
{
    forEatchComponent([loaded](Component* component) { component->onLoaded(loaded); });
}

void ComponentContainer::notifyDancerActive(bool active)
{
    forEatchComponent([active](Component* component) { component->onSetActive(active); });
}

void ComponentContainer::updateComponents(float dt)
{
    forEatchComponent([dt](Component* component) { component->update(dt); });
}

// The size is read again on each round, so a component added by a visit is itself visited in the
// same walk.
void ComponentContainer::forEatchComponent(const std::function<void(Component*)>& visit) const
{
    // By index, because a component may add another.
    for (size_t i = 0; i < m_components.size(); ++i)
        visit(m_components[i].component.get());
}

} // namespace Core
