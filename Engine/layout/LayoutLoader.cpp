/*
 * Builds scene nodes from layout files. A path is compiled once into a tree of records and cached;
 * each createNode() walks those records and has the registered readers make the nodes, while
 * createTimeline() uses only the timeline of the root record. The compiler in turn asks this
 * loader which tags have a reader.
 */
#include "Engine/layout/LayoutLoader.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/layout/Compiler.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/NodeReader.h"
#include "Engine/layout/Timeline.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

const ContentLoaders::Registration layouts({
    .name = "the layout loader",
    .file = [] { return std::string("resource/ui/sweep.layout"); },
    .load =
        [] {
            // With the cache still full, the file would not be read again.
            LayoutLoader::instance().clearCache();
            const Ref<Node> root = LayoutLoader::instance().createNode("ui/sweep.csb");
        },
});

} // namespace

LayoutLoader& LayoutLoader::instance()
{
    static LayoutLoader loader;
    return loader;
}

// The compiler asks for readers only while it compiles, so it can be made before the built-in ones
// are registered.
LayoutLoader::LayoutLoader() : m_compiler(std::make_unique<layout::Compiler>(*this))
{
    registerBuiltInReaders(*this);
}

// Defined here because deleting the compiler needs its full type, which the header only declares.
LayoutLoader::~LayoutLoader() = default;

Node* LayoutLoader::createNode(const std::string& path, const LayoutObservers& observers)
{
    const auto record = load(path);
    // The pictures, fonts and sounds that its nodes load are named by the layout.
    const FileSystem::NamedBy namedBy(layout::sourceFileOf(path));
    Node* root = record ? build(*record, nullptr, observers) : nullptr;
    // Waits until the whole tree stands, since a node's size may depend on what it holds.
    if (root)
        layOutRoot(*root, Director::instance().getWinSize());
    return root;
}

Timeline* LayoutLoader::createTimeline(const std::string& path)
{
    const auto record = load(path);
    return record && record->timeline ? create<Timeline>(record->timeline) : nullptr;
}

void LayoutLoader::registerReader(const std::string& name, NodeReader& reader)
{
    // Records hold a reader's name and not its address, so a replacement also serves layouts that
    // are already cached.
    m_readers[name] = &reader;
}

NodeReader* LayoutLoader::findReader(const std::string& name) const
{
    const auto found = m_readers.find(name);
    return found == m_readers.end() ? nullptr : found->second;
}

void LayoutLoader::clearCache()
{
    m_cache.clear();
    // The theme and the shared templates live in the compiler and go with it. Records that someone
    // still holds survive through their shared pointers.
    m_compiler = std::make_unique<layout::Compiler>(*this);
}

std::shared_ptr<const LayoutRecord> LayoutLoader::load(const std::string& path)
{
    // A failure is cached as well: the file is not tried again before clearCache(), but each
    // request reports it.
    const auto [slot, isNew] = m_cache.try_emplace(path);
    CacheEntry& entry = slot->second;
    if (isNew) {
        const std::string file = layout::sourceFileOf(path);
        try {
            entry.root = std::make_shared<LayoutRecord>(m_compiler->compile(file));
        } catch (const layout::Error& error) {
            // An error in a template or an included file names only that file, so the requested
            // one is added.
            entry.error = error.message.starts_with(file) ? error.message : error.message + " (for " + file + ")";
        }
    }
    if (!entry.root)
        MissingResources::report("layout", entry.error);
    return entry.root;
}

Node* LayoutLoader::build(const LayoutRecord& record, Node* parent, const LayoutObservers& observers)
{
    Node* node = findReader(record.readerName)->createNode(record);
    // Without a node its children are not built either.
    if (!node)
        return nullptr;
    if (parent)
        parent->addChild(node);
    if (observers.onNode)
        observers.onNode(*node);
    for (const LayoutRecord& child : record.children)
        build(child, node, observers);

    // The root's own timeline is left to createTimeline(); below the root only included layouts
    // have one.
    if (parent && record.timeline) {
        auto* timeline = create<Timeline>(record.timeline);
        node->runAction(timeline);
        if (observers.onNestedTimeline)
            observers.onNestedTimeline(*timeline);
    }
    return node;
}

} // namespace engine
