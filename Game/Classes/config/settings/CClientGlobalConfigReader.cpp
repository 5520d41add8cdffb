/*
 * Turns client_global.xml into the public constants and private maps that the getters look up.
 * `init` reads the main screen first, then hands the root row to one reader per topic, and these
 * write straight into the object. Where they use `read`, an absent attribute leaves the value
 * already there, usually the header's default; `integer`, `text` and `get` assign in every case.
 * Several lists are appended to without being cleared, so a second `init` on the same object would
 * double them.
 */
#include "config/settings/CClientGlobalConfig.h"

#include "base/SSString.h"
#include "config/HexColor.h"
#include "config/TableReader.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Maps ids to texts for one section. A row without the text attribute leaves no entry, a row
// without the key is filed under 0, and a repeated key keeps its last text.
std::map<int, std::string> readListTexts(TableRow section, const char* keyName = "ID", const char* textName = "txt")
{
    std::map<int, std::string> texts;
    for (const TableRow row : section.children("List")) {
        if (row.has(textName)) {
            texts[row.integer(keyName)] = row.text(textName);
        }
    }
    return texts;
}

// Stricter than `readListTexts`: a row must have both its key and an image, so one without a key
// is dropped instead of landing under 0.
std::map<int, std::string> readImages(TableRows rows, const char* keyName)
{
    std::map<int, std::string> images;
    for (const TableRow row : rows) {
        int key = 0;
        if (row.read(keyName, key) && row.has("image")) {
            images[key] = row.text("image");
        }
    }
    return images;
}

// An absent attribute leaves `out` alone, so the province map keeps its blue and red defaults.
void readRgb(TableRow row, const char* name, engine::Color& out)
{
    if (const char* text = row.attribute(name)) {
        out = parseHexRgb(text);
    }
}

/// Reads "x,y"; false when the attribute is absent.
bool readPoint(TableRow row, const char* name, float& x, float& y)
{
    std::vector<std::string> pieces = row.pieces(name);
    // Makes both indexes below valid whatever the attribute holds: "7" gives x = 7 and y = 0, and
    // a third number is dropped. Both outputs are overwritten even when the result is false.
    pieces.resize(2);
    x = std::strtof(pieces[0].c_str(), nullptr);
    y = std::strtof(pieces[1].c_str(), nullptr);
    return row.has(name);
}

NpcMainCity3DData readNpc(TableRow row)
{
    NpcMainCity3DData npc;
    // Any positive number sets the flag; zero, a negative number or an absent attribute clears it.
    // The other fields keep the struct's defaults when left out.
    npc.cut = row.integer("cut") > 0;
    row.read("id", npc.id);
    row.read("buildIndex", npc.buildIndex);
    row.read("fps", npc.fps);
    row.read("pos_x", npc.pos_x);
    row.read("pos_y", npc.pos_y);
    row.read("rotation3d_x", npc.rotation3d_x);
    row.read("rotation3d_y", npc.rotation3d_y);
    row.read("rotation3d_z", npc.rotation3d_z);
    row.read("node_x", npc.node_x);
    row.read("node_y", npc.node_y);
    row.read("scal", npc.scal);
    row.read("speed", npc.speed);
    row.read("action", npc.action);
    row.read("path", npc.path);
    return npc;
}

CardMoveAttributes readCardMoves(TableRow row)
{
    // Starts from a new record, so whatever the row leaves out takes the struct's own default.
    CardMoveAttributes card;
    row.read("BornMoveTime", card.BornMoveTime);
    row.read("BackMoveTime", card.BackMoveTime);
    row.read("EffectFadeOutTime", card.EffectFadeOutTime);
    row.read("EffectMaxPlayTimeLimit", card.EffectMaxPlayTimeLimit);
    row.read("DeadEffectTime", card.DeadEffectTime);
    row.read("PowerTime", card.PowerTime);
    row.read("PreFightEffect", card.PreFightEffect);
    row.read("DamageEffect", card.DamageEffect);
    row.read("CritEffect", card.CritEffect);
    row.read("MissEffect", card.MissEffect);
    row.read("BlockEffect", card.BlockEffect);
    row.read("MaxSingletonTargetCount", card.MaxSingletonTargetCount);
    row.read("shankingKFrame", card.shankingKFrame);
    return card;
}

} // namespace

void CClientGlobalConfig::init()
{
    const TableFile file("resource/xml/client_global.xml");
    const TableRow root = file.root();
    // A missing element gives a row that tests false, so the look-ups can be chained without a
    // check at each step.
    if (const TableRow info = root.child("mainui").child("info")) {
        readMainScreen(info);
    }
    // A file without qualities counts as ending here.
    if (!root.child("Quality")) {
        // The main screen is already read at this point; the qualities, colours, city, NPC, battle
        // and campaign data stay empty or at their defaults.
        return;
    }
    readQualities(root.child("Quality"));
    readColors(root);
    readScreens(root);
    readCity(root);
    readNpcs(root);
    readBattle(root);
    readCampaign(root);
}

void CClientGlobalConfig::readMainScreen(TableRow info)
{
    // This block assigns every field whether or not its attribute is there. A default such as
    // `for_city_max` = 10 therefore survives only when the whole info element is missing.
    config_start_scal = info.get<float>("config_start_scal");
    config_pad_start_scal = info.get<float>("config_pad_start_scal");
    for_ui_scal = info.get<float>("for_ui_scal");
    for_city_max = info.get<float>("for_city_max");
    for_city_min = info.get<float>("for_city_min");
    for_pad_city_max = info.get<float>("for_pad_city_max");
    for_pad_city_min = info.get<float>("for_pad_city_min");
    earth_speed = info.get<float>("earth_speed");
    fly_resource_scal = info.get<float>("fly_resource_scal");
    water_speed_x = info.get<float>("water_speed_x");
    water_speed_y = info.get<float>("water_speed_y");
    water_scal = info.get<float>("water_scal");
    moutain_speed_x = info.get<float>("moutain_speed_x");
    moutain_speed_y = info.get<float>("moutain_speed_y");
    moutain_scal = info.get<float>("moutain_scal");
    sky_speed_x = info.get<float>("sky_speed_x");
    sky_speed_y = info.get<float>("sky_speed_y");
    sky_scal = info.get<float>("sky_scal");
    for_ui_start_building = info.integer("for_ui_start_building");
    fly_resource_num_min = info.integer("fly_resource_num_min");
    fly_resource_num_max = info.integer("fly_resource_num_max");
    resource_full = info.integer("resource_full");

    // From here on an absent attribute keeps the header's value, such as 2104 for the two speeds.
    info.read("building_move_distance_interval", building_move_distance_interval);
    info.read("building_move_low_speed", building_move_low_speed);
    info.read("building_move_high_speed", building_move_high_speed);
    info.read("move_building_x", move_building_x);
    info.read("move_building_y", move_building_y);
    for (const std::vector<int>& group : info.groups("effect")) {
        if (group.size() == 3) {
            // The third number is the cumulative percentage that serves as the key, and the first
            // two make up the effect: 5, 8, 40 is stored as {5, 8} under 40.
            m_mainEffects[group[2]] = {group[0], group[1]};
        } else {
            // A group of any other length still leaves a trace, a blank effect under key 0.
            m_mainEffects[0] = {};
        }
    }
}

void CClientGlobalConfig::readQualities(TableRow section)
{
    const std::string prefix = section.text("ImagePath");
    for (const TableRow row : section.children("Quality")) {
        int id = 0;
        if (!row.read("id", id)) {
            continue;
        }
        // The folder is put in front only when the attribute exists. Without this test a missing
        // image would become the bare folder path instead of staying empty.
        const auto readImage = [&](const char* name, std::string& out) {
            if (row.has(name)) {
                out = prefix + row.text(name);
            }
        };
        // Creates the entry or reopens an existing one. A second row with the same id thus adds to
        // the images of the first, though it replaces the name colour in any case.
        QualityInfo& quality = m_qualities[id];
        quality.id = id;
        readImage("image", quality.image);
        readImage("gem", quality.gem);
        readImage("imagebig", quality.imagebig);
        row.read("effectID", quality.effectID);
        quality.nameTextColor = parseHexColor(row.text("nameTextColor"));
    }
}

void CClientGlobalConfig::readColors(TableRow root)
{
    const TableRow province = root.child("ProvinceMap");
    readRgb(province, "selfclr", ProvinceMap.selfclr);
    readRgb(province, "otherclr", ProvinceMap.otherclr);
    province.read("largescale", ProvinceMap.largescale);
    province.read("smallscale", ProvinceMap.smallscale);
    province.read("minscale", ProvinceMap.minscale);
    province.read("maxscale", ProvinceMap.maxscale);

    const TableRow lacking = root.child("RedTidStyle");
    // The channels are read one by one, so a row giving only g changes the green and leaves the
    // rest of the default red.
    lacking.read("r", RedTidStyle.r);
    lacking.read("g", RedTidStyle.g);
    lacking.read("b", RedTidStyle.b);
    lacking.read("a", RedTidStyle.a);
}

void CClientGlobalConfig::readScreens(TableRow root)
{
    m_rankImages = readImages(root.child("RankImage").children("Rank"), "id");
    m_rankBackgrounds = readImages(root.child("Ranking").children("Ranking"), "rank");
    root.child("ChangeName").read("min", ChangeName.min);
    root.child("ChangeName").read("max", ChangeName.max);
    root.child("Attack").read("HeroNumMin", HeroNumMin);
    root.child("TowerIcon").read("icon", TowerIcon);
    root.child("Monster").read("DieTime", MonsterDieTime);
    root.child("BuyGoldTime").read("time", BuyGoldTime);
    root.child("EffectTxt").read("value", EffectTxt);
    m_equipNames = readListTexts(root.child("EquipName"));
    m_equipShowNames = readListTexts(root.child("EquipShowName"));
    m_materialNames = readListTexts(root.child("MaterialName"));
    m_equipExtraNames = readListTexts(root.child("EquipShowBuff"));

    const TableRow teams = root.child("Team");
    // The teams' own folder wins, and otherwise they share that of the quality images. `init` has
    // already made sure that the Quality element exists.
    const std::string prefix = teams.get("ImagePath", root.child("Quality").text("ImagePath"));
    for (const TableRow row : teams.children("Team")) {
        if (row.has("image")) {
            // Stored under the file's own id, counted from 1; `getQueueIconPath` adds the one, so
            // queue type 0 finds the row with id 1.
            m_queueIcons[row.integer("id")] = prefix + row.text("image");
        }
    }
}

void CClientGlobalConfig::readCity(TableRow root)
{
    for (const TableRow row : root.child("Quest").children("List")) {
        questEffects.push_back({row.integer("TownhallLvMin"), row.integer("TownhallLvMax"),
                                row.integer("QuestEffectTime"), row.integer("EffectID")});
        // Keeps a running maximum: rows with 5, 9 and 7 give 9, and a file without quest rows
        // leaves -1.
        questEffectMaxLevel = std::max(questEffectMaxLevel, questEffects.back().TownhallLvMax);
    }

    const TableRow fly = root.child("FlyResource");
    fly.read("move_time", m_flyAnimation.move_time);
    fly.read("scale_bigger", m_flyAnimation.scale_bigger);
    fly.read("scale_bigger_time", m_flyAnimation.scale_bigger_time);
    fly.read("scale_recover", m_flyAnimation.scale_recover);
    root.child("DropSpeed").read("LeftSpeed", LeftSpeed);
    root.child("DropSpeed").read("RightSpeed", RightSpeed);

    for (const TableRow row : root.child("CityMapWater").children("Water")) {
        MainCityWaterEffect water;
        // An effect needs all five attributes. The chain stops at the first one missing and the
        // half-filled record is thrown away, so no water is listed with a default scale or
        // position.
        if (row.read("file", water.file) && row.read("scale", water.scale) && row.read("uvscale", water.uvscale) &&
            readPoint(row, "pos", water.pos_x, water.pos_y) && readPoint(row, "dir", water.dir_x, water.dir_y)) {
            waterEffects.push_back(water);
        }
    }
}

void CClientGlobalConfig::readNpcs(TableRow root)
{
    const TableRow help = root.child("NpcHelp");
    help.read("fs_icon", NpcHelp.fs_icon);
    help.read("zs_icon", NpcHelp.zs_icon);
    help.read("time_second", NpcHelp.time_second);
    help.read("time_second_hide", NpcHelp.time_second_hide);

    for (const TableRow row : root.child("NpcMainCity").children()) {
        // The row's name is not checked, so any child element counts as an NPC. A repeated id
        // replaces the whole earlier record.
        npcs[row.integer("id")] = readNpc(row);
    }
    for (const TableRow row : root.child("NpcScript").children()) {
        const int id = row.integer("id");
        m_npcScripts[id] = {id, row.get<float>("rotation3d_x"), row.get<float>("rotation3d_y"),
                            row.get<float>("rotation3d_z")};
    }
    for (const TableRow row : root.child("MoveNpc").children()) {
        const std::vector<int> ids = row.integers("npc_id");
        const std::vector<std::string> nodeNames = row.pieces("npc_node_name");
        // Ids and node names are paired by position, so lists of unequal length cannot be matched
        // and the whole group is left out. The check also keeps the index within both lists below.
        if (ids.size() != nodeNames.size()) {
            continue;
        }
        MoveNpcData group{row.text("main_city_parent_name"), row.text("csb_path"), {}};
        for (size_t i = 0; i < ids.size(); ++i) {
            // Ids 3 and 4 with nodes a and b give a the NPC 3 and b the NPC 4; a node named twice
            // keeps the later id.
            group.npcIdsByNode[nodeNames[i]] = ids[i];
        }
        movingNpcs.push_back(std::move(group));
    }
}

void CClientGlobalConfig::readBattle(TableRow root)
{
    CardMoveAtt = readCardMoves(root.child("CardMoveAtt"));
    m_roundImages = readListTexts(root.child("VideoRound"), "Round", "image");
    for (const TableRow row : root.child("VideoAnimSpeed").children("List")) {
        // A row without a speed counts as normal speed, 1.0. The file's order is kept, and it sets
        // the order of the steps.
        m_animSpeeds.push_back({row.get("Speed", 1.0F), row.text("image")});
    }

    int buffId = 0; // A row without an id adds to the one before it.
    for (const TableRow row : root.child("CardBuffer").children("List")) {
        row.read("ID", buffId);
        // Opens the entry for adding, not replacing: after a row with ID 4 and an icon, a row with
        // just a txt completes buff 4. Rows before the first ID go to buff 0.
        CardBuffCfgInfo& buff = m_cardBuffs[buffId];
        row.read("icon", buff.icon);
        row.read("txt", buff.txt);
        row.read("val_tid", buff.val_tid);
    }

    for (const TableRow row : root.child("CardNum").children("List")) {
        // Rows with the same ID are merged field by field. One without an ID goes under key 0,
        // while its `ID` field is left as it was.
        CardNum& number = m_cardNumbers[row.integer("ID")];
        row.read("ID", number.ID);
        row.read("icon", number.icon);
        row.read("plus_tid", number.plus_tid);
        row.read("minus_tid", number.minus_tid);
        row.read("Effect", number.Effect);
    }
}

void CClientGlobalConfig::readCampaign(TableRow root)
{
    m_pveDropTexts = readListTexts(root.child("PVEDrop"));
    m_pveDifficulties = readListTexts(root.child("PVEDegree"));
    for (const TableRow row : root.child("PveLoseReason").children("List")) {
        int id = 0;
        if (row.read("ID", id)) {
            // The id must be present, so no reason is filed under 0 by accident; the two texts may
            // be missing.
            m_pveLoseReasons[id] = {id, row.text("icon"), row.text("txt_1")};
        }
    }
    for (const std::string& stage : root.child("PVE").pieces("Lineup")) {
        // An empty piece names no stage and is passed over before the conversion. Each stage
        // entered here makes `isAutoPveID` answer false, so a listed 12 counts as having a fixed
        // line-up.
        if (!stage.empty()) {
            m_fixedLineupStages.insert(SSString::toInteger(stage.c_str()));
        }
    }

    int stanceId = 0; // A row without an id replaces the one before it.
    for (const TableRow row : root.child("PVEStation").children("List")) {
        row.read("ID", stanceId);
        // Both texts are needed for an entry. A row with only one of them is ignored, yet its ID
        // still becomes the current one for the rows that follow.
        if (row.has("txt") && row.has("txt_1")) {
            m_pveStances[stanceId] = {row.text("txt"), row.text("txt_1")};
        }
    }
}
