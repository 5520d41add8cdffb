/*
 * Hands out shared fonts from one map that lasts the whole run. Both loaders pass a key and a
 * maker to `cached`, which runs the maker only when the key is not in the map yet.
 */
#include "Engine/render/Font.h"

#include "Engine/core/MissingResources.h"
#include "Engine/render/BitmapFont.h"
#include "Engine/render/TextLayout.h"
#include "Engine/render/TrueTypeFont.h"

#include <functional>
#include <unordered_map>

namespace engine {

namespace {

/// Fonts stay for the whole run, so labels hold them by plain pointer.
Font* cached(const std::string& key, const std::function<Ref<Font>()>& make)
{
    static auto& fonts = *new std::unordered_map<std::string, Ref<Font>>;
    if (const auto known = fonts.find(key); known != fonts.end())
        return known->second;
    const Ref<Font> font = make();
    // A failed load is not stored, so the next request for the same key tries again.
    if (font)
        fonts.emplace(key, font);
    return font;
}

} // namespace

Font* Font::load(const std::string& file)
{
    return cached(file, [&file]() -> Ref<Font> {
        Ref<Font> font =
            file.ends_with(".fnt") ? Ref<Font>(BitmapFont::fromFile(file)) : Ref<Font>(makeRef<TrueTypeFont>(file));
        if (!font)
            MissingResources::report("font", file);
        return font;
    });
}

Font* Font::loadCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter)
{
    // The key holds everything that shapes the font, so one picture cut in two ways gives two
    // fonts. The character goes in as a number: '0' becomes 48.
    const std::string key = picture + '>' + std::to_string(cell.width) + 'x' + std::to_string(cell.height) + '>' +
                            std::to_string(firstCharacter);
    return cached(key, [&] { return Ref<Font>(BitmapFont::fromCharacterMap(picture, cell, firstCharacter)); });
}

float Font::textWidth(std::string_view text, float size)
{
    return breakLine(text, 0, *this, size, 0).width;
}

} // namespace engine
