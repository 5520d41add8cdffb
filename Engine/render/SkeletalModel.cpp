/*
 * Animates a hierarchy of bones and draws a quad for each picture attached to them. update only
 * moves the playback times; poseBones turns those times into bone transforms, starting from the
 * setup pose on every call. Drawing and both position queries call it first, so queries match the
 * current time even if nothing has been drawn since the last update.
 */
#include "Engine/render/SkeletalModel.h"

#include "Engine/render/Stretch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Data = SkeletonData;

Mat4 toMatrix(const Data::Pose& pose)
{
    // The bone's x axis after rotation; its y axis is the same vector turned a quarter, (-y, x).
    // Each column carries its own scale, so scaling happens along the bone's axes before it is
    // rotated and moved.
    const Vec2 axis = Vec2(1, 0).rotated(-toRadians(pose[Data::Rotation]));
    Mat4 matrix = Mat4::translation({pose[Data::X], pose[Data::Y], 0});
    matrix.m[0] = axis.x * pose[Data::ScaleX];
    matrix.m[1] = axis.y * pose[Data::ScaleX];
    matrix.m[4] = -axis.y * pose[Data::ScaleY];
    matrix.m[5] = axis.x * pose[Data::ScaleY];
    return matrix;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener may replace itself while it runs
void callCopy(SkeletalModel::Listener listener, int track)
{
    if (listener)
        listener(track);
}

} // namespace

bool SkeletalModel::init(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    // Playbacks point to animations inside the data, so they must go before the data is replaced.
    m_tracks.clear();
    m_data = Data::load(skeletonFile, atlasFile);
    m_figureScale = scale;
    return m_data;
}

bool SkeletalModel::setAnimation(int track, const std::string& name, bool loop)
{
    const Data::Animation* animation = m_data ? m_data->findAnimation(name) : nullptr;
    // Replaces whatever the track was playing and starts from time 0. An unknown name leaves the
    // track as it was.
    if (animation)
        m_tracks[track] = {animation, 0, loop};
    return animation != nullptr;
}

std::string SkeletalModel::getAnimationName(int track) const
{
    const auto playback = m_tracks.find(track);
    return playback == m_tracks.end() ? "" : playback->second.animation->name;
}

Vec2 SkeletalModel::getBonePosition(const std::string& name)
{
    poseBones();
    for (size_t bone = 0; bone < m_bones.size(); ++bone) {
        if (m_data->bones[bone].name == name)
            return m_bones[bone].transform.transformPoint({});
    }
    return {};
}

Rect SkeletalModel::getPoseBox()
{
    poseBones();
    if (!m_data)
        return {};
    Vec2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const Data::Attachment& attachment : m_data->attachments) {
        const SpriteFrame& frame = *attachment.frame;
        const Rect visible = frame.visibleRect();
        const PosedBone& bone = m_bones[attachment.bone];
        if (visible.isEmpty() || bone.opacity <= 0)
            continue;
        // The picture's corners as the draw places them.
        const Vec2 scale(attachment.area.size.width / frame.size().width,
                         attachment.area.size.height / frame.size().height);
        const Vec2 from = attachment.area.origin + Vec2(visible.minX() * scale.x, visible.minY() * scale.y);
        const Vec2 to = from + Vec2(visible.size.width * scale.x, visible.size.height * scale.y);
        // All four corners are needed, because a rotated bone can make any of them the outermost.
        for (const Vec2 corner : {from, Vec2(to.x, from.y), Vec2(from.x, to.y), to}) {
            const Vec2 point = bone.transform.transformPoint(corner);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // The bounds start inside out and stay so when no picture was counted.
    return low.x <= high.x ? Rect(low, Size(high.x - low.x, high.y - low.y)) : Rect();
}

void SkeletalModel::onEnter()
{
    Drawable::onEnter();
    scheduleUpdate();
}

void SkeletalModel::update(float seconds)
{
    // Keeps the model alive until the loop is done, even if a listener removes it.
    const Ref<SkeletalModel> alive(this);
    // Listeners may start animations: a map's iterators survive that.
    for (auto& [track, playback] : m_tracks) {
        const float duration = playback.animation->duration;
        // A track that has ended is skipped before its time is advanced, so it holds the last pose
        // and reports its end once.
        if (playback.ended || (playback.time += seconds * m_timeScale) < duration)
            continue;

        // Kept in a local, because the complete listener may start another animation in this track
        // and overwrite the playback. For the same reason the new time is stored before any
        // listener runs.
        const bool ends = !playback.loop;
        playback.ended = ends;
        // A loop carries the excess over: with a duration of 2, time 2.2 becomes 0.2. A step
        // across several passes reports one completion. A duration of 0 is kept away from fmod,
        // which would give NaN.
        playback.time = ends || duration <= 0 ? duration : std::fmod(playback.time, duration);
        callCopy(m_completeListener, track);
        if (ends)
            callCopy(m_endListener, track);
    }
}

void SkeletalModel::poseBones()
{
    m_bones.resize(m_data ? m_data->bones.size() : 0);
    // Tracks change these values in place, so without the reset the changes would pile up from
    // call to call.
    for (size_t bone = 0; bone < m_bones.size(); ++bone)
        m_bones[bone].local = m_data->bones[bone].setup;

    for (const auto& [index, playback] : m_tracks) {
        for (const Data::Track& track : playback.animation->tracks) {
            float& value = m_bones[track.bone].local[track.property];
            const float change = track.valueAt(playback.time);
            // Relies on the order of the property enum: properties up to Rotation are offsets to
            // the setup value, later ones are factors. A setup of 10 with a change of 5 gives 15;
            // a scale of 2 with 1.5 gives 3.
            value = track.property <= Data::Rotation ? value + change : value * change;
        }
    }

    const PosedBone figure{{}, Mat4::scaling({m_figureScale, m_figureScale, 1})};
    for (size_t index = 0; index < m_bones.size(); ++index) {
        const int parentIndex = m_data->bones[index].parent;
        // Parents must come before their children in the data, as the parent's transform is read
        // from this same pass. A negative index marks a root, which hangs on the figure scale.
        const PosedBone& parent = parentIndex < 0 ? figure : m_bones[parentIndex];
        PosedBone& bone = m_bones[index];
        bone.transform = parent.transform * toMatrix(bone.local);
        // Clamped because added-up tracks can overshoot. Opacity is inherited: 0.5 under a parent
        // of 0.5 gives 0.25.
        bone.opacity = parent.opacity * std::clamp(bone.local[Data::Opacity], 0.0f, 1.0f);
    }
}

void SkeletalModel::draw(Renderer& renderer, const Mat4& transform)
{
    if (!m_data || !renderer.isDrawing())
        return;
    poseBones();

    const Color tint = getDisplayedColor();
    for (const Data::Attachment& attachment : m_data->attachments) {
        const SpriteFrame& frame = *attachment.frame;
        const Rect visible = frame.visibleRect();
        if (visible.isEmpty())
            continue;
        // The area describes the whole frame, while only its visible part is drawn. A frame 100
        // wide on an area 50 wide has scale 0.5, so a visible part starting at 20 is placed 10
        // from the area's origin.
        const Vec2 scale(attachment.area.size.width / frame.size().width,
                         attachment.area.size.height / frame.size().height);
        const Vec2 corner = attachment.area.origin + Vec2(visible.minX() * scale.x, visible.minY() * scale.y);
        const Quad quad = frame.quad(visible, {corner, {visible.size.width * scale.x, visible.size.height * scale.y}});

        Material paint = material();
        paint.texture = frame.texture();
        // The size of a scale matters here, not its sign, since a mirrored picture needs as many
        // pixels.
        paint.stretch = evenScale(std::abs(scale.x), std::abs(scale.y));
        if (attachment.additive)
            paint.blend = kBlendAdditive;
        const PosedBone& bone = m_bones[attachment.bone];
        // Bone opacity lies in 0..1, so the result fits a byte; the fraction is cut off, so 255 at
        // 0.5 gives 127.
        const auto opacity = static_cast<uint8_t>(static_cast<float>(tint.a) * bone.opacity);
        renderer.drawQuads(paint, {&quad, 1}, transform * bone.transform, tint.withAlpha(opacity));
    }
}

} // namespace engine
