#include "Tests/support/game/TutorialPlay.h"

#include "Engine/layout/Placement.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/Label.h"
#include "Engine/render/SkeletalModel.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/DrawnInPlace.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/RichText.h"
#include "Engine/widgets/Scroller.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/SampleIds.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "app/logic/CGameLogic.h"
#include "data/city/CBuildingDataManager.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <cmath>
#include <gmock/gmock.h>
#include <optional>
#include <sstream>
#include <tinyxml.h>
#include <typeinfo>
#include <utility>

namespace {

constexpr int kFarmTutorial = 4;
constexpr int kCampaignTutorial = 9;
constexpr int kHuntTutorial = 10;
constexpr int32_t kFirstStage = 10101;

/// What the campaign's guide leaves: its first stage won once, with every star.
void winTheFirstStage(sandbox::Campaign& campaign)
{
    campaign.attackCounts.try_emplace(kFirstStage, 1);
    campaign.stars.try_emplace(kFirstStage, 3);
}

/// What the world map's guide leaves: a monster of the first level fallen to the player.
void killTheFirstMonster(sandbox::Lord& lord)
{
    int64_t& highest = lord.extras[ExtraAttributeNumber::HighestMonsterKilled];
    highest = std::max<int64_t>(highest, 1);
}

/// Whether the player sees `node`: it and all it stands in are shown, and it is not faded out.
bool seen(const engine::Node& node)
{
    return node.isVisibleInTree() && node.getDisplayedOpacity() > 0;
}

/// The screen that holds `node`: the child of the dialogs' layer that it lies in; null for what no screen holds.
const engine::Node* screenOf(const engine::Node* node)
{
    const engine::Node* layer = UIManager::singleton()->getMainLayer();
    while (node && node->getParent() != layer)
        node = node->getParent();
    return node;
}

/// The point of the hole where the named control is hardest to reach: the middle of another control of its screen
/// that lies in the hole and would take a tap there, as a slot on the row of a hero; else the control's middle.
engine::Vec2 hardestPointOf(engine::Widget& control, const engine::Rect& hole, engine::Vec2 middle)
{
    std::optional<engine::Vec2> hardest;
    const engine::Node* own = screenOf(&control);
    if (!own || !control.getTouchListener())
        return middle;
    own->forEachDescendant([&](engine::Node& part) {
        auto* other = dynamic_cast<engine::Widget*>(&part);
        if (hardest || !other || other == &control || control.isDescendantOf(other) || !other->isTouchEnabled() ||
            !other->isVisibleInTree())
            return;
        const engine::Vec2 centre = other->getWorldBoundingBox().center();
        if (hole.contains(centre) && other->acceptsTouchAt(centre) && control.acceptsTouchAt(centre))
            hardest = centre;
    });
    return hardest.value_or(middle);
}

/// Taps `point` and answers what took the touch: the first node whose listener claimed it, the mask's hand-over to
/// the control included; null when nothing did.
engine::Node* tapTakenBy(SceneTest& test, engine::Vec2 point)
{
    engine::Node* taker = nullptr;
    std::vector<std::pair<engine::Ref<engine::TouchListener>, std::function<bool(const engine::Touch&)>>> heard;
    for (const engine::Ref<engine::TouchListener>& listener : engine::EventDispatcher::instance().getTouchListeners()) {
        heard.emplace_back(listener, listener->onBegan);
        listener->onBegan = [&taker, own = listener.get(), began = listener->onBegan](const engine::Touch& touch) {
            const bool claimed = began && began(touch);
            if (claimed && !taker)
                taker = own->getNode();
            return claimed;
        };
    }
    engine::EventDispatcher::instance().touchBegan(point);
    for (auto& [listener, began] : heard)
        listener->onBegan = std::move(began);
    test.advance(std::chrono::duration<double>(SceneTest::kFrameSeconds));
    engine::EventDispatcher::instance().touchEnded(point);
    test.step();
    return taker;
}

} // namespace

std::string TutorialPlay::whereItStands()
{
    const TiXmlElement* next = runner().getNextStep();
    const char* func = next ? next->Attribute("func") : nullptr;
    return "tutorial " + std::to_string(runner().getCurrentId()) + " before " + (func ? func : "its end");
}

void TutorialPlay::enterAsNewPlayer()
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    logIn();
    countResults();
    advance(2s);
}

void TutorialPlay::enterBefore(int tutorial)
{
    finishOnServer(tutorial - 1);
    enterAsNewPlayer();
}

void TutorialPlay::logInAgain()
{
    CGameLogic::singleton()->reloadGame();
    logIn();
    countResults();
    advance(2s);
}

void TutorialPlay::finishOnServer(int last)
{
    std::set<int>& done = player().state<sandbox::TutorialsDone>().ids;
    for (int id = 1; id <= last; ++id)
        done.insert(id);
    // The farm's guide leaves a farm on the free field, which the quest of farms counts.
    if (last >= kFarmTutorial)
        sandbox::standBuilding(player(), sample::kFreeField, BuildingType::Farm, 1);
    if (last >= kCampaignTutorial)
        winTheFirstStage(player().state<sandbox::Campaign>());
    if (last >= kHuntTutorial)
        killTheFirstMonster(player().state<sandbox::Lord>());
}

void TutorialPlay::followTheSteps(std::string pictures)
{
    m_reach = std::make_unique<TutorialReach>(std::move(pictures));
}

void TutorialPlay::beforeFrame()
{
    VideoJourney::beforeFrame();
    expectBubbleHasWords();
    if (m_reach)
        m_reach->takePictures([this](const std::string& name) { shot(name); });
}

void TutorialPlay::afterFrame()
{
    VideoJourney::afterFrame();
    if (m_checkSkipAtSteps)
        checkTheSkipButtonOfTheStep();
}

void TutorialPlay::checkTheSkipButtonAtEachStep()
{
    m_checkSkipAtSteps = true;
    m_stepsSeen = runner().getStepsStarted();
    m_stepFrames = kStepSettleFrames;
}

void TutorialPlay::checkTheSkipButtonOfTheStep()
{
    if (const unsigned started = runner().getStepsStarted(); started != m_stepsSeen) {
        m_stepsSeen = started;
        m_stepFrames = 0;
    }
    ++m_stepFrames;
    CTutorialUI* shown = mask();
    const TiXmlElement* step = runner().getLastStep();
    engine::Widget* button = shown ? shown->getNextButton() : nullptr;
    if (!step || !button || !shown->isVisible() || !runner().isInAnyTutorial() || !runner().isCurrentStepSkipable())
        return;
    const char* func = step->Attribute("func");
    const std::string where = std::string("at ") + (func ? func : "a step") + " of tutorial " +
                              std::to_string(runner().getCurrentId()) + " (line " + std::to_string(step->Row()) + ")";
    // In every frame that shows it, as the screens below open, scroll and change under it.
    if (m_stepFrames != kStepSettleFrames + 1) {
        if (button->isVisible() && button->isVisibleInTree())
            expectSkipButtonOverNothingShown(where, m_stepFrames);
        return;
    }
    // Once the step has settled, shown as the end of the skip delay shows it to a player who waits, and put back as
    // it was.
    const bool wasShown = button->isVisible();
    if (!wasShown)
        shown->setNextButtonShown(true);
    expectSkipButtonOverNothingShown(where);
    ++m_skipChecks[func ? func : ""];
    if (!wasShown)
        shown->setNextButtonShown(false);
}

void TutorialPlay::expectBubbleHasWords()
{
    if (m_emptyBubbleSeen || !overlay())
        return;
    for (const engine::Ref<engine::Node>& file : overlay()->getChildren()) {
        const engine::Node* bubble = file->findDescendant("m_pLayerTalk");
        const engine::Node* words = bubble ? bubble->findDescendant("m_pTextTalk") : nullptr;
        if (!bubble || !seen(*bubble) || (words && seen(*words) && !visibleTexts(words).empty()))
            continue;
        m_emptyBubbleSeen = true;
        ADD_FAILURE() << "the guide's bubble shows with no words ("
                      << "tutorial " << runner().getCurrentId() << ")";
    }
}

void TutorialPlay::TearDown()
{
    m_reach.reset();
    VideoJourney::TearDown();
}

void TutorialPlay::useScript(const char* xml)
{
    runner().useScript(xml);
    TiXmlDocument script;
    script.Parse(xml);
    std::set<int> ids;
    for (const TiXmlElement* tutorial = script.RootElement() ? script.RootElement()->FirstChildElement("Tutorial")
                                                             : nullptr;
         tutorial; tutorial = tutorial->NextSiblingElement("Tutorial")) {
        int id = 0;
        if (tutorial->QueryIntAttribute("id", &id) == TIXML_SUCCESS)
            ids.insert(id);
    }
    server.state<sandbox::TutorialScript>().ids = std::move(ids);
}

CTutorialManager& TutorialPlay::runner()
{
    return *CTutorialManager::singleton();
}

CTutorialUI* TutorialPlay::mask()
{
    return CTutorialUI::_getDialog();
}

CTutorialOverlay* TutorialPlay::overlay()
{
    return CTutorialOverlay::_getDialog();
}

void TutorialPlay::tapScreen(engine::Vec2 point)
{
    tapAt(point);
    advance(500ms);
}

void TutorialPlay::tapBubble()
{
    tapScreen({384, 700});
}

void TutorialPlay::hearOut(std::string_view textId)
{
    const std::string said = text(std::string(textId));
    ASSERT_TRUE(stepUntil([&] { return overlay() && shows(said); }, 20s)) << "the guide never says " << textId;
    tapBubble();
}

void TutorialPlay::closeGreetings()
{
    for (int window = 0; window < 12; ++window) {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
    }
    settle();
}

void TutorialPlay::skipTheGuide()
{
    ASSERT_TRUE(mask() && mask()->getNextButton() && mask()->getNextButton()->isVisible()) << whereItStands();
    tap(mask()->getNextButton());
    advance(500ms);
    ASSERT_TRUE(shows(text("guide_ui_note_confirm"))) << "the skip asks nothing in " << whereItStands();
    tap("m_pButtonConfirm");
    advance(2s);
}

engine::Vec2 TutorialPlay::middleOf(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

bool TutorialPlay::flashing()
{
    engine::Node* piece = mask() ? mask()->getMaskPieces()[0] : nullptr;
    return piece && piece->isVisible() && piece->getNumberOfRunningActions() > 0;
}

std::set<int> TutorialPlay::reported(uint8_t skipped)
{
    std::set<int> ids;
    for (const CMSG_COMPLETE_GUIDE_REQUEST& done : server.all<CMSG_COMPLETE_GUIDE_REQUEST>())
        if (done.isSkip == skipped)
            ids.insert(done.guideId);
    return ids;
}

engine::Widget* TutorialPlay::awaitFocus(std::string_view name, Seconds limit)
{
    const auto focused = [&] {
        engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        return focus && focus->getName() == name && mask()->isHoleActive() ? focus : nullptr;
    };
    if (!stepUntil([&] { return focused() != nullptr; }, limit)) {
        engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        ADD_FAILURE() << "the hole is not on " << name << " but on " << (focus ? focus->getName() : "nothing") << " in "
                      << whereItStands();
        return nullptr;
    }
    // The hole may still be moving onto the control as the screen below scrolls it into view: the control is taken
    // once it and the hole have kept their places for a few frames.
    advance(500ms);
    engine::Rect lastControl;
    engine::Rect lastHole;
    int stillFrames = 0;
    const bool resting = stepUntil(
        [&] {
            engine::Widget* focus = focused();
            if (!focus)
                return false;
            const engine::Rect now = onScreen(*focus);
            const engine::Rect hole = mask()->getFocusRect();
            stillFrames = now == lastControl && hole == lastHole ? stillFrames + 1 : 0;
            lastControl = now;
            lastHole = hole;
            return stillFrames >= 5;
        },
        limit);
    if (!resting)
        ADD_FAILURE() << name << " or the hole on it never comes to rest in " << whereItStands();
    return focused();
}

engine::Widget* TutorialPlay::awaitUsable(std::string_view name, const std::string& picture)
{
    engine::Widget* control = awaitFocus(name);
    for (int wait = 0; control && wait < 40 && !control->isEnabled(); ++wait) {
        if (_findDialog("e_ui_drow_hero_y")) {
            if (!picture.empty())
                shot(picture);
            tapAt(middleOf(*control));
        }
        advance(500ms);
    }
    if (control && !control->isEnabled()) {
        ADD_FAILURE() << name << " stays grey in " << whereItStands();
        return nullptr;
    }
    return control;
}

void TutorialPlay::tapAtRest(std::string_view path, Seconds limit)
{
    engine::Rect last;
    int stillFrames = 0;
    const bool resting = stepUntil(
        [&] {
            engine::Node* node = findControl(path);
            if (!node || !isReachable(node)) {
                stillFrames = 0;
                return false;
            }
            const engine::Rect now = onScreen(*node);
            stillFrames = now == last ? stillFrames + 1 : 0;
            last = now;
            return stillFrames >= 5;
        },
        limit);
    if (!resting)
        ADD_FAILURE() << path << " never stands still within the player's reach in " << whereItStands();
    // Tapped as it stands all the same: the tap then says what keeps it from the player.
    tap(path);
}

namespace {

/// The letters of a button's title, which are read whether or not the button may be tapped now; none without one.
std::optional<engine::Rect> titleOf(const engine::Node& node)
{
    auto* button = dynamic_cast<engine::Button*>(const_cast<engine::Node*>(&node));
    if (!button || button->getTitleText().empty())
        return std::nullopt;
    return UiTest::lettersOn(*button->getTitleLabel());
}

/// The letters that a text field shows, its hint while it is empty; none when it shows none.
std::optional<engine::Rect> fieldWordsOf(const engine::Node& node)
{
    auto* field = dynamic_cast<engine::TextField*>(const_cast<engine::Node*>(&node));
    if (!field || field->getRenderer()->getString().empty())
        return std::nullopt;
    return UiTest::lettersOn(*field->getRenderer());
}

/// The box of a rich text's lines, where its pieces stand; none when it shows no words.
std::optional<engine::Rect> lettersOf(const engine::RichText& text)
{
    if (text.getPlainText().find_first_not_of(" \n") == std::string::npos)
        return std::nullopt;
    std::optional<engine::Rect> letters;
    for (const auto& piece : text.getInternalChildren()) {
        if (!piece->isVisible() || piece->getContentSize().width <= 0 || piece->getContentSize().height <= 0)
            continue;
        const engine::Rect box = UiTest::onScreen(*piece);
        letters = letters ? letters->united(box) : box;
    }
    return letters;
}

/// Whether a picture that stands still on the screen is the ground of a text's words, read with them: drawn in the
/// text under its letters (a screen's title ribbon), or holding that text and nothing else (a window's ribbon).
bool isWordsGround(const engine::Node& picture)
{
    const auto shows = [](const engine::Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        return text && text->isVisible() && !text->getString().empty();
    };
    if (!dynamic_cast<const engine::ImageView*>(&picture))
        return false;
    if (const engine::Node* parent = picture.getParent(); parent && shows(*parent))
        return true;
    return picture.getChildrenCount() == 1 && shows(*picture.getChildren().front());
}

/// A rich text laid over a label has no name of its own: it goes by the label's.
std::string wordsName(const engine::Node& node)
{
    if (!node.getName().empty() || !node.getParent())
        return node.getName();
    return node.getParent()->getName() + "'s words";
}

float overlap(const engine::Rect& one, const engine::Rect& other)
{
    const float width = std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX());
    const float height = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

bool effectivelyVisible(const engine::Node& node)
{
    for (const engine::Node* walk = &node; walk; walk = walk->getParent())
        if (!walk->isVisible())
            return false;
    return true;
}

/// What a screen shows that the tutorial's hand and bubble keep off.
struct Shown {
    std::string name;
    engine::Rect box;
    bool control = false;
};

/// Visits each node under `root` that the screen shows, telling `visit` whether a scroll view above moves it, but for
/// the mask, the overlay, the focused control and the mask's effect with what each holds. A hidden node is passed over
/// with what it holds, but for one drawn in another's place (a map's name plate): it is shown all the same.
template <typename Visit>
void walkShown(const engine::Node& root, const Visit& visit)
{
    const CTutorialUI* mask = TutorialPlay::mask();
    const engine::Node* overlay = TutorialPlay::overlay();
    const engine::Node* focus = mask ? mask->getFocusWidget() : nullptr;
    const engine::Node* effect = mask ? mask->getEffectLayout() : nullptr;
    const auto walk = [&](const auto& self, const engine::Node& node, bool scrolled, bool drawnInPlace) -> void {
        if ((!node.isVisible() && !drawnInPlace) || &node == mask || &node == overlay || &node == focus ||
            &node == effect)
            return;
        visit(node, scrolled);
        const bool below = scrolled || dynamic_cast<const engine::Scroller*>(&node);
        for (const auto& child : node.getChildren())
            self(self, *child, below, false);
        if (const engine::Node* drawn = engine::drawnInPlaceOf(node); drawn && drawn != &node)
            self(self, *drawn, below, true);
    };
    walk(walk, root, false, false);
}

/// The shown texts (their letters) and touchable controls no larger than `largest` under `root`, but for the mask,
/// the overlay and the focused control's own parts. A control that a scroll view moves and that is larger than
/// `largestScrolled` (a building of the city, a list's cell) is a picture, not a control: its buttons and words
/// count. 0 counts every such control.
void collectShown(const engine::Node& root, float largest, std::vector<Shown>& into, float largestScrolled = 0)
{
    walkShown(root, [&](const engine::Node& node, bool scrolled) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        const auto* rich = dynamic_cast<const engine::RichText*>(&node);
        if (text && !text->getString().empty()) {
            into.push_back({node.getName(), UiTest::lettersOn(*text), false});
        } else if (const std::optional<engine::Rect> letters = rich ? lettersOf(*rich) : std::nullopt) {
            into.push_back({wordsName(node), *letters, false});
        } else if (!text && !rich && widget && widget->isTouchEnabled()) {
            const engine::Rect box = UiTest::onScreen(node);
            const float area = box.size.width * box.size.height;
            if (area <= largest && !(scrolled && largestScrolled > 0 && area > largestScrolled))
                into.push_back({node.getName(), box, true});
        }
        if (const std::optional<engine::Rect> title = titleOf(node))
            into.push_back({node.getName() + "'s title", *title, false});
        if (const std::optional<engine::Rect> words = fieldWordsOf(node))
            into.push_back({node.getName() + "'s words", *words, false});
    });
}

} // namespace

namespace {

/// A node's name, or for one without a name that of its nearest named ancestor, which says where it lies.
std::string namedPath(const engine::Node& node)
{
    if (!node.getName().empty())
        return node.getName();
    for (const engine::Node* walk = node.getParent(); walk; walk = walk->getParent())
        if (!walk->getName().empty())
            return "a part of " + walk->getName();
    return "an unnamed part";
}

/// The marks drawn beside the guided control in the small piece that holds it (the arrow over the stage to play on
/// the chapter's map, its stars), pictures and sprites alike, whatever scroll view moves them: the player reads the
/// control by them, and neither the hand nor the skip button may hide one.
std::vector<std::pair<std::string, engine::Rect>> marksOfTheControl()
{
    std::vector<std::pair<std::string, engine::Rect>> marks;
    const engine::Widget* focus = TutorialPlay::mask() ? TutorialPlay::mask()->getFocusWidget() : nullptr;
    if (!focus)
        return marks;
    const engine::Rect own = UiTest::onScreen(*focus);
    const float ownArea = own.size.width * own.size.height;
    const engine::Node* piece = nullptr;
    for (const engine::Node* up = focus->getParent(); up && !dynamic_cast<const engine::Scroller*>(up);
         up = up->getParent()) {
        const engine::Rect box = UiTest::onScreen(*up);
        if (box.size.width * box.size.height > 4 * ownArea)
            break;
        piece = up;
    }
    if (!piece)
        return marks;
    piece->forEachDescendant([&](engine::Node& node) {
        if (&node == focus || node.isDescendantOf(focus) || !effectivelyVisible(node) ||
            node.getDisplayedOpacity() == 0 ||
            (!dynamic_cast<const engine::Sprite*>(&node) && !dynamic_cast<const engine::ImageView*>(&node)))
            return;
        const engine::Rect box = UiTest::onScreen(node);
        const float area = box.size.width * box.size.height;
        if (area > 0 && area <= ownArea && !UiTest::standsInside(box, own))
            marks.emplace_back(namedPath(node), box);
    });
    return marks;
}

/// The pictures under `root` no larger than `largest` that the hand hides as it hides letters: the shown pictures
/// and bars, and the cells of a list that are larger than `largestScrolled`, which the texts and controls leave out,
/// but for the mask, the overlay and the focused control with what it holds.
void collectPictures(const engine::Node& root, float largest, float largestScrolled, std::vector<Shown>& into)
{
    walkShown(root, [&](const engine::Node& node, bool scrolled) {
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        const bool picture =
            dynamic_cast<const engine::ImageView*>(&node) || dynamic_cast<const engine::LoadingBar*>(&node);
        const bool cell = scrolled && widget && widget->isTouchEnabled() && !dynamic_cast<const engine::Text*>(&node) &&
                          !dynamic_cast<const engine::Scroller*>(&node);
        const engine::Rect box = UiTest::onScreen(node);
        const float area = box.size.width * box.size.height;
        // A screen's title ribbon is read with its title, however long it is.
        const engine::Size screen = engine::winSize();
        const bool ribbon = !scrolled && isWordsGround(node) && area < screen.width * screen.height / 3;
        if (area > 0 && (ribbon || (area <= largest && ((picture && !(widget && widget->isTouchEnabled())) ||
                                                        (cell && area > largestScrolled)))))
            into.push_back({namedPath(node), box, false});
    });
}

std::string describe(const engine::Rect& box)
{
    std::ostringstream out;
    out << "(" << box.minX() << ", " << box.minY() << ") to (" << box.maxX() << ", " << box.maxY() << ")";
    return out.str();
}

} // namespace

namespace {

/// The span on screen between the words that `holder` lays out in one line, its children's and their children's, where
/// it holds two or more that stand level with each other (a figure's name and its value, far apart): the player reads
/// them as one. None for a holder taller than two of its lines.
std::optional<engine::Rect> lineOf(const engine::Node& holder)
{
    if (dynamic_cast<const engine::Text*>(&holder))
        return std::nullopt;
    std::vector<engine::Rect> words;
    const auto take = [&](const engine::Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        if (text && !text->getString().empty() && node.isVisible())
            words.push_back(UiTest::lettersOn(*text));
    };
    for (const auto& child : holder.getChildren()) {
        if (!child->isVisible())
            continue;
        take(*child);
        for (const auto& grandchild : child->getChildren())
            take(*grandchild);
    }
    if (words.size() < 2)
        return std::nullopt;
    float tallest = 0;
    for (const engine::Rect& box : words)
        tallest = std::max(tallest, box.size.height);
    if (UiTest::onScreen(holder).size.height > 2 * tallest)
        return std::nullopt;
    std::ranges::sort(words, {}, [](const engine::Rect& box) { return box.minX(); });
    std::optional<engine::Rect> line;
    for (size_t index = 1; index < words.size(); ++index) {
        const engine::Rect& left = words[index - 1];
        const engine::Rect& right = words[index];
        const float level = std::min(left.maxY(), right.maxY()) - std::max(left.minY(), right.minY());
        if (level < std::min(left.size.height, right.size.height) / 2 || right.minX() <= left.maxX())
            continue;
        const engine::Rect span = left.united(right);
        line = line ? line->united(span) : span;
    }
    return line;
}

/// The pointing hand while it is shown, or null.
const engine::Node* shownHand();

/// Where the room between what stands above the skip button at `box` and what stands below it allows, it stands as far
/// off them as off the screen's edge: nearer, it seems to hang from what it follows (the world map's navigation box).
/// `parts` hands each part that it keeps off to the function it is given, with whether it is a framed panel, which
/// the button may stand in, and whether a scroll view moves it: as the screen scrolls such a part may come near the
/// button, which moves off only what it comes to hide or touch.
template <typename Parts>
void expectSkipButtonRoomy(const engine::Rect& box, std::string_view where, const Parts& parts)
{
    // As the button places itself: this far off its neighbours and the screen's edge where there is room, and at
    // least the clearance off them; a part within the clearance beside its sides stands over or under it.
    constexpr float kRoom = 16;
    constexpr float kClearance = 8;
    constexpr float kMargin = 16;
    struct End {
        float y;
        std::string what;
        bool moves = false;
    };
    std::optional<End> above;
    std::optional<End> below;
    bool free = true;
    const auto alongside = [&](const engine::Rect& part) {
        return part.maxX() + kClearance > box.minX() && part.minX() - kClearance < box.maxX();
    };
    const auto over = [&](float y, const engine::Rect& part, bool moves) {
        if (!above || y < above->y)
            above = End{y, describe(part), moves};
    };
    const auto under = [&](float y, const engine::Rect& part, bool moves) {
        if (!below || y > below->y)
            below = End{y, describe(part), moves};
    };
    parts([&](const engine::Rect& part, bool framed, bool moves) {
        if (part.isEmpty() || !alongside(part))
            return;
        const bool withinSides = part.minX() + kClearance <= box.minX() && part.maxX() - kClearance >= box.maxX();
        // A strip too low to hold the button, which it may lie across.
        if (framed && withinSides && part.size.height < box.size.height + 2 * kClearance)
            return;
        if (framed && UiTest::standsInside(box, part)) {
            over(part.maxY(), part, moves);
            under(part.minY(), part, moves);
        } else if (part.minY() >= box.maxY()) {
            over(part.minY(), part, moves);
        } else if (part.maxY() <= box.minY()) {
            under(part.maxY(), part, moves);
        } else {
            free = false;
        }
    });
    if (!free)
        return;
    const float screenTop = engine::winSize().height;
    const float from = above ? above->y - kClearance : screenTop - kMargin;
    const float low = below ? below->y + kClearance : kMargin;
    const float wanted = (above ? kRoom - kClearance : 0) + (below ? kRoom - kClearance : 0);
    if (from - low - box.size.height < wanted - 0.5f)
        return;
    if (above && !above->moves) {
        EXPECT_GE(above->y - box.maxY(), kRoom - 0.5f)
            << "the skip button " << describe(box) << " hangs from " << above->what << " " << where;
    }
    if (below && !below->moves) {
        EXPECT_GE(box.minY() - below->y, kRoom - 0.5f)
            << "the skip button " << describe(box) << " stands on " << below->what << " " << where;
    }
}

} // namespace

void TutorialPlay::expectSkipButtonClear(std::string_view where)
{
    ASSERT_NE(mask(), nullptr) << where;
    const engine::Widget* button = mask()->getNextButton();
    ASSERT_TRUE(button && button->isVisible()) << "no skip button " << where;
    const engine::Rect box = onScreen(*button);
    const engine::Size screen = director().getWinSize();
    const float area = screen.width * screen.height;
    EXPECT_TRUE(standsInside(box, {{0, 0}, screen})) << where;
    EXPECT_TRUE(standApart(box, mask()->getFocusRect())) << "the skip button covers the hole " << where;
    const std::vector<std::pair<std::string, engine::Rect>> controlMarks = marksOfTheControl();
    for (const auto& [name, mark] : controlMarks) {
        EXPECT_TRUE(standApart(box, mark))
            << "the skip button covers " << name << ", which marks the guided control, " << where;
    }

    // What each screen shows, from the lowest: its texts and controls, and the framed panels that the button may lie
    // in but not across.
    struct Part {
        std::string name;
        engine::Rect box;
        bool control = false;
        size_t screen = 0;
        /// A scroll view moves it (the city's buildings, a list's cells).
        bool scrolled = false;
    };
    std::vector<Part> read;
    std::vector<Part> panels;
    std::vector<Part> rows;
    // The controls that a list's framed row holds, each with its row.
    std::vector<std::pair<engine::Rect, Part>> inRows;
    // `list` is the box of the nearest list above the node, while `scrolled`; `row` that of the framed row that holds
    // it, when one does.
    const auto visit = [&](const auto& self, const engine::Node& node, size_t index, bool scrolled,
                           const engine::Rect& list, const std::optional<engine::Rect>& row) -> void {
        if (!node.isVisible() || &node == mask() || &node == overlay())
            return;
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        const auto* rich = dynamic_cast<const engine::RichText*>(&node);
        const std::optional<engine::Rect> richLetters = rich ? lettersOf(*rich) : std::nullopt;
        std::optional<engine::Rect> ownRow;
        if (richLetters) {
            if (richLetters->size.width * richLetters->size.height < area / 3)
                read.push_back({wordsName(node), *richLetters, false, index, scrolled});
        } else if ((text || widget) && !rich) {
            const engine::Rect part = onScreen(node);
            const float size = part.size.width * part.size.height;
            const bool words = text && !text->getString().empty();
            // A list is no control itself: its cells and their buttons are.
            const bool touched = !text && widget->isTouchEnabled() && !dynamic_cast<const engine::Scroller*>(&node);
            const auto* panel = dynamic_cast<const engine::Panel*>(&node);
            const float buttonArea = box.size.width * box.size.height;
            // A bar is read as words are: over its end the button hides how far it has come.
            const bool bar = dynamic_cast<const engine::LoadingBar*>(&node) != nullptr;
            // A list's framed row (or column), nearly as wide (or tall) as the list, has edges, as a dialog's panel
            // has, whether or not it takes taps. The city's ground is no list of rows.
            constexpr float kRowShare = 0.8f;
            const bool framedRow =
                panel && panel->hasBackground() && scrolled && size >= buttonArea && size < area / 3 &&
                standsInside(part, {{0, 0}, screen}) &&
                (part.size.width >= kRowShare * list.size.width || part.size.height >= kRowShare * list.size.height);
            // The buildings of the city's ground and a list's cells move under the button: their words it keeps
            // off, and their buttons no larger than itself, not their whole boxes.
            if (bar && size < area / 3)
                read.push_back({namedPath(node) + "'s bar", part, false, index, scrolled});
            else if (framedRow) {
                rows.push_back({namedPath(node) + "'s row", part, false, index});
                ownRow = part;
                // A row that takes a tap (a hero's in the camp) is the player's to tap, whole: over any part of it
                // the button hides where he would tap it.
                if (touched)
                    read.push_back({namedPath(node) + "'s row, which takes taps,", part, true, index, scrolled});
            } else if ((words || (touched && (!scrolled || size <= buttonArea))) && size < area / 3) {
                read.push_back({node.getName(), words ? UiTest::lettersOn(*text) : part, touched, index, scrolled});
                if (touched && row)
                    inRows.emplace_back(*row, read.back());
                // A line of words set to one side of its room (a caption over a table) reads on across that room:
                // a button there seems to be its own.
                if (words) {
                    const engine::Rect letters = UiTest::lettersOn(*text);
                    if (const_cast<engine::Text*>(text)->getRenderer()->getHorizontalAlignment() !=
                            engine::TextAlign::Center &&
                        part.size.width > letters.size.width + 1)
                        read.push_back({node.getName() + "'s line",
                                        {{part.minX(), letters.minY()}, {part.size.width, letters.size.height}},
                                        false,
                                        index,
                                        scrolled});
                }
            }
            // A title's ribbon is read with the title: over its end the button seems to be part of the heading.
            else if (!touched && !scrolled && size < area / 3 && isWordsGround(node))
                read.push_back({namedPath(node) + "'s ground", part, false, index, scrolled});
            // A ground or a frame that is drawn: a widget that draws nothing shows no edge.
            else if (!text && size < area * 0.9f &&
                     ((size > area / 3 &&
                       (dynamic_cast<const engine::ImageView*>(&node) || (panel && panel->hasBackground()))) ||
                      (panel && !touched && panel->hasBackground() && size >= buttonArea && !scrolled &&
                       standsInside(part, {{0, 0}, screen}))))
                panels.push_back({namedPath(node), part, false, index});
        }
        if (const std::optional<engine::Rect> title = titleOf(node))
            read.push_back({node.getName() + "'s title", *title, false, index, scrolled});
        // A line that holds words at both its ends (a figure's name and its value) is read from end to end.
        if (const std::optional<engine::Rect> line = lineOf(node))
            read.push_back({namedPath(node) + "'s line of words", *line, false, index, scrolled});
        // The city's ground and a list's cells move: their edges are not a panel's.
        const bool scroller = dynamic_cast<const engine::Scroller*>(&node) != nullptr;
        const engine::Rect under = scroller ? onScreen(node) : list;
        const std::optional<engine::Rect> holder = ownRow ? ownRow : scroller ? std::nullopt : row;
        scrolled = scrolled || scroller;
        for (const auto& child : node.getChildren())
            self(self, *child, index, scrolled, under, holder);
    };
    const engine::Node* mainLayer = UIManager::singleton()->getMainLayer();
    size_t index = 0;
    for (const auto& layer : scene()->getChildren()) {
        if (layer.get() != mainLayer) {
            visit(visit, *layer, ++index, false, engine::Rect(), std::nullopt);
            continue;
        }
        for (const auto& dialog : layer->getChildren())
            visit(visit, *dialog, ++index, false, engine::Rect(), std::nullopt);
    }
    // Nor where the rows like a framed row hold a control and it holds none (a league's row without Join): there the
    // button would seem to be that row's own.
    const auto sameBox = [](const engine::Rect& one, const engine::Rect& other) {
        return std::abs(one.minX() - other.minX()) < 1 && std::abs(one.minY() - other.minY()) < 1 &&
               std::abs(one.size.width - other.size.width) < 1 && std::abs(one.size.height - other.size.height) < 1;
    };
    for (const auto& [holder, held] : inRows)
        for (const Part& row : rows) {
            if (row.screen != held.screen || sameBox(row.box, holder) ||
                std::abs(row.box.size.width - holder.size.width) >= 1 ||
                std::abs(row.box.size.height - holder.size.height) >= 1)
                continue;
            const engine::Rect place(held.box.origin + (row.box.origin - holder.origin), held.box.size);
            const bool holdsOne = std::ranges::any_of(inRows, [&](const auto& other) {
                return sameBox(other.first, row.box) && overlap(other.second.box, place) > 0;
            });
            const bool known = std::ranges::any_of(read, [&](const Part& part) { return sameBox(part.box, place); });
            if (!holdsOne && !known)
                read.push_back({"the place of " + held.name + " in " + row.name + " " + describe(row.box), place, true,
                                held.screen, true});
        }
    // Nor the guide's figure, which its model draws.
    std::vector<engine::Rect> guideParts;
    if (const engine::Node* guide = overlay(); guide && guide->isVisible())
        guide->forEachDescendant([&](engine::Node& node) {
            // The guide's words and bubbles, for the look for a clean place below.
            if (const auto* widget = dynamic_cast<const engine::Widget*>(&node);
                widget && effectivelyVisible(node) && !dynamic_cast<const engine::SkeletalModel*>(&node) &&
                onScreen(node).size.width * onScreen(node).size.height < area / 3)
                guideParts.push_back(onScreen(node));
            auto* figure = dynamic_cast<engine::SkeletalModel*>(&node);
            if (!figure || !effectivelyVisible(node))
                return;
            const engine::Rect pose = figure->getPoseBox();
            const engine::Vec2 from = node.convertToWorldSpace(pose.origin);
            const engine::Vec2 to = node.convertToWorldSpace({pose.maxX(), pose.maxY()});
            const engine::Rect drawn({std::min(from.x, to.x), std::min(from.y, to.y)},
                                     {std::abs(to.x - from.x), std::abs(to.y - from.y)});
            EXPECT_TRUE(standApart(box, drawn))
                << "the skip button covers the guide's figure " << describe(drawn) << " " << where;
            guideParts.push_back(drawn);
        });
    const auto hidden = [&](const Part& part) {
        return std::ranges::any_of(
            panels, [&](const Part& panel) { return panel.screen > part.screen && standsInside(part.box, panel.box); });
    };
    for (const Part& part : read) {
        // A dialog that takes every touch leaves the controls of the screens below it to be seen: the button keeps
        // off them as off any other.
        if (hidden(part))
            continue;
        EXPECT_TRUE(standApart(box, part.box)) << "the skip button covers " << part.name << " " << where;
        // Nor touches it, so that it seems to be part of it.
        constexpr float kApart = 2;
        const engine::Rect near(part.box.origin - engine::Vec2(kApart, kApart),
                                {part.box.size.width + 2 * kApart, part.box.size.height + 2 * kApart});
        if (standApart(box, part.box)) {
            EXPECT_TRUE(standApart(box, near)) << "the skip button touches " << part.name << " " << where;
        }
    }
    // Nor so near a panel's edge that it seems to lie on the line.
    constexpr float kEdge = 6;
    const auto onEdge = [&](const engine::Rect& at, const engine::Rect& panel, float edge) {
        const engine::Rect grown(panel.origin - engine::Vec2(edge, edge),
                                 {panel.size.width + 2 * edge, panel.size.height + 2 * edge});
        const engine::Rect shrunk(panel.origin + engine::Vec2(edge, edge),
                                  {panel.size.width - 2 * edge, panel.size.height - 2 * edge});
        // A strip too low to hold the button (a line of the player's gold) it may lie across, over its whole height
        // and clear of its ends.
        const bool across = panel.size.height < at.size.height + 2 * edge && at.minY() <= panel.minY() &&
                            at.maxY() >= panel.maxY() && at.minX() >= shrunk.minX() && at.maxX() <= shrunk.maxX();
        return !(standApart(at, grown) || standsInside(at, shrunk) || across);
    };
    for (const Part& panel : panels) {
        if (!hidden(panel)) {
            EXPECT_FALSE(onEdge(box, panel.box, kEdge))
                << "the skip button " << describe(box) << " lies on the edge of " << panel.name << " "
                << describe(panel.box) << " " << where;
        }
    }
    expectSkipButtonRoomy(box, where, [&](const auto& take) {
        take(mask()->getFocusRect(), false, false);
        for (const auto& [name, mark] : controlMarks)
            take(mark, false, false);
        for (const engine::Rect& part : guideParts)
            take(part, false, false);
        if (const engine::Node* effect = mask()->getEffectLayout(); effect && effectivelyVisible(*effect))
            if (const engine::Node* pointer = effect->findDescendant("pointer"))
                if (const std::optional<engine::Rect> hand = mask()->pointerBox(*pointer))
                    take(*hand, false, false);
        for (const Part& part : read)
            if (!hidden(part))
                take(part.box, false, part.scrolled);
        for (const std::vector<Part>* framed : {&panels, &rows})
            for (const Part& panel : *framed)
                if (!hidden(panel))
                    take(panel.box, true, framed == &rows);
    });
    // Nor on the edge of a list's framed row, unless the screen leaves no place clean of all the above: a list that
    // fills the screen leaves the button only the gap between two rows.
    const auto crossed =
        std::ranges::find_if(rows, [&](const Part& row) { return !hidden(row) && onEdge(box, row.box, kEdge); });
    if (crossed == rows.end())
        return;
    const engine::Rect hand = shownHand() ? handSweep() : engine::Rect();
    // Clean: as far off every text, control, the hole, the hand and the guide as the button keeps where it can.
    const auto clean = [&](const engine::Rect& at) {
        constexpr float kApart = 8;
        const auto apart = [&](const engine::Rect& part) {
            return standApart(at, {part.origin - engine::Vec2(kApart, kApart),
                                   {part.size.width + 2 * kApart, part.size.height + 2 * kApart}});
        };
        if (!apart(mask()->getFocusRect()) || (!hand.isEmpty() && !apart(hand)) ||
            !std::ranges::all_of(guideParts, apart) ||
            !std::ranges::all_of(controlMarks, [&](const auto& mark) { return apart(mark.second); }))
            return false;
        for (const Part& part : read)
            if (!hidden(part) && !apart(part.box))
                return false;
        // As far off an edge as the button keeps where it can.
        constexpr float kWideEdge = 8;
        for (const std::vector<Part>* framed : {&panels, &rows})
            for (const Part& panel : *framed)
                if (!hidden(panel) && onEdge(at, panel.box, kWideEdge))
                    return false;
        return true;
    };
    // The places that the button may take: as far off the screen's edges as it keeps.
    constexpr float kStep = 8;
    constexpr float kMargin = 16;
    for (float y = kMargin; y + box.size.height <= screen.height - kMargin; y += kStep)
        for (float x = kMargin; x + box.size.width <= screen.width - kMargin; x += kStep)
            if (const engine::Rect at({x, y}, box.size); clean(at)) {
                ADD_FAILURE() << "the skip button " << describe(box) << " lies on the edge of " << crossed->name << " "
                              << describe(crossed->box) << " where " << describe(at) << " is clean " << where;
                return;
            }
}

void TutorialPlay::expectSkipButtonOverNothingShown(std::string_view where, int frame)
{
    const engine::Widget* button = mask() ? mask()->getNextButton() : nullptr;
    ASSERT_TRUE(button && button->isVisible()) << "no skip button " << where;
    const engine::Rect box = onScreen(*button);
    const engine::Size screen = director().getWinSize();
    const float area = screen.width * screen.height;
    const float buttonArea = box.size.width * box.size.height;
    // Each screen from the lowest, with what it shows and the grounds that hide what lies under them.
    struct Screen {
        std::vector<Shown> shown;
        std::vector<engine::Rect> grounds;
    };
    std::vector<Screen> screens;
    const auto look = [&](const engine::Node& root) {
        if (!root.isVisible() || &root == mask() || &root == overlay())
            return;
        Screen& own = screens.emplace_back();
        walkShown(root, [&](const engine::Node& node, bool scrolled) {
            const auto* text = dynamic_cast<const engine::Text*>(&node);
            const auto* rich = dynamic_cast<const engine::RichText*>(&node);
            const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            if (text && !text->getString().empty())
                own.shown.push_back({node.getName(), UiTest::lettersOn(*text), false});
            else if (const std::optional<engine::Rect> letters = rich ? lettersOf(*rich) : std::nullopt)
                own.shown.push_back({wordsName(node), *letters, false});
            else if (!text && !rich && widget && widget->isTouchEnabled() &&
                     !dynamic_cast<const engine::Scroller*>(&node)) {
                // A list or a page view is no button, nor a panel far larger than the skip button that takes taps so
                // that nothing below it does, nor a list's cell or a building of the city: what they hold is.
                const engine::Rect part = onScreen(node);
                const float size = part.size.width * part.size.height;
                if (size <= 4 * buttonArea && !(scrolled && size > buttonArea))
                    own.shown.push_back({namedPath(node), part, true});
            }
            if (const std::optional<engine::Rect> title = titleOf(node))
                own.shown.push_back({node.getName() + "'s title", *title, false});
            if (const std::optional<engine::Rect> words = fieldWordsOf(node))
                own.shown.push_back({node.getName() + "'s words", *words, false});
        });
        walkShown(root, [&](const engine::Node& node, bool scrolled) {
            const auto* panel = dynamic_cast<const engine::Panel*>(&node);
            const bool drawn = dynamic_cast<const engine::ImageView*>(&node) || (panel && panel->hasBackground());
            const engine::Rect part = onScreen(node);
            const float size = part.size.width * part.size.height;
            if (drawn && !scrolled && node.getDisplayedOpacity() == 255 && size >= buttonArea && size < area * 0.9f)
                own.grounds.push_back(part);
        });
    };
    const engine::Node* mainLayer = UIManager::singleton()->getMainLayer();
    for (const auto& layer : scene()->getChildren()) {
        if (layer.get() != mainLayer) {
            look(*layer);
            continue;
        }
        if (layer->isVisible())
            for (const auto& dialog : layer->getChildren())
                look(*dialog);
    }
    for (size_t index = 0; index < screens.size(); ++index)
        for (const Shown& part : screens[index].shown) {
            const bool underAnother = std::any_of(
                screens.begin() + static_cast<std::ptrdiff_t>(index) + 1, screens.end(), [&](const Screen& above) {
                    return std::ranges::any_of(above.grounds,
                                               [&](const auto& ground) { return standsInside(part.box, ground); });
                });
            if (!underAnother && !part.box.isEmpty()) {
                const bool hides = !standApart(box, part.box);
                std::string picture;
                if (hides && m_skipOverShots.insert(std::string(where)).second) {
                    picture = "tutorial-skip-over-" + std::to_string(m_skipOverShots.size());
                    shot(picture);
                }
                EXPECT_FALSE(hides) << picture << ": "
                                    << "the skip button " << describe(box) << " hides "
                                    << (part.control ? "the control " : "the words ")
                                    << (part.name.empty() ? "of an unnamed part" : part.name) << " "
                                    << describe(part.box) << " " << where
                                    << (frame > 0 ? " in frame " + std::to_string(frame) + " of the step"
                                                  : std::string());
            }
        }
}

namespace {

const engine::Node* shownHand()
{
    const engine::Node* effect = TutorialPlay::mask() ? TutorialPlay::mask()->getEffectLayout() : nullptr;
    const engine::Node* hand = effect ? effect->findDescendant("hand") : nullptr;
    return hand && effectivelyVisible(*hand) ? hand : nullptr;
}

/// The hand lies on a free part of a control far larger than itself (a list's row as wide as the screen).
bool handOnItsControl(const engine::Rect& hand, const engine::Rect& hole)
{
    return UiTest::standsInside(hand, hole) &&
           hole.size.width * hole.size.height >= 4 * hand.size.width * hand.size.height;
}

} // namespace

engine::Rect TutorialPlay::handSweep()
{
    // The hand bobs: it hides what it reaches anywhere on its way. Its animation is played through one round on its
    // own, back to where it was, so that the game's time stands still.
    const engine::Node* hand = shownHand();
    if (!hand)
        return {};
    engine::Rect box = onScreen(*hand);
    engine::Timeline* bob = mask()->getEffectTimeline();
    if (!bob || !bob->isPlaying())
        return box;
    constexpr int kSamples = 40;
    const double round = bob->getCurrentAnimation().duration / std::max(bob->getTimeSpeed(), 0.01f);
    for (int sample = 0; sample < kSamples; ++sample) {
        bob->step(round / kSamples);
        box = box.united(onScreen(*hand));
    }
    return box;
}

void TutorialPlay::expectHandClear(std::string_view where)
{
    if (shownHand())
        expectHandClear(where, handSweep());
}

void TutorialPlay::expectHandClear(std::string_view where, const engine::Rect& box)
{
    const engine::Rect hole = mask()->getFocusRect();
    EXPECT_TRUE(standsInside(box, {{0, 0}, director().getWinSize()})) << "the hand leaves the screen " << where;
    if (!handOnItsControl(box, hole)) {
        EXPECT_TRUE(standApart(box, hole)) << "the hand covers its control " << where;
    }
    if (const engine::Widget* skip = mask()->getNextButton(); skip && effectivelyVisible(*skip)) {
        EXPECT_TRUE(standApart(box, onScreen(*skip))) << "the hand lies on the skip button " << where;
    }
    for (const auto& [name, mark] : marksOfTheControl()) {
        EXPECT_TRUE(standApart(box, mark)) << "the hand " << describe(box) << " hides " << name << " " << describe(mark)
                                           << ", which marks its control, " << where;
    }
    if (const engine::Node* bubble = overlay() ? overlay()->findDescendant("m_pLayerTalk") : nullptr;
        bubble && effectivelyVisible(*bubble)) {
        EXPECT_TRUE(standApart(box, onScreen(*bubble))) << "the hand lies on the guide's words " << where;
    }
    // Nor on what another row of its control's list holds in the control's place, nor on another cell of its grid:
    // it seems to point at that one.
    const engine::Node* focus = mask()->getFocusWidget();
    const engine::Node* row = focus;
    while (row && !dynamic_cast<const engine::TableViewCell*>(row))
        row = row->getParent();
    if (row && row->getParent()) {
        for (const auto& other : row->getParent()->getChildren()) {
            const engine::Node* twin =
                other.get() == row ? nullptr : (focus == row ? other.get() : other->findDescendant(focus->getName()));
            if (twin && effectivelyVisible(*twin)) {
                EXPECT_TRUE(standApart(box, onScreen(*twin)))
                    << "the hand lies on another row's " << twin->getName() << " " << where;
            }
        }
    }
    const engine::Node* list = focus->getParent();
    while (list && !dynamic_cast<const engine::Scroller*>(list))
        list = list->getParent();
    list = list ? list : focus->getParent();
    const engine::Rect own = onScreen(*focus);
    list->forEachDescendant([&](engine::Node& other) {
        const auto* like = dynamic_cast<const engine::Widget*>(&other);
        if (&other == focus || typeid(other) != typeid(*focus) || !like->isTouchEnabled() ||
            !effectivelyVisible(other) || other.isDescendantOf(focus) || focus->isDescendantOf(&other))
            return;
        const engine::Rect twin = onScreen(other);
        if (std::abs(twin.size.width - own.size.width) < 1 && std::abs(twin.size.height - own.size.height) < 1) {
            EXPECT_TRUE(standApart(box, twin))
                << "the hand lies on " << other.getName() << ", which looks like its control, " << where;
        }
    });
}

void TutorialPlay::expectHandHidesNothing(std::string_view where, float lettersAllowed)
{
    ASSERT_NE(shownHand(), nullptr) << "no hand " << where;
    const engine::Rect box = handSweep();
    expectHandClear(where, box);
    const engine::Rect hole = mask()->getFocusRect();
    // The buttons of the control's screen and of those above it: a hand on one seems to point at it. A bar or a list
    // that holds buttons is no button of its own.
    const engine::Node* mainLayer = UIManager::singleton()->getMainLayer();
    const engine::Node* own = mask()->getFocusWidget();
    while (own && own->getParent() != mainLayer)
        own = own->getParent();
    const float largest = 4 * box.size.width * box.size.height;
    std::vector<Shown> shown;
    bool above = own == nullptr;
    for (const auto& dialog : mainLayer->getChildren()) {
        above = above || dialog.get() == own;
        if (above)
            collectShown(*dialog, largest, shown, box.size.width * box.size.height);
    }
    // On its control, it hides none of what the control holds.
    if (handOnItsControl(box, hole)) {
        std::vector<Shown> held;
        for (const auto& child : mask()->getFocusWidget()->getChildren())
            collectShown(*child, largest, held);
        for (const Shown& part : held) {
            EXPECT_TRUE(standApart(box, part.box)) << "the hand lies on its control's " << part.name << " " << where;
        }
    }
    float letters = 0;
    for (const Shown& part : shown) {
        if (standsInside(part.box, hole) || standsInside(hole, part.box))
            continue;
        if (part.control) {
            EXPECT_TRUE(standApart(box, part.box)) << "the hand lies on " << part.name << " " << where;
        } else {
            letters += overlap(box, part.box);
            if (lettersAllowed <= 0) {
                EXPECT_TRUE(standApart(box, part.box))
                    << "the hand covers the letters of " << part.name << " " << where;
            } else if (lettersAllowed <= kHairline) {
                EXPECT_LE(overlap(box, part.box), lettersAllowed)
                    << "the hand covers the letters of " << part.name << " " << where;
            }
        }
    }
    EXPECT_LE(letters, lettersAllowed) << "the hand covers letters " << where;
    // Nor on a picture beside the control (a bar, an icon, a ribbon's tip, another cell of a list), but for a ground
    // that the hand lies on wholly; and it keeps a few points off the buttons, as one that touches a button seems to
    // point at it.
    // The city's buildings and ground are pictures that a hand pointing into the city lies on.
    std::vector<Shown> pictures;
    above = own == nullptr;
    for (const auto& dialog : mainLayer->getChildren()) {
        above = above || dialog.get() == own;
        if (above && !dynamic_cast<const CMainCityUI*>(dialog.get()))
            collectPictures(*dialog, largest, box.size.width * box.size.height, pictures);
    }
    // Where no side of the control is free, what it hides of them counts with the letters.
    float hidden = letters;
    for (const Shown& part : pictures) {
        if (standsInside(part.box, hole) || standsInside(hole, part.box) || standsInside(box, part.box))
            continue;
        hidden += overlap(box, part.box);
        if (lettersAllowed <= kHairline) {
            EXPECT_LE(overlap(box, part.box), kHairline) << "the hand " << describe(box) << " lies on the picture "
                                                         << part.name << " " << describe(part.box) << " " << where;
        }
    }
    EXPECT_LE(hidden, std::max(lettersAllowed, kHairline)) << "the hand covers letters and pictures " << where;
    constexpr float kApart = 2;
    // A line of words just over or under the control and within its width (an upgrade's time over its button) reads
    // as its caption: the hand points from beyond it, not along its letters.
    for (const Shown& part : shown) {
        const bool caption =
            !part.control && part.box.minX() >= hole.minX() && part.box.maxX() <= hole.maxX() &&
            (std::abs(part.box.minY() - hole.maxY()) <= 16 || std::abs(hole.minY() - part.box.maxY()) <= 16);
        if (!caption || standsInside(part.box, hole))
            continue;
        const engine::Rect near(box.origin - engine::Vec2(kApart, kApart),
                                {box.size.width + 2 * kApart, box.size.height + 2 * kApart});
        EXPECT_TRUE(standApart(near, part.box)) << "the hand " << describe(box) << " runs along the caption "
                                                << part.name << " " << describe(part.box) << " " << where;
    }
    for (const Shown& part : shown) {
        if (!part.control || standsInside(part.box, hole) || standsInside(hole, part.box) || !standApart(box, part.box))
            continue;
        const engine::Rect near(part.box.origin - engine::Vec2(kApart, kApart),
                                {part.box.size.width + 2 * kApart, part.box.size.height + 2 * kApart});
        EXPECT_TRUE(standApart(box, near))
            << "the hand " << describe(box) << " touches " << part.name << " " << describe(part.box) << " " << where;
    }
}

void TutorialPlay::expectBubbleClear(std::string_view where)
{
    const engine::Node* bubble = overlay() ? overlay()->findDescendant("m_pLayerTalk") : nullptr;
    if (!bubble || !effectivelyVisible(*bubble))
        return;
    const engine::Rect box = onScreen(*bubble);
    const engine::Size screen = director().getWinSize();
    EXPECT_TRUE(standsInside(box, {{0, 0}, screen})) << "the bubble leaves the screen " << where;
    if (mask() && mask()->getFocusWidget()) {
        EXPECT_TRUE(standApart(box, mask()->getFocusRect())) << "the bubble covers the hole " << where;
        if (const engine::Node* hand = shownHand()) {
            EXPECT_TRUE(standApart(box, onScreen(*hand))) << "the bubble covers the hand " << where;
        }
    }
    std::vector<Shown> shown;
    collectShown(*scene(), screen.width * screen.height / 3, shown);
    for (const Shown& part : shown) {
        EXPECT_TRUE(standApart(box, part.box) || standsInside(part.box, box))
            << "the bubble's edge cuts " << part.name << " " << where;
    }
}

void TutorialPlay::expectFrameClear(std::string_view where)
{
    const engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
    const engine::Node* effect = mask() ? mask()->getEffectLayout() : nullptr;
    const engine::Node* frame = effect ? effect->findDescendant("frame") : nullptr;
    if (!focus || !frame || !effectivelyVisible(*frame) || !focus->getParent())
        return;
    const engine::Rect drawn = onScreen(*frame);
    const auto cuts = [&](const engine::Rect& part) { return !standApart(drawn, part) && !standsInside(part, drawn); };
    focus->getParent()->forEachDescendant([&](engine::Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        if (!text || text->getString().empty() || !effectivelyVisible(node))
            return;
        // A mark that an animation floats up and fades (a building's sleep) crosses whatever stands on its way.
        if (const engine::layout::PlacementComponent* placement = engine::layout::PlacementComponent::of(node);
            placement && (placement->state(engine::layout::kHorizontal).reachLow !=
                              placement->state(engine::layout::kHorizontal).reachHigh ||
                          placement->state(engine::layout::kVertical).reachLow !=
                              placement->state(engine::layout::kVertical).reachHigh))
            return;
        const engine::Rect letters = UiTest::lettersOn(*text);
        const std::string around = "round " + describe(mask()->getFocusRect()) + " " + std::string(where);
        EXPECT_FALSE(cuts(letters)) << "the frame " << describe(drawn) << " cuts the words \"" << text->getString()
                                    << "\" " << describe(letters) << " " << around;
        if (const engine::Node* plate = node.getParent();
            plate && plate != focus->getParent() && dynamic_cast<const engine::ImageView*>(plate)) {
            EXPECT_FALSE(cuts(onScreen(*plate)))
                << "the frame " << describe(drawn) << " runs over the plate " << describe(onScreen(*plate)) << " of \""
                << text->getString() << "\" " << around;
        }
    });
}

void TutorialPlay::expectGuideClear(std::string_view where)
{
    // A hand that lies beside its control lies on no button, as it would seem to point at it, and on no letter: in a
    // gap smaller than itself it shrinks. At the screen's foot no side is free (the main screen's bottom buttons
    // under the chat): the hand points from above, over a few letters of what stands there.
    if (shownHand()) {
        const bool atTheFoot = mask()->getFocusRect().minY() < kHandSide;
        expectHandHidesNothing(where, atTheFoot ? kFewLetters : kHairline);
    }
    expectBubbleClear(where);
    expectFrameClear(where);
    if (const engine::Widget* skip = mask() ? mask()->getNextButton() : nullptr; skip && effectivelyVisible(*skip))
        expectSkipButtonClear(where);
}

namespace {

/// The hole on a building of the city takes in the mark that stands over the building (the tavern's beer, the wishing
/// pool's star) and answers a tap as the building does, or keeps off it: its edge cuts no such mark in two.
void expectHoleWholeOverTheMark(std::string_view where)
{
    const engine::Widget* focus = TutorialPlay::mask()->getFocusWidget();
    const engine::Rect hole = TutorialPlay::mask()->getFocusRect();
    for (const auto& [slot, building] : CBuildingDataManager::singleton()->getAllBuildings()) {
        const CBuildingModel& model = building.getModel();
        const engine::Widget* mark = model.getTipArea();
        if (model.getBuildingArea() != focus || !mark || !mark->isVisibleInTree() || !mark->isTouchEnabled() ||
            mark->getChildrenCount() == 0)
            continue;
        const engine::Rect box = UiTest::onScreen(*mark);
        EXPECT_TRUE(UiTest::standsInside(box, hole) || UiTest::standApart(box, hole))
            << "the hole " << describe(hole) << " cuts the mark " << describe(box) << " of building " << slot << " "
            << where;
    }
}

} // namespace

void TutorialPlay::tapGuided(std::string_view name, Seconds limit)
{
    engine::Widget* control = awaitFocus(name, limit);
    ASSERT_NE(control, nullptr);
    const engine::Rect hole = mask()->getFocusRect();
    const engine::Vec2 middle = middleOf(*control);
    EXPECT_TRUE(hole.contains(middle)) << "the hole misses " << name;
    EXPECT_TRUE(standsInside(onScreen(*control), hole) || standsInside(hole, onScreen(*control)))
        << "the hole and " << name << " do not match";
    const std::string where = "on " + std::string(name) + " in " + whereItStands();
    expectHoleWholeOverTheMark(where);
    expectGuideClear(where);

    if (guidedTaps++ == 0) {
        // A tap beside the hole, on the far half of the screen, flashes the mask and reaches nothing.
        const engine::Size screen = director().getWinSize();
        const engine::Vec2 beside{screen.width / 2,
                                  middle.y > screen.height / 2 ? screen.height * 0.2f : screen.height * 0.8f};
        ASSERT_FALSE(hole.contains(beside));
        tapAt(beside);
        step(2);
        flashSeen = flashSeen || flashing();
        EXPECT_TRUE(flashing()) << "a tap beside " << name << " does not flash the mask";
        advance(1s);
        EXPECT_EQ(mask() ? mask()->getFocusWidget() : nullptr, control) << "a tap beside the hole moved the guide on";
    }
    // A player who takes his time meets the skip button beside every control that a skippable guide points at: it
    // is shown as the skip delay's end shows it, and must stand clear there too.
    if (engine::Widget* skip = mask() ? mask()->getNextButton() : nullptr;
        skip && !skip->isVisible() && runner().isCurrentStepSkipable()) {
        mask()->setNextButtonShown(true);
        step(2);
        expectGuideClear(where + ", the skip button shown");
    }
    // Wherever in the hole the player taps, the touch is the named control's: what else of its screen lies there (an
    // equipment slot on a hero's row) takes none.
    const bool ownTouch = control->getTouchListener() != nullptr;
    const engine::Vec2 point = hardestPointOf(*control, hole, middle);
    const engine::Ref<engine::Widget> named = control;
    const engine::Node* taker = tapTakenBy(*this, point);
    if (ownTouch) {
        EXPECT_EQ(taker, named.get()) << "a tap in the hole of " << name << " reaches "
                                      << (taker ? taker->getName() : "nothing") << " in " << whereItStands();
    }
    advance(500ms);
}

void TutorialPlay::awaitDone(int tutorial, Seconds limit)
{
    ASSERT_TRUE(stepUntil([&] { return runner().isTutorialDone(tutorial); }, limit))
        << "tutorial " << tutorial << " stalls: " << whereItStands();
    awaitReplies();
    EXPECT_TRUE(player().state<sandbox::TutorialsDone>().ids.contains(tutorial));
    EXPECT_THAT(reported(0), testing::Contains(tutorial));
}

void TutorialPlay::beginPlay(int tutorial)
{
    guidedTaps = 0;
    flashSeen = false;
    ASSERT_TRUE(stepUntil([&] { return runner().getCurrentId() == tutorial; }, 20s))
        << "tutorial " << tutorial << " does not start; " << runner().getCurrentId() << " runs";
}

void TutorialPlay::endPlay(int tutorial)
{
    awaitDone(tutorial);
    if (guidedTaps > 0) {
        EXPECT_TRUE(flashSeen) << "no tap beside the hole flashed the mask in tutorial " << tutorial;
    }
    // The main screen's buttons that a tutorial of the sample script brings are there once it has begun (the next may
    // have begun as this one ended), and only then.
    const struct {
        BottomButton button;
        int broughtBy;
    } buttons[] = {{BottomButton::Tasks, 1},    {BottomButton::Heroes, 3},  {BottomButton::Wall, 8},
                   {BottomButton::Mail, 11},    {BottomButton::League, 12}, {BottomButton::Vip, 15},
                   {BottomButton::Rankings, 15}};
    if (const CMainUI* mainScreen = CMainUI::_getDialog()) {
        for (const auto& [button, broughtBy] : buttons)
            EXPECT_EQ(mainScreen->hasBottomButton(button),
                      runner().isTutorialDone(broughtBy) || runner().getCurrentId() == broughtBy)
                << "after tutorial " << tutorial << ", the button that tutorial " << broughtBy << " brings";
    }
}
