/*
 * Turns the raw argument string of a system mail into the texts that fill its placeholders. Both
 * public functions split the string at commas, hand the parts and the mail type to titleArguments
 * or contentArguments, and append the result to the caller's list. Those two decide by type how
 * many parts are required, which of them are ids to be looked up, and in what order the texts come
 * out. A type without a case of its own passes its parts through unchanged.
 */
#include "config/mail/CSystemMailConfig.h"

#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/shop/CGiftPackConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

/// The mail types whose arguments hold ids.
enum SystemMailType {
    kGiftPackBought = 11,
    kLeagueGift = 12,
    kPlayerNews = 16,
    kDominionNews = 17,
    kDominionWon = 31,
    kDominionLost = 32,
    kOfficeGiven = 33,
    kOfficeTaken = 34,
    kOfficeChanged = 35,
    kOfficeEnded = 36,
    kOfficeAnnounced = 46,
    kRankChanged = 50,
    kDominionLeft = 55,
};

using Texts = std::vector<SSString>;

SSString textOf(const std::string& id)
{
    return TextConfigManager::singleton()->getText(id);
}

SSString giftPackName(const SSString& id)
{
    const GiftPackConfigInfo* pack = CGiftPackConfig::singleton()->getInfo(id.toInteger());
    return pack ? textOf(pack->Tid) : SSString();
}

SSString leagueGiftName(const SSString& id)
{
    // No table row is consulted: id 7 simply becomes the text id "package_tid_7".
    return textOf("package_tid_" + std::to_string(id.toInteger()));
}

const DominionInfo* findDominion(const SSString& id)
{
    return CDominionConfig::singleton()->getConfig(id.toInteger());
}

SSString dominionName(const SSString& id)
{
    const DominionInfo* dominion = findDominion(id);
    return dominion ? textOf(dominion->TID) : SSString();
}

SSString placeName(const SSString& dominionId, const SSString& placeId)
{
    // A place is found only by both numbers together, the dominion's and its own.
    const auto* place = CDominionPlaceConfig::singleton()->getPlaceInfo(dominionId.toInteger(), placeId.toInteger());
    return place ? textOf(place->TID) : SSString();
}

SSString officeName(const SSString& rank)
{
    return textOf(LeagueConfigManager::getLeaguePower2OfficeTid(rank.toInteger()));
}

SSString rankName(const SSString& rank)
{
    const auto* info = LeagueConfigManager::getInstance()->getPowerLvIcon(rank.toInteger());
    return info ? textOf(info->tid) : SSString();
}

SSString withLeagueTag(const SSString& tag, const SSString& name)
{
    // Tag "ABC" and name "Bob" give "(ABC)Bob".
    return SSString("({1}){2}").format(tag, name);
}

/// Leaves out a name that would come last anyway.
Texts withoutEmptyEnd(Texts texts)
{
    // The list must not be empty, as back() needs an element; the callers pass at least one. Only
    // the last text may go, because removing an earlier one would shift the placeholders after it.
    if (texts.back().empty()) {
        texts.pop_back();
    }
    return texts;
}

Texts titleArguments(int type, const SSString& raw, const Texts& parts)
{
    const size_t count = parts.size();
    switch (type) {
    case kGiftPackBought:
        return count < 1 ? Texts{} : withoutEmptyEnd({giftPackName(parts[0])});
    case kLeagueGift:
        return count < 2 ? Texts{} : Texts{parts[0], leagueGiftName(parts[1])};
    case kPlayerNews:
        if (count < 2) {
            return {};
        }
        // With two parts the second is used as it is. With more, the second is a tag for the
        // third, so "x,ABC,Bob" gives "x" and "(ABC)Bob".
        return {parts[0], count == 2 ? parts[1] : withLeagueTag(parts[1], parts[2])};
    case kDominionNews:
        if (count < 2) {
            // A single part is the dominion id itself, while with two or more the id comes second,
            // after the league tag.
            return count == 0 ? Texts{} : Texts{dominionName(parts[0])};
        }
        // The dominion is checked first so that an unknown one gives an empty text and not a bare
        // "(ABC)".
        return {findDominion(parts[1]) ? withLeagueTag(parts[0], dominionName(parts[1])) : SSString()};
    case kDominionWon:
    case kDominionLost:
        // The whole raw text serves as the id and no count is checked, so there is always exactly
        // one argument, empty for an unknown dominion.
        return {dominionName(raw)};
    default:
        return parts;
    }
}

/// A name that cannot be found is empty, so that the later arguments keep their placeholders.
Texts contentArguments(int type, const SSString& raw, const Texts& parts)
{
    const size_t count = parts.size();
    switch (type) {
    case kGiftPackBought:
        return count < 2 ? Texts{} : Texts{giftPackName(parts[0]), parts[1]};
    case kLeagueGift:
        return count < 3 ? Texts{} : Texts{parts[0], giftPackName(parts[1]), leagueGiftName(parts[2])};
    case kDominionWon:
    case kDominionLost:
    case kDominionLeft:
        return {dominionName(raw)};
    case kOfficeGiven:
    case kOfficeTaken:
        // Four parts make three arguments, since the last two together name one place. If that
        // place is unknown, only two arguments remain.
        return count < 4 ? Texts{} : withoutEmptyEnd({officeName(parts[0]), parts[1], placeName(parts[2], parts[3])});
    case kOfficeChanged:
        if (count < 6) {
            return {};
        }
        // Six parts make four arguments: parts 2 and 3 name one place, 4 and 5 another. An unknown
        // place stays as an empty text here, even at the end.
        return {officeName(parts[0]), parts[1], placeName(parts[2], parts[3]), placeName(parts[4], parts[5])};
    case kOfficeEnded:
        return count < 2 ? Texts{} : withoutEmptyEnd({placeName(parts[0], parts[1])});
    case kOfficeAnnounced:
        if (count < 9) {
            return {};
        }
        // The order changes at the end: the place named by parts 7 and 8 fills "{7}", and part 6
        // moves behind it to "{8}".
        return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], placeName(parts[7], parts[8]), parts[6]};
    case kRankChanged:
        // The first part goes between the two rank names, so "Bob,3,4" gives the name of rank 3,
        // "Bob" and the name of rank 4.
        return count < 3 ? Texts{} : Texts{rankName(parts[1]), parts[0], rankName(parts[2])};
    default:
        return parts;
    }
}

Texts split(const SSString& raw)
{
    Texts parts;
    raw.splitTo(parts, ',');
    return parts;
}

} // namespace

void CSystemMailConfig::getTitleArg(int type, const SSString& raw, std::vector<SSString>& out)
{
    const Texts arguments = titleArguments(type, raw, split(raw));
    out.insert(out.end(), arguments.begin(), arguments.end());
}

void CSystemMailConfig::getContentArg(int type, const SSString& raw, std::vector<SSString>& out)
{
    const Texts arguments = contentArguments(type, raw, split(raw));
    out.insert(out.end(), arguments.begin(), arguments.end());
}
