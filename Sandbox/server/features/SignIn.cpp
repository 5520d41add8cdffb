#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "net/messages/dailySign.h"

#include <ctime>

namespace sandbox {
namespace {

constexpr int32_t kDay = 86'400;

/// The first second of the month that `offset` months from now's begins.
std::time_t startOfMonth(int offset)
{
    const std::time_t now = Server::now();
    std::tm date{};
    gmtime_r(&now, &date);
    date.tm_mday = 1;
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    date.tm_mon += offset;
    return timegm(&date);
}

/// The sheet has a day for each day of this month.
int daysThisMonth()
{
    return static_cast<int>((startOfMonth(1) - startOfMonth(0)) / kDay);
}

/// The month's sign-in days: an item every day, a resource on even days, gold doubled for VIPs on every fifth.
std::vector<SignConfigInfo> signTable()
{
    std::vector<SignConfigInfo> days;
    for (int day = 1; day <= daysThisMonth(); ++day) {
        SignConfigInfo info;
        info.day = day;
        info.appendCost = 10 * day;
        info.itemId = day % 2 == 0 ? 4001 : 5001;
        info.itemCount = 1;
        if (day % 2 == 0) {
            info.resourceType = static_cast<int32_t>(AttributeNumber::Food);
            info.resourceCount = 1'000 * day;
        }
        if (day % 5 == 0) {
            info.vipLevel = 1;
            info.vipTimes = 2;
        }
        days.push_back(info);
    }
    return days;
}

const std::vector<OnlineConfigInfo> kOnlineRewards = {
    {0, 60, 4001, 1}, {1, 300, 5001, 2}, {2, 900, 4002, 1}, {3, 1'800, 5002, 1}};

struct SignIn {

    static constexpr KeptName kKeptName{"sign in", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    bool todaySigned = false;
    int32_t daysSigned = 3;
    int32_t makeUpsMade = 0;
    int32_t onlineIndex = 1;
    /// When the current online reward can be claimed, in server seconds.
    int64_t onlineDue = 0;
    /// The day of the last sign-in, in days since the epoch, and the month of the sheet, as year * 12 + month.
    int64_t signedDay = -1;
    int32_t sheetMonth = 0;

    void fields(auto& io) { io(todaySigned, daysSigned, makeUpsMade, onlineIndex, onlineDue, signedDay, sheetMonth); }
};

int32_t secondsToNextDay()
{
    const int64_t now = Server::now();
    return static_cast<int32_t>(kDay - now % kDay);
}

int32_t secondsToNextMonth()
{
    return static_cast<int32_t>(startOfMonth(1) - Server::now());
}

int32_t monthNow()
{
    const std::time_t now = Server::now();
    std::tm date{};
    gmtime_r(&now, &date);
    return (date.tm_year + 1900) * 12 + date.tm_mon;
}

/// Starts a new day and a new sheet when they have come, as the real server does at midnight; true if either came.
bool turnOver(SignIn& sign)
{
    bool turned = false;
    if (sign.sheetMonth == 0)
        sign.sheetMonth = monthNow();
    if (sign.sheetMonth != monthNow()) {
        sign.sheetMonth = monthNow();
        sign.daysSigned = 0;
        sign.makeUpsMade = 0;
        turned = true;
    }
    if (sign.todaySigned && sign.signedDay != Server::now() / kDay) {
        sign.todaySigned = false;
        turned = true;
    }
    return turned;
}

int dayOfMonth()
{
    const std::time_t now = Server::now();
    std::tm date{};
    gmtime_r(&now, &date);
    return date.tm_mday;
}

void sendState(Player& player)
{
    const SignIn& sign = player.state<SignIn>();
    CMSG_SYN_SIGN_INFO info;
    info.todaySigned = sign.todaySigned;
    info.daysSigned = sign.daysSigned;
    info.makeUpsMade = sign.makeUpsMade;
    info.makeUpOffered = sign.daysSigned < dayOfMonth() - (sign.todaySigned ? 0 : 1);
    info.secondsToNextDay = secondsToNextDay();
    info.secondsToNextMonth = secondsToNextMonth();
    player.send(info);
}

void sendOnlineState(Player& player)
{
    SignIn& sign = player.state<SignIn>();
    CMSG_SYN_ONLINE_REWARD info;
    info.index = sign.onlineIndex < std::ssize(kOnlineRewards) ? sign.onlineIndex : CMSG_SYN_ONLINE_REWARD::kNoneLeft;
    info.secondsLeft = info.index == CMSG_SYN_ONLINE_REWARD::kNoneLeft
                           ? 0
                           : static_cast<int32_t>(std::max<int64_t>(sign.onlineDue - Server::now(), 0));
    player.send(info);
}

/// The table before the state, and the online rewards before theirs: the client reads the state against its table.
void sendAll(Player& player)
{
    SignIn& sign = player.state<SignIn>();
    turnOver(sign);
    if (sign.onlineDue == 0 && sign.onlineIndex < std::ssize(kOnlineRewards))
        sign.onlineDue = Server::now() + kOnlineRewards[static_cast<size_t>(sign.onlineIndex)].waitSeconds;
    CMSG_SYN_SIGN_CONFIG table;
    table.days = signTable();
    player.send(table);
    sendState(player);
    CMSG_SYN_ONLINE_CONFIG online;
    online.rewards = kOnlineRewards;
    player.send(online);
    sendOnlineState(player);
}

void grantDay(Player& player, int32_t day)
{
    const SignConfigInfo info = signTable().at(static_cast<size_t>(day - 1));
    const bool vip = info.vipLevel != 0 && attribute(player, AttributeNumber::VipLevel) >= info.vipLevel;
    const int times = vip ? info.vipTimes : 1;
    if (info.itemCount > 0)
        giveItem(player, info.itemId, info.itemCount * times);
    if (info.resourceType > 0)
        addAttribute(player, static_cast<AttributeNumber>(info.resourceType), int64_t{info.resourceCount} * times);
    CMSG_SIGN_SUCCESS success;
    success.dayIndex = day - 1;
    player.send(success);
}

void signToday(Player& player, const CMSG_SIGN_REQUEST&)
{
    SignIn& sign = player.state<SignIn>();
    if (sign.todaySigned || sign.daysSigned >= daysThisMonth())
        return refuse(player, "signed in today already, or the month is full");
    sign.todaySigned = true;
    sign.signedDay = Server::now() / kDay;
    grantDay(player, ++sign.daysSigned);
    sendState(player);
}

void makeUp(Player& player, const CMSG_APPEND_SIGN_REQUEST&)
{
    SignIn& sign = player.state<SignIn>();
    const int missed = dayOfMonth() - (sign.todaySigned ? 0 : 1) - sign.daysSigned;
    if (missed <= 0 || sign.daysSigned >= daysThisMonth())
        return refuse(player, "no missed day to make up");
    if (!pay(player, AttributeNumber::Gold, signTable().at(static_cast<size_t>(sign.makeUpsMade)).appendCost))
        return refuse(player, "too little gold");
    ++sign.makeUpsMade;
    grantDay(player, ++sign.daysSigned);
    sendState(player);
}

void claimOnline(Player& player, const CMSG_ONLINE_REWARD_REQUEST&)
{
    SignIn& sign = player.state<SignIn>();
    if (sign.onlineIndex >= std::ssize(kOnlineRewards) || Server::now() < sign.onlineDue)
        return refuse(player, "no online reward due");
    const OnlineConfigInfo& reward = kOnlineRewards[static_cast<size_t>(sign.onlineIndex)];
    giveItem(player, reward.itemId, reward.itemCount);
    CMSG_ONLINE_REWARD_SUCCESS success;
    success.index = sign.onlineIndex;
    player.send(success);
    if (++sign.onlineIndex < std::ssize(kOnlineRewards))
        sign.onlineDue = Server::now() + kOnlineRewards[static_cast<size_t>(sign.onlineIndex)].waitSeconds;
    sendOnlineState(player);
}

/// The game asks when it expects a new day; only a day that has really come signs anew.
void newDay(Player& player, const CMSG_DAY_REFRESH_REQUEST&)
{
    SignIn& sign = player.state<SignIn>();
    if (!turnOver(sign) && sign.todaySigned)
        return refuse(player, "the day has not turned yet");
    sendState(player);
}

void newMonth(Player& player, const CMSG_MONTH_REFRESH_REQUEST&)
{
    if (!turnOver(player.state<SignIn>()))
        return refuse(player, "the month has not turned yet");
    CMSG_SYN_SIGN_CONFIG table;
    table.days = signTable();
    player.send(table);
    sendState(player);
}

/// The sample player has signed on days of this month already; a new player has signed on none.
void startWithNoDaySigned(Player& player)
{
    if (player.accountId() != kSampleAccountId)
        player.state<SignIn>().daysSigned = 0;
}

void install(Server& server)
{
    server.onNewPlayer(startWithNoDaySigned);
    server.onLogin(PushOrder::Other, sendAll);
    server.on<CMSG_SIGN_REQUEST>(kOwnAlone, signToday);
    server.on<CMSG_APPEND_SIGN_REQUEST>(kOwnAlone, makeUp);
    server.on<CMSG_ONLINE_REWARD_REQUEST>(kOwnAlone, claimOnline);
    server.on<CMSG_DAY_REFRESH_REQUEST>(kOwnAlone, newDay);
    server.on<CMSG_MONTH_REFRESH_REQUEST>(kOwnAlone, newMonth);
}

const Feature kSignIn("sign-in", install);

} // namespace
} // namespace sandbox
