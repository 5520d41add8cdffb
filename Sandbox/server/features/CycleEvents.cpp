#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Lord.h"
#include "net/messages/activity.h"

namespace sandbox {
namespace {

constexpr uint32_t kHour = 3'600;
constexpr uint32_t kDay = 86'400;

SActionInfo event(uint32_t id, uint32_t start, uint32_t open, uint32_t rest)
{
    SActionInfo action;
    action.actionId = id;
    action.startTime = start;
    action.openSeconds = open;
    action.restSeconds = rest;
    return action;
}

SCycleActionMarkRuleConfig rule(std::vector<int32_t> values)
{
    SCycleActionMarkRuleConfig config;
    for (size_t i = 0; i < values.size(); ++i)
        config.ruleValues[static_cast<uint32_t>(i + 1)] = values[i];
    return config;
}

/// When the events' calendar began: their times are set from it, so that each runs its cycles as its count-downs
/// say, where a calendar set from each login began again at every login and an event's opening never came.
struct EventCalendar {
    static constexpr KeptName kKeptName{"event calendar", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    int64_t began = 0;

    void fields(auto& io) { io(began); }
};

/// Three events: as the calendar begins, one is open, one rests and one opens for the first time the next day.
std::vector<SActionInfo> events(uint32_t now)
{
    SActionInfo builders = event(1, now - 2 * kHour, kDay, 2 * kDay);
    builders.openNoticeMinutes = {30, 0};
    builders.closeNoticeMinutes = {60, 0};
    builders.markRules = {rule({100, 250}), rule({5'000}), rule({10'000})};
    SActionInfo hunters = event(2, now - 2 * kDay, kDay, 2 * kDay);
    hunters.openNoticeMinutes = {60};
    hunters.markRules = {rule({0}), rule({0}), rule({30'000})};
    SActionInfo warlords = event(3, now + kDay, 2 * kDay, 5 * kDay);
    warlords.openNoticeMinutes = {10};
    return {builders, hunters, warlords};
}

void sendEvents(Player& player)
{
    CMSG_SYNC_CYCLE_ACTION_ID list;
    EventCalendar& calendar = player.server().state<EventCalendar>();
    if (calendar.began == 0)
        calendar.began = Server::now();
    list.actions = events(static_cast<uint32_t>(calendar.began));
    player.send(list);
}

void sendDetail(Player& player, const CMSG_QUERY_CYCLE_ACTION& request)
{
    CMSG_SYNC_CYCLE_ACTION detail;
    detail.actionId = request.actionId;
    detail.tasks = {1, 2, 3};
    // Highest first, as the detail's reward list shows them.
    detail.markAwards = {{4'000, {{7001, 1}, {5001, 2}, {4001, 2}, {1002, 1}, {5002, 1}, {7002, 1}, {4001, 1}}},
                         {2'000, {{1002, 1}}},
                         {1'000, {{5001, 3}}},
                         {500, {{4001, 2}}}};
    detail.markStages = {"2", "2", "1", "1"};
    detail.topAwards = {{1, 2, {{7002, 1}}}, {2, 11, {{7001, 1}}}, {11, 101, {{5002, 2}}}};
    // The standing is the sample lord's: nobody else has scored, so a newcomer reads no score and no rank of
    // another's.
    if (player.accountId() == kSampleAccountId) {
        detail.score = 1'250;
        detail.rewardScore = 1'250;
        detail.progress = {{1, 30'000}, {3, 120'000}};
        detail.rank = 37;
    }
    player.send(detail);
}

void install(Server& server)
{
    // After the buildings: the client weighs the notices against its town hall.
    server.onLogin(PushOrder::Other, sendEvents);
    server.on<CMSG_QUERY_CYCLE_ACTION>(kOwnAlone, sendDetail);
}

const Feature kCycleEvents("cycle-events", install);

} // namespace
} // namespace sandbox
