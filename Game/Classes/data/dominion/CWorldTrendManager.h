#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/CallbackList.h"
#include "data/Manager.h"
#include "data/mail/ReportRecords.h"
#include "data/player/LoadedAccount.h"
#include "net/messages/pve.h"

#include <functional>

struct CMSG_SYN_WORLD_TREND_COUNT;

enum class FightResultType { Campaign = 1, Monster = 2 };

/// The lose jump indexes: where the player can go to become stronger.
enum class LoseJump {
    None = 0,
    HeroDetail = 1,
    Equipment = 2,
    HeroSecondPage = 3,
    FootSoldiers = 4,
    Research = 5,
    HeroExperience = 6,
    HeroSoul = 7,
};

/// The last campaign fight, apart from its rewards.
struct PveFightData {
    int stageId = 0;
    uint8_t result = 0;
    /// Three for the player's side, then the same three for the enemy.
    std::array<uint32_t, 6> figures{};
    /// What each hero gained.
    uint32_t heroExp = 0;
    uint8_t stars = 0;
    std::vector<CMSG_PVE_FIGHT_RESULT::HeroUpGrade> heroGrowth;
};

/// The world trend's badge, the results of the last campaign fight, sweep and monster fight, and where a lost fight
/// sends the player.
class CWorldTrendManager : public Manager<CWorldTrendManager>, public IGameLoadListener {
public:
    using Drops = std::vector<SSimpleDropInfoEx>;

    int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }
    /// Called whenever the server sends the count.
    void bindWorldTrendActionManager(const CallbackOwner* owner, std::function<void()> callback);
    void unBindWorldTrendActionManager(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    void sendMsgToRequstWorldTrendInfo();
    void sendMsgToRequestArriveTime(uint64_t battleId);
    void sendMsgReqPveWipeOut(int stageId, uint32_t fights);

    const PveFightData& getPveFightData() const { return m_fight; }
    /// The first-clear rewards if there are any, else the normal ones.
    const Drops& getPveReward() const { return m_firstClearRewards.empty() ? m_normalRewards : m_firstClearRewards; }
    /// The drops of each fight of the last sweep.
    const std::vector<Drops>& getPveFightResult() const { return m_sweepResults; }
    /// Opens the result of the last campaign fight, whose done and replay buttons run these besides closing it. A
    /// fight without rewards shows as lost; a battle of the game's own shows as it ended, without rewards.
    void onShowResult(const std::function<void()>& done = {}, const std::function<void()>& replay = {});

    const MonsterExBattleReport& getMonsterExBattleReport() const { return m_monsterReport; }
    void setMonsterExBattleReport(const MonsterExBattleReport& report) { m_monsterReport = report; }

    /// The kind of the result that was shown last.
    FightResultType getFightType() const { return m_fightType; }
    void setFightType(FightResultType type) { m_fightType = type; }
    /// A LoseJump, as the tables number them.
    int getLoseJumpIndex() const { return m_loseJumpIndex; }
    void setLoseJumpIndex(int index) { m_loseJumpIndex = index; }
    /// Opens the screen that the index names. The caller then sets the index to 0.
    void dealLoseLogic();

    /// All of it outlives a soft restart, but not into another account.
    void onComplete() override;

private:
    void init() override;
    void onRevServerCountRefresh(const CMSG_SYN_WORLD_TREND_COUNT& message);
    void onRevPveNormalFightResult(const CMSG_PVE_FIGHT_RESULT& message);
    void onRevPveWipeoutResult(const CMSG_SYN_AUTO_PVE_FIGHT& message);
    void jumpToHero(LoseJump jump);

    int m_count = 0;
    CallbackList<> m_callbacks;
    PveFightData m_fight;
    Drops m_firstClearRewards;
    Drops m_normalRewards;
    std::vector<Drops> m_sweepResults;
    MonsterExBattleReport m_monsterReport;
    FightResultType m_fightType = FightResultType::Campaign;
    int m_loseJumpIndex = 0;
    LoadedAccount m_account;
};
