/*
 * Sends messages whose texts are 30,000 bytes long through MessageSubject and checks that the
 * stores receiving them keep exactly kMostKeptTextBytes. A row of the table pairs a function that
 * sends with one that measures what was kept, and the parameterised test runs them in that order.
 * A last test checks cutUtf8 by itself, with a limit inside a character, at the full length and at
 * zero.
 */
#include "net/KeptTexts.h"

#include "Tests/support/game/UiTest.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/CUserManager.h"
#include "net/MessageSubject.h"
#include "net/messages/expedition.h"
#include "net/messages/league.h"
#include "net/messages/map.h"
#include "net/messages/player.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

/// As long as a frame lets a text of a one-record message be.
const std::string kLongText(30'000, 'w');

void receive(const auto& message)
{
    // The frame is a temporary that lives until dispatch returns, so its pointer serves only
    // handlers that run within this call.
    MessageSubject::singleton()->dispatch(message.toFrame().data());
}

/// A message of one record whose texts fill the frame, and the longest text that the game keeps of it.
struct TextCase {
    const char* name;
    std::function<void()> send;
    // Runs after send and reads the store itself. Where a record has two texts it gives the
    // longer, so one left uncut fails the row.
    std::function<size_t()> kept;

    friend void PrintTo(const TextCase& one, std::ostream* out) { *out << one.name; }
};

const TextCase kCases[] = {
    {"OwnMarchNotice",
     [] {
         // Asked for only so that the manager exists before the message is dispatched.
         OwnMarchManager::singleton();
         CMSG_NOTIFY_OWNER_MARCH notice;
         notice.marchId = 77;
         notice.text = kLongText;
         receive(notice);
     },
     [] { return OwnMarchManager::singleton()->notices().at(77).text.size(); }},
    {"LeagueMember",
     [] {
         LeagueDataManager::getInstance();
         CMSG_SYNC_LEAGUE_MEMBER member;
         // Above 2,147,483,647, so an id squeezed into a signed 32-bit int would not be found
         // again.
         member.member.playerId = 3'000'000'001;
         member.member.name = kLongText;
         receive(member);
     },
     [] { return LeagueDataManager::getInstance()->getMember(3'000'000'001)->name.size(); }},
    {"Revenge",
     [] {
         CLaunchExpedition::singleton();
         CMSG_ADD_REVENGE_INFO revenge;
         revenge.entry.mail_id = 88;
         revenge.entry.name = kLongText;
         revenge.entry.extra_text = kLongText;
         receive(revenge);
     },
     [] {
         // Takes the last entry, so the vector must not be empty: the row relies on send having
         // added one.
         const MSG_REVENGE_INFO& entry = CLaunchExpedition::singleton()->getRevengeInfoVec().back();
         return std::max(entry.name.size(), entry.extra_text.size());
     }},
    {"OtherLordsCard",
     [] {
         CUserManager::singleton();
         CMSG_SYN_OTHER_EXTRA_ATTRIBUTE card;
         card.player.playerId = 99;
         card.player.name = kLongText;
         card.player.leagueName = kLongText;
         receive(card);
     },
     [] {
         const OtherAttr& card = CUserManager::singleton()->getOtherAttr();
         return std::max(card.name.size(), card.leagueName.size());
     }},
    {"LeagueNotice",
     [] {
         LeagueDataManager::getInstance();
         CMSG_SYNC_LEAGUE_STRING_VALUE notice;
         notice.type = ELeagueAttrType::Notice;
         notice.value = kLongText;
         receive(notice);
     },
     [] { return LeagueDataManager::getInstance()->getLeagueInfo().notice.size(); }},
};

struct KeptTexts : UiTest, testing::WithParamInterface<TextCase> {};

} // namespace

// What a store keeps, or a screen lays out, of a record's text is bounded in bytes, not by the frame.
TEST_P(KeptTexts, AStoreKeepsNoTextLongerThanItsBound)
{
    GetParam().send();
    // Equality, not an upper bound: a text that was dropped or cut too short fails too. The
    // letters are one byte each, so a cut can land exactly on the bound.
    EXPECT_EQ(GetParam().kept(), kMostKeptTextBytes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Records, KeptTexts, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeptText, ACutTextEndsOnAWholeCharacter)
{
    std::string text = "ab\xE2\x82\xAC"; // "ab" and the euro sign's three bytes
    // Byte 4 falls inside the euro sign, which fills bytes 3 to 5, so the whole sign goes and two
    // bytes remain.
    cutUtf8(text, 4);
    EXPECT_EQ(text, "ab");
    text = "ab\xE2\x82\xAC";
    cutUtf8(text, 5);
    EXPECT_EQ(text, "ab\xE2\x82\xAC");
    cutUtf8(text, 0);
    EXPECT_EQ(text, "");
}
