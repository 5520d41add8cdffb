/*
 * Loads a layout, files its placeholder nodes under the number in their names, and hangs further
 * teams on them on request. Placeholders and sub-teams are two lists with the same index, so a
 * layout must be loaded before addSubTeam can find a place.
 */
#include "map/model/CModelTeam.h"

#include "Engine/layout/LayoutLoader.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kPlaceholderPrefix = "p_";
constexpr size_t kMostPlaceholders = 1000;

template <class T>
T* slotOf(const std::vector<engine::Ref<T>>& slots, int index)
{
    // Null stands both for an index out of range and for a gap in the numbering.
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? slots[index].get() : nullptr;
}

template <class T>
void fillSlot(std::vector<engine::Ref<T>>& slots, size_t index, T* item)
{
    // Placeholders may come in any order: "p_3" first makes four slots, three of them null, and a
    // later "p_1" must not shrink the list.
    slots.resize(std::max(slots.size(), index + 1));
    slots[index] = item;
}

} // namespace

CModelTeam* CModelTeam::create(const std::string& file, const std::string&, const std::string&, float)
{
    auto* team = engine::create<CModelTeam>();
    team->initFromFile(file);
    return team;
}

void CModelTeam::initFromFile(const std::string& file)
{
    engine::LayoutObservers observers;
    observers.onNode = [this](engine::Node& node) { notePlaceholder(node); };
    addChild(engine::LayoutLoader::instance().createNode(file, observers));
}

void CModelTeam::addSubTeam(int index, const std::string& file, const std::string&, const std::string&, float)
{
    engine::Node* placeholder = slotOf(m_placeholders, index);
    if (!placeholder)
        return;
    CModelTeam* team = create(file);
    placeholder->addChild(team);
    fillSlot(m_subTeams, index, team);
}

CModelTeam* CModelTeam::getSubTeam(int index) const
{
    return slotOf(m_subTeams, index);
}

void CModelTeam::notePlaceholder(engine::Node& node)
{
    const std::string& name = node.getName();
    if (!name.starts_with(kPlaceholderPrefix))
        return;
    // Stays 0 when no number follows the prefix, so such a node takes slot 0.
    size_t index = 0;
    std::from_chars(name.data() + kPlaceholderPrefix.size(), name.data() + name.size(), index);
    if (index < kMostPlaceholders)
        fillSlot(m_placeholders, index, &node);
}
