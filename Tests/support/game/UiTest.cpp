#include "Tests/support/game/UiTest.h"

#include "Engine/core/Clock.h"
#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "Tests/support/TestFiles.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/effects/IEffect.h"
#include "app/frame/CContinualRunner.h"
#include "app/reload/GameReloadManager.h"
#include "base/OperatorSettings.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

using namespace engine;

namespace {

/// The operator's settings, which name the web services of each test's server, are read again once a test puts a
/// file and after its files have gone.
[[maybe_unused]] const bool settingsFollowTheFiles =
    (TestFiles::forgetWithTheFiles([] { OperatorSettings::singleton().readAgain(); }), true);

void collectMatches(const Node& parent, std::string_view path, std::vector<Node*>& matches)
{
    const size_t slash = path.find('/');
    for (Node* child : parent.getChildren()) {
        if (child->getName() != path.substr(0, slash))
            collectMatches(*child, path, matches);
        else if (slash == std::string_view::npos)
            matches.push_back(child);
        else
            collectMatches(*child, path.substr(slash + 1), matches);
    }
}

/// The dialog, or the layer, that a node belongs to.
const Node* screenOf(const Node* node)
{
    while (node->getParent() != UIManager::singleton()->getMainLayer() && node->getParent()->getParent())
        node = node->getParent();
    return node;
}

/// In drawing order.
std::vector<Node*> allMatches(std::string_view path)
{
    if (Node* dialogs = UIManager::singleton()->getMainLayer())
        dialogs->sortChildren();
    std::vector<Node*> matches;
    collectMatches(*SceneTest::scene(), path, matches);
    return matches;
}

void collectTexts(const Node& node, std::vector<std::string>& texts)
{
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
        texts.push_back(label->getString());
    for (const Node* part : node.getInternalChildren())
        collectTexts(*part, texts);
    // A scrolling widget lists the children of its container, which is one of its parts, as its own.
    for (const Node* child : node.getChildren()) {
        if (child->getParent() == &node)
            collectTexts(*child, texts);
    }
}

bool showsPicture(const Node& node, std::string_view picture)
{
    if (!node.isVisible())
        return false;
    if (const auto* image = dynamic_cast<const engine::ImageView*>(&node); image && image->getPicture() == picture)
        return true;
    const auto& parts = node.getInternalChildren();
    const auto& children = node.getChildren();
    return std::any_of(parts.begin(), parts.end(), [&](const Node* part) { return showsPicture(*part, picture); }) ||
           std::any_of(children.begin(), children.end(),
                       [&](const Node* child) { return child->getParent() == &node && showsPicture(*child, picture); });
}

std::string pathOf(const Node* node)
{
    std::string path;
    for (; node; node = node->getParent()) {
        if (!node->getName().empty())
            path.insert(0, "/" + node->getName());
    }
    return path.empty() ? "an unnamed node" : path;
}

/// How far the clock stands into the current second of the game's clock.
int64_t microsIntoTheGamesSecond()
{
    // The milliseconds wrap every 49.7 days of a run, which a process of many long tests passes; the seconds do not.
    // Their difference, taken in the milliseconds' own width, is what has passed of the second however often they
    // wrapped. The base of the game's clock lies on a whole millisecond.
    const uint32_t intoSecondMillis =
        SSTimer::getTimeCountMS() - static_cast<uint32_t>(SSTimer::getTimeCountSEC()) * 1000U;
    return int64_t{intoSecondMillis} * 1000 + engine::Clock::monotonicMicros() % 1000;
}

} // namespace

void UiTest::beginOnAWholeSecond()
{
    if (!engine::Clock::isVirtual())
        return;
    constexpr int64_t kMicrosPerSecond = 1'000'000;
    const int64_t date = engine::Clock::calendarSeconds();
    if (const int64_t intoSecond = microsIntoTheGamesSecond(); intoSecond > 0)
        engine::Clock::advanceMicros(kMicrosPerSecond - intoSecond);
    // The date stays the one that the test begins on.
    engine::Clock::setCalendarSeconds(date);
}

void UiTest::startGame()
{
    UIManager::singleton()->initialize(scene());
    for (const auto kind : {TextConfigManager::eConfigFileType::Login, TextConfigManager::eConfigFileType::Main})
        TextConfigManager::singleton()->initFromFile(kind, E_LANGUAGE_TYPE::English);
    scene()->schedule("timers", 0, [](float) {
        SSTimer::sharedInstance()->update();
        CContinualRunner::singleton()->run();
    });
}

void UiTest::TearDown()
{
    // The calls that this test's screens put off to a later frame go unmade, as in a soft restart.
    SSTimer::sharedInstance()->clearCallOnce();
    GameReloadManager::getInstance()->doReloaded();
    // A soft restart leaves the chat to the next login, which a screen's test does not make: the messages and
    // contacts that this test fed go here.
    if (ChatManager* const chat = ChatManager::ifMade())
        chat->forgetAll();
    // The device's settings file has gone with the test's files: the next test's game does not know the server
    // that this one's player chose, nor his account.
    *GetMainPlayer() = PlayerUser();
    // The effects that ended and wait to be shown again go with this test's scene: a test run alone begins with none.
    IEffect::clearIdle();
}

std::vector<Node*> UiTest::findAll(std::string_view path)
{
    std::vector<Node*> matches = allMatches(path);
    std::erase_if(matches, [](const Node* node) { return !node->isVisibleInTree(); });
    if (matches.empty())
        return matches;
    const Node* topmost = screenOf(matches.back());
    std::erase_if(matches, [topmost](const Node* node) { return screenOf(node) != topmost; });
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Node* a, const Node* b) { return a->getWorldPosition().y > b->getWorldPosition().y; });
    return matches;
}

Node* UiTest::findControl(std::string_view path)
{
    if (const auto visible = findAll(path); !visible.empty())
        return visible.front();
    const auto hidden = allMatches(path);
    return hidden.empty() ? nullptr : hidden.back();
}

void UiTest::throwNoSuchControl(std::string_view path)
{
    throw std::runtime_error("no such control: " + std::string(path));
}

bool UiTest::isShown(std::string_view path)
{
    return !findAll(path).empty();
}

std::string UiTest::textOf(const Node* node)
{
    if (const auto* field = dynamic_cast<const TextField*>(node))
        return field->getString();
    if (const auto* label = dynamic_cast<const Text*>(node))
        return label->getString();
    std::string joined;
    for (const std::string& piece : visibleTexts(node))
        joined += piece;
    return joined;
}

std::vector<std::string> UiTest::visibleTexts(const Node* root)
{
    std::vector<std::string> texts;
    if (root)
        collectTexts(*root, texts);
    return texts;
}

testing::AssertionResult UiTest::shows(std::string_view text, const Node* root)
{
    const auto texts = visibleTexts(root);
    const bool found = std::any_of(texts.begin(), texts.end(),
                                   [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
    return testing::AssertionResult(found) << "the screen shows " << testing::PrintToString(texts);
}

bool UiTest::showsPicture(std::string_view picture, const Node* root)
{
    return root && ::showsPicture(*root, picture);
}

std::string UiTest::text(const std::string& id)
{
    return TextConfigManager::singleton()->getText(id).c_str();
}

Rect UiTest::onScreen(const Node& node)
{
    const Vec2 a = node.convertToWorldSpace({0, 0});
    const Vec2 b = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool UiTest::standsInside(const Rect& inner, const Rect& outer)
{
    constexpr float kSlack = 0.5f;
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool UiTest::standApart(const Rect& one, const Rect& other)
{
    constexpr float kSlack = 0.5f;
    return one.maxX() <= other.minX() + kSlack || other.maxX() <= one.minX() + kSlack ||
           one.maxY() <= other.minY() + kSlack || other.maxY() <= one.minY() + kSlack;
}

Rect UiTest::lettersOn(const engine::Label& label)
{
    const Rect room = onScreen(label);
    const engine::Size area = label.getContentSize();
    const engine::Size words = label.getTextSize();
    if (area.width <= 0 || area.height <= 0)
        return room;
    const float x = room.size.width / area.width;
    const float y = room.size.height / area.height;
    const Vec2 start((area.width - words.width) * engine::shareBefore(label.getHorizontalAlignment()),
                     (area.height - words.height) * engine::shareBelow(label.getVerticalAlignment()));
    return {room.origin + Vec2(start.x * x, start.y * y),
            engine::Size(std::min(words.width, area.width) * x, std::min(words.height, area.height) * y)};
}

Rect UiTest::lettersOn(const engine::Text& text)
{
    return lettersOn(*const_cast<engine::Text&>(text).getRenderer());
}

bool UiTest::drawnAfter(const Node& later, const Node& earlier)
{
    const auto pathTo = [](const Node& node) {
        std::vector<const Node*> path;
        for (const Node* walk = &node; walk; walk = walk->getParent())
            path.insert(path.begin(), walk);
        return path;
    };
    const std::vector<const Node*> one = pathTo(later);
    const std::vector<const Node*> other = pathTo(earlier);
    size_t shared = 0;
    while (shared < one.size() && shared < other.size() && one[shared] == other[shared])
        ++shared;
    if (shared == 0 || shared == one.size() || shared == other.size())
        return false;
    const Node::Children& children = one[shared - 1]->getChildren();
    const auto at = [&](const Node* child) { return std::ranges::find(children, child) - children.begin(); };
    return at(one[shared]) > at(other[shared]);
}

std::vector<std::string> UiTest::partsOutside(const Node& root, const Node& card, float inset)
{
    Rect inner = onScreen(card);
    inner.origin.x += inset;
    inner.origin.y += inset;
    inner.size.width -= 2 * inset;
    inner.size.height -= 2 * inset;
    std::vector<std::string> names;
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible())
            return;
        const bool part = dynamic_cast<const engine::Text*>(&node) || dynamic_cast<const engine::ImageView*>(&node) ||
                          dynamic_cast<const engine::Sprite*>(&node);
        if (part && !standsInside(onScreen(node), inner))
            names.emplace_back(node.getName().empty() ? "(unnamed)" : node.getName());
        for (const auto& child : node.getChildren())
            visit(*child);
    };
    visit(root);
    return names;
}

std::vector<std::string> UiTest::cutTexts(const Node& root)
{
    std::vector<std::string> names;
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible())
            return;
        if (const auto* text = dynamic_cast<const engine::Text*>(&node);
            text && text->getOverflow() == engine::TextOverflow::Clip) {
            const engine::Size area = text->getTextAreaSize();
            const engine::Size extent = text->getTextSize();
            if ((area.width > 0 && extent.width > std::ceil(area.width)) ||
                (area.height > 0 && extent.height > std::ceil(area.height)))
                names.emplace_back(text->getName().empty() ? text->getString() : text->getName());
        }
        for (const auto& child : node.getChildren())
            visit(*child);
    };
    visit(root);
    return names;
}

void UiTest::settle()
{
    const Node* mask = scene()->getChildByName("TouchMaskLayer");
    EXPECT_TRUE(stepUntil([mask] { return !mask || !mask->isVisible(); }));
}

Vec2 UiTest::reach(Node* node)
{
    if (!node)
        throwNoSuchControl("(null)");
    const Size size = node->getContentSize();
    const Vec2 point = node->convertToWorldSpace({size.width / 2, size.height / 2});
    const auto fail = [node](const std::string& why) { throw std::runtime_error(pathOf(node) + " is " + why); };

    if (!node->isVisibleInTree() || !node->isRunning())
        fail("hidden");
    if (point.x < 0 || point.y < 0 || point.x > winSize().width || point.y > winSize().height)
        fail("off screen");
    const auto* widget = dynamic_cast<Widget*>(node);
    const bool listens = widget && widget->isTouchEnabled();
    if (listens && !widget->acceptsTouchAt(point))
        fail("disabled or scrolled out of view");
    const Widget* top = Widget::topmostAt(point);
    const bool passesOn = !listens || !widget->isSwallowTouches();
    const bool reached = top == node || (top && top->isDescendantOf(node) && !listens) ||
                         (passesOn && (!top || node->isDescendantOf(top)));
    if (!reached)
        fail("covered by " + pathOf(top));
    return point;
}

void UiTest::tap(std::string_view path)
{
    settle();
    tap(&control<Node>(path));
}

void UiTest::tap(Node* node)
{
    const Ref<Node> held = node;
    settle();
    tapAt(reach(node));
}

bool UiTest::isReachable(std::string_view path)
{
    return isReachable(findControl(path));
}

bool UiTest::isReachable(Node* node)
{
    if (!node)
        return false;
    try {
        reach(node);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void UiTest::hold(std::string_view path, Seconds time)
{
    hold(&control<Node>(path), time);
}

void UiTest::hold(Node* node, Seconds time)
{
    settle();
    holdAt(reach(node), time);
}

void UiTest::dragBy(std::string_view path, Vec2 offset)
{
    settle();
    const Node& node = control<Node>(path);
    const Vec2 from = node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    drag(from, from + offset);
}

void UiTest::typeInto(std::string_view path, std::string_view text)
{
    tap(path);
    for (size_t left = textOf(path).size(); left > 0; --left)
        pressKey(KeyCode::Backspace);
    typeText(text);
    pressKey(KeyCode::Enter);
}
