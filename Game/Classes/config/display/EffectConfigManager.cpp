/*
 * Loads the effect table once into a map by id. The constructor already calls initialize, so a
 * later call returns at once.
 */
#include "config/display/EffectConfigManager.h"

#include "config/TableReader.h"

#include <utility>

namespace {

// The two names are matched exactly; other text is read as a number, so "line" and "1" both give
// Line.
EffectKind readKind(TableRow row)
{
    const std::string kind = row.text("Type");
    if (kind == "line") {
        return EffectKind::Line;
    }
    return kind == "flyer" ? EffectKind::Flyer : row.get<EffectKind>("Type");
}

} // namespace

void EffectConfigManager::initialize()
{
    if (std::exchange(m_loaded, true)) {
        return;
    }
    const TableFile file("resource/xml/effect.xml");
    const std::string rootPath = file.root().text("RootPath");
    for (const TableRow row : file.rows()) {
        if (!row.has("ID")) {
            continue;
        }
        const int id = row.integer("ID");
        // A repeated ID updates the same entry: Gravity, sound and Tag are replaced, while Scale,
        // File and Type stay unless the later row gives them.
        EffectConfig& effect = m_effects[id];
        effect.ID = id;
        effect.Gravity = row.decimal("Gravity");
        effect.sound = row.integer("sound");
        effect.Tag = row.text("Tag");
        row.read("Scale", effect.Scale);
        if (row.has("File")) {
            effect.File = rootPath + row.text("File");
        }
        if (row.has("Type")) {
            effect.Type = readKind(row);
        }
    }
}
