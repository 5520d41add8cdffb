#pragma once

#include "Sandbox/server/features/Quests.h"
#include "Tests/support/game/Journey.h"
#include "config/quest/QuestConfig.h"
#include "net/messages/questState.h"

#include <chrono>

/// Lets what the city does by its clock pass before a benchmark counts the heap of a screen's openings. What the city
/// does once in a new session, such as a table read when a timer first asks for it in the first minute, or the online
/// reward's button joining the main screen after about three, is done within five minutes. What it does again and
/// again is the sample lord's quest of two hours in the game: the server tells its time a minute at a time and the
/// main screen plays its quest effect again at each telling, while a hundred openings take about a minute of the
/// game's clock. That quest is done first, so that no telling falls among them.
inline void leaveTheCityAtRest(Journey& journey)
{
    constexpr int kOnlineQuest = 31;
    journey.advance(std::chrono::minutes(5));
    const QuestLvInfo* const goal = QuestConfig::singleton()->getQuestLvInfo(kOnlineQuest, 1);
    sandbox::giveQuest(journey.player(),
                       {kOnlineQuest, 1, static_cast<int32_t>(EQuestState::Awardable), goal ? goal->Progress : 0});
    journey.awaitReplies();
}
