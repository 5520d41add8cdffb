/*
 * Forwards property removal to the owning dancer, and makes components from a table of creators
 * keyed by type id.
 */
#include "base/core/Component.h"

#include "base/core/Dancer.h"

namespace Core {

void Component::removeProperty(std::string_view name)
{
    if (m_owner != nullptr)
        m_owner->removeProperty(name);
}

std::map<uint32_t, ComponentFactory::Creator>& ComponentFactory::creators()
{
    // Never deleted, so the table outlives static objects that may still use it at exit.
    static auto* const creators = new std::map<uint32_t, Creator>;
    return *creators;
}

std::unique_ptr<Component> ComponentFactory::createComponent(Dancer* owner, uint32_t typeId) const
{
    const auto found = creators().find(typeId);
    // Calling an empty std::function would throw, so it counts as no creator.
    return found != creators().end() && found->second ? found->second(owner) : nullptr;
}

} // namespace Core
