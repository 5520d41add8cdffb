/*
 * Opens the ring menus of a march and of its line on the world map, and moves the view to a march.
 * The line's menu has one entry, which leads on to the march's own menu; that one picks its
 * entries by who owns the march and then keeps the view on it. A march that isn't displayed, or
 * that runs on another server, is looked for first, with the menu left waiting as a pending
 * callback. Both menus share m_openMenu, so the old one is removed before a new one is built.
 * Callbacks keep the march id and look the march up again, since it can end while a menu is open.
 */
#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "UI/framework/menu/CPopMenuInfoVec.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/march/CMarchBackUI.h"
#include "app/audio/AudioManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/menu/MapCoordForPopMenu.h"
#include "map/menu/MapMenuRules.h"
#include "map/menu/MenuInfo_March.h"
#include "map/menu/MenuInfo_MarchLine.h"
#include "map/world/PackedTile.h"

namespace {

constexpr int kMarchMenuSound = 35;
/// The ring of a march menu rides on the march, above its figures.
constexpr int kMenuOnModelOrder = 10;
constexpr float kMenuOrder = 10;
// Finds the blink among a line's actions, so that it isn't started twice and can be stopped alone.
constexpr int kLineBlinkTag = 18476799;
// Length of a single fade; a full blink, out and in, takes two of these.
constexpr double kBlinkSeconds = 1;

engine::Vec2 tileOf(uint32_t packed)
{
    const PackedTile tile = PackedTile::of(packed);
    return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

/// Where a march is now, from its start, target and timing.
engine::Vec2 currentTile(const ModelMarchInfo& march)
{
    const engine::Vec2 from = tileOf(march.startTile);
    const engine::Vec2 to = tileOf(march.targetTile);
    const float total = march.getTotalTime();
    // A total of 0 gives the start tile instead of a division by zero, and the clamp holds an
    // overdue march on its target. From (10, 20) to (30, 20) with 10 of 40 seconds past, the share
    // is 0.25 and the result (15, 20).
    const float share = total > 0 ? std::clamp(march.getPastTime() / total, 0.0F, 1.0F) : 0.0F;
    return from + (to - from) * share;
}

// Judges by the first group alone; the empty test must come first, as front() needs at least one
// group.
bool carriesArmies(const ModelMarchInfo& march)
{
    return !march.groups.empty() && !march.groups.front().armies.empty();
}

} // namespace

// Works from the player's own march notices and not from the display, so it also finds a march
// that isn't drawn. For a march without a notice the view stays where it is.
void RurerevMap::focusOnMarch(uint64_t marchId)
{
    const auto notice = getOwnMarchNotices().find(marchId);
    if (notice == getOwnMarchNotices().end())
        return;
    const OWNER_MARCH_INFO& march = notice->second;
    const engine::Vec2 from{static_cast<float>(march.fromX), static_cast<float>(march.fromY)};
    const engine::Vec2 to{static_cast<float>(march.toX), static_cast<float>(march.toY)};
    const float total = march.getTotalTime();
    // While nothing is covered the march counts as standing on its start tile, however much time
    // has passed.
    const float share = march.covered == 0 || total <= 0 ? 0.0F : std::clamp(march.getPastTime() / total, 0.0F, 1.0F);
    focusPos(march.serverId, from + (to - from) * share);
}

void RurerevMap::onShowMarchMenu(engine::Node* widget, uint64_t marchId)
{
    if (!m_view.scrollView())
        return;
    // A castle at the touched point goes before the march. Calls with a null widget, from the line
    // menu and from the pending callback, have no touch point and skip this test.
    if (auto* tapped = dynamic_cast<engine::Widget*>(widget); tapped && checkShowCastle(tapped->getTouchPosition()))
        return;
    // Must come before followMarch below: the close callback of an earlier march menu ends the
    // following, and would cancel the new one if it ran later.
    removeMenu();

    const MarchDisplay::Entry* entry = m_marches ? m_marches->find(marchId) : nullptr;
    // The callback is stored before the view moves, so it is already waiting if that move brings
    // the march in.
    const auto reopenLater = [this, marchId] {
        setPendingCallback(marchId, [this](uint64_t id) { onShowMarchMenu(nullptr, id); });
        focusOnMarch(marchId);
    };
    if (!entry) {
        reopenLater();
        return;
    }
    CMarchModel* model = entry->model.get();
    if (!model)
        return;
    // A march of the player's that runs in another realm than the one shown is looked for there. The notice names
    // the realm by its id, so the own realm counts as its id here.
    const auto notice = getOwnMarchNotices().find(marchId);
    if (notice != getOwnMarchNotices().end() && notice->second.serverId != getCurrentServer()) {
        reopenLater();
        return;
    }

    const ModelMarchInfo& march = model->getMarchInfo();
    const PlayerUser* self = GetMainPlayer();
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    mapmenu::MarchFacts facts;
    facts.hasArmies = carriesArmies(march);
    facts.marchType = march.marchType;
    std::string ownerName;
    // Strangers keep the default owner and an empty name. The empty name is what later makes the
    // panel ask for it.
    if (self && march.ownerId == static_cast<uint64_t>(self->getJovID())) {
        facts.owner = mapmenu::MarchFacts::Owner::Self;
        ownerName = self->getName();
    } else if (league.isMember(march.ownerId)) {
        facts.owner = mapmenu::MarchFacts::Owner::LeagueMember;
        if (const SLeagueMemberSynInfo* member = league.getMember(march.ownerId))
            ownerName = member->name;
    }

    // Both tiles are copied now, so that the entries that jump there don't depend on the march
    // still existing when they are tapped.
    const engine::Vec2 target = tileOf(march.targetTile);
    const engine::Vec2 origin = tileOf(march.startTile);
    CPopMenuInfoVec entries;
    for (const eMapOperation operation : mapmenu::marchMenu(facts)) {
        switch (operation) {
        case eMapOperation::MarchDetails:
            // Closes the ring first, then does nothing more if the march has gone in the meantime.
            entries.add(operation, [this, marchId](engine::Widget*) {
                removeMenu();
                if (const MarchDisplay::Entry* shown = m_marches ? m_marches->find(marchId) : nullptr)
                    shown->model->showMarchInfo();
            });
            break;
        case eMapOperation::SpeedUpMarch:
            entries.add(operation, [this, marchId](engine::Widget* tapped) {
                removeMenu();
                doMarchSpeedUp(tapped, marchId);
            });
            break;
        case eMapOperation::RecallMarch:
            entries.add(operation, [this, marchId](engine::Widget*) {
                removeMenu();
                if (m_marches && m_marches->find(marchId))
                    CMarchBackUI::showUI(false, {.marchId = marchId});
            });
            break;
        case eMapOperation::GoToTarget:
            entries.add(operation, [this, target](engine::Widget*) {
                removeMenu();
                focusPos(m_shownServer, target);
            });
            break;
        case eMapOperation::GoToOrigin:
            entries.add(operation, [this, origin](engine::Widget*) {
                removeMenu();
                focusPos(m_shownServer, origin);
            });
            break;
        default:
            break;
        }
    }

    const engine::Vec2 now = currentTile(march);
    if (facts.owner == mapmenu::MarchFacts::Owner::Self && notice != getOwnMarchNotices().end() &&
        notice->second.serverId != getCurrentServer()) {
        focusPos(notice->second.serverId, now);
    }
    // The follow fraction is chosen by the squared distance in tiles, which saves a square root: a
    // march 3 tiles across and 4 down from the centre gives 25.
    const engine::Vec2 apart = m_view.centre() - now;
    float follow = mapmenu::marchFollowFraction(apart.x * apart.x + apart.y * apart.y);
    if (facts.owner == mapmenu::MarchFacts::Owner::Self && notice != getOwnMarchNotices().end() &&
        notice->second.serverId != getCurrentServer())
        follow = 1;

    // The close callback undoes what opening did to the view and to the model's order. The lookup
    // covers a march that was taken off while its ring was open.
    ModelPopMenu* menu = ModelPopMenu::create(
        [this, marchId] {
            followMarch(0, 0);
            // Back among the marches, under the name plates.
            if (const MarchDisplay::Entry* shown = m_marches ? m_marches->find(marchId) : nullptr)
                shown->model->setLocalZOrder(static_cast<int>(m_view.zBase()) + MarchDisplay::kModelOrder);
            onPopMenuRemoved();
        },
        entries);
    menu->setUserObject(engine::create<MapCoordForPopMenu>(-1, -1));
    m_openMenu = menu;

    // The ring travels with the march: it is a child of the model, which goes to the top of the layer, over the name
    // plates as every menu is, while the ring is open.
    if (engine::Node* layer = model->getParent()) {
        // Holds the model while it has no parent; without this reference it could be destroyed
        // between the removal and the addChild below.
        const engine::Ref<CMarchModel> keep(model);
        model->removeFromParent(false);
        layer->addChild(model, static_cast<int>(m_view.zBase() + kMenuOrder));
    }
    model->addChild(menu, kMenuOnModelOrder);
    // A child's position counts from the model's corner, so the anchor in points puts the ring on
    // the march's own position.
    menu->setPosition(model->getAnchorPointInPoints());
    // The ring keeps the size of every other menu's, whatever the march's own scale.
    if (const float scale = model->getScale(); scale > 0)
        menu->setScale(menuScale() / scale);

    MenuInfo_March* panel = MenuInfo_March::create();
    panel->setCoord(static_cast<int>(target.x), static_cast<int>(target.y));
    panel->setName(ownerName);
    panel->setExpedition(mapmenu::marchPurposeText(march.marchType), static_cast<int>(march.getRemainTime()));
    // Without a known name the model is asked for one. When the panel leaves, the same call is
    // made with null in place of the callback.
    if (ownerName.empty()) {
        panel->setOnExitCallback([this, marchId] {
            if (const MarchDisplay::Entry* shown = m_marches ? m_marches->find(marchId) : nullptr)
                shown->model->reqNameInfo(nullptr);
        });
        // The answer can arrive after the panel has closed; the weak reference then gives null and
        // the name is dropped.
        model->reqNameInfo([weak = engine::WeakRef<MenuInfo_March>(panel)](CMarchModel* named) {
            if (MenuInfo_March* shown = weak.get())
                shown->setName(mapmenu::nameWithLeague(named->getMarchInfo().ownerLeagueShortName,
                                                       named->getMarchInfo().ownerName));
        });
    }
    if (engine::Node* infoNode = menu->getInfoNode())
        infoNode->addChild(panel);
    // The view keeps the march where its ring and panel lie clear of the controls and the rows of troops out, as every
    // ring is brought into view, rather than right at the middle, where the panel could slide under the rows.
    const engine::Size window = engine::winSize();
    // The offset runs from the march to the middle of the window. In a window of 1000 by 600 with
    // the march at (700, 200) it is (-200, 100).
    const engine::Vec2 middle(window.width / 2, window.height / 2);
    followMarch(marchId, follow, menuShiftIntoView(middle - model->getWorldPosition()));
    AudioManager::singleton()->PlayEffect(kMarchMenuSound);
}

void RurerevMap::onShowLineMenu(engine::Vec2 point, uint64_t marchId)
{
    removeMenu();
    const MarchDisplay::Entry* entry = m_marches ? m_marches->find(marchId) : nullptr;
    if (!entry || !entry->model || !m_view.container())
        return;
    entry->model->presentModel();

    CPopMenuInfoVec entries;
    // Needs no removeMenu of its own, because onShowMarchMenu closes this menu before it builds
    // the next.
    entries.add(eMapOperation::MarchMenu, [this, marchId](engine::Widget*) { onShowMarchMenu(nullptr, marchId); });

    RurerevMapLine* line = entry->line.get();
    // A line that already blinks keeps its action; a second one would work on the same opacity.
    if (line && !line->getActionByTag(kLineBlinkTag)) {
        line->runAction(engine::act::repeatForever(engine::act::sequence(engine::act::fadeOut(kBlinkSeconds),
                                                                         engine::act::fadeIn(kBlinkSeconds))),
                        kLineBlinkTag);
    }

    ModelPopMenu* menu = ModelPopMenu::create(
        [this, marchId] {
            onPopMenuRemoved();
            // Another object may have been selected since, and its selection must stay.
            if (m_selectedObject == marchId)
                setSelectedObjectID(0);
            if (const MarchDisplay::Entry* shown = m_marches ? m_marches->find(marchId) : nullptr;
                shown && shown->line) {
                shown->line->stopActionByTag(kLineBlinkTag);
                // The blink can be stopped halfway through a fade, so full opacity is set by hand.
                shown->line->setOpacity(255);
            }
        },
        entries);
    menu->setUserObject(engine::create<MapCoordForPopMenu>(-1, -1));
    m_openMenu = menu;
    // The menu hangs in the container at the tapped point, so it keeps its place on the map while
    // the march moves on.
    menu->setPosition(m_view.container()->convertToNodeSpace(point));
    menu->setScale(menuScale());
    if (engine::Node* infoNode = menu->getInfoNode()) {
        MenuInfo_MarchLine* panel = MenuInfo_MarchLine::create();
        const ModelMarchInfo& march = entry->model->getMarchInfo();
        panel->setInfo(mapmenu::marchPurposeText(march.marchType), march.getRemainTime());
        infoNode->addChild(panel);
    }
    m_view.container()->addChild(menu, static_cast<int>(m_view.zBase() + kMenuOrder));
    // Comes after removeMenu: if the same line's menu was open before, its close callback has just
    // set the selection to 0.
    setSelectedObjectID(marchId);
}
