/*
 * Turns the sections of one XML file into maps of drawing data, one map for each kind of object.
 * readSection is the shared loop: it builds the model list with readModels, reads the common
 * fields and lets the readExtras overload for the map's info type add the rest. One info object
 * serves a whole section, so the order of the rows matters. getModelByType later picks from the
 * list that readModels built.
 */
#include "config/display/CModelConfig.h"

#include "config/TableReader.h"

#include <cstdlib>

namespace {

using Item = SceneModelInfo::Item;

/// The attribute's first number moves x from the origin, and any later one y.
void readOffset(TableRow row, const char* name, const Item& origin, Item& model)
{
    // Empty pieces don't count, so the first number that is present goes to x. With an origin of
    // 10 and 5, the numbers 3 and -2 give 13 and 3. A coordinate without a number keeps what the
    // model already holds.
    bool first = true;
    for (const std::string& piece : row.pieces(name)) {
        if (piece.empty()) {
            continue;
        }
        const float value = std::strtof(piece.c_str(), nullptr);
        if (first) {
            model.offset_x = origin.offset_x + value;
        } else {
            model.offset_y = origin.offset_y + value;
        }
        first = false;
    }
}

std::vector<Item> readModels(TableRow row)
{
    Item main;
    main.type = Item::kMainModel;
    readOffset(row, "Offset", Item{}, main);

    std::vector<Item> models;
    for (const TableRow child : row.children("model")) {
        Item model;
        // A child counts only with both a type and a file; its offset is relative to the row's
        // own.
        if (child.read("type", model.type) && child.read("file", model.file)) {
            readOffset(child, "offset", main, model);
            models.push_back(model);
        }
    }
    // The row's own file is used only when no child was accepted.
    if (models.empty() && row.read("ModelFile", main.file)) {
        models.push_back(main);
    }
    return models;
}

// Chosen for plain SceneModelInfo sections. A new overload has to stand above readSection, or the
// call there falls back to this one.
void readExtras(TableRow, SceneModelInfo&) {}

void readExtras(TableRow row, HeroModelInfo& info)
{
    row.read("DataFile", info.DataFile);
    row.read("AtlasFile", info.AtlasFile);
    row.read("IconSmall", info.IconSmall);
    row.read("IconBody", info.IconBody);
    row.read("Iconhalf", info.Iconhalf);
    row.read("EffectIcon", info.EffectIcon);
    info.HasModel = row.integer("HasModel") > 0;
}

void readExtras(TableRow row, SoldierModelInfo& info)
{
    row.read("IconSmall", info.IconSmall);
    row.read("IconBody", info.IconBody);
    row.read("march_icon", info.march_icon);
    row.read("EffectIcon", info.EffectIcon);
    info.HasModel = row.integer("HasModel") > 0;
}

void readExtras(TableRow row, DominionModelInfo& info)
{
    row.read("Grid", info.Grid);
}

template <class Info>
void readSection(TableRow section, std::map<int, Info>& byId)
{
    Info info; // What is read as a query carries over from the row before.
    for (const TableRow row : section.children()) {
        // The models and the scale are set afresh for each row: after a row with Effect 7 and
        // Scale 2, a row that gives neither has Effect 7 but Scale 1.
        info.models = readModels(row);
        info.Scale = row.get("Scale", 1.0F);
        row.read("Effect", info.Effect);
        row.read("ProjSpeed", info.ProjSpeed);
        row.read("ImageFile", info.ImageFile);
        readExtras(row, info);
        // Stores a copy, as info is still needed for the next row. A repeated Id keeps its first
        // row, yet the ignored row's values still carry over.
        byId.try_emplace(row.integer("Id"), info);
    }
}

} // namespace

const SceneModelInfo::Item* SceneModelInfo::getModelByType(int type) const
{
    for (const Item& model : models) {
        // A negative type matches nothing here and gets the first model. With types 1 and 2 in the
        // list, asking for 2 gives the second and asking for 5 the first.
        if (type >= 0 && model.type == type) {
            return &model;
        }
    }
    return models.empty() ? nullptr : &models.front();
}

void CModelConfig::loadConfig()
{
    const TableFile file("resource/xml/model.xml");
    const TableRow root = file.root();
    readSection(root.child("Hero"), m_heroes);
    readSection(root.child("Soldier"), m_soldiers);
    readSection(root.child("Monster"), m_monsters);
    readSection(root.child("Reource"), m_resources);
    readSection(root.child("Castle"), m_castles);
    readSection(root.child("Dominion"), m_dominions);
    readSection(root.child("Zoon"), m_npcs);
}
