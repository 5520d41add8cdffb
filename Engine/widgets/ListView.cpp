/*
 * Keeps the items in list order in `m_items`, beside the inner container that holds them as
 * children, and places them one after another from the top or the left. A change only marks the
 * layout as due; the scheduler, `onEnter`, `visit` or `scrollToItem` then carries it out once for
 * all the changes before it. Removals pass through the container, which reports back so that both
 * lists agree.
 */
#include "Engine/widgets/ListView.h"

#include "Engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kLayoutKey = "list.layout";

// The share of the spare room across the list that goes before an item: with 40 points to spare, a
// centred item starts 20 in.
float shareBefore(ListView::ItemAlignment alignment)
{
    return alignment == ListView::ItemAlignment::Start ? 0 : alignment == ListView::ItemAlignment::Center ? 0.5f : 1;
}

} // namespace

/// Keeps the list's items right however a child leaves, for instance by its own `removeFromParent`.
class ListView::ItemContainer : public Node {
public:
    explicit ItemContainer(ListView* list) : m_list(list) {}

    void removeChild(Node* child, bool cleanup) override
    {
        // `m_items` still holds a reference during this call, so the child is alive when
        // `forgetItem` looks for it afterwards.
        Node::removeChild(child, cleanup);
        m_list->forgetItem(child);
    }

    void removeAllChildren(bool cleanup) override
    {
        // Emptied first, so the list already counts no items while the nodes leave the container.
        m_list->m_items.clear();
        m_list->requestDoLayout();
        Node::removeAllChildren(cleanup);
    }

private:
    ListView* m_list;
};

ListView::ListView(Size viewSize, ScrollDirection direction) : ScrollPanel(viewSize, direction)
{
    replaceContainer(makeRef<ItemContainer>(this));
    getContainer()->setContentSize(viewSize);
    // A new list is not running, so nothing is scheduled; the flag waits for `onEnter` or `visit`.
    m_layoutDue = true;
}

void ListView::pushBackItem(Node* item)
{
    insertItem(item, getItemCount());
}

void ListView::insertItem(Node* item, int index)
{
    if (!item)
        return;
    // Taking the item out first turns a second insertion into a move, and the index then counts in
    // the shortened list: with A, B, C, inserting A at 2 gives B, C, A.
    if (item->getParent())
        item->removeFromParent(false);
    // A negative index inserts at the front.
    m_items.insert(m_items.begin() + std::clamp(index, 0, getItemCount()), item);
    getContainer()->addChild(item);
    requestDoLayout();
}

void ListView::removeItem(int index)
{
    if (Node* item = getItem(index))
        removeChild(item, false);
}

void ListView::forgetItem(const Node* item)
{
    const int index = getIndex(item);
    // A child that is not listed leaves the layout as it is.
    if (index < 0)
        return;
    m_items.erase(m_items.begin() + index);
    requestDoLayout();
}

int ListView::getIndex(const Node* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found != m_items.end() ? static_cast<int>(found - m_items.begin()) : -1;
}

void ListView::setItemsMargin(float margin)
{
    m_itemsMargin = margin;
    requestDoLayout();
}

void ListView::setPadding(float padding)
{
    m_padding = padding;
    requestDoLayout();
}

void ListView::setItemAlignment(ItemAlignment alignment)
{
    m_alignment = alignment;
    requestDoLayout();
}

void ListView::setDirection(ScrollDirection direction)
{
    ScrollPanel::setDirection(direction);
    requestDoLayout();
}

void ListView::requestDoLayout()
{
    m_layoutDue = true;
    // By the end of the frame, before what looks at the screens as the frame draws them.
    if (isRunning())
        Scheduler::instance().scheduleLayoutOnce(*this, kLayoutKey, [this] { layOutIfNeeded(); });
}

void ListView::layOutIfNeeded()
{
    if (m_layoutDue)
        forceDoLayout();
}

Size ListView::wantedContainerSize() const
{
    // The loop adds a margin after each item, the last one too, so one margin is taken off
    // beforehand. Three items of 50 with margin 10 and padding 5 give 0 + 3 * 60 = 180.
    float length = m_items.empty() ? 0 : 2 * m_padding - m_itemsMargin;
    for (const Ref<Node>& item : m_items) {
        const Size size = item->getBoundingBox().size;
        length += (isVertical() ? size.height : size.width) + m_itemsMargin;
    }
    return isVertical() ? Size(getContentSize().width, length) : Size(length, getContentSize().height);
}

void ListView::forceDoLayout()
{
    // Cleared before the work, so a request made while the items are being placed stays due.
    m_layoutDue = false;
    const Size container = wantedContainerSize();
    const float share = shareBefore(m_alignment);
    float distance = m_padding;
    for (const Ref<Node>& item : m_items) {
        const Rect box = item->getBoundingBox();
        const Size spare = container - box.size;
        // The y axis points up, so a column is filled from the container's top downwards: in a
        // container 180 high with padding 5 and margin 10, items of 50 get their lower edges at
        // 125, 65 and 5. In a row, `Start` means the top, hence the reversed share.
        const Vec2 corner = isVertical() ? Vec2(spare.width * share, spare.height - distance)
                                         : Vec2(distance, spare.height * (1 - share));
        // Moves the item by the distance from its present box to the wanted corner, which works
        // for any anchor point or scale.
        item->setPosition(item->getPosition() - box.origin + corner);
        distance += (isVertical() ? box.size.height : box.size.width) + m_itemsMargin;
    }
    resizeContainer(container);
}

void ListView::scrollToItem(int index, float seconds)
{
    const Node* item = getItem(index);
    if (!item)
        return;
    // With a layout pending, the item's box would still be the old one.
    layOutIfNeeded();
    const Rect box = item->getBoundingBox();
    // The container's position that brings the item's top to the view's top: for a view 100 high
    // and an item whose top is at 175, that is -75.
    scrollTo(isVertical() ? Vec2(0, getContentSize().height - box.maxY()) : Vec2(-box.minX(), 0), seconds, true);
}

void ListView::onEnter()
{
    ScrollPanel::onEnter();
    layOutIfNeeded();
}

void ListView::visit(Renderer& renderer, const Mat4& parentToWorld)
{
    layOutIfNeeded();
    ScrollPanel::visit(renderer, parentToWorld);
}

void ListView::onSizeChanged()
{
    ScrollPanel::onSizeChanged();
    forceDoLayout();
    // Items are often resized together with their list, but after it.
    requestDoLayout();
}

Node* ListView::createBlank() const
{
    return create<ListView>();
}

void ListView::copyFrom(const Node& source)
{
    ScrollPanel::copyFrom(source);
    const auto& list = static_cast<const ListView&>(source);
    m_itemsMargin = list.m_itemsMargin;
    m_padding = list.m_padding;
    m_alignment = list.m_alignment;
}

void ListView::cloneChildrenFrom(const Node& source)
{
    // Goes by `m_items`, since the container is not told at which index an item was inserted.
    for (const Ref<Node>& item : static_cast<const ListView&>(source).m_items)
        pushBackItem(item->clone());
}

} // namespace engine
