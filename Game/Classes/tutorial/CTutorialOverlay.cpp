#include "tutorial/CTutorialOverlay.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/Animate3D.h"
#include "Engine/render/SkeletalModel.h"
#include "Engine/render/Sprite3D.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "map/model/CSpineModel.h"
#include "render/EasySprite3D.h"
#include "render/RenderMgr.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScreenCover.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <tuple>
#include <typeinfo>
#include <utility>

using namespace engine;

namespace {

/// The animations that a skeletal model plays one after another, each once, round and round. Its end listener and
/// the switch it schedules share one record.
struct SpineAnimationInfo {
    std::vector<std::string> names;
    int index = 0;
    /// A switch to the next animation is scheduled and has not run yet.
    bool pending = false;
};

constexpr const char* kPlayAnimationKey = "playanim";
constexpr const char* kFollowKey = "followscreen";
/// Room left between the mask's hole and a bubble moved clear of it.
constexpr float kClearGap = 24;
/// While the view follows a march, the words look along the way left every few frames, in steps of this many points
/// of it, and move only where what they leave in sight would come under them within the next stretch of it.
constexpr int kFramesBetweenLooks = 6;
constexpr float kWayStep = 8;
constexpr float kLookAhead = 160;
/// Where no place of the words keeps the way in sight, they try themselves narrower, by this many points at a time,
/// while their texts still read whole at their own size in the lines that their layout gives them.
constexpr float kNarrowStep = 40;
/// They do so only where no place at their own width keeps the way in sight for more than this many steps of it.
constexpr int kNarrowWithin = 1;
/// Room left between a bubble moved clear of what the screens below show and that part.
constexpr float kEdgeGap = 3;
/// A text or control that a bubble covers wholly counts this share of its points; one that its edge cuts, which looks
/// cut off, counts wholly.
constexpr float kCoveredWeight = 0.25f;

std::string lowerExtension(const std::string& file)
{
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = file.substr(dot);
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool floatAttribute(const TiXmlElement* element, const char* name, float& value)
{
    double read = 0;
    if (element->QueryDoubleAttribute(name, &read) != TIXML_SUCCESS)
        return false;
    value = static_cast<float>(read);
    return true;
}

/// "x" and "y" together, when both are given.
void placeFromAttributes(const TiXmlElement* element, Node* node)
{
    float x = 0;
    float y = 0;
    if (floatAttribute(element, "x", x) && floatAttribute(element, "y", y))
        node->setPosition(x, y);
}

std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        parts.push_back(part);
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}

/// Three numbers for the three axes; anything else leaves the rotation alone.
void rotateFromAttribute(const TiXmlElement* element, Node* node)
{
    const char* text = element->Attribute("rot");
    if (!text)
        return;
    const std::vector<std::string> parts = splitAtCommas(text);
    if (parts.size() != 3)
        return;
    Vec3 degrees;
    degrees.x = std::strtof(parts[0].c_str(), nullptr);
    degrees.y = std::strtof(parts[1].c_str(), nullptr);
    degrees.z = std::strtof(parts[2].c_str(), nullptr);
    node->setRotation3D(degrees);
}

/// The frame ranges of the element's "Timeline" children, one after another, repeated when "loop" is set. Null when
/// the model has no animation or no child gives a whole range.
Action* frameRangeAction(const TiXmlElement* element, const Sprite3D& sprite)
{
    const TiXmlElement* first = element->FirstChildElement("Timeline");
    if (!first)
        return nullptr;
    int loop = 0;
    element->Attribute("loop", &loop);
    if (!create<Animate3D>(sprite.getModel()))
        return nullptr;
    std::vector<Action*> ranges;
    for (const TiXmlElement* range = first; range; range = range->NextSiblingElement("Timeline")) {
        int start = 0;
        int end = 0;
        float fps = 0;
        if (range->QueryIntAttribute("start", &start) != TIXML_SUCCESS ||
            range->QueryIntAttribute("end", &end) != TIXML_SUCCESS || !floatAttribute(range, "fps", fps))
            continue;
        auto* animate = create<Animate3D>(sprite.getModel(), start, end, fps);
        if (!animate)
            continue;
        if (float speed = 1; floatAttribute(range, "speed", speed))
            animate->setSpeed(speed);
        ranges.push_back(animate);
    }
    if (ranges.empty())
        return nullptr;
    Action* played = ranges.size() == 1 ? ranges.front() : act::sequence(ranges);
    return loop != 0 ? act::repeatForever(played) : played;
}

void playNextSkeletalAnimation(SkeletalModel* model, const std::shared_ptr<SpineAnimationInfo>& info)
{
    if (info->pending)
        return;
    info->index = (info->index + 1) % static_cast<int>(info->names.size());
    info->pending = true;
    model->scheduleOnce(kPlayAnimationKey, 0, [model, info] {
        model->setAnimation(0, info->names[static_cast<size_t>(info->index)], false);
        info->pending = false;
    });
}

/// Whether a shown text, picture or touchable control under `node`, none larger than `largest`, lies over `box`, a
/// rectangle of the world. Asked every frame, so it walks the tree itself and allocates nothing.
bool partOver(const Node& node, const Rect& box, float largest)
{
    if (!node.isVisible())
        return false;
    const Size size = node.getContentSize();
    const auto* text = dynamic_cast<const Text*>(&node);
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const bool shows = text ? !text->getString().empty()
                            : dynamic_cast<const ImageView*>(&node) || (widget && widget->isTouchEnabled());
    if (shows && size.width * size.height <= largest) {
        const Vec2 from = node.convertToWorldSpace({0, 0});
        const Vec2 to = node.convertToWorldSpace({size.width, size.height});
        if (std::min(std::max(from.x, to.x), box.maxX()) > std::max(std::min(from.x, to.x), box.minX()) &&
            std::min(std::max(from.y, to.y), box.maxY()) > std::max(std::min(from.y, to.y), box.minY()))
            return true;
    }
    for (const Ref<Node>& child : node.getChildren())
        if (partOver(*child, box, largest))
            return true;
    return false;
}

} // namespace

CTutorialOverlay::CTutorialOverlay() = default;

void CTutorialOverlay::initData(const ShowData& data)
{
    if (!data.file.empty()) {
        loadFile(data.file, data.id);
        for (const TiXmlElement* model = data.models ? data.models->FirstChildElement("Model") : nullptr; model;
             model = model->NextSiblingElement("Model"))
            loadModel(model, data.id);
    }
    if (!data.play)
        return;
    if (data.onTap)
        setTouchUpFunc(data.onTap);
    playFile(data.animation, data.changes, data.done, data.id);
}
CTutorialOverlay::~CTutorialOverlay() = default;

void CTutorialOverlay::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    if (auto* next = find.optional<Widget>("m_pBtnNext"))
        next->setVisible(false);
    // Touch stays off until a step asks for a tap.
    setClickCallback([this](Widget*) { callCopyOf(m_onTap); });
    scheduleFrameEnd(kFollowKey, [this] {
        followTheScreenBelow();
        keepTheWayInSight(false);
    });
}

void CTutorialOverlay::onClose()
{
    m_uiRenderNode = nullptr;
    m_onTap = nullptr;
}

SimpleCSReader& CTutorialOverlay::entry(int id)
{
    std::unique_ptr<SimpleCSReader>& reader = m_layouts[id];
    if (!reader)
        reader = std::make_unique<SimpleCSReader>();
    return *reader;
}

Node* CTutorialOverlay::getFileRoot(int id) const
{
    const auto found = m_layouts.find(id);
    return found == m_layouts.end() ? nullptr : found->second->getRootNode();
}

void CTutorialOverlay::loadFile(const std::string& file, int id)
{
    m_retired.clear();
    SimpleCSReader& reader = entry(id);
    if (Node* earlier = reader.getRootNode())
        earlier->removeFromParent();
    // The file's own opening animation, its autoplay group, starts as it is read.
    Node* root = reader.Read(file);
    if (!root)
        return;
    addChild(root);
    root->setContentSize(getContentSize());
    layOut(root);
    keepClearOf(s_tutorialUI ? s_tutorialUI->getKeptInSight() : Rect());
    m_nextButton = reader.FindWidget("m_pBtnNext");
    if (m_nextButton) {
        m_nextButton->setTouchEnabled(false);
        m_nextButton->setVisible(false);
    }
}

void CTutorialOverlay::loadModel(const TiXmlElement* element, int id)
{
    m_uiRenderNode = nullptr;
    if (!element)
        return;
    const char* parentName = element->Attribute("parent");
    if (!parentName)
        return;
    Node* parent = entry(id).FindController(parentName);
    const char* file = element->Attribute("file");
    if (!parent || !file)
        return;
    const std::string extension = lowerExtension(file);
    if (extension == ".c3b")
        attach3DModel(element, parent, file);
    else if (extension == ".csb")
        attachLayoutModel(element, parent, file);
    else if (!extension.empty())
        attachSkeletalModel(element, parent, file);
}

void CTutorialOverlay::attach3DModel(const TiXmlElement* element, Node* parent, const std::string& file)
{
    EasyUISprite3D* sprite = EasyUISprite3D::create(file);
    if (!sprite)
        return;
    rotateFromAttribute(element, sprite);
    if (float scale = 1; floatAttribute(element, "scale", scale))
        sprite->setScale(scale);
    const Size area = parent->getContentSize();
    sprite->setPosition(area.width / 2, area.height / 2);
    placeFromAttributes(element, sprite);
    if (Action* animation = frameRangeAction(element, *sprite))
        sprite->runAction(animation);
    parent->addChild(sprite, 0, kModelTag);

    // The UI's 3D group is drawn where this marker stands, below the control's other children.
    Node* marker = RenderMgr::Create3DUIRenderNode();
    parent->addChild(marker, -1);
    m_uiRenderNode = marker;
}

void CTutorialOverlay::attachLayoutModel(const TiXmlElement* element, Node* parent, const std::string& file)
{
    SimpleCSReader reader;
    Node* root = reader.Read(file);
    if (!root)
        return;
    // The animation's own name says whether it repeats (see SimpleCSReader), whatever "loop" asks.
    if (const TiXmlElement* timeline = element->FirstChildElement("Timeline"))
        if (const char* name = timeline->Attribute("name"))
            reader.PlayAnimation(name);
    parent->addChild(root, 0, kModelTag);
    if (float scale = 1; floatAttribute(element, "scale", scale))
        root->setScale(scale);
    placeFromAttributes(element, root);
}

void CTutorialOverlay::attachSkeletalModel(const TiXmlElement* element, Node* parent, const std::string& file)
{
    const std::string base = file.substr(0, file.rfind('.'));
    float scale = 1;
    floatAttribute(element, "scale", scale);
    float timeScale = 1;
    floatAttribute(element, "timescale", timeScale);
    CSpineModel* model = CSpineModel::create(base + ".json", base + ".atlas", scale);
    if (!model)
        return;
    model->setTimeScale(timeScale);
    parent->addChild(model, 0, kModelTag);
    placeFromAttributes(element, model);

    auto info = std::make_shared<SpineAnimationInfo>();
    for (const TiXmlElement* timeline = element->FirstChildElement("Timeline"); timeline;
         timeline = timeline->NextSiblingElement("Timeline"))
        if (const char* name = timeline->Attribute("name"))
            info->names.emplace_back(name);
    if (info->names.empty())
        return;
    model->setAnimation(0, info->names.front(), false);
    model->setEndListener([model, info](int) { playNextSkeletalAnimation(model, info); });
}

void CTutorialOverlay::playFile(const char* animation, const std::vector<UIParam>& params, Callback done, int id)
{
    SimpleCSReader& reader = entry(id);
    for (const UIParam& param : params) {
        if (Node* control = reader.FindController(param.name); control && param.apply)
            param.apply(param.name, param.value, control);
    }
    // New words take the bubbles' own width again: they were narrowed only to keep the way in sight as the last words
    // were read.
    giveTheBubblesTheirOwnWidth();
    // The words that a step speaks of what it shows keep off it where it stands now: the story may have moved the view
    // since the file was put on screen.
    if (s_tutorialUI && !s_tutorialUI->getFocusWidget() && s_tutorialUI->showsParts()) {
        keepClearOf(s_tutorialUI->getKeptInSight());
        keepTheWayInSight(true);
    }
    if (!animation)
        return;
    if (done)
        reader.PlayAnimation(animation, [done = std::move(done)] { callCopyOf(done); });
    else
        reader.PlayAnimation(animation);
}

void CTutorialOverlay::setTouchUpFunc(Callback onTap)
{
    m_onTap = std::move(onTap);
    setSwallowTouches(m_onTap != nullptr);
    setTouchEnabled(m_onTap != nullptr);
}

void CTutorialOverlay::clearPlayDoneEvent(int id)
{
    if (Timeline* timeline = entry(id).getTimeline())
        timeline->setLastFrameCallback(nullptr);
}

void CTutorialOverlay::closePlay(int id)
{
    const auto found = m_layouts.find(id);
    if (found == m_layouts.end())
        return closeIfEmpty();
    if (Node* root = found->second->getRootNode())
        root->removeFromParent();
    // The file may be closed from its own animation's end: its reader, which holds that animation, is let go of with
    // the overlay rather than in the middle of the call.
    m_retired.push_back(std::move(found->second));
    m_layouts.erase(found);
    closeIfEmpty();
}

namespace {

/// Whether a part of a file draws nothing of its own and holds nothing that draws.
bool drawsNothing(const Node& node)
{
    if (!node.getChildren().empty())
        return false;
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return typeid(node) == typeid(Node) || typeid(node) == typeid(Widget) || (panel && !panel->hasBackground());
}

/// A file's own parts where they stand at home, the root itself spanning the screen: all of them together, and its
/// framed parts, the bubbles, whose edges show. A figure's box is wider than what it draws.
struct FileParts {
    std::optional<Rect> parts;
    std::vector<Rect> bubbles;
    std::vector<Node*> bubbleNodes;
    /// All the parts but the bubbles.
    std::optional<Rect> others;
};

/// Where `node`, a part of a file at its root, stands once grown to its size, at `width`.
Rect boxAtHome(const Node& node, float width)
{
    const Size size(width, node.getContentSize().height);
    const Vec2 anchor = node.getAnchorPoint();
    return {node.getPosition() - Vec2(anchor.x * size.width, anchor.y * size.height), size};
}

FileParts filePartsAtHome(const Node& root)
{
    FileParts home;
    for (const Ref<Node>& child : root.getChildren()) {
        if (!child->isVisible() || child->getContentSize().width <= 0 || child->getContentSize().height <= 0)
            continue;
        // A place for a figure that the step gave none (the story's words come without the guide) draws nothing.
        if (drawsNothing(*child))
            continue;
        // Where it stands once its opening animation has grown it to its size.
        const Rect box = boxAtHome(*child, child->getContentSize().width);
        home.parts = home.parts ? home.parts->united(box) : box;
        if (dynamic_cast<const Widget*>(child.get())) {
            home.bubbles.push_back(box);
            home.bubbleNodes.push_back(child.get());
        } else {
            home.others = home.others ? home.others->united(box) : box;
        }
    }
    return home;
}

/// Whether `bubble` shows words, and every text in it, laid out as it stands, reads whole at its own size: one that
/// its lines cannot hold shrinks.
bool textsReadWhole(const Node& bubble)
{
    bool words = false;
    bool whole = true;
    bubble.forEachDescendant([&](Node& piece) {
        auto* text = dynamic_cast<Text*>(&piece);
        if (!text || !piece.isVisible() || text->getString().empty())
            return;
        words = true;
        whole = whole && text->getRenderer()->getRenderedFontSize() >= text->getFontSize();
    });
    return words && whole;
}

/// Lays `bubble` out at `width`, its height as it is.
void layOutAtWidth(Node& bubble, float width)
{
    if (bubble.getContentSize().width == width)
        return;
    bubble.setContentSize({width, bubble.getContentSize().height});
    layOut(&bubble);
}

/// What a file's bubbles, moved by `move`, hide of `shown`.
struct Hidden {
    /// The parts that their edge cuts, each by its smaller side: they look cut off.
    float cut = 0;
    /// The parts that they cover wholly.
    float covered = 0;

    float weighed() const { return cut + kCoveredWeight * covered; }
};

Hidden hiddenBy(const std::vector<Rect>& bubbles, Vec2 move, const std::vector<Rect>& shown)
{
    Hidden hidden;
    for (Rect bubble : bubbles) {
        bubble.origin += move;
        for (const Rect& part : shown) {
            const float width = std::min(bubble.maxX(), part.maxX()) - std::max(bubble.minX(), part.minX());
            const float height = std::min(bubble.maxY(), part.maxY()) - std::max(bubble.minY(), part.minY());
            if (width <= 0 || height <= 0)
                continue;
            const float area = part.size.width * part.size.height;
            const float inside = width * height;
            if (inside >= area)
                hidden.covered += area;
            else
                hidden.cut += std::min(inside, area - inside);
        }
    }
    return hidden;
}

} // namespace

void CTutorialOverlay::keepClearOf(const Rect& hole)
{
    const float height = getContentSize().height;
    const bool holed = hole.size.width > 0 && hole.size.height > 0;
    std::vector<Rect> shown;
    bool measured = false;
    for (const auto& [id, reader] : m_layouts) {
        Node* root = reader->getRootNode();
        if (!root)
            continue;
        root->setPosition(0, 0);
        const FileParts home = filePartsAtHome(*root);
        if (!home.parts)
            continue;
        const std::optional<Rect>& parts = home.parts;
        const std::vector<Rect>& bubbles = home.bubbles;
        if (!measured) {
            collectScreenParts(*this, shown);
            if (s_tutorialUI && !s_tutorialUI->getFocusWidget())
                s_tutorialUI->collectShownSurroundings(shown);
            measured = true;
        }
        // Where the file may stand: on screen and off the hole. Moved sideways, it keeps as far from the screen's side
        // as it stands at home from the nearer one.
        const float width = getContentSize().width;
        const auto fits = [&](Vec2 move) {
            Rect moved = *parts;
            moved.origin += move;
            return moved.minY() >= 0 && moved.maxY() <= height && !(holed && moved.intersects(hole)) &&
                   (move.x == 0 || (moved.minX() >= 0 && moved.maxX() <= width));
        };
        // At home unless the hole moves it or it hides something there, cut or whole (the battle's round, which opens
        // in the middle of a tall screen): then where it hides least, nearest home first, tried where the file's edge
        // comes just clear of the hole or of a part of the screens below. Only where no height leaves everything in
        // sight does it slide to the screen's other side as well (the story's castles on a tablet, where the words
        // fill most of the screen's width).
        const Hidden atHome = hiddenBy(bubbles, {}, shown);
        if (fits({}) && atHome.cut <= 0 && atHome.covered <= 0)
            continue;
        const float margin = std::clamp(std::min(parts->minX(), width - parts->maxX()), 0.0f, kClearGap);
        std::vector<float> shifts;
        if (holed) {
            shifts.push_back(hole.maxY() + kClearGap - parts->minY());
            shifts.push_back(hole.minY() - kClearGap - parts->maxY());
        }
        for (const Rect& bubble : bubbles) {
            for (const Rect& part : shown) {
                shifts.push_back(part.maxY() + kEdgeGap - bubble.minY());
                shifts.push_back(part.minY() - kEdgeGap - bubble.maxY());
                shifts.push_back(part.minY() - kEdgeGap - bubble.minY());
                shifts.push_back(part.maxY() + kEdgeGap - bubble.maxY());
            }
        }
        std::optional<Vec2> best;
        float least = 0;
        const auto tryAt = [&](Vec2 move) {
            if (!fits(move))
                return;
            const float hidden = hiddenBy(bubbles, move, shown).weighed();
            const auto distance = [](Vec2 v) { return std::abs(v.x) + std::abs(v.y); };
            if (!best || hidden < least || (hidden == least && distance(move) < distance(*best))) {
                best = move;
                least = hidden;
            }
        };
        tryAt({});
        for (const float shift : shifts)
            tryAt({0, shift});
        if (!best || least > 0) {
            for (const float side : {margin - parts->minX(), width - margin - parts->maxX()}) {
                if (std::abs(side) < 1)
                    continue;
                tryAt({side, 0});
                for (const float shift : shifts)
                    tryAt({side, shift});
            }
        }
        root->setPosition(best.value_or(Vec2()));
    }
    noteTheScreenBelow();
}

void CTutorialOverlay::keepTheWayInSight(bool now)
{
    if (!now && --m_framesToLookAlongTheWay > 0)
        return;
    m_framesToLookAlongTheWay = kFramesBetweenLooks;
    const std::optional<CTutorialUI::ShownWay> shown = s_tutorialUI ? s_tutorialUI->shownWay() : std::nullopt;
    if (!shown)
        return;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    const float length = shown->way.length();
    const int steps = static_cast<int>(std::ceil(length / kWayStep));
    const int ahead = std::min(steps, static_cast<int>(std::ceil(kLookAhead / kWayStep)));
    for (const auto& [id, reader] : m_layouts) {
        Node* root = reader->getRootNode();
        if (!root)
            continue;
        const FileParts home = filePartsAtHome(*root);
        if (!home.parts || home.bubbles.empty())
            continue;
        // What the bubbles of `at`, moved by `move` and grown by `pad`, hide at `step` of the way: of the march and
        // its goal, and of the other castles' names.
        const auto hidden = [&](const FileParts& at, Vec2 move, int step, float pad) {
            const Vec2 gone = steps > 0 ? shown->way * (static_cast<float>(step) / static_cast<float>(steps)) : Vec2();
            std::pair<float, float> area;
            for (const Rect& box : at.bubbles) {
                const auto grown = [&](float by) {
                    return Rect(box.origin + move - Vec2(by, by),
                                Size(box.size.width + 2 * by, box.size.height + 2 * by));
                };
                const Rect bubble = grown(pad);
                // The march's soldiers walk about it between two looks.
                const Rect aroundTheMarch = grown(kWayStep);
                for (const Rect& part : shown->still)
                    area.first += overlapArea(aroundTheMarch, part);
                for (Rect part : shown->moving) {
                    part.origin += gone;
                    area.first += overlapArea(bubble, part);
                }
                for (Rect part : shown->letters) {
                    part.origin += gone;
                    area.second += overlapArea(bubble, part);
                }
            }
            return area;
        };
        // How many steps of the way the bubbles at `move` hide none of it, from now on: as far off it as it moves
        // between two steps, so that it stays clear between the steps too.
        const auto clearFor = [&](const FileParts& at, Vec2 move) {
            int step = 0;
            while (step <= steps && hidden(at, move, step, kWayStep) == std::pair<float, float>())
                ++step;
            return step;
        };
        const auto fits = [&](const FileParts& at, Vec2 move) {
            const Rect& parts = *at.parts;
            return parts.minY() + move.y >= 0 && parts.maxY() + move.y <= height && parts.minX() + move.x >= 0 &&
                   parts.maxX() + move.x <= width;
        };
        const auto besideHidden = [&](const FileParts& at, Vec2 move) {
            float area = 0;
            for (Rect bubble : at.bubbles) {
                bubble.origin += move;
                for (const Rect& part : shown->beside)
                    area += overlapArea(bubble, part);
            }
            return area;
        };
        const Vec2 standing = root->getPosition();
        // Where the bubbles of `at` stay clear longest; of those, where they hide least of what stands beside now,
        // nearest where they stand. Where every place hides something now, where it hides least of the march and its
        // goal, then of the names.
        using Score = std::tuple<int, float, float, float, float>;
        struct Place {
            Vec2 move;
            Score score;
            int clear = 0;
        };
        const auto bestPlace = [&](const FileParts& at) {
            const Rect& parts = *at.parts;
            const float margin = std::clamp(std::min(parts.minX(), width - parts.maxX()), 0.0f, kClearGap);
            std::vector<Vec2> places;
            for (const float across : {0.0f, margin - parts.minX(), width - margin - parts.maxX()})
                for (float up = -parts.minY(); up <= height - parts.maxY(); up += kWayStep)
                    places.emplace_back(across, up);
            places.push_back(standing);
            std::optional<Place> best;
            for (const Vec2& move : places) {
                if (!fits(at, move))
                    continue;
                const int clear = clearFor(at, move);
                const std::pair<float, float> hiddenNow =
                    clear > 0 ? std::pair<float, float>() : hidden(at, move, 0, 0);
                const float distance = std::abs(move.x - standing.x) + std::abs(move.y - standing.y);
                const Score score{-clear, hiddenNow.first, hiddenNow.second, besideHidden(at, move), distance};
                if (!best || score < best->score)
                    best = Place{move, score, clear};
            }
            return best;
        };
        const auto atWidths = [&](const std::vector<float>& widths) {
            FileParts at = home;
            at.parts = home.others;
            at.bubbles.clear();
            for (size_t i = 0; i < widths.size(); ++i) {
                at.bubbles.push_back(boxAtHome(*home.bubbleNodes[i], widths[i]));
                at.parts = at.parts ? at.parts->united(at.bubbles.back()) : at.bubbles.back();
            }
            return at;
        };
        if (fits(home, standing) && clearFor(home, standing) > ahead)
            continue;
        // Where they move, they take their own width again. Only where no place leaves the way in sight at it for
        // more than a step do they try themselves narrower, a step at a time, each bubble no narrower than its texts
        // read whole at: the widest with a place that keeps the way in sight for the stretch ahead, else the place
        // that keeps it longest.
        std::vector<float> own;
        for (Node* bubble : home.bubbleNodes)
            own.push_back(ownWidthOf(*bubble));
        std::optional<Place> chosen = bestPlace(atWidths(own));
        std::vector<float> chosenWidths = own;
        if (!chosen || chosen->clear <= kNarrowWithin) {
            std::vector<float> narrowest;
            for (size_t i = 0; i < home.bubbleNodes.size(); ++i)
                narrowest.push_back(narrowestWidthOf(*home.bubbleNodes[i], own[i]));
            std::vector<float> widths = own;
            for (int narrowed = 1;; ++narrowed) {
                std::vector<float> next;
                for (size_t i = 0; i < own.size(); ++i)
                    next.push_back(std::max(own[i] - kNarrowStep * static_cast<float>(narrowed), narrowest[i]));
                if (next == widths)
                    break;
                widths = std::move(next);
                const std::optional<Place> best = bestPlace(atWidths(widths));
                if (best && (!chosen || best->score < chosen->score)) {
                    chosen = best;
                    chosenWidths = widths;
                }
                if (best && best->clear > ahead)
                    break;
            }
        }
        if (!chosen)
            continue;
        for (size_t i = 0; i < home.bubbleNodes.size(); ++i) {
            Node& bubble = *home.bubbleNodes[i];
            if (chosenWidths[i] != own[i] &&
                std::ranges::none_of(m_ownWidths, [&](const auto& kept) { return kept.first.get() == &bubble; }))
                m_ownWidths.emplace_back(&bubble, own[i]);
            layOutAtWidth(bubble, chosenWidths[i]);
        }
        root->setPosition(chosen->move);
    }
}

void CTutorialOverlay::giveTheBubblesTheirOwnWidth()
{
    for (const auto& [narrowed, own] : m_ownWidths)
        if (Node* bubble = narrowed.get())
            layOutAtWidth(*bubble, own);
    m_ownWidths.clear();
}

float CTutorialOverlay::ownWidthOf(engine::Node& bubble) const
{
    for (const auto& [narrowed, own] : m_ownWidths)
        if (narrowed.get() == &bubble)
            return own;
    return bubble.getContentSize().width;
}

float CTutorialOverlay::narrowestWidthOf(engine::Node& bubble, float own)
{
    const float standing = bubble.getContentSize().width;
    float narrowest = own;
    for (float width = own - kNarrowStep; width > 0; width -= kNarrowStep) {
        layOutAtWidth(bubble, width);
        if (!textsReadWhole(bubble))
            break;
        narrowest = width;
    }
    layOutAtWidth(bubble, standing);
    return narrowest;
}

void CTutorialOverlay::noteTheScreenBelow()
{
    m_screenBelow = nullptr;
    const Node* mainLayer = UIManager::singleton()->getMainLayer();
    if (!mainLayer || getParent() != mainLayer)
        return;
    // The layer's children are put in order only when it is drawn: the highest level below the overlay's.
    std::optional<int> highest;
    for (const Ref<Node>& child : mainLayer->getChildren()) {
        const auto* dialog = dynamic_cast<const IBaseDialog*>(child.get());
        const int level = child->getLocalZOrder();
        if (!dialog || child.get() == this || child.get() == s_tutorialUI || level >= getLocalZOrder() ||
            !child->isVisible() || dialog->isTouchTransparent() || !dialog->getRootNode() ||
            (highest && level < *highest))
            continue;
        highest = level;
        m_screenBelow = dialog->getRootNode();
    }
    if (Node* below = m_screenBelow.get())
        m_screenBelowAt = convertToNodeSpace(below->getWorldPosition());
}

void CTutorialOverlay::followTheScreenBelow()
{
    if (Node* below = m_screenBelow.get(); below && below->isRunning()) {
        const Vec2 at = convertToNodeSpace(below->getWorldPosition());
        const Vec2 moved = at - m_screenBelowAt;
        if (moved.x != 0 || moved.y != 0) {
            for (const auto& [id, reader] : m_layouts)
                if (Node* root = reader->getRootNode())
                    root->setPosition(root->getPosition() + moved);
            m_screenBelowAt = at;
        }
    }
}

bool CTutorialOverlay::hasPartOver(const Rect& box) const
{
    const Size screen = getContentSize();
    if (partOver(*this, box, screen.width * screen.height / 3))
        return true;
    bool over = false;
    forEachFigure([&](const Rect& figure) { over = over || figure.intersects(box); });
    return over;
}

void CTutorialOverlay::collectFigures(const Node& space, std::vector<Rect>& into) const
{
    forEachFigure([&](const Rect& figure) {
        const Vec2 from = space.convertToNodeSpace(figure.origin);
        const Vec2 to = space.convertToNodeSpace({figure.maxX(), figure.maxY()});
        into.emplace_back(Vec2(std::min(from.x, to.x), std::min(from.y, to.y)),
                          Size(std::abs(to.x - from.x), std::abs(to.y - from.y)));
    });
}

void CTutorialOverlay::forEachFigure(const std::function<void(const Rect&)>& take) const
{
    if (!isVisible())
        return;
    for (const auto& [id, reader] : m_layouts) {
        Node* root = reader->getRootNode();
        if (!root || !root->isVisible())
            continue;
        root->forEachDescendant([&](Node& node) {
            if (node.getTag() != kModelTag)
                return;
            for (const Node* walk = &node; walk && walk != root; walk = walk->getParent())
                if (!walk->isVisible())
                    return;
            // A figure's own box is that of its node; what it draws lies about its origin.
            Rect drawn;
            const Node* placed = &node;
            if (auto* figure = dynamic_cast<SkeletalModel*>(&node))
                drawn = figure->getPoseBox();
            else if (dynamic_cast<const Sprite3D*>(&node) && node.getParent()) {
                placed = node.getParent();
                drawn = Rect(Vec2(), placed->getContentSize());
            }
            if (drawn.isEmpty())
                return;
            const Mat4 toWorld = placed->getNodeToWorldTransform();
            Vec2 low = toWorld.transformPoint(drawn.origin);
            Vec2 high = low;
            for (const Vec2 corner : {Vec2(drawn.maxX(), drawn.minY()), Vec2(drawn.minX(), drawn.maxY()),
                                      Vec2(drawn.maxX(), drawn.maxY())}) {
                const Vec2 point = toWorld.transformPoint(corner);
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
            take(Rect(low, Size(high.x - low.x, high.y - low.y)));
        });
    }
}

void CTutorialOverlay::closeIfEmpty()
{
    if (m_layouts.empty())
        close();
}
