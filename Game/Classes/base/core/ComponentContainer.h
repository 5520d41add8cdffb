#pragma once

#include "base/core/Component.h"

#include <vector>

namespace Core {

/// A dancer's components, one of each type, in the order they were added.
class ComponentContainer {
public:
    ComponentContainer(const ComponentFactory& factory, Dancer* dancer) : m_factory(factory), m_dancer(dancer) {}

    /// Returns the component of that type, made if need be; null when the factory cannot make it.
    Component* addComponent(uint32_t typeId);
    Component* getComponent(uint32_t typeId) const;
    const Component* getConstComponent(uint32_t typeId) const { return getComponent(typeId); }
    void deleteComponent(const Component* component);

    void initializeComponents();
    void notifyResourceLoaded(bool loaded);
    void notifyDancerActive(bool active);
    void updateComponents(float dt);
    void forEatchComponent(const std::function<void(Component*)>& visit) const;

protected:
    /// In the order they were added.
    void deleteAllComponents();

private:
    struct Entry {
        uint32_t typeId;
        std::unique_ptr<Component> component;
    };

    const ComponentFactory& m_factory;
    Dancer* m_dancer;
    std::vector<Entry> m_components;
};

} // namespace Core
