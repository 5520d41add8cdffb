#pragma once

#include "Engine/render/Program.h"
#include "Engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

/// Indexed triangles with one material. Attributes are floats, interleaved in the order listed; indices are 16 bits.
struct Mesh {
    struct AttributeInfo {
        Attribute kind;
        int components;

        int byteSize() const { return components * static_cast<int>(sizeof(float)); }
    };

    /// A bone that moves the mesh, with the transform from the mesh's space into the bone's.
    struct Joint {
        size_t bone = 0;
        Mat4 inverseBind;
    };

    static constexpr size_t kMaxJoints = 24;

    std::vector<AttributeInfo> attributes;
    GpuBuffer vertices{GpuBuffer::Target::Vertices};
    GpuBuffer indices{GpuBuffer::Target::Indices};
    int indexCount = 0;
    /// A mesh without a skin has one joint: its own node.
    std::vector<Joint> joints;
    Ref<Texture> texture;
    Vec4 color{1, 1, 1, 1};

    int vertexSize() const;
};

/// The shared, unchanging content of a glTF file: meshes, their tree of bones and the animations.
class Model3D : public Object {
public:
    struct Pose {
        Vec4 translation;
        /// A quaternion.
        Vec4 rotation{0, 0, 0, 1};
        Vec4 scale{1, 1, 1, 0};
    };

    /// Parents come before their children.
    struct Bone {
        int parent = -1;
        Pose rest;
    };

    struct Channel {
        size_t bone = 0;
        Vec4 Pose::*property = nullptr;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    /// A name that is no file itself is served by the ".gltf" or ".glb" file beside it.
    /// Null, and recorded as a missing resource, when the model is absent or malformed.
    static Model3D* load(const std::string& file);

    /// The first animation for an empty name; null when there is none.
    const Animation* findAnimation(const std::string& name) const;
    /// Every bone's transform in the model's space; a null animation gives the rest pose.
    void pose(const Animation* animation, float seconds, std::vector<Mat4>& transforms) const;

    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<Bone> bones;
    std::vector<Animation> animations;
    /// Of the rest pose, seen from the front.
    Rect bounds;
};

} // namespace engine
