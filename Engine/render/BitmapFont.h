#pragma once

#include "Engine/render/Font.h"
#include "Engine/render/Texture.h"

#include <map>
#include <unordered_map>

namespace engine {

/// A font whose characters are parts of pictures. Characters that it lacks take no room.
class BitmapFont : public Font {
public:
    explicit BitmapFont(std::string file) : Font(std::move(file)) {}

    /// Reads the text form of the common ".fnt" format; null when the file or one of its pages is unusable.
    static Ref<BitmapFont> fromFile(const std::string& file);
    static Ref<BitmapFont> fromCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter);

    float nativeSize() const override { return m_size; }
    float lineHeight(float size) const override { return m_lineHeight * size / m_size; }
    float ascent(float size) const override { return m_ascent * size / m_size; }
    float advance(char32_t character, float size) override;
    float kerning(char32_t left, char32_t right, float size) override;
    Glyph glyph(char32_t character, float size, float outline, int detailLevel) override;

private:
    struct Character {
        Ref<Texture> page;
        /// On the page, from its top left.
        Rect source;
        /// From the pen at the top of the line, rightwards and downwards.
        Vec2 offset;
        float advance = 0;
    };

    std::unordered_map<char32_t, Character> m_characters;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
    float m_size = 0;
    float m_lineHeight = 0;
    float m_ascent = 0;
};

} // namespace engine
