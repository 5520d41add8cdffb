/*
 * Loads the look of the world map from resource/xml/map_client.xml into maps keyed by type, level
 * or state, plus a few public settings with built-in defaults. Rows that lack a required attribute
 * are skipped, and of rows with the same key the last one wins. The getters only search these
 * maps. March colours, models, lines and icons are filled by readMarches, which init calls while
 * the file is still open.
 */
#include "config/map/CClientMapConfig.h"

#include "config/HexColor.h"
#include "config/TableHooks.h"
#include "config/TableReader.h"

#include <cstdlib>
#include <span>
#include <utility>

namespace {

/// The keys of the "march_model" rows.
enum MarchModelKind { kScoutModel = 1, kTraderModel = 2, kGathererModel = 3 };

/// Reads numbers until one is missing; the rest keep their values.
void readZoom(TableRow root, const char* padName, const char* phoneName, std::span<float> values)
{
    // The pad values need both a pad and a file that has them; otherwise the phone attribute is
    // used, even on a pad.
    const bool usePad = tableHooks().onPad() && root.has(padName);
    const std::vector<std::string> pieces = root.pieces(usePad ? padName : phoneName);
    for (size_t i = 0; i < values.size() && i < pieces.size(); ++i) {
        char* end = nullptr;
        const float value = std::strtof(pieces[i].c_str(), &end);
        // strtof leaves `end` at the start when it finds no number. Pieces "1.5", "x" and "0.7"
        // therefore replace only the first value, and the 0.7 is not reached.
        if (end == pieces[i].c_str()) {
            return;
        }
        values[i] = value;
    }
}

std::map<int, ClientMapColorInfo> readColors(TableRow section)
{
    std::map<int, ClientMapColorInfo> colors;
    for (const TableRow row : section.children()) {
        if (row.has("type")) {
            const int type = row.integer("type");
            // The type is kept as a plain int because march lines and march states share this
            // reader but not a key type.
            colors[type] = {type, parseHexRgb(row.text("colour"))};
        }
    }
    return colors;
}

template <class Key>
void readTexts(TableRow section, const char* name, std::map<Key, std::string>& byType)
{
    for (const TableRow row : section.children()) {
        if (row.has("type") && row.has(name)) {
            byType[row.get<Key>("type")] = row.text(name);
        }
    }
}

const char* textOrNull(const std::string* text)
{
    // The pointer refers to the string inside the table, so it is valid only while that entry
    // exists unchanged.
    return text ? text->c_str() : nullptr;
}

} // namespace

void CClientMapConfig::init()
{
    const TableFile file("resource/xml/map_client.xml");
    const TableRow root = file.root();
    for (const TableRow row : root.child("operate_map").children()) {
        if (row.has("type") && row.has("tid") && row.has("icon_path")) {
            m_operations[row.get<eMapOperation>("type")] = {row.text("tid"), row.text("icon_path")};
        }
    }
    for (const TableRow row : root.child("main_city").children()) {
        if (row.has("lv")) {
            const int level = row.integer("lv");
            m_castles[level] = {level, row.integer("model")};
        }
    }
    readMarches(root);
    // Both arrays already hold their defaults, so a short or absent list overwrites only the
    // leading values it supplies.
    readZoom(root, "zoom_pad", "zoom", zoom);
    readZoom(root, "init_zoom_pad", "init_zoom", init_zoom);

    const TableRow clouds = root.child("CloudEffect");
    clouds.read("Zoom", CloudEffect.Zoom);
    clouds.read("LoopDuration", CloudEffect.LoopDuration);
    clouds.read("FilePath", CloudEffect.FilePath);
    // The check keeps the default of true when the attribute is absent. When it is present, 0
    // turns the effect off and other numbers turn it on.
    if (clouds.has("EnableLightEff")) {
        CloudEffect.EnableLightEff = clouds.integer("EnableLightEff") != 0;
    }
    root.child("MoveServer").read("ProtectionDay", ProtectionDay);
    attackMusic = root.child("bgm").pieces("attack");
}

void CClientMapConfig::readMarches(TableRow root)
{
    m_lineColors = readColors(root.child("march_line"));
    m_stateColors = readColors(root.child("march_buff"));
    // The swap has to run exactly once after the colours are read, as a second one would undo it.
    // A row with "FF8000" is read as green 128 and blue 0, and ends as green 0 and blue 128. The
    // line colours above are authored in the usual order and stay as read.
    for (auto& [state, info] : m_stateColors) {
        std::swap(info.colour.g, info.colour.b); // These are authored as red, blue, green.
    }
    for (const TableRow row : root.child("march_model").children()) {
        if (row.has("type")) {
            m_marchModels[row.integer("type")] = row.integer("model");
        }
    }
    readTexts(root.child("fight_line"), "lineup", m_fightLines);
    readTexts(root.child("march_queue_icon"), "icon_path", m_marchIcons);
    readTexts(root.child("march_queue_type"), "icon_path", m_operationIcons);
}

const ClientMapOperateInfo* CClientMapConfig::getOperateInfo(eMapOperation operation) const
{
    return findRow(m_operations, operation);
}

const ClientMapColorInfo* CClientMapConfig::getMarchLineColorInfo(eMapMarchType type) const
{
    // The colour maps have int keys, hence the cast.
    return findRow(m_lineColors, static_cast<int>(type));
}

int CClientMapConfig::getMarchModelID(EMarchType type) const
{
    // The way out and the way back share one model. The file knows only three kinds, so the march
    // types are mapped to its keys here.
    switch (type) {
    case EMarchType::Scout:
    case EMarchType::ReturningScout:
        return findValue(m_marchModels, kScoutModel);
    case EMarchType::Gather:
    case EMarchType::ReturningGather:
        return findValue(m_marchModels, kGathererModel);
    case EMarchType::Trade:
    case EMarchType::ReturningTrade:
        return findValue(m_marchModels, kTraderModel);
    default:
        return 0;
    }
}

const char* CClientMapConfig::getMarchIcon(EMarchType type) const
{
    return textOrNull(findRow(m_marchIcons, type));
}

const char* CClientMapConfig::getMarchOperationIcon(eMapMarchOperation operation) const
{
    return textOrNull(findRow(m_operationIcons, operation));
}
