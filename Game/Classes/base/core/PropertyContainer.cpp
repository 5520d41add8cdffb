/*
 * Owns properties in a map ordered by name and lists the changed ones until the next update. A
 * property reports its own changes through the back pointer it gets on insertion. The list
 * therefore holds raw pointers into the map, and whatever removes a property must clear it from
 * both.
 */
#include "base/core/PropertyContainer.h"

#include "base/Logging.h"
#include "base/core/ForEachSafely.h"

namespace Core {

bool PropertyContainer::addProperty(std::unique_ptr<IProperty> property)
{
    if (!property || hasProperty(property->getID()))
        return false;
    property->m_container = this;
    const std::string name = property->getID();
    m_properties.emplace(name, std::move(property));
    return true;
}

IProperty* PropertyContainer::getIProperty(std::string_view name) const
{
    const auto found = m_properties.find(name);
    return found != m_properties.end() ? found->second.get() : nullptr;
}

void PropertyContainer::removeProperty(std::string_view name)
{
    const auto found = m_properties.find(name);
    if (found == m_properties.end())
        return;
    // A property that changed twice is listed twice, so every copy of the pointer goes. This comes
    // before the map entry is erased, because a leftover would dangle in updateProperty().
    std::erase(m_dirty, found->second.get());
    m_properties.erase(found);
}

void PropertyContainer::deleteProperty(const IProperty* property)
{
    // The address must match, not just the name: a clone, or a namesake from another container,
    // removes nothing here.
    if (property != nullptr && getIProperty(property->getID()) == property)
        removeProperty(property->getID());
}

void PropertyContainer::removeAllProperty()
{
    m_dirty.clear();
    m_properties.clear();
}

void PropertyContainer::copyPropertyValue(const PropertyContainer& other)
{
    // A value that differs marks the own property dirty and runs its callbacks, just as set()
    // does. A namesake of another type is left as it is.
    other.forEatchProperty([this](const IProperty* source) {
        if (IProperty* const own = getIProperty(source->getID()))
            own->copy(source);
    });
}

void PropertyContainer::forEatchProperty(const std::function<void(IProperty*)>& visit) const
{
    forEachSafely(m_properties, [&](const auto& property) { visit(property.get()); });
}

void PropertyContainer::dumpAllProperties() const
{
    forEatchProperty(dumpOneProperty);
}

void PropertyContainer::dumpOneProperty(const IProperty* property)
{
    if (property != nullptr)
        LOG_INFO("%s = %s", property->getID().c_str(), property->valueToString().c_str());
}

void PropertyContainer::addDirtyProperty(IProperty* property)
{
    if (property != nullptr)
        m_dirty.push_back(property);
}

void PropertyContainer::updateProperty()
{
    // Duplicates in the list do no harm, since clearing the mark twice changes nothing.
    for (IProperty* const property : m_dirty)
        property->clearDirty();
    m_dirty.clear();
}

} // namespace Core
