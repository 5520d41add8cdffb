#include "Engine/core/Clock.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/city.h"

namespace sandbox {
namespace {

constexpr int64_t kHour = 3'600;
constexpr int64_t kDay = 24 * kHour;

/// The server's calendar clock set back and forward between and during a player's visits, as a machine's clock may be.
class WireClock : public SandboxWire {
protected:
    /// Every figure the player holds that time may add to: each of his attributes, the stock of each of his buildings
    /// and his time in the game. Taken from his states as they stand, so that a figure a feature adds is swept too.
    std::map<std::string, int64_t> figuresOf(Player& player)
    {
        std::map<std::string, int64_t> figures;
        for (const auto& [number, value] : player.state<Lord>().attributes)
            figures["attribute " + std::to_string(static_cast<int>(number))] = attribute(player, number);
        for (const auto& [slot, building] : player.state<City>().buildings)
            figures["stock of slot " + std::to_string(slot)] = static_cast<int64_t>(building.stored);
        figures["seconds online"] = secondsOnline(player);
        return figures;
    }

    /// Lets the server's time pass for the player online, each of its ticks with it, then logs him in again, which
    /// settles what time did while he was away and pushes every feature's state, and collects every building.
    void playAWhile(int64_t account, std::unique_ptr<WireClient>& client)
    {
        for (int second = 0; second < 3; ++second) {
            engine::Clock::advanceMillis(1'000);
            server.poll();
        }
        client = logIn(account);
        for (const auto& [slot, building] : server.player(account).state<City>().buildings) {
            CMSG_BUILDING_OPERAT_REQUEST collect;
            collect.operation = BuildingRequest::Collect;
            collect.slot = static_cast<uint16_t>(slot);
            client->send(collect);
        }
        client->drain();
    }
};

TEST_F(WireClock, AClockSetBackOrForwardNeverMakesAPlayersFigureFall)
{
    // The sample lord holds fields, queues and research under way; a newcomer holds what a new account holds.
    for (const int64_t account : {int64_t{1001}, int64_t{1002}}) {
        SCOPED_TRACE(account);
        auto client = logIn(account);
        playAWhile(account, client);
        for (const int64_t step : {-kHour, kHour, -kDay, 2 * kDay, -kDay / 2}) {
            SCOPED_TRACE(step);
            const auto before = figuresOf(server.player(account));
            engine::Clock::setCalendarSeconds(engine::Clock::calendarSeconds() + step);
            playAWhile(account, client);
            const auto after = figuresOf(server.player(account));
            for (const auto& [figure, value] : before) {
                // A collect moves a stock into the player's resources: the stock alone may fall, never below zero.
                if (figure.starts_with("stock ")) {
                    EXPECT_GE(after.at(figure), 0) << figure;
                    continue;
                }
                EXPECT_GE(after.at(figure), value) << figure << " fell as the clock moved by " << step << " s";
            }
        }
    }
}

} // namespace
} // namespace sandbox
