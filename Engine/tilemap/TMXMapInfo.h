#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Names and values as the map file gives them.
using TMXProperties = std::unordered_map<std::string, std::string>;

/// Bits of a stored tile value. The file's 32-bit ids are narrowed to these on reading.
namespace tmx {
inline constexpr uint16_t kFlipHorizontal = 0x8000;
inline constexpr uint16_t kFlipVertical = 0x4000;
inline constexpr uint16_t kFlipDiagonal = 0x2000;
inline constexpr uint16_t kFlipMask = kFlipHorizontal | kFlipVertical | kFlipDiagonal;
inline constexpr uint16_t kGidMask = 0x1FFF;
} // namespace tmx

enum class TMXOrientation : int { Orthogonal = 0, Hexagonal = 1, Isometric = 2 };

/// One frame of a tile's animation: the tile shown, and for how long.
struct TMXAnimationFrame {
    uint32_t gid = 0;
    float seconds = 0;
};

/// A picture cut into tiles. Beside the usual attributes the file may give `alphaimage` (a second picture whose red
/// channel is the alpha), `deferred="1"` (the picture may arrive later; a stand-in of `width` x `height` is drawn
/// meanwhile), and `flipx="1"` or `flipy="1"` (the picture is stored mirrored).
class TMXTilesetInfo : public Object {
public:
    std::string name;
    uint32_t firstGid = 0;
    /// In pixels.
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    std::string sourceImage;
    /// Empty when the picture carries its own alpha.
    std::string alphaImage;
    /// In pixels.
    Size imageSize;
    /// Pixels, to the right and down.
    int tileOffsetX = 0;
    int tileOffsetY = 0;
    bool textureFlipX = false;
    bool textureFlipY = false;
    bool deferredTexture = false;
    /// By the global id of the tile that is animated.
    std::map<uint32_t, std::vector<TMXAnimationFrame>> animations;

    bool hasAnimations() const { return !animations.empty(); }
    /// Null when the tile is still.
    const std::vector<TMXAnimationFrame>* animationFor(uint32_t gid) const;
    /// Where a tile lies in the picture, in pixels from its top left; the flip bits are ignored.
    Rect getRectForGID(uint32_t gid) const;
};

/// A layer of tiles. Its tile array is shared, not copied, by whatever draws or reads the layer.
class TMXLayerInfo : public Object {
public:
    std::string name;
    int width = 0;
    int height = 0;
    /// Row-major, row 0 at the top: index x + y * width.
    std::vector<uint16_t> tiles;
    bool visible = true;
    uint8_t opacity = 255;
    /// In tiles.
    Vec2 offset;
    TMXProperties properties;

    Size getLayerSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// A group of objects; each object is its attributes and properties by name.
class TMXObjectGroup : public Object {
public:
    std::string name;
    Vec2 offset;
    TMXProperties properties;
    std::vector<TMXProperties> objects;
};

/// A map file as read: its geometry, layers, tilesets and object groups.
class TMXMapInfo : public Object {
public:
    /// Null when the file is missing or is no map this reader knows: layers must be CSV or base64, raw or zlib
    /// compressed, and hold exactly width x height tiles.
    static Ref<TMXMapInfo> create(const std::string& file);
    /// Pictures are looked for beside `resourcePath`. When the text does not parse or holds no map, `why` (if given)
    /// says so in a few words.
    static Ref<TMXMapInfo> createWithXML(const std::string& xml, const std::string& resourcePath,
                                         std::string* why = nullptr);

    TMXOrientation orientation = TMXOrientation::Orthogonal;
    /// In tiles.
    int width = 0;
    int height = 0;
    /// In pixels.
    Size tileSize;
    std::vector<Ref<TMXLayerInfo>> layers;
    std::vector<Ref<TMXTilesetInfo>> tilesets;
    std::vector<Ref<TMXObjectGroup>> objectGroups;
    TMXProperties properties;
    std::unordered_map<uint32_t, TMXProperties> tileProperties;

    Size getMapSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The first layer of that name, or null.
    TMXLayerInfo* findLayer(const std::string& name) const;
};

} // namespace engine
