/*
 * Runs the campaign: fighting a stage, sweeping a stage already won with full stars, and claiming
 * a chapter's star boxes. A fight is turned into a battle record, resolved from it on the server
 * and stored as a replay, and its outcome updates stars, attack counts, rewards and hero
 * experience. The handlers share the player's Campaign state and check everything before they take
 * energy or change progress. A tick handler clears the attack counts when the day changes, and the
 * whole progress is sent at login and after such a change.
 */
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
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightSide.h"
#include "config/TableReader.h"
#include "config/campaign/CPveConfig.h"
#include "config/campaign/CampaignArmy.h"
#include "config/campaign/CampaignAttacks.h"
#include "net/messages/pve.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kStarsPerStage = 3;
constexpr uint8_t kFullStars = kStarsPerStage;
constexpr uint32_t kMostSweeps = 100;
constexpr int kBoxesPerChapter = 3;
/// The dispatch's team slots, the stage's lent heroes among them.
constexpr size_t kMostHeroes = 5;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

/// The day whose attacks the campaign counts: a stage's "Number" is the attacks it allows in a day.
struct CampaignDay {
    static constexpr KeptName kKeptName{"campaign day", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    // Whole days of server time: second 172,799 still belongs to day 1, and second 172,800 begins
    // day 2.
    int64_t day = Server::now() / kSecondsPerDay;

    void fields(auto& io) { io(day); }
};

/// The stars that open each box of a chapter and what the box holds.
struct ChapterBox {
    int stars = 0;
    NumberValue reward;
};

// Goes through the star table at each call and takes the first row of the chapter. The result
// holds at most three boxes, fewer when the row lists fewer star counts, and is empty when the
// chapter has no row.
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
            // The reward columns count from 1, so box 0 reads "Reward1".
            row.read(("Reward" + std::to_string(box + 1)).c_str(), reward);
            boxes.push_back({needs[box], reward});
        }
        return boxes;
    }
    return {};
}

// The stage names its lent heroes by table row, not by hero id, so each row is resolved before
// comparing; a row that does not exist lends nobody.
bool lendsHero(const CheckpointInfo& stage, int heroId)
{
    return std::ranges::any_of(stage.HeroNpc, [&](int rowId) {
        const PveHeroInfo* const row = CPveConfig::singleton()->getHeroInfo(rowId);
        return row && row->heroId == heroId;
    });
}

// Stage 0 counts as passed, which opens a stage whose `Preorder` is 0. Otherwise a stage is passed
// as soon as it has an entry in `stars`, whatever the number; fight adds one only for a win.
bool isPassed(const Campaign& campaign, int stageId)
{
    return stageId == 0 || campaign.stars.contains(stageId);
}

// The highest stage id won in each difficulty, ordered by difficulty. If 10101 and 10103 share a
// difficulty, only 10103 is listed; a difficulty without a win is left out rather than sent as
// zero.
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

// What one sweep fight gives: one of each item that the stage shows as a drop. A fought battle
// takes its drops from the battle tables instead, through the other overload.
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

/// The fight of a stage as the battle simulation reads it: the player's heroes, each at the army the dispatch counts
/// for him, and the heroes the stage lends, against the stage's line-up. The game plays it from this record.
battle::BattleRecord recordOf(Player& player, const CMSG_PVE_FIGHT_REQUEST& request, const CheckpointInfo& stage)
{
    battle::BattleRecord record;
    record.version = 1;
    record.battleType = battle::BattleType::Campaign;
    record.battleId = static_cast<int32_t>(request.stageId);
    // The seed follows from the stage and its attacks counted so far: stage 10103 with two attacks
    // gives 10103 * 31 + 2 = 313195. An attempt that leaves the count alone is therefore followed
    // by one with the same seed.
    record.battleSeed =
        static_cast<int32_t>(request.stageId * 31 + player.state<Campaign>().attackCounts[request.stageId]);
    const auto owner = static_cast<uint64_t>(player.accountId());
    record.attackers.roles.push_back({owner, player.state<Lord>().name, "", {}, {}});
    for (const uint32_t heroId : request.heroIds) {
        // Dereferenced without a test: fight has already made sure that the player owns each hero
        // named.
        const HeroInfo& hero = *findHero(player, static_cast<int>(heroId));
        record.attackers.heroArmies.push_back(heroArmy(
            battle::FightCampType::Attacker, owner, 0, static_cast<int>(heroId), static_cast<uint32_t>(hero.level),
            hero.star, static_cast<uint32_t>(hero.army.soldierID), static_cast<uint32_t>(hero.army.level),
            static_cast<uint32_t>(campaignSoldiers(hero.heroID, hero.level, hero.star))));
    }
    for (const int lineUp : stage.HeroNpc)
        addLentLineUp(record.attackers, static_cast<uint32_t>(lineUp), owner);
    for (const int lineUp : stage.HeroForm)
        addLineUp(record.defenders, static_cast<uint32_t>(lineUp));
    // The round limit is asked of a battle built from this record, so both sides must be filled in
    // before this line.
    record.battleRound = battle::BattleRecordPlayer::makeBattle(record)->getMaxRound();
    return record;
}

/// What the fight left of both sides, as message 903 carries it: for each side its troops, the enemy troops it
/// slew and its troops left.
std::array<uint32_t, 6> figuresOf(const battle::CBattle& battle)
{
    const battle::CFightSide& attackers = *battle.getSideOne();
    const battle::CFightSide& defenders = *battle.getSideTwo();
    const uint32_t attackersLeft = attackers.getArmyAmount();
    const uint32_t defendersLeft = defenders.getArmyAmount();
    // The order matters, as fight reads the entries by index. If 100 attackers meet 80 defenders
    // and 60 attackers survive alone, the figures are 100, 80, 60, 80, 40, 0.
    return {attackers.getInitArmyAmount(), defenders.getInitArmyAmount() - defendersLeft, attackersLeft,
            defenders.getInitArmyAmount(), attackers.getInitArmyAmount() - attackersLeft, defendersLeft};
}

std::vector<SSimpleDropInfoEx> dropsOf(const std::vector<battle::SSimpleDropInfo>& table)
{
    std::vector<SSimpleDropInfoEx> drops;
    drops.reserve(table.size());
    for (const battle::SSimpleDropInfo& drop : table)
        drops.push_back({0, static_cast<int32_t>(drop.id), static_cast<int32_t>(drop.amount)});
    return drops;
}

/// The fight is resolved here from the record that the game plays; a won stage gives its rewards and experience,
/// the first-clear ones the first time.
void fight(Player& player, const CMSG_PVE_FIGHT_REQUEST& request)
{
    Campaign& campaign = player.state<Campaign>();
    const CheckpointInfo* const stage = CPveConfig::singleton()->getPointInfo(request.stageId);
    const battle::PVELengthConfig* const rules =
        battle::BattleEnv::instance().getPVELengthConfig(static_cast<uint32_t>(request.stageId));
    // The stage must be in both the campaign configuration and the battle tables, since the first
    // gives its conditions and the second its rewards. The pointer tests stand first because the
    // later conditions read through `stage`.
    if (!stage || !rules || !isPassed(campaign, stage->Preorder) || request.heroIds.empty() ||
        campaignAttacksLeft(stage->Number, findRowOrEmpty(campaign.attackCounts, request.stageId)) == 0)
        return refuse(player, "no such stage, an earlier stage not won, no heroes, or no fights left today");
    if (!isCountWithin(request.heroIds.size(), kMostHeroes))
        return refuse(player, "more heroes than a line-up holds");
    // The stage is fought apart from the world map: its dispatch offers every hero, also one out on a march.
    for (auto heroId = request.heroIds.begin(); heroId != request.heroIds.end(); ++heroId) {
        const HeroInfo* const hero = findHero(player, static_cast<int>(*heroId));
        // The search covers only the heroes before this one. For 7, 9, 7 the third entry finds the
        // first 7, so the request is refused.
        if (!hero || std::find(request.heroIds.begin(), heroId, *heroId) != heroId)
            return refuse(player, "a hero is not the player's, or named twice");
        if (lendsHero(*stage, hero->heroID))
            return refuse(player, "the stage lends this hero itself");
    }
    // A battle side needs at least one army: a hero whose level and stars give him no soldiers leads none.
    const auto leadsSoldiers = [&](uint32_t heroId) {
        const HeroInfo& hero = *findHero(player, static_cast<int>(heroId));
        return campaignSoldiers(hero.heroID, hero.level, hero.star) > 0;
    };
    if (std::none_of(request.heroIds.begin(), request.heroIds.end(), leadsSoldiers))
        return refuse(player, "no hero leads soldiers");
    // Every attack costs the stage's energy, as its dialog says.
    const int64_t energy = attribute(player, AttributeNumber::Energy);
    if (energy < stage->Energy)
        return refuse(player, "too little energy");
    // The energy is taken after the last refusal and before the outcome is known, so a lost fight
    // costs it too.
    setAttribute(player, AttributeNumber::Energy, energy - stage->Energy);

    const battle::BattleRecord record = recordOf(player, request, *stage);
    // A battle of its own, made from the finished record: the one inside recordOf was built before
    // the round limit was filled in.
    const auto battle = battle::BattleRecordPlayer::makeBattle(record);
    const bool won = battle->fight(nullptr) == 1;
    // Must be read before the stars are written below, because a win adds the entry that isPassed
    // looks for, and no win would then count as the first.
    const bool firstClear = won && !isPassed(campaign, request.stageId);

    CMSG_PVE_FIGHT_RESULT result;
    result.stageId = request.stageId;
    result.reportName = storeReplay(player.server(), record, ReplayDelivery::Inline);
    result.result = won ? 1 : 0;
    result.figures = figuresOf(*battle);
    // Rated by the attackers' troops at the start and those left, so the figures have to be filled
    // in first.
    result.stars = static_cast<uint8_t>(CPveConfig::singleton()->getStars(won, result.figures[0], result.figures[2]));
    // Only one of the two lists is filled, and neither after a loss, so handing out both below
    // gives a single set of rewards.
    if (won)
        (firstClear ? result.firstClearRewards : result.normalRewards) =
            dropsOf(firstClear ? rules->firstDrops : rules->drops);
    result.heroExp = won ? (firstClear ? rules->firstExp : rules->exp) : 0;
    for (const uint32_t heroId : request.heroIds) {
        HeroInfo& hero = *findHero(player, static_cast<int>(heroId));
        // Level and experience are noted before the experience is given, because the result
        // reports the growth: a hero who rises from level 4 to 6 is sent as 2 levels, with his
        // earlier experience. After a loss the loop still lists each hero, with no experience
        // gained.
        const int levelBefore = hero.level;
        const auto expBefore = static_cast<uint32_t>(hero.exp);
        giveHeroExperience(player, static_cast<int>(heroId), result.heroExp);
        result.heroGrowth.push_back({heroId, static_cast<uint8_t>(hero.level - levelBefore), expBefore});
    }
    const bool reached = won || isPassed(campaign, request.stageId);
    if (won) {
        // A first win creates the entry at zero. Later wins can only raise it: three stars
        // followed by a win with one star stay three.
        uint8_t& best = campaign.stars[request.stageId];
        best = std::max(best, result.stars);
    }

    giveDrops(player, result.firstClearRewards);
    giveDrops(player, result.normalRewards);
    player.send(result);
    // The game takes a stage's attack count for the news that the stage is reached: a first attempt that is lost
    // costs no attack, and says nothing.
    if (reached)
        sendAttacks(player, request.stageId, ++campaign.attackCounts[request.stageId]);
}

// Gives the drops of several attacks without any battle, replay or hero experience. The stage must
// have been won with three stars, and each fight counts against the day's attacks and costs energy
// as usual.
void sweep(Player& player, const CMSG_AUTO_PVE_FIGHT_REQUEST& request)
{
    Campaign& campaign = player.state<Campaign>();
    const CheckpointInfo* const stage = CPveConfig::singleton()->getPointInfo(request.stageId);
    const auto stars = campaign.stars.find(request.stageId);
    if (!stage || stars == campaign.stars.end() || stars->second < kFullStars ||
        !isCountWithin(request.fights, kMostSweeps))
        return refuse(player, "no such stage won with full stars, or a sweep count out of range");
    const int left = campaignAttacksLeft(stage->Number, findRowOrEmpty(campaign.attackCounts, request.stageId));
    // Asking for more than the day allows is no error: with 3 attacks left, a request for 10 runs
    // 3 fights and pays for 3. The count was held to the sweep limit above, so the cast loses
    // nothing.
    const int fights = std::min<int>(left, static_cast<int>(request.fights));
    if (fights < 1)
        return refuse(player, "no fights left today");
    const int64_t energy = attribute(player, AttributeNumber::Energy);
    // Worked out in 64 bits, and a negative energy in the table counts as zero, so a sweep cannot
    // add energy.
    const int64_t cost = static_cast<int64_t>(fights) * std::max(stage->Energy, 0);
    if (energy < cost)
        return refuse(player, "too little energy");
    setAttribute(player, AttributeNumber::Energy, energy - cost);
    CMSG_SYN_AUTO_PVE_FIGHT result;
    for (int fight = 0; fight < fights; ++fight) {
        result.dropsByFight.push_back(dropsOf(*stage));
        giveDrops(player, result.dropsByFight.back());
    }
    campaign.attackCounts[request.stageId] += fights;
    player.send(result);
    sendAttacks(player, request.stageId, campaign.attackCounts[request.stageId]);
}

// Boxes open strictly in order. The number already claimed is also the index of the next box, so
// the request names only the chapter.
void claimBox(Player& player, const CMSG_CHAPTER_REWARD_REQUEST& request)
{
    Campaign& campaign = player.state<Campaign>();
    const PveInfo* const chapter = CPveConfig::singleton()->getPveInfoById(request.chapterId);
    const std::vector<ChapterBox> boxes = chapterBoxes(request.chapterId);
    const auto chapterKey = static_cast<uint16_t>(request.chapterId);
    // Looked up, not made: a refused claim keeps nothing.
    const uint8_t claimedBefore = findRowOrEmpty(campaign.boxesClaimed, chapterKey);
    // This also refuses a chapter without a row in the star table, whose list of boxes is empty,
    // and keeps the index used below within the list.
    if (!chapter || claimedBefore >= boxes.size())
        return refuse(player, "no such chapter, or its boxes are all claimed");
    // Adds up the best result of every stage in the chapter, with zero for one not won. Claiming
    // spends no stars: results of 3, 2 and 1 make 6, enough for a box that asks for 6 but not for
    // one that asks for 9.
    int stars = 0;
    for (const auto& [stageId, stage] : chapter->stages)
        stars += findRowOrEmpty(campaign.stars, stageId);
    const ChapterBox& box = boxes[claimedBefore];
    if (stars < box.stars)
        return refuse(player, "too few stars for the chapter's next box");
    // Raised only once the stars suffice; the reply carries the new count.
    const uint8_t claimed = ++campaign.boxesClaimed[chapterKey];
    giveItem(player, box.reward.first, box.reward.second);
    CMSG_SYN_CHAPTER_REWARD reply;
    reply.chapterId = request.chapterId;
    reply.boxesClaimed = claimed;
    reply.rewards.emplace_back(box.reward.first, box.reward.second);
    player.send(reply);
}

/// A new day gives every stage its attacks back. A player who was away hears of it with the login's progress.
void newDay(Player& player)
{
    CampaignDay& counted = player.state<CampaignDay>();
    const int64_t today = Server::now() / kSecondsPerDay;
    if (counted.day == today)
        return;
    // Noted at once, so that the next tick of the same day returns early and does not clear the
    // new attacks.
    counted.day = today;
    player.state<Campaign>().attackCounts.clear();
    sendProgress(player);
}

void install(Server& server)
{
    server.onTick(newDay);
    server.onLogin(PushOrder::Other, sendProgress);
    server.on<CMSG_PVE_FIGHT_REQUEST>(kOwnAlone, fight);
    server.on<CMSG_AUTO_PVE_FIGHT_REQUEST>(kOwnAlone, sweep);
    server.on<CMSG_CHAPTER_REWARD_REQUEST>(kOwnAlone, claimBox);
}

const Feature kCampaign("campaign", install);

} // namespace
} // namespace sandbox
