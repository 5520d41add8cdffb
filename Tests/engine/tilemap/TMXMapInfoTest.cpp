/*
 * Builds small tile maps as XML text and checks what the parser makes of them. The helpers do the
 * reverse of the parser's work: words turns tile numbers into bytes, deflated packs them, base64
 * makes them text, and map wraps the layers in a complete document. The tests then cover three
 * things: the encodings of tile data, the rest of a map's contents, and input that has to be
 * refused as a whole.
 */
#include "Engine/tilemap/TMXMapInfo.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace engine;

namespace {

// Packs three bytes into 24 bits and writes them as four digits of 6 bits, with = in place of
// digits that have no byte behind them. The single byte 1 becomes 0x010000, digits 0 and 16, so
// AQ==.
std::string base64(const std::string& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Going through uint8_t keeps bytes from 0x80 up from being sign-extended and filling the
        // upper bits.
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<uint8_t>(bytes[i + 2]);
        text += kDigits[group >> 18 & 63];
        text += kDigits[group >> 12 & 63];
        text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return text;
}

// Writes the lowest byte first whatever the machine's own order: 0x80000002 becomes 02 00 00 80.
std::string words(const std::vector<uint32_t>& values)
{
    std::string bytes;
    for (const uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift & 0xFF);
    }
    return bytes;
}

std::string deflated(const std::string& bytes)
{
    // An upper bound for the packed size. compress needs it as the room available and replaces it
    // with the length written, to which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

// A 2 by 2 map with one tileset and one object group. The extras go inside the tileset's opening
// tag, so they must be attributes; layers go between the tileset and the objects.
std::string map(const std::string& layers, const std::string& tilesetExtras = "")
{
    return R"(<map orientation="isometric" width="2" height="2" tilewidth="64" tileheight="32">
  <properties><property name="kind" value="world"/></properties>
  <tileset firstgid="1" name="ground" tilewidth="64" tileheight="32" spacing="2" margin="1" )" +
           tilesetExtras + R"(>
    <tileoffset x="3" y="-4"/>
    <image source="ground.png" width="133" height="67"/>
    <tile id="2"><properties><property name="water" value="1"/></properties>
      <animation><frame tileid="2" duration="500"/><frame tileid="3" duration="250"/></animation></tile>
  </tileset>)" +
           layers + R"(<objectgroup name="spots"><object name="gate" x="5" y="6"/></objectgroup></map>)";
}

} // namespace

TEST(TMXMapInfo, ReadsEveryEncodingIntoSixteenBitsWithTheFlipsOnTop)
{
    // The top three bits are flips and the rest is the tile number. In 16 bits the flips move to
    // the top three again, so 0x80000002 becomes 0x8002 and 0xE0000004 becomes 0xE004.
    const std::vector<uint32_t> tiles = {1, 0x80000002U, 0x40000003U | 0x20000000U, 0xE0000004U};
    const std::string raw = words(tiles);
    const std::vector<std::pair<std::string, std::string>> encodings = {
        {"csv", "1,2147483650,\n1610612739, 3758096388"},
        {"base64", base64(raw)},
        {R"(base64" compression="zlib)", base64(deflated(raw))},
    };
    for (const auto& [encoding, body] : encodings) {
        SCOPED_TRACE(encoding);
        const auto info =
            TMXMapInfo::createWithXML(map(R"(<layer name="normal" width="2" height="2"><data encoding=")" + encoding +
                                          "\">" + body + "</data></layer>"),
                                      "map");
        ASSERT_TRUE(info);
        // Stops the test here if the layer is missing, since the next line indexes it.
        ASSERT_EQ(info->layers.size(), 1U);
        EXPECT_EQ(info->layers[0]->tiles, (std::vector<uint16_t>{1, 0x8002, 0x4000 | 0x2000 | 3, 0xE004}));
    }
}

TEST(TMXMapInfo, KeepsTilesetsPropertiesAnimationsAndObjects)
{
    const auto info = TMXMapInfo::createWithXML(
        map(R"(<layer name="a" width="2" height="2" visible="0" opacity="0.5"><data encoding="csv">1,2,3,4</data></layer>)",
            R"(alphaimage="ground_alpha.png" deferred="1" flipx="1")"),
        "map");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->orientation, TMXOrientation::Isometric);
    EXPECT_EQ(info->properties.at("kind"), "world");
    const TMXTilesetInfo& tileset = *info->tilesets.at(0);
    // Image names are put under the directory given as the second argument.
    EXPECT_EQ(tileset.sourceImage, "map/ground.png");
    EXPECT_EQ(tileset.alphaImage, "map/ground_alpha.png");
    EXPECT_TRUE(tileset.deferredTexture);
    EXPECT_TRUE(tileset.textureFlipX);
    EXPECT_FALSE(tileset.textureFlipY);
    EXPECT_EQ(tileset.tileOffsetX, 3);
    EXPECT_EQ(tileset.tileOffsetY, -4);
    // Two columns fit in 133 pixels with a margin of 1 and a spacing of 2; the flip bits do not move a tile.
    EXPECT_EQ(tileset.getRectForGID(4 | tmx::kFlipHorizontal), Rect(67, 35, 64, 32));
    // Ids within a tileset start at 0, while map-wide numbers start at firstgid, here 1. Tile 2 is
    // therefore looked up as 3, and its second frame, tile 3, as 4. Durations change from
    // milliseconds to seconds.
    ASSERT_NE(tileset.animationFor(3), nullptr);
    EXPECT_EQ(tileset.animationFor(3)->at(1).gid, 4U);
    EXPECT_FLOAT_EQ(tileset.animationFor(3)->at(1).seconds, 0.25f);
    EXPECT_EQ(info->tileProperties.at(3).at("water"), "1");
    EXPECT_FALSE(info->layers[0]->visible);
    // 0.5 * 255 is 127.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(info->layers[0]->opacity, 127);
    EXPECT_EQ(info->objectGroups.at(0)->objects.at(0).at("name"), "gate");
}

TEST(TMXMapInfo, RefusesWhatItCannotReadWhole)
{
    // A 2 by 2 layer needs exactly four tiles, so three and five both fail. AAAA decodes to three
    // zero bytes: too few for four tiles of 4 bytes, and no zlib header either. The last layer
    // names no encoding.
    for (const std::string layer : {
             R"(<layer name="a" width="2" height="2"><data encoding="csv">1,2,3</data></layer>)",
             R"(<layer name="a" width="2" height="2"><data encoding="csv">1,2,3,4,5</data></layer>)",
             R"(<layer name="a" width="2" height="2"><data encoding="base64">AAAA</data></layer>)",
             R"(<layer name="a" width="2" height="2"><data encoding="base64" compression="zlib">AAAA</data></layer>)",
             R"(<layer name="a" width="2" height="2"><data>1</data></layer>)",
         }) {
        SCOPED_TRACE(layer);
        EXPECT_FALSE(TMXMapInfo::createWithXML(map(layer), ""));
    }
    // Broken XML and a path without a file must also give an empty result that the caller can
    // test.
    EXPECT_FALSE(TMXMapInfo::createWithXML("<map", ""));
    EXPECT_FALSE(TMXMapInfo::create("map/none.tmx"));
}
