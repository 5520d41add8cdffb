#pragma once

namespace engine {

class LayoutLoader;
class Node;
struct LayoutRecord;

/// Turns one element of a layout into a node. This one makes plain nodes; the loader adds the children.
class NodeReader {
public:
    virtual ~NodeReader() = default;

    /// A new node with the record's properties.
    virtual Node* createNode(const LayoutRecord& record);
    /// Gives the node the properties that all nodes have. Overrides add those of their kind.
    virtual void applyProperties(Node& node, const LayoutRecord& record);
};

class ButtonReader : public NodeReader {
public:
    Node* createNode(const LayoutRecord& record) override;
    /// `node` is a Button.
    void applyProperties(Node& node, const LayoutRecord& record) override;
};

/// Registers a reader for every element of the format.
void registerBuiltInReaders(LayoutLoader& loader);

} // namespace engine
