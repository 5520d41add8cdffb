/*
 * Finds picture frames by name, in sprite sheets or as loose image files, and loads them when
 * first asked for. registerSheet only notes which sheet holds each name; sheetFrame uses that note
 * to load the sheet through addSheet later. The note outlives removeUnused, so a dropped frame can
 * come back. The cache owns the frames, and a caller that keeps one past removeUnused needs its
 * own reference.
 */
#include "Engine/render/SpriteFrameCache.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "Engine/render/TextureCache.h"

#include <tinyxml2.h>

#include <cstdio>
#include <optional>

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Holds copies of the values, since the XML document is gone once readSheet returns.
struct SheetFile {
    struct Frame {
        std::string name;
        Rect rect;
        Vec2 offset;
        Size originalSize;
        bool rotated = false;
    };

    std::string picture;
    std::vector<Frame> frames;
};

std::string withoutExtension(const std::string& file)
{
    return file.substr(0, file.rfind('.'));
}

std::string textOf(const XMLElement* element)
{
    // A null element gives empty text, so a lookup that found nothing can be passed straight in.
    return element && element->GetText() ? element->GetText() : "";
}

/// The value of the first of the keys that a property-list dictionary has; sheet packers differ in their names.
const XMLElement* valueOf(const XMLElement* dictionary, std::string_view name, std::string_view otherName = {})
{
    // In a property list each key is followed by its value as a sibling. A null dictionary gives
    // null, which lets lookups be nested.
    const XMLElement* key = dictionary ? dictionary->FirstChildElement("key") : nullptr;
    for (; key; key = key->NextSiblingElement("key")) {
        const std::string text = textOf(key);
        if (text == name || (!otherName.empty() && text == otherName))
            return key->NextSiblingElement();
    }
    return nullptr;
}

Vec2 pairOf(const XMLElement* element, Vec2 fallback)
{
    // Reads text such as "{3,-4}", with or without spaces. A number that cannot be read keeps its
    // fallback.
    std::sscanf(textOf(element).c_str(), " { %f , %f", &fallback.x, &fallback.y);
    return fallback;
}

std::optional<SheetFile::Frame> readFrame(const XMLElement& key)
{
    SheetFile::Frame frame;
    frame.name = textOf(&key);
    const XMLElement* fields = key.NextSiblingElement();
    Rect& rect = frame.rect;
    // The rect has no default: all four numbers of text like "{{2,2},{30,40}}" must be read, or
    // the frame is rejected.
    if (std::sscanf(textOf(valueOf(fields, "frame", "textureRect")).c_str(), " { { %f , %f } , { %f , %f",
                    &rect.origin.x, &rect.origin.y, &rect.size.width, &rect.size.height) != 4) {
        return std::nullopt;
    }

    frame.offset = pairOf(valueOf(fields, "offset", "spriteOffset"), {});
    // Without a source size the frame counts as untrimmed.
    const Vec2 original =
        pairOf(valueOf(fields, "sourceSize", "spriteSourceSize"), {rect.size.width, rect.size.height});
    frame.originalSize = {original.x, original.y};
    const XMLElement* rotated = valueOf(fields, "rotated", "textureRotated");
    // The value is an element named true, not text; anything else means upright.
    frame.rotated = rotated && std::string_view(rotated->Name()) == "true";
    return frame;
}

/// Nothing for a file that is absent; a malformed one is also recorded.
std::optional<SheetFile> readSheet(const std::string& file)
{
    const auto text = FileSystem::instance().read(file, "the sprite sheet loader");
    if (!text)
        return std::nullopt;
    const auto malformed = [&file](int line, const std::string& why = {}) {
        MissingResources::report("sprite sheet", file + ':' + std::to_string(line) + (why.empty() ? "" : ": " + why));
        return std::nullopt;
    };

    tinyxml2::XMLDocument document;
    if (!XmlReader::parse(document, *text))
        return malformed(XmlReader::errorLine(document), XmlReader::whyNot(document));
    if (!document.RootElement())
        return malformed(1, "no element");
    const XMLElement* root = document.RootElement()->FirstChildElement("dict");
    const XMLElement* frames = valueOf(root, "frames");
    if (!frames)
        return malformed(document.RootElement()->GetLineNum());

    SheetFile sheet;
    const std::string picture = textOf(valueOf(valueOf(root, "metadata"), "textureFileName"));
    // For "ui/a.plist", a stated "b.png" becomes "ui/b.png", and no statement gives "ui/a.png".
    sheet.picture = picture.empty() ? withoutExtension(file) + ".png" : file.substr(0, file.rfind('/') + 1) + picture;
    for (const XMLElement* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto frame = readFrame(*key);
        // One bad frame rejects the whole sheet, so callers never add part of one.
        if (!frame)
            return malformed(key->GetLineNum());
        sheet.frames.push_back(*frame);
    }
    return sheet;
}

const ContentLoaders::Registration sheets({
    .name = "the sprite sheet loader",
    .file = [] { return std::string("resource/ui/sweep.plist"); },
    .load = [] { SpriteFrameCache::instance().addSheet("ui/sweep.plist"); },
});

} // namespace

SpriteFrameCache& SpriteFrameCache::instance()
{
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name)
{
    SpriteFrame* frame = tryFind(name);
    // An empty name gives null without a report.
    if (!frame && !name.empty())
        MissingResources::report("picture", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::tryFind(const std::string& name)
{
    // "ui/a.plist>ok.png" asks for the frame "ok.png" of that sheet. A name without the mark is
    // looked up among sheet frames before files.
    if (const size_t mark = name.find('>'); mark != std::string::npos)
        return frameOfSheet(name.substr(0, mark), name.substr(mark + 1));
    SpriteFrame* frame = sheetFrame(name);
    return frame ? frame : frameOfFile(name);
}

SpriteFrame* SpriteFrameCache::sheetFrame(const std::string& frameName)
{
    auto frame = m_sheetFrames.find(frameName);
    if (frame == m_sheetFrames.end()) {
        const auto sheet = m_sheetOfFrame.find(frameName);
        if (sheet == m_sheetOfFrame.end() || !addSheet(std::string(sheet->second)))
            return nullptr;
        // Looked up again, as the sheet may load and still lack this frame.
        frame = m_sheetFrames.find(frameName);
    }
    return frame == m_sheetFrames.end() ? nullptr : frame->second.get();
}

bool SpriteFrameCache::addSheet(const std::string& sheet)
{
    if (isSheetLoaded(sheet))
        return true;
    const auto file = readSheet(sheet);
    // The texture is loaded before any entry is added, so a failure leaves the maps unchanged.
    Texture* texture = file ? TextureCache::instance().load(file->picture) : nullptr;
    if (!texture)
        return false;

    for (const SheetFile::Frame& entry : file->frames) {
        auto frame = makeRef<SpriteFrame>(*texture, entry.rect, entry.rotated);
        frame->setTrim(entry.originalSize, entry.offset);
        // The first frame under a name stays. After removeUnused, a frame still in use is thus
        // kept when its sheet is loaded again.
        m_sheetFrames.try_emplace(entry.name, std::move(frame));
        m_sheetOfFrame.try_emplace(entry.name, sheet);
    }
    m_loadedSheets.insert(sheet);
    return true;
}

bool SpriteFrameCache::registerSheet(const std::string& sheet)
{
    // Reads the frame names only; the texture is left until a frame is wanted.
    const auto file = readSheet(sheet);
    if (!file)
        return false;
    for (const SheetFile::Frame& entry : file->frames)
        m_sheetOfFrame.try_emplace(entry.name, sheet);
    return true;
}

void SpriteFrameCache::removeUnused()
{
    // A count of 1 means that only this cache still holds the frame.
    const auto unused = [](const auto& entry) { return entry.second->getReferenceCount() == 1; };
    std::erase_if(m_sheetFrames, unused);
    std::erase_if(m_fileFrames, unused);
    // Otherwise addSheet would take the sheet as loaded and never restore the frames just dropped.
    m_loadedSheets.clear();
}

SpriteFrame* SpriteFrameCache::frameOfFile(const std::string& file)
{
    if (const auto known = m_fileFrames.find(file); known != m_fileFrames.end())
        return known->second.get();
    // A miss is not remembered, so the next request tries the file again.
    Texture* texture = TextureCache::instance().tryLoad(file);
    if (!texture)
        return nullptr;
    return m_fileFrames.emplace(file, makeRef<SpriteFrame>(*texture)).first->second.get();
}

SpriteFrame* SpriteFrameCache::frameOfSheet(const std::string& sheet, const std::string& frameName)
{
    if (SpriteFrame* frame = sheetFrame(frameName))
        return frame;
    // The frame may also be a file in a folder named after the sheet: "ui/a.plist" and "ok.png"
    // give "ui/a/ok.png".
    const std::string loosePicture = withoutExtension(sheet) + '/' + frameName;
    // A loose picture already in use spares another attempt at the sheet. If the sheet loads but
    // lacks the frame, the result is null and the loose file is not tried.
    if (!m_fileFrames.contains(loosePicture) && addSheet(sheet))
        return sheetFrame(frameName);
    return frameOfFile(loosePicture);
}

} // namespace engine
