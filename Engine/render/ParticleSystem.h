#pragma once

#include "Engine/render/Drawable.h"
#include "Engine/render/SpriteFrame.h"

#include <string_view>
#include <vector>

namespace engine {

/// What an emitter emits. A range gives each particle a random value between its ends.
struct ParticleSettings {
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Empty is a soft round dot.
    std::string picture;
    /// Particles a second.
    float rate = 20;
    /// Particles emitted at once on starting.
    int burst = 0;
    int maxParticles = 200;
    /// Seconds of emitting; negative is for ever.
    float duration = -1;
    Range life{1, 1};
    /// Degrees anticlockwise from the x axis.
    Range angle{0, 360};
    Range speed{40, 80};
    /// Degrees a second.
    Range spin;
    Range startSize{16, 16};
    Range endSize{4, 4};
    /// Particles start anywhere in a box of this size around the node.
    Vec2 spread;
    Vec2 gravity;
    Color startColor{255, 255, 255, 255};
    Color endColor{255, 255, 255, 0};
    bool additive = false;

    /// Sets a field by its name from text: "3", "1,2" for ranges and vectors, "#rrggbb" or "#rrggbbaa", "true".
    /// False for an unknown name or a malformed value.
    bool set(std::string_view name, const std::string& value);
};

/// Emits and draws particles while it is in the running scene.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {});

    /// The player's switch: while off, no system emits or shows anything.
    static void setParticlesEnabled(bool enabled);
    static bool areParticlesEnabled();

    void setSettings(const ParticleSettings& settings);
    const ParticleSettings& getSettings() const { return m_settings; }

    /// Particles move with the emitter unless they are given a node to stay in, which leaves a trail as the emitter
    /// moves within it. The node is not kept alive.
    void setReferenceNode(Node* node);
    Node* getReferenceNode() const { return m_referenceNode; }

    /// Drops the live particles and emits from the beginning.
    void restart();
    /// Stops emitting; live particles play out.
    void stop() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }
    size_t getParticleCount() const { return m_particles.size(); }

    Texture* getTexture() const override;
    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    struct Particle {
        /// Where the emitter was, in the reference node's space.
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float spin = 0;
        float startSize = 0;
        float endSize = 0;
    };

    void emit(int count);
    float pick(ParticleSettings::Range range);

    ParticleSettings m_settings;
    Ref<SpriteFrame> m_frame;
    WeakRef<Node> m_referenceNode;
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    float m_elapsed = 0;
    float m_owed = 0;
    uint32_t m_random = 0;
    bool m_emitting = true;
};

} // namespace engine
