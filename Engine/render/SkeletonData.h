#pragma once

#include "Engine/render/SpriteFrame.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

/// The shared content of a 2D skeletal model: bones, the pictures pinned to them, and animations.
/// docs/drawing.md describes the two files.
class SkeletonData : public Object {
public:
    enum Property : uint8_t { X, Y, Rotation, ScaleX, ScaleY, Opacity, PropertyCount };
    using Pose = std::array<float, PropertyCount>;

    /// Parents come before their children.
    struct Bone {
        std::string name;
        int parent = -1;
        Pose setup{};
    };

    struct Attachment {
        size_t bone = 0;
        Ref<SpriteFrame> frame;
        /// In the bone's space.
        Rect area;
        bool additive = false;
    };

    struct Key {
        float time = 0;
        float value = 0;
    };

    /// Adds to a bone's setup position or rotation, or multiplies its scale or opacity.
    struct Track {
        size_t bone = 0;
        Property property = X;
        bool linear = false;
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
    };

    /// Null, and recorded as a missing resource, when a file is absent or malformed.
    static SkeletonData* load(const std::string& skeletonFile, const std::string& atlasFile);

    const Animation* findAnimation(const std::string& name) const;

    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;
};

} // namespace engine
