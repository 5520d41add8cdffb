/*
 * Builds a shared skeleton from two files, an atlas of named pictures and a JSON description, and
 * samples its animation tracks. load() reads the atlas first and passes the pictures to
 * SkeletonReader, which adds bones, then attachments, then animations, as the later kinds refer to
 * bones by name. Faults travel up as exceptions and end in load(), which reports them and returns
 * null. Finished skeletons stay cached under their pair of file names.
 */
#include "Engine/render/SkeletonData.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/SpriteFrameCache.h"

#include <json/json.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using Pictures = std::map<std::string, Ref<SpriteFrame>>;

// The order must match the Property enum: readTrack turns an index in this array into a Property,
// and addBone uses the same index into a Pose.
constexpr std::array<const char*, SkeletonData::PropertyCount> kPropertyNames = {
    "x", "y", "rotation", "scaleX", "scaleY", "opacity",
};
// The setup values of a bone that leaves them out: no shift or turn, full scale and opacity.
constexpr SkeletonData::Pose kNeutralPose = {0, 0, 0, 1, 1, 1};

std::string readText(const std::string& file)
{
    auto text = FileSystem::instance().read(file, "the skeleton loader");
    if (!text)
        throw std::runtime_error(file);
    return std::move(*text);
}

// A line holds a name, a picture and perhaps four numbers, as in "arm parts.png 0 0 32 64". Blank
// lines and those starting with '#' are skipped but still counted for messages. When a name is
// repeated, its last line wins.
Pictures readAtlas(const std::string& file)
{
    // "a/b/hero.txt" gives "a/b/". Without a slash, rfind returns npos, which wraps to 0 when 1 is
    // added, so the folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    Pictures pictures;
    std::istringstream lines(readText(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string name;
        std::string picture;
        if (!(words >> name) || name.starts_with('#'))
            continue;
        words >> picture;

        SpriteFrameCache& frames = SpriteFrameCache::instance();
        // A picture beside the atlas comes before one of the same plain name. tryFind records no
        // miss, so the first failed attempt leaves no report.
        SpriteFrame* frame = frames.tryFind(folder + picture);
        if (!frame)
            frame = frames.tryFind(picture);
        if (!frame)
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, on the way out
            throw std::runtime_error(file + ':' + std::to_string(number) + ": no picture " + picture);

        Rect part;
        // All four numbers must be there; with three, the picture's whole frame is used. The part
        // is measured in the frame's texture, not from the frame's own corner.
        const bool hasPart = !!(words >> part.origin.x >> part.origin.y >> part.size.width >> part.size.height);
        pictures[name] = hasPart ? makeRef<SpriteFrame>(*frame->texture(), part) : Ref<SpriteFrame>(frame);
    }
    return pictures;
}

/// Reads a skeleton file; throws the file, the line and the fault.
class SkeletonReader {
public:
    SkeletonReader(const std::string& file, Pictures pictures)
        : m_file(file), m_text(readText(file)), m_pictures(std::move(pictures))
    {}

    Ref<SkeletonData> read()
    {
        Json::Value root;
        std::string errors;
        const std::unique_ptr<Json::CharReader> parser(Json::CharReaderBuilder().newCharReader());
        // The parser may list several faults over many lines; only the first line goes into the
        // message.
        if (!parser->parse(m_text.data(), m_text.data() + m_text.size(), &root, &errors))
            throw std::runtime_error(m_file + ": " + errors.substr(0, errors.find('\n')));

        // A section that is absent reads as a null value, which has no elements, so its loop does
        // nothing.
        for (const Json::Value& bone : root["bones"])
            addBone(bone);
        for (const Json::Value& attachment : root["attachments"])
            addAttachment(attachment);
        for (const Json::Value& animation : root["animations"])
            addAnimation(animation);
        return m_data;
    }

private:
    [[noreturn]] void fail(const Json::Value& where, const std::string& fault) const
    {
        const auto line = std::count(m_text.begin(), m_text.begin() + where.getOffsetStart(), '\n') + 1;
        throw std::runtime_error(m_file + ':' + std::to_string(line) + ": " + fault);
    }

    // Searches only the bones added so far. A child listed before its parent therefore fails here,
    // which is what keeps parents ahead of children in the finished list. Among bones of one name
    // the first is found.
    size_t boneNamed(const Json::Value& owner, const char* key) const
    {
        const std::string name = owner[key].asString();
        for (size_t bone = 0; bone < m_data->bones.size(); ++bone) {
            if (m_data->bones[bone].name == name)
                return bone;
        }
        fail(owner, "no bone " + name);
    }

    void addBone(const Json::Value& source)
    {
        SkeletonData::Bone bone;
        bone.name = source["name"].asString();
        // -1 marks a bone without a parent.
        bone.parent = source.isMember("parent") ? static_cast<int>(boneNamed(source, "parent")) : -1;
        for (size_t property = 0; property < kPropertyNames.size(); ++property)
            bone.setup[property] = source.get(kPropertyNames[property], kNeutralPose[property]).asFloat();
        m_data->bones.push_back(std::move(bone));
    }

    void addAttachment(const Json::Value& source)
    {
        const auto picture = m_pictures.find(source["picture"].asString());
        if (picture == m_pictures.end())
            fail(source, "no picture " + source["picture"].asString());

        const Size natural = picture->second->size();
        const Size size(source.get("width", natural.width).asFloat(), source.get("height", natural.height).asFloat());
        // The file gives the picture's centre, while the area needs its lower left corner: a 4 by
        // 6 picture centred on (10, 0) starts at (8, -3).
        const Vec2 center(source["x"].asFloat(), source["y"].asFloat());
        m_data->attachments.push_back(
            {boneNamed(source, "bone"), picture->second, {center - size.center(), size}, source["additive"].asBool()});
    }

    void addAnimation(const Json::Value& source)
    {
        SkeletonData::Animation& animation = m_data->animations.emplace_back();
        animation.name = source["name"].asString();
        for (const Json::Value& sourceTrack : source["tracks"]) {
            animation.tracks.push_back(readTrack(sourceTrack));
            // Keys are in time order, so the last one ends the track. back() needs at least one
            // key, which readTrack guarantees by rejecting an empty track.
            animation.duration = std::max(animation.duration, animation.tracks.back().keys.back().time);
        }
        // A duration in the file replaces the computed one, even if it is shorter than the last
        // key's time.
        animation.duration = source.get("duration", animation.duration).asFloat();
    }

    SkeletonData::Track readTrack(const Json::Value& source) const
    {
        const auto property = std::find(kPropertyNames.begin(), kPropertyNames.end(), source["property"].asString());
        if (property == kPropertyNames.end())
            fail(source, "no property " + source["property"].asString());

        SkeletonData::Track track;
        track.bone = boneNamed(source, "bone");
        track.property = static_cast<SkeletonData::Property>(property - kPropertyNames.begin());
        track.linear = source["linear"].asBool();
        for (const Json::Value& key : source["keys"]) {
            // Equal times pass on purpose of the comparison: two keys at time 1 with values 2 and
            // 5 make a jump, and valueAt(1) gives 5.
            if (!track.keys.empty() && key[0].asFloat() < track.keys.back().time)
                fail(key, "keys out of order");
            track.keys.push_back({key[0].asFloat(), key[1].asFloat()});
        }
        if (track.keys.empty())
            fail(source, "a track without keys");
        return track;
    }

    // A reference, so the caller's string must outlive the reader.
    const std::string& m_file;
    std::string m_text;
    Pictures m_pictures;
    Ref<SkeletonData> m_data = makeRef<SkeletonData>();
};

} // namespace

// Holds the first value before the first key and the last value after the last. The track must
// have a key, since front() and back() are read unchecked.
float SkeletonData::Track::valueAt(float time) const
{
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;

    const Key& previous = *(next - 1);
    // The previous key is at or before the time and the next is strictly after it, so the divisor
    // is above zero even where keys share a time. Between keys at 0 and 2, time 0.5 gives t =
    // 0.25; without linear it is eased to 0.15625.
    const float t = (time - previous.time) / (next->time - previous.time);
    return mix(previous.value, next->value, linear ? t : t * t * (3 - 2 * t));
}

SkeletonData* SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile)
{
    // Never destroyed, so the plain pointers handed out stay valid until the process ends. A
    // failed load leaves a null entry, and the next call with the same names tries again.
    static auto& skeletons = *new std::map<std::pair<std::string, std::string>, Ref<SkeletonData>>;
    Ref<SkeletonData>& data = skeletons[{skeletonFile, atlasFile}];
    try {
        if (!data)
            data = SkeletonReader(skeletonFile, readAtlas(atlasFile)).read();
    } catch (const Json::Exception& fault) {
        // Thrown for a value of the wrong type, such as text where a number belongs. It does not
        // derive from runtime_error and does not know the file, so the name is added here.
        MissingResources::report("skeleton", skeletonFile + ": " + fault.what());
    } catch (const std::runtime_error& fault) {
        MissingResources::report("skeleton", fault.what());
    }
    return data;
}

// The result points into the animations vector and is good only until that vector changes.
const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const
{
    for (const Animation& animation : animations) {
        if (animation.name == name)
            return &animation;
    }
    return nullptr;
}

} // namespace engine
