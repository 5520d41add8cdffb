#pragma once

#include "Engine/core/Color.h"
#include "base/NumberValue.h"
#include "config/enums/BuildingType.h"

#include <map>
#include <string>
#include <vector>

/// The icon and texts of a resource, a race or a troop type.
struct UICommonIcon {
    int ID = 0;
    std::string note;
    std::string Icon;
    std::string Image;
    std::string tid;
    std::string descripe;
    std::string big_image;
    /// The building that improves a troop type.
    BuildingType build = BuildingType::None;
};

/// A message that the server opens by number. Its texts are text ids.
struct MessageBoxConfig {
    /// Any other value shows a message box too.
    enum class Kind : int32_t { MessageBox = 1, SystemTip = 2, ScrollingNotice = 3 };

    int id = 0;
    Kind type{};
    /// Handed on with a scrolling notice.
    int event = 0;
    std::string title;
    std::string content;
    std::string button;
    std::string icon_path;
};

struct QualityInfo {
    int id = 0;
    std::string image;
    std::string gem;
    int effectID = 0;
    engine::Color nameTextColor = engine::kTransparent;
    std::string imagebig;
};

struct MainUIEffect {
    int first = 0;
    int second = 0;
};

struct QuestsEffect {
    int TownhallLvMin = 0;
    int TownhallLvMax = 0;
    int QuestEffectTime = 0;
    int EffectID = 0;
};

/// An NPC that stands or walks in the city.
struct NpcMainCity3DData {
    int id = 0;
    bool cut = false;
    std::string path;
    float node_x = 0;
    float node_y = 0;
    float pos_x = 0;
    float pos_y = 0;
    float rotation3d_x = 0;
    float rotation3d_y = 0;
    float rotation3d_z = 0;
    float scal = 0;
    int buildIndex = 0;
    int fps = 30;
    float speed = 1;
    std::vector<NumberValue> action;
};

struct NpcMainCityScript {
    int id = 0;
    float rotation3d_x = 0;
    float rotation3d_y = 0;
    float rotation3d_z = 0;
};

/// NPCs that a layout's timeline moves through the city.
struct MoveNpcData {
    std::string main_city_parent_name;
    std::string csb_path;
    std::map<std::string, int> npcIdsByNode;
};

/// How collected resources fly to the bar.
struct FlyAnimation {
    float move_time = 0.9F;
    float scale_bigger = 1.5F;
    float scale_bigger_time = 0.1F;
    float scale_recover = 0.1F;
};

/// The timings and effect ids of the card battle.
struct CardMoveAttributes {
    float BornMoveTime = 0;
    float BackMoveTime = 0;
    float EffectFadeOutTime = 0;
    float EffectMaxPlayTimeLimit = 0;
    float DeadEffectTime = 0;
    float PowerTime = 0;
    int PreFightEffect = 0;
    int DamageEffect = 0;
    int CritEffect = 0;
    int MissEffect = 0;
    int BlockEffect = 0;
    int MaxSingletonTargetCount = 0;
    std::string shankingKFrame;
};

struct CardBuffCfgInfo {
    std::string icon;
    std::string txt;
    std::string val_tid;
};

struct VideoAnimSpeed {
    float Speed = 1;
    std::string image;
};

struct CardNum {
    int ID = 0;
    std::string icon;
    std::string plus_tid;
    std::string minus_tid;
    int Effect = 0;
};

struct PveLoseReason {
    int ID = 0;
    std::string icon;
    std::string txt_1;
};
