/*
 * Wraps a layout file in a widget that lists can hold. The layout's root is the row's child and
 * follows its size: `onSizeChanged` passes each new size on and lays the controls out again.
 */
#include "UI/framework/lists/LayoutRow.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"

using namespace engine;

LayoutRow* LayoutRow::create(const std::string& layoutPath, float width)
{
    return engine::create<LayoutRow>(layoutPath, width);
}

bool LayoutRow::init(const std::string& layoutPath, float width)
{
    Node* root = m_reader.Read(layoutPath);
    if (!root)
        return false;
    setAnchorPoint(kAnchorBottomLeft);
    addChild(root);
    // Only the width can be chosen; the height comes from the layout. The root is read and added
    // by now, so it can follow the new size.
    setContentSize({width > 0 ? width : root->getContentSize().width, root->getContentSize().height});
    return true;
}

void LayoutRow::onClick(const std::string& name, std::function<void()> callback)
{
    const BindByName bind(m_reader);
    bind(name, std::move(callback));
}

void LayoutRow::onSizeChanged()
{
    Node* root = m_reader.getRootNode();
    // There is no root until the layout is read, and a root of the right size needs no new layout
    // pass.
    if (!root || root->getContentSize() == getContentSize())
        return;
    root->setContentSize(getContentSize());
    layOut(root);
}

LayoutRow* addRow(ListView* list, const std::string& layoutPath)
{
    if (!list)
        return nullptr;
    // A horizontal list passes 0, so the row keeps the width of its layout.
    const bool isVertical = list->getDirection() != ScrollDirection::Horizontal;
    LayoutRow* row = LayoutRow::create(layoutPath, isVertical ? list->getContentSize().width : 0);
    list->pushBackItem(row);
    return row;
}
