#pragma once

#include "base/CallbackOwner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace Core {

class Dancer;

/// One behaviour of a dancer.
class Component : public CallbackOwner {
public:
    Component(Dancer* owner, uint32_t typeId) : m_owner(owner), m_typeId(typeId) {}
    virtual ~Component() = default;

    virtual void initialize() {}
    virtual void onLoaded(bool /*loaded*/) {}
    virtual void onSetActive(bool /*active*/) {}
    virtual void update(float /*dt*/) {}

    Dancer* getOwner() const { return m_owner; }
    uint32_t getTypeId() const { return m_typeId; }
    void removeProperty(std::string_view name);

private:
    Dancer* m_owner;
    uint32_t m_typeId;
};

/// Makes components by type id. The creators are shared by all factories and go when one is destroyed.
class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<Component>(Dancer*)>;

    ComponentFactory() = default;
    ComponentFactory(const ComponentFactory&) = delete;
    ComponentFactory& operator=(const ComponentFactory&) = delete;
    /// The creators are shared by every factory: one that goes, as a second manager's does, leaves them to the rest.
    ~ComponentFactory() = default;

    /// The first registration of a type wins.
    static void registerComponent(uint32_t typeId, Creator creator) { creators().emplace(typeId, std::move(creator)); }
    /// Forgets every creator, for when nothing that makes dancers is left.
    static void clearAll() { creators().clear(); }
    /// Null for a type without a creator.
    std::unique_ptr<Component> createComponent(Dancer* owner, uint32_t typeId) const;

private:
    static std::map<uint32_t, Creator>& creators();
};

} // namespace Core
