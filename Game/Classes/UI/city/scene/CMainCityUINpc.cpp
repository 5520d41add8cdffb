// The townspeople of the city scene: the two who offer help, the figures that stand about and those that walk.
#include "Engine/actions/Actions.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/Animate3D.h"
#include "Engine/scene/Director.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/npc/CNpcHelpUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/scene/NpcTalkCell.h"
#include "UI/framework/actions/FullScreenFollow.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "base/SSString.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "render/EasySprite3D.h"
#include "tutorial/GuideHole.h"

#include <charconv>

namespace {

/// The tag of a walking figure's holder under its path node, and of the figure under the holder.
constexpr int kFigureTag = 102400;
/// Keeps the two help bubbles from showing in step.
constexpr float kSecondBubbleOffset = 0.1F;

enum NpcKind : int { kMage = 1, kWarrior = 2 };

const CClientGlobalConfig& settings()
{
    return *CClientGlobalConfig::singleton();
}

/// The figure of a row, not yet placed.
EasySprite3D* createFigure(const NpcMainCity3DData& row, engine::Node*& holder)
{
    EasySprite3D* sprite = EasySprite3D::create(row.path);
    if (!sprite)
        return nullptr;
    holder = engine::create<engine::Node>();
    holder->setPosition(row.node_x, row.node_y);
    sprite->setRotation3D({row.rotation3d_x, row.rotation3d_y, row.rotation3d_z});
    sprite->setScale(row.scal);
    sprite->setPosition(row.pos_x, row.pos_y);
    return sprite;
}

engine::Action* animateFrames(const EasySprite3D& sprite, const NpcMainCity3DData& row, int first, int last)
{
    auto* animation = engine::create<engine::Animate3D>(sprite.getModel(), first, last, static_cast<float>(row.fps));
    if (animation)
        animation->setSpeed(row.speed);
    return animation;
}

/// The main screen's side buttons stand over the city: a bubble that its townsperson brings under them steps aside,
/// so that its words are read whole rather than cut by the buttons. `buttons` is the bubble's own list of their
/// boxes, kept from frame to frame so that a frame at rest allocates nothing.
void keepClearOfTheSideButtons(NpcTalkCell& bubble, std::vector<engine::Rect>& buttons)
{
    const engine::Node* root = bubble.getRootNode();
    const CMainUI* main = CMainUI::_getDialog();
    engine::Node* parent = bubble.getParent();
    engine::Node* screen = engine::Director::instance().getRunningScene();
    if (!root || !main || !parent || !screen || !bubble.isVisible())
        return;
    buttons.clear();
    main->addBoxesOverTheMap(buttons);
    const float step = bubbleSideStep(root->getWorldBoundingBox(), buttons, screen->getContentSize().width);
    if (step == 0)
        return;
    const engine::Vec2 at = parent->convertToWorldSpace(bubble.getPosition());
    bubble.setPosition(parent->convertToNodeSpace(at + engine::Vec2(step, 0)));
}

} // namespace

void CMainCityUI::initNpcHelp()
{
    const float hidden = static_cast<float>(settings().NpcHelp.time_second_hide);
    const float shown = static_cast<float>(settings().NpcHelp.time_second);
    addHelpTalk(m_npcAnchors.townsman, "build_help_title1", kWarrior, {hidden, shown});
    addHelpTalk(m_npcAnchors.priest, "build_help_title2", kMage,
                {hidden + kSecondBubbleOffset, shown + kSecondBubbleOffset});
}

void CMainCityUI::addHelpTalk(engine::Node* anchor, const char* textId, int npcKind, BubbleTimes times)
{
    if (!anchor || !anchor->getParent() || !m_scrollView)
        return;
    const auto offer = [npcKind] { CNpcHelpUI::showUI(false, {.npcKind = npcKind, .step = 1}); };

    auto* wrapper = CUIScrollViewTouchWrapper::create(m_scrollView);
    auto* area = engine::create<engine::Widget>();
    area->setContentSize(anchor->getContentSize());
    area->setAnchorPoint(anchor->getAnchorPoint());
    area->setPosition(anchor->getPosition());
    area->onClick(offer);
    anchor->getParent()->addChild(wrapper);
    wrapper->addChild(area);

    NpcTalkCell* bubble = NpcTalkCell::createCell(textId);
    bubble->setOnTap(offer);
    anchor->addChild(bubble);
    bubble->runAction(FullScreenFollow::create(anchor, engine::Rect{}));
    bubble->runAction(engine::act::repeatForever(engine::act::sequence(
        engine::act::hide(), engine::act::delay(times.hidden), engine::act::show(), engine::act::delay(times.shown))));
    // While the tutorial's guide points into the city, a bubble over its hole or hand would hide what the guide
    // points at and take the tap meant for it: the bubble stays out of sight there until the guide moves on.
    bubble->scheduleFrameEnd("keepOffTheGuide", [bubble, buttons = std::vector<engine::Rect>()]() mutable {
        // Sideways from the buttons first: the names then have the last word, as the bubble rises over them.
        keepClearOfTheSideButtons(*bubble, buttons);
        if (const CMainCityUI* city = CMainCityUI::_getDialog())
            city->keepClearOfTheNames(*bubble);
        if (engine::Node* root = bubble->getRootNode()) {
            const engine::Rect hole = guide_hole::now();
            root->setVisible(hole.isEmpty() || !root->getWorldBoundingBox().intersects(hole));
        }
    });
}

void CMainCityUI::refreshAll3DNpc()
{
    if (!m_waterNode)
        return;
    CBuildingDataManager& buildings = *CBuildingDataManager::singleton();
    for (const auto& [id, row] : settings().npcs) {
        if (m_placedNpcs.contains(id) || (row.buildIndex != 0 && !buildings.getBuilding(row.buildIndex)))
            continue;
        engine::Node* holder = nullptr;
        EasySprite3D* sprite = createFigure(row, holder);
        if (!sprite)
            continue;
        holder->addChild(sprite);
        m_waterNode->addChild(holder);
        std::vector<engine::Action*> rounds;
        for (const NumberValue& range : row.action) {
            if (engine::Action* round = animateFrames(*sprite, row, range.first, range.second))
                rounds.push_back(round);
        }
        if (!rounds.empty())
            sprite->runAction(engine::act::repeatForever(engine::act::sequence(rounds)));
        m_placedNpcs.insert(id);
    }
}

void CMainCityUI::init3dMoveNpc()
{
    engine::Node* city = getRootNode();
    if (!city)
        return;
    for (const MoveNpcData& row : settings().movingNpcs) {
        engine::Node* parent = city->findDescendant(row.main_city_parent_name);
        if (!parent)
            continue;
        auto reader = std::make_shared<SimpleCSReader>();
        engine::Timeline* timeline = nullptr;
        engine::Node* path = reader->Read(row.csb_path, &timeline);
        if (!path)
            continue;
        for (const auto& [nodeName, npcId] : row.npcIdsByNode) {
            const NpcMainCity3DData* figure = settings().getNpcData(npcId);
            engine::Node* walker = path->findDescendant(nodeName);
            if (m_placedNpcs.contains(npcId) || !walker || !figure)
                continue;
            engine::Node* holder = nullptr;
            EasySprite3D* sprite = createFigure(*figure, holder);
            if (!sprite)
                continue;
            holder->addChild(sprite, 0, kFigureTag);
            walker->addChild(holder, 0, kFigureTag);
            sprite->setConfigId(npcId);
            m_placedNpcs.insert(npcId);
        }
        if (timeline && dynamic_cast<engine::Widget*>(path)) {
            engine::WeakRef<engine::Node> weakPath = path;
            timeline->setFrameEventCallback(guarded([this, weakPath](const std::string& event) {
                if (engine::Node* root = weakPath)
                    onNpcCallBack(root, event);
            }));
        }
        parent->addChild(path);
        // The reader keeps the path's timeline alive for as long as the path is shown.
        path->setOnExitCallback([reader]() mutable { reader.reset(); });
    }
}

void CMainCityUI::onNpcCallBack(engine::Node* pathNode, const std::string& event)
{
    if (!pathNode)
        return;
    // The event is read in place: a walker turns a few times a minute while the city is otherwise at rest.
    std::array<std::string_view, 4> parts;
    size_t count = 0;
    std::string_view rest = event;
    for (;;) {
        if (count == parts.size())
            return;
        const size_t end = rest.find('_');
        parts[count++] = rest.substr(0, end);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    if (count != parts.size())
        return;
    const auto number = [](std::string_view text) {
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    struct Turn {
        CMainCityUI* city;
        int script, first, last;
        void operator()(engine::Node& walker) const
        {
            engine::Node* holder = walker.getChildByTag(kFigureTag);
            auto* sprite = holder ? dynamic_cast<EasySprite3D*>(holder->getChildByTag(kFigureTag)) : nullptr;
            if (sprite)
                city->move3DNpc(sprite, script, first, last);
        }
    };
    const Turn turn{this, number(parts[1]), number(parts[2]), number(parts[3])};
    // The first part names the walker that the event is for; without such a node, every walker of the path turns.
    if (engine::Node* named = pathNode->findDescendant(parts[0]))
        turn(*named);
    else
        pathNode->forEachDescendant([&turn](engine::Node& node) {
            if (node.getChildByTag(kFigureTag) && node.getParent() && !node.getParent()->getChildByTag(kFigureTag))
                turn(node);
        });
}

void CMainCityUI::move3DNpc(EasySprite3D* sprite, int script, int firstFrame, int lastFrame)
{
    if (!sprite)
        return;
    const NpcMainCity3DData* row = settings().getNpcData(sprite->getConfigId());
    const NpcMainCityScript* facing = settings().getNpcScript(script);
    if (!row || !facing)
        return;
    // Each walker goes between the same few loops of frames, so each loop is made once and run again.
    engine::Ref<engine::Action>& loop = m_npcLoops[{sprite->getConfigId(), firstFrame, lastFrame}];
    if (!loop)
        if (engine::Action* animation = animateFrames(*sprite, *row, firstFrame, lastFrame))
            loop = engine::act::repeatForever(animation);
    if (loop) {
        sprite->stopAllActions();
        sprite->runAction(loop.get());
    }
    sprite->setRotation3D({facing->rotation3d_x, facing->rotation3d_y, facing->rotation3d_z});
}
