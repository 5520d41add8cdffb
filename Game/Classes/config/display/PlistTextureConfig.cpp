/*
 * Walks the sheet table and passes its paths to two optional hooks, so with neither hook set the
 * call has no effect.
 */
#include "config/display/PlistTextureConfig.h"

#include "config/TableHooks.h"
#include "config/TableReader.h"

void PlistTextureConfig::loadPlistInfo(bool loadPermanent)
{
    const TableHooks& hooks = tableHooks();
    const TableFile file("xml/plist.xml");
    for (const TableRow row : file.rows()) {
        const std::string path = row.text("path");
        if (path.empty()) {
            continue;
        }
        // Permanent sheets aren't an exception to the registration below; they go through both
        // hooks, loading first.
        if (loadPermanent && row.integer("permanent") != 0 && hooks.loadSpriteSheet) {
            hooks.loadSpriteSheet(path);
        }
        if (hooks.registerSpriteSheet) {
            hooks.registerSpriteSheet(path);
        }
    }
}
