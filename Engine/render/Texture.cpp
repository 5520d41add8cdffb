/*
 * Makes a picture's pixels on demand, for each detail level, and puts them in the shared atlas or
 * in a GL texture of their own. place chooses between the two, and both ways go through render,
 * which reads the file anew or starts from the stored image. The time render takes is summed over
 * all textures, and place consults that sum to put off further large pictures until beginFrame
 * clears it.
 */
#include "Engine/render/Texture.h"

#include "Engine/core/Clock.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/PictureHeader.h"
#include "Engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kAskedBy = "the texture cache";

/// Rasterising is slow, so a picture is enlarged no further than this, and a large one is not oversampled.
constexpr float kLargestEnlargedSide = 2048;
constexpr float kLargePictureArea = 400 * 400;
constexpr float kLargePictureDetail = 0.75f;

constexpr int64_t kFrameBudgetMicros = 12'000;
int64_t microsSpentInFrame = 0;

int powerOfTwoFor(int pixels)
{
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels)));
}

} // namespace

Ref<Texture> Texture::fromFile(const std::string& file)
{
    // The bytes serve only to read the header and are then let go; render reads the file again for
    // each set of pixels. An unreadable file and an unknown format both end in null.
    const auto bytes = FileSystem::instance().read(file, kAskedBy);
    const auto header = bytes ? readPictureHeader(*bytes) : std::nullopt;
    if (!header)
        return nullptr;

    auto texture = makeRef<Texture>();
    texture->m_file = file;
    texture->m_size = header->size;
    texture->m_scalable = header->scalable;
    return texture;
}

Ref<Texture> Texture::fromImage(Image image)
{
    auto texture = makeRef<Texture>();
    // The size is taken before the image is moved from. One pixel counts as one point here.
    texture->m_size = {static_cast<float>(image.width()), static_cast<float>(image.height())};
    texture->m_image = std::move(image);
    return texture;
}

Ref<Texture> Texture::placeholder(Size size)
{
    Ref<Texture> texture = fromImage(Image(1, 1));
    texture->m_size = size;
    return texture;
}

void Texture::setFilter(Filter filter)
{
    // Filter, wrap and mipmaps are fixed when a GL texture is created, so a real change discards
    // those made and ownTexture builds them again when asked. Atlas places may stay, as place
    // passes over them while the sampling is not the default.
    if (std::exchange(m_filter, filter) != filter)
        dropOwnTextures();
}

void Texture::setWrap(Wrap wrap)
{
    if (std::exchange(m_wrap, wrap) != wrap)
        dropOwnTextures();
}

void Texture::setMipmapped(bool mipmapped)
{
    if (std::exchange(m_mipmapped, mipmapped) != mipmapped)
        dropOwnTextures();
}

// Has to run once per frame: with asynchronous loading on, a budget that is spent and never
// cleared would keep large pictures waiting.
void Texture::beginFrame()
{
    microsSpentInFrame = 0;
}

TexturePlace Texture::place(float pixelsPerPoint)
{
    const int index = levelFor(pixelsPerPoint);
    Level& level = m_levels[index];
    Atlas& atlas = Atlas::instance();
    if (hasDefaultSampling()) {
        // A place holds only for the atlas epoch it was made in; after a change of epoch the
        // picture is rendered and added again.
        if (level.atlasEpoch == atlas.epoch())
            return level.place;

        const int width = pixelsAlong(m_size.width, index);
        const int height = pixelsAlong(m_size.height, index);
        if (Atlas::accepts(width, height)) {
            level.place = atlas.add(render(width, height));
            level.atlasEpoch = atlas.epoch();
            return level.place;
        }
    }

    // Until there is time, another level's texture stands in, coarser or finer, or 0 if none
    // exists. The budget is checked before rendering, so one picture may overrun it. Atlas
    // pictures never wait, but their time counts.
    if (!level.own && microsSpentInFrame > kFrameBudgetMicros && TextureCache::instance().isLoadASync()) {
        const auto other = std::find_if(m_levels.begin(), m_levels.end(), [](Level& made) { return made.own.name(); });
        return {other == m_levels.end() ? 0 : other->own.name()};
    }
    return {ownTexture(pixelsPerPoint)};
}

unsigned Texture::ownTexture(float pixelsPerPoint)
{
    const int index = levelFor(pixelsPerPoint);
    GpuHandle& handle = m_levels[index].own;
    if (handle)
        return handle.name();

    int width = pixelsAlong(m_size.width, index);
    int height = pixelsAlong(m_size.height, index);
    // OpenGL ES 2 repeats and mipmaps only textures whose sides are powers of two.
    if (m_wrap == Wrap::Repeat || m_mipmapped) {
        width = powerOfTwoFor(width);
        height = powerOfTwoFor(height);
    }
    const Image image = render(width, height);

    // Magnification has no mipmap modes in OpenGL, so the mipmap filter is used for minification
    // alone.
    const GLint magnify = m_filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmap = m_filter == Filter::Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = m_wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, handle.create());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmapped ? mipmap : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (m_mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    return handle.name();
}

void Texture::bind(int unit)
{
    // The unit is selected first because ownTexture may itself bind a new texture, which would
    // otherwise land on whichever unit was active. Unit 0 is active again afterwards.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, ownTexture());
    glActiveTexture(GL_TEXTURE0);
}

int Texture::levelFor(float pixelsPerPoint) const
{
    if (!m_scalable)
        return 0;
    // A 500 by 400 picture has an area of 200,000, above the limit of 160,000, so a density of 2
    // is treated as 1.5.
    if (m_size.width * m_size.height > kLargePictureArea)
        pixelsPerPoint *= kLargePictureDetail;

    int level = DetailLevel::forPixelsPerPoint(pixelsPerPoint);
    const float longestSide = std::max(m_size.width, m_size.height);
    // A side of 1500 at scale 2 would need 3000 pixels, so the level drops. Scales of 1 and below
    // are left alone, however large the picture.
    while (DetailLevel::scaleOf(level) > 1 && longestSide * DetailLevel::scaleOf(level) > kLargestEnlargedSide)
        --level;
    return level;
}

int Texture::pixelsAlong(float points, int level) const
{
    const float scale = m_scalable ? DetailLevel::scaleOf(level) : 1;
    // Rounding up and the lower bound of 1 give even an empty size one pixel to upload.
    return std::clamp(static_cast<int>(std::ceil(points * scale)), 1, gpu::maxTextureSize());
}

Image Texture::render(int width, int height)
{
    const int64_t start = Clock::monotonicMicros();
    m_rasterized = true;

    Image image = m_image;
    if (!m_file.empty()) {
        const std::string bytes = FileSystem::instance().read(m_file, kAskedBy).value_or("");
        image = m_scalable ? Image::rasterize(bytes, width, height) : Image::decode(bytes);
        if (image.empty())
            MissingResources::report("picture", m_file);
    }
    // The sides may differ after rounding to powers of two, after clamping, or for a placeholder's
    // single pixel. ownTexture passes the requested sides to OpenGL with this buffer, so they have
    // to match.
    if (image.width() != width || image.height() != height)
        image = image.resized(width, height);

    microsSpentInFrame += Clock::monotonicMicros() - start;
    return image;
}

bool Texture::hasDefaultSampling() const
{
    return m_filter == Filter::Linear && m_wrap == Wrap::Clamp && !m_mipmapped && !m_alphaTexture;
}

void Texture::dropOwnTextures()
{
    for (Level& level : m_levels)
        level.own.reset();
}

} // namespace engine
