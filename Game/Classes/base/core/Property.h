#pragma once

#include "base/Registrations.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Core {

class IProperty;

class IPropertyContainer {
public:
    virtual ~IPropertyContainer() = default;
    virtual void addDirtyProperty(IProperty* property) = 0;
};

/// A named value of any type.
class IProperty {
public:
    explicit IProperty(std::string name) : m_name(std::move(name)) {}
    virtual ~IProperty() = default;

    const std::string& getID() const { return m_name; }
    bool isNull() const { return false; }
    /// Whether it has changed since its container's last update.
    bool isDirty() const { return m_dirty; }
    void clearDirty() { m_dirty = false; }

    /// Takes the value of a property of the same name and type.
    virtual void copy(const IProperty* other) = 0;
    virtual std::string valueToString() const = 0;
    /// The name and value only: no callbacks, no container, not dirty.
    virtual std::unique_ptr<IProperty> clone() const = 0;

protected:
    void markDirty();
    static std::string describe(double number);
    static std::string describe(const void* pointer);

private:
    friend class PropertyContainer;

    std::string m_name;
    bool m_dirty = false;
    IPropertyContainer* m_container = nullptr;
};

/// A named value that tells its callbacks when it changes.
template <class T>
class Property final : public IProperty {
public:
    using Callback = std::function<void(const T& oldValue, const T& newValue)>;

    explicit Property(std::string name, T value = T()) : IProperty(std::move(name)), m_value(std::move(value)) {}

    const T& get() const { return m_value; }

    /// Does nothing when the value is the same.
    void set(T value)
    {
        if (value == m_value)
            return;
        const T oldValue = std::exchange(m_value, value);
        markDirty();
        Registrations::Walk walk(m_callbacks);
        while (const auto* const callback = static_cast<const Callback*>(walk.next()))
            (*callback)(oldValue, value);
    }

    /// With an owner, the callback ends when the owner does.
    void addCallback(Callback callback, const CallbackOwner* owner = nullptr)
    {
        if (!callback)
            return;
        const auto stored = std::make_shared<Callback>(std::move(callback));
        m_callbacks.put(stored.get(), owner, stored);
    }

    void copy(const IProperty* other) override
    {
        const auto* const same = dynamic_cast<const Property*>(other);
        if (same != nullptr && same->getID() == getID())
            set(same->m_value);
    }

    std::string valueToString() const override
    {
        if constexpr (std::is_same_v<T, std::string>)
            return m_value;
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(m_value);
        else if constexpr (std::is_floating_point_v<T> || std::is_pointer_v<T>)
            return describe(m_value);
        else
            return {};
    }

    std::unique_ptr<IProperty> clone() const override { return std::make_unique<Property>(getID(), m_value); }

private:
    T m_value;
    Registrations m_callbacks;
};

} // namespace Core
