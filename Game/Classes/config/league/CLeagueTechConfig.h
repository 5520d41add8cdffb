#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/LeagueEnums.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class TableRow;

inline constexpr const char* LEAGUE_TECH_PATH = "resource/xml/league_science.xml";

struct PreviousTech {
    int id = 0;
    int level = 0;
};

/// One league technology at one level. Level 0 is the technology before any research.
struct TechInfo {
    int ID = 0;
    int Lv = 0;
    int Time = 0;
    int EffectID = 0;
    E_TECH_TYPE Type = E_TECH_TYPE::None;
    /// The group within the type's tree, and the place within that group.
    int Tab = 0;
    int Sort = 0;
    /// Null for the last level.
    const TechInfo* next = nullptr;
    NumberValue Resource{};
    std::string Tid;
    std::string Info;
    NumberValue DonateResource{};
    std::vector<PreviousTech> Previous;
    std::string Icon;
};

/// What a donation to a technology or to a territory's building work brings.
struct LeagueDonateRule {
    int Honor = 0;
    /// Seconds added to the donor's cool-down.
    int AddCD = 0;
    /// Stays 0 for building work, whose multipliers have getters of their own.
    float ReduceCDMul = 0;
    int ContributionValue = 0;
};

/// One of the ways to give to the league itself.
struct LeagueDonateData {
    int Honor = 0;
    int Get = 0;
    int ContributionValue = 0;
    NumberValue Resource{};
};

struct LeagueDonateInfo {
    std::string Tid;
    std::string Info;
    std::string Icon;
};

/// The league's technologies and the rules of donating.
class CLeagueTechConfig : public Table<CLeagueTechConfig> {
public:
    CLeagueTechConfig() { loadConfig(); }

    const TechInfo* getTechInfo(int id, int level) const { return findRow(findRowOrEmpty(m_technologies, id), level); }
    int getMaxLevTechInfo(int id) const;
    /// By technology, then by level.
    const std::map<int, std::map<int, TechInfo>>& getMapTechInfo() const { return m_technologies; }
    /// The total level of the type before that opens this one.
    int getLimitByType(E_TECH_TYPE type) const;

    /// A player whose cool-down has reached this may not donate.
    int getTotalDonateTime() const { return m_totalCoolDown; }
    const NumberValue& getClearCdCost() const { return m_clearCoolDownCost; }
    int getDonateTipTime() const { return m_donateTipTime; }
    int getHelpContributionValue() const { return m_helpContribution; }
    /// What helping that many requests earns: the game's tip names it and the server credits it.
    int64_t helpContribution(int64_t helps) const { return m_helpContribution * helps; }

    const LeagueDonateRule& getNorDonate() const { return m_normalDonation; }
    const LeagueDonateRule& getCritDonate() const { return m_critDonation; }
    const NumberValue& getCritResource() const { return m_critResource; }

    const LeagueDonateRule& getBuildNormalDonate() const { return m_normalAcceleration; }
    const LeagueDonateRule& getBuildCritDonate() const { return m_critAcceleration; }
    const NumberValue& getBuildCritResource() const { return m_critAccelerationResource; }
    double getNormalBuildReduceCDMul() const { return m_normalAccelerationFactor; }
    double getCritilBuildReduceCDMul() const { return m_critAccelerationFactor; }

    const LeagueDonateInfo& getLeagueDonateInfo() const { return m_donateInfo; }
    const LeagueDonateData* getLeagueDonateData(ELeagueDonateType kind) const
    {
        return rowAtLevel(m_donations, static_cast<int>(kind) + 1);
    }

private:
    void loadConfig();
    void loadLevels(TableRow technology, TechInfo& working);
    void loadDonataCD();

    std::map<int, std::map<int, TechInfo>> m_technologies;
    std::vector<int> m_typeLimits;

    int m_totalCoolDown = 0;
    NumberValue m_clearCoolDownCost{};
    int m_donateTipTime = 0;
    int m_helpContribution = 0;
    LeagueDonateRule m_normalDonation;
    LeagueDonateRule m_critDonation;
    NumberValue m_critResource{};
    LeagueDonateRule m_normalAcceleration;
    LeagueDonateRule m_critAcceleration;
    NumberValue m_critAccelerationResource{};
    double m_normalAccelerationFactor = 0;
    double m_critAccelerationFactor = 0;
    std::array<LeagueDonateData, 3> m_donations;
    LeagueDonateInfo m_donateInfo;
};
