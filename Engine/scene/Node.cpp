/*
 * Keeps the tree of nodes: who belongs to whom, in what order they are drawn, which colour they
 * inherit and when they enter and leave the running scene. Each node has two lists, its ordinary
 * children and its internal parts, and `attach` and `detach` do the linking for both. Order is
 * repaired lazily: a change marks the node and notes it in a list shared by all nodes, and sorting
 * happens before drawing, before input is gathered or at the end of a frame. Colours are pushed
 * down from parent to child as soon as they change. Enter, exit and component handlers may alter
 * the tree, so those walks go over copies and check each child again.
 */
#include "Engine/scene/Node.h"

#include "Engine/actions/Action.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Events.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace engine {
namespace {

// One counter serves all nodes, so no two arrivals are equal and siblings with the same z-order
// still have a definite order.
uint64_t nextArrival()
{
    static uint64_t arrivals = 0;
    return ++arrivals;
}

/// The nodes whose children are out of order, each once. A node leaves when it is sorted or dies.
std::vector<Node*>& changedOrders()
{
    static auto* nodes = new std::vector<Node*>(); // nodes may outlive static destruction
    return *nodes;
}

template <class Test>
Node* firstOf(const Node::Children& nodes, Test test)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Ref<Node>& node) { return test(*node); });
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    // The last entry takes this node's slot: leaving slot 1 of 4 moves entry 3 there, sets its
    // `m_sortSlot` to 1 and shortens the list to 3. It also works when this node is the last
    // entry.
    if (m_sortSlot >= 0) {
        auto& changed = changedOrders();
        changed[static_cast<size_t>(m_sortSlot)] = changed.back();
        changed[static_cast<size_t>(m_sortSlot)]->m_sortSlot = m_sortSlot;
        changed.pop_back();
    }
    stopAllActions();
    unscheduleAll();
    removeAllListeners();
    // Components and children may be held elsewhere and outlive this node, so their plain pointers
    // back to it are cleared.
    for (const auto& component : m_components)
        component->m_owner = nullptr;
    for (const Children* list : {&m_children, &m_internalChildren}) {
        for (const auto& child : *list)
            child->m_parent = nullptr;
    }
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setOpacity(uint8_t opacity)
{
    m_color.a = opacity;
    updateDisplayedColor();
}

void Node::setColor(Color color)
{
    // The alpha of the given colour is ignored; only `setOpacity` changes it.
    m_color = color.withAlpha(m_color.a);
    updateDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    // The flag changes what the children inherit and not this node's own colour, so the update
    // starts with them.
    m_cascadeOpacity = enabled;
    updateChildColors();
}

void Node::setCascadeColorEnabled(bool enabled)
{
    m_cascadeColor = enabled;
    updateChildColors();
}

void Node::updateDisplayedColor()
{
    Color inherited = kWhite;
    // Colour and opacity are inherited separately, so the parent's alpha is left out here and
    // taken only by the next test. Internal parts follow their owner in both, whatever its cascade
    // flags say.
    if (m_parent && (m_isInternal || m_parent->m_cascadeColor))
        inherited = m_parent->m_displayedColor.withAlpha(255);
    if (m_parent && (m_isInternal || m_parent->m_cascadeOpacity))
        inherited.a = m_parent->m_displayedColor.a;

    const Color displayed = m_color * inherited;
    // Children inherit from the displayed colour alone, so if it is unchanged nothing below needs
    // an update and the walk ends here.
    if (displayed == m_displayedColor)
        return;
    m_displayedColor = displayed;
    onDisplayedColorChanged();
    updateChildColors();
}

void Node::updateChildColors()
{
    for (const Children* list : {&m_children, &m_internalChildren}) {
        for (const auto& child : *list)
            child->updateDisplayedColor();
    }
}

void Node::addChild(Node* child)
{
    attach(m_children, child);
}

void Node::addChild(Node* child, int zOrder)
{
    if (!child)
        return;
    // Set before attaching, because `attach` compares it with the last child's to see whether the
    // list needs sorting.
    child->setLocalZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child)
        child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string_view name)
{
    if (child)
        child->setName(name);
    addChild(child, zOrder);
}

void Node::addInternalChild(Node* child, int zOrder)
{
    if (!child)
        return;
    child->setLocalZOrder(zOrder);
    attach(m_internalChildren, child);
}

void Node::attach(Children& list, Node* child)
{
    // Attaching a node to itself or to one of its descendants would close a loop, and the
    // recursive walks would not end.
    if (!child || child == this || isDescendantOf(child))
        return;
    // A child that has a parent is moved. Without cleanup, its actions and timers survive the
    // move.
    if (child->m_parent)
        child->removeFromParent(false);

    // Comparing with the last entry is enough: after z 0 and 5, adding 3 needs a sort, while
    // adding another 5 does not, since the newest arrival belongs last among equals.
    if (!list.empty() && list.back()->m_zOrder > child->m_zOrder)
        markOrderChanged();
    list.emplace_back(child);
    noteShownChange();
    // The parent and the internal flag must be set before `updateDisplayedColor`, which reads
    // both. `onEnter` comes last, so its handlers find the child fully linked.
    child->m_parent = this;
    child->m_isInternal = &list == &m_internalChildren;
    child->m_arrival = nextArrival();
    child->updateDisplayedColor();
    if (m_running)
        child->onEnter();
}

void Node::detach(Children& list, Node* child, bool cleanup)
{
    // A child is removed only through the list that holds it, so `removeChild` leaves internal
    // parts alone.
    if (!child || child->m_parent != this || child->m_isInternal != (&list == &m_internalChildren))
        return;
    // Keeps the child alive past the erase below, which may drop the last other reference to it.
    ReleasePool::add(child);
    if (child->m_running)
        child->onExit();
    // Its exit handler may have removed or moved it already.
    if (child->m_parent != this)
        return;
    if (cleanup)
        child->cleanup();
    std::erase(list, child);
    noteShownChange();
    child->m_parent = nullptr;
    child->m_isInternal = false;
}

void Node::removeChild(Node* child, bool cleanup)
{
    detach(m_children, child, cleanup);
}

void Node::removeInternalChild(Node* child)
{
    detach(m_internalChildren, child, true);
}

void Node::removeAllChildren(bool cleanup)
{
    // Children that an exit handler has already removed are refused by `detach`, and those it adds
    // stay. Internal parts are not touched.
    for (const auto& child : Children(m_children))
        detach(m_children, child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (!m_parent)
        return;
    // Internal parts need their own list here, as `removeChild` would refuse them.
    if (m_isInternal)
        m_parent->detach(m_parent->m_internalChildren, this, cleanup);
    else
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByName(std::string_view name) const
{
    return firstOf(getChildren(), [name](const Node& child) { return child.m_name == name; });
}

Node* Node::getChildByTag(int tag) const
{
    return firstOf(getChildren(), [tag](const Node& child) { return child.m_tag == tag; });
}

Node* Node::findDescendant(std::string_view name) const
{
    return findDescendantIf([&name](const Node& node) { return node.m_name == name; });
}

Node* Node::findDescendantIf(const std::function<bool(const Node&)>& test) const
{
    // Tests a child, then all that is below it, and only then its next sibling. The node it is
    // called on is not tested itself.
    for (const auto& child : getChildren()) {
        if (test(*child))
            return child;
        if (Node* found = child->findDescendantIf(test))
            return found;
    }
    return nullptr;
}

void Node::forEachDescendant(const std::function<void(Node&)>& visitor) const
{
    for (const auto& child : getChildren()) {
        // The visitor runs before the walk goes deeper, so children that it adds to the node it is
        // given are visited too.
        visitor(*child);
        child->forEachDescendant(visitor);
    }
}

// A node is not its own descendant, which is why `attach` tests for that case separately.
bool Node::isDescendantOf(const Node* ancestor) const
{
    return m_parent && (m_parent == ancestor || m_parent->isDescendantOf(ancestor));
}

void Node::setLocalZOrder(int zOrder)
{
    if (zOrder == m_zOrder)
        return;
    m_zOrder = zOrder;
    // The node counts as newly arrived: raised from 0 to 1, it goes after the siblings already at
    // 1. Setting the value it already has keeps its place.
    m_arrival = nextArrival();
    if (m_parent)
        m_parent->markOrderChanged();
}

void Node::markOrderChanged()
{
    m_orderDirty = true;
    // `sortChildren` clears the dirty flag but not the slot, so a node sorted early and changed
    // again is still listed and must not be added twice.
    if (m_sortSlot >= 0)
        return;
    auto& changed = changedOrders();
    m_sortSlot = static_cast<int>(changed.size());
    changed.push_back(this);
}

void Node::sortChangedOrders()
{
    // Sorting moves no node in or out of the list, so it can be walked as it stands.
    auto& changed = changedOrders();
    for (Node* node : changed) {
        // The list is emptied below, and a stale slot would make the destructor write into it.
        node->m_sortSlot = -1;
        node->sortChildren();
    }
    changed.clear();
}

void Node::sortChildren()
{
    if (!m_orderDirty)
        return;
    m_orderDirty = false;
    for (Children* list : {&m_children, &m_internalChildren}) {
        // `std::sort` may reorder equal elements, so the arrival settles ties.
        std::sort(list->begin(), list->end(), [](const Ref<Node>& a, const Ref<Node>& b) {
            return std::tie(a->m_zOrder, a->m_arrival) < std::tie(b->m_zOrder, b->m_arrival);
        });
    }
}

Node::Children Node::allChildren() const
{
    Children all = m_internalChildren;
    all.insert(all.end(), m_children.begin(), m_children.end());
    return all;
}

namespace {

/// Calls `call` on a copy of the lists, so that what it adds or removes does not disturb the walk. Short lists, the
/// usual case, are copied on the stack: entering and leaving the scene must not allocate for every node.
template <typename T, typename Call>
void forEachOf(const std::vector<Ref<T>>& first, const std::vector<Ref<T>>& second, Call&& call)
{
    // Up to 16 entries from both lists together go in the array; a 17th sends them all to a
    // vector.
    constexpr size_t kOnStack = 16;
    if (first.size() + second.size() > kOnStack) {
        std::vector<Ref<T>> all = first;
        all.insert(all.end(), second.begin(), second.end());
        for (const auto& each : all)
            call(each);
        return;
    }
    std::array<Ref<T>, kOnStack> kept;
    size_t count = 0;
    for (const auto* list : {&first, &second}) {
        for (const auto& each : *list)
            kept[count++] = each;
    }
    for (size_t i = 0; i < count; ++i)
        call(kept[i]);
}

} // namespace

void Node::onEnter()
{
    // Set first, so that a child added by a component's `onEnter` is entered by `attach`; the loop
    // below then finds it running and does not enter it twice.
    m_running = true;
    m_paused = false;
    static const std::vector<Ref<Component>> none;
    forEachOf(m_components, none, [](const Ref<Component>& component) { component->onEnter(); });
    forEachOf(m_internalChildren, m_children, [this](const Ref<Node>& child) {
        // A handler called earlier in this walk may have removed this node from the scene or moved
        // the child elsewhere.
        if (m_running && child->m_parent == this && !child->m_running)
            child->onEnter();
    });
}

void Node::onExit()
{
    // Cleared first, so that children added by the exit handlers are not entered.
    m_running = false;
    // Called through a copy, as the callback may replace `m_onExit` while it runs.
    if (const auto callback = m_onExit)
        callback();
    static const std::vector<Ref<Component>> none;
    forEachOf(m_components, none, [](const Ref<Component>& component) { component->onExit(); });
    forEachOf(m_internalChildren, m_children, [this](const Ref<Node>& child) {
        if (!m_running && child->m_parent == this && child->m_running)
            child->onExit();
    });
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    forEachOf(m_internalChildren, m_children, [](const Ref<Node>& child) { child->cleanup(); });
}

void Node::visit(Renderer& renderer, const Mat4& parentToWorld)
{
    // A hidden node hides its whole subtree, since its children are visited only from
    // `visitContents`.
    if (m_visible)
        visitContents(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitContents(Renderer& renderer, const Mat4& world)
{
    sortChildren();
    // By index, because drawing a node may add another.
    size_t child = 0;
    size_t part = 0;
    // Both indices carry on after `draw`: with children at z -1, 0 and 2 this loop stops at index
    // 1, and the last loop starts there. Internal parts are drawn closer to the node itself than
    // its children are, on both sides.
    for (; child < m_children.size() && m_children[child]->m_zOrder < 0; ++child)
        m_children[child]->visit(renderer, world);
    for (; part < m_internalChildren.size() && m_internalChildren[part]->m_zOrder < 0; ++part)
        m_internalChildren[part]->visit(renderer, world);
    draw(renderer, world);
    for (; part < m_internalChildren.size(); ++part)
        m_internalChildren[part]->visit(renderer, world);
    for (; child < m_children.size(); ++child)
        m_children[child]->visit(renderer, world);
}

void Node::draw(Renderer&, const Mat4&) {}

void Node::tellComponentsOfChildShownOrHidden()
{
    // A component may remove itself or another meanwhile; the few are held on the stack.
    static const std::vector<Ref<Component>> none;
    forEachOf(m_components, none, [](const Ref<Component>& component) { component->onChildShownOrHidden(); });
}

void Node::addComponent(Component* component)
{
    if (!component)
        return;
    // Adding a component that is already here first removes it, which could otherwise destroy it.
    const Ref<Component> held = component;
    // A node has at most one component of each name, and the new one replaces the old.
    removeComponent(component->getName());
    component->m_owner = this;
    m_components.push_back(held);
    if (m_running)
        component->onEnter();
}

void Node::removeComponent(std::string_view name)
{
    const Ref<Component> component = getComponent(name);
    if (!component)
        return;
    std::erase(m_components, component.get());
    // The owner is cleared only after `onExit`, so the component can still reach it there.
    if (m_running)
        component->onExit();
    component->m_owner = nullptr;
}

Component* Node::getComponent(std::string_view name) const
{
    for (const auto& component : m_components) {
        if (component->getName() == name)
            return component;
    }
    return nullptr;
}

Node* Node::clone() const
{
    Node* copy = createBlank();
    if (!copy)
        return nullptr;
    copy->copyFrom(*this);
    copy->cloneChildrenFrom(*this);
    // Called last, when the copy already has its properties and children.
    copy->onCloned(*this);
    return copy;
}

Node* Node::createBlank() const
{
    return create<Node>();
}

void Node::copyFrom(const Node& source)
{
    m_name = source.m_name;
    m_tag = source.m_tag;
    m_customProperty = source.m_customProperty;
    m_userObject = source.m_userObject;
    m_userValue = source.m_userValue;
    // Written directly, as the arrival that settles ties is given when the copy is attached to a
    // parent.
    m_zOrder = source.m_zOrder;

    m_positionZ = source.m_positionZ;
    m_scale = source.m_scale;
    m_rotation = source.m_rotation;
    m_skew = source.m_skew;
    m_anchor = source.m_anchor;
    m_ignoreAnchor = source.m_ignoreAnchor;
    // The transform values above bypass their setters, so the cached transform is marked stale by
    // hand.
    m_transformDirty = true;
    setContentSize(source.m_size);
    setPosition(source.m_position);
    setVisible(source.m_visible);

    m_cascadeOpacity = source.m_cascadeOpacity;
    m_cascadeColor = source.m_cascadeColor;
    m_color = source.m_color;
    // One update after both flags and the colour are in place. Listeners, running actions and
    // timers are not copied here.
    updateDisplayedColor();

    for (const auto& component : source.m_components)
        addComponent(component->clone());
}

void Node::cloneChildrenFrom(const Node& source)
{
    // Each copy already carries its z-order, and attaching in the source's order keeps ties as
    // they were. A child whose `clone` gives null is left out, because `attach` ignores null.
    for (const auto& child : source.getChildren())
        addChild(child->clone());
}

void Node::onCloned(const Node&) {}

} // namespace engine
