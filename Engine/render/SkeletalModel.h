#pragma once

#include "Engine/render/Drawable.h"
#include "Engine/render/SkeletonData.h"

#include <functional>
#include <map>

namespace engine {

/// A 2D figure of pictures on bones. Its origin is the node's position; it animates while in the running scene.
class SkeletalModel : public Drawable {
public:
    /// Receives the track. It may replace itself, start another animation or remove the model.
    using Listener = std::function<void(int track)>;

    /// For `create<SkeletalModel>(...)`, which gives null when the files cannot be loaded.
    /// `scale` sizes the figure and leaves the node's own scale alone.
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);

    /// Starts an animation; higher tracks are applied on top of lower ones. False for an unknown name.
    bool setAnimation(int track, const std::string& name, bool loop);
    /// The animation that the track plays or ended on; empty when it has none.
    std::string getAnimationName(int track) const;
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    /// Called when an animation that does not loop has run out; the figure keeps its last pose.
    void setEndListener(Listener listener) { m_endListener = std::move(listener); }
    /// Called after each pass of any animation, before the end listener.
    void setCompleteListener(Listener listener) { m_completeListener = std::move(listener); }

    /// A bone's origin in the node's space, as now posed; (0, 0) for an unknown name.
    Vec2 getBonePosition(const std::string& name);
    /// The box in the node's space around the pictures that the figure draws, as now posed; empty when it draws none.
    Rect getPoseBox();

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Playback {
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
        bool loop = false;
        bool ended = false;
    };

    struct PosedBone {
        SkeletonData::Pose local;
        Mat4 transform;
        float opacity = 1;
    };

    void poseBones();

    Ref<SkeletonData> m_data;
    std::map<int, Playback> m_tracks;
    std::vector<PosedBone> m_bones;
    Listener m_endListener;
    Listener m_completeListener;
    float m_figureScale = 1;
    float m_timeScale = 1;
};

} // namespace engine
