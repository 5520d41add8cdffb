#pragma once

#include "base/core/ComponentContainer.h"
#include "base/core/DancerID.h"
#include "base/core/EventChannel.h"
#include "base/core/PropertyContainer.h"

namespace Core {

/// An actor of battle playback: a set of components, the properties they share, and an event channel.
class Dancer : public ComponentContainer, public PropertyContainer, public EventChannel {
public:
    Dancer(const ComponentFactory& factory, const DancerID& id) : ComponentContainer(factory, this), m_id(id) {}
    /// The components go first, while the properties they may tidy up still exist.
    ~Dancer() override { deleteAllComponents(); }

    virtual void update(float dt);

    /// An inactive dancer is dead: the manager deletes it at the end of its next update.
    void setActive(bool active);
    /// Also takes the name and type from the properties "dancer_name" and "dancer_type".
    void setLoaded(bool loaded);

    const DancerID& getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    int getType() const { return m_type; }
    bool isActive() const { return m_active; }
    bool isLoaded() const { return m_loaded; }

private:
    DancerID m_id;
    std::string m_name;
    bool m_active = true;
    bool m_loaded = false;
    int m_type = 0;
};

} // namespace Core
