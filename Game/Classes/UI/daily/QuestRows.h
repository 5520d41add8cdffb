#pragma once

#include <cstdint>

struct ClientQuestInfo;
enum class QuestType : int32_t;

/// The progress of a quest as its rows show it: the amount done, never above the target, and the target. A quest
/// that counts time online shows whole hours.
struct QuestProgress {
    int64_t shown = 0;
    int64_t target = 0;
};
QuestProgress questProgressShown(const ClientQuestInfo& quest);

/// How full a quest's bar is, in percent; false for a level without a target, whose bar is left alone.
bool questBarPercent(const ClientQuestInfo& quest, float& percent);

/// The buttons of a quest in the quest screens: a quest without a destination offers its claim button, greyed and
/// disabled until the reward waits; a quest with one offers the go-to button until then.
struct QuestButtons {
    bool claimShown = false;
    bool claimEnabled = false;
    bool goShown = false;
};
QuestButtons questButtons(const ClientQuestInfo& quest);

/// Claims a quest's reward; sends nothing while there is no connection.
void sendQuestClaim(int questId);
/// Tells the server the player did the outside action of a quest kind once.
void sendOutsideActionDone(QuestType type);
