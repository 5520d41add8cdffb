#pragma once

#include "app/reload/IGameReloaded.h"
#include "base/core/DancerID.h"
#include "base/core/DataStream.h"
#include "battle/record/BattleRecord.h"
#include "config/enums/BattleReportFileType.h"
#include "playback/stage/VideoSession.h"
#include "playback/worker/BattleInterface.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace battle {
class BattleRecordPlayer;
class CBattle;
} // namespace battle

/// Plays one battle "video" at a time. It loads a battle record into a record player, re-runs the battle on a worker
/// thread with `BattleInterface` as recorder, and hands the events it produces to the main thread, one a frame.
/// After each batch the worker waits until every event of the batch has been reported as shown, so the battle never
/// runs ahead of the screen. What belongs to one video lives in its `VideoSession`, made by a start and destroyed by
/// the video's release.
///
/// Locks: `m_lock` guards the session's queue and is held while an event's handlers run; the session's wait mutex
/// guards the worker's wait and the pending count. `m_lock` comes first. A handler run by `update` must not call
/// anything that takes `m_lock` (`pushEvent`, `beginPlayVedio`, `JumpToRound`, `exitPlay`): those that must happen from
/// a handler are put off to the end of the dispatch, as is `onEndProgress`, which would empty the queue under the event
/// being handled.
class VideoBattleManager : public IGameReloaded {
public:
    /// Which side `getPlayerName` names.
    enum PlayerNameFlag { kDefender = 0, kAttacker = 1 };
    static constexpr int INVALID_PVE_ID = -1;

    /// The target's payload may be read by a hook; true holds the event back.
    using TutorialHook = std::function<bool(const Core::DancerID& target, Core::DataStream& payload)>;

    static VideoBattleManager* singleton();
    VideoBattleManager();
    ~VideoBattleManager() override;
    VideoBattleManager(const VideoBattleManager&) = delete;
    VideoBattleManager& operator=(const VideoBattleManager&) = delete;

    // The worker's side, called by the translator.

    void pushEvent(const Core::DancerID& target, uint32_t eventId, const Core::DataStream& payload, uint8_t report);
    /// The end of a batch: waits until it has been shown.
    void lockThread();
    /// A jump has reached its round: events are shown again.
    void targetRoundGO();
    void playVedio();

    // The main thread's side.

    /// Plays the record text from its start.
    void beginPlayVedio();
    /// Shows at most one event, and only while the worker waits for its batch.
    void update(float dt);
    /// One event of the batch has been shown.
    void onMessageProgressEnd();
    /// Pauses (true) or resumes (false) the video.
    void onSetPush(bool hold);
    /// True when the jump was accepted: only then may the scene clear its actors for it.
    bool JumpToRound(int round);
    void onStopPlay();
    /// Drops the batch being shown and lets the worker go on; from a handler or a hook, once its event is done with.
    void onEndProgress();
    void unlockThread();
    /// Ends the video, however it ends: the worker finishes, and the record player and every actor on the stage go.
    /// A second video then starts from nothing of the first.
    void exitPlay();
    /// Releases the record player once the result shows, keeping the stage under the result until the video ends.
    void onExitPlay();

    void setBattleProotlePath(const std::string& path);
    void setRecordText(std::string text)
    {
        m_recordText = std::move(text);
        m_ownRecord = false;
    }
    const std::string& getRecordText() const { return m_recordText; }
    /// Plays a battle file shipped with the game, behind the battle loading screen.
    void playLocalJsonFile(const std::string& path);
    /// How the download of a replay asked for playback ended.
    void onFinish(BattleReportFileType kind, bool ok, int code);
    /// The campaign stage comes from the record.
    void setPVEID(int) {}

    // What the loaded record says; each answers its "none" value when no record is loaded.

    int getMonsterID() const;
    /// The campaign stage of the battle loaded; -1 for another battle.
    int getPVEID() const;
    unsigned getMaxRound() const;
    std::vector<int> getOwnerHoerIDByAttackMonster() const;
    void getPlayerName(PlayerNameFlag flag, std::string& name, std::string& leagueShortName) const;
    std::string getPlayerName(const Core::DancerID& id) const;
    /// Copies what a battle's translation needs from the player, the hero manager and the tables, on the main thread.
    static BattleInterface::Snapshot takeSnapshot(const battle::CBattle& battle);
    /// The battle of the record player, while one is held.
    const battle::CBattle* getBattle() const;
    /// How the last battle played from a file of the game's own ended, seen from the side the video is watched from.
    struct OwnBattleEnd {
        bool won = false;
        /// That side's troops, the enemy troops it slew and its troops left, then the same three for the enemy.
        std::array<uint32_t, 6> figures{};
    };
    /// Once its result has come; none for a battle of the server's, whose result the server reports.
    const std::optional<OwnBattleEnd>& ownBattleEnd() const { return m_ownBattleEnd; }
    /// What one side of a battle can hold, from the tables: a record beyond it is not played. An attack brings at
    /// most a rally of the largest war hall's size, each member with one queue of heroes; a city defends with every
    /// queue of its own and the reinforcements of the largest embassy, one queue each.
    static battle::BattleRecord::Limits recordLimits();
    /// For measurements of battles larger than the tables allow: the limits that a record keeps instead of
    /// `recordLimits()`, until none is set again.
    void setLimitsForMeasurement(std::optional<battle::BattleRecord::Limits> limits) { m_measuredLimits = limits; }

    void onRegisterTutorialEvent(void* owner, uint32_t eventId, TutorialHook hook);
    void onUnregisterTutorialEvent(void* owner, uint32_t eventId);
    bool _checkTutorialFunc(EventParams& params);

    void OnGameReloaded() override;

    bool isHeld() const { return m_held; }
    float getAnimSpeed() const { return m_animSpeed; }
    void setAnimSpeed(float speed) { m_animSpeed = speed; }
    /// Whether the battle and its units may be read now: on the worker itself, or while no worker runs or it waits
    /// for its batch to be shown. Builds with assertions check it wherever the main thread reads them.
    bool isWorkerParked() const;
    /// Whether a worker is running a battle now.
    bool isWorkerRunning() const;
    /// A number that changes with every video started, a replay included: what was asked of one video is not done
    /// to the next.
    uint64_t videoSerial() const { return m_videoSerial; }
    /// A number that changes with every batch; a report meant for an older batch is dropped (see ShowReport).
    uint64_t batchSerial() const { return m_batchSerial; }
    void onMessageProgressEnd(uint64_t serial);
    size_t queuedEvents() const;
    /// Whether the worker waits for its batch to be shown.
    bool isWorkerWaiting() const { return m_session && m_session->isWorkerWaiting(); }
    /// The translator of the video being played, while one is; it may be asked what `isWorkerParked` allows.
    const BattleInterface* translator() const { return m_session ? &m_session->translator() : nullptr; }
    /// Events handed to their handlers so far, for measurements.
    uint64_t dispatchedEvents() const { return m_dispatched; }
    /// Events of the batch being shown whose show has not been reported yet.
    int pendingReports();
    /// Runs on the main thread as each update begins, outside the manager's lock, before the next event to show is
    /// looked for; none in the game. A test's frames wait there for the worker to come to wait, so that what a frame
    /// shows does not rest on how fast the worker ran since a report woke it earlier in the frame.
    void setBeforeShowing(std::function<void()> wait) { m_beforeShowing = std::move(wait); }

private:
    /// Guards the queue; nobody outside takes it.
    static std::mutex m_lock;

    void wake();
    /// Joins the session's worker and lets the record player go, keeping the session and its stage.
    void releasePlayer();
    /// Lets the session go, with all it holds; `keepStage` hands its stage over to the next one. Never called under
    /// `m_lock`.
    void endSession(bool keepStage);
    const battle::BattleRecordPlayer* recordPlayer() const;
    void runAfterDispatch(std::function<void()> step);

    std::string m_recordText;
    /// The record comes from a file of the game's own, fought on the device alone.
    bool m_ownRecord = false;
    std::optional<OwnBattleEnd> m_ownBattleEnd;
    std::optional<battle::BattleRecord::Limits> m_measuredLimits;
    /// The video being played, or the one whose result is still shown; null between videos. It changes only while no
    /// worker runs, so the worker may reach it through here.
    std::unique_ptr<VideoSession> m_session;
    bool m_held = false;
    float m_animSpeed = 1;
    /// By event, each owner's hook in the order the owners first registered one.
    std::map<uint32_t, std::vector<std::pair<void*, TutorialHook>>> m_tutorialHooks;

    /// Counts on across videos, so that a report left from an earlier video is never taken for one of the current.
    std::atomic<uint64_t> m_batchSerial = 0;
    uint64_t m_videoSerial = 0;
    /// Set while `update` runs an event's handlers, under `m_lock`.
    bool m_dispatching = false;
    uint64_t m_dispatched = 0;
    std::vector<std::function<void()>> m_afterDispatch;
    std::function<void()> m_beforeShowing;
};
