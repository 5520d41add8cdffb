#pragma once

#include "config/hero/ClientSoulSlot.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientSoldierInfo.h"
#include "net/messages/equip.h"

#include <memory>

struct HeroCfgInfo;
struct HeroInfo;
struct HeroStarCfg;

/// One hero: its table row, what the server last sent, what follows from the two, and its attributes after effects
/// (the fields ending in "Ex"). The player's heroes are kept by the HeroDataManager; a screen that shows somebody
/// else's creates a record of its own.
class ClientHeroInfo {
public:
    /// Both are null for a hero that the table lacks. The first is not owned, and has star and level 0.
    static std::unique_ptr<ClientHeroInfo> create(int id);
    static std::unique_ptr<ClientHeroInfo> create(const HeroInfo& info);

    bool initializeWithID(int id);
    /// True when anything changed. It stops half-way at a star or level that the table lacks.
    bool setServerInfo(const HeroInfo& info, bool isOwnHero);
    /// These are true when they replaced the list. A list with an empty slot is always replaced.
    bool setHeroEquipData(const std::vector<EquipData>& pieces);
    bool setHeroLimit(const std::map<int, int>& limits);
    /// Also counts the open and the filled slots.
    bool setSoulSlots(const std::vector<ClientSoulSlot>& slots);

    /// Stores it in `power`, rounded down.
    double calculateHeroPower();
    /// Collects the effects of the skill, the souls and the equipment, and folds them.
    void checkEffectID();
    /// Folds the effects into the attributes of an owned hero and its soldiers.
    void logicStateChanged();
    /// Takes the counts of the chips and of the soldiers' upgrade item from the bag.
    void onChipChanged();

    ClientSoldierInfo* getSoldierInfo() { return &soldier; }
    const ClientSoldierInfo* getSoldierInfo() const { return &soldier; }

    /// False for a hero that has no chips, and so is in no list.
    bool isCollectable() const { return pieceID != -1; }
    bool isReadiness() const { return !isOwned && chipCount >= chipNeed; }
    bool isPreparation() const { return !isOwned && chipCount < chipNeed; }
    bool canUpgreadStar() const { return chipCount >= chipNeed; }
    bool canUpgreadLevel() const;
    bool isMaxLevel() const { return level == maxLevel; }
    bool isMaxStar() const { return star == maxStar; }
    bool isSkillMaxLevel() const;
    bool isInHomeTown() const { return state == 0; }

    /// Fractions, where 1 is full. None is capped.
    float getChipPercent() const;
    float getExpPercent() const;
    float getArmyPercent() const;
    float getSkillPercent() const;

    SSString getNameText() const;
    SSString getInfoText() const;
    SSString getRaceText() const;
    SSString getSkillNameText() const;
    SSString getSourceText() const;
    SSString getSkillInfoText() const;
    SSString getSkillUpInfoText() const;

    /// Shows the name in the style of a text id and the colour of the hero's quality.
    template <class Widget>
    void setNameLabel(Widget* widget, const std::string& styleTid) const
    {
        TextInfo style = TextConfigManager::singleton()->getConfig(styleTid);
        style.color = nameTextColor;
        style.hasColor = true;
        style.applyTo(widget, getNameText());
    }

    int getSoldierLoad() const;
    int getSoldierPower() const;
    int getMaxSoldierPower() const;

    /// These replace `list` with pairs of attribute number and amount.
    void getRecruitAmountResource(std::vector<NumberValue>& list, int count) const;
    void getFullAmountResource(std::vector<NumberValue>& list) const;
    void getFireResourceRestor(std::vector<NumberValue>& list, int count) const;

    /// Amounts by attribute number.
    using Resources = std::map<int, int64_t>;
    /// How many of the missing soldiers, or of `limit` soldiers, `held` pays for; `list` gets their cost.
    void getAutoRecruitCount(const Resources& held, std::vector<NumberValue>& list, int& count) const;
    void getAutoRecruitFullCount(const Resources& held, std::vector<NumberValue>& list, int& count, int limit) const;

    int heroID = 0;
    std::string nameTid;
    std::string infoTid;
    std::string sourceTid;
    int race = 0;
    std::string raceTid;
    int range = 0;
    float score = 0;
    /// By UnitLimit.
    std::map<int, int> heroLimit;

    int quality = 0;
    std::string qualityImage;
    std::string qualityGem;
    std::string qualityImageBig;
    int qualityEffectID = 0;
    engine::Color nameTextColor;

    int modelID = 0;
    bool hasModel = false;
    std::string model;
    std::string moveModel;
    std::string iconBody;
    std::string iconHalf;
    std::string iconSmall;
    std::string effectIcon;
    int projectile = 0;
    int projectileSpeed = 0;
    int soundGet = 0;

    bool isOwned = false;
    /// The player's bonuses apply to the player's own heroes only.
    bool ownHero = false;
    int state = 0;
    /// The march queue that the hero is out with; 0 at home.
    int queueID = 0;
    bool autoRecruit = false;

    int star = 0;
    int maxStar = 0;
    int bornStar = 0;
    int showStar = 0;
    int starGrowType = 0;
    std::vector<IDValue> starAttributeNeed;
    /// The item id of the hero's chips.
    int pieceID = 0;
    int chipCount = 0;
    int callNeed = 0;
    /// The chips that recruit the hero or, once it is owned, give its next star.
    int chipNeed = 0;

    int level = 0;
    int maxLevel = 0;
    int lvGrowType = 0;
    int exp = 0;
    int levelUpExp = 0;
    /// The town hall level needed to rise from this level.
    int levelUpHomeLevel = 0;

    int power = 0;
    int levelAttack = 0;
    int levelDefence = 0;
    int attack = 0;
    int attackEx = 0;
    int defence = 0;
    int attackSpeed = 0;
    int attackSpeedEx = 0;
    int moveSpeed = 0;
    int moveType = 0;
    int atkTarget = 0;
    int restore = 0;
    /// The hero's largest such effect plus its soldiers'.
    int64_t maxEffect121 = 0;
    int64_t maxEffect122 = 0;

    int skillID = 0;
    int skillLevel = 0;
    int skillExp = 0;
    int skillLvUpExp = 0;
    int skillRage = 0;
    /// Seconds, and their end on the local clock.
    int skillCD = 0;
    int skillCDEnd = 0;
    std::string skillNameTid;
    std::string skillInfoTid;
    std::string skillUpInfoTid;
    std::string skillIcon;

    int soldierID = 0;
    /// The group of soldier kinds that the hero is listed under.
    int soldierType = 0;
    int populationType = 0;
    int soldierAmount = 0;
    int soldierMaxAmount = 0;
    int soldierMaxAmountEx = 0;
    ClientSoldierInfo soldier;

    /// Always five.
    std::vector<ClientSoulSlot> soulSlots;
    /// The recommended souls.
    std::vector<ClientSoulSlot> soulBest;
    int openSoulCount = 0;
    int embeddedSoulCount = 0;

    /// Always four: slot type n at index n - 1.
    std::vector<EquipData> equips;

private:
    void loadAppearance(const HeroCfgInfo& row);
    /// These are false for a star or level that the table lacks.
    bool loadStar(const HeroCfgInfo& row);
    bool loadLevel(const HeroCfgInfo& row);
    void applySkill(const HeroInfo& info, ChangeTracker& changes);
    void applySkillUpgrade();
    void applyArmy(const HeroInfo& info, ChangeTracker& changes);
    bool applySouls(const HeroInfo& info);
    bool applyEquips(const HeroInfo& info);

    void addEffect(HeroEffectHashKey key, EffectTarget target);
    void addCarriedEffect(HeroEffectHashKey key);

    std::vector<HeroEffectHashKey> m_heroEffects;
    std::vector<HeroEffectHashKey> m_soldierEffects;
};
