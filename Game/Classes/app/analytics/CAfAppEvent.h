#pragma once

#include "base/CallbackOwner.h"
#include "base/DelayCaller.h"
#include "data/player/IUserListener.h"

#include <bitset>
#include <cstdint>
#include <string>

struct CMSG_ATTRIBUTE_INFO;

/// A milestone. Its number is its bit in the player's file; the ranges by level run from level 3 to level 10.
enum class AF_EVENT {
    Online10Minutes = 0,
    Online30Minutes,
    Online1Hour,
    Online3Hours,
    Online8Hours,
    CastleLevel3 = 5,
    JoinGuild = 13,
    TutorialFinish,
    Might300K,
    Might400K,
    Might500K,
    Might700K,
    Might800K,
    Heroes5,
    Heroes10,
    Heroes15,
    MonsterLevel3 = 23,
    HeroMonsterLevel3 = 31,
    Count = 39,
};

/// Reports a player's milestones to the attribution service, each once: a file per player remembers which were sent.
class CAfAppEvent : public CallbackOwner, public IUserListener {
public:
    static CAfAppEvent* singleton();

    /// Runs at every game load.
    void init();

    void onEvent(AF_EVENT event);
    void onTownLevelUp(int level);
    void onFirstKillMonster(int level);
    void onFirstKillHeroMonster(int level);
    void onHeroCountChanged(unsigned oldCount, unsigned newCount);

    using IUserListener::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue) override;

private:
    CAfAppEvent() = default;

    void registerMsg();
    void onMsgOnline(const CMSG_ATTRIBUTE_INFO& message);
    void onLineTimeEvent(int milestone);
    void armOnlineTimer(int milestone, int64_t secondsOnline);
    void onLevelEvent(AF_EVENT first, int level);

    void createFileName(uint64_t playerId);
    void readLocal();
    void saveLocal() const;

    std::bitset<static_cast<size_t>(AF_EVENT::Count)> m_sent;
    uint64_t m_playerId = 0;
    std::string m_fileName;
    DelayCallerPtr m_onlineTimer;
    bool m_registered = false;
};
