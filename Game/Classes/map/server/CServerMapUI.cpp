/*
 * Shows one page of servers as buildings inside a zoomable scroll view and draws the battles
 * between them and the player's server. Battles arrive by message, are stored per direction with
 * their end time, and are drawn only while that direction is switched on and the page holds the
 * player's server. A Kind gathers what belongs to one direction, so that attacks and defences
 * share the same code. Each drawn battle starts a timer that removes it from every store. The
 * control panel and this map talk only through callback lists for the line switches.
 */
#include "map/server/CServerMapUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Events.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/framework/touch/CUIWipeNode.h"
#include "base/CallbackList.h"
#include "base/Countdown.h"
#include "base/SSTimer.h"
#include "config/display/CImagePathConfig.h"
#include "config/enums/MapEnums.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CServerMapConfigManager.h"
#include "data/player/PlayerUser.h"
#include "map/server/CServerMapEvent.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapServer.h"
#include "net/MessageSubject.h"
#include "net/messages/serverMap.h"
#include "render/TexRepeateSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// These two switches are not members, so the player's choice outlives the dialog and a map opened
// later starts with it.
bool m_bShowMy = false;
bool m_bShowEnemy = false;

namespace {

// The highest slot number that is tried, itself included.
constexpr int kLastServerSlot = 100;
constexpr int kLastEventSlot = 30;
/// Marks the building that a slot holds.
constexpr int kBuildingTag = 10240;

using Lines = CServerMapMainUI::Lines;

CallbackList<Lines, bool>& linesShown()
{
    static CallbackList<Lines, bool> listeners;
    return listeners;
}

const CServerMapConfigManager& settings()
{
    return *CServerMapConfigManager::singleton();
}

int ownServer()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getServerId() : 0;
}

} // namespace

CServerMapUI::CServerMapUI()
{
    MessageSubject::singleton()->registerListener(this, &CServerMapUI::onSynLines);
    CServerMapMainUI::bindLinesSwitched(this, [this](CServerMapMainUI::Lines lines) {
        if (lines == CServerMapMainUI::Lines::Mine)
            onMainUIClickAttackBtn();
        else
            onMainUIClickDefBtn();
    });
}

CServerMapUI::~CServerMapUI()
{
    MessageSubject::singleton()->unregisterListener(this);
}

// Slots are optional: numbers that the layout lacks are skipped and have no entry. Server slots
// start hidden and appear once their building is filled, while event slots are visible from the
// start.
void CServerMapUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int slot = 0; slot <= kLastServerSlot; ++slot) {
        if (auto* layer = find.optional<engine::Widget>("m_pLayer_" + std::to_string(slot))) {
            m_mapServerLayer[slot] = layer;
            layer->setVisible(false);
        }
    }
    for (int slot = 0; slot <= kLastEventSlot; ++slot) {
        if (auto* layer = find.optional<engine::Widget>("m_pLayerBuild_" + std::to_string(slot))) {
            m_mapEventLayer[slot] = layer;
            layer->setVisible(true);
        }
    }
    find(m_pLineLayer, "m_pLayerServer");
    find(m_pFlagLayer, "m_pEffice");
}

// Moves the loaded layout from the dialog into a scroll view, inside a touch wrapper of the same
// size. The scroll view is built once, and its container gets the layout's size so that the whole
// map can be reached.
void CServerMapUI::initControls()
{
    engine::Node* root = getRootNode();
    if (!root)
        return;
    // This reference keeps the layout alive while it has no parent, between its removal and its
    // return under the touch wrapper.
    const engine::Ref<engine::Node> keep = root;
    root->removeFromParent(false);
    if (!m_pScrollView) {
        m_pScrollView = engine::create<engine::ScrollView>();
        m_pScrollView->setTouchEnabled(true);
        m_pScrollView->setBounceEnabled(false);
        if (engine::Node* layer = UIManager::singleton()->getMainLayer())
            m_pScrollView->setViewSize(layer->getContentSize());
        m_pScrollView->setAnchorPoint({0, 0});
        m_pScrollView->getContainer()->setPosition(0, 0);
        m_pTouchWrapper = CUIScrollViewTouchWrapper::create(m_pScrollView);
        m_pTouchWrapper->setAnchorPoint({0, 0});
        m_pTouchWrapper->setContentSize(root->getContentSize());
        m_pScrollView->addChild(m_pTouchWrapper);
        m_pScrollView->setContainerSize(root->getContentSize());
        m_pScrollView->setZoomLimits(settings().for_scal_min, settings().for_scal_max);
        addChild(m_pScrollView);
        m_pScrollView->setZoomScale(settings().for_scal_start);
    }
    root->setAnchorPoint({0, 0});
    root->setPosition(0, 0);
    m_pTouchWrapper->addChild(root);

    auto* wipeListener = engine::create<engine::Node>();
    addChild(wipeListener, 2);
    CUIWipeNode::listenTouchOn(wipeListener);
}

// The order matters: the new page is taken over first, then all server slots are hidden so that a
// shorter page leaves no buildings of the last one, and the lines come last because their ends are
// slots of the new page.
void CServerMapUI::initData(const ShowData& data)
{
    handleCustomData(data);
    hideAllLay();
    initData();
    showAttackLine();
    showDefLine();
}

// Pages share the same slots, so a building made for one page is filled again for the server that
// takes its slot on the next. The tag finds it; a slot without one gets a new building.
void CServerMapUI::updataUiData()
{
    const int own = ownServer();
    if (m_uiData.holds(own))
        moveScrollViewToBuidling(m_uiData.firstServer, m_uiData.slotOf(own));
    for (int server = m_uiData.firstServer; server <= m_uiData.lastServer; ++server) {
        engine::Widget* slot = getBuildingLay(m_uiData.slotOf(server));
        if (!slot)
            continue;
        auto* building = dynamic_cast<CServerMapServer*>(slot->getChildByTag(kBuildingTag));
        if (!building) {
            building = CServerMapServer::create(server);
            if (building)
                slot->addChild(building, 0, kBuildingTag);
        }
        // A server with no record or no configuration row keeps its slot hidden.
        slot->setVisible(building && building->refreshUI(server) == 1);
    }
    for (const auto& [eventId, slot] : m_mapEventLayer) {
        if (auto* event = dynamic_cast<CServerMapEvent*>(slot->getChildByTag(kBuildingTag)))
            event->refreshUI(eventId);
        else if ((event = CServerMapEvent::create(eventId))) {
            // The sample battles take the same path as attacks on the player's server that come
            // from the network.
            event->setShowBattles(guarded([this](const CMSG_SYNC_LAND_BATTLE& battles) { onSynDef(battles); }));
            slot->addChild(event, 0, kBuildingTag);
        }
    }
}

// Centres the view on a slot as far as the edges of the map allow; the first argument is not used.
void CServerMapUI::moveScrollViewToBuidling(int, int slot)
{
    engine::Widget* layer = getBuildingLay(slot);
    if (!layer || !m_pScrollView || !m_pScrollView->getContainer())
        return;
    const engine::Node& container = *m_pScrollView->getContainer();
    const engine::Vec2 apart = container.convertToWorldSpace({0, 0}) - layer->convertToWorldSpace({0, 0});
    // Subtracting the converted origin leaves a pure distance in the scroll view's own units.
    // Example at scale 1: a layer at (900, 700) in the container gives (-900, -700), and half of
    // an 800 by 600 view makes it (-500, -400) before clamping.
    const engine::Vec2 offset = m_pScrollView->convertToNodeSpace(apart) - m_pScrollView->convertToNodeSpace({0, 0});
    const engine::Size view = m_pScrollView->getViewSize();
    m_pScrollView->setContentOffset(
        m_pScrollView->clampContentOffset(offset + engine::Vec2{view.width / 2, view.height / 2}));
}

// The values follow the order of Kind's fields, and defendKind has to list its own in the same
// order. It is built anew for each use, so it sees the current switch and limits.
CServerMapUI::Kind CServerMapUI::attackKind()
{
    return {m_bShowMy,
            m_mapAttackData,
            m_mapAttackLines,
            m_mapAttackFlag,
            m_attackDrawn,
            settings().max_count_attack,
            settings().attack_icon,
            settings().attack_icon_scal,
            true};
}

CServerMapUI::Kind CServerMapUI::defendKind()
{
    return {m_bShowEnemy,
            m_mapDefendData,
            m_mapDefendLines,
            m_mapDefendFlag,
            m_defendDrawn,
            settings().max_count_defend,
            settings().defend_icon,
            settings().defend_icon_scal,
            false};
}

void CServerMapUI::onSynLines(const CMSG_SYNC_LAND_BATTLE& message)
{
    if (message.isAttack())
        onSynAttack(message);
    else
        onSynDef(message);
}

// Battles are stored even while their lines are switched off, so they can be drawn as soon as the
// player switches them on.
void CServerMapUI::onSynAttack(const CMSG_SYNC_LAND_BATTLE& message)
{
    storeBattles(attackKind(), message);
    showAttackLine();
}

void CServerMapUI::onSynDef(const CMSG_SYNC_LAND_BATTLE& message)
{
    storeBattles(defendKind(), message);
    showDefLine();
}

// The message names only the other server, so the player's own is filled in as the start of an
// attack or the target of a defence. The remaining time becomes an end time, so a battle drawn
// later still shows the right progress. With a limit of 3, five battles sent to an empty store
// leave three, and a further message adds one more.
void CServerMapUI::storeBattles(Kind kind, const CMSG_SYNC_LAND_BATTLE& message)
{
    const int own = ownServer();
    for (const CMSG_SYNC_LAND_BATTLE::SBattleInfo& battle : message.battles) {
        clientBattleInfo& stored = kind.data[createAndGetIndex()];
        stored.fromServer = kind.attack ? own : battle.serverId;
        stored.toServer = kind.attack ? battle.serverId : own;
        stored.totalSeconds = battle.totalSeconds;
        stored.endTime = endAfterSeconds(battle.remainingSeconds);
        // Checked after the insert, so that every message stores its first battle.
        if (static_cast<int>(kind.data.size()) >= kind.maxCount)
            break;
    }
}

void CServerMapUI::showAttackLine()
{
    showLines(attackKind());
}

void CServerMapUI::showDefLine()
{
    showLines(defendKind());
}

// Brings one direction in line with its switch, the stored battles and the page. It can be called
// repeatedly: battles already drawn are only made visible again, and new ones also get a flag, a
// line and a timer.
void CServerMapUI::showLines(Kind kind)
{
    if (!kind.shown) {
        setMapVisible(kind.lines, false);
        setMapVisible(kind.flags, false);
        showPanelIndicators(kind);
        return;
    }
    if (kind.data.empty())
        return;
    // Elsewhere the player's server has no slot to draw from. The battles stay stored and appear
    // when its page is back.
    if (!isInMySelfPage()) {
        hideAllFlagAndLines();
        return;
    }
    for (const auto& [index, battle] : kind.data) {
        setIndexNodeVisible(kind.flags, index, true);
        setIndexNodeVisible(kind.lines, index, true);
        // A battle whose flag or line could not be made keeps no entry for it, so whether it was drawn is kept apart.
        if (!kind.drawn.insert(index).second)
            continue;
        const int from = m_uiData.slotOf(battle.fromServer);
        const int to = m_uiData.slotOf(battle.toServer);
        if (engine::Node* flag =
                drawFlag(from, to, battle.totalSeconds, secondsUntil(battle.endTime), kind.icon, kind.iconScale))
            kind.flags[index] = flag;
        if (engine::Node* line = drawLine(from, to))
            kind.lines[index] = line;
        const bool attack = kind.attack;
        // The timer runs on the dialog and not on the flag, so a battle ends on time even if it
        // has no flag. It carries only the direction and the index, and expire finds the rest
        // again.
        runAction(engine::act::sequence(engine::act::delay(secondsUntil(battle.endTime)),
                                        engine::act::call([this, attack, index = index] { expire(attack, index); })));
    }
}

// Clears the index from all four stores. Left in data, the battle would count against the limit
// and could be drawn again.
void CServerMapUI::expire(bool attack, int index)
{
    Kind kind = attack ? attackKind() : defendKind();
    removeNode(kind.lines, index);
    removeNode(kind.flags, index);
    kind.data.erase(index);
    kind.drawn.erase(index);
}

// An index without an entry is fine, since a flag or line may never have been made. The node
// leaves the scene before its entry is dropped, because the entry is how it is found.
void CServerMapUI::removeNode(NodeMap& nodes, int index)
{
    const auto found = nodes.find(index);
    if (found == nodes.end())
        return;
    if (found->second)
        found->second->removeFromParent(true);
    nodes.erase(found);
}

void CServerMapUI::bindLinesShown(const CallbackOwner* owner, std::function<void(Lines lines, bool shown)> callback)
{
    linesShown().bind(owner, std::move(callback));
}

void CServerMapUI::showPanelIndicators(Kind kind) const
{
    linesShown().notify(kind.attack ? Lines::Mine : Lines::Enemy, kind.shown);
}

// Leaves the two switches alone, so the lines come back by themselves on the player's own page.
void CServerMapUI::hideAllFlagAndLines()
{
    for (const NodeMap* nodes : {&m_mapAttackLines, &m_mapAttackFlag, &m_mapDefendLines, &m_mapDefendFlag})
        setMapVisible(*nodes, false);
    linesShown().notify(Lines::Mine, false);
    linesShown().notify(Lines::Enemy, false);
}

// Returns null when a slot, the layer or the picture is missing, and showLines then stores no
// line.
TexRepeateSprite* CServerMapUI::drawLine(int fromSlot, int toSlot)
{
    const engine::Widget* source = getBuildingLay(fromSlot);
    const engine::Widget* target = getBuildingLay(toSlot);
    if (!source || !target || !m_pLineLayer)
        return nullptr;
    // The shift by one unit keeps the length above zero even when both slots are the same.
    const engine::Vec2 start = source->getPosition() + engine::Vec2{1, 1};
    const engine::Vec2 end = target->getPosition();
    const std::string path = CImagePathConfig::singleton()->getPath("main_map_ore_bar_0");
    TexRepeateSprite* line = path.empty() ? nullptr : TexRepeateSprite::create(path);
    if (!line)
        return nullptr;
    const engine::Vec2 apart = end - start;
    const float length = std::hypot(apart.x, apart.y);
    const float width = line->getContentSize().width;
    // Stretching and repeating by the same factor keeps the pattern at its natural size: 500 units
    // with a picture 50 wide give a scale of 10 and 10 repeats. The anchor at the middle of the
    // left edge makes the line grow from its start.
    const float repeats = width > 0 ? length / width : 0;
    line->setScaleX(repeats);
    line->setUVScale(repeats, 1);
    line->setUVSpeed(10, 0);
    line->setAnchorPoint({0, 0.5F});
    line->setPosition(start);
    // atan2 counts counter-clockwise in radians, while the rotation is set in degrees with the
    // opposite sign: a target up and to the right at equal distances gives -45.
    line->setRotation(-std::atan2(apart.y, apart.x) * 180 / std::numbers::pi_v<float>);
    // The colour tells the direction: a line that starts at the player's server has one, a line
    // from another server the other. Without a colour row the picture keeps its own.
    const bool fromOwn = fromSlot == m_uiData.slotOf(ownServer());
    const auto kind = fromOwn ? eMapMarchType::FromOwnServer : eMapMarchType::FromOtherServer;
    if (const ClientMapColorInfo* colour = CClientMapConfig::singleton()->getMarchLineColorInfo(kind))
        line->setColor(colour->colour);
    m_pLineLayer->addChild(line);
    return line;
}

engine::ImageView* CServerMapUI::drawFlag(int fromSlot, int toSlot, int totalSeconds, int remainingSeconds,
                                          const std::string& icon, float scale)
{
    const engine::Widget* source = getBuildingLay(fromSlot);
    const engine::Widget* target = getBuildingLay(toSlot);
    // A total of 0 would divide by zero in the share below.
    if (!source || !target || totalSeconds == 0 || !m_pFlagLayer)
        return nullptr;
    const engine::Vec2 from = source->getPosition();
    const engine::Vec2 to = target->getPosition();
    // The share still to go places the flag, measured back from the target: with 30 of 120 seconds
    // left and the target 400 units away, it starts at 300. It then moves for the remaining 30
    // seconds and arrives as the battle ends.
    const float share = static_cast<float>(remainingSeconds) / static_cast<float>(totalSeconds);
    auto* flag = engine::create<engine::ImageView>(icon);
    flag->setScale(scale);
    flag->setPosition(to - (to - from) * share);
    flag->runAction(engine::act::moveTo(std::max(0, remainingSeconds), to));
    m_pFlagLayer->addChild(flag);
    return flag;
}

// The switch flips first, because showAttackLine reads it. The panel is told afterwards in every
// case, since showLines returns without a report when no battles have arrived yet, as after the
// first tap.
void CServerMapUI::onMainUIClickAttackBtn()
{
    m_bShowMy = !m_bShowMy;
    showAttackLine();
    linesShown().notify(Lines::Mine, m_bShowMy);
}

void CServerMapUI::onMainUIClickDefBtn()
{
    m_bShowEnemy = !m_bShowEnemy;
    showDefLine();
    linesShown().notify(Lines::Enemy, m_bShowEnemy);
}

engine::Widget* CServerMapUI::getBuildingLay(int slot) const
{
    const auto found = m_mapServerLayer.find(slot);
    return found == m_mapServerLayer.end() ? nullptr : found->second;
}

bool CServerMapUI::isInMySelfPage() const
{
    return m_uiData.holds(ownServer());
}

// Touches the server slots only; the event buildings stay visible on every page.
void CServerMapUI::hideAllLay()
{
    for (const auto& [slot, layer] : m_mapServerLayer)
        layer->setVisible(false);
}

// The result speaks of the flag alone: false means that this battle has none, whether or not its
// line exists.
bool CServerMapUI::showAttackFlagAndLines(int index)
{
    setIndexNodeVisible(m_mapAttackLines, index, true);
    return setIndexNodeVisible(m_mapAttackFlag, index, true);
}

bool CServerMapUI::showdefFlagAndLines(int index)
{
    setIndexNodeVisible(m_mapDefendLines, index, true);
    return setIndexNodeVisible(m_mapDefendFlag, index, true);
}

void CServerMapUI::mouseEvent()
{
    // The listener is attached to the scroll view, so this has an effect only after initControls
    // has made it.
    if (!m_pScrollView)
        return;
    auto* wheel = engine::create<engine::WheelListener>();
    wheel->onWheel = [this](engine::Vec2, float notches) {
        onWheelEvent(notches);
        return true;
    };
    m_pScrollView->addListener(wheel);
}

// Only the sign of the movement counts, not its size: from scale 1 a positive turn gives 0.9 and
// any other gives 1.1. The steps multiply, so one each way ends at 0.99 and not exactly at the
// start.
void CServerMapUI::onWheelEvent(float delta)
{
    if (m_pScrollView)
        m_pScrollView->setZoomScale(m_pScrollView->getZoomScale() * (delta > 0 ? 0.9F : 1.1F));
}

void setMapVisible(const CServerMapUI::NodeMap& nodes, bool visible)
{
    for (const auto& [index, node] : nodes)
        safeVisible(node, visible);
}

// Returns false when the index has no entry, so a caller can tell a missing node from one that was
// switched.
bool setIndexNodeVisible(const CServerMapUI::NodeMap& nodes, int index, bool visible)
{
    const auto found = nodes.find(index);
    if (found == nodes.end())
        return false;
    safeVisible(found->second, visible);
    return true;
}
