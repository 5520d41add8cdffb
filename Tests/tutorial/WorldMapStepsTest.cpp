/*
 * Plays the tutorial's map steps and march guides through the real game and checks what is shown
 * and which step comes next. The script is set before the login, and start runs it by number. A
 * holding step stops it at chosen points and records its tag, so the list of tags is the path
 * taken so far; release moves it on. The guides are also driven by march notices pushed to the
 * client and by taps on the map, which can change their inner step or end them without a release.
 */
#include "Engine/render/TextureCache.h"
#include "Tests/support/game/MapJourney.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/march/HeroExpeditionUI.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/SceneChangeUI.h"
#include "app/settings/CUserEnvironment.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CResourceConfig.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/RurerevMapLine.h"
#include "map/model/MapCastleModel.h"
#include "map/province/ProvinceMap.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/messages/map.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A step that holds the tutorial until the test lets it go; it records its starts by the element's "tag".
class StoryHold : public ITutorialFunction {
public:
    // The tag is required here: a string can't be made from the null that Attribute gives for a
    // missing one.
    void execute(const TiXmlElement* element) override { started.emplace_back(element->Attribute("tag")); }
    void clear() override {}

    std::vector<std::string> started;
};
// One object serves all the tests below, so play empties its record before each script.
StoryHold s_hold;
const bool kHold = TutorialFunctions::Register("StoryHold", &s_hold);

constexpr int kTutorial = 900;

/// The story's steps played through the real game: the tutorial is given before the login, and started by hand.
struct StorySteps : MapJourney {
    void TearDown() override
    {
        endGameSession();
        MapJourney::TearDown();
    }
    void play(const std::string& steps)
    {
        s_hold.started.clear();
        m_script = R"(<Tutorials><Tutorial id="900" cond="false">)" + steps + "</Tutorial></Tutorials>";
        runner().useScript(m_script.c_str());
        enterCity();
    }
    void start()
    {
        runner().RunStep(kTutorial);
        // These 300 ms of frames carry the script through the steps that don't wait, up to the
        // next one that does.
        advance(300ms);
    }
    /// The held step lets the tutorial go on; each step after it takes a frame or two to start.
    void release()
    {
        runner().Next(nullptr);
        advance(300ms);
    }
    static CTutorialManager& runner() { return *CTutorialManager::singleton(); }
    static engine::Vec2 centre() { return map().getCenterPos(); }

    std::string m_script;
};

// The third march has no id and isn't looked up. That the script gets to "following" shows that
// such an element doesn't stop the step.
TEST_F(StorySteps, MarchesArePutOnTheMapFollowedAndLeftWhenTheViewMoves)
{
    play(R"(<Step func="StoryHold" tag="map"/>
            <Next func="StoryMoveKindomMap" pos="600,600" duration="0" wait="0"/>
            <Next func="StorySetMapMarch">
              <march id="-77" owner="1" src="600,602" dst="610,602" time="20" progress="0.25"/>
              <march id="-78" src="600,602" dst="592,612" visible="0"/>
              <march src="600,602" dst="592,612"/>
            </Next>
            <Next func="StoryFollowMapMarch" id="-77" ratio="5"/>
            <Next func="StoryHold" tag="following"/>
            <Next func="StoryMoveKindomMap" pos="592,612" duration="0" wait="0"/>
            <Next func="StoryHold" tag="moved"/>)");
    ASSERT_NO_THROW(openMap());
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("map"));
    release();
    ASSERT_THAT(s_hold.started, ElementsAre("map", "following"));

    // The script's negative ids are kept as unsigned 64-bit numbers, so -77 is found under 2^64 -
    // 77.
    const MarchDisplay::Entry* own = map().getMarchById(static_cast<uint64_t>(-77));
    ASSERT_TRUE(own && own->model);
    EXPECT_TRUE(own->model->isVisible());
    // In the script owner="1" marks the march as the player's own and isn't an id, so the march
    // has to carry the main player's id.
    EXPECT_EQ(own->model->getMarchInfo().ownerId, static_cast<uint64_t>(GetMainPlayer()->getJovID()));
    const MarchDisplay::Entry* hidden = map().getMarchById(static_cast<uint64_t>(-78));
    ASSERT_TRUE(hidden && hidden->model);
    EXPECT_FALSE(hidden->model->isVisible());
    // A hidden march may have no line at all or an invisible one; both pass.
    EXPECT_FALSE(hidden->line && hidden->line->isVisible());
    // Following is an action on the map's container, found by its tag. The later move has to
    // remove it, or the two would pull the view to different places.
    EXPECT_TRUE(map().getContainer()->getActionByTag(RurerevMap::kFollowTag));
    shot("story-marches");

    release();
    EXPECT_THAT(s_hold.started, ElementsAre("map", "following", "moved"));
    EXPECT_FALSE(map().getContainer()->getActionByTag(RurerevMap::kFollowTag)) << "the move ends the following";
    EXPECT_NEAR(centre().x, 592, 1);
    EXPECT_NEAR(centre().y, 612, 1);
}

TEST_F(StorySteps, TheViewMovesOverItsTimeOrBehindTheClouds)
{
    play(R"(<Step func="StoryHold" tag="map"/>
            <Next func="StoryMoveKindomMap" pos="100,100" duration="1"/>
            <Next func="StoryHold" tag="slid"/>
            <Next func="StoryMoveKindomMap" pos="120,90" duration="0"/>
            <Next func="StoryHold" tag="jumped"/>
            <Next func="StoryMoveKindomMap"/>
            <Next func="StoryHold" tag="passed over"/>)");
    ASSERT_NO_THROW(openMap());
    start();
    release();
    // release has already run 300 ms, so the first check falls at about 800 ms of a move that
    // takes 1 s, and the second at about 1500 ms, after its end.
    advance(500ms);
    EXPECT_THAT(s_hold.started, ElementsAre("map")) << "it waits for the view";
    advance(700ms);
    ASSERT_THAT(s_hold.started, ElementsAre("map", "slid"));
    EXPECT_NEAR(centre().x, 100, 1);
    EXPECT_NEAR(centre().y, 100, 1);

    release();
    // With a duration of 0 the view jumps behind a scene change, and the next step waits until
    // that has played. The march test above sets wait="0" and gets past the same kind of move
    // within one release.
    EXPECT_TRUE(isOpen<SceneChangeUI>());
    advance(3s);
    ASSERT_THAT(s_hold.started, ElementsAre("map", "slid", "jumped"));
    EXPECT_NEAR(centre().x, 120, 1);
    EXPECT_NEAR(centre().y, 90, 1);

    // A step without its tile does not hold the tutorial up.
    release();
    advance(1s);
    EXPECT_THAT(s_hold.started, ElementsAre("map", "slid", "jumped", "passed over"));
}

TEST_F(StorySteps, TheStoryMapOpensWithItsCastlesUnderTheMaskAndTheCityComesBack)
{
    play(R"(<Step func="StoryShowKindomMap" map="1" pos="600,600" scale="0.8"/>
            <Next func="StoryHold" tag="story"/>
            <Next func="StoryShowKindomMap" map="1" pos="600,600"/>
            <Next func="StoryHold" tag="again"/>
            <Next func="EnterMainCity"/>
            <Next func="MoveMainCityMap" index="2" pos="oops"/>
            <Next func="StoryHold" tag="city"/>)");
    start();
    // The map isn't opened beforehand, because the step does that itself; the 4 s leave time for
    // the scene change.
    advance(4s);
    ASSERT_THAT(s_hold.started, ElementsAre("story"));
    ASSERT_TRUE(map().isVisible());
    EXPECT_TRUE(map().isStoryMode());
    EXPECT_FALSE(isOpen<CMainCityUI>());
    EXPECT_NEAR(centre().x, 600, 1);
    EXPECT_NEAR(centre().y, 600, 1);
    // The script's scale is meant for a screen 720 high and grows with the real height: on a
    // screen 1440 high, 0.8 would become 1.6.
    EXPECT_NEAR(map().getScrollView()->getZoomScale(), 0.8F * kPhoneScreen.height / 720, 0.01);
    const RurerevMap::ObjInfo* castle = map().getObject(9'000'001);
    ASSERT_TRUE(castle && castle->model);
    EXPECT_EQ(castle->tileX, 594);
    const auto* named = dynamic_cast<const MapCastleModel*>(map().getObject(9'000'002)->model.get());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->getData().ownerName, "Morgath Ironhand") << "a castle named from the text table";
    EXPECT_TRUE(map().getObject(6)) << "the territory's seat";
    ASSERT_TRUE(isOpen<CTutorialUI>());
    EXPECT_TRUE(CTutorialUI::_getDialog()->isHoleActive());
    EXPECT_TRUE(s_touchSwallow);
    EXPECT_FALSE(CMapSwitchUI::_getDialog() && CMapSwitchUI::_getDialog()->isVisible());
    shot("story-kingdom");

    // On the map already, the step has nothing to do and goes on at once.
    release();
    ASSERT_THAT(s_hold.started, ElementsAre("story", "again"));
    // No clouds may appear here, since the map asked for is the one already shown.
    EXPECT_FALSE(isOpen<SceneChangeUI>());

    release();
    advance(4s);
    // Reaching "city" also shows that the unreadable pos="oops" in the step before it didn't hold
    // the script up.
    ASSERT_THAT(s_hold.started, ElementsAre("story", "again", "city"));
    EXPECT_FALSE(map().isVisible());
    ASSERT_TRUE(isOpen<CMainCityUI>());
    // The story ended with its map, so a soft restart or a reconnect forgets the player's marches again.
    EXPECT_FALSE(map().isStoryMode());
}

TEST_F(StorySteps, TheCityViewJumpsToABuildingOrMovesToAPoint)
{
    play(R"(<Step func="MoveMainCityMap" index="2"/>
            <Next func="StoryHold" tag="at slot"/>
            <Next func="MoveMainCityMap" pos="900,700" index="2" zoom="0.8"/>
            <Next func="StoryHold" tag="at point"/>)");
    engine::ScrollView* view = city().getScrollView();
    // A known starting offset makes sure that any other position found afterwards comes from the
    // step.
    view->setContentOffset({0, 0});
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("at slot"));
    const engine::Vec2 atSlot = view->getContainer()->getPosition();
    EXPECT_NE(atSlot, engine::Vec2(0, 0)) << "without a time it jumps";

    release();
    advance(1s);
    ASSERT_THAT(s_hold.started, ElementsAre("at slot", "at point"));
    EXPECT_NEAR(view->getZoomScale(), 0.8, 0.01);
    // Slot 2 alone led to atSlot, and this step names slot 2 again beside its pos, so a different
    // position means that pos was used.
    EXPECT_NE(view->getContainer()->getPosition(), atSlot) << "the point wins over the slot";
}

TEST_F(StorySteps, TheProvinceMapTellsItsStoryBehindTheClouds)
{
    play(R"(<Step func="StoryShowProvinceMap" scene="1" id="6" scale="1.2"/>
            <Next func="StoryHold" tag="shown"/>
            <Next func="StorySetProvinceMapName" id="6" shortname="EMB" wait="0"/>
            <Next func="StorySetProvinceMapBanner" id="6" banner="icon/league/flag_3.png"/>
            <Next func="StoryMoveProvinceMap" id="4" duration="1" wait="1"/>
            <Next func="StoryHold" tag="moved"/>
            <Next func="StoryZoomProvinceMap" scale="0.9" duration="0"/>
            <Next func="StoryShowProvinceMap" scene="2" id="1"/>
            <Next func="StoryHold" tag="again"/>)");
    start();
    advance(4s);
    ASSERT_THAT(s_hold.started, ElementsAre("shown"));
    ProvinceMap* province = ProvinceMap::_getDialog();
    ASSERT_TRUE(province);
    EXPECT_TRUE(engine::TextureCache::instance().isLoadASync());
    ASSERT_TRUE(isOpen<CTutorialUI>());
    EXPECT_TRUE(CTutorialUI::_getDialog()->isHoleActive());

    release();
    const ProvinceMap::DominionNodeInfo& six = province->getDominionNodes().at(6);
    EXPECT_EQ(textOf(six.name), "(EMB)" + text(CDominionConfig::singleton()->getConfig(6)->TID));
    ASSERT_EQ(six.banner->getChildren().size(), 1U) << "without a fade the banner replaces what was there";
    // The name and banner steps don't hold the script, so the 1 s move starts almost at once after
    // the release: about 900 ms into it the script still waits, and at about 1500 ms it has gone
    // on.
    advance(600ms);
    EXPECT_THAT(s_hold.started, ElementsAre("shown")) << "the move is waited for";
    advance(600ms);
    ASSERT_THAT(s_hold.started, ElementsAre("shown", "moved"));
    shot("story-province");

    release();
    ASSERT_THAT(s_hold.started, ElementsAre("shown", "moved", "again")) << "open already, it goes on at once";
    // The zoom step's 0.9 is still there after the show step that follows it, so that step left
    // the open map as it was.
    EXPECT_NEAR(province->getScrollView()->getZoomScale(), 0.9, 0.01);
}

/// The march guides on the sandbox's map.
struct MarchGuides : StorySteps {
    /// A free field of the realm shown in the middle of the view; of one kind when `kind` is not 0.
    uint64_t showFreeField(int kind = 0)
    {
        // The first field that fits is taken: it has a config row, isn't of type 17, is of the
        // kind asked for, has no occupant and stands alone. When none fits the answer is 0, so
        // callers check it before they tap. Type 17 is passed over for any kind, so asking for 17
        // finds nothing.
        for (const auto& [fieldId, field] : realm().resourceFields) {
            const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
            if (row && row->type != 17 && (kind == 0 || row->type == kind) && field.occupantId == 0 &&
                standsAlone(fieldId, field.x, field.y))
                return show(fieldId, field.x, field.y);
        }
        return 0;
    }
    void notifyMarch(uint8_t type)
    {
        CMSG_NOTIFY_OWNER_MARCH notice;
        // The id follows from the type, 5001 for type 1 and 5002 for type 2, so notices of
        // different types are separate marches, while two of one type would share an id.
        notice.marchId = 5000 + type;
        notice.queueId = 1;
        notice.marchType = type;
        notice.speed = 1000;
        notice.fromX = castle().x;
        notice.fromY = castle().y;
        notice.toX = castle().x + 3;
        notice.toY = castle().y;
        push(notice);
        advance(100ms);
    }
};

TEST_F(MarchGuides, TheGatheringGuideEndsOnceAGatheringIsOnItsWay)
{
    play(R"(<Step func="DoCollectResource">
              <AtFirst func="StoryHold" tag="city"/>
            </Step>
            <Next func="StoryHold" tag="after"/>)");
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("city"));
    // The hold inside the guide is never released: the notice alone has to end the guide, its
    // inner step included.
    notifyMarch(1);
    EXPECT_THAT(s_hold.started, ElementsAre("city", "after"));
}

// The guide picks its inner step by where the player is. With the menu open at the start that is
// "menu", the dispatch dialog replaces it with "heroes", and closing the dialog on the map gives
// "map".
TEST_F(MarchGuides, TheGatheringGuideFollowsTheMenuAndTheDispatchDialogAndForgetsThemAtARestart)
{
    play(R"(<Step func="DoCollectResource">
              <AtFirst func="StoryHold" tag="city"/>
              <AtMap func="StoryHold" tag="map"/>
              <AtMenu func="StoryHold" tag="menu"/>
              <AtHeroSelect func="StoryHold" tag="heroes"/>
            </Step>)");
    ASSERT_NO_THROW(openMap());
    const uint64_t field = showFreeField();
    ASSERT_NE(field, 0U);
    tapObject(field);
    ASSERT_TRUE(menu());
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("menu"));
    tapEntry(eMapOperation::Gather);
    advance(200ms);
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    ASSERT_THAT(s_hold.started, ElementsAre("menu", "heroes")) << "the dispatch dialog interrupts, the menu does not";

    // Once the dispatch dialog was seen, a menu that closes no longer moves the guide.
    HeroExpeditionUI::closeUI();
    advance(200ms);
    ASSERT_THAT(s_hold.started, ElementsAre("menu", "heroes", "map"));
    tapObject(field);
    ASSERT_TRUE(menu());
    // Opening the menu didn't interrupt the map's step. Once that step is released the guide looks
    // again at where the player is, and finds the menu.
    release();
    ASSERT_THAT(s_hold.started, ElementsAre("menu", "heroes", "map", "menu"));
    // A second tap on the same field closes its menu. The same tap at the end of this test, after
    // a new login, does bring "map".
    tapObject(field);
    advance(200ms);
    EXPECT_THAT(s_hold.started, ElementsAre("menu", "heroes", "map", "menu"));

    // Another login has seen nothing.
    runner().SkipStep(0);
    CGameLogic::singleton()->reloadGame();
    enterCity();
    ASSERT_NO_THROW(openMap());
    // The search has to come to the same field again, because the taps below still use the id
    // found before the reload.
    ASSERT_EQ(showFreeField(), field);
    tapObject(field);
    ASSERT_TRUE(menu());
    s_hold.started.clear();
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("menu"));
    tapObject(field);
    advance(1s);
    EXPECT_FALSE(menu());
    EXPECT_THAT(s_hold.started, ElementsAre("menu", "map"));
}

TEST_F(MarchGuides, AGatheringGuideThatEndsTakesItsSearchForAFieldWithIt)
{
    play(R"(<Step func="DoCollectResource"><AtMap func="WaitForMapResource" type="4"/></Step>
            <Next func="StoryHold" tag="after"/>)");
    ASSERT_NO_THROW(openMap());
    // Kind 4 is the type that the script's WaitForMapResource asks for, so the field in the middle
    // is one that step accepts.
    const uint64_t field = showFreeField(4);
    ASSERT_NE(field, 0U);
    start();
    ASSERT_TRUE(CTutorialUI::_getDialog());
    const engine::Widget* focused = CTutorialUI::_getDialog()->getFocusWidget();
    ASSERT_EQ(focused, touchTarget(*map().getObject(field)->model)) << "the field in the middle is pointed at";

    // A gathering set off elsewhere ends the guide before the field is tapped.
    notifyMarch(1);
    ASSERT_THAT(s_hold.started, ElementsAre("after"));
    // The field's tap now only opens its menu: it neither closes the mask nor ends the step after the guide.
    tapObject(field);
    advance(300ms);
    EXPECT_TRUE(menu());
    EXPECT_TRUE(CTutorialUI::_getDialog());
    EXPECT_TRUE(runner().isInAnyTutorial()) << "the step after the guide goes on";
}

TEST_F(MarchGuides, TheHuntGuideEndsOnlyWithAnAttackOnAMonster)
{
    play(R"(<Step func="DoMonsterAttack">
              <AtMain func="StoryHold" tag="city"/>
              <AtBigMap func="StoryHold" tag="map"/>
            </Step>
            <Next func="StoryHold" tag="after"/>)");
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("city"));
    // Type 1 is a gathering and type 2 an attack on a monster. Both arrive during the same held
    // step, so the type alone makes the difference.
    notifyMarch(1);
    ASSERT_THAT(s_hold.started, ElementsAre("city")) << "a gathering is not a hunt";
    ASSERT_TRUE(runner().isInAnyTutorial());
    notifyMarch(2);
    EXPECT_THAT(s_hold.started, ElementsAre("city", "after"));
}

/// A tutorial started again on a dropped connection or a new start, after the hunt's march has left: a hunt out, or
/// on its way home, ends the hunt's guide at once; a gathering does not.
struct HuntGuideWithAMarchOut : MarchGuides, testing::WithParamInterface<std::pair<uint8_t, bool>> {};

TEST_P(HuntGuideWithAMarchOut, EndsAtOnceOnlyForAHunt)
{
    const auto [marchType, ends] = GetParam();
    play(R"(<Step func="DoMonsterAttack"><AtMain func="StoryHold" tag="city"/></Step>
            <Next func="StoryHold" tag="after"/>)");
    // The notice comes before the start, the reverse of the test above, so the guide has to find a
    // march that is already known instead of hearing of a new one.
    notifyMarch(marchType);
    start();
    // When the march counts as a hunt, the guide is over before its AtMain step starts, so "city"
    // isn't recorded at all.
    EXPECT_THAT(s_hold.started, ElementsAre(ends ? "after" : "city"));
}

// A type 100 higher is the same march on its way home: 2 and 102 end the guide, 1 and 101 don't.
INSTANTIATE_TEST_SUITE_P(MarchTypes, HuntGuideWithAMarchOut,
                         testing::Values(std::pair<uint8_t, bool>{2, true}, std::pair<uint8_t, bool>{102, true},
                                         std::pair<uint8_t, bool>{1, false}, std::pair<uint8_t, bool>{101, false}));

/// The field and the monster that the guides point at are brought to the middle of the map, where on a tablet the
/// monster search's panel stands: the guides close it while the player goes to them, and leave his choice to keep it
/// open as it was.
TEST_F(MarchGuides, TheGuidesCloseTheMonsterSearchOverWhatTheyPointAtForTheMomentOnly)
{
    play(R"(<Step func="WaitForMapResource" type="4"/><Next func="StoryHold" tag="after"/>)");
    ASSERT_NO_THROW(openMap());
    CMapSwitchUI* controls = CMapSwitchUI::_getDialog();
    // The search has to be open first, or the later check that it is closed would pass without the
    // guide having done anything.
    ASSERT_TRUE(controls && controls->isMonsterFindShown()) << "the search is open by default";
    const uint64_t field = showFreeField(4);
    ASSERT_NE(field, 0U);
    start();
    ASSERT_EQ(CTutorialUI::_getDialog()->getFocusWidget(), touchTarget(*map().getObject(field)->model));
    EXPECT_FALSE(controls->isMonsterFindShown());
    // Only the panel is closed. The player's setting must still read true, or his choice to keep
    // the search open would be lost.
    EXPECT_TRUE(RurerevMap::monsterSearchShowsNormal());
    EXPECT_TRUE(CUserEnvironment::getInstance()->getUserValue("monster_find_show_normal", true));
    // The player opens it again from its button, as the guide to the search has him do.
    controls->onClickFindPosition();
    EXPECT_TRUE(controls->isMonsterFindShown());
}

TEST_F(MarchGuides, AGuideThatWasSkippedLeavesTheMenuAlone)
{
    // play wraps its text in a single Tutorial element, so this text closes 900 itself and opens
    // 901, which the closing tag added by play then ends.
    play(R"(<Step func="DoCollectResource"><AtMenu func="StoryHold" tag="menu"/></Step></Tutorial>
            <Tutorial id="901" cond="false"><Step func="StoryHold" tag="later"/><Next func="StoryHold" tag="too early"/>)");
    ASSERT_NO_THROW(openMap());
    const uint64_t field = showFreeField();
    ASSERT_NE(field, 0U);
    tapObject(field);
    start();
    ASSERT_THAT(s_hold.started, ElementsAre("menu"));
    // The menu is still open when the guide is skipped, so a watch left on it would have something
    // to react to once it closes.
    runner().SkipStep(0);
    ASSERT_FALSE(runner().isInAnyTutorial());

    // A later tutorial's step is not moved on by the guide's watch on the menu.
    runner().RunStep(901);
    advance(100ms);
    ASSERT_THAT(s_hold.started, ElementsAre("menu", "later"));
    // This tap closes the menu. A watch that had outlived its guide would move the runner on here,
    // and "too early" would be recorded.
    tapObject(field);
    advance(200ms);
    EXPECT_FALSE(menu());
    EXPECT_THAT(s_hold.started, ElementsAre("menu", "later"));
}

} // namespace
