/*
 * Builds chat rows from hand-made messages and checks their layout choice, geometry, text and
 * click actions, together with the functions that find map positions and read shares. `message`
 * makes the input, `placed` puts a filled row on the effect layer, and `bubbleText` and `wordsBox`
 * read back what it shows. Share tests go through `actionOf`, which turns a JSON extension into an
 * action the test can run. League and contact data must be in their managers before the row that
 * shows them is created.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/RichText.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/framework/UIManager.h"
#include "config/enums/LeagueEnums.h"
#include "config/text/SSStringForUI.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareReader.h"
#include "data/chat/ChatShareWriter.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/ChatHistory.h"
#include "net/messages/equip.h"
#include "net/messages/league.h"

#include <algorithm>

namespace {

/// With nobody logged in the player's own id is 0, so a message from 0 is the player's own.
constexpr uint64_t kOwn = 0;
// Any sender other than `kOwn` counts as somebody else.
constexpr uint64_t kOther = 90'001;

using ChatRows = UiTest;

// The receiver is always the other party, so a message from `kOwn` goes to `kOther` and the
// reverse. The channel starts as World; tests for other channels change it on the copy they get.
ChatHistory message(uint64_t sender, std::string text, uint8_t vip = 0, std::string extend = {})
{
    ChatHistory shown;
    shown.un64Id = 500;
    shown.un64SenderId = sender;
    shown.un64ReceiverId = sender == kOwn ? kOther : kOwn;
    shown.eChannel = ChatChannel::World;
    shown.strContent = std::move(text);
    shown.strName = "Mira";
    shown.cVipLevel = vip;
    shown.strExtend = std::move(extend);
    return shown;
}

// Gives 0 when there is no main player. This is the kingdom expected for a position that names
// only x and y.
int ownServer()
{
    const PlayerUser* const player = GetMainPlayer();
    return player ? player->getServerId() : 0;
}

/// A row on screen, filled with the message.
template <class Row = ChatCell_Global>
Row* placed(const ChatHistory& shown, float y = 600)
{
    // The two row types are filled differently: a `ChatCell_Personal` is ready after `create`,
    // while a `ChatCell_Global` also needs `initData`. The branch is chosen at compile time, so
    // each instance contains only its own calls.
    Row* const row = [&] {
        if constexpr (std::is_same_v<Row, ChatCell_Personal>)
            return ChatCell_Personal::create(shown);
        else {
            ChatCell_Global* const created = ChatCell_Global::create(shown);
            created->initData(shown);
            return created;
        }
    }();
    row->setPosition(20, y);
    UIManager::singleton()->getEffectLayer()->addChild(row);
    return row;
}

// The bubble is looked up by tag among the root's direct children. Null means that it is missing
// or is not a rich text.
engine::RichText* bubbleText(ChatCell_Global* row)
{
    return dynamic_cast<engine::RichText*>(row->getRootNode()->getChildByTag(-944890226));
}

// The text, type and colour that the reader also fills in are dropped, as the tests here care only
// for the action. An empty action means that the extension gives no link.
chat::ShareAction actionOf(const std::string& extension, ChatChannel channel = ChatChannel::World)
{
    TextInfo text;
    int type = 0;
    engine::Color colour;
    return createFunctionFromJson(channel, 77, extension, text, type, colour, nullptr);
}

/// The box of the words of a text, in its area as it aligns them.
engine::Rect wordsBox(ChatCell_Global* row, const char* name)
{
    // A missing text is reported with EXPECT and answered with an empty box, since ASSERT cannot
    // be used in a function that returns a value.
    auto* const text = row->getRootNode()->find<engine::Text>(name);
    EXPECT_TRUE(text && !text->getString().empty()) << name;
    if (!text)
        return engine::Rect{};
    engine::Rect box = text->getRenderer()->getWorldBoundingBox();
    // The text's area may be wider than its words, so the smaller width counts. For an area at x
    // 100, 200 wide, with words of 50, the box starts at 250 when aligned right, at 175 when
    // centred and at 100 otherwise.
    const float words = std::min(text->getTextSize().width, box.size.width);
    if (text->getRenderer()->getHorizontalAlignment() == engine::TextAlign::Right)
        box.origin.x += box.size.width - words;
    else if (text->getRenderer()->getHorizontalAlignment() == engine::TextAlign::Center)
        box.origin.x += (box.size.width - words) / 2;
    box.size.width = words;
    return box;
}

} // namespace

TEST_F(ChatRows, MapPositionsInTextAreFoundWithinTheMap)
{
    struct Case {
        const char* text;
        bool found;
        int kingdom, x, y;
        const char* prefix;
        const char* suffix;
    };
    // Three numbers are read as kingdom, x and y, two as x and y on the own server. In the first
    // case 1201 is off the map as y, so 12,1200 is taken instead and ",1201 now" stays in the
    // suffix. "5,1201" has no such second reading and is refused, while 0,0 is a valid corner.
    const Case cases[] = {
        {"meet 12,1200,1201 now", true, ownServer(), 12, 1200, "meet ", ",1201 now"},
        {"5,1201", false, 0, 0, 0, "", ""},
        {"0,0", true, ownServer(), 0, 0, "", ""},
        {"go 3,7,9!", true, 3, 7, 9, "go ", "!"},
        {"no place here", false, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        std::string prefix, place, suffix;
        // Starting at -1 makes the 0,0 case meaningful, because zeros can then only have been
        // written by the call.
        int kingdom = -1, x = -1, y = -1;
        EXPECT_EQ(modifyString(c.text, prefix, place, suffix, kingdom, x, y), c.found) << c.text;
        // When nothing is found the outputs are not compared, so no test fixes what they hold
        // then.
        if (!c.found)
            continue;
        EXPECT_EQ(std::tie(kingdom, x, y), std::tie(c.kingdom, c.x, c.y)) << c.text;
        EXPECT_EQ(prefix, c.prefix) << c.text;
        EXPECT_EQ(suffix, c.suffix) << c.text;
        EXPECT_EQ(place, SSStringForUI(text("tid_chat_share_place_chat")).format(c.kingdom, c.x, c.y).AsStdString())
            << c.text;
    }
}

TEST_F(ChatRows, TheLayoutFollowsWhoSpeaksAndTheirVipLevel)
{
    // Two choices combine here: own or other speaker, and VIP level zero or above. Levels 2 and 5
    // stand for any level above zero.
    EXPECT_STREQ(getpath(message(kOwn, "", 0)), "ui/chat_talk_5.csb");
    EXPECT_STREQ(getpath(message(kOwn, "", 2)), "ui/chat_talk_6.csb");
    EXPECT_STREQ(getpath(message(kOther, "", 0)), "ui/chat_talk_3.csb");
    EXPECT_STREQ(getpath(message(kOther, "", 5)), "ui/chat_talk_4.csb");
}

TEST_F(ChatRows, AnOwnOneLineBubbleStaysAtTheRightAndAWrappedOneKeepsItsWidth)
{
    ChatCell_Global* const shortRow = placed(message(kOwn, "hi"), 1000);
    // An own row keeps its right edge when its bubble shrinks, so the root's x shows how much
    // width was lost.
    const float shift = shortRow->getRootNode()->getPosition().x;
    EXPECT_GT(shift, 0) << "the narrowed row is moved right by what it lost";

    ChatCell_Global* const longRow = placed(message(kOwn, std::string(200, 'w')), 700);
    EXPECT_EQ(longRow->getRootNode()->getPosition().x, 0) << "a wrapped text keeps the full bubble";
    // The short row's width plus its shift gives back the full width; the 1 subtracted allows for
    // rounding.
    EXPECT_GT(longRow->getContentSize().width, shortRow->getContentSize().width + shift - 1);
    EXPECT_GT(longRow->getContentSize().height, shortRow->getContentSize().height);
    EXPECT_GE(shortRow->getContentSize().height, 96) << "never lower than the head";

    ChatCell_Global* const other = placed(message(kOther, "hi"), 450);
    EXPECT_EQ(other->getRootNode()->getPosition().x, 0);
    shot("chat-rows-own-and-other");
}

TEST_F(ChatRows, AnOwnLinesTimeStandsClearOfItsNameAndOnTheRow)
{
    // The lengths cover a short bubble, a longer line and a wrapped text, as the bubble's width
    // decides how much room the name and time have.
    for (const std::string& text : {std::string("line 1"), std::string(40, 'w'), std::string(200, 'w')}) {
        ChatHistory line = message(kOwn, text, 1);
        line.strName = "Lord 854974906";
        line.strLeagueName = "HG";
        ChatCell_Global* const row = placed(line, 900);
        const engine::Rect name = wordsBox(row, "m_pTextName");
        const engine::Rect time = wordsBox(row, "m_pTextDate");
        EXPECT_FALSE(name.intersects(time)) << text.size() << " letters";
        EXPECT_GE(time.origin.x, 0) << "on the screen, for " << text.size() << " letters";
        // Each row goes before the next is placed at the same spot, so only one is on screen at a
        // time.
        row->removeFromParent();
    }
}

TEST_F(ChatRows, AMembersRankIconOnTheLeagueChannelKeepsToItsBadge)
{
    // Called for its effect alone: the league manager has to exist before the message below is
    // dispatched to whoever listens.
    LeagueDataManager::singleton();
    CMSG_NOTIFY_OWNER_LEAGUE_INFO league;
    league.league.id = 7;
    SLeagueMemberSynInfo leader;
    leader.playerId = kOther;
    leader.name = "Lord 237132640";
    leader.rank = kLeagueRankLeader;
    league.members = {leader};
    // The frame is a temporary that lives until the end of this statement, long enough for the
    // dispatch to read it.
    MessageSubject::singleton()->dispatch(league.toFrame().data());

    const auto shown = [](uint64_t sender) {
        ChatHistory line = message(sender, "line 1", 1);
        line.eChannel = ChatChannel::League;
        line.strName = "Lord 854974906";
        line.strLeagueName = "HG";
        return line;
    };
    // The sender is the league's leader set up above, so the row finds a rank to show for him.
    ChatCell_Global* const other = placed(shown(kOther), 400);
    auto* const icon = other->getRootNode()->find<engine::ImageView>("m_pImageOffice");
    auto* const back = other->getRootNode()->find<engine::ImageView>("m_pImageOfficeBack");
    ASSERT_TRUE(icon && back && back->isVisible()) << "a member's line on the league channel shows his rank";
    // World boxes include the scaling of parents, so icon and badge can be compared as they appear
    // on screen.
    const engine::Rect iconBox = icon->getWorldBoundingBox();
    const engine::Rect backBox = back->getWorldBoundingBox();
    EXPECT_LE(iconBox.size.width, backBox.size.width) << "the rank icon keeps to its badge";
    EXPECT_LE(iconBox.size.height, backBox.size.height);
    EXPECT_FALSE(iconBox.intersects(wordsBox(other, "m_pTextName"))) << "nor covers the name";
    EXPECT_FALSE(wordsBox(other, "m_pTextName").intersects(wordsBox(other, "m_pTextDate")));
    shot("chat-rows-league-names");
}

TEST_F(ChatRows, WhatAPlayerWroteIsShownAsWrittenAndNotAsMarkUp)
{
    // The brackets look like rich text tags. If they were parsed, they would be missing from the
    // plain text compared below.
    ChatCell_Global* const row = placed(message(kOther, "[image path=../../secret.png][color red]hi"));
    ASSERT_NE(bubbleText(row), nullptr);
    EXPECT_EQ(bubbleText(row)->getPlainText(), "[image path=../../secret.png][color red]hi");
    // `{1}` looks like a placeholder of the text formatter and has to survive as typed.
    ChatCell_Global* const braces = placed(message(kOther, "I have {1} gold"));
    EXPECT_EQ(bubbleText(braces)->getPlainText(), "I have {1} gold");

    // A map position in it stays a link, its text around it still plain.
    ChatCell_Global* const place = placed(message(kOther, "[b] at 10,20"));
    EXPECT_TRUE(place->hasClickAction());
    EXPECT_NE(bubbleText(place)->getPlainText().find("[b] at "), std::string::npos);
}

TEST_F(ChatRows, ShareActionsAreTypedByWhatTheyShare)
{
    // An unlisted type and text that is no JSON both give an empty action, so the row would not
    // become a link.
    EXPECT_FALSE(actionOf(R"({"type":21})"));
    EXPECT_FALSE(actionOf("not json"));
    // Actions that do nothing still make the row a link.
    const chat::ShareAction appointment = actionOf(R"({"type":13,"name":"Ann","leader_type":32})");
    // Asserted before the call, because an empty action must not be run.
    ASSERT_TRUE(appointment);
    appointment();
    const chat::ShareAction quietNews = actionOf(R"({"type":6,"dominion_type":5,"dominion_id":1})");
    ASSERT_TRUE(quietNews);
    quietNews();

    EquipData piece;
    piece.configID = 100001;
    piece.level = 3;
    piece.extraAttributes = {5001, 5002};
    // The extension comes from the share writer, so this checks that the reader understands what
    // the writer produces, down to the opened equipment window.
    const chat::ShareAction equipment = actionOf(*createEquipShareInfo(piece));
    ASSERT_TRUE(equipment);
    equipment();
    settle();
    ASSERT_TRUE(isOpen<HeroEquipDetailInfo>());
    EXPECT_TRUE(shows(text("equip_name_1")));
}

TEST_F(ChatRows, AJoinRequestOfSomeoneWhoIsNoApplicantIsDropped)
{
    // Player id 0 is the player's own, so the request exists as an action but does nothing when
    // run.
    const chat::ShareAction own = actionOf(R"({"type":15,"player_id":0,"player_name":"me"})", ChatChannel::League);
    ASSERT_TRUE(own);
    own();
    settle();
    EXPECT_FALSE(shows(text("guild_message_box_not_list"))) << "one's own request does nothing";

    const chat::ShareAction stranger =
        actionOf(R"({"type":15,"player_id":4242,"player_name":"Bo"})", ChatChannel::League);
    // Player 4242 was never registered as an applicant, so running the request shows the notice
    // instead of handling it.
    stranger();
    settle();
    EXPECT_TRUE(shows(text("guild_message_box_not_list")));
}

TEST_F(ChatRows, AContactRowCountsUnreadTicksItsBoxAndOpensTheConversationEvenForAShare)
{
    ContactInfo contact;
    contact.playerId = kOther;
    contact.name = "Mira";
    contact.leagueName = "FEN";
    contact.unreadCount = 3;
    // The contact is added before the row is created, as the row takes its count of 3 from the
    // manager and not from the message.
    ChatManager::getInstance()->addContactInfo(contact, false, true);

    EquipData piece;
    piece.configID = 100001;
    // The last message has no text and carries an equipment share, which in a `ChatCell_Global`
    // would make the row a link.
    ChatHistory last = message(kOther, "", 0, *createEquipShareInfo(piece));
    last.eChannel = ChatChannel::Personal;
    ChatCell_Personal* const row = placed<ChatCell_Personal>(last);
    EXPECT_EQ(textOf("m_pTextNum"), "3");
    EXPECT_TRUE(isShown("m_pImageRed"));
    EXPECT_TRUE(shows("[FEN] Mira"));
    EXPECT_FALSE(row->hasClickAction()) << "a tap opens the conversation, not the share";
    EXPECT_FALSE(isShown("m_pButtonDel"));
    shot("chat-contact-row");

    tap("m_pPanelCheckBox");
    EXPECT_TRUE(row->isCheckBoxSelect());
    tap("m_pPanelCheckBox");
    EXPECT_FALSE(row->isCheckBoxSelect());

    contact.unreadCount = 0;
    // Adding the same contact again replaces its count in the manager. The row is then told to
    // read it through `updateUnreadNum`, and at 0 the red mark is hidden while the number itself
    // becomes "0".
    ChatManager::getInstance()->addContactInfo(contact, false, true);
    row->updateUnreadNum();
    EXPECT_EQ(textOf("m_pTextNum"), "0");
    EXPECT_FALSE(isShown("m_pImageRed"));
}
