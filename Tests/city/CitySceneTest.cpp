/*
 * Checks the city scene: its slots and menu icons, the townspeople's figures, music, scrolling and
 * zooming, help bubbles, and the sums that keep bubbles clear of buttons and names. The CityScene
 * fixture opens the city and lets it settle. Its helpers look up the dialog at each call, so the
 * city must be open, and they work again once a test has closed and reopened it. Tests of names
 * and geometry call plain functions and need no scene.
 */
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/army/MainCityFlagUI.h"
#include "UI/city/npc/CNpcHelpUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/scene/NpcTalkCell.h"
#include "app/audio/AudioManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "render/EasySprite3D.h"

namespace {

class CityScene : public UiTest {
public:
    void SetUp() override
    {
        UiTest::SetUp();
        CMainCityUI::showUI(true);
        step();
        settle();
    }

    static CMainCityUI& city() { return *CMainCityUI::_getDialog(); }
    static engine::ScrollView& view() { return *city().getScrollView(); }
    static float minZoom() { return CClientGlobalConfig::singleton()->getMainCityUIMin(); }
    static float maxZoom() { return CClientGlobalConfig::singleton()->getMainCityUIMax(); }

    /// The townspeople's figures in the scene.
    static std::vector<EasySprite3D*> figures()
    {
        std::vector<EasySprite3D*> found;
        scene()->forEachDescendant([&found](engine::Node& node) {
            if (auto* figure = dynamic_cast<EasySprite3D*>(&node); figure && figure->getParent())
                found.push_back(figure);
        });
        return found;
    }
    /// How many figures stand with their holder at the row's place.
    static int standingAt(int npcId)
    {
        const NpcMainCity3DData& row = *CClientGlobalConfig::singleton()->getNpcData(npcId);
        int count = 0;
        for (const EasySprite3D* figure : figures()) {
            const engine::Vec2 place = figure->getParent()->getPosition();
            // Position and scale are compared exactly, so the scene has to take them over from the
            // row unchanged. A figure placed twice counts as 2, which is how a double placement
            // shows.
            count += place.x == row.node_x && place.y == row.node_y && figure->getScaleX() == row.scal;
        }
        return count;
    }
    static EasySprite3D* walker()
    {
        for (EasySprite3D* figure : figures()) {
            if (figure->getConfigId() == 4)
                return figure;
        }
        return nullptr;
    }
    static void buildInSlot52()
    {
        // The building is announced as a complete message frame through the dispatcher, not set on
        // the scene directly. The string has to live until dispatch returns, because just a
        // pointer to its data is passed.
        CMSG_BUILDING_INFO info;
        info.buildings = {{.slot = 52, .type = BuildingType::Storehouse, .level = 1}};
        const std::string frame = info.toFrame();
        MessageSubject::singleton()->dispatch(frame.data());
    }
};

TEST(CitySlots, AreNamedByThePrefixAndTheDecimalNumber)
{
    // The number is appended without padding. The 0 belongs to the prefix, so slot 10 becomes
    // "Button_010".
    EXPECT_EQ(slotControlName("Button_0", 7), "Button_07");
    EXPECT_EQ(slotControlName("Button_0", 10), "Button_010");
    EXPECT_EQ(slotControlName("Button_0", 100), "Button_0100");
}

TEST(CityMenuIcons, AreKnownByTheNameAfterTheFirstSeparator)
{
    // The first folder and the extension go while later folders stay, so "ui/icon/sword.png"
    // becomes "icon/sword". A backslash separates like a slash, and with '>' the sheet's name
    // before it goes too.
    const std::pair<const char*, const char*> cases[] = {
        {"ui/icon/sword.png", "icon/sword"}, {"sword.png", "sword"},      {"ui/sheet.plist>sword.png", "sword"},
        {"a\\b\\sword.png", "b\\sword"},     {"icon/upgrade", "upgrade"}, {"", ""},
    };
    for (const auto& [file, name] : cases)
        EXPECT_EQ(menuIconBaseName(file), name) << file;
}

TEST_F(CityScene, OpensOnItsStartSlotWithTheSlotsBound)
{
    ASSERT_TRUE(isOpen<CMainCityUI>());
    EXPECT_NE(city().getBuildingLay(52), nullptr);
    EXPECT_EQ(city().getBuildingLay(9), nullptr);
    EXPECT_NE(findControl("Button_052"), nullptr);
    // The slot's button is fully transparent, so it is there for taps without showing over the
    // city.
    EXPECT_EQ(findControl("Button_052")->getOpacity(), 0);
    EXPECT_FLOAT_EQ(view().getZoomScale(), CClientGlobalConfig::singleton()->getMainUIStartScal());
    shot("city-scene");
}

TEST_F(CityScene, StandingFiguresComeOnceAndThoseOfASlotOnceItIsBuilt)
{
    EXPECT_EQ(standingAt(1), 1);
    EXPECT_EQ(standingAt(2), 1);
    EXPECT_EQ(standingAt(3), 0) << "its slot is empty";
    buildInSlot52();
    EXPECT_EQ(standingAt(3), 1);
    buildInSlot52();
    EXPECT_EQ(standingAt(3), 1) << "a second update places no second figure";
    EXPECT_EQ(standingAt(4), 1) << "the walker, on its path only";

    const NpcMainCity3DData& row = *CClientGlobalConfig::singleton()->getNpcData(3);
    EXPECT_EQ(row.fps, 24);
    EXPECT_EQ(CClientGlobalConfig::singleton()->getNpcData(1)->fps, 30) << "when the row names none";
    EXPECT_EQ(CClientGlobalConfig::singleton()->getNpcData(1)->speed, 1.0F);
    for (const int npcId : {1, 2, 3}) {
        const NpcMainCity3DData& standing = *CClientGlobalConfig::singleton()->getNpcData(npcId);
        for (const EasySprite3D* figure : figures()) {
            if (figure->getParent()->getPosition() == engine::Vec2(standing.node_x, standing.node_y)) {
                // A second action would mean that the frame ranges were started twice on one
                // figure.
                EXPECT_EQ(figure->getNumberOfRunningActions(), 1) << "its frame ranges, repeated";
            }
        }
    }
}

TEST_F(CityScene, AWalkerTurnsAndChangesItsStepsAtTheEventsOfItsPath)
{
    EasySprite3D* const figure = walker();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->getParent(), nullptr);
    EXPECT_EQ(figure->getTag(), 102400);
    EXPECT_EQ(figure->getParent()->getTag(), 102400);
    EXPECT_EQ(figure->getParent()->getParent()->getName(), "walker");

    // Its path starts by sending it up the street, facing as the first script says, then turns it at the top.
    advance(0.1s);
    EXPECT_EQ(figure->getRotation3D().y, 180.0F);
    EXPECT_EQ(figure->getNumberOfRunningActions(), 1);
    // Waits for the turn in steps of a tenth of a second, at most 600 of them or 60 seconds, so
    // that a walker that does not turn fails the next check and does not hang the test.
    int tenths = 0;
    for (; figure->getRotation3D().y == 180.0F && tenths < 600; ++tenths)
        advance(0.1s);
    EXPECT_EQ(figure->getRotation3D().y, 30.0F);
    EXPECT_GT(tenths, 1) << "at the top of the street, not at once";

    engine::Node* const path = figure->getParent()->getParent()->getParent();
    // The first name has a part too few, the second a part too many, and the third a 9 in place of
    // the 2. None of them may turn the figure. "walker_2_60_84" below is complete and turns it
    // from 30 degrees to 0.
    for (const char* ignored : {"walker_2_0", "walker_2_0_60_1", "walker_9_0_60"}) {
        city().onNpcCallBack(path, ignored);
        EXPECT_EQ(figure->getRotation3D().y, 30.0F) << ignored;
    }
    city().onNpcCallBack(path, "walker_2_60_84");
    EXPECT_EQ(figure->getRotation3D().y, 0.0F);
    EXPECT_EQ(figure->getNumberOfRunningActions(), 1) << "the new steps replace the old";
}

TEST_F(CityScene, AnOpenCallbackRunsForEachLaterSceneAndTheMusicWaitsForTheLoad)
{
    int opened = 0;
    CMainCityUI::regOnOpenEvent([&opened] { ++opened; });
    step(2);
    EXPECT_EQ(opened, 0) << "this scene had started already";
    CMainCityUI::closeUI(true);
    step(2);
    CMainCityUI::showUI(true);
    step(2);
    EXPECT_EQ(opened, 1);
    // The registration outlives the scene and the callback refers to the local counter, so it is
    // taken out before the test ends.
    CMainCityUI::regOnOpenEvent(nullptr);

    // ignoreBGM holds for this scene alone: onComplete starts no city music here, while the same
    // call does so in the scene opened next.
    city().ignoreBGM();
    city().onComplete();
    step(2);
    EXPECT_NE(AudioManager::singleton()->getCurrentMusicId(), CMainCityUI::SOUND_MAIN_CITY);
    CMainCityUI::closeUI(true);
    step(2);
    CMainCityUI::showUI(true);
    city().onComplete();
    step(2);
    EXPECT_EQ(AudioManager::singleton()->getCurrentMusicId(), CMainCityUI::SOUND_MAIN_CITY);
}

TEST_F(CityScene, TheArmyFlagOpensTheArmyOverview)
{
    tap("Button_012");
    EXPECT_TRUE(isOpen<MainCityFlagUI>());
}

TEST_F(CityScene, AFingerDragsTheCityAndTheWheelZoomsIt)
{
    const engine::Vec2 before = view().getContentOffset();
    dragBy("Button_052", {-200, 150});
    advance(2s);
    const engine::Vec2 moved = view().getContentOffset() - before;
    // The limits are looser than the drag of -200 and 150, which leaves room for what the view
    // does after the finger lifts.
    EXPECT_LT(moved.x, -100);
    EXPECT_GT(moved.y, 60);

    const float zoom = view().getZoomScale();
    turnWheel({384, 600}, -1);
    EXPECT_NEAR(view().getZoomScale(), zoom * 1.1F, 0.001);
    // One turn back would about undo the first, and the second takes the zoom below where it
    // began.
    turnWheel({384, 600}, 1);
    turnWheel({384, 600}, 1);
    EXPECT_LT(view().getZoomScale(), zoom);
}

TEST_F(CityScene, AfterAFlingTheZoomEasesBackFromItsLimits)
{
    struct Case {
        float start;
        float eased;
    };
    // Close to a limit the zoom eases to a share of that limit: from 1.05 to 1.11 of the smallest,
    // from 0.95 to 0.91 of the largest. 1.0 is clear of both and stays. The scroll callback is
    // called directly, so no real fling is needed.
    for (const Case test :
         {Case{1.05F * minZoom(), 1.11F * minZoom()}, Case{0.95F * maxZoom(), 0.91F * maxZoom()}, Case{1.0F, 1.0F}}) {
        view().setZoomScale(test.start);
        city().onDeaccelerateScrolling(&view());
        advance(1.2s);
        EXPECT_NEAR(view().getZoomScale(), test.eased, 0.001) << test.start;
    }
}

TEST_F(CityScene, AMoveToASlotTakesTimeByDistanceAndRefusesAnotherMeanwhile)
{
    // The move reports its duration through the first argument. The wait below uses it, with 1.1
    // seconds on top so that the move is over before the same slot is asked for again.
    float time = 0;
    city().moveScrollViewToBuidling(time, 70, false);
    EXPECT_GT(time, 0.1F);
    float second = 5;
    city().moveScrollViewToBuidling(second, 1, false);
    EXPECT_EQ(second, 5) << "a move during another leaves the caller's time alone";
    advance(std::chrono::duration<double>(time + 1.1));
    float again = 0;
    city().moveScrollViewToBuidling(again, 70, false);
    EXPECT_EQ(again, 0) << "already there";
}

TEST_F(CityScene, AViewMovedOntoAnAnchorComesBackToWhereItWas)
{
    engine::Node* content = view().getContainer();
    const engine::Vec2 start = content->getPosition();
    const float zoom = content->getScale();
    city().resetPositionAndScal();
    advance(1.5s);
    EXPECT_TRUE(isNear(content->getPosition(), start)) << "nothing was recorded";

    auto* anchor = scene()->add<engine::Node>();
    anchor->setPosition(384, 900);
    // Records position and scale before it moves. A later recording must not replace the first, or
    // the reset would lead back to the anchor instead of the start.
    city().recoredAndMoveScrollViewTo(70, anchor);
    advance(1.5s);
    EXPECT_FALSE(isNear(content->getPosition(), start, 5));
    EXPECT_FALSE(city().recordOldPositionAndScal()) << "the first recording stays";
    city().resetPositionAndScal();
    advance(1.5s);
    EXPECT_TRUE(isNear(content->getPosition(), start, 0.5F));
    EXPECT_FLOAT_EQ(content->getScale(), zoom);
}

TEST_F(CityScene, ATownspersonsBubbleOpensTheirOffer)
{
    // The bubbles appear on a timer, so the test waits for the configured hiding time and half a
    // second more.
    const int hidden = CClientGlobalConfig::singleton()->NpcHelp.time_second_hide;
    advance(std::chrono::seconds(hidden) + 0.5s);
    shot("city-help-bubbles");
    engine::Node* warrior = nullptr;
    // The bubbles share one control name, so the title text picks out the right one.
    for (engine::Node* bubble : findAll("m_pLayer_talk")) {
        if (shows(text("build_help_title1"), bubble))
            warrior = bubble;
    }
    ASSERT_NE(warrior, nullptr);
    // The townsperson stands by the south wall, below the view of the town hall that the city opens on.
    engine::ScrollView& view = *CMainCityUI::_getDialog()->getScrollView();
    const engine::Vec2 middle = engine::Vec2(kPhoneScreen.width, kPhoneScreen.height) * 0.5F;
    // The gap between the screen's middle and the bubble is added to the offset, which brings the
    // bubble to the middle, where a tap can reach it.
    view.setContentOffset(view.getContentOffset() + middle - warrior->convertToWorldSpace({0, 0}));
    step();
    tap(warrior);
    ASSERT_TRUE(isOpen<CNpcHelpUI>());
    EXPECT_TRUE(shows(text("build_help_text3")));
}

TEST_F(CityScene, ABubbleFitsShortTextsAndWrapsLongOnes)
{
    auto& texts = *TextConfigManager::singleton();
    // A short text shrinks the bubble below the layout's width of 260. A long one keeps that width
    // and grows in height.
    NpcTalkCell* narrow = NpcTalkCell::createCell("build_help_btn3");
    NpcTalkCell* wide = NpcTalkCell::createCell("build_help_text3");
    scene()->addChild(narrow);
    scene()->addChild(wide);
    const float loaded = 260; // as the layout has it
    EXPECT_LT(narrow->getContentSize().width, loaded);
    EXPECT_FLOAT_EQ(wide->getContentSize().width, loaded);
    EXPECT_GT(wide->getContentSize().height, narrow->getContentSize().height);
    EXPECT_EQ(textOf(wide->findController<engine::Text>("m_pText_talk_1")),
              texts.getText("build_help_text3").AsStdString());
}

TEST(NpcBubble, StepsLeftOfARightButtonAndRightOfALeftOneAtItsHeightOnly)
{
    const float screen = 768;
    // The bubble spans x 500 to 700 and y 600 to 640. The events button starts at x 670, so the
    // step is 670 - 4 - 700 = -34, to the left. The trend button ends at y 570 and is not in the
    // way. The tab ends at x 60, so a bubble at 20 steps 60 + 4 - 20 = 44 to the right.
    const engine::Rect bubble(500, 600, 200, 40);
    const engine::Rect events(670, 580, 90, 90);
    const engine::Rect trend(670, 480, 90, 90);
    const engine::Rect tab(0, 590, 60, 60);
    const engine::Rect topBar(0, 1200, 768, 160);
    EXPECT_FLOAT_EQ(bubbleSideStep(bubble, {events, trend}, screen), 670 - 4 - 700.f);
    EXPECT_FLOAT_EQ(bubbleSideStep(bubble, {trend}, screen), 0) << "a button below the bubble leaves it";
    EXPECT_FLOAT_EQ(bubbleSideStep(engine::Rect(20, 600, 200, 40), {tab}, screen), 60 + 4 - 20.f);
    EXPECT_FLOAT_EQ(bubbleSideStep(engine::Rect(20, 1250, 200, 40), {topBar}, screen), 0) << "the top bar is no button";
    EXPECT_FLOAT_EQ(bubbleSideStep(engine::Rect(300, 600, 200, 40), {events, tab}, screen), 0) << "clear of both";
}

} // namespace

TEST(CityBubble, RisesAboveEachNameItCoversAndAnyItThenComesToCover)
{
    // The bubble spans y 100 to 160 and covers a name whose top is 150, so it rises by 54 to 154.
    // There it meets the next name, at 170 to 200, and rises to 204, which is 104 in all. Names
    // have to be checked again after a rise, because the higher one may come first in the list.
    const engine::Rect bubble(100, 100, 200, 60);
    const engine::Rect covered(150, 120, 80, 30); // its top at 150
    const engine::Rect next(250, 170, 80, 30);    // above the first, in the bubble's way once it has risen
    const engine::Rect beside(400, 100, 80, 30);
    const engine::Rect below(100, 20, 80, 30);
    EXPECT_FLOAT_EQ(liftClearOfNames(bubble, {beside, below}), 0) << "clear of both";
    EXPECT_FLOAT_EQ(liftClearOfNames(bubble, {covered}), 150 + 4 - 100.f);
    EXPECT_FLOAT_EQ(liftClearOfNames(bubble, {next, covered}), 200 + 4 - 100.f) << "whatever the order";
    EXPECT_FLOAT_EQ(liftClearOfNames(engine::Rect(), {covered}), 0) << "a bubble that draws nothing stays";
}
