#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/render/Atlas.h"

#include <string>
#include <string_view>

namespace engine {

class Texture;

inline constexpr const char* kRegularFont = "fonts/regular.ttf";
inline constexpr const char* kBoldFont = "fonts/bold.ttf";
/// Supplies the characters that another TrueType font lacks.
inline constexpr const char* kFallbackFont = "fonts/fallback.ttf";
/// Colour pictures of emoji, named by their code point in lower-case hex ("1f604.svg"). A TrueType text shows the
/// picture in place of the character wherever there is one.
inline constexpr const char* kEmojiFolder = "icon/emoji/";

/// A glyph ready to draw. `area` is in points from the pen on the baseline; it is empty for a blank.
struct Glyph {
    Rect area;
    /// Bitmap fonts name a texture and a part of it; TrueType glyphs are in the atlas.
    Texture* texture = nullptr;
    TexturePlace place;
    /// A picture in its own colours (an emoji): the text's colour leaves it alone, and it has no outline or shadow.
    bool inColour = false;
};

/// Measures and supplies characters. Measuring makes no pixels and does not depend on the screen.
class Font : public Object {
public:
    /// The shared font of a TrueType or ".fnt" file. Null, and recorded, when it is missing or malformed.
    static Font* load(const std::string& file);
    /// A font whose characters are equal cells of a picture, row by row from `firstCharacter`.
    static Font* loadCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter);

    const std::string& file() const { return m_file; }
    /// The size that a bitmap font was drawn for; 0 for TrueType.
    virtual float nativeSize() const { return 0; }

    virtual float lineHeight(float size) const = 0;
    /// From the top of a line to its baseline.
    virtual float ascent(float size) const = 0;
    /// How far the pen moves over a character.
    virtual float advance(char32_t character, float size) = 0;
    virtual float kerning(char32_t left, char32_t right, float size) = 0;
    /// The width of one line of UTF-8.
    float textWidth(std::string_view text, float size);

    /// The character's shape or, with an `outline` above 0, its outline. Needs a GL context.
    virtual Glyph glyph(char32_t character, float size, float outline, int detailLevel) = 0;

protected:
    explicit Font(std::string file) : m_file(std::move(file)) {}

private:
    std::string m_file;
};

} // namespace engine
