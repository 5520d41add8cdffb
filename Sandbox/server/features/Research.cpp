/*
 * Runs one timed study per player and raises the levels of his research. A study is stored as its
 * id and the time it ends, with id 0 for none; no timer here completes it, so a request from the
 * client or a speed-up does. Every way to a new level, whether by waiting, gold or items, passes
 * through learn, which raises the level, clears the study, adds battle power and tells the client.
 * The level being studied is not stored: it is always the one after the level held.
 */
#include "Sandbox/server/features/Research.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "base/ValueParsing.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/item/ItemConfig.h"
#include "config/science/ScienceConfig.h"
#include "net/messages/science.h"

#include <algorithm>

namespace sandbox {
namespace {

/// Of what a cancelled study cost.
constexpr int kRefundPercent = 50;

Research& researchOf(Player& player)
{
    return player.state<Research>();
}

const Science_Lv_Info* levelRow(int scienceId, int level)
{
    // Null for an unknown research and for a level without a row. The table's last row is thereby
    // the highest level, since study refuses what has none.
    const ScienceConfig* table = ScienceConfig::singleton();
    const Science_Info* science = table->getScienceInfoByScienceId(scienceId);
    return science ? table->getScienceLvInfo(science->category(), scienceId, level) : nullptr;
}

std::vector<NumberValue> costOf(const Science_Lv_Info& row)
{
    std::vector<NumberValue> costs;
    convertSSStringToTypeValueVec(SSString(row.Resource), costs);
    return costs;
}

int levelOf(const Research& research, int scienceId)
{
    // Looks without inserting, so asking about an unlearned research leaves no entry of level 0
    // for sendState to send.
    const auto found = research.levels.find(scienceId);
    return found != research.levels.end() ? found->second : 0;
}

/// Whether the research building and the earlier research allow the next level.
bool mayStudy(Player& player, const Science_Lv_Info& row)
{
    if (buildingLevel(player, BuildingType::Research) < row.BuildingLv)
        return false;
    // The pairs are a research id and the least level needed of it. An empty list passes, as
    // all_of holds for nothing at all.
    std::vector<NumberValue> previous;
    convertSSStringToTypeValueVec(SSString(row.Previous), previous);
    const Research& research = researchOf(player);
    return std::all_of(previous.begin(), previous.end(),
                       [&](const NumberValue& need) { return levelOf(research, need.first) >= need.second; });
}

void sendState(Player& player)
{
    const Research& research = researchOf(player);
    CMSG_SCIENCE_INFO state;
    state.currentId = static_cast<int16_t>(research.currentId);
    state.lastId = static_cast<int16_t>(research.lastId);
    state.remainingSeconds = research.currentId != 0 ? researchSecondsLeft(player) : 0;
    for (const auto& [scienceId, level] : research.levels)
        state.learned.push_back({static_cast<int16_t>(scienceId), static_cast<int16_t>(level)});
    player.send(state);
}

void sendAction(Player& player, ScienceAction action, int scienceId, int level, int seconds)
{
    CMSG_SCIENCE_ACTION_RETURN reply;
    reply.action = action;
    reply.scienceId = static_cast<int16_t>(scienceId);
    reply.lastId = static_cast<int16_t>(researchOf(player).lastId);
    reply.level = static_cast<int16_t>(level);
    reply.remainingSeconds = seconds;
    player.send(reply);
}

/// Learns the running study's level and tells the client with `action`.
void learn(Player& player, ScienceAction action)
{
    Research& research = researchOf(player);
    // A study must be running. Its id is copied first because it is cleared before the client is
    // told.
    const int scienceId = research.currentId;
    const int level = levelOf(research, scienceId) + 1;
    research.levels[scienceId] = level;
    research.currentId = 0;
    research.end = 0;
    // The row's power is added to what the lord has, so a level must be learned once only. A level
    // without a row still counts but brings no power.
    if (const Science_Lv_Info* row = levelRow(scienceId, level))
        addAttribute(player, AttributeNumber::BattlePower, row->Power);
    sendAction(player, action, scienceId, level, 0);
}

void study(Player& player, int scienceId, bool withGold)
{
    Research& research = researchOf(player);
    // Gold may buy one research while another is being studied; only an ordinary study needs the
    // place free.
    if (research.currentId != 0 && !withGold)
        return refuse(player, "a study runs already");
    const int level = levelOf(research, scienceId) + 1;
    const Science_Lv_Info* row = levelRow(scienceId, level);
    if (!row || !mayStudy(player, *row))
        return refuse(player, "no such level, or its requirements are not met");
    // Otherwise one level would be paid for and two gained: with level 3 held and 4 under way,
    // gold would give 4 at once, and the study's end would then give 5 for the price of 4.
    if (withGold && research.currentId == scienceId)
        return refuse(player, "the research is being studied");
    // Worked out once, at the start. Only the end time is kept, so a bonus won later does not
    // shorten a study that runs.
    const int seconds = shortenedTime(player, EffectType::ResearchSpeed, row->Time);
    if (withGold) {
        if (!payWithGold(player, costOf(*row),
                         goldPriceOfTime(AttributeNumber::ResearchTime, seconds, freeSeconds(player))))
            return refuse(player, "too little gold");
        // A study that runs meanwhile goes on; the bought level is learned at once.
        const int running = research.currentId;
        // Learning works on the current study and clears it, so the running one is put aside, the
        // bought one takes its place, and the id and end are put back afterwards. If none ran,
        // zeros are put back. The last id stays that of the bought research.
        const int64_t end = research.end;
        research.currentId = scienceId;
        research.lastId = scienceId;
        learn(player, ScienceAction::LearnedAtOnce);
        research.currentId = running;
        research.end = end;
        return;
    }
    if (!pay(player, costOf(*row)))
        return refuse(player, "too few resources");
    research.currentId = scienceId;
    research.lastId = scienceId;
    research.end = Server::now() + seconds;
    // The client is told the level still held: with 3 learned and 4 begun it gets 3, and 4 comes
    // when learn reports it.
    sendAction(player, ScienceAction::Started, scienceId, level - 1, seconds);
}

void finishIfDue(Player& player)
{
    if (researchOf(player).currentId == 0)
        return;
    // The server checks the time itself when the client reports the end. A study may end early by
    // the free seconds: if 300 are free, one with 280 left is finished. A report that comes too
    // soon changes nothing and gets no answer.
    if (researchSecondsLeft(player) <= freeSeconds(player))
        learn(player, ScienceAction::Finished);
}

void cancel(Player& player)
{
    Research& research = researchOf(player);
    const int scienceId = research.currentId;
    if (scienceId == 0)
        return refuse(player, "no study to cancel");
    // The refund is reckoned from the row after the level held, since that is the one that was
    // paid for.
    const int level = levelOf(research, scienceId);
    if (const Science_Lv_Info* row = levelRow(scienceId, level + 1))
        refund(player, costOf(*row), kRefundPercent);
    research.currentId = 0;
    research.end = 0;
    sendAction(player, ScienceAction::Cancelled, scienceId, level, 0);
}

void finishWithGold(Player& player)
{
    if (researchOf(player).currentId == 0)
        return refuse(player, "no study to finish");
    // Only the time still left is charged, as the resources were paid at the start.
    const int64_t gold =
        goldPriceOfTime(AttributeNumber::ResearchTime, researchSecondsLeft(player), freeSeconds(player));
    if (!pay(player, AttributeNumber::Gold, gold))
        return refuse(player, "too little gold");
    learn(player, ScienceAction::FinishedWithGold);
}

void speedUpWithItems(Player& player, const CMSG_SCIENCE_ITEM_SPEED& request)
{
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
    if (!item || !isCountWithin(request.count, kMostItemsPerRequest))
        return refuse(player, "no such item, or a count out of range");
    if (!CItemSpeedUpConfigManager::singleton()->speedsUp(itemSpeedUpType::Research, item->Id))
        return refuse(player, "the item does not speed up research");
    // Must come before the items are taken, since speedUpResearch does nothing without a study and
    // the items would be lost.
    if (researchOf(player).currentId == 0)
        return refuse(player, "no study to speed up");
    if (!takeItem(player, request.itemId, request.count))
        return refuse(player, "too few of the item");
    // Widened before multiplying: 86'400 seconds times 30'000 items is 2'592'000'000, more than 32
    // bits with a sign can hold.
    speedUpResearch(player, int64_t{item->Value} * request.count);
}

std::vector<int> researchEffects(Player& player)
{
    // Gives one effect for each research, that of the level held; the effects of the levels below
    // it are not added.
    std::vector<int> ids;
    for (const auto& [scienceId, level] : researchOf(player).levels) {
        if (const Science_Lv_Info* row = levelRow(scienceId, level))
            ids.push_back(row->EffectID);
    }
    return ids;
}

void install(Server& server)
{
    server.onLogin(PushOrder::City, sendState);
    server.on<CMSG_SCIENCE_NORMAL_STUDY_REQUEST>(kOwnAlone,
                                                 [](Player& player, const CMSG_SCIENCE_NORMAL_STUDY_REQUEST& request) {
                                                     study(player, request.scienceId, false);
                                                 });
    server.on<CMSG_SCIENCE_GOLD_STUDY_REQUEST>(
        kOwnAlone,
        [](Player& player, const CMSG_SCIENCE_GOLD_STUDY_REQUEST& request) { study(player, request.scienceId, true); });
    server.on<CMSG_SCIENCE_CANCEL_STUDY_REQUEST>(kOwnAlone, [](Player& player, const auto&) { cancel(player); });
    server.on<CMSG_SCIENCE_UPGRADE_OVER>(kOwnAlone, [](Player& player, const auto&) { finishIfDue(player); });
    server.on<CMSG_SCIENCE_GOLD_SPEED>(kOwnAlone, [](Player& player, const auto&) { finishWithGold(player); });
    server.on<CMSG_SCIENCE_ITEM_SPEED>(kOwnAlone, speedUpWithItems);
    addEffectSource(server, researchEffects);
}

const Feature kResearch("research", install);

} // namespace

int researchSecondsLeft(Player& player)
{
    const Research& research = researchOf(player);
    if (research.currentId == 0)
        return 0;
    // An end already past counts as 0 seconds, and the upper bound keeps the narrowing to int from
    // overflowing.
    return static_cast<int>(std::clamp<int64_t>(research.end - Server::now(), 0, INT32_MAX));
}

bool speedUpResearch(Player& player, int64_t seconds)
{
    Research& research = researchOf(player);
    if (research.currentId == 0)
        return false;
    // A negative number counts as 0, so a study is never lengthened here.
    research.end -= std::max<int64_t>(seconds, 0);
    // Compares with 0 and not with the free seconds, so a study within the free time is only
    // reported as sped up and waits for finishIfDue. With 500 seconds left, a speed-up of 600
    // finishes it and the other 100 are lost.
    if (researchSecondsLeft(player) <= 0) {
        learn(player, ScienceAction::Finished);
    } else {
        sendAction(player, ScienceAction::SpedUp, research.currentId, levelOf(research, research.currentId),
                   researchSecondsLeft(player));
    }
    return true;
}

bool finishResearch(Player& player)
{
    if (researchOf(player).currentId == 0)
        return false;
    // Finishes whatever time is left and charges nothing; any price is the caller's concern.
    learn(player, ScienceAction::Finished);
    return true;
}

} // namespace sandbox
