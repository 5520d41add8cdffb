#pragma once

#include "Tests/support/game/Journey.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A journey that mistreats the game, which must neither crash nor hang.
class StressJourney : public Journey {
public:
    /// On the screen that STRESS_SCREEN names, such as 768x1024 for a tablet, and on the phone's without it.
    StressJourney();
    static engine::Size screenSetting();

    /// Hands a frame to the game's handlers at once, from a buffer that ends where the frame does.
    static void deliver(const sandbox::Frame& frame);
    /// The body of what the server sent at login under this id, or else a run of ones, which makes short lists and
    /// known ids.
    std::string sampleBody(uint16_t id);

    /// Opens the screens that hear messages of their own while they are open, so that hostile frames reach those
    /// handlers too. Answers the ids that only they handle.
    std::vector<uint16_t> openListeningScreens();
    /// Opens the league's technology screen, its three donation and study dialogs, the contribution ranking and the
    /// quest dialog with each of its tabs shown once.
    void openLeagueTechnologyAndQuests();

    /// Opens the bag with an item's popup row unfolded, the item shop, the dragon shop and its exchange, the energy
    /// list and the buy-resource dialog, all at once: they hear items, attributes and purchases through their managers.
    static void openBagAndShops();
    /// The league's territory and war screens, each with the sample league's data.
    static void openWarScreens();
    /// What those hear: item counts and uses, attributes, the shop's entries and purchase replies.
    static std::vector<uint16_t> bagAndShopIds();

    /// Opens the player's expedition, its revenge list, the league's expedition and its records, all at once: the
    /// first and the third open on the server's answers.
    void openExpeditionScreens();
    /// What those hear: the expedition manager's messages and the waiting indicator's replies.
    static std::vector<uint16_t> expeditionIds();
    /// Opens the campaign's map, a stage, its sweep and its hero choice, all at once.
    static void openCampaignScreens();
    /// What those hear: the campaign's progress, the fight results, the heroes and the energy.
    static std::vector<uint16_t> campaignIds();

    /// The report pages that the mail screens can be opened on.
    enum class MailPage { Battle, Scout, Notice, Gathering, Monsters };
    /// Opens the mailbox on the page's group and, for a page of one mail, that page in the mailbox and a mail of
    /// its kind in the single-mail window over it. The gathering and monster reports are read as the group's table.
    void openMailScreens(MailPage page = MailPage::Battle);
    /// What those hear through the mail manager: mail lists and bodies, detail files, shared and record mails; and
    /// what their rows picture: items, heroes and the player's attributes.
    static std::vector<uint16_t> mailIds();

    /// Opens the public chat on one of its tabs, in turn, and the share pop-up over it.
    static void openChatAndShare();
    /// The league board with its posts asked for, the message to all members, the conversation list and the block
    /// list, all open at once.
    static void openChatBoards();
    /// What those hear: the chat's messages, the board's replies and the league's event log.
    static std::vector<uint16_t> chatBoardIds();
    /// What those hear through the chat manager and the share cool-downs.
    static std::vector<uint16_t> chatIds();
    /// Opens the lord's profile, its portrait choice and rename, the rankings with one ranking, and another lord's
    /// card, each with sample data.
    static void openProfileAndRankings();
    /// What those hear: the own and other details, renames, rankings and the player's attributes.
    static std::vector<uint16_t> profileIds();

    /// Opens the settings and every dialog that they lead to, all at once: the hub, the account with its mail list
    /// and Facebook, the notices, the language, the sound, the feedback and the link list.
    static void openSettingsScreens();
    /// What those show of the server's state: the closed notice kinds, the player's attributes and buildings and
    /// the realms' names.
    static std::vector<uint16_t> settingsIds();

    /// Opens the world map from the city's world button, as a player does, unless it is open: what frames have opened
    /// over that button is closed with the back key first. Whether the map is open.
    bool openTheMap();
    /// Unless a battle video plays, starts the next of the records that the content holds as the game plays a battle
    /// file it ships, and waits for its scene; whether a video plays. Given a record's name, starts that one whatever
    /// plays. The fight runs on a thread of its own, so the wait is in real time, and what a run does beside a video
    /// does not repeat frame for frame.
    bool playAVideo(const std::string& record = {});
    /// The league's own screen, with its member list over it; whether the league's screen is open.
    static bool openTheLeague();
    /// The world map, with the league's screen and the event list and an event's page over it: what the server sends
    /// then reaches the handlers of all three. Whether they are all open.
    bool openEventMapAndLeague();
    static bool eventMapAndLeagueOpen();

    /// Switches the tutorial on for a player who has done none of it and enters the city, where its first step runs.
    void enterWithTheTutorial();
    /// When nothing of the tutorial runs any more, starts it again from its first step by a soft restart of a player
    /// who has done none of it, so that what follows meets its mask, overlay and steps too.
    void keepTheTutorialRunning();

    /// Brings the game back into a working city, by a soft restart if it has left it.
    void recover();
    void restart();

    /// The process's resident memory now, and at its highest since the last resetPeakMemory(), in megabytes.
    static double residentMegabytes();
    static double peakResidentMegabytes();
    static void resetPeakMemory();
    /// What the process holds on its heap now, in megabytes: what was freed and waits in the allocator for reuse (or,
    /// under AddressSanitizer, in its quarantine) is not counted, so that what a store keeps shows alone.
    static double heapMegabytes();

    /// A number from the environment, for longer or other runs than the usual ones.
    static uint64_t setting(const char* variable, uint64_t usual);

    /// Logs in to the city with the game's log lines silenced, as a flood of hostile frames would fill them, and lets
    /// the login's pushes settle.
    void enterCityQuietly();
    /// Hands the game `frames` frames, one a frame, as the loop takes them, then waits for the server's answers.
    void flood(int frames, const std::function<sandbox::Frame(int)>& frame);

    /// Starts watching what hostile input costs, from the game as it is now.
    void startWatching();
    /// Prints the peak memory above the idle figure and the longest frame since `startWatching`, and fails the test
    /// beyond what a usable game may cost: 200 MB and 100 ms.
    void expectWithinBounds(const char* what);
    /// As expectWithinBounds, but fails on the memory alone: the longest frame is printed for a look, and the game's
    /// speed is held by a benchmark.
    void expectMemoryWithinBounds(const char* what);

private:
    void expectMemoryWithinBounds(const char* what, double longestFrameSeconds);

    double m_idleMegabytes = 0;
};
