#pragma once

#include "base/core/Property.h"

#include <map>
#include <string_view>
#include <vector>

namespace Core {

/// Owns properties by name, and knows which of them changed since its last update.
class PropertyContainer : public IPropertyContainer {
public:
    /// A property of that name is returned unchanged; null if it has another type.
    template <class T>
    Property<T>* addProperty(const std::string& name, const T& initial = T())
    {
        if (!hasProperty(name)) {
            addProperty(std::make_unique<Property<T>>(name));
            getProperty<T>(name)->set(initial);
        }
        return getProperty<T>(name);
    }
    /// False for null, or when the name is taken.
    bool addProperty(std::unique_ptr<IProperty> property);

    IProperty* getIProperty(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return getIProperty(name) != nullptr; }

    /// Null when it is missing or has another type.
    template <class T>
    Property<T>* getProperty(std::string_view name) const
    {
        return dynamic_cast<Property<T>*>(getIProperty(name));
    }

    template <class T>
    bool getPropertyValue(std::string_view name, T& out) const
    {
        const Property<T>* const property = getProperty<T>(name);
        if (property != nullptr)
            out = property->get();
        return property != nullptr;
    }

    void removeProperty(std::string_view name);
    void deleteProperty(const IProperty* property);
    void removeAllProperty();

    /// Takes the values of the properties that both containers have.
    void copyPropertyValue(const PropertyContainer& other);
    void forEatchProperty(const std::function<void(IProperty*)>& visit) const;
    void dumpAllProperties() const;
    static void dumpOneProperty(const IProperty* property);

    void addDirtyProperty(IProperty* property) override;
    /// Clears the dirty marks.
    void updateProperty();

private:
    std::map<std::string, std::unique_ptr<IProperty>, std::less<>> m_properties;
    std::vector<IProperty*> m_dirty;
};

} // namespace Core
