/*
 * Decides from plain facts which entries a tapped thing's ring menu offers, and works out the
 * figures shown beside them. Each menu function tests its facts in order of precedence and returns
 * the entries in a fixed order. Apart from runPurposeCountdown, which writes to a text widget, the
 * functions depend on their arguments alone, so callers must gather fresh facts for each menu.
 */
#include "map/menu/MapMenuRules.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "base/Saturate.h"
#include "config/enums/MarchType.h"

#include <cmath>

namespace mapmenu {

namespace {

constexpr unsigned kTimeParts = 3;
constexpr int64_t kSecondsPerDay = 86400;
/// Gathering rates are per this many seconds.
constexpr int64_t kRateSeconds = 10000;
// The square of 70 tiles, so that distances can be compared without a root.
constexpr float kFarMarchTilesSq = 4900;

} // namespace

std::string nameWithLeague(const std::string& leagueShortName, const std::string& name)
{
    return leagueShortName.empty() ? name : "(" + leagueShortName + ")" + name;
}

const char* marchPurposeText(int marchType)
{
    // Tested as a range and before the single types: each type from Returning on counts as a way
    // home, whatever the march went out for.
    if (marchType >= static_cast<int>(EMarchType::Returning))
        return "map_march_purpose_2";
    if (marchType == static_cast<int>(EMarchType::Trade))
        return "build_operate_btn_20";
    if (marchType == static_cast<int>(EMarchType::Scout))
        return "map_operate_btn_12";
    return "map_march_purpose_1";
}

void runPurposeCountdown(engine::Text* text, const std::string& textId, float seconds)
{
    if (!text)
        return;
    const TextInfo& entry = TextConfigManager::singleton()->getConfig(textId);
    setStyledText(text, entry, entry.text);
    text->stopAllActions();
    // The float is brought into the range of int first and then kept from going below 0, so the
    // countdown never starts at a negative time.
    const int from = std::max(0, saturate(seconds));
    text->runAction(CTimeTextCounterAction::create(SSString(entry.text) + " {1}", from, 0, kTimeParts));
}

Operations spaceMenu(const SpaceFacts& facts)
{
    Operations operations;
    if (!facts.ownRealm) {
        if (facts.realmOpenToMigration)
            operations.push_back(eMapOperation::Migrate);
        operations.push_back(eMapOperation::RealmClosed);
    } else {
        operations.push_back(eMapOperation::MoveCity);
        if (facts.freeTile)
            operations.push_back(eMapOperation::Camp);
    }
    return operations;
}

bool realmOpenToMigration(int64_t openTime, int protectionDays, int64_t serverTime)
{
    // The 64-bit day constant keeps the product from overflowing an int. The end itself does not
    // count: a realm opened at 1000 with 2 days of protection ends it at 173800 and takes players
    // from 173801 on.
    return openTime + protectionDays * kSecondsPerDay < serverTime;
}

Operations resourceMenu(const ResourceFacts& facts)
{
    // The player's own gathering comes before the realm test, so troops can be recalled from a
    // field on another realm too.
    if (facts.gatheringHere)
        return {eMapOperation::Information, eMapOperation::RecallTroops};
    if (!facts.ownRealm)
        return {eMapOperation::Information};
    // An occupant id of 0 means that nobody holds the field.
    if (facts.occupantId != 0) {
        Operations operations{eMapOperation::HolderProfile, eMapOperation::Information};
        if (!facts.occupantIsMember) {
            operations.push_back(eMapOperation::Scout);
            operations.push_back(eMapOperation::Attack);
        }
        return operations;
    }
    return {eMapOperation::Information, facts.training ? eMapOperation::Train : eMapOperation::Gather};
}

// A rate of 10000 is one unit a second: of 100 units, 2500 ms take 2.5, cut to 2, and 98 are
// shown. The division comes last so that parts of a second still count.
int64_t heldFieldAmountAt(int64_t amount, int64_t rate, int64_t elapsedMs)
{
    // Whole units gathered so far, so that the shown amount never rises between two seconds.
    return std::max<int64_t>(0, amount - rate * elapsedMs / (kRateSeconds * 1000));
}

FieldFigure heldFieldFigure(bool training, int64_t amount, int64_t rate, int64_t elapsedMs)
{
    // Negative time counts as none, and the rest is cut to whole seconds.
    const int64_t elapsed = std::max<int64_t>(0, elapsedMs) / 1000;
    if (training) {
        // For a training ground `amount` is a duration in seconds and the rate plays no part: 600
        // with 90 gone leaves 510, as value and as countdown.
        const int64_t remaining = amount - elapsed;
        if (remaining <= 0)
            return {};
        return {remaining, static_cast<float>(remaining)};
    }
    // Nothing is gathered at a rate of 0: the field shows no countdown.
    if (rate <= 0)
        return {};
    // Multiplying first keeps the precision that amount / rate would lose. With 500 units at rate
    // 2000 the field lasts 2500 seconds; after 100 of them 2400 remain and the amount below is 500
    // - 20 = 480.
    const int64_t remaining = amount * kRateSeconds / rate - elapsed;
    if (remaining <= 0)
        return {};
    return {amount - elapsed * rate / kRateSeconds, static_cast<float>(remaining)};
}

Operations castleMenu(const CastleFacts& facts)
{
    // Ownership is tested before the realm and the league, so the player's own castle gets the
    // same menu on any realm.
    if (facts.own)
        return {eMapOperation::OwnProfile, eMapOperation::CityBoosts, eMapOperation::EnterCity};
    if (!facts.ownRealm)
        return {eMapOperation::PlayerProfile};
    if (facts.member) {
        Operations operations{eMapOperation::PlayerProfile, eMapOperation::Reinforce};
        if (facts.hasMarket)
            operations.push_back(eMapOperation::Trade);
        return operations;
    }
    Operations operations{eMapOperation::PlayerProfile, eMapOperation::Attack};
    if (!facts.isProtected)
        operations.push_back(eMapOperation::Scout);
    operations.push_back(eMapOperation::Rally);
    return operations;
}

Operations dominionMenu(const DominionFacts& facts)
{
    Operations operations;
    if (facts.ownLeague) {
        if (facts.mayUpgrade)
            operations.push_back(eMapOperation::UpgradeDominion);
        operations.push_back(eMapOperation::DominionMembers);
        operations.push_back(eMapOperation::DefendDominion);
    } else {
        operations.push_back(eMapOperation::Scout);
        operations.push_back(eMapOperation::Rally);
    }
    operations.push_back(eMapOperation::DominionDetails);
    operations.push_back(eMapOperation::DominionNews);
    return operations;
}

std::optional<Operations> tentMenu(const TentFacts& facts)
{
    if (facts.own) {
        // None differs from an empty list here: it tells the caller to open no menu at all.
        if (!facts.defenceListed)
            return std::nullopt;
        return Operations{eMapOperation::MarchDetails, eMapOperation::RecallTroops};
    }
    if (facts.member)
        return Operations{eMapOperation::HolderProfile, eMapOperation::MarchDetails};
    return Operations{eMapOperation::HolderProfile, eMapOperation::Scout, eMapOperation::Attack};
}

Operations marchMenu(const MarchFacts& facts)
{
    Operations operations;
    switch (facts.owner) {
    case MarchFacts::Owner::Self:
        if (facts.hasArmies)
            operations.push_back(eMapOperation::MarchDetails);
        operations.push_back(eMapOperation::SpeedUpMarch);
        // A march on its way home cannot be recalled again, and its menu leads to the origin
        // instead of the target.
        if (facts.marchType < static_cast<int>(EMarchType::Returning)) {
            operations.push_back(eMapOperation::RecallMarch);
            operations.push_back(eMapOperation::GoToTarget);
        } else {
            operations.push_back(eMapOperation::GoToOrigin);
        }
        break;
    case MarchFacts::Owner::LeagueMember:
        if (facts.hasArmies)
            operations.push_back(eMapOperation::MarchDetails);
        operations.push_back(eMapOperation::GoToTarget);
        operations.push_back(eMapOperation::GoToOrigin);
        break;
    case MarchFacts::Owner::Other:
        operations.push_back(eMapOperation::GoToTarget);
        operations.push_back(eMapOperation::GoToOrigin);
        break;
    }
    return operations;
}

float marchFollowFraction(float squaredTilesFromCentre)
{
    // Exactly 70 tiles still counts as near, because only a larger square moves the whole way at
    // once.
    return squaredTilesFromCentre > kFarMarchTilesSq ? 1.0F : 0.1F;
}

uint32_t scoutTravelSeconds(float distance, int speed)
{
    // Written as a negated comparison so that a distance that is not a number also gives 0.
    if (speed <= 0 || !(distance > 0))
        return 0;
    // The speed divides the distance directly, without the thousandths of ModelMarchInfo: 30 at
    // speed 2 gives 15. Saturating keeps a huge quotient within the result type.
    return saturate<uint32_t>(distance / static_cast<float>(speed));
}

} // namespace mapmenu
