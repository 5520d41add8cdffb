#pragma once

#include "Sandbox/server/Server.h"
#include "Tests/support/game/JourneyStore.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "config/enums/BuildingOpearteType.h"

#include <cstdint>
#include <functional>
#include <vector>

class CMainCityUI;
class HeroInfoUI;

/// Runs the whole game on the virtual clock, with the scripted host and the sandbox server, which it reaches over
/// loopback TCP and HTTP. The server is polled before every frame, and every frame begins once the web requests, the
/// background work and a battle's fight have done what they were given, so that what a frame meets is the same on a
/// busy machine as on a quiet one.
///
///     player().state<sandbox::Lord>().name = "Edith";   // arrange on the server, then
///     enterCity();
///     tapBuilding(kFarmSlot);                            // as a player reaches a building's screens
///     tapMenu(OPERATE_UPGRADE);
///     tap("m_pBtnBuildonce");
///     awaitReplies();
///     EXPECT_EQ(textOf(levelBadge(kFarmSlot)), "2");
class Journey : public UiTest {
public:
    using UiTest::UiTest;

    /// Lets the stores finish their writes while the writable directory is still there.
    void TearDown() override;

    /// Starts the game, which shows its logo and begins to log in. The steps below do this if the test has not.
    void launch();
    /// Goes on until the game is entered, and throws if it is not. Also follows a soft restart through.
    void logIn();
    /// The same, and dismisses the windows that greet the player.
    void enterCity();

    /// Steps until the game has handled all that the server has to say to the requests so far.
    void awaitReplies();
    /// Sends a message from the server, and steps until the game has handled it.
    template <class Message>
    void push(const Message& message)
    {
        server.push(message);
        awaitReplies();
    }

    /// The server's record of the host's account.
    sandbox::Player& player();
    /// Sets the player's wood, food and iron on the server; the game hears of it at the next awaitReplies().
    void fillStores(int64_t amount = 1'000'000);
    /// Lets the rented builder's hire end `seconds` from now on the server, and tells the game.
    void endRentIn(int64_t seconds);
    /// Replaces the switches in the host's server list. The tutorial stays off unless they name its switch,
    /// "VideoOfferShowFlag".
    void setSwitches(std::string_view xml);

    /// The city scene; throws when it is not open.
    static CMainCityUI& city();
    /// The picture of the building in a slot, which takes its taps; null for a slot without one.
    static engine::Node* buildingIn(int slot);
    /// The label of the level on the building's badge; null for a slot without one.
    static engine::Node* levelBadge(int slot);
    /// Scrolls the city to the slot, as a player's drag would.
    void showSlot(int slot);
    /// Shows the building and taps it until its ring menu is open: a first tap on a building that holds a harvest
    /// collects it instead. Fails the test if no menu opens.
    void tapBuilding(int slot);
    /// Taps the button of the open ring menu that runs the operation, and lets the screen it opens settle.
    void tapMenu(BuildingOpearteType operation);
    /// Opens the item speed-up dialog from the building's ring, uses one of the item it offers first, closes the
    /// dialog if it stays open and answers with the item's id (0 when no dialog opened).
    int speedUpWithOneItem(int slot, BuildingOpearteType operation);
    /// Runs a gold speed-up from the building's ring and answers the gold question with yes.
    void speedUpWithGold(int slot, BuildingOpearteType operation);
    /// The digits that a label shows, read as one number, as a price "1,200" or "Free" (0).
    static int64_t shownGold(std::string_view label);

    /// Opens the settings from the main screen's second page, as a player reaches them.
    void openSettings();
    /// Taps the entry of the open settings that shows the text of `textId`.
    void tapSettingsEntry(const std::string& textId);

    /// Opens the roster from the hero button and taps the owned hero there; throws when no detail opens.
    HeroInfoUI& openHeroDetail(int heroId);

    /// A monster of the realm that a hunt was sent on, as it stood before the fight.
    struct HuntedMonster {
        uint64_t id = 0;
        int x = 0;
        int y = 0;
    };
    /// Runs the clock a second at a time, answering the server, until it tells the player of a march's end (an
    /// arrival or a return) that it had not told before the call; the seconds that took. Throws past the limit.
    int64_t awaitMarchEnd(std::chrono::seconds limit = std::chrono::seconds(600));
    /// Asks the server for a monster of the level and kind (1 normal, 2 elite), marches the heroes on it from the
    /// castle and runs the clock until they have reached it; throws when the server finds none.
    HuntedMonster huntMonster(uint8_t level, uint8_t kind, std::vector<uint32_t> heroes);

    sandbox::Server server;
    ScriptedHost host;
    /// The host's store, whose books show what each purchase was charged and given back.
    JourneyStore store;

protected:
    void startGame() override;
    void beforeFrame() override;
    /// Runs the server's own work between the game's frames, its polls and the marker that awaitReplies() pushes. A
    /// benchmark that counts the game's heap counts what the server takes there apart.
    virtual void asServer(const std::function<void()>& work) { work(); }

    /// Off, a test may let hours pass in long frames without an idle time-out or a missed connection test.
    bool m_watchdogs = false;

private:
    /// The battles' fights run on a thread of their own, and a video shows what its fight has fought by each frame:
    /// waits until the fight waits for its batch to be shown, or has ended, so that a video takes the same frames of
    /// the game's clock however fast that thread runs. A fight that does not come to wait within a minute of the wall
    /// clock hangs: the test fails, once, and the frames no longer wait for it.
    void awaitTheFight();

    bool m_launched = false;
    bool m_fightHangs = false;
    /// Whether the video's update waits for the fight too, as a report earlier in the frame may have woken it.
    bool m_waitsInTheFrame = false;
};
