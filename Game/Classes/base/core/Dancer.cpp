/*
 * Runs a dancer's frame update and passes changes of its state on to its components.
 */
#include "base/core/Dancer.h"

#include "base/core/PropertyNames.h"

namespace Core {

void Dancer::update(float dt)
{
    updateProperty();
    updateComponents(dt);
}

void Dancer::setActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        notifyDancerActive(active);
}

void Dancer::setLoaded(bool loaded)
{
    m_loaded = loaded;
    notifyResourceLoaded(loaded);
    // Read after the notification, so values that components set in onLoaded() are picked up.
    getPropertyValue(PropertyName::kDancerName, m_name);
    getPropertyValue(PropertyName::kDancerType, m_type);
}

} // namespace Core
