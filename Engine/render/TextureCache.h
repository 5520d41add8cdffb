#pragma once

#include "Engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

/// One texture per picture file. "x.png" and "x.jpg" are served by "x.svg" when they do not exist themselves.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null, and recorded as a missing resource, when the picture is absent or malformed.
    Texture* load(const std::string& name);
    /// The same for a picture that need not exist.
    Texture* tryLoad(const std::string& name);

    /// The picture if it is there yet; else a clear stand-in of that size, the same one until the picture arrives.
    Texture* tryAdd(const std::string& name, Size placeholderSize);

    /// Forgets the textures that nothing else holds.
    void removeUnused();
    size_t count() const { return m_byFile.size(); }

    /// While on, large pictures are spread over frames: one beyond a frame's time budget appears a frame later.
    void setLoadASync(bool async) { m_async = async; }
    bool isLoadASync() const { return m_async; }

private:
    std::unordered_map<std::string, Ref<Texture>> m_byFile;
    std::unordered_map<std::string, Texture*> m_byName;
    std::unordered_map<std::string, Ref<Texture>> m_placeholders;
    bool m_async = false;
};

} // namespace engine
