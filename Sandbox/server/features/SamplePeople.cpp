/*
 * Holds one table of sample people, built at compile time, and answers lookups by id from it. A
 * row names its league by id alone, and the build step joins it with the league list, so a
 * league's names are written once. samplePerson is the search that the three functions after it
 * share: they answer from the person's row when there is one, and otherwise derive a value from
 * the id or the power, so that equal arguments give equal answers. Nothing here changes at run
 * time.
 */
#include "Sandbox/server/features/SamplePeople.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace sandbox {
namespace {

constexpr uint64_t kEmberWardens = 7'001;
constexpr uint64_t kOakShields = 7'006;
/// A league of the kingdom that the league search does not list.
constexpr uint64_t kFenWardens = 7'011;

struct KnownLeague {
    uint64_t id = 0;
    const char* name = "";
    const char* shortName = "";
};
/// The leagues of the people below, whose names each member's row takes from here.
constexpr KnownLeague kLeagues[] = {
    {kEmberWardens, "Ember Wardens", "EMB"},
    {kOakShields, "Oak Shields", "OAK"},
    {kFenWardens, "Fen Wardens", "FEN"},
};

// A field left out keeps its default, and the default has a meaning: no leagueId is no league, no
// x and y is a castle of unknown place, no awayMinutes is a person who is online. The league names
// are left empty here because kPeople fills them.
constexpr SamplePerson kRows[] = {
    // The sample league's members.
    {.id = 5'002,
     .name = "Brenna",
     .head = 2,
     .townHall = 5,
     .vipLevel = 2,
     .power = 96'400,
     .leagueId = kEmberWardens,
     .x = 570,
     .y = 566,
     .shielded = true},
    {.id = 5'003,
     .name = "Cedric",
     .head = 3,
     .townHall = 4,
     .vipLevel = 1,
     .power = 51'300,
     .leagueId = kEmberWardens,
     .x = 551,
     .y = 570,
     .awayMinutes = 25},
    {.id = 5'004,
     .name = "Dara",
     .head = 4,
     .townHall = 2,
     .vipLevel = 1,
     .power = 8'100,
     .leagueId = kEmberWardens,
     .x = 575,
     .y = 552},
    {.id = 5'005,
     .name = "Elric",
     .head = 1,
     .townHall = 5,
     .vipLevel = 2,
     .power = 44'800,
     .leagueId = kEmberWardens,
     .x = 574,
     .y = 563,
     .awayMinutes = 180},
    {.id = 5'006,
     .name = "Fenna",
     .head = 2,
     .townHall = 5,
     .vipLevel = 1,
     .power = 39'200,
     .leagueId = kEmberWardens,
     .x = 566,
     .y = 571,
     .awayMinutes = 40},
    {.id = 5'007,
     .name = "Gareth",
     .head = 3,
     .townHall = 3,
     .vipLevel = 1,
     .power = 20'650,
     .leagueId = kEmberWardens,
     .x = 559,
     .y = 568,
     .awayMinutes = 540},
    {.id = 5'008, .name = "Hale", .head = 4, .townHall = 2, .vipLevel = 1, .power = 6'300, .leagueId = kEmberWardens},
    {.id = 5'009,
     .name = "Perrin",
     .head = 1,
     .townHall = 2,
     .vipLevel = 1,
     .power = 7'400,
     .leagueId = kEmberWardens,
     .awayMinutes = 75},
    // Lords of other leagues, or of none, who speak in the kingdom's chat.
    {.id = 90'001,
     .name = "Mira",
     .head = 2,
     .townHall = 5,
     .vipLevel = 3,
     .power = 48'250,
     .leagueId = kFenWardens,
     .awayMinutes = 12},
    {.id = 90'002, .name = "Osric", .head = 3, .townHall = 3, .vipLevel = 0, .power = 12'345, .awayMinutes = 130},
    {.id = 90'003,
     .name = "Teodor",
     .head = 4,
     .townHall = 5,
     .vipLevel = 1,
     .power = 231'900,
     .leagueId = kOakShields},
};

/// The rows with the names of their leagues.
constexpr auto kPeople = [] {
    std::array<SamplePerson, std::size(kRows)> people{};
    for (size_t row = 0; row < people.size(); ++row) {
        people[row] = kRows[row];
        // A leagueId of 0, or one that kLeagues lacks, matches nothing and leaves both names
        // empty.
        for (const KnownLeague& league : kLeagues)
            if (league.id == people[row].leagueId) {
                people[row].leagueName = league.name;
                people[row].leagueShortName = league.shortName;
            }
    }
    return people;
}();

} // namespace

std::span<const SamplePerson> samplePeople()
{
    return kPeople;
}

const SamplePerson* samplePerson(uint64_t id)
{
    const auto found = std::find_if(std::begin(kPeople), std::end(kPeople),
                                    [id](const SamplePerson& person) { return person.id == id; });
    // The pointer leads into the static table, so it stays valid for the whole run.
    return found != std::end(kPeople) ? &*found : nullptr;
}

uint8_t sampleTownHall(uint64_t id, int64_t power)
{
    const SamplePerson* const person = samplePerson(id);
    // The made-up level runs from 2 to 24: a power of 12'345 leaves 17 when divided by 23, which
    // gives 19. A negative power counts as 0 and gives 2.
    return person ? person->townHall : static_cast<uint8_t>(2 + std::max<int64_t>(power, 0) % 23);
}

uint8_t sampleVipLevel(uint64_t id)
{
    const SamplePerson* const person = samplePerson(id);
    // The made-up level runs from 1 to 4; id 90'010 leaves 2, which gives 3.
    return person ? person->vipLevel : static_cast<uint8_t>(1 + id % 4);
}

uint32_t sampleOfflineSince(uint64_t id, int64_t now)
{
    const SamplePerson* const person = samplePerson(id);
    // The made-up time is 5 to 375 minutes and so never 0: a lord without a row is never online.
    // Id 90'010 leaves 8 when divided by 11, and 5 + 8 * 37 is 301 minutes.
    const int64_t minutes = person ? person->awayMinutes : static_cast<int64_t>(5 + id % 11 * 37);
    // The floor of 1 keeps a small `now` from giving 0, which would read as online.
    return minutes == 0 ? 0 : static_cast<uint32_t>(std::max<int64_t>(1, now - minutes * 60));
}

} // namespace sandbox
