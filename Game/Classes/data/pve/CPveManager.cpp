/*
 * Holds the campaign progress that the server reports, answers the screens' questions about it,
 * and leads the player into a fight and back to the map. Four message handlers fill the best stage
 * of each difficulty and the records of attacks, stars and boxes; the queries read these and ask
 * CPveConfig for the tables. doFightRevenge notes what the fight was before its outcome is known,
 * and openOldPveDlg uses that note when the player comes home. The last team lives beside this, in
 * a small file named after the account.
 */
#include "data/pve/CPveManager.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/pve/CPveMainUI.h"
#include "app/windows/CPopWindowManager.h"
#include "base/Tinyxml_loader.h"
#include "base/ValueParsing.h"
#include "config/campaign/CPveConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

// isPassPoint relies on this range: an id that passes isStageId is used to index m_bestStages with
// no further check.
constexpr int kFirstStageId = 10'000;
constexpr int kLastStageId = 39'999;
constexpr int kEasy = static_cast<int>(E_PVE_DIFFICULTY::Easy);
constexpr const char* kTeamAttribute = "hero";

bool isStageId(int id)
{
    return id >= kFirstStageId && id <= kLastStageId;
}

// 20315 / 100 is 203, and 203 % 100 gives chapter 3. It needs a full stage id: the chapter id 203
// would give 2.
int chapterNumberOf(int stageId)
{
    return stageId / 100 % 100;
}

// Before the first pass the best stage is 0, whose chapter number is 0; the lower bound turns the
// resulting -1 into the first chapter's index.
int chapterIndexOf(int stageId)
{
    return std::max(chapterNumberOf(stageId) - 1, 0);
}

// Built anew at each call, so the path follows the account that is signed in at that moment.
std::string lastTeamPath()
{
    const SSString name = SSString("pve_{1}.tmp").format(GetMainPlayer()->getJovID());
    return engine::FileSystem::instance().writableDir() + name.c_str();
}

// The path is given as a function, not as a string, so that the player's id is not asked for while
// static objects are being constructed.
const engine::ContentLoaders::Registration lastTeam({
    .name = "the campaign's last team",
    .file = lastTeamPath,
    .load = [] { CPveManager::singleton()->readLastPveHero(); },
});

} // namespace

void CPveManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CPveManager::onPveInfo);
    hub->registerListener(this, &CPveManager::onSynPveOne);
    hub->registerListener(this, &CPveManager::onSynChapterReward);
    hub->registerListener(this, &CPveManager::onPveFightResult);
}

// Forgetting m_lastTeamAccount matters as much as clearing the team: without it, readLastPveHero
// would take the same account's file as read already and leave the team empty.
void CPveManager::OnGameReloaded()
{
    m_bestStages = {};
    m_attackCounts.clear();
    m_stars.clear();
    m_boxesClaimed.clear();
    m_lastFight = {};
    m_autoNext = true;
    m_lastTeam.clear();
    m_lastTeamAccount.reset();
}

void CPveManager::requestInfo()
{
    CPveMainUI::showUI(false, {});
    dispathEvent(E_PVE_EVENT::Refresh, 0);
}

// Ids grow in playing order within a difficulty, so one number tells the whole progress: with a
// best stage of 10203, stage 10115 is passed and 10204 is not.
bool CPveManager::isPassPoint(int stageId) const
{
    return !isStageId(stageId) || m_bestStages[CPveConfig::getDifficultyById(stageId)] >= stageId;
}

int CPveManager::getCurHasAttack(int stageId) const
{
    return findValue(m_attackCounts, stageId);
}

// A recorded 0 is treated like a missing record, so the answer then depends on whether the stage
// is passed.
int CPveManager::getStarByPoint(int stageId) const
{
    if (const int stars = findValue(m_stars, stageId); stars != 0)
        return stars;
    return isPassPoint(stageId) ? kStarsPerStage : 0;
}

// Stages not passed yet add 0 to the sum but count towards the maximum: ten stages give a maximum
// of 30.
int CPveManager::getStarByChapter(int chapterId, unsigned* maxStars) const
{
    const PveInfo* chapter = CPveConfig::singleton()->getPveInfoById(chapterId);
    if (!chapter)
        return 0;
    if (maxStars)
        *maxStars = kStarsPerStage * static_cast<unsigned>(chapter->stages.size());
    int stars = 0;
    for (const auto& [stageId, stage] : chapter->stages)
        stars += getStarByPoint(stageId);
    return stars;
}

// The records are keyed by 16-bit chapter ids; onSynChapterReward narrows the id in the same way,
// so both reach the same entry.
int CPveManager::getChapterAward(int chapterId) const
{
    return findValue(m_boxesClaimed, static_cast<uint16_t>(chapterId));
}

// A chapter is open once the prerequisite of its first stage is passed. A chapter that the tables
// lack, or one without stages, is closed, which lets callers ask for the index after the last.
bool CPveManager::isEasyChapterOpen(int chapterIndex) const
{
    const PveInfo* chapter = CPveConfig::singleton()->getPveInfoById(CPveConfig::getIdByIndex(kEasy, chapterIndex));
    return chapter && !chapter->stages.empty() && isPassPoint(chapter->stages.begin()->second.Preorder);
}

// With a best stage of 10315 the reached index is 2; index 3 is returned instead if the fourth
// chapter is already open.
int CPveManager::getDefaultPointIndex() const
{
    const int reached = chapterIndexOf(m_bestStages[kEasy]);
    return isEasyChapterOpen(reached + 1) ? reached + 1 : reached;
}

// It reads the best stage as it stands now, so the answer is of use only after the server's update
// for the fight has been handled.
bool CPveManager::isPassEndChapter() const
{
    if (m_lastFight.isReplay || m_lastFight.difficultyIndex != kEasy)
        return false;
    // A chapter's number is the index of the one after it.
    return isEasyChapterOpen(chapterNumberOf(m_bestStages[kEasy]));
}

int CPveManager::getLastChapterId() const
{
    return CPveConfig::getIdByIndex(m_lastFight.difficultyIndex, m_lastFight.chapterIndex);
}

void CPveManager::doFightRevenge(const CheckpointInfo* stage, const std::vector<unsigned>& heroIds)
{
    if (!stage)
        return;
    const int stageId = stage->LengthID;
    requestFight(stageId, heroIds);

    m_lastFight.chapterIndex = chapterIndexOf(stageId);
    m_lastFight.difficultyIndex = CPveConfig::getDifficultyById(stageId);
    // This has to be settled before the result raises the best stage; afterwards a first pass
    // would look like a replay.
    m_lastFight.isReplay = isPassPoint(stageId);
    // Provisional, since the fight may be lost: openOldPveDlg checks it against the progress on
    // the way back.
    m_lastFight.firstPassStage = m_lastFight.isReplay ? 0 : stageId;

    CPopWindowManager* windows = CPopWindowManager::singleton();
    // Clearing comes first so that several fights in a row do not each leave a callback that
    // reopens the map.
    windows->clearEventData(E_EVENT_POP::ReturnHome);
    windows->regObserverByEvent(E_EVENT_POP::ReturnHome, [this] { openOldPveDlg(); });
    savePveHero(heroIds);
}

void CPveManager::openOldPveDlg()
{
    if (m_lastFight.isReplay || !m_autoNext) {
        CPveMainUI::showUI(false,
                           {.chapterIndex = m_lastFight.chapterIndex, .difficultyIndex = m_lastFight.difficultyIndex});
        m_lastFight.isReplay = false;
    } else {
        CPveMainUI::showUI(false, {});
        // The stage was noted before the fight; if it is still not passed, the attempt failed and
        // no first pass may be announced.
        if (!isPassPoint(m_lastFight.firstPassStage))
            m_lastFight.firstPassStage = 0;
    }
    // Listeners may call getFirstPassChapter during this event, so the stage is reset after it and
    // not before.
    dispathEvent(E_PVE_EVENT::Refresh, m_lastFight.firstPassStage);
    m_lastFight.firstPassStage = 0;

    CWorldTrendManager* trend = CWorldTrendManager::singleton();
    // A defeat can leave a jump waiting. It is handled once the map is open, and setting the index
    // to 0 keeps the next return from handling it again.
    if (trend->getLoseJumpIndex() != 0 && trend->getFightType() == FightResultType::Campaign) {
        trend->dealLoseLogic();
        trend->setLoseJumpIndex(0);
    }
}

// Only sends. The last fight, the team and the way back to the map are recorded by doFightRevenge.
void CPveManager::requestFight(int stageId, const std::vector<unsigned>& heroIds)
{
    CMSG_PVE_FIGHT_REQUEST request;
    request.stageId = stageId;
    request.heroIds = heroIds;
    sendMessage(request);
}

void CPveManager::requestAutoFight(int stageId, unsigned count)
{
    CWorldTrendManager::singleton()->sendMsgReqPveWipeOut(stageId, count);
}

void CPveManager::requestAwaeditem(int chapterId)
{
    CMSG_CHAPTER_REWARD_REQUEST request;
    request.chapterId = chapterId;
    sendMessage(request);
}

// One suitable hero is enough to follow a hint, and an empty team follows none. The returned text
// belongs to the stage's row and must not outlive it.
const char* CPveManager::doHeloInfoTip(const CheckpointInfo* stage, const std::vector<int>& heroIds) const
{
    if (!stage)
        return nullptr;
    for (const PveHelpInfo& hint : stage->help) {
        const auto suits = [&](int heroId) { return hint.heroId.contains(heroId); };
        if (std::none_of(heroIds.begin(), heroIds.end(), suits))
            return hint.Tid.c_str();
    }
    return nullptr;
}

void CPveManager::savePveHero(const std::vector<unsigned>& heroIds)
{
    const auto isKnown = [this](unsigned heroId) { return m_lastTeam.contains(heroId); };
    // Order does not count: choosing 7 and 3 after 3 and 7 is the same team, and the file is not
    // written again.
    if (heroIds.size() == m_lastTeam.size() && std::all_of(heroIds.begin(), heroIds.end(), isKnown))
        return;
    m_lastTeam = {heroIds.begin(), heroIds.end()};

    std::string list;
    for (const unsigned heroId : m_lastTeam)
        list += (list.empty() ? "" : ",") + std::to_string(heroId);
    const auto document = Tinyxml_loader::newDocument("List");
    document->RootElement()->SetAttribute(kTeamAttribute, list.c_str());
    Tinyxml_loader::save(*document, lastTeamPath());
}

void CPveManager::readLastPveHero()
{
    const int64_t account = GetMainPlayer()->getJovID();
    if (account == m_lastTeamAccount)
        return;
    // Noted before loading, so an account without a file is not looked up again at each call. The
    // early return below leaves the team untouched and so depends on OnGameReloaded having emptied
    // it.
    m_lastTeamAccount = account;

    const auto document = Tinyxml_loader::loadOwnFile(lastTeamPath());
    if (!document || !document->RootElement())
        return;
    std::vector<int> heroIds;
    getVector(heroIds, document->RootElement(), kTeamAttribute);
    m_lastTeam = {heroIds.begin(), heroIds.end()};
}

// The three records are replaced whole, so entries absent from the message disappear, while a
// difficulty that the message does not mention keeps its best stage.
void CPveManager::onPveInfo(const CMSG_SYN_ALL_PVE& message)
{
    for (const int stageId : message.bestStages) {
        if (const int difficulty = CPveConfig::getDifficultyById(stageId); difficulty < kDifficulties)
            m_bestStages[difficulty] = stageId;
    }
    m_attackCounts = message.attackCounts;
    m_stars = message.stars;
    m_boxesClaimed = message.boxesClaimed;
    dispathEvent(E_PVE_EVENT::Refresh, 0);
}

void CPveManager::onSynPveOne(const CMSG_SYN_ONE_PVE& message)
{
    // A stage that the tables do not hold is dropped as it arrives.
    if (!CPveConfig::singleton()->getPointInfo(message.stageId))
        return;
    m_attackCounts[message.stageId] = message.attackCount;
    // Attacking an old stage must not undo progress: with a best of 10205, an update for 10103
    // leaves 10205 in place.
    if (const int difficulty = CPveConfig::getDifficultyById(message.stageId); difficulty < kDifficulties)
        m_bestStages[difficulty] = std::max(m_bestStages[difficulty], message.stageId);
    dispathEvent(E_PVE_EVENT::StageChanged, message.stageId);
}

// The count is stored and announced before the rewards are shown, so the map is told of the
// claimed box first.
void CPveManager::onSynChapterReward(const CMSG_SYN_CHAPTER_REWARD& message)
{
    m_boxesClaimed[static_cast<uint16_t>(message.chapterId)] = message.boxesClaimed;
    dispathEvent(E_PVE_EVENT::ChapterRewardChanged, message.chapterId);

    std::vector<RewardInfo> rewards;
    for (const auto& [itemId, count] : message.rewards)
        rewards.push_back({.kind = RewardInfo::Kind::Item, .id = itemId, .amount = count});
    RewardEffect::showReward(rewards);
}

// A weaker repeat keeps the earlier stars. A stage fought for the first time starts from an entry
// of 0. No event is sent from here.
void CPveManager::onPveFightResult(const CMSG_PVE_FIGHT_RESULT& message)
{
    uint8_t& best = m_stars[message.stageId];
    best = std::max(best, message.stars);
}
