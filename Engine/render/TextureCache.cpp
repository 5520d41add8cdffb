#include "Engine/render/TextureCache.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"

namespace engine {

namespace {

constexpr std::string_view kAskedBy = "the texture cache";

std::string locatePicture(const std::string& name)
{
    const FileSystem& files = FileSystem::instance();
    std::string file = files.resolve(name, kAskedBy);
    // "ui/x.png" is tried as "ui/x.svg" only once the name itself has failed.
    if (file.empty() && (name.ends_with(".png") || name.ends_with(".jpg")))
        file = files.resolve(name.substr(0, name.rfind('.')) + ".svg", kAskedBy);
    return file;
}

} // namespace

TextureCache& TextureCache::instance()
{
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(const std::string& name)
{
    Texture* texture = tryLoad(name);
    if (!texture)
        MissingResources::report("picture", name);
    return texture;
}

Texture* TextureCache::tryAdd(const std::string& name, Size placeholderSize)
{
    if (Texture* texture = tryLoad(name)) {
        m_placeholders.erase(name);
        return texture;
    }
    Ref<Texture>& placeholder = m_placeholders[name];
    if (!placeholder)
        placeholder = Texture::placeholder(placeholderSize);
    return placeholder;
}

Texture* TextureCache::tryLoad(const std::string& name)
{
    if (const auto known = m_byName.find(name); known != m_byName.end())
        return known->second;

    const std::string file = name.empty() ? name : locatePicture(name);
    // Failures are not remembered, so a file that arrives later is found by the next call.
    if (file.empty())
        return nullptr;

    auto entry = m_byFile.find(file);
    if (entry == m_byFile.end()) {
        Ref<Texture> texture = Texture::fromFile(file);
        if (!texture)
            return nullptr;
        entry = m_byFile.emplace(file, std::move(texture)).first;
    }
    return m_byName[name] = entry->second.get();
}

void TextureCache::removeUnused()
{
    // These pointers hold no reference and would dangle once their textures are erased below. A
    // count of 1 is the cache's own reference.
    m_byName.clear();
    std::erase_if(m_byFile, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    std::erase_if(m_placeholders, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace engine
