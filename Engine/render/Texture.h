#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/render/Atlas.h"
#include "Engine/render/Image.h"

#include <array>
#include <string>

namespace engine {

/// A picture. Only its size is known at first; pixels are made when it is drawn, an SVG's as finely as it is shown.
class Texture : public Object {
public:
    enum class Filter : uint8_t { Linear, Nearest };
    enum class Wrap : uint8_t { Clamp, Repeat };

    /// Reads the size from a PNG, JPEG or SVG file; null when it is none of them. Use TextureCache to share textures.
    static Ref<Texture> fromFile(const std::string& file);
    static Ref<Texture> fromImage(Image image);
    /// A clear picture that claims `size` in points, standing in for one still to be fetched.
    static Ref<Texture> placeholder(Size size);

    const std::string& file() const { return m_file; }
    /// In points.
    Size size() const { return m_size; }

    /// Any setting but the default takes the texture out of the shared atlas.
    void setFilter(Filter filter);
    Filter filter() const { return m_filter; }
    void setWrap(Wrap wrap);
    Wrap wrap() const { return m_wrap; }
    void setMipmapped(bool mipmapped);
    bool isMipmapped() const { return m_mipmapped; }

    /// For pictures stored without alpha: a second picture whose red channel supplies it.
    void setAlphaTexture(Texture* texture) { m_alphaTexture = texture; }
    Texture* alphaTexture() const { return m_alphaTexture.get(); }

    /// The pixels for drawing at a density, in the atlas if the settings and the size allow it. Needs a GL context.
    /// The place names no texture while a large picture waits for its turn.
    TexturePlace place(float pixelsPerPoint);
    /// The GL name of a texture that holds this picture alone. Needs a GL context.
    unsigned ownTexture(float pixelsPerPoint = 1);
    /// Binds the picture to a texture unit, for custom commands.
    void bind(int unit);

    static void beginFrame();

    /// Whether pixels were ever made.
    bool wasRasterized() const { return m_rasterized; }

private:
    struct Level {
        TexturePlace place;
        unsigned atlasEpoch = 0;
        GpuHandle own{GpuHandle::Kind::Texture};
    };

    int levelFor(float pixelsPerPoint) const;
    int pixelsAlong(float points, int level) const;
    Image render(int width, int height);
    bool hasDefaultSampling() const;
    void dropOwnTextures();

    std::string m_file;
    Image m_image;
    Size m_size;
    Ref<Texture> m_alphaTexture;
    std::array<Level, DetailLevel::kCount> m_levels;
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Clamp;
    bool m_mipmapped = false;
    bool m_scalable = false;
    bool m_rasterized = false;
};

} // namespace engine
