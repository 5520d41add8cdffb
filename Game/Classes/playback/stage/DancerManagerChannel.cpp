/*
 * Puts the battle video on stage: it listens for playback events, creates or reuses the dancers
 * they concern, sets their properties, starts them and then sends them their own events. A first
 * showing starts only when the loading screen has ended and the scene is ready, whichever comes
 * last. A ShowReport settles an event's report flag, at once or when a card's flight time is over.
 * A battle that is not handed over in a payload is looked up through `battleShown`, which gives
 * none while the worker fights. A jump or a replay keeps the scene dancer and sets `m_reentry`;
 * the end of the video clears the whole stage.
 */
#include "playback/stage/DancerManagerChannel.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Node.h"
#include "UI/framework/UIManager.h"
#include "UI/pve/CBanditFight.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/BattleLoadingUI.h"
#include "app/screens/SceneChangeUI.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "playback/events/Listen.h"
#include "playback/events/PayloadStream.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/CardOrder.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackRegistry.h"
#include "playback/stage/VideoBattleManager.h"
#include "playback/worker/BattleInterface.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <optional>
#include <utility>

using namespace playback;

namespace {

Core::DancerManager* dancers()
{
    return Core::DancerManager::singleton();
}

/// Sets a property, declaring it if the dancer's components did not.
template <class T>
void put(Core::Dancer* dancer, PropertyKey<T> key, const std::type_identity_t<T>& value)
{
    if (dancer == nullptr)
        return;
    // When no property comes back from `declare`, the value is dropped silently.
    if (Core::Property<T>* const property = declare(*dancer, key))
        property->set(value);
}

// Callers put the dancer's properties before this, so that they are in place when the components
// come up. Events meant for the started dancer are sent afterwards.
void start(Core::Dancer* dancer)
{
    dancer->initializeComponents();
    dancer->setLoaded(true);
    dancer->setActive(true);
}

bool defendingCamp(uint32_t camp)
{
    return (camp & kDefendingCampBit) != 0;
}

void sendTo(const Core::DancerID& id, uint32_t eventId, Core::DataStream* payload = nullptr)
{
    Core::EventManager::singleton()->sendEvent(Core::EventCategory(id), eventId, payload);
}

/// Straight to a dancer's own channel, bypassing the event manager's address rules.
void direct(Core::Dancer* dancer, uint32_t eventId, Core::DataStream* payload = nullptr)
{
    if (dancer != nullptr)
        dancer->onEvent(eventId, payload);
}

/// The same with the payload that the event's traits give it.
template <uint32_t Event>
void direct(Core::Dancer* dancer, const PayloadOf<Event>& payload)
{
    const playback::PayloadStream stream;
    writePayload(*stream.get(), payload);
    direct(dancer, Event, stream.get());
}

template <uint32_t Event>
void sendTo(const Core::DancerID& id, const PayloadOf<Event>& payload)
{
    const playback::PayloadStream stream;
    writePayload(*stream.get(), payload);
    sendTo(id, Event, stream.get());
}

/// The battle of the video, while the main thread may read it. A card's fade can end, and the card leave, after a stop
/// or a jump has let the worker fight on: then there is none, and the side is not formed anew from units that the
/// worker is changing (a stopped video goes on to its result, and a jump clears the field).
const battle::CBattle* battleShown()
{
    const VideoBattleManager& video = *VideoBattleManager::singleton();
    return video.isWorkerParked() ? video.getBattle() : nullptr;
}

/// The army place of a hero's soldiers, as the hero screens number it.
std::optional<int> placeOf(const Core::DancerID& id)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(id.id);
    if (hero == nullptr)
        return std::nullopt;
    // Five neighbouring places share one number: places 10 to 14 all give 2. Cards with the same
    // number keep the order in which they came, as the sort is stable.
    return hero->getSoldierInfo()->place / 5;
}

/// Where the cards of a step fly in from: the world position of a node's left middle, and its scale.
void startOf(const engine::Node* node, engine::Vec2& point, float& scale)
{
    point = node->convertToWorldSpace({0, node->getContentSize().height / 2});
    scale = node->getScale();
}

} // namespace

// The constructor registers the listeners, and it runs on the first call here: the channel hears
// no event until somebody has asked for it once.
DancerManagerChannel* DancerManagerChannel::singleton()
{
    static DancerManagerChannel instance;
    return &instance;
}

DancerManagerChannel::DancerManagerChannel()
{
    GameReloadManager::getInstance()->Register(this);
    dancers()->dancersInfoRegisterFunction(dancersInfoReginster);
    dancers()->componentRegisterFunction(componentInfoRegister);
    listen<kEnterVideo>(this, &DancerManagerChannel::onEnterVedioPlay);
    listen<kExitVideo>(this, &DancerManagerChannel::onExitVedioPlay);
    listen<kCreateScene>(this, &DancerManagerChannel::onCreateScene);
    listen<kCreateAttackers>(this, &DancerManagerChannel::onCreateAllAttacker);
    listen<kCreateDefenders>(this, &DancerManagerChannel::onCreateAllDefancer);
    listen<kCastSkill>(this, &DancerManagerChannel::onCastSkill);
    listen<kCardAttack>(this, &DancerManagerChannel::onCardAttack);
    listen<kCardAttackInTrumps>(this, &DancerManagerChannel::onCardAttackInTrumps);
    listen<kHurtByOther>(this, &DancerManagerChannel::onHurtByOther);
    listen<kTrumpsHurtByOther>(this, &DancerManagerChannel::onTrumpsHurtByOther);
    listen<kCardBorn>(this, &DancerManagerChannel::onCardBorn);
    listen<kDancerClearup>(this, &DancerManagerChannel::onDancerClearup);
    listen<kSceneCreated>(this, &DancerManagerChannel::onCreateSceneEnd);
    listen<kShowResult>(this, &DancerManagerChannel::onVideoShowResult);
    listen<kJumpToNextRound>(this, &DancerManagerChannel::onJumpToRound);
    listen<kCastTrumpBorn>(this, &DancerManagerChannel::onCastTrumpBorn);
    listen<kCardFigures>(this, &DancerManagerChannel::onCardFigures);
}

DancerManagerChannel::~DancerManagerChannel() = default;

void DancerManagerChannel::registerTutorialEvent(const CallbackOwner* owner, std::function<void()> callback)
{
    m_tutorialCallbacks.put(owner, owner, std::make_shared<std::function<void()>>(std::move(callback)));
}

void DancerManagerChannel::unRegisterTutorialEvent(const CallbackOwner* owner)
{
    m_tutorialCallbacks.remove(owner);
}

// Runs the callbacks each time a video gets going, from `startVideo` or from `onCreateSceneEnd`.
// An empty function is passed over, since calling it would throw.
void DancerManagerChannel::onTutorialEvent() const
{
    Registrations::Walk walk(m_tutorialCallbacks);
    while (const auto* const callback = static_cast<const std::function<void()>*>(walk.next()))
        if (*callback)
            (*callback)();
}

void DancerManagerChannel::onEnterVedioPlay(const ReportPayload& enter)
{
    const ShowReport report(enter.report);
    // On a jump or a replay the interface is already in its video state and no loading screen is
    // awaited, so the event is only reported.
    if (m_reentry) {
        report.done();
        return;
    }
    UIManager::singleton()->onEnterVedioPlay();
    // Remembered so that `releaseStage` tells the UI of the exit only when it was told of the
    // entry.
    m_entered = true;
    report.done();
    // Cleared before the callback is set: if the loading ended at once, clearing afterwards would
    // wipe out the end just noted and the video would wait for good.
    m_loadingDone = false;
    if (BattleLoadingUI* const loading = BattleLoadingUI::_getDialog())
        loading->setEndCallback([this] { onLoadingDone(); });
    else
        m_loadingDone = true; // nothing to wait for
}

// Starts the video if the scene was ready first; otherwise it only notes the end of loading, and
// `onCreateSceneEnd` starts the video later. Since the flag is tested before it is set, a second
// call does not start the video again.
void DancerManagerChannel::onLoadingDone()
{
    if (m_sceneReady && !m_loadingDone) {
        m_loadingDone = true;
        startVideo();
        return;
    }
    m_loadingDone = true;
}

void DancerManagerChannel::startVideo()
{
    VideoBattleManager::singleton()->onMessageProgressEnd();
    sendTo(kSceneID, kInitAnimSpeed);
    onTutorialEvent();
}

// The `report` field says here whether the scene is ready; it is not a debt for a ShowReport. This
// is the other half of `onLoadingDone`: whichever of the two comes last starts the video.
void DancerManagerChannel::onCreateSceneEnd(const ReportPayload& created)
{
    m_sceneReady = created.report != 0;
    if ((m_reentry || m_loadingDone) && m_sceneReady) {
        sendTo(kSceneID, kInitAnimSpeed);
        VideoBattleManager::singleton()->onMessageProgressEnd();
        onTutorialEvent();
        // Used up here, so that the next video entered from outside waits for its loading screen
        // again.
        m_reentry = false;
    }
}

void DancerManagerChannel::tearDown()
{
    // The end of the video releases its stage too.
    VideoBattleManager::singleton()->exitPlay();
}

// Clears the dancers and all that is remembered about them. It is reached at the end of a video
// and from `OnGameReloaded`, and may run twice in a row without harm to the flags.
void DancerManagerChannel::releaseStage()
{
    dancers()->clear();
    // The scene pointer must go too: `onCreateScene` takes a scene dancer that is still set to
    // mean that the stage stands, and would initialise it instead of creating a new one.
    dancers()->setSceneDancer(nullptr);
    forgetCards();
    m_sceneReady = m_loadingDone = m_reentry = false;
    // Reads and clears the flag in one step, so a second release does not tell the UI of the same
    // exit again.
    if (std::exchange(m_entered, false))
        UIManager::singleton()->onExitVedioPlay();
}

void DancerManagerChannel::onExitVedioPlay()
{
    // Cleared at once and not only when the clouds have closed: a loading screen that ends in
    // between finds no ready scene and cannot start the video that is being left.
    m_sceneReady = m_loadingDone = m_reentry = false;
    // A scene change that is already on screen covers the stage, so the video goes now and no
    // second dialog is opened.
    if (SceneChangeUI::_getDialog() != nullptr) {
        tearDown();
        return;
    }
    // The video goes once the clouds have closed; one started meanwhile is not the one that was left.
    const uint64_t leaving = VideoBattleManager::singleton()->videoSerial();
    SceneChangeUI::showUI(
        [this, leaving] {
            if (VideoBattleManager::singleton()->videoSerial() == leaving)
                tearDown();
        },
        {}, true);
}

void DancerManagerChannel::onCreateScene(const CreateScenePayload& read)
{
    const ShowReport report(read.report);
    // After a jump or a replay the scene dancer is still there. It keeps the names and the
    // orientation it was given and is only initialised again, by the jump event when `restart` is
    // set.
    if (Core::Dancer* const scene = dancers()->getSceneDancer()) {
        direct(scene, read.restart != 0 ? kJumpSceneInit : kSceneInit);
        report.done();
        return;
    }
    Core::Dancer* const scene = dancers()->createDancer(kSceneDancer, kSceneID);
    // Without a scene nothing of the video can be shown; the events for it are reported as they come.
    if (scene == nullptr) {
        report.done();
        return;
    }
    put(scene, prop::dancerType, kSceneDancer);
    put(scene, prop::attackInTop, read.attackInTop != 0);
    std::string name;
    std::string league;
    VideoBattleManager::singleton()->getPlayerName(VideoBattleManager::kAttacker, name, league);
    put(scene, prop::attackerName, name);
    put(scene, prop::attackerLeagueName, league);
    VideoBattleManager::singleton()->getPlayerName(VideoBattleManager::kDefender, name, league);
    put(scene, prop::defenderName, name);
    put(scene, prop::defenderLeagueName, league);
    start(scene);
    // From here on the code that asks the manager for the scene, such as `positionFlag`, finds it.
    // That has to hold before the init event sets the scene to work.
    dancers()->setSceneDancer(scene);
    direct(scene, kSceneInit);
    report.done();
}

// The two sides always get opposite answers. With `attackInTop` set, attackers get false and
// defenders true; without it, attackers get true and defenders false. Callers turn true into
// `dancerPosition` 1 and an effect rotation of 0, and false into 0 and 180.
bool DancerManagerChannel::positionFlag(bool attacking) const
{
    const bool attackInTop = get(dancers()->getSceneDancer(), prop::attackInTop, false);
    return attacking ? !attackInTop : attackInTop;
}

void DancerManagerChannel::onCreateAllAttacker(const CreateSidePayload& side)
{
    createSide(side, true);
}

void DancerManagerChannel::onCreateAllDefancer(const CreateSidePayload& side)
{
    createSide(side, false);
}

// Forms one side: collects its living heroes, orders them by army place and hands the list on to
// be shown. `report` also tells the two kinds of call apart: it is non-zero when the side is
// formed from the start, and 0 when `onDancerClearup` asks for it after a card has left.
void DancerManagerChannel::createSide(const CreateSidePayload& read, bool attacking)
{
    const ShowReport report(read.report);
    if (read.side == nullptr) {
        report.done(); // nothing to show, and nothing to wait for
        return;
    }
    const BattleInterface* const translator = VideoBattleManager::singleton()->translator();
    const auto alive = [translator](const Core::DancerID& id) {
        // Without a translator no card counts as alive, and the side comes out empty.
        return translator != nullptr && translator->checkIsAlive(id);
    };
    // The translator forms the sides at the start and after a jump, while the fight stands where the screen does: the
    // heroes' figures start from there.
    if (read.report != 0)
        for (const battle::UnitPtr& unit : battle::UnitList(read.side->getUnits()))
            if (unit && unit->getRoleType() == battle::RoleType::Hero)
                if (const std::optional<CardFiguresPayload> figures = BattleInterface::figuresOf(unit))
                    m_cardFigures[figures->card] = *figures;
    // Attackers are kept at 0 and defenders at 1, the same order as in `m_castTrumpCards`.
    SideCards& cards = m_sideCards[attacking ? 0 : 1];
    // A side re-forms when a fallen card has left it: no hero comes back to life in a fight, so its cards are those
    // it had, less those that have fallen since.
    if (read.report == 0 && cards.side == read.side) {
        cards.order.keepIf(alive);
    } else {
        std::vector<Core::DancerID> heroes;
        for (const battle::UnitPtr& unit : battle::UnitList(read.side->getUnits())) {
            if (!unit || unit->getRoleType() != battle::RoleType::Hero)
                continue;
            const Core::DancerID id{unit->getOwnerId(), static_cast<int32_t>(unit->getId()),
                                    static_cast<int32_t>(unit->getQueueId())};
            if (alive(id))
                heroes.push_back(id);
        }
        cards.order.reset(std::move(heroes), placeOf);
        // Kept to be compared with the side of the next call: a different pointer means another
        // battle, whose cards must be ordered afresh.
        cards.side = read.side;
    }
    const std::vector<Core::DancerID>& ids = cards.order.ids();
    Core::DataStream input = makeEventPayload<kSetCardIds>(CardIdsPayload{&ids, read.side});
    // Up to five cards are each shown in a slot of their own. From six on, three cards and a panel
    // that stands for the rest share the five slots.
    if (ids.size() <= 5)
        attacking ? createAttackCardTrumps(input) : createDefanceCardTrumps(input);
    else
        attacking ? createAttackTrumps(input) : createDefanceTrumps(input);
    put(dancers()->getSceneDancer(), attacking ? prop::atkTeamCount : prop::defTeamCount, static_cast<int>(ids.size()));
    report.done();
}

// True when a dancer with this id stands afterwards, whether it was made here or was there before;
// false when the side has no such hero or the dancer could not be created.
bool DancerManagerChannel::makeTrumpsCard(const Core::DancerID& id, const battle::CFightSide& side, bool attacking,
                                          uint32_t slots, uint32_t slot)
{
    const auto hero = side.findHeroUnit(id.ownerId, static_cast<uint32_t>(id.id), static_cast<uint32_t>(id.queueId));
    if (!hero)
        return false;
    const int type = attacking ? kAttackerTrumpsCard : kDefenderTrumpsCard;
    if (Core::Dancer* const existing = dancers()->doesDancerExist(id)) {
        // The same hero may already stand on the field as another type of dancer. Such a card
        // keeps its place there and is not given a slot among the trumps.
        if (get(existing, prop::dancerType, -1) == type)
            direct<kSetIndex>(existing, SlotPayload{slots, slot});
        return true;
    }
    Core::Dancer* const card = dancers()->createDancer(type, id);
    if (card == nullptr)
        return false;
    // Both amounts stay 0 when there is no translator to ask.
    int current = 0;
    int full = 0;
    if (const BattleInterface* const translator = VideoBattleManager::singleton()->translator())
        translator->getCardArmyAmount(id, current, full);
    const auto army = std::const_pointer_cast<battle::CFightHero>(hero)->getArmy();
    put(card, prop::heroLv, static_cast<int>(hero->getLevel()));
    put(card, prop::soldierLv, army ? static_cast<int>(army->getArmyLevel()) : 0);
    put(card, prop::soldierAmount, current);
    put(card, prop::soldierMaxAmount, full);
    put(card, prop::dancerPosition, positionFlag(attacking) ? 1 : 0);
    put(card, prop::campType, static_cast<unsigned>(hero->getCampType()));
    start(card);
    direct<kSetIndex>(card, SlotPayload{slots, slot});
    return true;
}

void DancerManagerChannel::createAttackCardTrumps(Core::DataStream& input)
{
    createCards(input, true);
}

void DancerManagerChannel::createDefanceCardTrumps(Core::DataStream& input)
{
    createCards(input, false);
}

void DancerManagerChannel::createAttackTrumps(Core::DataStream& input)
{
    createTrumps(input, true);
}

void DancerManagerChannel::createDefanceTrumps(Core::DataStream& input)
{
    createTrumps(input, false);
}

void DancerManagerChannel::createCards(Core::DataStream& input, bool attacking)
{
    const auto read = readPayload<CardIdsPayload>(&input);
    if (read.ids == nullptr || read.side == nullptr)
        return;
    const std::vector<Core::DancerID>& ids = *read.ids;
    const battle::CFightSide& side = *read.side;
    if (!attacking) {
        const Core::Dancer* const scene = dancers()->getSceneDancer();
        if (get(scene, prop::defCardCampsiteNode, nullptr) == nullptr)
            return;
    }
    // The slots are as many as the cards, so four cards get slots 0 to 3 of 4. In `createTrumps`
    // the number of slots is fixed instead.
    for (size_t i = 0; i < ids.size(); ++i)
        makeTrumpsCard(ids[i], side, attacking, static_cast<uint32_t>(ids.size()), static_cast<uint32_t>(i));
}

void DancerManagerChannel::createTrumps(Core::DataStream& input, bool attacking)
{
    const auto read = readPayload<CardIdsPayload>(&input);
    // The first, the second and the last card must be three different ones, and the panel's count
    // must not fall below 0.
    if (read.ids == nullptr || read.side == nullptr || read.ids->size() < 3)
        return;
    const std::vector<Core::DancerID>& ids = *read.ids;
    const battle::CFightSide& side = *read.side;
    constexpr uint32_t kSlots = 5;
    // With eight cards, those at index 0, 1 and 7 get slots 0, 1 and 4 of 5, and the panel is
    // given the count 5 for the cards in between.
    makeTrumpsCard(ids[0], side, attacking, kSlots, 0);
    makeTrumpsCard(ids[1], side, attacking, kSlots, 1);
    makeTrumpsCard(ids.back(), side, attacking, kSlots, kSlots - 1);
    const Core::DancerID& panelId = attacking ? kAttackerTrumpsID : kDefenderTrumpsID;
    // Has to be asked before `createDancer`, after which the panel is there in either case.
    const bool formed = dancers()->doesDancerExist(panelId) != nullptr;
    Core::Dancer* const panel = dancers()->createDancer(attacking ? kAttackerTrumps : kDefenderTrumps, panelId);
    if (panel == nullptr)
        return;
    // The panel takes its camp from the first card whose hero the side still knows; one is enough,
    // as the cards are all of this side.
    for (const Core::DancerID& id : ids)
        if (const auto hero =
                side.findHeroUnit(id.ownerId, static_cast<uint32_t>(id.id), static_cast<uint32_t>(id.queueId))) {
            put(panel, prop::campType, static_cast<unsigned>(hero->getCampType()));
            break;
        }
    put(panel, prop::count, static_cast<int>(ids.size()) - 3);
    put(panel, prop::dancerPosition, positionFlag(attacking) ? 1 : 0);
    // A panel that the side had is built anew from its layout; its parts already hear their events, and hearing them
    // twice would have every later re-forming do its work once more.
    if (formed)
        panel->setLoaded(true);
    else
        start(panel);
    direct(panel, kSetCardIds, &input);
}

// Clears the field for a jump but keeps the scene dancer, which `onCreateScene` then initialises
// again. `m_reentry` lets the video go on from there without a loading screen.
void DancerManagerChannel::onJumpToRound()
{
    m_reentry = true;
    if (engine::Node* const effects = dancers()->effectNode) {
        // This drops the flight timers of `delayedReport` too. Their ShowReports report as they
        // are destroyed, and one made for an earlier batch reports nothing.
        effects->stopAllActions();
        effects->removeAllChildren(true);
    }
    std::vector<Core::DancerID> ids;
    // The ids are gathered first, so that removing dancers does not change a list that is being
    // walked.
    dancers()->getAllDancersID(ids);
    for (const Core::DancerID& id : ids)
        if (id != kSceneID)
            dancers()->removeDancer(id, true);
    forgetCards();
}

// Belongs to every wholesale removal of dancers. A side pointer left behind could match a later
// side at the same address, and `createSide` would then thin out old cards instead of collecting
// the new ones.
void DancerManagerChannel::forgetCards()
{
    for (SideCards& cards : m_sideCards)
        cards = {};
    for (std::vector<Core::DancerID>& ids : m_castTrumpCards)
        ids.clear();
    m_stepSlots.clear();
    m_cardFigures.clear();
}

void DancerManagerChannel::onCardFigures(const CardFiguresPayload& read)
{
    const ShowReport report(read.report);
    CardFiguresPayload& kept = m_cardFigures[read.card];
    kept = read;
    // The flag is settled by `report` below; the stored copy holds figures only and must not look
    // as if it still owed a report.
    kept.report = 0;
    report.done();
}

// Null for a card whose figures have not come yet. The pointer leads into the channel's own map,
// which `forgetCards` empties, so it is for reading at once and not for keeping.
const CardFiguresPayload* DancerManagerChannel::shownFigures(const Core::DancerID& card)
{
    const auto& figures = singleton()->m_cardFigures;
    const auto found = figures.find(card);
    return found != figures.end() ? &found->second : nullptr;
}

void DancerManagerChannel::onDancerClearup(const DancerClearupPayload& read)
{
    // Done for any dancer that leaves, before the returns below, so that `placeOnRow` does not go
    // on counting it.
    m_stepSlots.erase(read.id);
    const battle::CBattle* const battle = battleShown();
    if (battle == nullptr || (read.dancerType != kAttackerCard && read.dancerType != kDefenderCard))
        return;
    const bool attacking = read.dancerType == kAttackerCard;
    // The trailing 0 is the report flag: nothing in the video waits for this re-forming, and it
    // tells `createSide` to keep the order it has and only take out the fallen.
    const CreateSidePayload side{attacking ? battle->getSideOne().get() : battle->getSideTwo().get(), 0};
    if (attacking)
        sendTo<kCreateAttackers>(kPlaybackChannelID, side);
    else
        sendTo<kCreateDefenders>(kPlaybackChannelID, side);
}

// Where card `index` of `count` stands in `area`, as the position of its anchor. Cards that fit
// stand side by side with the spare width split between both ends: 3 cards of width 100 in 500
// leave a margin of 200, so with anchor 0.5 they stand at 150, 250 and 350.
engine::Vec2 DancerManagerChannel::getCardPos(const engine::Vec2& area, const engine::Vec2& cardSize,
                                              const engine::Vec2& anchor, int count, int index)
{
    // A count below 1 is taken as 1, which keeps the divisions below from dividing by zero.
    const auto n = static_cast<float>(std::max(count, 1));
    float margin = area.x - n * cardSize.x;
    // A margin that is negative by no more than rounding error still counts as a row that just
    // fits.
    if (margin < -0.00001F)
        margin = 0;
    float step = (area.x - margin) / n;
    // The cards are too wide to stand side by side and overlap. With 5 cards of width 150 in 500
    // the margin is 0 and the first step 100, which becomes (500 - 50) / 5 = 90.
    if (step < cardSize.x)
        step = (area.x - (cardSize.x - step) - margin) / n;
    return {margin * 0.5F + static_cast<float>(index) * step + cardSize.x * anchor.x, area.y * anchor.y};
}

// The side that a dancer of this type belongs to. Null for types that belong to no side, and also
// while the worker is fighting, so callers must expect null for a card's type too.
const battle::CFightSide* DancerManagerChannel::getFightSideDancerType(int dancerType)
{
    const battle::CBattle* const battle = battleShown();
    if (battle == nullptr)
        return nullptr;
    switch (dancerType) {
    case kAttackerCard:
    case kAttackerTrumps:
    case kAttackerTrumpsCard:
        return battle->getSideOne().get();
    case kDefenderCard:
    case kDefenderTrumps:
    case kDefenderTrumpsCard:
        return battle->getSideTwo().get();
    default:
        return nullptr;
    }
}

std::shared_ptr<battle::CFightHero> DancerManagerChannel::getFightHeroBySessionID(const Core::DancerID& id)
{
    // A tap on a card can come while the worker still fights the next batch, until it parks: its battle is not ours
    // to read then, so the card answers with no hero, as for a card whose hero is gone.
    if (!VideoBattleManager::singleton()->isWorkerParked())
        return nullptr;
    const battle::CBattle* const battle = battleShown();
    if (battle == nullptr)
        return nullptr;
    // The id does not tell the camp, so both sides are searched, the attackers first.
    for (const auto* side : {battle->getSideOne().get(), battle->getSideTwo().get()})
        if (side != nullptr)
            if (auto hero =
                    side->findHeroUnit(id.ownerId, static_cast<uint32_t>(id.id), static_cast<uint32_t>(id.queueId)))
                return hero;
    return nullptr;
}

// Reports when a card's flight should be over. The time is taken from the settings, not from the
// card, so nothing needs to be heard from the card itself.
void DancerManagerChannel::delayedReport(const ShowReport& report) const
{
    if (!report.pending())
        return;
    const float seconds = CClientGlobalConfig::singleton()->CardMoveAtt.BornMoveTime;
    engine::Node* const effects = dancers()->effectNode;
    // Without the scene's effect node there is nothing to time the flight by.
    if (effects == nullptr || seconds <= 0) {
        report.done();
        return;
    }
    // The action holds a copy of the promise. If the node drops the action before its time, the
    // copy goes with it, and the report is made then unless another copy is left.
    effects->runAction(engine::act::callAfter(seconds, [report] { report.done(); }));
}

void DancerManagerChannel::onCastSkill(const CastSkillPayload& read, Core::DataStream* payload)
{
    if (read.caster == nullptr) {
        ShowReport(read.report).done();
        return;
    }
    const Core::DancerID id = BattleInterface::getSessionID(read.caster);
    if (Core::Dancer* const card = dancers()->doesDancerExist(id)) {
        // The payload is passed on whole, with its report flag, so nothing is reported here: that
        // is left to the card that shows the skill.
        direct(card, kCastSkill, payload);
        return;
    }
    // The card is brought on first, and then casts.
    const uint32_t camp = static_cast<uint32_t>(read.caster->getCampType());
    Core::Dancer* const card = dancers()->createDancer(defendingCamp(camp) ? kDefenderCard : kAttackerCard, id);
    if (card == nullptr) {
        ShowReport(read.report).done();
        return;
    }
    put(card, prop::campType, camp);
    put(card, prop::dancerName, VideoBattleManager::singleton()->getPlayerName(id));
    put(card, prop::dancerPosition, positionFlag(!defendingCamp(camp)) ? 1 : 0);
    put(card, prop::effectRotation, positionFlag(!defendingCamp(camp)) ? 0.0F : 180.0F);
    start(card);
    // No starting point is given, unlike in `onCardBorn`, hence `placeGiven` 0. The event goes
    // before the cast so that the card is already on its way in when it gets the skill.
    direct<kCardFlyIn>(card, BornMovePayload{.count = 1, .index = 0, .placeGiven = 0});
    direct(card, kCastSkill, payload);
}

void DancerManagerChannel::onCardAttack(const UnitPayload& attack, Core::DataStream* payload)
{
    forwardToCard(kCardAttack, attack, payload);
}

void DancerManagerChannel::onCardAttackInTrumps() {}

void DancerManagerChannel::onHurtByOther(const UnitPayload& hurt, Core::DataStream* payload)
{
    forwardToCard(kHurtByOther, hurt, payload);
}

// Shared by attacks and hurts. Only heroes and armies are shown by cards; events about other
// units, or about none, are dropped.
void DancerManagerChannel::forwardToCard(uint32_t eventId, const UnitPayload& read, Core::DataStream* payload)
{
    if (read.unit == nullptr)
        return;
    const auto role = read.unit->getRoleType();
    if (role != battle::RoleType::Hero && role != battle::RoleType::Army)
        return;
    Core::DancerID id = BattleInterface::getSessionID(read.unit);
    // With the queue number cleared, units that differ only in it are reached at the same address.
    id.queueId = 0;
    sendTo(id, eventId, payload);
}

void DancerManagerChannel::onTrumpsHurtByOther() {}

// Brings a unit's card to the field in one of three ways. A card already there only moves to its
// new place; a card from the trumps is replaced by one that flies from where it stood; otherwise a
// new card flies in from the middle cell of its camp.
void DancerManagerChannel::onCardBorn(const CardBornPayload& read)
{
    const ShowReport report(read.report);
    const battle::CBattle* const battle = battleShown();
    if (read.unit == nullptr || battle == nullptr) {
        report.done();
        return;
    }
    const Core::DancerID id = BattleInterface::getSessionID(read.unit);
    const uint32_t unitCamp = static_cast<uint32_t>(read.unit->getCampType());
    const bool defending = defendingCamp(unitCamp);
    const battle::CFightSide* const side = defending ? battle->getSideTwo().get() : battle->getSideOne().get();
    const auto hero = side != nullptr ? side->findHeroUnit(id.ownerId, static_cast<uint32_t>(id.id),
                                                           static_cast<uint32_t>(id.queueId))
                                      : nullptr;
    // A unit whose hero is not found still gets its card, with levels and camp 0.
    const int heroLevel = hero ? static_cast<int>(hero->getLevel()) : 0;
    const auto army = hero ? std::const_pointer_cast<battle::CFightHero>(hero)->getArmy() : nullptr;
    const int armyLevel = army ? static_cast<int>(army->getArmyLevel()) : 0;
    const unsigned camp = hero ? static_cast<unsigned>(hero->getCampType()) : 0;
    const bool position = positionFlag(!defending);

    engine::Vec2 point;
    float scale = 1;
    if (Core::Dancer* const existing = dancers()->doesDancerExist(id)) {
        const int type = get(existing, prop::dancerType, -1);
        // The card is on the field already, so it is told its place, and the report waits as long
        // as for a flight.
        if (type == kAttackerCard || type == kDefenderCard) {
            direct<kBornCardIndex>(existing, placeOnRow(id, type, read.count, read.index));
            delayedReport(report);
            return;
        }
        // A card that sat in its side's trumps takes over that card's place.
        if (const engine::Node* const root = get(existing, prop::rootNode, nullptr)) {
            point = root->convertToWorldSpace({0, root->getContentSize().height / 2});
            scale = root->getParent() != nullptr ? root->getParent()->getScale() : 1.0F;
        }
        // The new card takes the same id, so the old one must go first, and only after its
        // position and scale have been read from its node.
        dancers()->removeDancer(id, true);
    } else {
        const Core::Dancer* const scene = dancers()->getSceneDancer();
        const auto* const cells =
            get(scene, defending ? prop::defenceCampsiteCells : prop::attackCampsiteCells, nullptr);
        // With a count of 5 this is cell 2, with 4 also cell 2. A negative count is taken as 0,
        // and a cell that is not there leaves the point at its default and the scale at 1.
        const size_t middle = static_cast<size_t>(std::max(read.count, 0) / 2);
        if (cells != nullptr && middle < cells->size() && (*cells)[middle] != nullptr)
            startOf((*cells)[middle], point, scale);
    }

    const int type = defending ? kDefenderCard : kAttackerCard;
    Core::Dancer* const card = dancers()->createDancer(type, id);
    if (card == nullptr) {
        report.done();
        return;
    }
    // Also moves the side's other cards to make room, so it is called once for each birth and its
    // answer is used for the flight below.
    const SlotPayload slot = placeOnRow(id, type, read.count, read.index);
    put(card, prop::heroLv, heroLevel);
    put(card, prop::soldierLv, armyLevel);
    put(card, prop::soldierMaxAmount, read.fullAmount);
    put(card, prop::soldierAmount, read.currentAmount);
    put(card, prop::dancerPosition, position ? 1 : 0);
    put(card, prop::effectRotation, position ? 0.0F : 180.0F);
    put(card, prop::campType, camp);
    put(card, prop::dancerName, VideoBattleManager::singleton()->getPlayerName(id));
    start(card);
    direct<kCardFlyIn>(card, BornMovePayload{.count = static_cast<int>(slot.count),
                                             .index = static_cast<int>(slot.index),
                                             .placeGiven = 1,
                                             .x = point.x,
                                             .y = point.y,
                                             .scale = scale});
    delayedReport(report);
}

// Finds a card's place when cards already stand on its side: those from before keep the left of
// the row, and the cards of the current step follow them. Returns the place in the whole row and
// sends the other cards to theirs.
SlotPayload DancerManagerChannel::placeOnRow(const Core::DancerID& id, int dancerType, int count, int index)
{
    // What is stored is the place within the step, not the one returned: later births compare
    // these counts and indices to tell which cards belong to their step.
    m_stepSlots[id] = SlotPayload{static_cast<uint32_t>(count), static_cast<uint32_t>(index)};
    // The side's other cards on the field: those of this step share its count and have places of their own.
    std::vector<std::pair<float, Core::Dancer*>> kept;
    std::vector<std::pair<Core::Dancer*, uint32_t>> step;
    for (const auto& [other, slot] : m_stepSlots) {
        Core::Dancer* const dancer = other == id ? nullptr : dancers()->doesDancerExist(other);
        if (dancer == nullptr || get(dancer, prop::dancerType, -1) != dancerType)
            continue;
        // An equal count with another index means the same step. An equal count with the same
        // index can only be left from an earlier step, so that card is treated as an older one.
        if (slot.count == static_cast<uint32_t>(count) && slot.index != static_cast<uint32_t>(index)) {
            step.emplace_back(dancer, slot.index);
            continue;
        }
        const engine::Node* const root = get(dancer, prop::rootNode, nullptr);
        kept.emplace_back(root != nullptr ? root->getPositionX() : 0.0F, dancer);
    }
    if (kept.empty())
        return m_stepSlots[id];
    // Sorted by where they stand now, so that the older cards close up without changing their
    // order on screen.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto shift = static_cast<uint32_t>(kept.size());
    const uint32_t total = shift + static_cast<uint32_t>(count);
    for (uint32_t place = 0; place < shift; ++place)
        direct<kBornCardIndex>(kept[place].second, SlotPayload{total, place});
    // With two older cards and a step of three, the total is 5: the older ones take 0 and 1, the
    // step takes 2 to 4, and the card with index 1 gets 3.
    for (const auto& [dancer, place] : step)
        direct<kBornCardIndex>(dancer, SlotPayload{total, shift + place});
    return SlotPayload{total, shift + static_cast<uint32_t>(index)};
}

// Shows the cards of a joint cast in one dancer for each side. The hero of the last id decides the
// side; when it cannot be found, or the worker is fighting, the event is reported and nothing is
// shown.
void DancerManagerChannel::onCastTrumpBorn(const CastTrumpBornPayload& read)
{
    const ShowReport report(read.report);
    const auto hero = read.ids.empty() ? nullptr : getFightHeroBySessionID(read.ids.back());
    if (!hero) {
        report.done(); // nobody to show
        return;
    }
    const bool defending = defendingCamp(static_cast<uint32_t>(hero->getCampType()));
    const Core::Dancer* const scene = dancers()->getSceneDancer();
    const bool position = scene != nullptr && positionFlag(!defending);
    const float rotation = position ? 0.0F : 180.0F;
    const auto* const cells = get(scene, defending ? prop::defenceCampsiteCells : prop::attackCampsiteCells, nullptr);
    const engine::Node* const panelNode =
        get(scene, defending ? prop::defCardCampsiteNode : prop::atkCardCampsiteNode, nullptr);
    float scale = 0.1F;
    if (cells != nullptr && !cells->empty() && (*cells)[cells->size() / 2] != nullptr)
        scale = (*cells)[cells->size() / 2]->getScale();
    engine::Vec2 point;
    if (panelNode != nullptr)
        point = panelNode->convertToWorldSpace(panelNode->getPosition());

    std::vector<Core::DancerID>& list = m_castTrumpCards[defending ? 1 : 0];
    // Kept in the channel because the dancer is handed a pointer to the list: a pointer into the
    // event's payload might not outlast this call.
    list = read.ids;
    const Core::DancerID& trumpId = defending ? kDefenderCastTrumpID : kAttackerCastTrumpID;
    if (Core::Dancer* const existing = dancers()->doesDancerExist(trumpId)) {
        // The side's dancer is already in place, so it only gets the new list. No flight follows,
        // and the report is made at once.
        direct<kSetCardIds>(existing, CardIdsPayload{&list, nullptr});
        report.done();
        return;
    }
    Core::Dancer* const trump = dancers()->createDancer(kCastTrump, trumpId);
    if (trump == nullptr) {
        report.done();
        return;
    }
    put(trump, prop::effectRotation, rotation);
    put(trump, prop::campType, static_cast<unsigned>(hero->getCampType()));
    put(trump, prop::dancerPosition, position ? 1 : 0);
    start(trump);
    direct<kSetCardIds>(trump, CardIdsPayload{&list, nullptr});
    direct<kCastTrumpFlyIn>(trump, CastTrumpMovePayload{point.x, point.y, scale});
    delayedReport(report);
}

// Opens the result dialog. A battle without a monster id can be left or replayed from it; one with
// a monster id can only be left.
void DancerManagerChannel::onVideoShowResult(const ShowResultPayload& read)
{
    // A result that was not queued and is marked to be skipped shows nothing.
    if (read.queued == 0 && read.skip != 0)
        return;
    VideoBattleManager* const video = VideoBattleManager::singleton();
    // Leaving goes through the exit event, so the stage is taken down by `onExitVedioPlay` behind
    // the clouds and not here.
    const auto exit = [] { sendTo(kPlaybackChannelID, kExitVideo); };
    if (video->getMonsterID() == VideoBattleManager::INVALID_PVE_ID) {
        // Replay plays the same record again, on a fresh worker, with the scene kept.
        const auto replay = [this] {
            // Set before the record is played again, so that the enter event that follows finds it
            // and the scene's readiness alone starts the video.
            m_reentry = true;
            std::vector<Core::DancerID> ids;
            dancers()->getAllDancersID(ids);
            for (const Core::DancerID& id : ids)
                if (id != kSceneID)
                    dancers()->removeDancer(id, true);
            forgetCards();
            VideoBattleManager::singleton()->beginPlayVedio();
        };
        CWorldTrendManager::singleton()->onShowResult(exit, replay);
    } else {
        // After a lost battle the win dialog opens the defeat dialog in its place and hands it the done function.
        CBanditFight::showUI(false, {.done = exit});
    }
    // Only a queued result is a step of the video that has to be ended. By now the dialog has been
    // asked for, so the stage is still standing behind it.
    if (read.queued != 0) {
        video->onMessageProgressEnd();
        video->onExitPlay();
    }
}

// Reads a frame event of the form key=number, with anything after a second '=' ignored, and shakes
// the scene by that number. True means that the event was a shake, whatever its number; false
// leaves it to the caller.
bool DancerManagerChannel::checkShankEffectFrame(const std::string& frameEventName)
{
    const std::string& key = CClientGlobalConfig::singleton()->CardMoveAtt.shankingKFrame;
    const size_t equals = frameEventName.find('=');
    // The whole text before the first '=' must equal the key: a longer name that merely begins
    // with the key does not match. An empty key matches nothing.
    if (equals == std::string::npos || key.empty() || frameEventName.compare(0, equals, key) != 0)
        return false;
    const size_t end = frameEventName.find('=', equals + 1);
    const std::string_view number(frameEventName.data() + equals + 1,
                                  (end == std::string::npos ? frameEventName.size() : end) - equals - 1);
    int shake = 0;
    // For the key k, "k=12=x" gives 12 and "k=12x" gives 12 too. Text that does not begin with a
    // number leaves `shake` at 0, and the event is sent all the same.
    std::from_chars(number.data(), number.data() + number.size(), shake);
    sendTo<kShake>(kSceneID, ShakePayload{shake});
    return true;
}

void DancerManagerChannel::OnGameReloaded()
{
    // Set whether or not a video was entered, so that `releaseStage` is sure to tell the UI of the
    // exit.
    m_entered = true;
    releaseStage();
}
