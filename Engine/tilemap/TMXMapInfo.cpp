/*
 * Turns the XML text of a tile map into a tree of reference-counted objects holding its tilesets,
 * layers and object groups. Loading by path reads the text, takes the file's directory as the base
 * for pictures, and hands both to the XML entry point, which reads the root's attributes first
 * because tilesets and layers fall back on them. Layer data then passes through CSV parsing, or
 * through base64 with optional inflating, and both ways end in the same narrowing of 32-bit ids to
 * 16 bits. A layer that fails at any step makes the whole map null, so a caller never receives a
 * partly read one.
 */
#include "Engine/tilemap/TMXMapInfo.h"

#include "Engine/core/Log.h"
#include "Engine/core/SaidOnce.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace engine {

namespace {

using tinyxml2::XMLElement;

// The flips take the top three bits of the 32-bit word, in the same order as the `tmx` flags take
// the top three of the stored 16.
constexpr uint32_t kFileFlipHorizontal = 0x80000000U;
constexpr uint32_t kFileFlipVertical = 0x40000000U;
constexpr uint32_t kFileFlipDiagonal = 0x20000000U;
/// Hexagonal maps use the next bit for a rotation that a diamond or square map never has.
constexpr uint32_t kFileGidMask = 0x0FFFFFFFU;

/// The file's 32-bit id in the 16 bits the renderer keeps: the flips at the top, the id in the 13 below.
uint16_t narrowTile(uint32_t value)
{
    // 0x80000005 keeps id 5 here and gains the horizontal flag below, giving 0x8005. The flips are
    // tested on the untouched `value`, as the masks have already cleared them from `tile`.
    uint16_t tile = static_cast<uint16_t>(value & kFileGidMask & tmx::kGidMask);
    if (value & kFileFlipHorizontal)
        tile |= tmx::kFlipHorizontal;
    if (value & kFileFlipVertical)
        tile |= tmx::kFlipVertical;
    if (value & kFileFlipDiagonal)
        tile |= tmx::kFlipDiagonal;
    return tile;
}

// tinyxml2 leaves `value` alone when the attribute is missing or is no number, so the fallback
// stands in both cases.
int intAttribute(const XMLElement& element, const char* name, int fallback = 0)
{
    int value = fallback;
    element.QueryIntAttribute(name, &value);
    return value;
}

float floatAttribute(const XMLElement& element, const char* name, float fallback = 0)
{
    float value = fallback;
    element.QueryFloatAttribute(name, &value);
    return value;
}

// A missing attribute and an empty one both come back as an empty string; callers cannot tell them
// apart.
std::string textAttribute(const XMLElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// Adds to whatever `properties` already holds, and a name met again takes the later value.
void readProperties(const XMLElement& owner, TMXProperties& properties)
{
    const XMLElement* list = owner.FirstChildElement("properties");
    if (!list)
        return;
    for (const XMLElement* property = list->FirstChildElement("property"); property;
         property = property->NextSiblingElement("property")) {
        const char* value = property->Attribute("value");
        // A value may be written as the element's text instead of an attribute. With neither, the
        // name is still stored, with an empty value.
        if (!value)
            value = property->GetText();
        properties[textAttribute(*property, "name")] = value ? value : "";
    }
}

constexpr std::array<int8_t, 256> makeBase64Table()
{
    // Zero is the value of the digit 'A', so characters that are no digit need -1 to be told from
    // it.
    std::array<int8_t, 256> table{};
    for (auto& entry : table)
        entry = -1;
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < digits.size(); ++i)
        table[static_cast<uint8_t>(digits[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kBase64 = makeBase64Table();

/// Skips white space and stops at the padding; false on any other stray character.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& bytes)
{
    // An upper bound, cut to the real length at the end: four digits give three bytes, and up to
    // three left over give at most two more. Ten digits give 7 bytes and get room for 9.
    bytes.resize(text.size() / 4 * 3 + 3);
    size_t written = 0;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int8_t digit = kBase64[static_cast<uint8_t>(c)];
        if (digit < 0) {
            if (c == '=')
                break;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
                continue;
            return false;
        }
        // Old bits run off the top of `buffer` without harm, since only the lowest `bits` are
        // still waiting. For "TW", 19 and 22 make 1238 in 12 bits; shifting by 4 writes 77, and 4
        // bits wait for the next digit.
        buffer = (buffer << 6) | static_cast<uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes[written++] = static_cast<uint8_t>(buffer >> bits);
        }
    }
    bytes.resize(written);
    return true;
}

/// zlib or gzip; the size of the result is known.
bool inflateExactly(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes, size_t expected)
{
    bytes.resize(expected);
    z_stream stream{};
    // 15 is the largest window, and adding 32 makes zlib tell a zlib header from a gzip one by
    // itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(packed.data()); // NOLINT(cppcoreguidelines-pro-type-const-cast): zlib's API
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(expected);
    // One call suffices because the output has room for the full result. Data that would inflate
    // to more never reaches Z_STREAM_END, and data that ends early fails the `total_out` test.
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == expected;
    // Frees zlib's state on failure as well, which is why the result is kept in `whole` first.
    inflateEnd(&stream);
    return whole;
}

// `tiles` must already have its final size, which is the count the text has to match. Runs of
// separators count as one, so line ends and a trailing comma do no harm.
bool readCsv(std::string_view text, std::vector<uint16_t>& tiles)
{
    size_t filled = 0;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        while (at < end && (*at == ',' || *at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
        if (at == end)
            break;
        uint32_t value = 0;
        // Parsing as unsigned 32-bit accepts ids with the top flip bit set and rejects a minus
        // sign. The size test after it comes before the write, so one number too many fails
        // instead of running past the end.
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || filled == tiles.size())
            return false;
        tiles[filled++] = narrowTile(value);
        at = next;
    }
    return filled == tiles.size();
}

// The caller must have ruled out a negative width or height, which the casts to `size_t` would
// turn into huge counts.
bool readLayerData(const XMLElement& data, TMXLayerInfo& layer)
{
    const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    layer.tiles.assign(count, 0);
    const std::string encoding = textAttribute(data, "encoding");
    const std::string compression = textAttribute(data, "compression");
    const char* text = data.GetText();
    // An empty element gives a null text, from which a `string_view` must not be built.
    const std::string_view body = text ? text : "";

    if (encoding == "csv")
        return readCsv(body, layer.tiles);
    if (encoding != "base64")
        return false;

    std::vector<uint8_t> bytes;
    if (!decodeBase64(body, bytes))
        return false;
    if (compression == "zlib" || compression == "gzip") {
        // The packed bytes move out so that `bytes` can receive the inflated ones; after either
        // branch it holds four bytes for each tile, 400 for a 10 x 10 layer.
        std::vector<uint8_t> packed = std::move(bytes);
        if (!inflateExactly(packed, bytes, count * 4))
            return false;
    } else if (!compression.empty() || bytes.size() != count * 4) {
        return false;
    }
    // The file's words are little-endian, as this machine's are.
    static_assert(std::endian::native == std::endian::little);
    const uint8_t* word = bytes.data();
    for (size_t i = 0; i < count; ++i, word += 4) {
        uint32_t value = 0;
        // Copying avoids reading the byte array through a pointer of another type. Bytes 05 00 00
        // 80 become 0x80000005.
        std::memcpy(&value, word, sizeof value);
        layer.tiles[i] = narrowTile(value);
    }
    return true;
}

// An empty name stays empty instead of becoming the directory, which keeps an absent `alphaimage`
// recognisable as absent.
std::string joinPath(const std::string& directory, const std::string& file)
{
    if (file.empty() || directory.empty() || file.front() == '/')
        return file;
    return directory.back() == '/' ? directory + file : directory + "/" + file;
}

// Needs `map.tileSize` set beforehand, as the fallback for the tile size. Tile properties go into
// the map, while animations stay with the tileset.
Ref<TMXTilesetInfo> readTileset(const XMLElement& element, const std::string& resourcePath, TMXMapInfo& map)
{
    auto tileset = makeRef<TMXTilesetInfo>();
    tileset->name = textAttribute(element, "name");
    tileset->firstGid = static_cast<uint32_t>(intAttribute(element, "firstgid", 1));
    tileset->tileSize = {floatAttribute(element, "tilewidth", map.tileSize.width),
                         floatAttribute(element, "tileheight", map.tileSize.height)};
    tileset->spacing = intAttribute(element, "spacing");
    tileset->margin = intAttribute(element, "margin");
    tileset->alphaImage = joinPath(resourcePath, textAttribute(element, "alphaimage"));
    tileset->deferredTexture = intAttribute(element, "deferred") != 0;
    tileset->textureFlipX = intAttribute(element, "flipx") != 0;
    tileset->textureFlipY = intAttribute(element, "flipy") != 0;
    if (const XMLElement* offset = element.FirstChildElement("tileoffset")) {
        tileset->tileOffsetX = intAttribute(*offset, "x");
        tileset->tileOffsetY = intAttribute(*offset, "y");
    }
    if (const XMLElement* image = element.FirstChildElement("image")) {
        tileset->sourceImage = joinPath(resourcePath, textAttribute(*image, "source"));
        tileset->imageSize = {floatAttribute(*image, "width"), floatAttribute(*image, "height")};
    }
    for (const XMLElement* tile = element.FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        // Ids in a tileset count from 0, and adding `firstGid` makes them global: id 4 in a
        // tileset starting at 101 is 105.
        const uint32_t gid = tileset->firstGid + static_cast<uint32_t>(intAttribute(*tile, "id"));
        TMXProperties properties;
        readProperties(*tile, properties);
        if (!properties.empty())
            map.tileProperties[gid] = std::move(properties);
        if (const XMLElement* animation = tile->FirstChildElement("animation")) {
            auto& frames = tileset->animations[gid];
            for (const XMLElement* frame = animation->FirstChildElement("frame"); frame;
                 frame = frame->NextSiblingElement("frame")) {
                // Durations are in milliseconds in the file, so 250 becomes 0.25 seconds.
                frames.push_back({tileset->firstGid + static_cast<uint32_t>(intAttribute(*frame, "tileid")),
                                  static_cast<float>(intAttribute(*frame, "duration")) / 1000.0f});
            }
            // The lookup above created the entry before any frame was read; left empty, it would
            // make `hasAnimations` true for a tile with nothing to show.
            if (frames.empty())
                tileset->animations.erase(gid);
        }
    }
    return tileset;
}

Ref<TMXObjectGroup> readObjectGroup(const XMLElement& element)
{
    auto group = makeRef<TMXObjectGroup>();
    group->name = textAttribute(element, "name");
    group->offset = {floatAttribute(element, "offsetx"), floatAttribute(element, "offsety")};
    readProperties(element, group->properties);
    for (const XMLElement* object = element.FirstChildElement("object"); object;
         object = object->NextSiblingElement("object")) {
        TMXProperties fields;
        for (const tinyxml2::XMLAttribute* attribute = object->FirstAttribute(); attribute;
             attribute = attribute->Next())
            fields[attribute->Name()] = attribute->Value();
        // Read after the attributes into the same map, so a custom property replaces an attribute
        // of the same name.
        readProperties(*object, fields);
        group->objects.push_back(std::move(fields));
    }
    return group;
}

TMXOrientation orientationOf(const std::string& name)
{
    if (name == "isometric")
        return TMXOrientation::Isometric;
    if (name == "hexagonal")
        return TMXOrientation::Hexagonal;
    if (name == "orthogonal")
        return TMXOrientation::Orthogonal;
    // A value outside the enumerators marks an unknown or missing orientation. The map is still
    // returned, so code that switches on it must expect this value.
    return static_cast<TMXOrientation>(-1);
}

// The path in `.file` carries the `resource/` prefix that the path given to `create` leaves out.
const ContentLoaders::Registration maps({
    .name = "the tile map loader",
    .file = [] { return std::string("resource/map/sweep.tmx"); },
    .load = [] { TMXMapInfo::create("map/sweep.tmx"); },
});

} // namespace

// The id is looked up as given, so flip bits must be masked off first. The pointer leads into
// `animations` and lasts as long as its entry.
const std::vector<TMXAnimationFrame>* TMXTilesetInfo::animationFor(uint32_t gid) const
{
    const auto found = animations.find(gid);
    return found == animations.end() ? nullptr : &found->second;
}

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const
{
    gid &= tmx::kGidMask;
    const uint32_t index = gid >= firstGid ? gid - firstGid : 0;
    const int stride = static_cast<int>(tileSize.width) + spacing;
    // The last column has no gap after it, so one spacing is added back before dividing. With
    // 32-pixel tiles, spacing 2, margin 1 and a picture 136 wide, 136 / 34 gives 4 columns;
    // without it, 134 / 34 would give 3. Id 6 with `firstGid` 1 is then index 5, column 1, row 1,
    // at (35, 35).
    const int usable = static_cast<int>(imageSize.width) - margin * 2 + spacing;
    // At least one column, so that a picture of unknown width does not lead to a division by zero
    // below.
    const int columns = stride > 0 ? std::max(usable / stride, 1) : 1;
    const int column = static_cast<int>(index) % columns;
    const int row = static_cast<int>(index) / columns;
    return {static_cast<float>(column * stride + margin),
            static_cast<float>(row * (static_cast<int>(tileSize.height) + spacing) + margin), tileSize.width,
            tileSize.height};
}

// The map keeps ownership; the plain pointer is good only while the layer is held somewhere.
TMXLayerInfo* TMXMapInfo::findLayer(const std::string& name) const
{
    for (const auto& layer : layers) {
        if (layer->name == name)
            return layer;
    }
    return nullptr;
}

Ref<TMXMapInfo> TMXMapInfo::create(const std::string& file)
{
    const std::optional<std::string> text = FileSystem::instance().read(file, "the tile map loader");
    if (!text) {
        log("no map file %s", file.c_str());
        return nullptr;
    }
    // "map/a.tmx" gives "map"; a name without a slash gives an empty directory, and picture names
    // then stay as written.
    const size_t slash = file.rfind('/');
    std::string why;
    Ref<TMXMapInfo> map = createWithXML(*text, slash == std::string::npos ? "" : file.substr(0, slash), &why);
    if (!map) {
        // Asked for again as the view moves: said once a file.
        static SaidOnce named;
        if (named.first(file))
            log("the map file %s cannot be read: %s", file.c_str(), why.c_str());
    }
    return map;
}

Ref<TMXMapInfo> TMXMapInfo::createWithXML(const std::string& xml, const std::string& resourcePath, std::string* why)
{
    // Each refusal leaves through here, so a null result comes with a reason whenever the caller
    // gave a place for it.
    const auto refuse = [why](std::string reason) -> Ref<TMXMapInfo> {
        if (why)
            *why = std::move(reason);
        return nullptr;
    };
    tinyxml2::XMLDocument document;
    if (!XmlReader::parse(document, xml))
        return refuse(XmlReader::reason(document));
    const XMLElement* root = document.FirstChildElement("map");
    if (!root)
        return refuse("it holds no <map> element");

    auto map = makeRef<TMXMapInfo>();
    map->orientation = orientationOf(textAttribute(*root, "orientation"));
    map->width = intAttribute(*root, "width");
    map->height = intAttribute(*root, "height");
    map->tileSize = {floatAttribute(*root, "tilewidth"), floatAttribute(*root, "tileheight")};
    if (map->width < 0 || map->height < 0)
        return refuse("its size is negative");
    readProperties(*root, map->properties);

    for (const XMLElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const std::string_view kind = element->Name();
        if (kind == "tileset") {
            map->tilesets.push_back(readTileset(*element, resourcePath, *map));
        } else if (kind == "layer") {
            auto layer = makeRef<TMXLayerInfo>();
            layer->name = textAttribute(*element, "name");
            // A layer without its own size takes the map's, which is why the root's attributes are
            // read before this loop.
            layer->width = intAttribute(*element, "width", map->width);
            layer->height = intAttribute(*element, "height", map->height);
            layer->visible = intAttribute(*element, "visible", 1) != 0;
            // Clamping comes before the cast, as converting a float outside the range of `uint8_t`
            // is undefined. The fraction is cut off: 0.5 becomes 127.
            layer->opacity = static_cast<uint8_t>(std::clamp(floatAttribute(*element, "opacity", 1), 0.0f, 1.0f) * 255);
            // The file gives pixels and the layer keeps tiles, so 16 pixels on a 32-pixel tile is
            // 0.5. The lower bound of 1 avoids dividing by zero when the map gives no tile size.
            layer->offset = {floatAttribute(*element, "offsetx") / std::max(map->tileSize.width, 1.0f),
                             floatAttribute(*element, "offsety") / std::max(map->tileSize.height, 1.0f)};
            readProperties(*element, layer->properties);
            const XMLElement* data = element->FirstChildElement("data");
            // The order matters: the sizes and `data` are checked before `readLayerData` relies on
            // them.
            if (layer->width < 0 || layer->height < 0 || !data || !readLayerData(*data, *layer)) {
                log("map layer %s cannot be read", layer->name.c_str());
                return refuse("its layer " + layer->name + " cannot be read");
            }
            map->layers.push_back(std::move(layer));
        } else if (kind == "objectgroup") {
            map->objectGroups.push_back(readObjectGroup(*element));
        }
    }
    return map;
}

} // namespace engine
