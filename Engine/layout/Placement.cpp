/*
 * Ties layout rules to a node as a component under one fixed name, by which `of` finds it again
 * and casts it unchecked.
 */
#include "Engine/layout/Placement.h"

#include "Engine/scene/Node.h"

namespace engine::layout {

namespace {
constexpr std::string_view kComponentName = "#placement";
}

PlacementComponent::PlacementComponent(std::shared_ptr<const Placement> placement)
    : Component(std::string(kComponentName)), m_placement(std::move(placement))
{}

PlacementComponent* PlacementComponent::of(const Node& node)
{
    return static_cast<PlacementComponent*>(node.getComponent(kComponentName));
}

void PlacementComponent::onChildShownOrHidden()
{
    if (m_placement->collapses() && getOwner())
        layOutAgainSoon(*getOwner());
}

Component* PlacementComponent::clone() const
{
    auto* copy = create<PlacementComponent>(m_placement);
    // The clone shares the constant rules but copies the states, so what either node records later
    // does not reach the other.
    copy->m_states = m_states;
    return copy;
}

} // namespace engine::layout
