/*
 * Moves a set of short-lived particles and draws them as one batch of quads. setSettings chooses
 * the picture and blending, then calls restart, which empties the list and resets the emission
 * counters. While scheduled, update ages and moves the live particles, drops the finished ones and
 * turns elapsed time into whole particles for emit. draw changes no particle; it works out size,
 * colour and place from age each time.
 */
#include "Engine/render/ParticleSystem.h"

#include "Engine/render/ColorMix.h"
#include "Engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Bounds both the counts read from text and the particles due in one update, so the casts to int
// stay in range.
constexpr float kMostParticles = 10000;

bool particlesEnabled = true;

bool parse(const std::string& text, float& number)
{
    return std::sscanf(text.c_str(), "%f", &number) == 1;
}

// Reads through a float, so "12.7" gives 12. The negated test also refuses NaN, and a refused
// value leaves the count as it was.
bool parse(const std::string& text, int& count)
{
    float number = 0;
    if (!parse(text, number) || !(number >= 0 && number <= kMostParticles))
        return false;
    count = static_cast<int>(number);
    return true;
}

/// One number stands for both.
bool parsePair(const std::string& text, float& first, float& second)
{
    // Spaces in the format match any run of blanks, so "1,2" and "1 , 2" read alike. "5" fills
    // only the first number, which is then copied to the second.
    const int read = std::sscanf(text.c_str(), "%f , %f", &first, &second);
    if (read == 1)
        second = first;
    return read >= 1;
}

bool parse(const std::string& text, ParticleSettings::Range& range)
{
    return parsePair(text, range.low, range.high);
}

bool parse(const std::string& text, Vec2& vector)
{
    return parsePair(text, vector.x, vector.y);
}

bool parse(const std::string& text, Color& color)
{
    // Set first because "#rrggbb" fills only three channels and must come out opaque.
    color.a = 255;
    return std::sscanf(text.c_str(), "#%2hhx%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b, &color.a) >= 3;
}

bool parse(const std::string& text, bool& flag)
{
    flag = text == "true" || text == "1";
    return flag || text == "false" || text == "0";
}

bool parse(const std::string& text, std::string& name)
{
    name = text;
    return true;
}

SpriteFrame* softDot()
{
    // Allocated once and never destroyed, so no destructor runs for it at exit.
    static const auto& frame = *new Ref<SpriteFrame>([] {
        constexpr int kSide = 32;
        constexpr float kRadius = kSide / 2.0f;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Measures from pixel centres: pixel 15 lies at 15 + 0.5 - 16 = -0.5, so the dot's
                // middle falls between pixels 15 and 16.
                const float distance = (Vec2(x, y) + Vec2(0.5f - kRadius, 0.5f - kRadius)).length() / kRadius;
                // A corner lies about 1.37 radii out, giving -0.88. Without the clamp, squaring
                // that below would make the corners visible.
                const float strength = std::max(1 - distance * distance, 0.0f);
                image.setPixel(x, y, mixColors(kTransparent, kWhite, strength * strength));
            }
        }
        return makeRef<SpriteFrame>(*Texture::fromImage(std::move(image)));
    }());
    return frame;
}

} // namespace

bool ParticleSettings::set(std::string_view name, const std::string& value)
{
    // The target's type selects the parse overload, and parsing runs only for the matching name. A
    // malformed value matches no later name, so the whole chain gives false.
    const auto field = [&](std::string_view fieldName, auto& target) {
        return name == fieldName && parse(value, target);
    };
    return field("picture", picture) || field("rate", rate) || field("burst", burst) ||
           field("maxParticles", maxParticles) || field("duration", duration) || field("life", life) ||
           field("angle", angle) || field("speed", speed) || field("spin", spin) || field("startSize", startSize) ||
           field("endSize", endSize) || field("spread", spread) || field("gravity", gravity) ||
           field("startColor", startColor) || field("endColor", endColor) || field("additive", additive);
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings)
{
    // Each system has a sequence of its own, the same in every run, and leaves the game's random numbers alone.
    static uint32_t systemsMade = 0;
    // The product wraps, and an odd factor keeps the seeds of different counts different.
    m_random = ++systemsMade * 2654435761U;
    setSettings(settings);
}

void ParticleSystem::setParticlesEnabled(bool enabled)
{
    particlesEnabled = enabled;
}

bool ParticleSystem::areParticlesEnabled()
{
    return particlesEnabled;
}

void ParticleSystem::setSettings(const ParticleSettings& settings)
{
    m_settings = settings;
    // With a null frame, draw shows nothing, while update goes on as usual.
    m_frame = settings.picture.empty() ? softDot() : SpriteFrameCache::instance().find(settings.picture);
    setBlendFunc(settings.additive ? kBlendAdditive : kBlendAlpha);
    restart();
}

void ParticleSystem::setReferenceNode(Node* node)
{
    if (node == m_referenceNode.get())
        return;
    m_referenceNode = node;
    // Origins are stored in the old node's space and would mean other places in the new one.
    m_particles.clear();
}

void ParticleSystem::restart()
{
    m_particles.clear();
    // Room for every particle the system may hold, so that emitting never grows the list while it runs.
    m_particles.reserve(static_cast<size_t>(std::max(m_settings.maxParticles, 0)));
    m_elapsed = 0;
    // The burst is paid out by the next update along with that step's share: burst 30 and rate 20
    // give 40 after half a second, if there is room.
    m_owed = static_cast<float>(m_settings.burst);
    m_emitting = true;
}

Texture* ParticleSystem::getTexture() const
{
    return m_frame ? m_frame->texture() : nullptr;
}

void ParticleSystem::onEnter()
{
    Drawable::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Switching particles off removes the live ones at the next update.
    std::erase_if(m_particles, [](const Particle& one) { return one.age >= one.life || !particlesEnabled; });
    if (!m_emitting)
        return;

    const bool endless = m_settings.duration < 0;
    // The last step counts only the time left: with duration 1 and 0.9 elapsed, a step of 0.25
    // adds 0.1 seconds' worth. Duration 0 emits just the burst.
    m_owed += m_settings.rate * (endless ? seconds : std::min(seconds, m_settings.duration - m_elapsed));
    const float due = std::floor(std::clamp(m_owed, 0.0f, kMostParticles));
    // Keeps the fraction for later: rate 20 at 0.016 seconds owes 0.32 a step, so the fourth step
    // emits 1 and carries 0.28.
    m_owed -= std::floor(m_owed);
    // The debt is settled even while particles are off, so switching them on brings no backlog.
    if (particlesEnabled)
        emit(static_cast<int>(due));

    m_elapsed += seconds;
    m_emitting = endless || m_elapsed < m_settings.duration;
}

void ParticleSystem::emit(int count)
{
    // Particles beyond the free room are dropped, not postponed. This also keeps the list within
    // what restart reserved.
    count = std::min(count, m_settings.maxParticles - static_cast<int>(m_particles.size()));
    if (count <= 0)
        return;

    const Vec2 origin = m_referenceNode ? m_referenceNode->convertToNodeSpace(convertToWorldSpace({})) : Vec2();
    const Vec2 reach = m_settings.spread / 2;
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_particles.emplace_back();
        particle.origin = origin;
        // Braces evaluate left to right, which fixes the order of random draws.
        particle.position = {pick({-reach.x, reach.x}), pick({-reach.y, reach.y})};
        const float speed = pick(m_settings.speed);
        particle.velocity = Vec2(speed, 0).rotated(toRadians(pick(m_settings.angle)));
        particle.life = pick(m_settings.life);
        particle.spin = toRadians(pick(m_settings.spin));
        particle.startSize = pick(m_settings.startSize);
        particle.endSize = pick(m_settings.endSize);
    }
}

float ParticleSystem::pick(ParticleSettings::Range range)
{
    m_random = m_random * 1664525U + 1013904223U;
    // The low bits of such a generator repeat soonest, so they are shifted out. The remaining 24
    // bits fit a float exactly and give a fraction from 0 to just below 1.
    return mix(range.low, range.high, static_cast<float>(m_random >> 8) / (1 << 24));
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform)
{
    if (!renderer.isDrawing() || !particlesEnabled || !m_frame || m_particles.empty())
        return;

    const Size picture = m_frame->size();
    const float longestSide = std::max({picture.width, picture.height, 1.0f});
    const Rect visible = m_frame->visibleRect();
    // Placed relative to the whole picture's centre, so particles turn about that point even when
    // the visible part is off centre.
    const Quad shape = m_frame->quad(visible, {visible.origin - picture.center(), visible.size});
    const Mat4 referenceToWorld = m_referenceNode ? m_referenceNode->getNodeToWorldTransform() : Mat4();

    m_quads.clear();
    for (const Particle& particle : m_particles) {
        // Also covers a life of 0, which would otherwise divide 0 by 0.
        const float progress = particle.age < particle.life ? particle.age / particle.life : 1;
        const float scale = mix(particle.startSize, particle.endSize, progress) / longestSide;
        // Holds scale and rotation together; the corners below use it as x axis and its
        // perpendicular as y axis. The minus makes positive spin clockwise, opposite to angle.
        const Vec2 axis = Vec2(scale, 0).rotated(-particle.spin * particle.age);
        const Color color = mixColors(m_settings.startColor, m_settings.endColor, progress);
        Vec2 center = particle.position;
        // Takes the origin from the reference node through the world into this node's present
        // space, which cancels the emitter's movement since emission.
        if (m_referenceNode)
            center += transform.untransformPoint(referenceToWorld.transformPoint(particle.origin));

        for (Vertex* corner : m_quads.emplace_back(shape).corners()) {
            const Vec2 offset = corner->position;
            corner->position = center + axis * offset.x + Vec2(-axis.y, axis.x) * offset.y;
            corner->color = color;
        }
    }

    Material paint = material();
    paint.stretch = std::max(m_settings.startSize.high, m_settings.endSize.high) / longestSide;
    renderer.drawQuads(paint, m_quads, transform, getDisplayedColor());
}

Node* ParticleSystem::createBlank() const
{
    return create<ParticleSystem>();
}

void ParticleSystem::copyFrom(const Node& source)
{
    setSettings(static_cast<const ParticleSystem&>(source).m_settings);
    // Runs after setSettings, which sets the blending, so what the base copies has the last word.
    Drawable::copyFrom(source);
}

} // namespace engine
