/*
 * Translates a C++ type name, as a store of the first layout spelled it, into the name that the
 * state declares, by binary search in a constant table. The table is ordered by its left column,
 * and the build itself checks that order, so the search needs no setup and no state that changes
 * between calls. Both columns are views of string literals: a lookup allocates nothing, and what
 * it returns outlives the call.
 */
#include "Sandbox/server/KeptTypeNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sandbox {
namespace {

/// As the builds of the first layout wrote them, sorted. The list is closed: a state added since has only its name.
constexpr std::pair<std::string_view, std::string_view> kTypeNames[] = {
    {"sandbox::(anonymous namespace)::AccessKey", "access key"},
    {"sandbox::(anonymous namespace)::Blocks", "blocks"},
    {"sandbox::(anonymous namespace)::Boosts", "boosts"},
    {"sandbox::(anonymous namespace)::CampaignDay", "campaign day"},
    {"sandbox::(anonymous namespace)::ChatRoom", "chat room"},
    {"sandbox::(anonymous namespace)::CityFire", "city fire"},
    {"sandbox::(anonymous namespace)::ClosedPushTypes", "closed push types"},
    {"sandbox::(anonymous namespace)::DailyTasks", "daily tasks"},
    {"sandbox::(anonymous namespace)::DailyWindow", "daily window"},
    {"sandbox::(anonymous namespace)::Deeds", "deeds"},
    {"sandbox::(anonymous namespace)::DeliveredPurchaseTimes", "delivered purchase times"},
    {"sandbox::(anonymous namespace)::DeliveredPurchases", "delivered purchases"},
    {"sandbox::(anonymous namespace)::Embassy", "embassy"},
    {"sandbox::(anonymous namespace)::Expedition", "expedition"},
    {"sandbox::(anonymous namespace)::HeroFiles", "hero files"},
    {"sandbox::(anonymous namespace)::Incoming", "incoming"},
    {"sandbox::(anonymous namespace)::KeptReplays", "kept replays"},
    {"sandbox::(anonymous namespace)::LastShares", "last shares"},
    {"sandbox::(anonymous namespace)::LastSpoken", "last spoken"},
    {"sandbox::(anonymous namespace)::LeagueEvents", "league events"},
    {"sandbox::(anonymous namespace)::LedRally", "led rally"},
    {"sandbox::(anonymous namespace)::LordNameKeys", "lord name keys"},
    {"sandbox::(anonymous namespace)::LordNames", "lord names"},
    {"sandbox::(anonymous namespace)::MailIds", "mail ids"},
    {"sandbox::(anonymous namespace)::MarchIds", "march ids"},
    {"sandbox::(anonymous namespace)::Marches", "marches"},
    {"sandbox::(anonymous namespace)::MonthCard", "month card"},
    {"sandbox::(anonymous namespace)::Newcomer", "newcomer"},
    {"sandbox::(anonymous namespace)::PendingInvites", "pending invites"},
    {"sandbox::(anonymous namespace)::PendingReplies", "pending replies"},
    {"sandbox::(anonymous namespace)::PersonalDelivered", "personal delivered"},
    {"sandbox::(anonymous namespace)::Purchases", "purchases"},
    {"sandbox::(anonymous namespace)::Quests", "quests"},
    {"sandbox::(anonymous namespace)::RallyPart", "rally part"},
    {"sandbox::(anonymous namespace)::Reigns", "reigns"},
    {"sandbox::(anonymous namespace)::SampleGarrison", "sample garrison"},
    {"sandbox::(anonymous namespace)::SignIn", "sign in"},
    {"sandbox::(anonymous namespace)::SoulForge", "soul forge"},
    {"sandbox::(anonymous namespace)::Tavern", "tavern"},
    {"sandbox::(anonymous namespace)::TerritoryDonations", "territory donations"},
    {"sandbox::(anonymous namespace)::TokenStore", "token store"},
    {"sandbox::(anonymous namespace)::Tokens", "tokens"},
    {"sandbox::(anonymous namespace)::Troops", "troops"},
    {"sandbox::(anonymous namespace)::VipLogins", "vip logins"},
    {"sandbox::(anonymous namespace)::WarLog", "war log"},
    {"sandbox::(anonymous namespace)::WorldTrend", "world trend"},
    {"sandbox::Armoury", "armoury"},
    {"sandbox::Bag", "bag"},
    {"sandbox::Bookmarks", "bookmarks"},
    {"sandbox::Campaign", "campaign"},
    {"sandbox::CastleTile", "castle tile"},
    {"sandbox::City", "city"},
    {"sandbox::DonationStanding", "donation standing"},
    {"sandbox::Heroes", "heroes"},
    {"sandbox::Homeland", "homeland"},
    {"sandbox::Kingdoms", "kingdoms"},
    {"sandbox::LeagueContributions", "league contributions"},
    {"sandbox::LeagueDirectory", "league directory"},
    {"sandbox::LeagueQuestBoard", "league quest board"},
    {"sandbox::LeagueStanding", "league standing"},
    {"sandbox::LeagueTechnology", "league technology"},
    {"sandbox::Lord", "lord"},
    {"sandbox::LordRecord", "lord record"},
    {"sandbox::MailBox", "mail box"},
    {"sandbox::Market", "market"},
    {"sandbox::OwnLeagueQuest", "own league quest"},
    {"sandbox::PlayerCastles", "player castles"},
    {"sandbox::PresetQueues", "preset queues"},
    {"sandbox::ProvinceHolders", "province holders"},
    {"sandbox::QualityRolls", "quality rolls"},
    {"sandbox::Research", "research"},
    {"sandbox::SampleDominion", "sample dominion"},
    {"sandbox::SampleLeague", "sample league"},
    {"sandbox::Traps", "traps"},
    {"sandbox::TutorialsDone", "tutorials done"},
    {"sandbox::WishingPool", "wishing pool"},
    {"std::map<int, sandbox::Realm, std::less<int>, std::allocator<std::pair<int const, sandbox::Realm> > >", "realms"},
};

} // namespace

// The match is exact, byte for byte: "sandbox::Bag" gives "bag", while "Bag" alone or a map type
// with its closing brackets spaced otherwise gives the empty view. Since no entry has an empty
// right side, an empty result can only mean that the name is not in the table. The argument is
// only compared, so it need not live longer than the call.
std::string_view keptNameOfType(std::string_view typeName)
{
    // The search below relies on this order, and an entry put out of place stops the build instead
    // of being missed at run time. Order is by character code, not by alphabet: "(" comes before
    // the letters, and capitals before small letters, so "DeliveredPurchaseTimes" stands before
    // "DeliveredPurchases" because "T" is less than "s".
    static_assert(std::ranges::is_sorted(kTypeNames));
    // Finds the first entry whose left side is not less than the name, which need not be an equal
    // one: "sandbox::Baz" lands on "sandbox::Bookmarks".
    const auto* found =
        std::ranges::lower_bound(kTypeNames, typeName, {}, &std::pair<std::string_view, std::string_view>::first);
    // The end is tested first, as a name that sorts after the whole table, such as "std::vector",
    // leaves no entry to read. The equality test then turns away a mere neighbour.
    return found != std::end(kTypeNames) && found->first == typeName ? found->second : std::string_view();
}

} // namespace sandbox
