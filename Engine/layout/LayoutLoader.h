#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

class Node;
class NodeReader;
class Timeline;
struct LayoutRecord;

namespace layout {
class Compiler;
}

struct LayoutObservers {
    /// Hears of every node, parents first and in file order, once it has its properties and its parent.
    std::function<void(Node&)> onNode = nullptr;
    /// Hears of the timeline of every included layout. It already runs on that layout's root, but plays nothing.
    std::function<void(Timeline&)> onNestedTimeline = nullptr;
};

/// Builds node trees and timelines from layout files (docs/layouts.md). "ui/x.csb" names the file "ui/x.layout".
/// Each file is parsed once. One that is missing or malformed is recorded as a missing resource.
class LayoutLoader {
public:
    static LayoutLoader& instance();

    /// The laid-out tree, or null. Like any new node it lives to the end of the frame.
    Node* createNode(const std::string& path, const LayoutObservers& observers = {});
    /// The file's own timeline, not yet running on any node; null if the file has no animation.
    Timeline* createTimeline(const std::string& path);

    /// `<Button>` is built by the reader named "ButtonReader", and so on. Replaces a reader of that name.
    /// The reader must outlive the loader's use.
    void registerReader(const std::string& name, NodeReader& reader);
    NodeReader* findReader(const std::string& name) const;
    /// Every reader by its name, for handing back later to setReaders(), which replaces them all.
    using Readers = std::unordered_map<std::string, NodeReader*>;
    const Readers& readers() const { return m_readers; }
    void setReaders(Readers readers) { m_readers = std::move(readers); }

    /// Forgets the parsed files and the theme, for when the files have changed.
    void clearCache();

private:
    struct CacheEntry {
        std::shared_ptr<const LayoutRecord> root;
        std::string error;
    };

    LayoutLoader();
    ~LayoutLoader();

    std::shared_ptr<const LayoutRecord> load(const std::string& path);
    Node* build(const LayoutRecord& record, Node* parent, const LayoutObservers& observers);

    Readers m_readers;
    std::unordered_map<std::string, CacheEntry> m_cache;
    std::unique_ptr<layout::Compiler> m_compiler;
};

} // namespace engine
