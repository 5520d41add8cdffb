#include "playback/stage/VideoBattleManager.h"

#include "Engine/core/SmallBlocks.h"
#include "Engine/io/FileSystem.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/BattleLoadingUI.h"
#include "app/windows/CPopWindowManager.h"
#include "base/core/DancerManager.h"
#include "base/core/EventManager.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/mail/CBattleReport.h"
#include "data/player/PlayerUser.h"
#include "playback/events/PayloadStream.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/EffectPreparation.h"
#include "playback/worker/BattleInterface.h"

#include <algorithm>
#include <cassert>

using namespace playback;

std::mutex VideoBattleManager::m_lock;

namespace {

constexpr std::string_view kAskedBy = "the battle video";

/// How deep the components' sends go, a handler sending while it handles one: far more than a round needs.
constexpr size_t kNestedSendsAtMost = 16;
/// Small blocks of each size laid in for the actions, callbacks and shows of a round (about half a megabyte in all),
/// so that even a first video finds them.
constexpr size_t kBlocksAtHand = 64;

/// Whether anyone on the event's route listens to it. A one-dancer address can only be checked as a whole.
bool hasListener(const Core::DancerID& target, uint32_t eventId)
{
    const Core::EventCategory to(target);
    if (to.kind != Core::EventCategory::Kind::OneDancer)
        return true;
    const Core::Dancer* const dancer = Core::DancerManager::singleton()->doesDancerExist(target);
    return dancer != nullptr && dancer->isActive() &&
           static_cast<const Core::EventChannel*>(dancer)->getEvent(eventId) != nullptr;
}

/// The video is watched from the defending side when the main player has a unit there, as the scene places it.
bool mainPlayerDefends(const battle::CBattle& battle)
{
    const PlayerUser* const player = GetMainPlayer();
    if (player == nullptr || player->getJovID() == 0 || !battle.getSideTwo())
        return false;
    const auto self = static_cast<uint64_t>(player->getJovID());
    return std::ranges::any_of(battle.getSideTwo()->getUnits(),
                               [self](const battle::UnitPtr& unit) { return unit && unit->getOwnerId() == self; });
}

/// The end of a battle fought on the device alone, from the side of the main player, else from the attackers'.
VideoBattleManager::OwnBattleEnd ownBattleEndOf(const battle::CBattle& battle)
{
    const bool defends = mainPlayerDefends(battle);
    const battle::CFightSide* const self = (defends ? battle.getSideTwo() : battle.getSideOne()).get();
    const battle::CFightSide* const enemy = (defends ? battle.getSideOne() : battle.getSideTwo()).get();
    VideoBattleManager::OwnBattleEnd end;
    end.won = (battle.getResult() == 1) != defends;
    if (self && enemy) {
        const uint32_t selfLeft = self->getArmyAmount();
        const uint32_t enemyLeft = enemy->getArmyAmount();
        end.figures = {self->getInitArmyAmount(),  enemy->getInitArmyAmount() - enemyLeft, selfLeft,
                       enemy->getInitArmyAmount(), self->getInitArmyAmount() - selfLeft,   enemyLeft};
    }
    return end;
}

const battle::BattleRecord::Role* firstRole(const battle::BattleRecord::Group& group)
{
    return group.roles.empty() ? nullptr : &group.roles.front();
}

} // namespace

BattleInterface::Snapshot VideoBattleManager::takeSnapshot(const battle::CBattle& battle)
{
    BattleInterface::Snapshot snapshot;
    if (const PlayerUser* const player = GetMainPlayer())
        snapshot.mainPlayerId = static_cast<uint64_t>(player->getJovID());
    for (const auto* side : {battle.getSideOne().get(), battle.getSideTwo().get()}) {
        if (side == nullptr)
            continue;
        for (const battle::UnitPtr& unit : side->getUnits()) {
            if (!unit)
                continue;
            const auto id = static_cast<int>(unit->getId());
            if (unit->getRoleType() == battle::RoleType::Hero) {
                if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(id))
                    snapshot.armyPlaceByHero[unit->getId()] = hero->getSoldierInfo()->place;
                if (const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(id))
                    snapshot.heroAttackEffect[unit->getId()] = row->AtkEffect;
            } else if (unit->getRoleType() == battle::RoleType::Army) {
                if (const SoldierCfgInfo* const row = SoldierConfig::singleton()->getSoldierCfgInfo(id))
                    snapshot.soldierAttackEffect[unit->getId()] = row->AtkEffect;
            }
        }
    }
    return snapshot;
}

battle::BattleRecord::Limits VideoBattleManager::recordLimits()
{
    const CGlobalConfig* const global = CGlobalConfig::singleton();
    const battle::BattleEnv& env = battle::BattleEnv::instance();
    const CBuildingFunctionConfig* const functions = CBuildingFunctionConfig::singleton();
    const auto queue = static_cast<size_t>(std::max(0, global->getMaxHeroCountInQueue()));
    // A defended city: every queue of its own, each full of heroes.
    const size_t ownHeroes = static_cast<size_t>(std::max(0, global->getQueueMaxCount())) * queue;
    size_t rally = 1;
    for (const WarHallFunction& row : functions->getWarHall())
        rally = std::max(rally, static_cast<size_t>(std::max(0, row.attack_count)));
    size_t reinforcements = 0;
    for (const EmbassyFunction& row : functions->getEmbassy())
        reinforcements = std::max(reinforcements, static_cast<size_t>(std::max(0, row.defend_count)));
    return {.playersPerSide = std::max(rally, 1 + reinforcements),
            .heroArmiesPerPlayer = ownHeroes,
            .heroArmiesPerSide = std::max(rally * queue, ownHeroes + reinforcements * queue),
            .towersPerPlayer = env.getTowerRowCount(),
            .trapsPerPlayer = env.getTrapRowCount()};
}

VideoBattleManager* VideoBattleManager::singleton()
{
    static VideoBattleManager instance;
    return &instance;
}

VideoBattleManager::VideoBattleManager()
{
    // The battle worker reads the battle tables until it is stopped, which at the end of the process is in this
    // manager's destructor: the tables are made first so that they are destroyed after it, not under a running fight.
    battle::BattleEnv::instance();
    playback::unitsReadable = [] { return VideoBattleManager::singleton()->isWorkerParked(); };
    GameReloadManager::getInstance()->Register(this);
    m_animSpeed = CClientGlobalConfig::singleton()->getFirstAnimSpeed().Speed;
}

VideoBattleManager::~VideoBattleManager()
{
    // At the end of the process the stage has gone with the scene; only the worker must be stopped.
    if (m_session)
        m_session->handStageOver();
    endSession(false);
    playback::unitsReadable = nullptr;
}

void VideoBattleManager::wake()
{
    if (m_session)
        m_session->wake();
}

size_t VideoBattleManager::queuedEvents() const
{
    const std::lock_guard lock(m_lock);
    return m_session ? m_session->queued() : 0;
}

int VideoBattleManager::pendingReports()
{
    return m_session ? m_session->pendingReports() : 0;
}

void VideoBattleManager::runAfterDispatch(std::function<void()> step)
{
    m_afterDispatch.push_back(std::move(step));
}

void VideoBattleManager::pushEvent(const Core::DancerID& target, uint32_t eventId, const Core::DataStream& payload,
                                   uint8_t report)
{
    const std::lock_guard lock(m_lock);
    if (m_session)
        m_session->queue({target, eventId, Core::DataStream(payload, false), report});
}

void VideoBattleManager::lockThread()
{
    VideoSession* const session = m_session.get();
    if (session == nullptr)
        return;
    size_t queued = 0;
    {
        const std::lock_guard lock(m_lock);
        queued = session->queued();
    }
    session->awaitShow(queued, [this] { ++m_batchSerial; });
}

void VideoBattleManager::targetRoundGO()
{
    if (m_session)
        m_session->resumeShowing();
}

void VideoBattleManager::playVedio()
{
    m_session->play();
}

void VideoBattleManager::releasePlayer()
{
    if (!m_session)
        return;
    m_session->joinWorker();
    std::unique_ptr<battle::BattleRecordPlayer> released;
    {
        const std::lock_guard lock(m_lock);
        released = m_session->takePlayer();
    }
}

void VideoBattleManager::endSession(bool keepStage)
{
    if (!m_session)
        return;
    // The worker reaches the session through here, so it is joined before the session leaves.
    m_session->joinWorker();
    if (keepStage)
        m_session->handStageOver();
    std::unique_ptr<VideoSession> ended;
    {
        const std::lock_guard lock(m_lock);
        ended = std::move(m_session);
    }
    // Its record player and its stage go here, outside the lock: the actors' last reports come back to the manager.
}

const battle::BattleRecordPlayer* VideoBattleManager::recordPlayer() const
{
    return m_session ? m_session->player() : nullptr;
}

void VideoBattleManager::beginPlayVedio()
{
    if (m_dispatching) {
        runAfterDispatch([this] { beginPlayVedio(); });
        return;
    }
    // The old battle must have left its player before the next one is built. A replay plays again on the stage of the
    // video before it.
    endSession(true);
    ++m_videoSerial;
    m_ownBattleEnd.reset();
    // Built outside the queue's lock, which a running fight takes while it queues events.
    auto player = std::make_unique<battle::BattleRecordPlayer>();
    const bool loaded = player->init(m_recordText, m_measuredLimits.value_or(recordLimits())) == 1;
    BattleInterface::Snapshot snapshot;
    if (loaded) {
        snapshot = takeSnapshot(*player->getBattle());
        playback::prepareEffects(*player->getBattle(), snapshot);
        PayloadStream::stock(kNestedSendsAtMost);
        engine::blocks::stock(kBlocksAtHand);
    }
    auto session = std::make_unique<VideoSession>(std::move(player), std::move(snapshot));
    BattleInterface& translator = session->translator();
    translator.setCallbackFunction([this](const Core::DancerID& target, uint32_t eventId,
                                          const Core::DataStream& payload,
                                          uint8_t report) { pushEvent(target, eventId, payload, report); });
    translator.setWaitFunctions([this] { lockThread(); }, [this] { targetRoundGO(); });
    translator.setParkedCheck([] { return VideoBattleManager::singleton()->isWorkerParked(); });

    const std::lock_guard lock(m_lock);
    m_session = std::move(session);
    ++m_batchSerial;
    m_held = false;
    translator.onBegin();
    if (!loaded)
        return;
    // The worker's first event waits for this lock, so it starts once the start is complete.
    m_session->startWorker([this] { playVedio(); });
}

void VideoBattleManager::update(float)
{
    if (m_beforeShowing)
        m_beforeShowing();
    {
        const std::lock_guard lock(m_lock);
        VideoSession* const session = m_session.get();
        EventParams* const next = session && !m_held ? session->nextToShow() : nullptr;
        if (next == nullptr)
            return;
        EventParams& head = *next;
        m_dispatching = true;
        // The worker waits while its result is shown, so the battle may be read; a hook may let the record go.
        if (head.eventId == playback::kShowResult && m_ownRecord)
            if (const battle::CBattle* const fought = recordPlayer() ? recordPlayer()->getBattle() : nullptr)
                m_ownBattleEnd = ownBattleEndOf(*fought);
        // A tutorial hook that holds the event keeps it at the head, undelivered; what the hook put off still runs.
        if (!_checkTutorialFunc(head)) {
            const bool heard = hasListener(head.target, head.eventId);
            ++m_dispatched;
            Core::EventManager::singleton()->sendEvent(Core::EventCategory(head.target), head.eventId, &head.payload);
            // An event for an actor that is not there, or that does not listen to it, is reported at once: its report
            // would never come.
            if (!heard && head.report != 0)
                onMessageProgressEnd();
            session->dropShown();
        }
        m_dispatching = false;
    }
    const std::vector<std::function<void()>> steps = std::move(m_afterDispatch);
    m_afterDispatch.clear();
    for (const auto& step : steps)
        step();
}

void VideoBattleManager::onMessageProgressEnd()
{
    if (m_session)
        m_session->reportShown(m_held);
}

void VideoBattleManager::onMessageProgressEnd(uint64_t serial)
{
    if (serial == m_batchSerial)
        onMessageProgressEnd();
}

void VideoBattleManager::onSetPush(bool hold)
{
    m_held = hold;
    if (!hold && m_session)
        m_session->resume();
}

bool VideoBattleManager::JumpToRound(int round)
{
    if (m_dispatching) {
        runAfterDispatch([this, round] { JumpToRound(round); });
        return false;
    }
    VideoSession* const session = m_session.get();
    if (session == nullptr)
        return false;
    const std::lock_guard lock(m_lock);
    if (!session->acceptsJump(round))
        return false;
    // A jump asked for in the pause overlay resumes, and a worker waiting with nothing left to show must hear of it.
    m_held = false;
    ++m_batchSerial;
    session->startJump();
    return true;
}

void VideoBattleManager::onStopPlay()
{
    if (!m_session)
        return;
    m_session->stop();
    // A battle of the device's own ends as the fight itself ends, and no server tells of it: stopped, it runs on to
    // that end without showing, so the card that a skip opens shows the end it would have played to, not a defeat.
    if (m_ownRecord && !m_dispatching) {
        m_session->joinWorker();
        if (const battle::CBattle* const fought = recordPlayer() ? recordPlayer()->getBattle() : nullptr)
            m_ownBattleEnd = ownBattleEndOf(*fought);
    }
}

void VideoBattleManager::onEndProgress()
{
    // A handler or a hook that drops the batch does so under the event being handled, which heads the queue: the
    // batch goes once that event is done with, and only if it is still this video's.
    if (m_dispatching) {
        runAfterDispatch([this, video = m_videoSerial] {
            if (m_videoSerial == video)
                onEndProgress();
        });
        return;
    }
    VideoSession* const session = m_session.get();
    if (session == nullptr)
        return;
    const std::lock_guard lock(m_lock);
    session->dropBatch();
}

void VideoBattleManager::unlockThread()
{
    wake();
}

void VideoBattleManager::exitPlay()
{
    if (m_dispatching) {
        runAfterDispatch([this] { exitPlay(); });
        return;
    }
    endSession(false);
    m_held = false;
}

void VideoBattleManager::onExitPlay()
{
    // The result is shown over the scene, which stays until the video ends.
    if (m_dispatching) {
        runAfterDispatch([this] { onExitPlay(); });
        return;
    }
    releasePlayer();
}

void VideoBattleManager::setBattleProotlePath(const std::string& path)
{
    m_recordText = engine::FileSystem::instance().read(path, kAskedBy).value_or("");
    m_ownRecord = false;
}

void VideoBattleManager::playLocalJsonFile(const std::string& path)
{
    if (BattleLoadingUI::_getDialog() == nullptr)
        BattleLoadingUI::showUI({}, {}, true);
    setBattleProotlePath(engine::FileSystem::instance().resolve(path, kAskedBy));
    m_ownRecord = true;
    beginPlayVedio();
    if (BattleLoadingUI* const loading = BattleLoadingUI::_getDialog())
        loading->finish();
}

void VideoBattleManager::onFinish(BattleReportFileType kind, bool ok, int)
{
    if (kind != BattleReportFileType::Video || !ok)
        return;
    // The source lives only while its listeners are told.
    const char* const source = CBattleReport::singleton()->getSource();
    m_recordText = source != nullptr ? source : "";
    m_ownRecord = false;
    if (m_recordText.empty())
        return;
    UIManager::singleton()->setExitVideoPlayEventForVideoBattleManager(
        [] { CPopWindowManager::singleton()->onReturnHome(); });
    beginPlayVedio();
}

bool VideoBattleManager::isWorkerParked() const
{
    return m_session == nullptr || m_session->isWorkerParked();
}

bool VideoBattleManager::isWorkerRunning() const
{
    return m_session && m_session->isWorkerRunning();
}

const battle::CBattle* VideoBattleManager::getBattle() const
{
    assert(isWorkerParked());
    return recordPlayer() != nullptr ? recordPlayer()->getBattle() : nullptr;
}

int VideoBattleManager::getMonsterID() const
{
    return recordPlayer() != nullptr && recordPlayer()->getBattle() ? recordPlayer()->getRecord().monsterId
                                                                    : INVALID_PVE_ID;
}

int VideoBattleManager::getPVEID() const
{
    return recordPlayer() != nullptr && recordPlayer()->getBattle() ? recordPlayer()->getRecord().battleId
                                                                    : INVALID_PVE_ID;
}

unsigned VideoBattleManager::getMaxRound() const
{
    return recordPlayer() != nullptr && recordPlayer()->getBattle() ? recordPlayer()->getRecord().battleRound : 0;
}

std::vector<int> VideoBattleManager::getOwnerHoerIDByAttackMonster() const
{
    std::vector<int> heroes;
    if (getMonsterID() == INVALID_PVE_ID)
        return heroes;
    for (const auto& heroArmy : recordPlayer()->getRecord().attackers.heroArmies)
        heroes.push_back(static_cast<int>(heroArmy.hero.id));
    return heroes;
}

void VideoBattleManager::getPlayerName(PlayerNameFlag flag, std::string& name, std::string& leagueShortName) const
{
    name.clear();
    leagueShortName.clear();
    if (recordPlayer() == nullptr || recordPlayer()->getBattle() == nullptr)
        return;
    const battle::BattleRecord& record = recordPlayer()->getRecord();
    const auto fromRole = [&](const battle::BattleRecord::Group& group) {
        if (const auto* const role = firstRole(group)) {
            name = role->strName;
            leagueShortName = role->strShortName;
        }
    };
    if (record.monsterId != INVALID_PVE_ID) {
        if (flag == kDefender) {
            const auto* const monster =
                CMonsterConfig::singleton()->getMonsterConfigInfo(static_cast<uint32_t>(record.monsterId));
            name = monster != nullptr ? tableText(monster->name).AsStdString() : "";
        } else {
            fromRole(record.attackers);
        }
    } else if (record.battleId == INVALID_PVE_ID) {
        fromRole(flag == kAttacker ? record.attackers : record.defenders);
    } else if (record.battleId == 1) {
        name = tableText(flag != kDefender ? "plot_war_atk_name" : "plot_war_def_name").AsStdString();
        return;
    } else if (flag != kDefender) {
        fromRole(record.attackers);
    } else {
        const int stage = record.battleId;
        const SSString chapter(tableText(SSString("pve_ui_chapter_section_{1}").format(stage / 10000).AsStdString())
                                   .AsStdString()
                                   .c_str());
        name = SSString(tableText("pve_ui_info_title").AsStdString().c_str())
                   .format((stage / 100) - 100 * (stage / 10000), stage % 100, chapter)
                   .AsStdString();
    }
    if (!leagueShortName.empty())
        name = "(" + leagueShortName + ")" + name;
}

std::string VideoBattleManager::getPlayerName(const Core::DancerID& id) const
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(id.id);
    return hero != nullptr ? hero->getNameText().AsStdString() : std::string();
}

void VideoBattleManager::onRegisterTutorialEvent(void* owner, uint32_t eventId, TutorialHook hook)
{
    if (owner == nullptr)
        return;
    auto& hooks = m_tutorialHooks[eventId];
    const auto held =
        std::find_if(hooks.begin(), hooks.end(), [owner](const auto& entry) { return entry.first == owner; });
    if (held != hooks.end())
        held->second = std::move(hook);
    else
        hooks.emplace_back(owner, std::move(hook));
}

void VideoBattleManager::onUnregisterTutorialEvent(void* owner, uint32_t eventId)
{
    if (const auto found = m_tutorialHooks.find(eventId); found != m_tutorialHooks.end())
        std::erase_if(found->second, [owner](const auto& entry) { return entry.first == owner; });
}

bool VideoBattleManager::_checkTutorialFunc(EventParams& params)
{
    const auto found = m_tutorialHooks.find(params.eventId);
    if (found == m_tutorialHooks.end())
        return false;
    // A hook may remove itself or another while it runs.
    const std::vector<std::pair<void*, TutorialHook>> hooks = found->second;
    bool held = false;
    for (const auto& [owner, hook] : hooks) {
        if (!hook)
            continue;
        params.payload.Seek(0);
        held = hook(params.target, params.payload) || held;
    }
    params.payload.Seek(0);
    return held;
}

void VideoBattleManager::OnGameReloaded()
{
    onStopPlay();
    m_tutorialHooks.clear();
    exitPlay();
}
