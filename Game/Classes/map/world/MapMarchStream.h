#pragma once

class RurerevMap;
struct CMSG_SYNC_MARCH;
struct CMSG_SYNC_REMOVE_MARCH;
struct CMSG_NOTIFY_MARCH_END;
struct CMSG_SYNC_LEAGUE_BATTLE_INFO;
struct CMSG_SYNC_DEFEND_INFO;
struct CMSG_SYNC_DEFEND_HERO_INFO;
struct CMSG_SYNC_BATTLE_INFO;

/// The map's part that takes the server's news of marches: the marches in view, which it queues to be drawn, the
/// end of a march, and what changes the rows of troops out (rallies, defences) or asks the player (a league mate's
/// free defence places, a fight's outcome).
class MapMarchStream {
public:
    explicit MapMarchStream(RurerevMap& map) : m_map(map) {}

    void onSyncMarch(const CMSG_SYNC_MARCH& message);
    void onMarchRemoved(const CMSG_SYNC_REMOVE_MARCH& message);
    void onNotifyMarchEnd(const CMSG_NOTIFY_MARCH_END& message);
    void onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO& message);
    void onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message);
    /// A league mate's defence places, asked for while `setSupportPending` is set: sends reinforcements if room.
    void onSyncArmySupportInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message);
    void onSyncBattleInfo(const CMSG_SYNC_BATTLE_INFO& message);

private:
    RurerevMap& m_map;
};
