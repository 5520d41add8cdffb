/*
 * Works out how the map draws a march's line: its colour, the shift of its two end points off the
 * tile corners, and how far along the march is. A type number is first turned into a row by
 * `marchKindOf`; `endShift` then resolves that row's start or target against what `MarchTileFacts`
 * reports for the tile. Nothing here keeps state. A lookup left empty in the facts, or an empty
 * league or dominion callback, counts as "none there" or "no".
 */
#include "map/march/MarchDisplayRules.h"

#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/map/CHarborConfig.h"
#include "net/messages/map.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// An odd-sized dominion centres on a tile, an even one on a corner.
float dominionShift(int size)
{
    return size % 2 != 0 ? -0.5F : 0.0F;
}

// Grows with the size, unlike a dominion's shift: 1 tile gives 0, 2 give 0.5 and 3 give 1, half
// the span between the first and last tile.
float npcCastleShift(const MarchTileFacts& facts, int x, int y)
{
    const int size = facts.npcCastleSizeAt ? facts.npcCastleSizeAt(x, y) : 0;
    return size > 0 ? float(size - 1) * 0.5F : 0.0F;
}

int dominionSizeAt(const MarchTileFacts& facts, int x, int y)
{
    return facts.dominionSizeAt ? facts.dominionSizeAt(x, y) : 0;
}

/// The dominion that the target text names decides; none shifts nothing.
float namedDominionShift(const MarchTileFacts& facts, MarchTarget target)
{
    const int size = facts.dominionSize ? facts.dominionSize(target.dominionId()) : 0;
    return size > 0 ? dominionShift(size) : 0.0F;
}

bool castleAt(const MarchTileFacts& facts, int x, int y)
{
    return facts.castleAt && facts.castleAt(x, y);
}

} // namespace

// The tables are asked on each call, not when the facts are built. Harbor coordinates are narrowed
// to 16 bits, so they must lie within 0 to 65535.
MarchTileFacts MarchTileFacts::fromTables(std::function<bool(int x, int y)> castleAt)
{
    MarchTileFacts facts;
    facts.harborAt = [](int x, int y) {
        return CHarborConfig::singleton()->getConfigByPos(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) !=
               nullptr;
    };
    facts.dominionSizeAt = [](int x, int y) {
        const DominionInfo* dominion = CDominionConfig::singleton()->getConfigByPos(x, y);
        return dominion ? dominion->Grid : 0;
    };
    facts.npcCastleSizeAt = [](int x, int y) {
        const DominionNpcConfigData* npc = CDominionNpcConfig::singleton()->getInfoByPos(x, y);
        return npc ? npc->Grid : 0;
    };
    facts.castleAt = std::move(castleAt);
    facts.dominionSize = [](uint32_t id) {
        const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(id));
        return dominion ? dominion->Grid : 0;
    };
    return facts;
}

// Reads the leading decimal digits and stops at the first other character, so "12,5" gives 12.
// Text that is empty, starts with something else or overflows 64 bits leaves the owner at 0.
MarchTarget MarchTarget::parse(const std::string& text)
{
    MarchTarget target;
    std::from_chars(text.data(), text.data() + text.size(), target.ownerId);
    return target;
}

bool MarchTarget::isDominion() const
{
    return ownerId >= kMapDominionOwnerBase;
}

// The range test uses the base but the id is counted from the offset, two separate constants. 0
// stands for "not a dominion".
uint32_t MarchTarget::dominionId() const
{
    return isDominion() ? static_cast<uint32_t>(ownerId - kMapDominionOwnerOffset) : 0;
}

eMapMarchType marchLineKind(uint64_t ownerId, MarchTarget target, uint64_t selfId,
                            const std::function<bool(uint64_t playerId)>& isLeagueMember,
                            const std::function<bool(uint32_t dominionId)>& isOwnedDominion)
{
    // The order decides: a league mate's march against the player's own castle is still League,
    // because the sender is tested before the target.
    if (ownerId == selfId)
        return eMapMarchType::Own;
    if (isLeagueMember && isLeagueMember(ownerId))
        return eMapMarchType::League;
    const bool againstSelf = target.ownerId == selfId;
    // The range check keeps computer and dominion owner ids from being looked up as players.
    const bool againstMate = target.ownerId < kMapNpcOwnerBase && isLeagueMember && isLeagueMember(target.ownerId);
    const bool againstOwnDominion = target.isDominion() && isOwnedDominion && isOwnedDominion(target.dominionId());
    return againstSelf || againstMate || againstOwnDominion ? eMapMarchType::Hostile : eMapMarchType::Other;
}

namespace {

float endShift(MarchEnd end, int x, int y, MarchTarget target, const MarchTileFacts& facts)
{
    // A harbor on the tile overrides the row, whichever end kind it names.
    if (facts.harborAt && facts.harborAt(x, y))
        return -0.5F;
    switch (end) {
    case MarchEnd::Plain:
        return 0;
    case MarchEnd::LowCorner:
        return -0.5F;
    case MarchEnd::HighCorner:
        return 0.5F;
    case MarchEnd::DominionElseHigh: {
        const int size = dominionSizeAt(facts, x, y);
        return size > 0 ? dominionShift(size) : 0.5F;
    }
    case MarchEnd::DominionElsePlain: {
        const int size = dominionSizeAt(facts, x, y);
        return size > 0 ? dominionShift(size) : 0.0F;
    }
    case MarchEnd::Stronghold:
        return npcCastleShift(facts, x, y);
    case MarchEnd::NamedDominionElseCastle:
        // Once the text names a dominion, the tile is no longer consulted: an id without a known
        // size gives 0, even if a castle stands there.
        if (target.isDominion())
            return namedDominionShift(facts, target);
        return castleAt(facts, x, y) ? 0.5F : 0.0F;
    case MarchEnd::NamedDominionElseDominionElseCastle:
        if (target.isDominion())
            return namedDominionShift(facts, target);
        // Here a dominion on the tile itself comes before the castle, which the case above does
        // not try.
        if (const int size = dominionSizeAt(facts, x, y); size > 0)
            return dominionShift(size);
        return castleAt(facts, x, y) ? 0.5F : 0.0F;
    }
    return 0;
}

} // namespace

float marchStartShift(int type, int x, int y, MarchTarget target, const MarchTileFacts& facts)
{
    return endShift(marchKindOf(type).start, x, y, target, facts);
}

float marchTargetShift(int type, int x, int y, MarchTarget target, const MarchTileFacts& facts)
{
    return endShift(marchKindOf(type).target, x, y, target, facts);
}

bool presentsMarchAtOnce(eMapMarchType kind, bool tutorial, size_t marchesShown)
{
    // A count of exactly 15 still passes; from 16 on, only own marches do, or all of them in the
    // tutorial.
    return kind == eMapMarchType::Own || tutorial || marchesShown <= kMostMarchesShownAtOnce;
}

// A speed of 0 or a way of no length would divide by zero; such a march is where it is going, at once.
MarchTiming marchTiming(float distance, uint16_t extraDistance, int32_t speed, uint32_t progress)
{
    if (speed <= 0)
        return {};
    // Progress counts thousandths of a distance unit, hence the factor 1000 in the total only.
    // With distance 100, extra 20, speed 60 and progress 30000, 500 of 2000 seconds are done:
    // share 0.25, 1500 left.
    const float done = float(progress) / float(speed);
    const float total = (distance + float(extraDistance)) / float(speed) * 1000.0F;
    // Written as a negation so that NaN, for which every comparison is false, also ends up here.
    if (!(total > 0) || !std::isfinite(total))
        return {};
    MarchTiming timing;
    timing.doneShare = std::clamp(done / total, 0.0F, 1.0F);
    // Rounded down to whole seconds, so the time can read 0 while the share is still below 1.
    // Progress past the end gives 0, not a negative time.
    timing.secondsLeft = std::max(0.0F, std::floor(total - done));
    return timing;
}
