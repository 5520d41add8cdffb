#include "Engine/io/FileSystem.h"
#include "Engine/render/Label.h"
#include "Engine/render/SkeletalModel.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "Tests/support/game/MapJourney.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/text/BBRichText.h"
#include "app/screens/SceneChangeUI.h"
#include "config/enums/AttributeNumber.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "map/world/RurerevMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ITutorialFunction.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using namespace std::chrono_literals;

/// The guide speaks over the city and then points at the bag at the screen's foot, its words still on screen.
constexpr const char* kScript = R"(<Tutorials skiptime="2000">
  <Tutorial id="1" cond="start" skip="1">
    <Step func="SetTouchSwallow" swallow="1"/>
    <Next func="LoadFile" file="ui/tutorial_talk.csb">
      <Model parent="m_pNodeGuide" file="model/portrait/1001.json" x="130" y="0"><Timeline name="animation"/></Model>
    </Next>
    <Next func="Delay" time="0.4"/>
    <Next func="PlayFile" timeline="talk" wait_for_touch="1">
      <SetText ctrl="m_pTextTalk" tid="tutorial_talk_rich"/>
    </Next>
    <Next func="PlayFile">
      <SetText ctrl="m_pTextTalk" tid="tutorial_talk_quests"/>
      <SetVisible ctrl="m_pTextTap" visible="0"/>
    </Next>
    <Next func="Click" ui="main" node="m_pLayerBag" file="ui/guide_finger.csb"/>
  </Tutorial>
</Tutorials>)";

Rect screen()
{
    return {{0, 0}, engine::winSize()};
}

float overlap(const Rect& one, const Rect& other)
{
    const float width = std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX());
    const float height = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

/// How each kind of tutorial step looks over the real city: where the hole, the hand, the bubble and the skip
/// button stand, and that what they show stays inside their boxes.
struct TutorialLooks : Journey {
    using Journey::Journey;
    void SetUp() override
    {
        Journey::SetUp();
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        CTutorialManager::singleton()->useScript(kScript);
        enterCity();
        advance(1s);
        ASSERT_NE(overlay(), nullptr);
    }
    static CTutorialOverlay* overlay() { return CTutorialOverlay::_getDialog(); }
    static Node& talk(const char* name) { return *overlay()->getFileRoot(0)->findDescendant(name); }
    /// What the guide's figure draws, on the screen, as it is now posed.
    static Rect figure()
    {
        auto* model =
            dynamic_cast<engine::SkeletalModel*>(talk("m_pNodeGuide").getChildByTag(CTutorialOverlay::kModelTag));
        if (!model)
            return {};
        const Rect pose = model->getPoseBox();
        const Vec2 from = model->convertToWorldSpace(pose.origin);
        const Vec2 to = model->convertToWorldSpace({pose.maxX(), pose.maxY()});
        return {{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::abs(to.x - from.x), std::abs(to.y - from.y)}};
    }
    /// Goes on from the talk that waits for a tap, to the focused bag.
    void toTheBag()
    {
        tapAt({384, 700});
        advance(1s);
        ASSERT_NE(s_tutorialUI, nullptr);
        ASSERT_EQ(s_tutorialUI->getFocusWidget(), &control<engine::Widget>("m_pLayerBag"));
    }
    /// The talk's words lie inside its parchment, whether a label or the rich text holds them.
    void expectWordsInsideTheBubble(const std::string& what)
    {
        const Rect bubble = onScreen(talk("m_pLayerTalk"));
        EXPECT_TRUE(standsInside(bubble, screen())) << what;
        for (const auto& part : talk("m_pLayerTalk").getChildren())
            EXPECT_TRUE(partsOutside(*part, talk("m_pLayerTalk"), kCardFrame).empty())
                << what << ": " << part->getName();
        auto& words = dynamic_cast<engine::Text&>(talk("m_pTextTalk"));
        if (auto* rich = dynamic_cast<BBRichText*>(words.getChildByTag(CTutorialOverlay::kRichTextTag))) {
            EXPECT_LE(rich->getRenderedSize().height, words.getContentSize().height + 0.5f) << what;
            EXPECT_LE(rich->getRenderedSize().width, words.getContentSize().width + 0.5f) << what;
        } else {
            EXPECT_LE(words.getTextSize().height, words.getContentSize().height + 0.5f) << what;
        }
        EXPECT_TRUE(standsInside(onScreen(words), bubble)) << what;
    }
    /// The boxes of every text and touchable control of the screens under the tutorial.
    static std::vector<std::pair<std::string, Rect>> controlsBelow()
    {
        std::vector<std::pair<std::string, Rect>> found;
        const Rect whole = screen();
        const auto visit = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible() || &node == s_tutorialUI || &node == overlay())
                return;
            const auto* text = dynamic_cast<const engine::Text*>(&node);
            const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            if ((text && !text->getString().empty()) || (!text && widget && widget->isTouchEnabled())) {
                const Rect box = onScreen(node);
                if (box.size.width * box.size.height < whole.size.width * whole.size.height / 3)
                    found.emplace_back(node.getName(), box);
            }
            for (const auto& child : node.getChildren())
                self(self, *child);
        };
        visit(visit, *scene());
        return found;
    }
};

TEST_F(TutorialLooks, ATalksWordsStayInsideTheBubbleInTheirOwnColours)
{
    expectWordsInsideTheBubble("tutorial_talk_rich");
    auto* rich = dynamic_cast<BBRichText*>(talk("m_pTextTalk").getChildByTag(CTutorialOverlay::kRichTextTag));
    ASSERT_NE(rich, nullptr);
    bool red = false;
    for (const auto& part : rich->getInternalChildren())
        if (const auto* run = dynamic_cast<const engine::Label*>(part.get()); run && run->getString() == "Farm")
            red = run->getTextColor() * run->getDisplayedColor().withAlpha(255) == engine::Color(0xb0, 0x3a, 0x2e);
    EXPECT_TRUE(red) << "the marked word is drawn in its red";
    // The guide stands beside the bubble, not over its words.
    const Node* figure = talk("m_pNodeGuide").getChildByTag(CTutorialOverlay::kModelTag);
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(standsInside(onScreen(talk("m_pNodeGuide")), screen()));
    EXPECT_TRUE(standApart(onScreen(talk("m_pNodeGuide")), onScreen(talk("m_pTextTalk"))));
    shot("looks-talk-colours");

    // Every talk of the sample script, in the bubble that shows it.
    TiXmlDocument script;
    const std::optional<std::string> file = engine::FileSystem::instance().read("xml/tutorial.xml");
    ASSERT_TRUE(file);
    script.Parse(file->c_str());
    std::set<std::string> talks;
    const auto collect = [&](const auto& self, const TiXmlElement* element) -> void {
        for (; element; element = element->NextSiblingElement()) {
            if (element->ValueStr() == "SetText" && element->Attribute("tid"))
                talks.insert(element->Attribute("tid"));
            self(self, element->FirstChildElement());
        }
    };
    collect(collect, script.RootElement());
    ASSERT_FALSE(talks.empty());
    const TextConfigManager& texts = *TextConfigManager::singleton();
    for (const std::string& id : talks) {
        texts.getConfig(id).applyTo(&dynamic_cast<engine::Text&>(talk("m_pTextTalk")));
        if (rich)
            rich->setString(texts.getConfig(id).text.view());
        step();
        expectWordsInsideTheBubble(id);
    }
}

TEST_F(TutorialLooks, TheHoleTheHandAndTheBubbleEachKeepTheirPlaceAroundTheBagAtTheScreensFoot)
{
    toTheBag();
    const Node& bag = control<Node>("m_pLayerBag");
    const Rect target = onScreen(bag);
    EXPECT_TRUE(target.contains(s_tutorialUI->getFocusRect().center()));
    EXPECT_TRUE(standsInside(target, s_tutorialUI->getFocusRect()));
    const Node* hand = s_tutorialUI->getEffectLayout()->findDescendant("hand");
    ASSERT_NE(hand, nullptr);
    // The bag stands at the screen's foot between the World and the Settings buttons, under the chat's lines: no side
    // of it is free. A hand on a button beside it would seem to point at that button, so it points from above, over
    // the chat, hiding no more than a few letters of its lines.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        const Rect pointer = onScreen(*hand);
        EXPECT_TRUE(standsInside(pointer, screen()));
        EXPECT_TRUE(standApart(pointer, target));
        EXPECT_GE(pointer.minY(), target.maxY() - 0.5f) << "the hand points from above";
        for (const char* button : {"m_pLayerMap", "m_pLayerPagSet"})
            EXPECT_TRUE(standApart(pointer, onScreen(control<Node>(button)))) << "the hand lies on " << button;
        float letters = 0;
        for (const char* line : {"m_pTextTalk_1", "m_pTextTalk_2", "m_pChatName_1", "m_pChatName_2"})
            letters += overlap(pointer, UiTest::lettersOn(control<engine::Text>(line)));
        EXPECT_LE(letters, TutorialPlay::kFewLetters) << "the hand hides the chat's lines";
    }
    EXPECT_TRUE(standApart(onScreen(talk("m_pLayerTalk")), target)) << "the bubble moved off the bag";
    EXPECT_TRUE(standApart(onScreen(talk("m_pLayerTalk")), onScreen(*hand))) << "and off the hand";
    EXPECT_TRUE(standsInside(onScreen(talk("m_pLayerTalk")), screen()));
    expectWordsInsideTheBubble("tutorial_talk_quests");
    shot("looks-click-bag");

    // A wrong tap flashes the mask around the hole, over the whole screen but the hole.
    tapOn(&control<Node>("m_pLayerPagSet"));
    advance(0.4s);
    Rect covered;
    for (Node* piece : s_tutorialUI->getMaskPieces()) {
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->isVisible());
        EXPECT_TRUE(standApart(piece->getBoundingBox(), s_tutorialUI->getFocusRect()));
        covered = covered.size.width == 0 ? piece->getBoundingBox() : covered.united(piece->getBoundingBox());
    }
    EXPECT_EQ(covered, screen());
    shot("looks-wrong-tap");

    // The bubble stands clear of the main screen's foot, its buttons and chat lines, where it stays, and its edge cuts
    // no side button: it lies clear of the day's rewards, below the campaign's. It gives way to a control of the city
    // that it would cover, and comes back once nothing is focused.
    const Rect home = onScreen(talk("m_pLayerTalk"));
    EXPECT_TRUE(standApart(home, onScreen(control<Node>("m_pLayerBag"))));
    EXPECT_TRUE(standApart(home, onScreen(control<Node>("m_pChat"))));
    for (const char* side : {"m_playerGuest_daily", "m_pLayerPagPve_map"}) {
        const Rect button = onScreen(control<Node>(side));
        EXPECT_TRUE(standApart(home, button) || standsInside(button, home)) << "the bubble's edge cuts " << side;
    }
    engine::Widget* building = nullptr;
    scene()->forEachDescendant([&](Node& node) {
        auto* widget = dynamic_cast<engine::Widget*>(&node);
        if (!building && widget && widget->isTouchEnabled() && widget->getName().starts_with("Button_") &&
            onScreen(node).intersects(home) && standsInside(onScreen(node), screen()))
            building = widget;
    });
    ASSERT_NE(building, nullptr) << "no building lies under the bubble";
    s_tutorialUI->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
    s_tutorialUI->setCtrlFocus(building, "ui/guide_finger.csb", nullptr, 0, 0, true);
    step();
    EXPECT_TRUE(standApart(onScreen(talk("m_pLayerTalk")), onScreen(*building))) << building->getName();
    s_tutorialUI->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
    step();
    const Rect back = onScreen(talk("m_pLayerTalk"));
    EXPECT_TRUE(isNear(back.origin, home.origin, 1)) << "it comes back to its place";
    for (const char* side : {"m_playerGuest_daily", "m_pLayerPagPve_map"}) {
        const Rect button = onScreen(control<Node>(side));
        EXPECT_TRUE(standApart(back, button) || standsInside(button, back)) << "the bubble's edge cuts " << side;
    }
}

TEST_F(TutorialLooks, TheSkipButtonHidesNothingOfTheCityAndItsConfirmFitsItsBox)
{
    toTheBag();
    advance(3s);
    tapOn(&control<Node>("m_pLayerPagSet"));
    engine::Widget* next = s_tutorialUI->getNextButton();
    ASSERT_TRUE(next && next->isVisible());
    const Rect button = onScreen(*next);
    EXPECT_TRUE(standsInside(button, screen()));
    EXPECT_TRUE(standApart(button, s_tutorialUI->getFocusRect()));
    EXPECT_TRUE(standApart(button, onScreen(talk("m_pLayerTalk"))));
    ASSERT_FALSE(figure().isEmpty());
    EXPECT_TRUE(standApart(button, figure())) << "the skip button covers the guide's figure";
    for (const auto& [name, box] : controlsBelow())
        EXPECT_TRUE(standApart(button, box)) << "the skip button covers " << name;
    EXPECT_TRUE(partsOutside(*next, *next).empty());
    advance(1s);
    shot("looks-skip");

    // Words or a figure that come where the button stands push it off: here the button is put over them.
    for (const Rect over : {onScreen(talk("m_pTextTalk")), figure()}) {
        next->setPosition(next->getParent()->convertToNodeSpace(over.center()));
        step();
        EXPECT_TRUE(standApart(onScreen(*next), onScreen(talk("m_pLayerTalk"))));
        EXPECT_TRUE(standApart(onScreen(*next), figure()));
    }

    tap(next);
    advance(1s);
    ASSERT_TRUE(shows(text("guide_ui_note_confirm")));
    for (const char* part : {"m_pButtonConfirm", "m_pButtonCancel"}) {
        if (const Node* button = findControl(part)) {
            EXPECT_TRUE(partsOutside(*button, *button).empty()) << part;
        }
    }
    shot("looks-skip-confirm");
}

TEST_F(TutorialLooks, ASpotlightAndARingLieOnABuildingAtEveryZoomAndScroll)
{
    toTheBag();
    CMainCityUI& cityScreen = city();
    engine::ScrollView* view = cityScreen.getScrollView();
    ASSERT_NE(view, nullptr);
    showSlot(sample::kTownHallSlot);
    advance(1s);
    auto* hall = dynamic_cast<engine::Widget*>(buildingIn(sample::kTownHallSlot));
    ASSERT_NE(hall, nullptr);
    s_tutorialUI->setCtrlFocus(hall, "ui/guide_ring.csb", "ui/guide_spot.csb", 0, 0, true);
    advance(1.1s);
    const Node* clear = s_tutorialUI->getSpotlight()->findDescendant("edge");
    ASSERT_NE(clear, nullptr);
    const float lowest = view->getMinScale();
    const float highest = view->getMaxScale();
    for (const auto& [zoom, shift] : {std::pair{lowest, Vec2(0, 0)}, {highest, Vec2(80, -60)}, {1.0f, Vec2(-50, 90)}}) {
        view->setZoomScale(zoom);
        view->setContentOffset(view->getContentOffset() + shift);
        step(2);
        const Rect building = onScreen(*hall);
        EXPECT_TRUE(building.contains(s_tutorialUI->getFocusRect().center())) << zoom;
        EXPECT_TRUE(isNear(onScreen(*clear).center(), building.center(), 0.5f)) << zoom;
        EXPECT_TRUE(standsInside(building, s_tutorialUI->getFocusRect())) << zoom;
        const engine::Size ring = s_tutorialUI->getEffectLayout()->getContentSize();
        EXPECT_NEAR(ring.width, s_tutorialUI->getFocusRect().size.width, 0.5f) << zoom;
        EXPECT_NEAR(ring.height, s_tutorialUI->getFocusRect().size.height, 0.5f) << zoom;
    }
    shot("looks-spotlight-city");
}

/// The same, drawn: what the screen shows.
struct TutorialLooksDrawn : TutorialLooks {
    TutorialLooksDrawn() : TutorialLooks(Graphics::Always) {}
    /// The screen's colour in the middle of the hand, wherever its animation has taken it.
    engine::Color handColour()
    {
        const Node* hand = s_tutorialUI->getEffectLayout()->findDescendant("hand");
        return hand ? pixelAt(onScreen(*hand).center()) : engine::Color();
    }
};

TEST_F(TutorialLooksDrawn, TheHandIsNotDarkenedWithWhatASpotlightDarkens)
{
    toTheBag();
    step(2);
    const engine::Color bright = handColour();
    Node& bag = control<Node>("m_pLayerBag");
    s_tutorialUI->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
    s_tutorialUI->setCtrlFocus(&dynamic_cast<engine::Widget&>(bag), "ui/guide_finger.csb", "ui/guide_spot.csb", 0, 0,
                               true);
    step(2);
    ASSERT_NE(s_tutorialUI->getSpotlight(), nullptr);
    const engine::Color lit = handColour();
    for (const auto& [channel, was, now] :
         {std::tuple{"red", bright.r, lit.r}, {"green", bright.g, lit.g}, {"blue", bright.b, lit.b}})
        EXPECT_NEAR(now, was, 24) << channel;
    shot("looks-spotlight-hand");
}

TEST_F(TutorialLooks, AnEffectPlayedOnAControlRingsThatControl)
{
    // As the last buttons come: the VIP button at the screen's foot is shown off with the effect table's ring.
    TiXmlDocument steps;
    steps.Parse(R"(<Steps><Next func="ShowMainButton" id="6"/><Next func="ShowMainButton" id="7"/>
        <Next func="SetVisible" ui="main" node="m_pLayerPageVip" visible="1"/>
        <Next func="PlayEffect" ui="main" node="m_pLayerPageVip" effid="1146"/></Steps>)");
    for (const TiXmlElement* element = steps.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement())
        TutorialFunctions::GetObj(element->Attribute("func"))->execute(element);
    step(3);
    const Node& vip = control<Node>("m_pLayerPageVip");
    const Node* ring = vip.findDescendant("ring");
    ASSERT_NE(ring, nullptr) << "the effect lies in the button";
    EXPECT_TRUE(isNear(onScreen(*ring).center(), onScreen(vip).center(), 1.0f));
    shot("looks-effect-ring");
}

TEST_F(TutorialLooks, TheStorysCloudsCoverTheWholeScreen)
{
    ITutorialFunction* clouds = TutorialFunctions::GetObj("CloudBegin");
    ASSERT_NE(clouds, nullptr);
    clouds->execute(nullptr);
    advance(0.5s);
    ASSERT_TRUE(isOpen<SceneChangeUI>());
    const Node& cover = *SceneChangeUI::_getDialog();
    EXPECT_TRUE(standsInside(screen(), onScreen(cover)));
    shot("looks-clouds");
}

/// A wait for a tap on a field of food, pointed at with the hand, as the map's guides do.
struct TutorialLooksOnTheMap : MapJourney {
    void SetUp() override
    {
        MapJourney::SetUp();
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        script = R"(<Tutorials><Tutorial id="201" cond="false"><Step func="SetTouchSwallow"/>
            <Next func="WaitForMapResource" file="ui/guide_finger.csb" type=")" +
                 std::to_string(static_cast<int>(AttributeNumber::Food)) + R"("/></Tutorial></Tutorials>)";
        CTutorialManager::singleton()->useScript(script.c_str());
        enterCity();
        openMap();
    }
    std::string script;
};

TEST_F(TutorialLooksOnTheMap, TheHoleAndTheHandFollowAFieldAsTheMapZoomsAndScrolls)
{
    CTutorialManager::singleton()->RunStep(201);
    advance(1s);
    ASSERT_NE(s_tutorialUI, nullptr);
    engine::Widget* field = s_tutorialUI->getFocusWidget();
    ASSERT_NE(field, nullptr) << "the hand points at a field of food";
    engine::ScrollView* view = map().getScrollView();
    ASSERT_NE(view, nullptr);
    const Node* hand = s_tutorialUI->getEffectLayout()->findDescendant("hand");
    ASSERT_NE(hand, nullptr);
    const float start = view->getZoomScale();
    for (const auto& [zoom, shift] :
         {std::pair{view->getMinScale(), Vec2(60, 0)}, {view->getMaxScale(), Vec2(-40, 70)}, {start, Vec2(0, -90)}}) {
        view->setZoomScale(zoom);
        view->setContentOffset(view->getContentOffset() + shift);
        step(2);
        const Rect box = onScreen(*field);
        EXPECT_TRUE(box.contains(s_tutorialUI->getFocusRect().center())) << zoom;
        EXPECT_TRUE(standsInside(box, s_tutorialUI->getFocusRect())) << zoom;
        EXPECT_TRUE(standApart(onScreen(*hand), box)) << zoom;
        if (standsInside(box, screen())) {
            EXPECT_TRUE(standsInside(onScreen(*hand), screen())) << zoom;
        }
    }
    shot("looks-map-field");
}

/// The guides played through the real screens, looked at where they point.
struct TutorialLooksPlayed : TutorialPlay {
    /// The hole lies on the control where it stands now, the hand beside it and on screen, and the guide's words off
    /// the hole.
    void expectGuideOn(const engine::Widget& control, const std::string& where, bool handBeside = true)
    {
        ASSERT_NE(mask(), nullptr) << where;
        const Rect box = onScreen(control);
        const Rect hole = mask()->getFocusRect();
        EXPECT_TRUE(box.contains(hole.center())) << where;
        EXPECT_TRUE(standsInside(box, hole) || standsInside(hole, box)) << where;
        if (const Node* effect = mask()->getEffectLayout()) {
            // A hand that taps stands beside the control; one that shows a swipe moves over it.
            if (const Node* hand = effect->findDescendant("hand")) {
                EXPECT_TRUE(standsInside(onScreen(*hand), screen())) << where;
                if (handBeside) {
                    EXPECT_TRUE(standApart(onScreen(*hand), box)) << where << ": the hand covers the control";
                } else {
                    EXPECT_TRUE(standsInside(onScreen(*hand), box)) << where << ": the swipe leaves the control";
                }
            }
        }
        const Node* bubble = overlay() ? overlay()->findDescendant("m_pLayerTalk") : nullptr;
        if (bubble && bubble->isVisible()) {
            EXPECT_TRUE(standApart(onScreen(*bubble), hole)) << where << ": the bubble covers the hole";
        }
    }
    static engine::Scroller* scrollerOf(engine::Node& node)
    {
        for (engine::Node* walk = node.getParent(); walk; walk = walk->getParent())
            if (auto* view = dynamic_cast<engine::Scroller*>(walk))
                return view;
        return nullptr;
    }
};

TEST_F(TutorialLooksPlayed, AHerosCellInTheDispatchKeepsTheHoleAndTheHandAsItsListScrolls)
{
    enterBefore(9);
    beginPlay(9);
    tapGuided("m_pLayerPagPve_map");
    awaitReplies();
    tapGuided("m_pPanelOrdinary");
    tapGuided("m_pBtn");
    engine::Widget* cell = awaitFocus("m_pLayerHero");
    ASSERT_NE(cell, nullptr);
    expectGuideOn(*cell, "as the guide leaves the list");
    engine::Scroller* list = scrollerOf(*cell);
    ASSERT_NE(list, nullptr);
    const Rect before = onScreen(*cell);
    list->animateContentOffset(list->getContentOffset() + Vec2(60, 0), 0.2f);
    advance(0.5s);
    ASSERT_NE(onScreen(*cell).origin.x, before.origin.x) << "the list did not scroll";
    expectGuideOn(*cell, "with the list scrolled");
    shot("looks-list-cell-scrolled");
}

TEST_F(TutorialLooksPlayed, TheChoosersPagesAndTheirBuildButtonKeepTheHoleAsThePagesTurn)
{
    enterBefore(4);
    beginPlay(4);
    tapGuided("Button_058");
    settle();
    engine::Widget* pages = awaitFocus("m_pLayerPages");
    ASSERT_NE(pages, nullptr);
    expectGuideOn(*pages, "on the first page", false);
    auto& view = control<engine::PageView>("PageView_1");
    const Vec2 middle = onScreen(view).center();
    drag(middle, middle + Vec2{-220, 0});
    advance(1s);
    engine::Widget* focus = mask()->getFocusWidget();
    ASSERT_NE(focus, nullptr);
    expectGuideOn(*focus, "on the page turned to", focus == pages ? false : true);
    // The build's time, written once the page has turned, stays readable beside the hand on the build button.
    if (focus != pages) {
        auto& time = control<engine::Text>("Text_2");
        const Rect glyphs = UiTest::lettersOn(time);
        const Node* hand = mask()->getEffectLayout()->findDescendant("hand");
        ASSERT_NE(hand, nullptr);
        EXPECT_TRUE(standApart(onScreen(*hand), glyphs)) << "the hand covers " << time.getString();
    }
    shot("looks-page-turned");
}

// The tavern's beer, which stands over its roof and answers a tap as the tavern does, lies in the hole with the
// tavern: its top, above the tavern's own box, takes the guided tap as the rest does.
TEST_F(TutorialLooksPlayed, ATapOnTheMarkOverTheGuidedBuildingLeadsOnAsATapOnTheBuilding)
{
    enterBefore(6);
    callInTheCampsHero();
    if (HasFatalFailure())
        return;
    const engine::Widget* area = awaitFocus("m_pLayerBuilding");
    ASSERT_NE(area, nullptr);
    const engine::Widget* beer =
        CBuildingDataManager::singleton()->getBuilding(sample::kTavernSlot)->getModel().getTipArea();
    ASSERT_TRUE(beer && beer->isVisibleInTree() && beer->getChildrenCount() > 0) << "the tavern shows no beer";
    const Rect mark = onScreen(*beer);
    ASSERT_GT(mark.maxY(), onScreen(*area).maxY()) << "the beer stands within the tavern's own box";
    EXPECT_TRUE(standsInside(mark, mask()->getFocusRect())) << "the hole cuts the beer";
    tapAt({mark.center().x, mark.maxY() - 4});
    advance(1s);
    EXPECT_FALSE(flashing()) << "the tap on the beer flashed the mask";
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTavernSlot);
    const engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
    EXPECT_EQ(focus ? focus->getName() : "nothing", "button") << "the guide stays on the tavern";
    shot("looks-tavern-beer-tapped");
}

} // namespace
