#pragma once

#include "Engine/widgets/ScrollPanel.h"

namespace engine {

/// A scrolling column or row of items, which are its children. Use a `TableView` for hundreds of rows.
///
/// After a change the items are placed by the next frame, or at once by `forceDoLayout`. Along the list the inner
/// container is exactly as long as the items, so it may be shorter than the view.
class ListView : public ScrollPanel {
public:
    /// Where an item narrower than the list goes; `Start` is the left or the top.
    enum class ItemAlignment { Start, Center, End };

    explicit ListView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

    /// Null is ignored.
    void pushBackItem(Node* item);
    /// An index past the end appends.
    void insertItem(Node* item, int index);
    /// The item keeps its actions and lives to the end of the frame, so it can be inserted again.
    void removeItem(int index);
    void removeLastItem() { removeItem(getItemCount() - 1); }
    void removeAllItems() { removeAllChildren(); }

    /// In list order.
    const Children& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when there is no such item, or it is not a `T`.
    template <class T = Node>
    T* getItem(int index) const
    {
        return index >= 0 && index < getItemCount() ? dynamic_cast<T*>(m_items[index].get()) : nullptr;
    }
    /// -1 for a node that is not an item.
    int getIndex(const Node* item) const;

    float getItemsMargin() const { return m_itemsMargin; }
    void setItemsMargin(float margin);
    /// The space before the first item and after the last.
    void setPadding(float padding);
    void setItemAlignment(ItemAlignment alignment);
    void setDirection(ScrollDirection direction) override;

    /// Call one of these after an item changed its size.
    void requestDoLayout();
    void forceDoLayout();
    /// Brings the item to the start of the view, as far as the list scrolls.
    void scrollToItem(int index, float seconds = 0);

    using ScrollPanel::addChild;
    void addChild(Node* child) override { pushBackItem(child); }
    void onEnter() override;
    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

protected:
    void layOutIfNeeded() override;
    Size wantedContainerSize() const override;
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;
    void cloneChildrenFrom(const Node& source) override;

private:
    class ItemContainer;

    bool isVertical() const { return getDirection() != ScrollDirection::Horizontal; }
    void forgetItem(const Node* item);

    Children m_items;
    float m_itemsMargin = 0;
    float m_padding = 0;
    ItemAlignment m_alignment = ItemAlignment::Start;
    bool m_layoutDue = false;
};

} // namespace engine
