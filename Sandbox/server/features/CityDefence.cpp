// The city's durability: its fire, which wears it down, and the defence the player adds.

#include "Sandbox/server/features/CityDefence.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CCityHpConfig.h"
#include "net/messages/defence.h"

#include <algorithm>

namespace sandbox {
namespace {

/// What an enemy's arrival takes of the durability at once.
constexpr int64_t kWearOfAnAttack = 200;

// The times are in server seconds. A fireEnd that has passed means no fire, and a defenceReadyAt
// that has passed means the defence may be raised again, so neither needs a flag or a reset.
struct CityFire {

    static constexpr KeptName kKeptName{"city fire", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int64_t fireEnd = 0;
    /// When the fire last wore the city down.
    int64_t lastWear = 0;
    int64_t defenceReadyAt = 0;

    void fields(auto& io) { io(fireEnd, lastWear, defenceReadyAt); }
};

const CityHpCfgInfo& settings()
{
    return CCityHpConfig::singleton()->getCityHpCfgInfo();
}

int secondsUntil(int64_t end)
{
    // A time that has passed gives 0, which callers test for; the upper bound keeps the cast
    // within an int.
    return static_cast<int>(std::clamp<int64_t>(end - Server::now(), 0, INT32_MAX));
}

int64_t durability(Player& player)
{
    return player.state<Lord>().extras[ExtraAttributeNumber::CityDurability];
}

void setDurability(Player& player, int64_t value)
{
    // With no wall row the maximum is 0, so the durability then falls to 0 as well.
    setExtraAttribute(player, ExtraAttributeNumber::CityDurability,
                      std::clamp<int64_t>(value, 0, mostDurability(player)));
}

void sendFire(Player& player)
{
    CMSG_SYN_FIRE_TIME fire;
    fire.seconds = secondsUntil(player.state<CityFire>().fireEnd);
    player.send(fire);
}

void sendState(Player& player)
{
    sendFire(player);
    setExtraAttribute(player, ExtraAttributeNumber::CityDefenceCoolDown,
                      secondsUntil(player.state<CityFire>().defenceReadyAt));
}

void addDefence(Player& player, const CMSG_ADD_CITYDEFENSE_REQUEST&)
{
    CityFire& fire = player.state<CityFire>();
    if (secondsUntil(fire.defenceReadyAt) > 0)
        return refuse(player, "the defence was raised a moment ago");
    if (durability(player) >= mostDurability(player))
        return refuse(player, "the city's durability is full");
    // The clamp in setDurability cuts off whatever would go past the maximum, so a nearly full
    // city gains less than ReplyWear.
    setDurability(player, durability(player) + settings().ReplyWear);
    fire.defenceReadyAt = Server::now() + settings().ReplyTime;
    setExtraAttribute(player, ExtraAttributeNumber::CityDefenceCoolDown, settings().ReplyTime);
}

void putOutFire(Player& player, const CMSG_OUTFIRE_REQUEST&)
{
    CityFire& fire = player.state<CityFire>();
    if (secondsUntil(fire.fireEnd) == 0)
        return refuse(player, "the city is not burning");
    // Paying comes after the check for a fire, so a refused request costs nothing.
    if (!pay(player, AttributeNumber::Gold, settings().getOutFireGold()))
        return refuse(player, "too little gold");
    // The next burn() still charges the whole steps that passed up to this moment, as it counts
    // time only up to fireEnd.
    fire.fireEnd = Server::now();
    sendFire(player);
}

/// A burning city loses durability step by step while the fire lasts.
void burn(Player& player)
{
    CityFire& fire = player.state<CityFire>();
    // At least 1, as the division below needs a divisor above 0.
    const int64_t step = std::max(settings().DeductTime, 1);
    const int64_t until = std::min(fire.fireEnd, Server::now());
    const int64_t steps = until > fire.lastWear ? (until - fire.lastWear) / step : 0;
    if (steps == 0)
        return;
    // Moves on by whole steps, so the remainder counts towards the next one. With a step of 60 and
    // 150 seconds gone, two steps are charged and 30 seconds carry over.
    fire.lastWear += steps * step;
    setDurability(player, durability(player) - steps * settings().DeductWear);
}

void install(Server& server)
{
    server.onLogin(PushOrder::City, sendState);
    server.on<CMSG_ADD_CITYDEFENSE_REQUEST>(kOwnAlone, addDefence);
    server.on<CMSG_OUTFIRE_REQUEST>(kOwnAlone, putOutFire);
    server.onTick(burn);
}

const Feature kCityDefence("city-defence", install);

} // namespace

int64_t mostDurability(Player& player)
{
    // Looked up at each call by the highest wall's level, so a wall upgrade counts at once.
    const WallFunction* wall = CBuildingFunctionConfig::singleton()->getWallFunction(
        BuildingType::Wall, buildingLevel(player, BuildingType::Wall));
    return wall ? wall->wear : 0;
}

void setCityOnFire(Player& player)
{
    CityFire& fire = player.state<CityFire>();
    // A fire still burning keeps its lastWear, or the time not yet charged would be lost. A new
    // fire must start from now, or the days without fire would be charged too.
    if (secondsUntil(fire.fireEnd) == 0)
        fire.lastWear = Server::now();
    // A further attack restarts the burning time; it does not add to what is left.
    fire.fireEnd = Server::now() + settings().BurnTime;
    setDurability(player, durability(player) - kWearOfAnAttack);
    sendFire(player);
}

} // namespace sandbox
