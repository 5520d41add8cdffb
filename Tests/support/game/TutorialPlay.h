#pragma once

#include "Tests/support/game/TutorialReach.h"
#include "Tests/support/game/VideoJourney.h"

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

class CTutorialManager;
class CTutorialOverlay;
class CTutorialUI;

/// Plays the sample tutorial script through the whole game with real taps, as a new player meets it.
///
///     enterBefore(4);       // tutorials 1-3 done, the city as they left it
///     playTutorial4();      // from its first step to the server's record of it
///
/// Each play function follows its tutorial from the first step to its report to the server, checks that the mask's
/// hole lies on the control each guided step names, and taps beside the hole once to see the mask flash.
class TutorialPlay : public VideoJourney {
public:
    using VideoJourney::VideoJourney;

    /// Starts nothing: a test chooses its player first. Its account starts as the server starts one that the
    /// tutorial will guide.
    void SetUp() override
    {
        server.setGuidingNewcomers(true);
        Journey::SetUp();
    }

    /// A new player with the tutorial switched on, logged in and shown the city.
    void enterAsNewPlayer();
    /// A player who has finished tutorials 1 to `tutorial` - 1, with what those left behind kept on the server,
    /// logged in as enterAsNewPlayer() does.
    void enterBefore(int tutorial);
    /// Marks tutorials 1 to `last` done on the server and leaves there what each of them leaves.
    void finishOnServer(int last);
    /// Logs in again, as after the game was closed and started once more.
    void logInAgain();
    /// Closes the windows that greet a player whom no guide holds back, as the player closes them.
    void closeGreetings();

    /// Gives the game a script of its own in place of the sample's, and the server the ids of its tutorials, which
    /// it keeps done only when its script holds them.
    void useScript(const char* xml);

    static CTutorialManager& runner();
    /// The running tutorial and the step that comes next, for a failure's message.
    static std::string whereItStands();
    static CTutorialUI* mask();
    static CTutorialOverlay* overlay();

    /// A tap on a point of the screen, wherever it lands, and half a second after it.
    void tapScreen(engine::Vec2 point);
    /// A tap on the talk overlay, away from anything of its file, which goes on to what comes next.
    void tapBubble();
    /// Taps the bubble until the guide has said `textId`, and once more to go on; fails when it is never said.
    void hearOut(std::string_view textId);
    /// Taps the skip button, which a touch after the skip delay has shown, confirms in the box it opens, which must ask
    /// whether to skip, and gives the game two seconds to pass the guides over.
    void skipTheGuide();
    static engine::Vec2 middleOf(const engine::Node& node);
    /// Whether the mask shows the flash of a tap outside its hole.
    static bool flashing();
    /// The ids that the game has told the server done (`skipped` 0) or passed over (1).
    std::set<int> reported(uint8_t skipped);

    /// Waits until the mask's hole is on the control named `name`, checks that it lies there, and taps the control's
    /// middle. The first guided tap of each tutorial taps beside the hole first, and checks that the mask flashes and
    /// the control was not reached.
    void tapGuided(std::string_view name, Seconds limit = std::chrono::seconds(10));
    /// Taps a control that no guide points at, as a player does once the dialog that holds it has opened and stands
    /// still: a dialog still growing in may have the control under a screen that it has not yet risen above.
    void tapAtRest(std::string_view path, Seconds limit = std::chrono::seconds(10));
    /// The mask's focused control, once its name is `name`; fails the test and answers null otherwise.
    engine::Widget* awaitFocus(std::string_view name, Seconds limit = std::chrono::seconds(10));
    /// The mask's focused control once its name is `name` and it may be used: a draw's result greys its buttons while
    /// its cards turn, and holds them while a new hero's show waits for a tap, which the hole lets through and which
    /// this gives, with a picture named `picture` of the show when one is named. Fails the test and answers null when
    /// the control stays grey.
    engine::Widget* awaitUsable(std::string_view name, const std::string& picture = {});
    /// The shown skip button lies on the screen, off the hole, the guide's figure, the texts, bars and touchable
    /// controls below it, and off the edges of the dialogs' panels, and of a list's framed rows where a clean place
    /// is left.
    void expectSkipButtonClear(std::string_view where);
    /// The pointing hand lies on the screen beside its control, off the skip button and the guide's words, wherever
    /// it bobs.
    void expectHandClear(std::string_view where);
    void expectHandClear(std::string_view where, const engine::Rect& box);
    /// What the shown hand covers over one bob, a second of frames.
    engine::Rect handSweep();
    /// And it hides no letters of any screen and no button of the screens from the control's up, as a hand on one seems
    /// to point at it, nor a bar, a picture or a list's cell beside the control, and keeps a few points off those
    /// buttons, wherever it bobs; where no side of the control is free, it may hide up to `lettersAllowed` square
    /// points of letters and pictures.
    void expectHandHidesNothing(std::string_view where, float lettersAllowed = 0);
    /// The side of the hand's box at its own size; in a gap smaller than that it shrinks.
    static constexpr float kHandSide = 80;
    /// What a hand may hide of the letters beside a control that has no free side (a button at the screen's foot under
    /// the chat's lines): a fifth of its own box.
    static constexpr float kFewLetters = kHandSide * kHandSide / 5;
    /// What a hand beside a control with a free side may touch of the letters around it: the corner of its box that
    /// its picture leaves empty, no letter.
    static constexpr float kHairline = 100;
    /// The guide's bubble lies on the screen off the hole and the hand, and hides each text and control of the screens
    /// below wholly or not at all: its edge cuts through none.
    void expectBubbleClear(std::string_view where);
    /// The shown frame round the guided control cuts none of the words in the piece that holds the control, nor the
    /// plate that a caption is written on: each lies wholly inside it or wholly outside.
    void expectFrameClear(std::string_view where);
    /// The hand, the bubble and, when shown, the skip button, each as above.
    void expectGuideClear(std::string_view where);
    /// Steps until the tutorial is told done on the server.
    void awaitDone(int tutorial, Seconds limit = std::chrono::seconds(20));

    // One per tutorial of the sample script: each plays it from its first step to its report of done, starting
    // where the one before left the player.
    void playTutorial3();
    void playTutorial4();
    void playTutorial5();
    void playTutorial6();
    void playTutorial7();
    void playTutorial8();
    void playTutorial9();
    void playTutorial10();
    void playTutorial11();
    void playTutorial12();
    void playTutorial13();
    void playTutorial14();
    void playTutorial15();
    void playTutorial16();
    void playTutorial17();
    void playTutorial18();
    void playTutorial19();
    void playTutorial20();

    /// Plays the farm's tutorial up to the start of the farm's build.
    void startTheFarm();
    /// Plays the heroes' tutorial from its first step up to the tavern: the camp's hero called in, his show gone and
    /// the camp closed.
    void callInTheCampsHero();
    /// Plays the Town Hall's tutorial up to the start of its upgrade.
    void startTheHallsUpgrade();
    /// Plays it up to the upgrade's dialog, open, its upgrade not yet tapped.
    void openTheHallsUpgrade();
    /// Plays the Town Hall's tutorial up to the speed-up of its upgrade, which leaves the free finish to come.
    void speedUpTheTownHall();
    /// Plays the heroes' tutorial from its first step up to its single draw's result, closed, where the guide leads
    /// on to the ten draws.
    void drawTheSingleDraw();
    /// Plays the research tutorial up to the west land's dialog, its unlock button guided and not yet tapped.
    void openTheWestLand();
    /// Plays the campaign's tutorial up to the first stage's result, shown and not yet left.
    void fightTheFirstStage();
    /// Plays the world map's tutorial up to the hunt's march sent, the gathering's before it.
    void sendTheHunt();
    /// Closes the windows that greet the player and opens the quest list from the bottom bar, as the quest guide asks.
    void openTheQuestList();
    /// Closes the windows that greet the player and opens the line-up of the campaign's second stage from the bottom
    /// bar, as the second stage's guide asks.
    void openTheSecondStage();
    /// The Town Hall's free finish, once the guide has marked it, or null.
    static engine::Node* markedFreeFinish();

    /// Follows the play from now on: which kinds of step and conditions it reaches, with a picture of each kind of step
    /// as it first runs, named by `pictures` and the step.
    void followTheSteps(std::string pictures = "tutorial-step-");
    const TutorialReach& reach() const { return *m_reach; }
    /// From now on, in every frame that shows the skip button and at every step that the runner starts, once what it
    /// began has settled: where the running tutorial may be skipped, the skip button, shown as a player who waits
    /// sees it, hides no shown text or button of the screens below. The steps so checked are counted by the script's
    /// name of their kind.
    void checkTheSkipButtonAtEachStep();
    const std::map<std::string, int>& skipButtonChecks() const { return m_skipChecks; }
    /// The skip button hides none of the letters and buttons that the screens below show, where no screen above them
    /// covers them. `frame` is the frame of the step in which it is looked at, told with a fault.
    void expectSkipButtonOverNothingShown(std::string_view where, int frame = 0);

    /// The number of guided taps of the tutorial being played, and whether a tap beside the hole flashed it.
    int guidedTaps = 0;
    bool flashSeen = false;

protected:
    void beforeFrame() override;
    /// The skip button is looked at on the screen as each frame draws it, once the frame has answered the touches and
    /// changes made before it, as a player sees it.
    void afterFrame() override;
    void TearDown() override;

    /// Begins the play of a tutorial: it must be the one running.
    void beginPlay(int tutorial);
    /// Ends it: told done, with at least one flash seen.
    void endPlay(int tutorial);

private:
    /// Every frame: a talk bubble that the player sees carries its words; a name and "tap to go on" alone are a fault.
    void expectBubbleHasWords();

    /// Checks the skip button in each frame that shows it, and once the step started last has run `kStepSettleFrames`
    /// frames, shown if it was not.
    void checkTheSkipButtonOfTheStep();

    std::unique_ptr<TutorialReach> m_reach;
    bool m_emptyBubbleSeen = false;
    bool m_checkSkipAtSteps = false;
    unsigned m_stepsSeen = 0;
    int m_stepFrames = 0;
    std::map<std::string, int> m_skipChecks;
    std::set<std::string> m_skipOverShots;
    static constexpr int kStepSettleFrames = 30;
};
