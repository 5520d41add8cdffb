/*
 * Makes a plain node and gives it the properties that all nodes share, plus the on and off
 * switches where the node is a widget. It also attaches the record's placement, which
 * `PlacementComponent::of` finds later.
 */
#include "Engine/layout/NodeReader.h"

#include "Engine/layout/LayoutRecord.h"
#include "Engine/widgets/Widget.h"

#include <algorithm>

namespace engine {

Node* NodeReader::createNode(const LayoutRecord& record)
{
    Node* node = create<Node>();
    applyProperties(*node, record);
    return node;
}

void NodeReader::applyProperties(Node& node, const LayoutRecord& record)
{
    node.setName(record.name);
    node.setCustomProperty(record.property);
    node.setTag(record.tag.value_or(Node::kNoTag));
    node.setLocalZOrder(record.z);
    // A side without a plain number comes back unchanged, so a size that the node already has is
    // kept.
    if (const Size size = record.sizeOr(node.getContentSize()); size != node.getContentSize())
        node.setContentSize(size);
    // Without an anchor in the file, roots and plain nodes get the bottom left; other kinds keep
    // theirs.
    if (record.anchor)
        node.setAnchorPoint(*record.anchor);
    else if (record.placement->isRoot || record.readerName == "NodeReader")
        node.setAnchorPoint(kAnchorBottomLeft);
    node.setScale(record.scale.x, record.scale.y);
    node.setRotation(record.rotation);
    node.setVisible(record.visible);
    node.setCascadeOpacityEnabled(true);
    node.setCascadeColorEnabled(true);
    // Clamped before narrowing, since 300 would wrap to 44.
    node.setOpacity(static_cast<uint8_t>(std::clamp(record.opacity, 0, 255)));
    node.setColor(record.tint);
    node.addComponent(makeRef<layout::PlacementComponent>(record.placement));

    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        if (record.touch)
            widget->setTouchEnabled(*record.touch);
        widget->setEnabled(record.enabled);
        widget->setBright(record.enabled);
    }
}

} // namespace engine
