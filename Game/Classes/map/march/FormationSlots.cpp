/*
 * Files the nodes of a layout walk into a vector indexed by the number in each node's name.
 */
#include "map/march/FormationSlots.h"

#include "Engine/scene/Node.h"

#include <cstdlib>

int FormationSlots::slotNumber(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    const long number = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    // The upper bound also limits how far operator() can grow the vector: 65536 slots at most.
    return number < 0 || number > 0xFFFF ? -1 : static_cast<int>(number);
}

void FormationSlots::operator()(engine::Node& node)
{
    const int number = slotNumber(node.getName(), m_prefix);
    if (number < 0)
        return;
    const auto index = static_cast<size_t>(number);
    if (index >= m_slots.size())
        m_slots.resize(index + 1, nullptr);
    m_slots[index] = &node;
}
