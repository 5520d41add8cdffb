#pragma once

#include "Engine/core/Object.h"

#include <string>

namespace engine {

class Node;

/// A named piece of data or behaviour attached to a node.
class Component : public Object {
public:
    explicit Component(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }
    Node* getOwner() const { return m_owner; }

    /// The owner entered or left the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The component for a clone of the owner, or null to leave it out.
    virtual Component* clone() const { return nullptr; }
    /// A child of the owner has been shown or hidden.
    virtual void onChildShownOrHidden() {}

private:
    friend class Node;

    std::string m_name;
    Node* m_owner = nullptr;
};

} // namespace engine
