#pragma once

class MessageSubject;
class RurerevMap;
struct CMSG_SYNC_MARCH;
struct CMSG_SYNC_REMOVE_MARCH;
struct CMSG_NOTIFY_MARCH_END;
struct CMSG_SYNC_LEAGUE_BATTLE_INFO;
struct CMSG_SYNC_DEFEND_HERO_INFO;
struct CMSG_SYNC_BATTLE_INFO;

/// The map's part that takes the server's news of marches: the marches in view, which it queues to be drawn, the
/// end of a march, a rally's fight, which changes the rows of troops out, and what asks or tells the player (a league
/// mate's free defence places, a fight's outcome). It works through what the map offers everyone. The news of the
/// player's own marches, gatherings and rallies is the own marches' manager's.
class MapMarchStream {
public:
    explicit MapMarchStream(RurerevMap& map) : m_map(map) {}

    /// Registers the handlers below, under the map as owner.
    void listen(MessageSubject& hub);

    void onSyncMarch(const CMSG_SYNC_MARCH& message);
    void onMarchRemoved(const CMSG_SYNC_REMOVE_MARCH& message);
    void onNotifyMarchEnd(const CMSG_NOTIFY_MARCH_END& message);
    void onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO& message);
    /// A league mate's defence places, asked for while `setSupportPending` is set: sends reinforcements if room.
    void onSyncArmySupportInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message);
    void onSyncBattleInfo(const CMSG_SYNC_BATTLE_INFO& message);

private:
    RurerevMap& m_map;
};
