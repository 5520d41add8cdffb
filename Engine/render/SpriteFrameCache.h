#pragma once

#include "Engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// Turns picture names into frames. A name is a file, a frame of a known sheet, or "sheet.plist>frame".
/// A sheet that does not exist as a file may be a folder of loose pictures: "ui/x.plist>a.png" is then "ui/x/a.png".
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// The picture of any kind of name. Null, and recorded as a missing resource, when there is none.
    /// An empty name is null and no miss.
    SpriteFrame* find(const std::string& name);
    /// The same for a picture that need not exist.
    SpriteFrame* tryFind(const std::string& name);

    /// A frame of a sheet that was added or registered, or null.
    SpriteFrame* sheetFrame(const std::string& frameName);

    /// Loads a sheet's frames and texture. False when it is malformed, which is recorded, or is no file.
    bool addSheet(const std::string& sheet);
    /// Only learns the sheet's frame names; it is added when one of them is first asked for.
    bool registerSheet(const std::string& sheet);
    bool isSheetLoaded(const std::string& sheet) const { return m_loadedSheets.contains(sheet); }

    /// Forgets the frames that nothing else holds; they come back on demand.
    void removeUnused();

private:
    SpriteFrame* frameOfFile(const std::string& file);
    SpriteFrame* frameOfSheet(const std::string& sheet, const std::string& frameName);

    std::unordered_map<std::string, Ref<SpriteFrame>> m_sheetFrames;
    std::unordered_map<std::string, Ref<SpriteFrame>> m_fileFrames;
    std::unordered_map<std::string, std::string> m_sheetOfFrame;
    std::unordered_set<std::string> m_loadedSheets;
};

} // namespace engine
