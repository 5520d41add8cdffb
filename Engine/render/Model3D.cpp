/*
 * Loads models once per requested name and works out where their bones stand at a moment of an
 * animation. load() finds the file, has it read and keeps the result for later calls. pose()
 * starts each bone from its rest pose, replaces the properties that channels animate with sampled
 * values, and joins the result to the parent's transform.
 */
#include "Engine/render/Model3D.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/GltfReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float dot(Vec4 a, Vec4 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Vec4 sample(const Model3D::Channel& channel, float seconds)
{
    const auto& times = channel.times;
    // The first key later than the time asked for. With keys at 0, 1 and 3, second 2 gives index 2
    // and t = (2 - 1) / (3 - 1) = 0.5. Times outside the keys hold the first or last value; a
    // channel needs at least one.
    const auto next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
    if (next == 0)
        return channel.values.front();
    const Vec4 from = channel.values[next - 1];
    if (next == times.size() || channel.stepped)
        return from;

    const Vec4 to = channel.values[next];
    const float t = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    // A quaternion and its negative are the same rotation; the nearer one turns the short way.
    const float sign = channel.property == &Model3D::Pose::rotation && dot(from, to) < 0 ? -1 : 1;
    return {mix(from.x, sign * to.x, t), mix(from.y, sign * to.y, t), mix(from.z, sign * to.z, t),
            mix(from.w, sign * to.w, t)};
}

Mat4 toMatrix(const Model3D::Pose& pose)
{
    const auto& [offset, turn, scale] = pose;
    const Vec3 axis{turn.x, turn.y, turn.z};
    // A zero axis cannot be normalized and means no turn. The angle depends on the ratio of axis
    // length to w, so a blended quaternion need not have length 1.
    const Mat4 rotation =
        axis == Vec3() ? Mat4() : Mat4::rotation(axis.normalized(), 2 * std::atan2(axis.length(), turn.w));
    return Mat4::translation({offset.x, offset.y, offset.z}) * rotation * Mat4::scaling({scale.x, scale.y, scale.z});
}

std::string locateModel(const std::string& name)
{
    // For "hero.obj" this tries "hero.obj", "hero.gltf" and "hero.glb" in turn.
    const std::string stem = name.substr(0, name.rfind('.'));
    for (const std::string& candidate : {name, stem + ".gltf", stem + ".glb"}) {
        if (FileSystem::instance().exists(candidate, "the model loader"))
            return candidate;
    }
    return {};
}

} // namespace

int Mesh::vertexSize() const
{
    int size = 0;
    for (const AttributeInfo& attribute : attributes)
        size += attribute.byteSize();
    return size;
}

Model3D* Model3D::load(const std::string& file)
{
    // Never freed, and its references keep the returned pointers valid. Failures are not stored,
    // so a later call tries again.
    static auto& models = *new std::unordered_map<std::string, Ref<Model3D>>;
    if (const auto known = models.find(file); known != models.end())
        return known->second;

    const std::string located = locateModel(file);
    std::string error;
    const Ref<Model3D> model = located.empty() ? nullptr : readGltf(located, error);
    if (model)
        models.emplace(file, model);
    else
        MissingResources::report("model", located.empty() ? file : located + ": " + error.substr(0, error.find('\n')));
    return model;
}

const Model3D::Animation* Model3D::findAnimation(const std::string& name) const
{
    for (const Animation& animation : animations) {
        if (name.empty() || animation.name == name)
            return &animation;
    }
    return nullptr;
}

void Model3D::pose(const Animation* animation, float seconds, std::vector<Mat4>& transforms) const
{
    transforms.resize(bones.size());
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        Pose local = bones[bone].rest;
        if (animation) {
            for (const Channel& channel : animation->channels) {
                if (channel.bone == bone)
                    local.*channel.property = sample(channel, seconds);
            }
        }
        const int parent = bones[bone].parent;
        // Reads the parent's finished transform, which is why parents must come before children.
        transforms[bone] = parent < 0 ? toMatrix(local) : transforms[parent] * toMatrix(local);
    }
}

} // namespace engine
