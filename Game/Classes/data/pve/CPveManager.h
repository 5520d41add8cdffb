#pragma once

#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/pve/IPveListener.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

struct CheckpointInfo;
struct CMSG_PVE_FIGHT_RESULT;
struct CMSG_SYN_ALL_PVE;
struct CMSG_SYN_CHAPTER_REWARD;
struct CMSG_SYN_ONE_PVE;

/// The player's progress in the campaign, and the way into a fight and back to the map.
///
/// A stage id is difficulty x 10000 + chapter x 100 + point, each counted from 1; without the point it is a chapter id.
class CPveManager : public Manager<CPveManager>, public VectorRegister<IPveListener>, public IGameReloaded {
public:
    static constexpr int kStarsPerStage = 3;

    /// Opens the campaign map.
    void requestInfo();

    /// An id that is no stage counts as passed, which is how a stage has no prerequisite.
    bool isPassPoint(int stageId) const;
    int getCurHasAttack(int stageId) const;
    /// A passed stage without a record has all stars.
    int getStarByPoint(int stageId) const;
    /// An unknown chapter has 0 and leaves `maxStars` alone.
    int getStarByChapter(int chapterId, unsigned* maxStars = nullptr) const;
    /// The reward boxes claimed.
    int getChapterAward(int chapterId) const;
    /// The index of the easy chapter that the map shows first.
    int getDefaultPointIndex() const;

    /// Whether the last fight was a first pass that completed a chapter of the easy difficulty.
    bool isPassEndChapter() const;
    /// The number and the id of the last fight's chapter.
    int getLastChapter() const { return m_lastFight.chapterIndex + 1; }
    int getLastChapterId() const;
    /// While the reopened map is told of a first pass, that stage.
    int getFirstPassChapter() const { return m_lastFight.firstPassStage; }
    /// Off, the map returns to the fought chapter even after a first pass.
    void enableToNext(bool enable) { m_autoNext = enable; }

    /// Starts a fight, remembers the team, and has the map reopened when the player is back. Null does nothing.
    void doFightRevenge(const CheckpointInfo* stage, const std::vector<unsigned>& heroIds);
    void requestFight(int stageId, const std::vector<unsigned>& heroIds);
    void requestAutoFight(int stageId, unsigned count);
    /// Claims the chapter's next reward box.
    void requestAwaeditem(int chapterId);
    /// The text id of the stage's first hint that the team does not follow, or null.
    const char* doHeloInfoTip(const CheckpointInfo* stage, const std::vector<int>& heroIds) const;

    /// The last team, which a file keeps for each account.
    const std::set<unsigned>& getLastSelectHero() const { return m_lastTeam; }
    void savePveHero(const std::vector<unsigned>& heroIds);
    void readLastPveHero();

    void dispathEvent(E_PVE_EVENT event, int value) const { notifyListeners(&IPveListener::onPveEvent, event, value); }
    void OnGameReloaded() override;

private:
    static constexpr int kDifficulties = 3;

    struct LastFight {
        int chapterIndex = 0;
        int difficultyIndex = 0;
        /// The stage had been passed before.
        bool isReplay = false;
        int firstPassStage = 0;
    };

    void init() override;
    void onPveInfo(const CMSG_SYN_ALL_PVE& message);
    void onSynPveOne(const CMSG_SYN_ONE_PVE& message);
    void onSynChapterReward(const CMSG_SYN_CHAPTER_REWARD& message);
    void onPveFightResult(const CMSG_PVE_FIGHT_RESULT& message);

    void openOldPveDlg();
    bool isEasyChapterOpen(int chapterIndex) const;

    std::array<int, kDifficulties> m_bestStages{};
    std::map<int, int> m_attackCounts;
    std::map<int, uint8_t> m_stars;
    std::map<uint16_t, uint8_t> m_boxesClaimed;
    LastFight m_lastFight;
    bool m_autoNext = true;
    std::set<unsigned> m_lastTeam;
    /// The account whose file has been read, none at first.
    std::optional<int64_t> m_lastTeamAccount;
};
