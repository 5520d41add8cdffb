#include "Sandbox/server/features/Campaign.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/BattleRecords.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "config/TableReader.h"
#include "config/campaign/CPveConfig.h"
#include "net/messages/pve.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr uint8_t kWinStars = 3;
constexpr uint32_t kHeroExperiencePerFight = 50;
constexpr uint32_t kMostSweeps = 100;
constexpr int kBoxesPerChapter = 3;

/// The stars that open each box of a chapter and what the box holds.
struct ChapterBox {
    int stars = 0;
    NumberValue reward;
};

std::vector<ChapterBox> chapterBoxes(int chapterId)
{
    const TableFile file(PVE_STAR_XML_PATH);
    for (const TableRow row : file.rows()) {
        if (row.integer("Chapter") != chapterId)
            continue;
        std::vector<int> needs;
        row.read("StarNum", needs);
        std::vector<ChapterBox> boxes;
        for (int box = 0; box < std::min<int>(kBoxesPerChapter, std::ssize(needs)); ++box) {
            NumberValue reward;
            row.read(("Reward" + std::to_string(box + 1)).c_str(), reward);
            boxes.push_back({needs[box], reward});
        }
        return boxes;
    }
    return {};
}

bool isPassed(const Campaign& campaign, int stageId)
{
    return stageId == 0 || campaign.stars.contains(stageId);
}

std::vector<int32_t> bestStages(const Campaign& campaign)
{
    std::map<int, int32_t> best;
    for (const auto& [stageId, stars] : campaign.stars)
        best[CPveConfig::getDifficultyById(stageId)] = std::max(best[CPveConfig::getDifficultyById(stageId)], stageId);
    std::vector<int32_t> stages;
    stages.reserve(best.size());
    for (const auto& [difficulty, stageId] : best)
        stages.push_back(stageId);
    return stages;
}

void sendProgress(Player& player)
{
    const Campaign& campaign = player.state<Campaign>();
    CMSG_SYN_ALL_PVE all;
    all.bestStages = bestStages(campaign);
    all.attackCounts = campaign.attackCounts;
    all.stars = campaign.stars;
    all.boxesClaimed = campaign.boxesClaimed;
    player.send(all);
}

std::vector<SSimpleDropInfoEx> dropsOf(const CheckpointInfo& stage)
{
    std::vector<SSimpleDropInfoEx> drops;
    for (const int itemId : stage.DropItemShow)
        drops.push_back({0, itemId, 1});
    return drops;
}

void giveDrops(Player& player, const std::vector<SSimpleDropInfoEx>& drops)
{
    for (const SSimpleDropInfoEx& drop : drops)
        giveItem(player, drop.id, drop.count);
}

void sendAttacks(Player& player, int32_t stageId, int32_t attacks)
{
    CMSG_SYN_ONE_PVE update;
    update.stageId = stageId;
    update.attackCount = attacks;
    player.send(update);
}

/// The fight of a stage as the battle simulation reads it: the player's heroes against the stage's line-up. The
/// game plays it from this record.
battle::BattleRecord recordOf(Player& player, const CMSG_PVE_FIGHT_REQUEST& request, const CheckpointInfo& stage)
{
    battle::BattleRecord record;
    record.version = 1;
    record.battleType = battle::BattleType::Campaign;
    record.battleId = static_cast<int32_t>(request.stageId);
    record.battleSeed =
        static_cast<int32_t>(request.stageId * 31 + player.state<Campaign>().attackCounts[request.stageId]);
    const auto owner = static_cast<uint64_t>(player.accountId());
    record.attackers.roles.push_back({owner, player.state<Lord>().name, "", {}, {}});
    for (const uint32_t heroId : request.heroIds) {
        if (const HeroInfo* const hero = findHero(player, static_cast<int>(heroId)); hero && hero->army.amount > 0)
            record.attackers.heroArmies.push_back(
                heroArmy(battle::FightCampType::Attacker, owner, 0, static_cast<int>(heroId),
                         static_cast<uint32_t>(hero->level), hero->star, static_cast<uint32_t>(hero->army.soldierID),
                         static_cast<uint32_t>(hero->army.level), static_cast<uint32_t>(hero->army.amount)));
    }
    for (const int lineUp : stage.HeroForm)
        addLineUp(record.defenders, static_cast<uint32_t>(lineUp));
    record.battleRound = battle::BattleRecordPlayer::makeBattle(record)->getMaxRound();
    return record;
}

/// A team of the player's own heroes at home always wins, so that the campaign can be walked through.
void fight(Player& player, const CMSG_PVE_FIGHT_REQUEST& request)
{
    Campaign& campaign = player.state<Campaign>();
    const CheckpointInfo* const stage = CPveConfig::singleton()->getPointInfo(request.stageId);
    if (!stage || !isPassed(campaign, stage->Preorder) || request.heroIds.empty() ||
        campaign.attackCounts[request.stageId] >= std::max(stage->Number, 1))
        return refuse(player, "no such stage, an earlier stage not won, no heroes, or no fights left today");
    for (const uint32_t heroId : request.heroIds) {
        const HeroInfo* const hero = findHero(player, static_cast<int>(heroId));
        if (!hero || hero->state != HeroInfo::kAtHome)
            return refuse(player, "a hero is not at home");
    }

    CMSG_PVE_FIGHT_RESULT result;
    result.stageId = request.stageId;
    result.reportName = storeReplay(player.server(), recordOf(player, request, *stage), ReplayDelivery::Inline);
    result.result = 1;
    result.heroExp = kHeroExperiencePerFight;
    result.stars = kWinStars;
    (isPassed(campaign, request.stageId) ? result.normalRewards : result.firstClearRewards) = dropsOf(*stage);
    for (const uint32_t heroId : request.heroIds) {
        const HeroInfo& hero = *findHero(player, static_cast<int>(heroId));
        result.heroGrowth.push_back({heroId, 0, static_cast<uint32_t>(hero.exp)});
    }
    campaign.stars[request.stageId] = std::max(campaign.stars[request.stageId], kWinStars);
    const int32_t attacks = ++campaign.attackCounts[request.stageId];

    giveDrops(player, dropsOf(*stage));
    for (const uint32_t heroId : request.heroIds)
        giveHeroExperience(player, static_cast<int>(heroId), kHeroExperiencePerFight);
    player.send(result);
    sendAttacks(player, request.stageId, attacks);
}

void sweep(Player& player, const CMSG_AUTO_PVE_FIGHT_REQUEST& request)
{
    Campaign& campaign = player.state<Campaign>();
    const CheckpointInfo* const stage = CPveConfig::singleton()->getPointInfo(request.stageId);
    const auto stars = campaign.stars.find(request.stageId);
    if (!stage || stars == campaign.stars.end() || stars->second < kWinStars ||
        !isCountWithin(request.fights, kMostSweeps))
        return refuse(player, "no such stage won with full stars, or a sweep count out of range");
    const int left = std::max(stage->Number, 1) - campaign.attackCounts[request.stageId];
    const int fights = std::min<int>(left, static_cast<int>(request.fights));
    if (fights < 1)
        return refuse(player, "no fights left today");
    CMSG_SYN_AUTO_PVE_FIGHT result;
    for (int fight = 0; fight < fights; ++fight) {
        result.dropsByFight.push_back(dropsOf(*stage));
        giveDrops(player, result.dropsByFight.back());
    }
    campaign.attackCounts[request.stageId] += fights;
    player.send(result);
    sendAttacks(player, request.stageId, campaign.attackCounts[request.stageId]);
}

void claimBox(Player& player, const CMSG_CHAPTER_REWARD_REQUEST& request)
{
    Campaign& campaign = player.state<Campaign>();
    const PveInfo* const chapter = CPveConfig::singleton()->getPveInfoById(request.chapterId);
    const std::vector<ChapterBox> boxes = chapterBoxes(request.chapterId);
    uint8_t& claimed = campaign.boxesClaimed[static_cast<uint16_t>(request.chapterId)];
    if (!chapter || claimed >= boxes.size())
        return refuse(player, "no such chapter, or its boxes are all claimed");
    int stars = 0;
    for (const auto& [stageId, stage] : chapter->stages)
        stars += findRowOrEmpty(campaign.stars, stageId);
    const ChapterBox& box = boxes[claimed];
    if (stars < box.stars)
        return refuse(player, "too few stars for the chapter's next box");
    ++claimed;
    giveItem(player, box.reward.first, box.reward.second);
    CMSG_SYN_CHAPTER_REWARD reply;
    reply.chapterId = request.chapterId;
    reply.boxesClaimed = claimed;
    reply.rewards.emplace_back(box.reward.first, box.reward.second);
    player.send(reply);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendProgress);
    server.on<CMSG_PVE_FIGHT_REQUEST>(fight);
    server.on<CMSG_AUTO_PVE_FIGHT_REQUEST>(sweep);
    server.on<CMSG_CHAPTER_REWARD_REQUEST>(claimBox);
}

const Feature kCampaign("campaign", install);

} // namespace
} // namespace sandbox
