#pragma once

#include "app/logic/IGameLogicListener.h"
#include "base/CallbackList.h"
#include "data/Manager.h"
#include "data/defence/MarchOnMeInfo.h"
#include "net/messages/defence.h"

#include <deque>
#include <map>
#include <optional>

/// The marches that are heading for the city, and the league's war log.
class CWatchTowerManager : public Manager<CWatchTowerManager>, public IGameReloaded, public IGameLogicListener {
public:
    /// The tower follows this many marches at most; a new one beyond them takes the place of the one reported
    /// first.
    static constexpr size_t kMostMarches = 100;

    /// Null for a type that has no text.
    static const char* getMarchTypeTid(EMarchType type);

    const std::map<MarchInfoKey, MarchOnMeInfo>& getWatchTowerInfo() const { return m_marches; }
    /// The march last reported; after a removal, the one with the greatest key, if any is left.
    const MarchOnMeInfo& getLastMarchInfo() const { return m_latestMarch; }
    int getHostileMarchCount() const;
    int getFriendlyMarchCount() const;

    /// Whether the player has dismissed the warning. The next report brings it back.
    bool isCloseWatchtowerEffect() const { return m_warningDismissed; }
    void setCloseWatchTowerEffect(bool dismissed) { m_warningDismissed = dismissed; }
    /// Whether the player has agreed to buy march speed-ups without being asked again.
    bool isMarchSpeedTip() const { return m_speedUpConfirmed; }
    void setMarchSpeedTip(bool confirmed) { m_speedUpConfirmed = confirmed; }

    /// Called after every report, and when a quick reconnect has dropped the marches.
    void bindWatchTowerServerUpdate(const CallbackOwner* owner, std::function<void()> callback);
    /// The march that the last call was about, added, changed or gone; null when the marches changed as a whole.
    const MarchInfoKey* getChangedMarch() const { return m_changed ? &*m_changed : nullptr; }
    void unBindWatchTowerServerUpdate(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    /// The reply opens the war log.
    void reqWarLog();
    const std::vector<FightRecordInfo>& getWarLog() const { return m_warLog; }

    void OnGameReloaded() override;
    void onQuickLogin() override;

private:
    void init() override;
    void onRevWatchTowerInfo(const CMSG_SYN_MARCH_ON_ME& message);
    void onRevWarLogInfo(const CMSG_SYN_FIGHT_RECORD& message);
    void storeMarch(const CMSG_SYN_MARCH_ON_ME& message);
    void removeMarch(const MarchInfoKey& key);
    void clearMarches();

    CallbackList<> m_callbacks;
    std::map<MarchInfoKey, MarchOnMeInfo> m_marches;
    /// The keys of `m_marches`, the first reported first.
    std::deque<MarchInfoKey> m_arrivals;
    std::optional<MarchInfoKey> m_changed;
    MarchOnMeInfo m_latestMarch;
    std::vector<FightRecordInfo> m_warLog;
    bool m_warningDismissed = false;
    bool m_speedUpConfirmed = false;
};
