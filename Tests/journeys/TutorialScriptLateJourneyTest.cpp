#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"

namespace {

/// Players of the sample script who have finished the tutorials before the one a test plays.
struct TutorialScriptLate : TutorialPlay {
    /// A new player belongs to no league; the sample player is a member of the sample league from the start.
    void leaveTheLeague() { player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf); }
};

TEST_F(TutorialScriptLate, TheHuntsMailBringsTheMailButtonAndEndsWhenTheMailboxCloses)
{
    enterBefore(11);
    playTutorial11();
}

TEST_F(TutorialScriptLate, APlayerWithoutALeagueIsLedToTheLeagueThatTakesHimAtOnce)
{
    leaveTheLeague();
    enterBefore(12);
    playTutorial12();
}

} // namespace
