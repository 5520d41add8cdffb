/*
 * Shows one march on the world map as rows of figures, a hero with soldiers, that move, fade at
 * the ends of the way and fight. Armies are stored at creation and become figures in presentModel,
 * while a march with a single soldier model is built at once. Places come from layouts:
 * makeFormation loads them, useSlot and formationPoint read them, addFigure fills them and
 * finishFormation ends the work. Fades share one tag, so a new phase can stop those of the last.
 * Names for the dialog are gathered before it opens.
 */
#include "map/march/CMarchModel.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/march/MarchInfoUI.h"
#include "config/display/CModelConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/troop/SoldierConfig.h"
#include "data/league/LeagueDataManager.h"
#include "map/march/FormationSlots.h"
#include "map/model/CModel.h"
#include "map/model/CachedCSB.h"
#include "map/model/MapCastleBaseModel.h"
#include "map/model/MapModelCache.h"
#include "map/model/ScreenDirection.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <numbers>

namespace {

constexpr const char* kArmyLine = "hero/line/army_line_5.csb";
constexpr const char* kHeroLine = "hero/line/hero_line_1.csb";
/// Soldiers from which an army fills every point of its line.
constexpr uint32_t kFullLine = 100;
/// Figures that carry particles which must stay where they were emitted.
constexpr const char* kTrailingFigures[] = {"scene/map_trans.csb", "resource/scene/modle_spy.csb",
                                            "resource/scene/modle_gather.csb"};

engine::Vec2 tileToNode(engine::Vec2 tile)
{
    return RurerevMap::getInstance()->convertTileCoordToNodeCoord(tile);
}

float lengthOf(engine::Vec2 vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// A uniform share from 0 to 1 in 4096 steps; the randomness is only for looks.
float randomShare()
{
    return static_cast<float>(lrand48() & 0xFFF) / 4095.0F;
}

void stopFades(engine::Node* figure)
{
    if (figure)
        figure->stopActionByTag(CMarchModel::kFadeTag);
}

/// Runs on the hero and a copy on each soldier.
void runOnRow(const CMarchModel::MarchModelInfo& row, const std::function<engine::Action*()>& make)
{
    // The factory is called once per figure, because one action object cannot run on several
    // nodes. The hero must not be null; doMove and runAttackAction pass over rows without one
    // before they come here.
    row.hero->runAction(make(), CMarchModel::kFadeTag);
    for (CModel* soldier : row.soldiers)
        soldier->runAction(make(), CMarchModel::kFadeTag);
}

} // namespace

CMarchModel::~CMarchModel() = default;

CMarchModel* CMarchModel::create(engine::ScrollView* scrollView, engine::Node* parent,
                                 const std::vector<SMarchArmyInfo>& armies, const std::string& face, float angle,
                                 const ClickCallback& onClick)
{
    auto* march = engine::create<CMarchModel>(scrollView);
    march->initModel(armies, face, angle, onClick);
    if (parent)
        parent->addChild(march);
    return march;
}

CMarchModel* CMarchModel::create(engine::ScrollView* scrollView, engine::Node* parent, int soldierModelId,
                                 const std::string& face, float angle, const ClickCallback& onClick)
{
    auto* march = engine::create<CMarchModel>(scrollView);
    march->initModel(soldierModelId, face, angle, onClick);
    if (parent)
        parent->addChild(march);
    return march;
}

// Shared first step of both initModel forms. It sets the face, the heading, the turn and the click
// callback that makeFormation, addFigure and useSlot read, so it has to run before them.
void CMarchModel::initWidget(const std::string& face, float angle, const ClickCallback& onClick)
{
    m_face = face;
    if (!m_modelLayer)
        m_modelLayer = add<engine::Widget>();
    // The angle comes in radians and the layouts turn in degrees: 0 gives 180, and half of pi
    // gives 180 - 90 = 90.
    m_rotation = 180.0F - angle * 180.0F / std::numbers::pi_v<float>;
    m_heading = screenDirection(angle);
    m_rows.clear();
    m_onClick = onClick;
}

void CMarchModel::initModel(const std::vector<SMarchArmyInfo>& armies, const std::string& face, float angle,
                            const ClickCallback& onClick)
{
    initWidget(face, angle, onClick);
    m_armies = armies;
}

void CMarchModel::initModel(int soldierModelId, const std::string& face, float angle, const ClickCallback& onClick)
{
    initWidget(face, angle, onClick);
    const Formation formation = makeFormation();
    if (!formation.armySlots.empty() && formation.armySlots[0]) {
        useSlot(formation, formation.armySlots[0]);
        const SceneModelInfo* info = CModelConfig::singleton()->getSoldierInfo(soldierModelId);
        const engine::Node* point = formation.heroPoints.empty() ? nullptr : formation.heroPoints[0];
        if (info && point && !info->models.empty()) {
            const std::string& file = info->models.front().file;
            CModel* figure = addFigure(file, formationPoint(*point, *formation.root), *info);
            const bool trails = std::ranges::any_of(kTrailingFigures, [&](const char* name) { return file == name; });
            if (figure && trails) {
                // Measured against the scroll view's container, emitted particles stay on the map
                // while the figure moves on. A system that already has a reference node keeps it.
                for (const auto& [name, node] : figure->getAllNodes()) {
                    auto* particles = dynamic_cast<engine::ParticleSystem*>(node.get());
                    if (particles && !particles->getReferenceNode() && getScrollView())
                        particles->setReferenceNode(getScrollView()->getContainer());
                }
            }
        }
    }
    finishFormation(formation);
}

// The collectors go in by std::ref, so that createNode fills these objects and not copies; slots()
// is read afterwards. The army line is turned before any point is measured. The hero line is not
// put under the root here: useSlot hangs it into a slot.
CMarchModel::Formation CMarchModel::makeFormation()
{
    Formation formation;
    formation.root = engine::makeRef<engine::Node>();
    FormationSlots armySlots("p_");
    formation.armyLine = CachedCSB::getInstance().createNode(kArmyLine, std::ref(armySlots));
    if (formation.armyLine) {
        formation.armyLine->setRotation(m_rotation);
        formation.root->addChild(formation.armyLine);
    }
    FormationSlots heroPoints("p_");
    formation.heroLine = CachedCSB::getInstance().createNode(kHeroLine, std::ref(heroPoints));
    formation.armySlots = armySlots.slots();
    formation.heroPoints = heroPoints.slots();
    return formation;
}

// One hero line serves all armies and moves from slot to slot. formationPoint therefore gives an
// army's places only between this call for its slot and the next call.
void CMarchModel::useSlot(const Formation& formation, engine::Node* slot)
{
    if (!formation.heroLine)
        return;
    // Keeps the line alive between leaving its old parent and joining the slot; without it, the
    // removal could release the last reference.
    const engine::Ref<engine::Node> keep(formation.heroLine);
    formation.heroLine->removeFromParent(false);
    formation.heroLine->setPosition(slot->getAnchorPointInPoints());
    slot->addChild(formation.heroLine);
    if (m_onClick) {
        if (auto* widget = dynamic_cast<engine::Widget*>(slot)) {
            widget->setTouchEnabled(true);
            widget->setClickCallback([onClick = m_onClick](engine::Widget* sender) { onClick(sender); });
            m_touchTargets.push_back(widget);
        }
    }
}

engine::Vec2 CMarchModel::formationPoint(const engine::Node& point, const engine::Node& root)
{
    // Going through world space into the root's space counts the turns of the army line and the
    // slot, but not the root's own scale. Subtracting two converted tiles drops the map's origin
    // and leaves an offset from the march. It is origin minus tile, so the formation is mirrored
    // through the march's centre.
    const engine::Vec2 inRoot = root.convertToNodeSpace(point.convertToWorldSpace({0, 0}));
    const engine::Vec2 tile{inRoot.x / kFormationScale, inRoot.y / kFormationScale};
    return tileToNode({0, 0}) - tileToNode(tile);
}

CModel* CMarchModel::addFigure(const std::string& file, engine::Vec2 place, const SceneModelInfo& info)
{
    CModel* figure = MapModelCache::getInstance().createModel(file);
    if (!figure)
        return nullptr;
    figure->changeFace(m_face, 0);
    figure->setDirection(m_heading);
    const SceneModelInfo::Item* entry = info.getModelByType(SceneModelInfo::Item::kMainModel);
    const engine::Vec2 offset = entry ? engine::Vec2(entry->offset_x, entry->offset_y) : engine::Vec2();
    figure->setPosition(place + offset);
    figure->setScale(info.Scale);
    figure->setTimeSpeed(randomAnimationSpeed());
    // A lower figure gets the higher order: a y of 0.5 gives -500 and a y of -0.25 gives 250. The
    // factor keeps small differences in height from vanishing in the cut to int.
    m_modelLayer->addChild(figure, static_cast<int>(-1000.0F * figure->getPosition().y));
    addExtraModel(figure);
    if (info.Effect != 0) {
        engine::WeakRef<CModel> weak(figure);
        figure->setFrameEventListener([this, weak, &info](const std::string& event) {
            if (CModel* live = weak.get())
                onFrameEvent(live, &info, event);
        });
    }
    return figure;
}

// The result includes the hero's point. With 9 points, 50 soldiers give (9 + 1) / 2 = 5 and 500
// soldiers give 9; presentModel starts at point 1, so these are 4 and 8 soldier figures.
int CMarchModel::figurePointsUsed(int points, uint32_t soldiers)
{
    if (soldiers == 0)
        return 0;
    return soldiers > kFullLine ? points : (points + 1) / 2;
}

// Turns the stored armies into rows. Armies beyond the slots, and those whose slot, hero or hero
// model is missing, get no row. When no soldier model is found for the hero's Army and the soldier
// level, the row has the hero alone.
void CMarchModel::presentModel()
{
    if (isPresented())
        return;
    const Formation formation = makeFormation();
    for (size_t army = 0; army < m_armies.size() && army < formation.armySlots.size(); ++army) {
        engine::Node* slot = formation.armySlots[army];
        if (!slot)
            continue;
        useSlot(formation, slot);
        const SMarchArmyInfo& record = m_armies[army];
        const HeroCfgInfo* hero = HeroConfig::singleton()->getHeroCfgInfoByID(static_cast<int>(record.heroId));
        const SceneModelInfo* heroInfo = hero ? CModelConfig::singleton()->getHeroInfo(hero->ModelID) : nullptr;
        if (!heroInfo || heroInfo->models.empty())
            continue;
        MarchModelInfo row;
        const auto& points = formation.heroPoints;
        if (!points.empty() && points[0]) {
            row.hero = addFigure(heroInfo->models.front().file, formationPoint(*points[0], *formation.root), *heroInfo);
            if (row.hero)
                row.distance = lengthOf(row.hero->getPosition());
        }
        const SoldierLvCfg* soldier = SoldierConfig::singleton()->getSoldierLvCfgInfo(hero->Army, record.soldierLevel);
        const SceneModelInfo* soldierInfo =
            soldier ? CModelConfig::singleton()->getSoldierInfo(soldier->ModelID) : nullptr;
        if (soldierInfo && !soldierInfo->models.empty()) {
            const int used = figurePointsUsed(static_cast<int>(points.size()), record.soldierCount);
            for (int point = 1; point < used; ++point) {
                if (!points[static_cast<size_t>(point)])
                    continue;
                CModel* figure =
                    addFigure(soldierInfo->models.front().file,
                              formationPoint(*points[static_cast<size_t>(point)], *formation.root), *soldierInfo);
                if (figure)
                    row.soldiers.push_back(figure);
            }
        }
        m_rows.push_back(std::move(row));
    }
    // Opacity has to reach the child nodes, or a fade of an extra model would leave its parts
    // fully visible. Hidden nodes are left as they are.
    for (CModel* figure : m_extraModels) {
        CUIWalkForNodes(figure, [](engine::Node* node) {
            if (node->isVisible())
                node->setCascadeOpacityEnabled(true);
        });
    }
    finishFormation(formation);
}

// Must come after the last formationPoint: turning and scaling the army line would shift the
// points that are measured through it. The root then joins the layer, and with it the slots that
// useSlot made touchable.
void CMarchModel::finishFormation(const Formation& formation)
{
    formation.root->setScale(1, -0.5F);
    if (formation.armyLine) {
        formation.armyLine->setRotation(formation.armyLine->getRotation() - 45.0F);
        formation.armyLine->setScale(-2.3F, 2.3F);
    }
    m_modelLayer->addChild(formation.root);
}

// presentModel has to run before this, since the start point is set only for two rows or more;
// with fewer it keeps its old value. doMove measures from this point which rows have already set
// out.
void CMarchModel::initMarchInfo(ModelMarchInfo info)
{
    m_marchInfo = std::move(info);
    if (m_rows.size() >= 2)
        m_startPoint = tileToNode({float(m_marchInfo.startX()), float(m_marchInfo.startY())});
}

// Starts a move in place of any running one; stopping that one also drops its onArrive. Rows
// appear one after another, each when the march is as far from the start point as the row's
// distance. With arriving set, they also fade out one after another near the target.
void CMarchModel::doMove(engine::Vec2 from, engine::Vec2 to, float seconds, std::function<void()> onArrive,
                         bool arriving)
{
    stopActionByTag(kMoveTag);
    setPosition(from);
    const float way = lengthOf(to - from);
    // A move of no time, or from the target itself, has no speed to divide by: it happens at once.
    const float speed = seconds > 0 && way > 0 ? way / seconds : 0;
    float fadeStart = 0.1F;
    // The aim moves on by the longest row distance while the time stays the same. From 0 to 100 in
    // 10 seconds with a longest distance of 20, the speed is 10, the aim 120 and fadeStart 10 - 20
    // / 10 = 8. The row at 20 then waits 8 + 2 = 10 seconds, a row at 5 waits 8.5.
    if (arriving && way > 0) {
        float longest = 0;
        for (const MarchModelInfo& row : m_rows)
            longest = std::max(longest, row.distance);
        to = to + (to - from) * (longest / way);
        if (speed > 0)
            fadeStart = std::max(0.1F, seconds - longest / speed);
    }
    std::vector<engine::Action*> steps{engine::act::moveTo(std::max(seconds, 0.0F), to)};
    if (onArrive)
        steps.push_back(engine::act::call(std::move(onArrive)));
    runAction(engine::act::sequence(steps), kMoveTag);

    if (m_rows.empty())
        return;
    const float behind = lengthOf(from - m_startPoint);
    for (const MarchModelInfo& row : m_rows) {
        if (!row.hero)
            continue;
        const float rowDistance = row.distance;
        const auto fadeOut = [=]() -> engine::Action* {
            const float wait = fadeStart + (speed > 0 ? rowDistance / speed : 0);
            return engine::act::sequence(engine::act::delay(wait), engine::act::fadeOut(kFadeSeconds));
        };
        // Fades of an earlier move would otherwise go on changing the opacity that is set below.
        stopFades(row.hero);
        for (CModel* soldier : row.soldiers)
            stopFades(soldier);
        if (behind < rowDistance) {
            // With a speed of 8, a row at distance 20 and 4 covered so far, the wait is (20 - 4) /
            // 8 = 2 seconds. Without a speed the row appears at once.
            const float wait = speed > 0 ? (rowDistance - behind) / speed : 0;
            const auto reveal = [=]() -> engine::Action* {
                engine::Action* in = engine::act::sequence(engine::act::delay(wait), engine::act::show(),
                                                           engine::act::fadeIn(kFadeSeconds));
                return arriving ? engine::act::spawn(in, fadeOut()) : in;
            };
            row.hero->setVisible(false);
            row.hero->setOpacity(0);
            for (CModel* soldier : row.soldiers) {
                soldier->setVisible(false);
                soldier->setOpacity(0);
            }
            runOnRow(row, reveal);
        } else {
            if (arriving)
                runOnRow(row, fadeOut);
            row.hero->setOpacity(255);
            row.hero->setVisible(true);
            for (CModel* soldier : row.soldiers) {
                soldier->setOpacity(255);
                soldier->setVisible(true);
            }
        }
    }
}

void CMarchModel::markDirty(bool dirty)
{
    if (!m_attacking)
        m_marchInfo.dirty = dirty;
}

// Sends the rows from marching order to their places for the attack. Rows still hidden or partly
// faded are shown first, since a fade that is merely stopped would leave them so. Without a layout
// the figures stay where they are, yet the march counts as attacking, and markDirty has no effect
// from then on.
void CMarchModel::runAttackAction(engine::Node* target, const std::string& attackLayout)
{
    for (const MarchModelInfo& row : m_rows) {
        if (!row.hero || (row.hero->isVisible() && row.hero->getOpacity() == 255))
            continue;
        const float seconds = float(row.hero->getOpacity()) / 255.0F * 0.2F;
        row.hero->stopActionByTag(kFadeTag);
        row.hero->setVisible(true);
        for (CModel* soldier : row.soldiers) {
            soldier->stopActionByTag(kFadeTag);
            soldier->setVisible(true);
        }
        runOnRow(row, [seconds] { return engine::act::fadeIn(seconds); });
    }
    m_attackTarget = target;

    std::deque<engine::Node*> melee;
    std::deque<engine::Node*> ranged;
    FormationSlots meleeSlots("a_");
    FormationSlots rangedSlots("b_");
    engine::Node* layout = CachedCSB::getInstance().createNode(attackLayout, [&](engine::Node& node) {
        meleeSlots(node);
        rangedSlots(node);
    });
    if (!layout) {
        m_attacking = true;
        return;
    }
    for (engine::Node* slot : meleeSlots.slots()) {
        if (slot)
            melee.push_back(slot);
    }
    for (engine::Node* slot : rangedSlots.slots()) {
        if (slot)
            ranged.push_back(slot);
    }
    layout->setRotation(m_rotation);
    m_modelLayer->addChild(layout);

    const RurerevMap& map = *RurerevMap::getInstance();
    for (size_t index = 0; index < m_rows.size() && index < m_armies.size(); ++index) {
        const MarchModelInfo& row = m_rows[index];
        const HeroCfgInfo* hero = HeroConfig::singleton()->getHeroCfgInfoByID(static_cast<int>(m_armies[index].heroId));
        if (!hero)
            continue;
        // Heroes with a Range of 1 draw from the b_ slots, all others from the a_ slots, in the
        // order of the rows. When a queue has run out, the row keeps its place.
        auto& queue = hero->Range == 1 ? ranged : melee;
        if (queue.empty())
            continue;
        engine::Node* slot = queue.front();
        queue.pop_front();
        FormationSlots points("p_");
        engine::Node* line = CachedCSB::getInstance().createNode(hero->attack_line, std::ref(points));
        if (!line)
            continue;
        const engine::Vec2 at = slot->getPosition();
        // Turns the line towards the layout's origin: a slot at (0, 5) gives an atan2 of -90
        // degrees and so a rotation of 90.
        line->setRotation(-(std::atan2(-at.y, -at.x) * 180.0F / std::numbers::pi_v<float>));
        slot->addChild(line);
        std::vector<CModel*> figures{row.hero};
        figures.insert(figures.end(), row.soldiers.begin(), row.soldiers.end());
        // Figure and point share an index: the hero takes the first point and the soldiers the
        // next ones. A figure without a point stays where it is.
        for (size_t figureIndex = 0; figureIndex < figures.size(); ++figureIndex) {
            CModel* figure = figures[figureIndex];
            engine::Node* point = points.at(figureIndex);
            if (!figure || !point)
                continue;
            const engine::Vec2 place = formationPoint(*point, *layout);
            const engine::Vec2 step = place - figure->getPosition();
            figure->setDirection(std::atan2(step.y, step.x));
            const engine::Vec2 fromTile = map.convertNodeCoordToTileCoord(figure->getPosition());
            const engine::Vec2 toTile = map.convertNodeCoordToTileCoord(place);
            const float seconds = lengthOf(toTile - fromTile) / kAttackTilesPerSecond;
            engine::WeakRef<CModel> weak(figure);
            figure->runAction(engine::act::sequence(engine::act::moveTo(seconds, place), engine::act::call([weak] {
                                                        CModel* live = weak.get();
                                                        if (!live)
                                                            return;
                                                        // Strikers with a second blow use either at random.
                                                        const bool second =
                                                            live->hasAction("attack2") && (lrand48() & 1);
                                                        live->changeFace(second ? "attack2" : "attack1", -1);
                                                        // Positions count from the origin of the model
                                                        // layer, so the negated position is the direction
                                                        // back to that origin.
                                                        const engine::Vec2 at = live->getPosition();
                                                        live->setDirection(std::atan2(-at.y, -at.x));
                                                    })));
        }
    }
    // The layout only served to measure places. The figures are children of m_modelLayer and not
    // of the layout, so they stay.
    layout->removeFromParent();
    m_attacking = true;
}

void CMarchModel::onFrameEvent(CModel* figure, const SceneModelInfo* info, const std::string& event)
{
    if (!figure || !info || event != "fire")
        return;
    engine::Node* muzzle = figure->getNodeByName("fire");
    engine::ScrollView* view = getScrollView();
    // runAttackAction sets this target; while there is none, the event fires no shot.
    engine::Node* target = m_attackTarget.get();
    if (!muzzle || !view || !target)
        return;
    engine::Node* container = view->getContainer();
    IEffect* shot = IEffect::createFromID(info->Effect, container);
    if (!shot)
        return;
    const engine::Vec2 start = container->convertToNodeSpace(muzzle->convertToWorldSpace({0, 0}));
    const engine::Size box = target->getContentSize();
    // The shot lands anywhere in the target's box: shares of 0.5 and 0.25 in a box of 80 by 40
    // give (40, 10).
    const engine::Vec2 landing{box.width * randomShare(), box.height * randomShare()};
    const engine::Vec2 end = container->convertToNodeSpace(target->convertToWorldSpace(landing));
    // ProjSpeed multiplies the time, so a larger value makes a slower shot. The removal below
    // waits the same seconds as the flight.
    const float seconds = lengthOf(end - start) / kProjectileUnitsPerFactor * info->ProjSpeed;
    shot->RunActionByPoints(seconds, {start, end});
    shot->runAction(engine::act::sequence(engine::act::delay(seconds), engine::act::removeSelf()));
    shot->setLocalZOrder(static_cast<int>(tileToNode({0, 0}).y + 4));
}

// The listener is registered before the question goes out, so that the answer finds it. m_queried
// tells whose answers count and m_pendingNames how many are awaited; finishNames resets both.
void CMarchModel::askName(uint64_t playerId)
{
    MessageSubject* hub = MessageSubject::singleton();
    if (!m_listening) {
        hub->registerListener(this, &CMarchModel::onSyncNameInfo);
        m_listening = true;
    }
    m_queried.insert(playerId);
    ++m_pendingNames;
    CMSG_QUERY_NAME_INFO query;
    query.playerId = playerId;
    hub->sendMessage(query);
}

// Completes the missing names in m_marchInfo and then calls back, at once if the server need not
// be asked. A null callback only drops the waiting one; answers still fill in names. While
// questions are open, a further request is ignored.
void CMarchModel::reqNameInfo(NameCallback callback)
{
    if (!callback) {
        m_nameCallback = nullptr;
        return;
    }
    if (m_listening)
        return;
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    const std::string& ownShortName = league.getLeagueInfo().shortName;
    if (!m_marchInfo.groups.empty()) {
        m_nameCallback = std::move(callback);
        for (ModelMarchInfo::GroupInfo& group : m_marchInfo.groups) {
            if (!group.name.empty())
                continue;
            if (const SLeagueMemberSynInfo* member =
                    league.isMember(group.playerId) ? league.getMember(group.playerId) : nullptr) {
                group.name = member->name;
                if (m_marchInfo.ownerLeagueShortName.empty())
                    m_marchInfo.ownerLeagueShortName = ownShortName;
                // The leader of the dialog is the owner; a member's march names him from the list too.
                if (group.playerId == m_marchInfo.ownerId && m_marchInfo.ownerName.empty())
                    m_marchInfo.ownerName = member->name;
            } else {
                askName(group.playerId);
            }
        }
        // With every name at hand no answer will come to finish the work, so it is finished here.
        if (m_pendingNames == 0)
            finishNames();
        return;
    }
    if (!m_marchInfo.ownerName.empty()) {
        callback(this);
        return;
    }
    if (league.isMember(m_marchInfo.ownerId)) {
        if (const SLeagueMemberSynInfo* member = league.getMember(m_marchInfo.ownerId))
            m_marchInfo.ownerName = member->name;
        m_marchInfo.ownerLeagueShortName = ownShortName;
        callback(this);
        return;
    }
    m_nameCallback = std::move(callback);
    askName(m_marchInfo.ownerId);
}

void CMarchModel::onSyncNameInfo(const CMSG_SYNC_NAME_INFO& reply)
{
    // Only an answer to one of this march's questions counts; another player's name would open the dialog early.
    if (m_pendingNames > 0 && m_queried.erase(reply.playerId) > 0) {
        for (ModelMarchInfo::GroupInfo& group : m_marchInfo.groups) {
            if (group.playerId != reply.playerId)
                continue;
            group.name = reply.name;
            if (m_marchInfo.ownerLeagueShortName.empty())
                m_marchInfo.ownerLeagueShortName = reply.leagueShortName;
        }
        // The owner's own answer overwrites the league, whereas a member's only fills an empty
        // one, so a league taken from a member gives way to the owner's.
        if (m_marchInfo.ownerId == reply.playerId) {
            m_marchInfo.ownerName = reply.name;
            m_marchInfo.ownerLeagueShortName = reply.leagueShortName;
        }
        if (--m_pendingNames == 0)
            finishNames();
    }
}

// All state is reset and the callback moved out before it is called, so the callback may start a
// new reqNameInfo at once. If the callback was dropped meanwhile, only the reset happens.
void CMarchModel::finishNames()
{
    m_queried.clear();
    m_pendingNames = 0;
    if (m_listening)
        MessageSubject::singleton()->unregisterListener(this);
    m_listening = false;
    if (auto callback = std::exchange(m_nameCallback, nullptr))
        callback(this);
}

// The dialog opens once the names are complete, either within this call or after the last answer.
// Until then nothing shows.
void CMarchModel::showMarchInfo()
{
    reqNameInfo([](CMarchModel* march) { MarchInfoUI::showUI(false, {.march = march->getMarchInfo()}); });
}
