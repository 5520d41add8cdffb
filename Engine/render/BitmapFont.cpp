#include "Engine/render/BitmapFont.h"

#include "Engine/io/FileSystem.h"
#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/TextureCache.h"

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

/// One line of a font file: a word, then `key=value` pairs.
struct Record {
    std::string line;

    bool is(const std::string& word) const { return line.starts_with(word + ' '); }

    int number(const std::string& key) const
    {
        const size_t at = line.find(' ' + key + '=');
        return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + key.size() + 2);
    }

    char32_t character(const std::string& key) const { return static_cast<char32_t>(number(key)); }
    Vec2 pair(const std::string& first, const std::string& second) const { return {number(first), number(second)}; }

    std::string quoted(const std::string& key) const
    {
        const size_t at = line.find(' ' + key + "=\"");
        if (at == std::string::npos)
            return {};
        const size_t begin = at + key.size() + 3;
        return line.substr(begin, line.find('"', begin) - begin);
    }
};

} // namespace

Ref<BitmapFont> BitmapFont::fromFile(const std::string& file)
{
    auto font = makeRef<BitmapFont>(file);
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    std::map<int, Texture*> pages;

    std::istringstream lines(FileSystem::instance().read(file, "the bitmap font loader").value_or(""));
    // The pictures of its pages are named by the font file.
    const FileSystem::NamedBy namedBy(file);
    for (Record record; std::getline(lines, record.line);) {
        if (record.is("info")) {
            font->m_size = std::abs(static_cast<float>(record.number("size")));
        } else if (record.is("common")) {
            font->m_lineHeight = static_cast<float>(record.number("lineHeight"));
            font->m_ascent = static_cast<float>(record.number("base"));
        } else if (record.is("page")) {
            pages[record.number("id")] = TextureCache::instance().tryLoad(folder + record.quoted("file"));
        } else if (record.is("char")) {
            Texture* page = pages[record.number("page")];
            if (!page)
                return nullptr;
            const Rect source(record.pair("x", "y"), Size(record.number("width"), record.number("height")));
            font->m_characters[record.character("id")] = {page, source, record.pair("xoffset", "yoffset"),
                                                          static_cast<float>(record.number("xadvance"))};
        } else if (record.is("kerning")) {
            font->m_kernings[{record.character("first"), record.character("second")}] =
                static_cast<float>(record.number("amount"));
        }
    }

    if (font->m_size == 0)
        font->m_size = font->m_lineHeight;
    return font->m_lineHeight > 0 && !font->m_characters.empty() ? font : nullptr;
}

Ref<BitmapFont> BitmapFont::fromCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter)
{
    const SpriteFrame* frame = SpriteFrameCache::instance().find(picture);
    if (!frame || cell.width < 1 || cell.height < 1)
        return nullptr;

    auto font = makeRef<BitmapFont>(picture);
    font->m_size = font->m_lineHeight = font->m_ascent = cell.height;
    const auto columns = static_cast<int>(frame->rect().size.width / cell.width);
    const auto rows = static_cast<int>(frame->rect().size.height / cell.height);
    for (int index = 0; index < columns * rows; ++index) {
        const Vec2 place(index % columns, index / columns);
        const Vec2 corner = frame->rect().origin + Vec2(place.x * cell.width, place.y * cell.height);
        font->m_characters[firstCharacter + index] = {frame->texture(), Rect(corner, cell), {}, cell.width};
    }
    return font;
}

float BitmapFont::advance(char32_t character, float size)
{
    const auto entry = m_characters.find(character);
    return entry == m_characters.end() ? 0 : entry->second.advance * size / m_size;
}

float BitmapFont::kerning(char32_t left, char32_t right, float size)
{
    const auto entry = m_kernings.find({left, right});
    return entry == m_kernings.end() ? 0 : entry->second * size / m_size;
}

Glyph BitmapFont::glyph(char32_t character, float size, float outline, int)
{
    const auto entry = m_characters.find(character);
    if (entry == m_characters.end() || outline > 0)
        return {};

    const auto& [page, source, offset, advance] = entry->second;
    const float scale = size / m_size;
    const Vec2 corner(offset.x, m_ascent - offset.y - source.size.height);
    const Size whole = page->size();
    const TexturePlace part{0, source.minX() / whole.width, source.minY() / whole.height,
                            source.size.width / whole.width, source.size.height / whole.height};
    return {Rect(corner * scale, source.size * scale), page, part};
}

} // namespace engine
