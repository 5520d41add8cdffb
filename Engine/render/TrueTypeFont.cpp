#include "Engine/render/TrueTypeFont.h"

#include "Engine/io/FileSystem.h"
#include "Engine/render/Image.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace engine {

namespace {

constexpr std::string_view kAskedBy = "the font loader";

constexpr int kMeasuringSize = 2000;
constexpr float kLargestPixelSize = 256;
constexpr float kLargestOutlinePixels = 64;
constexpr float kSpacesPerTab = 4;
/// Kerning is for alphabets; beyond them it is not even looked up.
constexpr char32_t kLastKernedCharacter = 0x52F;
/// Emoji lie above the alphabets and the common punctuation.
constexpr char32_t kFirstEmoji = 0x2100;
/// An emoji picture is a square of one em, standing this far below the baseline, with room on either side.
constexpr float kPictureDescent = 0.14f;
constexpr float kPictureSide = 1.0f;
constexpr float kPictureAdvance = 1.1f;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& bytes)
{
    if (bytes.empty() || (!TTF_WasInit() && TTF_Init() != 0))
        return {nullptr, TTF_CloseFont};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize), TTF_CloseFont);
    if (face)
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

float toEms(int pixels)
{
    return static_cast<float>(pixels) / kMeasuringSize;
}

/// Where the picture of an emoji would be; empty for a character that is no emoji.
std::string emojiFile(char32_t character)
{
    if (character < kFirstEmoji)
        return {};
    char name[16];
    std::snprintf(name, sizeof name, "%x.svg", static_cast<unsigned>(character));
    return std::string(kEmojiFolder) + name;
}

/// Control characters, zero-width marks and variation selectors.
bool takesNoRoom(char32_t character)
{
    return character < ' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

} // namespace

struct TrueTypeFont::Faces {
    std::string bytes;
    Face measuring{nullptr, TTF_CloseFont};
    /// Opened for the first glyph drawn, and resized as needed.
    Face drawing{nullptr, TTF_CloseFont};
};

TrueTypeFont::TrueTypeFont(std::string file) : Font(std::move(file)), m_faces(std::make_unique<Faces>()) {}

TrueTypeFont::~TrueTypeFont() = default;

bool TrueTypeFont::init()
{
    m_faces->bytes = FileSystem::instance().read(file(), kAskedBy).value_or("");
    m_faces->measuring = openFace(m_faces->bytes);
    if (!m_faces->measuring)
        return false;
    // Some fonts state no room between their lines.
    constexpr float kMinLineHeight = 1.2f;
    const float ownHeight = toEms(TTF_FontHeight(m_faces->measuring.get()));
    m_lineHeight = std::max(ownHeight, kMinLineHeight);
    m_ascent = toEms(TTF_FontAscent(m_faces->measuring.get())) + (m_lineHeight - ownHeight) / 2;
    // The printable ASCII characters that the font holds are measured as it loads: a text that shows one of them for
    // the first time, as a count does when a digit comes up that it had not shown, then measures it without the
    // library's allocations in the frame that changes it.
    for (char32_t character = ' '; character < 0x7F; ++character) {
        if (provides(character))
            metricsOf(character);
    }
    return true;
}

float TrueTypeFont::kerning(char32_t left, char32_t right, float size)
{
    if (left <= ' ' || right <= ' ' || left > kLastKernedCharacter || right > kLastKernedCharacter)
        return 0;
    return toEms(TTF_GetFontKerningSizeGlyphs32(m_faces->measuring.get(), left, right)) * size;
}

Glyph TrueTypeFont::glyph(char32_t character, float size, float outline, int detailLevel)
{
    if (character == ' ' || takesNoRoom(character) || size <= 0)
        return {};

    const float pixelSize = std::clamp(std::round(size * DetailLevel::scaleOf(detailLevel)), 1.0f, kLargestPixelSize);
    const float pointsPerPixel = size / pixelSize;
    const float outlinePixels =
        outline > 0 ? std::clamp(std::round(outline / pointsPerPixel), 1.0f, kLargestOutlinePixels) : 0;

    const Metrics& metrics = metricsOf(character);
    if (metrics.picture && outline > 0)
        return {};
    TrueTypeFont& supplier = *metrics.supplier;
    Glyph result = supplier.rasterized(character, static_cast<int>(pixelSize), static_cast<int>(outlinePixels));
    result.area = {result.area.origin * pointsPerPixel, result.area.size * pointsPerPixel};
    return result;
}

const TrueTypeFont::Metrics& TrueTypeFont::metricsOf(char32_t character)
{
    Metrics& metrics = character < m_asciiMetrics.size() ? m_asciiMetrics[character] : m_otherMetrics[character];
    if (!metrics.supplier)
        metrics = lookUp(character);
    return metrics;
}

TrueTypeFont::Metrics TrueTypeFont::lookUp(char32_t character)
{
    if (character == '\t')
        return {this, metricsOf(' ').advance * kSpacesPerTab};
    if (takesNoRoom(character))
        return {this, 0};
    if (const std::string picture = emojiFile(character);
        !picture.empty() && FileSystem::instance().exists(picture, kAskedBy))
        return {this, kPictureAdvance, true};

    TrueTypeFont* supplier = this;
    if (!provides(character) && FileSystem::instance().exists(kFallbackFont, kAskedBy)) {
        auto* fallback = dynamic_cast<TrueTypeFont*>(Font::load(kFallbackFont));
        if (fallback && fallback->provides(character))
            supplier = fallback;
    }
    int advance = 0;
    TTF_GlyphMetrics32(supplier->m_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return {supplier, toEms(advance)};
}

bool TrueTypeFont::provides(char32_t character) const
{
    return TTF_GlyphIsProvided32(m_faces->measuring.get(), character) != 0;
}

const Glyph& TrueTypeFont::rasterized(char32_t character, int pixelSize, int outlinePixels)
{
    if (std::exchange(m_glyphsEpoch, Atlas::instance().epoch()) != Atlas::instance().epoch())
        m_glyphs.clear();
    const auto [entry, added] = m_glyphs.try_emplace({character, pixelSize, outlinePixels});
    if (added)
        entry->second = metricsOf(character).picture ? rasterizePicture(character, pixelSize)
                                                     : rasterize(character, pixelSize, outlinePixels);
    return entry->second;
}

Glyph TrueTypeFont::rasterizePicture(char32_t character, int pixelSize)
{
    const int side = std::max(static_cast<int>(std::round(kPictureSide * static_cast<float>(pixelSize))), 1);
    const Image picture =
        Image::rasterize(FileSystem::instance().read(emojiFile(character), kAskedBy).value_or(""), side, side);
    if (picture.empty())
        return {};
    const float left = (kPictureAdvance - kPictureSide) / 2 * static_cast<float>(pixelSize);
    const float bottom = -kPictureDescent * static_cast<float>(pixelSize);
    Glyph glyph{Rect({left, bottom}, Size(static_cast<float>(side), static_cast<float>(side))), nullptr,
                Atlas::instance().add(picture)};
    glyph.inColour = true;
    return glyph;
}

Glyph TrueTypeFont::rasterize(char32_t character, int pixelSize, int outlinePixels)
{
    if (!m_faces->drawing)
        m_faces->drawing = openFace(m_faces->bytes);
    TTF_Font* face = m_faces->drawing.get();
    if (!face)
        return {};
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelSize);

    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr) != 0 || right <= left)
        return {};

    // The surface is a whole line high, and grows for ink above the line, left of the pen, or in the outline.
    const int penX = std::max(-left, 0) + outlinePixels;
    const int baseline = std::max(TTF_FontAscent(face), top) + outlinePixels;
    TTF_SetFontOutline(face, outlinePixels);
    const Image line = Image::adopt(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));

    const int margin = outlinePixels + 2;
    const Size size(right - left + 2 * margin, top - bottom + 2 * margin);
    const Image ink = line.cropped(penX + left - margin, baseline - top - margin, static_cast<int>(size.width),
                                   static_cast<int>(size.height));
    return {Rect({left - margin, bottom - margin}, size), nullptr, Atlas::instance().add(ink)};
}

} // namespace engine
