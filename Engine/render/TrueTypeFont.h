#pragma once

#include "Engine/render/Font.h"

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace engine {

/// A scalable font. It is measured once, unhinted, at a large size, so that widths scale exactly.
class TrueTypeFont : public Font {
public:
    explicit TrueTypeFont(std::string file);
    ~TrueTypeFont() override;
    bool init();

    float lineHeight(float size) const override { return m_lineHeight * size; }
    float ascent(float size) const override { return m_ascent * size; }
    float advance(char32_t character, float size) override { return metricsOf(character).advance * size; }
    float kerning(char32_t left, char32_t right, float size) override;
    Glyph glyph(char32_t character, float size, float outline, int detailLevel) override;

private:
    struct Faces;

    struct Metrics {
        /// This font or the fallback; null until the character was looked up.
        TrueTypeFont* supplier = nullptr;
        /// In ems.
        float advance = 0;
        /// The character is drawn as its emoji picture.
        bool picture = false;
    };

    const Metrics& metricsOf(char32_t character);
    Metrics lookUp(char32_t character);
    bool provides(char32_t character) const;
    /// The glyph with its area in pixels.
    const Glyph& rasterized(char32_t character, int pixelSize, int outlinePixels);
    Glyph rasterize(char32_t character, int pixelSize, int outlinePixels);
    Glyph rasterizePicture(char32_t character, int pixelSize);

    std::unique_ptr<Faces> m_faces;
    float m_lineHeight = 0;
    float m_ascent = 0;
    std::array<Metrics, 128> m_asciiMetrics;
    std::unordered_map<char32_t, Metrics> m_otherMetrics;
    std::map<std::tuple<char32_t, int, int>, Glyph> m_glyphs;
    unsigned m_glyphsEpoch = 0;
};

} // namespace engine
