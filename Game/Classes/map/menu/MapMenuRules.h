#pragma once

#include "config/enums/MapEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// The rules of the world map's ring menus that need no widget: which entries a tapped thing offers, and the figures
// its panel shows. The menus gather the facts and act on the entries.
namespace mapmenu {

using Operations = std::vector<eMapOperation>;

/// "(ABC)Name", or the name alone without a league.
std::string nameWithLeague(const std::string& leagueShortName, const std::string& name);

/// The text id of what a march of that type is doing.
const char* marchPurposeText(int marchType);
/// Shows the text id's text followed by a countdown from `seconds`, in its style.
void runPurposeCountdown(engine::Text* text, const std::string& textId, float seconds);

struct SpaceFacts {
    bool ownRealm = true;
    /// On another realm: it opened long enough ago that players may move there.
    bool realmOpenToMigration = false;
    /// Within the map, holding no object and not blocked.
    bool freeTile = false;
};
Operations spaceMenu(const SpaceFacts& facts);
/// Whether a realm that opened at `openTime` takes players who move there by `serverTime`.
bool realmOpenToMigration(int64_t openTime, int protectionDays, int64_t serverTime);

struct ResourceFacts {
    /// The player gathers on this field.
    bool gatheringHere = false;
    bool ownRealm = true;
    uint64_t occupantId = 0;
    /// The gatherer is a full member of the player's league.
    bool occupantIsMember = false;
    /// A training ground, where heroes train rather than gather.
    bool training = false;
};
Operations resourceMenu(const ResourceFacts& facts);

/// The resource type of a training ground.
constexpr int kTrainingResourceType = 17;

/// What a field's panel shows of what is left there: an amount, or for a training ground a time.
struct FieldFigure {
    /// The amount left, or the seconds left of a training ground.
    int64_t value = 0;
    /// How long the value still counts down; 0 for a value that stands still.
    float countdownSeconds = 0;
};
/// A field nobody gathers on shows its amount, or for a training ground its duration.
/// A gathered field counts down from its record: `amount` at `rate` per 10 000 seconds, `elapsedMs` since it came.
FieldFigure heldFieldFigure(bool training, int64_t amount, int64_t rate, int64_t elapsedMs);
/// The amount a gathered field shows `elapsedMs` after its record came.
int64_t heldFieldAmountAt(int64_t amount, int64_t rate, int64_t elapsedMs);

struct CastleFacts {
    bool own = false;
    bool ownRealm = true;
    /// A full member of the player's league.
    bool member = false;
    /// The player has built a market.
    bool hasMarket = false;
    bool isProtected = false;
};
Operations castleMenu(const CastleFacts& facts);

struct DominionFacts {
    /// Held by the player's league.
    bool ownLeague = false;
    /// The player's rank may upgrade the league's dominions.
    bool mayUpgrade = false;
};
Operations dominionMenu(const DominionFacts& facts);

struct TentFacts {
    bool own = false;
    /// For the player's own tent: the league's defence list has its tile.
    bool defenceListed = false;
    /// The owner is a full member of the player's league.
    bool member = false;
};
/// None when the tent opens no menu.
std::optional<Operations> tentMenu(const TentFacts& facts);

struct MarchFacts {
    enum class Owner { Self, LeagueMember, Other };
    Owner owner = Owner::Other;
    /// The march carries army data.
    bool hasArmies = false;
    int marchType = 0;
};
Operations marchMenu(const MarchFacts& facts);
/// Far marches are reached in one quick move, near ones followed gently.
float marchFollowFraction(float squaredTilesFromCentre);

/// Seconds that scouts take to cover the distance; 0 when they do not move.
uint32_t scoutTravelSeconds(float distance, int speed);

} // namespace mapmenu
