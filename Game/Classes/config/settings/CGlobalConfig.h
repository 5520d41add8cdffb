#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/AttributeNumber.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TableRow;

struct ProtectInfo {
    int Level = 0;
    int Rate = 0;
};

struct SpyInfoCfg {
    int speed = 0;
    std::map<int, int> costByLevel;

    /// What scouting a target of that level costs: a field's occupier or a castle pays at the first level not below
    /// its own, a tent only at its exact level. None: the target cannot be scouted.
    std::optional<int> costFor(int level, bool exactLevel) const
    {
        const auto cost = exactLevel ? costByLevel.find(level) : costByLevel.lower_bound(level);
        if (cost == costByLevel.end())
            return std::nullopt;
        return cost->second;
    }
};

/// The rule constants that belong to no other table. Fields carry the names of the file's elements
/// and attributes; times are in seconds.
class CGlobalConfig : public Table<CGlobalConfig> {
public:
    CGlobalConfig() { init(); }

    int getBuildingFreeTimeWithoutEffect() const { return Build_FreeTime; }
    int getEmployGold() const { return Employ_Gold; }
    int getQueueCount() const { return QueueCount; }
    int getHeroCountInQueue() const { return HeroCountInQueue; }
    int getQueueMaxCount() const { return QueueMaxCount; }
    /// The most hero queues a player can have out at once, which bounds every list of queues out that the server
    /// sends; five, the preset queues' number, while the table gives none.
    size_t getMostQueuesOut() const { return static_cast<size_t>(QueueMaxCount > 0 ? QueueMaxCount : 5); }
    int getMaxHeroCountInQueue() const { return MaxHeroCountInQueue; }
    int getMaxSkillPower() const { return MaxSkillPower; }
    int getMaxVigour() const { return MaxVigour; }
    AttributeNumber getHeadChangeCostType() const { return m_headChangeCostType; }
    int getHeadChangeCost() const { return m_headChangeCost; }

    /// The stamina that a kind of march costs, from any element of the file; 0 for an unknown kind.
    int getVigourCost(int marchKind) const { return findValue(m_vigourCosts, marchKind); }
    /// The same from the "Building" elements alone.
    int getMovePowerCost(int marchKind) const { return findValue(m_movePowerCosts, marchKind); }

    // The factors of hero and equipment power; 0 when not listed.
    double getHoerQualityRatio(int quality) const { return findValue(m_heroQualityRatios, quality); }
    double getHeorStarRatio(int star) const { return findValue(m_heroStarRatios, star); }
    double getEquipQualityRatio(int quality) const { return findValue(m_equipQualityRatios, quality); }

    const ProtectInfo* getExpeditionDefendProtect(int level) const { return findRow(m_expeditionProtection, level); }
    const ProtectInfo* getCastleDefendProtect(int level) const { return findRow(m_castleProtection, level); }
    const ProtectInfo* getAttackMonsterProtect(int level) const { return findRow(m_monsterProtection, level); }

    /// The starting value of the harbour event's first band that reaches `value`, else of its last band.
    int getHarborCupAction(int value) const;
    const SpyInfoCfg* getSpyInfoCfg() const { return &m_spyInfo; }

    int Build_FreeTime = 0;
    int Employ_Gold = 0;
    int Employ_Time = 0;
    int ResBuild_SpeedUp_Double = 0;
    int ResBuild_SpeedUp_Time = 0;
    int QueueCount = 0;
    int HeroCountInQueue = 0;
    int QueueMaxCount = 0;
    int MaxHeroCountInQueue = 0;
    std::vector<std::string> QualityCase;
    int MaxSkillPower = 0;
    int MaxVigour = 0;
    int VigourTime = 0;

    struct {
        float castle = 0;
        float dominion = 0;
    } BattleTime;
    /// A fraction; the file has it in ten-thousandths.
    float CityDefendArmyRate = 0.1F;
    float MithrilConsumption = 0.3F;
    struct {
        int globalMaxStoreCount = 20;
        int leagueMaxStoreCount = 20;
        int personalMaxKeepDays = 30;
        int personalMaxStoreCount = 50;
        int blockMaxCount = 50;
        int contactMaxCount = 50;
    } Chat;
    int ChangeNameGold = 0;
    int Gold_cost = 500;
    int time_slot = 60;
    int LeagueInviteBroadcastCost = 0;
    struct {
        int share_union_cd = 0;
        int share_rurerev_cd = 0;
        int share_monsearch_cd = 5;
    } ShareCd;
    int HeroSkillExpItselfRate = 0;
    int BaseOwnerDominionCount = 1;
    struct {
        int DefendTime = 3600;
        int DefendCDTime = 3600;
        int OccupyDefendCDTime = 3600;
    } BuildDefendTime;
    int AppointmentTime = 0;
    int CycleActionLimitLv = 0;
    int Draw_Gold_Limit = 0;
    int Draw_GoldTen_Limit = 0;
    struct {
        /// In ten-thousandths.
        int Arg = 0;
        int FirstMoveTime = 0;
    } AttackMonsterSpeed;
    double PowerLVRatio = 0;
    double EquipPowerLVRatio = 0;
    NumberValue NpcHelpCost{};
    /// The tickets of the hero draws, each an item id and a count.
    struct {
        NumberValue ItemFree{};
        NumberValue ItemGold{};
        NumberValue ItemGoldTen{};
    } HeroDraw;
    std::vector<NumberValue> MoveServerResLimit;
    struct {
        int Time1 = 0;
        int Time2 = 0;
        int Time3 = 0;
    } DominionBuildupTime;
    struct {
        int Time1 = 0;
        int Time2 = 0;
        int Time3 = 0;
        int Time4 = 0;
    } CastleBuildupTime;

private:
    struct HarborBand {
        int Begin = 0;
        int End = 0;
        int Init = 0;
    };

    void init();
    void readSharedAttributes(TableRow element);
    void readCosts(TableRow root);
    void readChat(TableRow root);
    void readWar(TableRow root);
    void readHeroes(TableRow root);

    AttributeNumber m_headChangeCostType = AttributeNumber::None;
    int m_headChangeCost = 0;
    std::map<int, int> m_vigourCosts;
    std::map<int, int> m_movePowerCosts;
    std::unordered_map<int, double> m_heroQualityRatios;
    std::unordered_map<int, double> m_heroStarRatios;
    std::unordered_map<int, double> m_equipQualityRatios;
    std::unordered_map<int, ProtectInfo> m_expeditionProtection;
    std::unordered_map<int, ProtectInfo> m_castleProtection;
    std::unordered_map<int, ProtectInfo> m_monsterProtection;
    std::vector<HarborBand> m_harborBands;
    SpyInfoCfg m_spyInfo;
};
