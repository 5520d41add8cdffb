#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The slot nodes of a formation layout by the number after their prefix: "p_3" is slot 3. Slots that no node names
/// stay null, and a later node of the same number replaces the earlier one.
class FormationSlots {
public:
    explicit FormationSlots(std::string prefix) : m_prefix(std::move(prefix)) {}

    /// Takes a node of a layout walk; nodes with other names are left alone.
    void operator()(engine::Node& node);

    const std::vector<engine::Node*>& slots() const { return m_slots; }
    engine::Node* at(size_t index) const { return index < m_slots.size() ? m_slots[index] : nullptr; }
    size_t size() const { return m_slots.size(); }

    /// The slot number of a name with this prefix, read as far as it is a number (0 when none is); -1 for another
    /// name or a negative number.
    static int slotNumber(const std::string& name, const std::string& prefix);

private:
    std::string m_prefix;
    std::vector<engine::Node*> m_slots;
};
