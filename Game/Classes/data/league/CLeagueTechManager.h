#pragma once

#include "base/VectorRegister.h"
#include "config/enums/LeagueEnums.h"
#include "data/Manager.h"
#include "data/player/ILogicState.h"

#include <array>
#include <cstdint>
#include <map>

struct CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE;
struct CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START;
struct CMSG_LEAGUE_SCIENCE_ERROR;
struct CMSG_LEAGUE_SCIENCE_INFO;
struct CMSG_LEAGUE_SCIENCE_PLAYER_INFO;
struct CMSG_SYNC_LEAGUE_DONATE_CRIT;
struct TechInfo;
enum class eDonateType : uint8_t;

enum E_LEAGUE_TECH_EVENT_TYPE {
    E_LEAGUE_TECH_EVENT_PLAYER_INFO = 0,
    E_LEAGUE_TECH_EVENT_SCIENCE_INFO = 1,
    E_LEAGUE_TECH_EVENT_LEAGUE_CRIT = 2,
};

class ILeagueTechListener {
public:
    virtual ~ILeagueTechListener() = default;
    virtual void onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event) = 0;
};

/// The league's state of one technology.
struct LeagueTechInfo {
    int16_t techId = 0;
    /// 0 before the first study.
    int16_t level = 0;
    /// The table's row at that level; null only after leaving, for a table without a level 0.
    const TechInfo* row = nullptr;
};

/// What the player may give.
struct LeagueTechPlayerInfo {
    /// A critical donation to a technology is on offer.
    bool critical = false;
};

/// The league's technologies: their levels, the one being studied, the offers of critical donations, and the
/// effects that the levels grant the player.
class CLeagueTechManager : public Manager<CLeagueTechManager>,
                           public VectorRegister<ILeagueTechListener>,
                           public IGameReloaded,
                           public ILogicState {
public:
    static constexpr int kTypeCount = 7;
    using TypeIndex = std::map<int, LeagueTechInfo*>;

    ~CLeagueTechManager() override;

    /// Puts every technology of the table at level 0, with nothing being studied.
    void initData();

    void requestUpgrade(int techId);
    void requestDonate(eDonateType kind, int techId);
    void requestClearCD() const;
    void requestLeagueDonate(ELeagueDonateType kind) const;
    void setLastOperateTechId(int techId) { m_lastOperatedId = techId; }
    int getLastOperateTechId() const { return m_lastOperatedId; }

    LeagueTechInfo* getLeagueTechInfo(int techId);
    unsigned getLeagueInfoCount() const { return static_cast<unsigned>(m_technologies.size()); }
    /// In id order; null past the end.
    LeagueTechInfo* getLeagueTechInfoByIndex(unsigned index);
    /// Only for the types 0 to 6.
    const TypeIndex& getLeagueByType(E_TECH_TYPE type) const;
    int getCurTotalLevByType(E_TECH_TYPE type) const;

    int getStudyTechId() const { return m_studyId; }
    bool isStudyingTech() const { return m_studyId != 0; }
    /// Seconds left of the study; 0 when it has ended or none runs.
    int getStudyTechTime() const;
    /// The same, and 0 for any other technology.
    int getStudyTechTime(int techId) const;

    const LeagueTechPlayerInfo* getPlayerInfo() const { return &m_player; }
    void setCritFromClient(bool critical) { m_player.critical = critical; }
    bool isLeagueDonateCrit() const { return m_leagueCritical; }
    void setLeagueCritByClient(bool critical) { m_leagueCritical = critical; }

    void dispathEvent(E_LEAGUE_TECH_EVENT_TYPE event) const
    {
        notifyListeners(&ILeagueTechListener::onLeagueTechEvent, event);
    }

    /// The next load puts every level back to 0.
    void OnGameReloaded() override {}
    LogicStateType getType() const override { return LogicStateType::LeagueTechnology; }
    void calculateState() override;

private:
    void init() override;
    void onChangeTechInfo(int16_t techId, int16_t level);
    void onLeaveLeague();
    static int typeIndexOf(const TechInfo& row);

    void onMsgScienceInfo(const CMSG_LEAGUE_SCIENCE_INFO& message);
    void onMsgPlayerInfo(const CMSG_LEAGUE_SCIENCE_PLAYER_INFO& message);
    void onMsgError(const CMSG_LEAGUE_SCIENCE_ERROR& message);
    void onMsgUpgradeStar(const CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START& message);
    void onMsgComplete(const CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE& message);
    void onMsgDonate(const CMSG_SYNC_LEAGUE_DONATE_CRIT& message);

    std::map<int, LeagueTechInfo> m_technologies;
    std::array<TypeIndex, kTypeCount> m_byType;
    std::array<int, kTypeCount> m_totalLevels{};
    int m_studyId = 0;
    /// On the local second clock; 0 while no study runs.
    int m_studyEnd = 0;
    LeagueTechPlayerInfo m_player;
    bool m_leagueCritical = false;
    int m_lastOperatedId = 0;
};
