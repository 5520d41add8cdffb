/*
 * Drives the city's main screen through journeys and checks what a player would see there. State
 * reaches the screen in three ways: messages handed over with push, changes to the sandbox
 * server's player that awaitReplies lets through, and direct calls to the client's managers or to
 * the screen itself. Controls are then looked up by name, tapped and measured, with step, advance
 * and settle moving the game's time between an action and its check. The city has to be entered
 * before a control is looked up, as every fixture's SetUp or the test itself does. A check that
 * something is absent or has gone mostly follows a check that it was there, since it would prove
 * little alone.
 */
#include "Engine/render/Label.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Research.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/main/CMarqueeUI.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/role/CSetingUI.h"
#include "app/logic/CGameLogic.h"
#include "data/city/CMainTips.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"
#include "data/march/OwnMarchManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/defence.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/mail.h"
#include "net/messages/march.h"
#include "net/messages/player.h"
#include "net/messages/session.h"
#include "net/messages/worldTrend.h"
#include "tutorial/CTutorialManager.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Enters the city before each test, so that the screen and its controls exist when a body asks for
// them. The helpers look their object up at every call and keep no pointer, so a test may go on
// using them after a restart of the game.
struct MainScreen : Journey {
    using Journey::Journey;

    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }
    // Needs the main screen to be open, since the dialog's pointer is dereferenced as it comes.
    static CMainUI& screen() { return *CMainUI::_getDialog(); }
    static engine::PageView& pages() { return control<engine::PageView>("m_pPageView"); }
    static engine::Node* effectLayer() { return UIManager::singleton()->getEffectLayer(); }

    // Both messages carry the key {7, 1}, so the second speaks of the same march as the first:
    // true sets it marching on the city, false takes it away again.
    void marchOnTheCity(bool coming)
    {
        CMSG_SYN_MARCH_ON_ME march;
        march.key = {7, 1};
        march.json = coming ? R"({"id":7,"march_type":1})" : "";
        push(march);
    }
    /// The side buttons shown, in the order of their claims on the two places.
    static std::vector<std::string> sideButtonsShown()
    {
        std::vector<std::string> shown;
        // The result follows the order of this list, not the places on the screen. A test that
        // cares where a button stands has to compare positions as well.
        for (const char* name : {"Image_4", "m_pReward", "m_playerFree_Help", "m_pImgFire", "m_playerGuest_daily"}) {
            if (isShown(name))
                shown.emplace_back(name);
        }
        return shown;
    }
    /// The main screens on the main layer.
    static int openScreens()
    {
        int count = 0;
        // Looks at the layer's direct children only. Each cast that succeeds adds one, so a screen
        // left over beside a new one would give 2.
        for (const auto& child : UIManager::singleton()->getMainLayer()->getChildren())
            count += dynamic_cast<CMainUI*>(child.get()) != nullptr;
        return count;
    }
};

TEST_F(MainScreen, ShowsTheLordTheResourcesAndEveryButtonThatTheScriptReveals)
{
    shot("main-screen");
    // Nine buttons, with the ids 0 to 8. The streamed id tells which one is missing when a check
    // fails.
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(screen().hasBottomButton(static_cast<BottomButton>(id))) << id;
    // The script revealed them while the game loaded, so the bar stayed on its first page.
    EXPECT_EQ(pages().getCurrentPageIndex(), 0);
    EXPECT_EQ(control("m_pLayerPagSet_Node").getParent(), &control("m_pPage_2"));

    // The tap starts the turn of the page, and a second passes before the index is read, so that
    // the turn has ended by then.
    tap("m_pBtnOptions");
    advance(1s);
    EXPECT_EQ(pages().getCurrentPageIndex(), 1);
    shot("main-screen-second-page");
    tap("m_pLayerPagSet");
    EXPECT_TRUE(isOpen<CSetingUI>());
    pressBack();
    step(2);

    // An id that no button has adds nothing, and turns to the page where it would stand.
    tap("m_pBtnOptions");
    advance(1s);
    // 12 lies past the ids 0 to 8 that the bar has, so the cast gives a value that belongs to none
    // of its buttons.
    screen().addBottomButton(12, true);
    advance(1s);
    EXPECT_EQ(pages().getCurrentPageIndex(), 1);
    EXPECT_FALSE(screen().hasBottomButton(static_cast<BottomButton>(12)));
}

// Each button of the bottom bar answers a tap on its caption, the word under its picture, as on the picture itself,
// where the caption lay outside the button and a tap on it did nothing.
TEST_F(MainScreen, EveryBottomButtonAnswersATapOnItsCaption)
{
    std::vector<const engine::Text*> captions;
    // Gathers the captions from the tree instead of naming them, so a button added to the bar
    // later is checked too. The pages are searched at every depth, whichever page is in view.
    control("m_pPageView").forEachDescendant([&captions](engine::Node& node) {
        // A count badge's number stands on its picture, apart from the caption.
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        if (text && !dynamic_cast<const engine::ImageView*>(text->getParent()))
            captions.push_back(text);
    });
    // Keeps the loop below from passing on an empty or short list: each of the nine buttons should
    // bring at least one caption.
    ASSERT_GE(captions.size(), 9u);
    for (const engine::Text* caption : captions) {
        const engine::Node* owner = caption->getParent();
        // Climbs from the caption to the nearest button that holds it. The climb ends with null at
        // the root, which the assertion after it catches before the pointer is used; past that
        // assertion the owner is certainly a button, so the static_cast holds.
        while (owner && !dynamic_cast<const engine::Button*>(owner))
            owner = owner->getParent();
        ASSERT_TRUE(owner) << caption->getName() << " lies in no button";
        const engine::Rect box = caption->getWorldBoundingBox();
        // Tests the middle of the caption in world coordinates, since the caption and the button
        // may have different parents.
        EXPECT_TRUE(static_cast<const engine::Button*>(owner)->hitTest(box.center()))
            << caption->getName() << " lies outside " << owner->getName();
    }

    // The loop asked each button about a point and touched nothing. This tap goes the whole way,
    // from the caption to the window it opens.
    tapOn(&control("m_pTextGuest"));
    settle();
    EXPECT_TRUE(HeroCampsite::_getDialog()) << "a tap on \"Heroes\" opened no roster";
}

// The record is pushed whole and the bar is read at once. Only some digits are looked for, so the
// checks hold whether an amount is written in full or shortened: "777,777" and "777.7K" both
// contain "777".
TEST_F(MainScreen, TheFullAttributeRecordRefreshesTheResourceBar)
{
    CMSG_ATTRIBUTE_INFO record;
    record.wood = 777'777;
    record.food = 31'000;
    record.gold = 4'321;
    push(record);
    EXPECT_THAT(textOf("m_pTextMain_resource1"), HasSubstr("777"));
    EXPECT_THAT(textOf("m_pTextMain_resource2"), HasSubstr("31"));
    EXPECT_THAT(textOf("m_pTextGoldnum"), HasSubstr("4"));
}

TEST_F(MainScreen, ARisingResourceShowsItsGainOverTheBar)
{
    // The wood is added on the server's side, so the gain shown has come to the client as it would
    // in play, by way of awaitReplies, and was not handed to the screen.
    sandbox::addAttribute(player(), AttributeNumber::Wood, 8'000);
    awaitReplies();
    EXPECT_TRUE(shows("+8,000"));
    // The gain is a passing figure: two seconds later it must be gone.
    advance(2s);
    EXPECT_FALSE(shows("+8,000"));
}

/// The top bar on the phone and on the shortest and the tallest screens.
struct MainScreenOnScreens : Journey, testing::WithParamInterface<ScreenShape> {
    MainScreenOnScreens() : Journey(Graphics::OnlyForShots, GetParam().pixels)
    {
        // All the shapes take a shot of the same name, so each adds its own suffix, such as
        // "-Phone", and none overwrites another's.
        setShotSuffix(std::string("-") + GetParam().name);
    }
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }
};

// The figures move, so a check of one moment could miss an overlap on the way. Each frame is
// checked instead, against the edges of the screen and against all the amounts, the figure's own
// included.
TEST_P(MainScreenOnScreens, AGainOrACostRisesClearOfTheAmountsOfTheBar)
{
    // The list serves twice: the rising figures are sought among the children of these texts, and
    // the same texts are what the figures must keep clear of.
    const char* amounts[] = {"m_pTextMain_resource1", "m_pTextMain_resource2", "m_pTextMain_resource3",
                             "m_pTextMain_resource4", "m_pTextFighting",       "m_pTextGoldnum"};
    // Three changes on three different amounts, one of them a cost, so that figures of both signs
    // float at the same time.
    sandbox::addAttribute(player(), AttributeNumber::Wood, 8'000);
    sandbox::addAttribute(player(), AttributeNumber::Food, -1'200);
    sandbox::addAttribute(player(), AttributeNumber::BattlePower, 350);
    awaitReplies();
    int figures = 0;
    for (int frame = 0; frame < 80; ++frame) {
        std::vector<std::pair<std::string, engine::Rect>> rising;
        for (const char* name : amounts) {
            for (const auto& child : control<engine::Text>(name).getChildren()) {
                auto* figure = dynamic_cast<engine::Text*>(child.get());
                // A figure that is hidden, wholly faded or empty covers nothing, so it is neither
                // measured nor counted.
                if (figure && figure->isVisible() && figure->getDisplayedOpacity() > 0 && !figure->getString().empty())
                    rising.emplace_back(figure->getString(), lettersOn(*figure));
            }
        }
        // Keeps the largest number seen in a single frame. The check for 3 after the loop
        // therefore needs all three figures on the screen together, and fails if the loop never
        // found one to measure.
        figures = std::max(figures, static_cast<int>(rising.size()));
        for (const auto& [figure, box] : rising) {
            EXPECT_TRUE(standsInside(box, {{0, 0}, engine::winSize()})) << figure << " leaves the screen";
            for (const char* name : amounts)
                EXPECT_TRUE(standApart(box, lettersOn(control<engine::Text>(name))))
                    << figure << " lies over the amount of " << name << " at frame " << frame;
        }
        if (frame == 20)
            shot("main-screen-rising-figures");
        // Stops at the first bad frame, so that one overlap is not reported again for each frame
        // after it. The break leaves the loop and not the test, so the count is still checked with
        // what was seen until then.
        if (HasFailure())
            break;
        step();
    }
    EXPECT_EQ(figures, 3) << "the gain, the cost and the power's rise each float";
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreenOnScreens,
                         testing::Values(ScreenShape{"Phone", SceneTest::kPhoneScreen},
                                         ScreenShape{"Tablet", SceneTest::kTabletScreen},
                                         ScreenShape{"NarrowPhone", SceneTest::kNarrowPhoneScreen}),
                         ScreenShape::nameOf);

TEST_F(MainScreen, APowerBeyondTwoBillionCountsUpFromBelowItself)
{
    // Three billion is more than a signed 32-bit number holds, 2,147,483,647. Squeezed into one it
    // would come out as -1,294,967,296, which is why the text is also checked for a minus sign.
    sandbox::setAttribute(player(), AttributeNumber::BattlePower, 3'000'000'000);
    awaitReplies();
    // The count starts the given gain below the new power, at 3,000,000,000 - 1,000 =
    // 2,999,999,000. Two steps later it must still be on its way: the prefix "2,999,99" fits every
    // value from that start up to 2,999,999,999, but not the end.
    screen().showBattleValueEffect(1'000);
    step(2);
    const std::string shown = textOf("m_pTextPower_num");
    EXPECT_THAT(shown, StartsWith("2,999,99"));
    EXPECT_THAT(shown, Not(HasSubstr("-")));
    shot("battle-power-effect");
    advance(3s);
    // The number has to leave the tree, not merely turn invisible: the lookup itself finds
    // nothing.
    EXPECT_EQ(findControl("m_pTextPower_num"), nullptr);
}

TEST_F(MainScreen, TheSideListOffersTheTwoMostPressingButtonsAndTheDailyTasksBelowThem)
{
    // The sample league's two requests for help; the watch tower's place is the first, empty while no march comes.
    const engine::Vec2 firstPlace = control("Image_4").getPosition();
    // Both places are read before anything is pushed, because the buttons move between them and
    // later checks compare against these two.
    const engine::Vec2 secondPlace = control("m_playerGuest_daily").getPosition();
    ASSERT_THAT(sideButtonsShown(), ElementsAre("m_playerFree_Help", "m_playerGuest_daily"));
    EXPECT_TRUE(isNear(control("m_playerFree_Help").getPosition(), firstPlace));

    // With two others, the daily tasks keep the lowest place and the two stand a place higher.
    CMSG_SYN_FIRE_TIME fire;
    fire.seconds = 600;
    push(fire);
    // One place higher is as far above the first as the first is above the second. With the two at
    // heights 300 and 200, for example, it would be at 400.
    const engine::Vec2 above = firstPlace + (firstPlace - secondPlace);
    EXPECT_THAT(sideButtonsShown(), ElementsAre("m_playerFree_Help", "m_pImgFire", "m_playerGuest_daily"));
    EXPECT_TRUE(isNear(control("m_playerFree_Help").getPosition(), above));
    EXPECT_TRUE(isNear(control("m_pImgFire").getPosition(), firstPlace));
    EXPECT_TRUE(isNear(control("m_playerGuest_daily").getPosition(), secondPlace));

    // The watch tower has the strongest claim. With the request for help it fills the two places,
    // and the fire gives way although its 600 seconds still stand.
    marchOnTheCity(true);
    EXPECT_THAT(sideButtonsShown(), ElementsAre("Image_4", "m_playerFree_Help", "m_playerGuest_daily"));
    EXPECT_TRUE(isNear(control("Image_4").getPosition(), above));
    EXPECT_TRUE(isNear(control("m_playerFree_Help").getPosition(), firstPlace));
    EXPECT_EQ(textOf("m_pTextBtnwar"), "1");
    shot("main-screen-under-attack");

    // The fire comes back without a new message, so the screen must have kept it while its button
    // was hidden.
    marchOnTheCity(false);
    EXPECT_THAT(sideButtonsShown(), ElementsAre("m_playerFree_Help", "m_pImgFire", "m_playerGuest_daily"));
    // Zero seconds ends the fire, and the column returns to the two buttons it began with.
    fire.seconds = 0;
    push(fire);
    EXPECT_THAT(sideButtonsShown(), ElementsAre("m_playerFree_Help", "m_playerGuest_daily"));
    EXPECT_TRUE(isNear(control("m_playerGuest_daily").getPosition(), secondPlace));
}

// A league member asked for help, with an online reward due, still has the daily tasks a tap away, where the two
// took both places and nothing else led to them.
TEST_F(MainScreen, AMemberAskedForHelpWithAnOnlineRewardDueStillOpensTheDailyTasks)
{
    // The wait is taken from the manager and not written in, and goes one second past it so that
    // the reward is surely due.
    advance(std::chrono::seconds(CDailySignManager::singleton()->getOnlineRewardTime() + 1));
    awaitReplies();
    ASSERT_THAT(sideButtonsShown(), ElementsAre("m_pReward", "m_playerFree_Help", "m_playerGuest_daily"));
    shot("main-screen-side-column");
    // Being listed as shown is not enough: a button lying over the daily tasks could take the tap
    // that follows.
    for (const char* button : {"m_pReward", "m_playerFree_Help"})
        EXPECT_TRUE(standApart(onScreen(control(button)), onScreen(control("m_playerGuest_daily")))) << button;
    tap("m_playerGuest_daily");
    settle();
    EXPECT_TRUE(isOpen<DailyActivityUI>());
}

/// The harness's phone (9:16), a phone of the older shape (2:3) and a tablet (3:4), all 768 points wide.
const ScreenShape kScreens[] = {
    {"Phone", SceneTest::kPhoneScreen}, {"OlderPhone", {768, 1152}}, {"Tablet", {768, 1024}}};

// Builds on MainScreen, and so has its SetUp and its helpers, and runs once for each shape in
// kScreens.
struct MainScreenShapes : MainScreen, testing::WithParamInterface<ScreenShape> {
    // MainScreen takes over Journey's constructors, which lets the screen's size be passed through
    // it.
    MainScreenShapes() : MainScreen(Graphics::OnlyForShots, GetParam().pixels) {}
};

TEST_P(MainScreenShapes, TheSideButtonsStandApartBetweenTheTopBarAndTheChat)
{
    // A fire and a march at once, on top of the sample's requests for help, leave more claims than
    // places, so the side column is at its fullest.
    CMSG_SYN_FIRE_TIME fire;
    fire.seconds = 600;
    push(fire);
    marchOnTheCity(true);
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    for (const char* name :
         {"m_pLayerMall", "m_pLayerMall_two", "m_pLayerBtn_Activity", "m_pLayerworld", "m_pLayerPagPve_map"}) {
        // A hidden button is left out here and then missed by the count of eight: the five of this
        // list and three side buttons.
        if (isShown(name))
            buttons.emplace_back(name, onScreen(control<engine::Node>(name)));
    }
    for (const std::string& name : sideButtonsShown())
        buttons.emplace_back(name, onScreen(control<engine::Node>(name)));
    ASSERT_EQ(buttons.size(), 8U) << "five of the column, the watch tower, the fire and the daily tasks";
    // This fixture sets no suffix for its shots, so the shape's name goes into the shot's own
    // name.
    shot(std::string("main-screen-side-buttons-") + GetParam().name);

    // Heights grow upwards, so the top panel ends at its smallest y and the chat at its largest.
    // With those at 1,000 and 200, the free band starts at 200 and is 800 high.
    const float below = onScreen(control<engine::Node>("m_pPanelTop")).minY();
    const float above = onScreen(control<engine::Node>("m_pChat")).maxY();
    const engine::Rect between({0, above}, {director().getWinSize().width, below - above});
    for (auto one = buttons.begin(); one != buttons.end(); ++one) {
        EXPECT_TRUE(standsInside(one->second, between)) << one->first;
        // A button hardly smaller than on the phone, so that a finger still finds it.
        EXPECT_GE(one->second.size.height, 60) << one->first;
        // Starting from the next button compares each pair once and no button with itself, which
        // makes 28 pairs for eight buttons.
        for (auto other = std::next(one); other != buttons.end(); ++other)
            EXPECT_TRUE(standApart(one->second, other->second)) << one->first << " and " << other->first;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreenShapes, testing::ValuesIn(kScreens), ScreenShape::nameOf);

// The expected numbers are read from the managers that hold them, so the test does not depend on
// how many mails or rewards the sample player has.
TEST_F(MainScreen, EachBadgeShowsItsManagersCount)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const struct {
        const char* badge;
        const char* number;
        int count;
    } badges[] = {
        {"m_pImgCrcle_0", "m_pTextCircle_0", CMailManager::singleton()->getUnreadCount()},
        {"m_pImgCrcle", "m_pTextCircle",
         league.getUnreadInvites() + league.getBattleCount() + league.getPendingJoinRequests()},
        {"m_pImgCrcle_1", "m_pTextCircle_1", TaskDataManager::singleton()->getRewardQusetCount()},
        {"m_pImgActivity", "m_pTextActivity", NewBieAcitveManager::singleton()->getAllRewardCount()},
        {"m_pImgworld", "m_pTextworld", CWorldTrendManager::singleton()->getCount()},
    };
    for (const auto& [badge, number, count] : badges) {
        // A count of zero must hide the badge, and its number is then not looked at, since nobody
        // sees it.
        EXPECT_EQ(isShown(badge), count > 0) << badge;
        if (count > 0) {
            EXPECT_EQ(textOf(number), std::to_string(count)) << number;
        }
    }
    // The help button is checked apart from the others: here the button itself comes and goes with
    // the count, and its number is compared even at zero.
    const int help = LeagueHelpDataManager::singleton()->getCountUnDeal();
    EXPECT_EQ(isShown("m_playerFree_Help"), help > 0);
    EXPECT_EQ(textOf("m_pTextFree_Help"), std::to_string(help));
    EXPECT_TRUE(shows("Rally at the old mill tonight."));
}

TEST_F(MainScreen, TheLeagueBadgeFollowsTheLeaguesBattles)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    // The badge adds up three counts. The two that stay the same are taken first, so that each
    // later difference comes from the battles alone.
    const int others = league.getUnreadInvites() + league.getPendingJoinRequests();
    CMSG_SYNC_LEAGUE_BATTLE_COUNT battles;
    for (const uint64_t id : {901, 902, 903})
        battles.battles.push_back({.battleId = id});
    push(battles);
    ASSERT_EQ(league.getBattleCount(), 3);
    EXPECT_TRUE(isShown("m_pImgCrcle"));
    EXPECT_EQ(textOf("m_pTextCircle"), std::to_string(others + 3));
    // The message carries the whole list of battles and not an addition to it: after three and
    // then one, the badge stands at the others plus one, not plus four.
    battles.battles.resize(1);
    push(battles);
    EXPECT_EQ(textOf("m_pTextCircle"), std::to_string(others + 1));
}

TEST_F(MainScreen, TheWorldTrendBadgeFollowsItsCount)
{
    CMSG_SYN_WORLD_TREND_COUNT count;
    count.count = 5;
    push(count);
    EXPECT_TRUE(isShown("m_pImgworld"));
    EXPECT_EQ(textOf("m_pTextworld"), "5");
    // The same message with zero takes the badge away, where a "0" left standing would be wrong.
    count.count = 0;
    push(count);
    EXPECT_FALSE(isShown("m_pImgworld"));
}

TEST_F(MainScreen, AReminderTakesThePlaceOfTheQuestTip)
{
    // The reminders tell the screen which tip they show; the screen reads it from them.
    CMainTips::singleton()->refreshUI(MainTipType::HospitalFull, nullptr);
    EXPECT_TRUE(isShown("m_pPanelWarning"));
    EXPECT_EQ(textOf("m_pTextWarning"), text("quick_note_1"));
    EXPECT_FALSE(isShown("m_pLayerTask_Tips"));
    shot("main-screen-reminder");
    // Takes the reminder down at once: no time passes before the check.
    CMainTips::singleton()->refreshEvent();
    EXPECT_FALSE(isShown("m_pPanelWarning"));
}

// A player left idle in the city is shown a ring round the quest tip. On the world map, where the tip is not shown, the
// ring goes too and does not come back, where it stood alone between the map's Controls and World buttons.
TEST_F(MainScreen, TheQuestTipsRingStandsOnlyWhereTheTipIsShown)
{
    // The holder may be missing, hidden by a parent, or there without a ring in it. The ring
    // counts as shown only when the holder is visible all the way up the tree and has a child.
    const auto ringShown = [] {
        const engine::Node* holder = findControl("m_pNodeEffect_Help");
        return holder && holder->isVisibleInTree() && holder->getChildrenCount() > 0;
    };
    // The farm that the farm's guide has a new player build: the first quest's reward waits.
    sandbox::standBuilding(player(), sample::kFreeField, BuildingType::Farm, 1);
    advance(2s);
    awaitReplies();
    // Without the tip and its ring standing here first, their absence on the map would prove
    // nothing.
    ASSERT_TRUE(isShown("m_pLayerTask_Tips"));
    ASSERT_TRUE(ringShown()) << "the idle player is shown no ring round the quest tip";
    shot("main-screen-quest-tip-ring");
    tap("m_pLayerMap");
    awaitReplies();
    // The map may not exist before it is first opened, so its pointer is tested before its
    // visibility. On the way back it is there already.
    ASSERT_TRUE(stepUntil([] { return RurerevMap::getInstance() && RurerevMap::getInstance()->isVisible(); }));
    // Waits longer than the two seconds that brought the ring in the city, so that one coming back
    // late on the map would be seen.
    advance(5s);
    EXPECT_FALSE(isShown("m_pLayerTask_Tips"));
    EXPECT_FALSE(ringShown()) << "the ring stands on the world map without its tip";
    shot("main-screen-world-map-without-the-quest-tip-ring");
    tap("m_pMainui");
    ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); }));
    advance(2s);
    EXPECT_TRUE(ringShown()) << "the ring does not come back with the tip in the city";
}

TEST_F(MainScreen, TheQueuePanelSlidesOutWithARowForEachJob)
{
    // The resting place is read from the screen before the tap, as its value depends on the
    // layout. The panel is out at x = 0 and must return to exactly this place.
    const float hidden = control("m_pLayerLined").getPosition().x;
    tap("m_pImageQueueIn");
    advance(1s);
    EXPECT_FLOAT_EQ(control("m_pLayerLined").getPosition().x, 0);
    // Two workers, and the sample city has the buildings of all four other jobs.
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 6);
    EXPECT_TRUE(isShown("m_pImageQueueTo"));
    shot("queue-panel");

    tap("m_pImageQueueTo");
    advance(1s);
    EXPECT_FLOAT_EQ(control("m_pLayerLined").getPosition().x, hidden);
}

TEST_F(MainScreen, TheMarchPanelWithoutMarchesShowsOneEmptyRow)
{
    // Told twice of no marches, the panel must rebuild its rows and not add to them: a second
    // empty row would make the count 2. The empty row is no march, so the number on the tab stays
    // "0".
    screen().updateMarchQueueInfo({});
    screen().updateMarchQueueInfo({});
    tap("m_pImageHorseIn");
    advance(1s);
    EXPECT_EQ(findAll("m_pLayerBtnsb/m_pTextInformation").size(), 1U);
    EXPECT_EQ(textOf("m_pTextHorse"), "0");
    shot("march-panel");
}

// The system tip stands between the side columns, over the march panel's rows once the panel is slid out: it moves
// below them while they are out, and comes back to its place once they are in again.
TEST_F(MainScreen, TheSystemTipStandsClearOfTheMarchRowsSlidOut)
{
    // Shows the tip anew for each measurement, because the place is looked for again with the
    // panels as they then stand. The two steps let it be laid out before its box is read.
    const auto tipShownBox = [this] {
        CSystemTip::showText("A note for two seconds");
        step(2);
        return CSystemTip::_getDialog()->getNoteBox();
    };
    const engine::Rect home = tipShownBox();
    // An empty box would overlap nothing, and the later checks would pass without a tip.
    ASSERT_FALSE(home.isEmpty());
    tap("m_pImageHorseIn");
    advance(1s);
    const engine::Rect panels = screen().getSlidOutPanelsBox();
    // Makes sure that there is something to avoid: if the rows did not reach the tip's usual
    // place, it would have no reason to move.
    ASSERT_TRUE(panels.intersects(home)) << "the tip's place lies over the rows slid out";
    const engine::Rect moved = tipShownBox();
    EXPECT_FALSE(moved.intersects(panels));
    // Heights grow upwards, so below the panels means that the tip's top edge is under their
    // bottom edge. The next check keeps it from leaving the screen at the bottom.
    EXPECT_LT(moved.maxY(), panels.minY()) << "below them";
    EXPECT_GT(moved.minY(), 0);
    shot("system-tip-below-the-panels");
    tap("m_pImageHorseTo");
    advance(1s);
    EXPECT_EQ(tipShownBox().origin, home.origin);
}

TEST_F(MainScreen, TheMarchPanelShowsTheRowsThatThePlayersOwnMarchesMade)
{
    OwnMarchManager& marches = *OwnMarchManager::singleton();
    // Counted first, so that the test holds whatever marches the sample player has at login.
    const size_t before = marches.rows().size();
    ASSERT_EQ(textOf("m_pTextHorse"), std::to_string(before)) << "the screen shows the rows made at login";
    CMSG_NOTIFY_COLLECT_INFO gathering;
    gathering.queueId = 9;
    gathering.totalTime = 100;
    gathering.remainTime = 50;
    gathering.x = 20;
    gathering.y = 30;
    // The manager works in two stages: a notice only changes what it knows, and remakeRows then
    // makes the rows that the screen shows. The number on the tab must not move between the two.
    marches.onNotifyCollectInfo(gathering);
    EXPECT_EQ(textOf("m_pTextHorse"), std::to_string(before)) << "nothing changes before the rows are made";

    // No map is involved: the screen hears of the rows from the manager.
    marches.remakeRows(1);
    tap("m_pImageHorseIn");
    advance(1s);
    EXPECT_EQ(textOf("m_pTextHorse"), std::to_string(before + 1));
    EXPECT_EQ(control<engine::ListView>("m_pListViewMarch").getItemCount(), static_cast<int>(before + 1));
    shot("march-panel-gathering");

    CMSG_NOTIFY_STOP_COLLECT stop;
    // The same queue id as in the gathering names the march that ends. The row goes only once the
    // rows are made again.
    stop.queueId = 9;
    marches.onNotifyStopCollect(stop);
    marches.remakeRows(1);
    EXPECT_EQ(textOf("m_pTextHorse"), std::to_string(before));
}

TEST_F(MainScreen, TheBoostListShowsEveryKindOfBoost)
{
    tap("m_pImageBuild");
    EXPECT_TRUE(isShown("m_pLayerLinedAura"));
    screen().updateBuildBuffInfo();
    // The test sets no boost going, so the six rows are there for the kinds of boost and not for
    // active ones.
    EXPECT_EQ(control<engine::ListView>("m_pListViewAura").getItemCount(), 6);
    shot("boost-list");
    tap("m_pBtnListView_close");
    EXPECT_FALSE(isShown("m_pLayerLinedAura"));
}

TEST_F(MainScreen, ANewMailIsAnnouncedForThreeSeconds)
{
    // The login's own sample mail is announced first, and has gone after its three seconds.
    advance(4s);
    awaitReplies();
    ASSERT_FALSE(isShown("m_pMainLayerMail"));
    // The mail manager tells the screen of the newest unread system mail that the server pushed.
    CMSG_MAILBOX_MAIL pushed;
    MailInfo& info = pushed.mails.emplace_back();
    info.id = 900'001;
    info.type = MailType::System;
    info.content = R"({"type":1,"value":""})";
    // Stamped with the server's present time, so that the manager takes this mail for the newest.
    info.time = static_cast<uint64_t>(sandbox::Server::now());
    push(pushed);
    EXPECT_TRUE(isShown("m_pMainLayerMail"));
    EXPECT_EQ(textOf("m_pTextMail_title"), text("system_mail_title_1"));
    shot("new-mail-tip");

    // A copy that differs in its title and in content that cannot be parsed. The screen must pass
    // over it: the tip keeps the first mail's title, and "Ignored" does not appear.
    MailInfo broken = info;
    broken.content = "not json";
    broken.title = "Ignored";
    CMail unreadable(broken);
    screen().onNewMail(&unreadable);
    EXPECT_EQ(textOf("m_pTextMail_title"), text("system_mail_title_1"));
    // Half a second beyond the three that the tip may stand.
    advance(3.5s);
    EXPECT_FALSE(isShown("m_pMainLayerMail"));
}

TEST_F(MainScreen, AServerNoticeScrollsByOverTheCityTwiceAndGoes)
{
    CMSG_WEB_PLACARD placard;
    placard.repeatCount = 2;
    placard.text = "The autumn fair opens at noon.";
    push(placard);
    ASSERT_TRUE(isOpen<CMarqueeUI>());
    EXPECT_TRUE(shows("The autumn fair opens at noon."));
    const float start = control("m_pTextContents").getPositionX();
    advance(4s);
    // The text runs to the left, so its x falls, here by more than 100 points in four seconds.
    EXPECT_LT(control("m_pTextContents").getPositionX(), start - 100);
    shot("notice-over-the-city");
    // Of the two rounds asked for, one is running and the other still waits.
    EXPECT_EQ(CMarqueeUI::_getDialog()->waitingCount(), 1U);
    // Long enough for both rounds, after which the window closes by itself.
    advance(30s);
    EXPECT_FALSE(isOpen<CMarqueeUI>());
}

TEST_F(MainScreen, ASoftRestartComesBackToOneWorkingCityWithNothingLeftOver)
{
    // Leaves a march and a running effect behind on purpose, so that the restart has something to
    // clear away. The assertion below makes sure that the effect is really there.
    marchOnTheCity(true);
    screen().showBattleValueEffect(500);
    ASSERT_GT(effectLayer()->getChildrenCount(), 0);

    CGameLogic::singleton()->reloadGame();
    // The windows that greet a login come again, the month's sign-in among them.
    enterCity();
    advance(2s);

    EXPECT_NE(CMainUI::_getDialog(), nullptr);
    // Both checks are needed: the dialog's pointer shows that a screen is open, and the count
    // shows that the old one is not still lying under it.
    EXPECT_EQ(openScreens(), 1);
    EXPECT_EQ(effectLayer()->getChildrenCount(), 0);
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(screen().hasBottomButton(static_cast<BottomButton>(id))) << id;
    EXPECT_FALSE(CTutorialManager::singleton()->isSkipped());
    // A screen may look whole and answer nothing, so a panel is opened with a real tap at the end.
    tap("m_pImageQueueIn");
    advance(1s);
    EXPECT_FLOAT_EQ(control("m_pLayerLined").getPosition().x, 0);
}

using MainScreenOfAnotherCity = Journey;

// Works on the bare Journey, which leaves entering the city to the test: the building and the
// research have to be changed on the server before the client loads them.
TEST_F(MainScreenOfAnotherCity, TheResearchRowFindsTheAcademyWhereverItStands)
{
    sandbox::City& city = player().state<sandbox::City>();
    ASSERT_TRUE(city.buildings.contains(21));
    // Searches downwards from 100 for a slot without a building. If 100 itself is free, it is
    // taken.
    int freeSlot = 100;
    while (city.buildings.contains(freeSlot))
        --freeSlot;
    // The copy comes before the erase, since the building could no longer be read from slot 21
    // afterwards.
    city.buildings[freeSlot] = city.buildings.at(21);
    city.buildings.erase(21);
    sandbox::Research& research = player().state<sandbox::Research>();
    research.currentId = 101;
    // An hour from now. A few seconds have gone by when the row is read, so it shows something
    // like 00:59:57, and the check looks only at the start of it.
    research.end = sandbox::Server::now() + 3'600;
    enterCity();

    tap("m_pImageQueueIn");
    advance(1s);
    const auto times = findAll("m_pListView/m_pTextTime");
    ASSERT_FALSE(times.empty());
    const std::vector<std::string> shown = visibleTexts(&control("m_pListView"));
    EXPECT_THAT(shown, testing::Contains(StartsWith("00:59")));
    EXPECT_THAT(shown, testing::Contains(text("science_name_101")));
    shot("queue-panel-researching");
}

} // namespace
