/*
 * Fills a key-to-path map from an XML table and, independently of that map, passes a fixed list of
 * sheets to the sprite-sheet hook.
 */
#include "config/display/CImagePathConfig.h"

#include "config/TableHooks.h"
#include "config/TableReader.h"

namespace {

constexpr const char* kCitySheets[] = {
    "resource/ui/image/bg_hall_3.plist",
    "resource/ui/image/bg_hall_4.plist",
    "resource/ui/image/bg_hall_7.plist",
    "resource/ui/image/bg_hall_8.plist",
};

} // namespace

void CImagePathConfig::loadConfig()
{
    const TableFile file("xml/image_path.xml");
    for (const TableRow row : file.rows()) {
        if (row.has("ID") && row.has("Path")) {
            // The first row with a given ID wins; later ones are ignored.
            m_paths.try_emplace(row.text("ID"), row.text("Path"));
        }
    }
}

void CImagePathConfig::preLoadMaincityImage()
{
    // While the hook is unset, the call does nothing.
    if (const auto& load = tableHooks().loadSpriteSheet) {
        for (const char* sheet : kCitySheets) {
            load(sheet);
        }
    }
}
