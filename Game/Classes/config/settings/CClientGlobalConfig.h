#pragma once

#include "config/Table.h"
#include "config/settings/ClientGlobalRecords.h"

#include <set>
#include <unordered_map>

class TableRow;
struct TextInfo;

/// The client's presentation constants, with the common icons and the system message boxes. Fields
/// carry the names of the file's attributes. Look-ups give null or an empty text for an unknown key,
/// unless they say otherwise.
class CClientGlobalConfig : public Table<CClientGlobalConfig> {
public:
    struct MainCityWaterEffect {
        std::string file;
        float pos_x = 0;
        float pos_y = 0;
        float dir_x = 0;
        float dir_y = 0;
        float scale = 0;
        float uvscale = 0;
    };

    CClientGlobalConfig();

    const UICommonIcon* getUICommonIcon(int id) const { return findRow(m_commonIcons, id); }
    const UICommonIcon* getRaceInfo(int race) const { return findRow(m_races, race); }
    const UICommonIcon* getArmyTypeInfo(int troopType) const { return findRow(m_armyTypes, troopType); }
    /// The icon's name; a placeholder text for an unknown id.
    const TextInfo& getUICommonIconTextInfo(int id) const;
    template <class ImageView>
    void putCommonIconIntoImageview(int id, ImageView* view) const
    {
        const UICommonIcon* icon = getUICommonIcon(id);
        if (icon && view) {
            view->loadTexture(icon->Image);
        }
    }
    const MessageBoxConfig* getMessageConfig(int id) const { return findRow(m_messageBoxes, id); }

    // The city view's zoom, for a pad or a phone as the case may be.
    float getMainUIStartScal() const;
    float getMainCityUIMax() const;
    float getMainCityUIMin() const;
    /// Drawn at random: the keys are cumulative percentages.
    const MainUIEffect* getNowEffect() const;
    const NpcMainCity3DData* getNpcData(int id) const { return findRow(npcs, id); }
    const NpcMainCityScript* getNpcScript(int id) const { return findRow(m_npcScripts, id); }
    const FlyAnimation& getFlyAnimation() const { return m_flyAnimation; }
    /// Hero queues count from 0 here and from 1 in the file.
    std::string getQueueIconPath(int queueType) const { return findValue(m_queueIcons, queueType + 1); }

    /// An unknown quality gives the lowest one.
    const QualityInfo& getQualityInfo(int quality) const;
    std::string getRankImage(int id) const { return findValue(m_rankImages, id); }
    /// An unknown rank gives the last one's.
    std::string getRankBackgroundImage(int rank) const;

    // Text ids that show a name in the colour of a quality.
    std::string getEquipNameQuality(int quality) const { return findValue(m_equipNames, quality); }
    std::string getMaterialNameQuality(int quality) const { return findValue(m_materialNames, quality); }
    std::string getEquipShowNameByQuality(int quality) const { return findValue(m_equipShowNames, quality); }
    std::string getEquipExtraNameQuality(int quality) const { return findValue(m_equipExtraNames, quality); }

    const CardBuffCfgInfo* getCardBuffCfgInfo(int id) const { return findRow(m_cardBuffs, id); }
    const CardNum& getCardNumInfo(int id) const { return findRowOrEmpty(m_cardNumbers, id); }
    const std::map<int, CardNum>& getCardNumbers() const { return m_cardNumbers; }
    std::string getRoundImage(int round) const { return findValue(m_roundImages, round); }
    const VideoAnimSpeed& getFirstAnimSpeed() const;
    /// The step after the one with this speed, going round.
    const VideoAnimSpeed& getNextAnimSpeed(float speed) const;

    std::string getEquipDropText(int id) const { return findValue(m_pveDropTexts, id); }
    std::string getPveHardTid(int difficulty) const { return findValue(m_pveDifficulties, difficulty); }
    std::string getPVEStanceTID(int stance) const { return findRowOrEmpty(m_pveStances, stance).txt; }
    std::string getPVEStanceNoteTID(int stance) const { return findRowOrEmpty(m_pveStances, stance).txt_1; }
    const PveLoseReason* getPveLoseReason(int id) const { return findRow(m_pveLoseReasons, id); }
    /// Whether a stage takes the player's last team, having no fixed line-up.
    bool isAutoPveID(int stageId) const { return !m_fixedLineupStages.contains(stageId); }

    float config_start_scal = 0;
    float config_pad_start_scal = 0;
    float for_ui_scal = 0;
    float for_city_max = 10;
    float for_city_min = 0.667F;
    float for_pad_city_max = 1;
    float for_pad_city_min = 0;
    /// The slot that the city view opens on.
    int for_ui_start_building = 2;
    /// The percentage of its capacity from which a resource building counts as full.
    int resource_full = 10;
    float fly_resource_scal = 1;
    int fly_resource_num_min = 3;
    int fly_resource_num_max = 13;

    // How the scenery layers follow the city view.
    float earth_speed = 0;
    float water_speed_x = 0.1F;
    float water_speed_y = 0.1F;
    float water_scal = 0.1F;
    float moutain_speed_x = 0.2F;
    float moutain_speed_y = 0.2F;
    float moutain_scal = 0.1F;
    float sky_speed_x = 0.05F;
    float sky_speed_y = 0.05F;
    float sky_scal = 0.1F;
    float LeftSpeed = 0.1F;
    float RightSpeed = 0.1F;

    // How the view moves to a building.
    float move_building_x = 0.5F;
    float move_building_y = 0.25F;
    int building_move_distance_interval = 2000;
    int building_move_low_speed = 2104;
    int building_move_high_speed = 2104;

    std::map<int, NpcMainCity3DData> npcs;
    std::vector<MoveNpcData> movingNpcs;
    std::vector<MainCityWaterEffect> waterEffects;
    struct {
        std::string zs_icon;
        std::string fs_icon;
        int time_second = 3;
        int time_second_hide = 60;
    } NpcHelp;
    std::string TowerIcon;
    std::vector<QuestsEffect> questEffects;
    /// The largest `TownhallLvMax` of the quest effects.
    int questEffectMaxLevel = -1;

    struct {
        engine::Color selfclr = engine::kBlue;
        engine::Color otherclr = engine::kRed;
        float smallscale = 1;
        float minscale = 0.9F;
        float largescale = 2;
        float maxscale = 2.2F;
    } ProvinceMap;
    /// The colour of an amount that the player lacks.
    engine::Color RedTidStyle = engine::kRed;
    /// The lengths that a new name may have.
    struct {
        int min = 0;
        int max = 0;
    } ChangeName;
    /// The strength that an attack must have, in ten-thousandths.
    int HeroNumMin = 0;
    float MonsterDieTime = 1;
    /// For how many seconds a gift-pack purchase counts as pending.
    int BuyGoldTime = 300;
    float EffectTxt = 0.5F;
    CardMoveAttributes CardMoveAtt;

private:
    struct PveStance {
        std::string txt;
        std::string txt_1;
    };
    using Texts = std::map<int, std::string>;

    void loadUICommonIconCfg();
    void loadMessgboxConfig();
    void init();
    void readMainScreen(TableRow info);
    void readQualities(TableRow section);
    void readColors(TableRow root);
    void readScreens(TableRow root);
    void readCity(TableRow root);
    void readNpcs(TableRow root);
    void readBattle(TableRow root);
    void readCampaign(TableRow root);

    std::map<int, UICommonIcon> m_commonIcons;
    std::map<int, UICommonIcon> m_races;
    std::map<int, UICommonIcon> m_armyTypes;
    std::map<int, MessageBoxConfig> m_messageBoxes;
    std::map<int, QualityInfo> m_qualities;
    std::map<int, MainUIEffect> m_mainEffects;
    std::map<int, NpcMainCityScript> m_npcScripts;
    FlyAnimation m_flyAnimation;
    std::unordered_map<int, std::string> m_queueIcons;
    Texts m_rankImages;
    Texts m_rankBackgrounds;
    Texts m_equipNames;
    Texts m_materialNames;
    Texts m_equipShowNames;
    Texts m_equipExtraNames;
    std::map<int, CardBuffCfgInfo> m_cardBuffs;
    std::map<int, CardNum> m_cardNumbers;
    Texts m_roundImages;
    std::vector<VideoAnimSpeed> m_animSpeeds;
    Texts m_pveDropTexts;
    Texts m_pveDifficulties;
    std::map<int, PveStance> m_pveStances;
    std::map<int, PveLoseReason> m_pveLoseReasons;
    std::set<int> m_fixedLineupStages;
};
