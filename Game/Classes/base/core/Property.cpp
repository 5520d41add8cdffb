/*
 * Records that a property changed, queues it with its container if it has one, and turns numbers
 * and pointers into text.
 */
#include "base/core/Property.h"

#include <sstream>

namespace Core {

void IProperty::markDirty()
{
    m_dirty = true;
    if (m_container != nullptr)
        m_container->addDirtyProperty(this);
}

std::string IProperty::describe(double number)
{
    // Default stream formatting keeps six significant digits, so 1234567.0 reads 1.23457e+06.
    return (std::ostringstream() << number).str();
}

std::string IProperty::describe(const void* pointer)
{
    return (std::ostringstream() << pointer).str();
}

} // namespace Core
