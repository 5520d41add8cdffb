/*
 * Checks the JSON that carries a share in a chat message from both ends: what the writers put in,
 * and what text and type the reader makes of it. Shares can hold other players' text, so junk,
 * wrong types and inflated counts must still leave a usable result. Expected labels are built from
 * the same text table the game uses, not written out here.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/mail/CMailUI.h"
#include "base/JsonDocument.h"
#include "config/text/SSStringForUI.h"
#include "data/chat/ChatPreview.h"
#include "data/chat/ChatShareReader.h"
#include "data/chat/ChatShareWriter.h"
#include "data/dominion/DominionInfomationManager.h"
#include "net/messages/ChatHistory.h"
#include "net/messages/dominionDetail.h"

#include <chrono>

namespace {

using ChatShares = UiTest;

struct Shown {
    std::string text;
    // Starts at -1, so that a type the reader never set is told apart from the 0 it gives for no
    // share.
    int type = -1;
};

Shown read(const std::string& extension, ChatChannel channel = ChatChannel::World)
{
    TextInfo info;
    info.text = "as passed";
    Shown shown;
    engine::Color colour;
    createFunctionFromJson(channel, 1, extension, info, shown.type, colour, nullptr);
    shown.text = info.text.AsStdString();
    return shown;
}

TEST_F(ChatShares, APlaceIsLabelledByWhatItNames)
{
    const std::string place = text("tid_chat_share_place");
    // The writer takes x, y and then a third number, while the text wants that number first: 10,
    // 20, 3 is shown as 3, 10, 20.
    const auto filled = [&](int k, int x, int y) { return SSStringForUI(place).format(k, x, y).AsStdString(); };
    EXPECT_EQ(read(createFavoriteShare(10, 20, 3)).text, filled(3, 10, 20));
    EXPECT_EQ(read(createFavoriteShareCastle(10, 20, 3, "Keep")).text, "Keep " + filled(3, 10, 20));
    EXPECT_EQ(read(createFavoriteShareDominion(1, 2, 3, "OAK", "guild_msg_build")).text,
              "(OAK)" + text("guild_msg_build") + " " + filled(3, 1, 2));
    EXPECT_EQ(read(R"({"type":3,"x":1,"y":2,"serverId":3,"name":5})").text, filled(3, 1, 2)) << "a number is no name";
    EXPECT_EQ(createFavoriteShareDominion(1, 2, 3, "", "t").find("name"), std::string::npos);
}

TEST_F(ChatShares, AnythingThatIsNoShareLeavesTheTextAlone)
{
    const char* const extensions[] = {
        "",
        "not json",
        "[]",
        "42",
        R"("text")",
        R"({"type":0})",
        R"({"type":21})",
        R"({"type":"3"})",
        R"({"type":[3]})",
        R"({"type":3.9e99})",
    };
    for (const char* extension : extensions) {
        const Shown shown = read(extension);
        EXPECT_EQ(shown.text, "as passed") << extension;
        // 21 is given back although it makes no share; a type that is a text, an array or too
        // great for an integer reads as 0.
        EXPECT_EQ(shown.type, std::string(extension) == R"({"type":21})" ? 21 : 0) << extension;
    }
}

TEST_F(ChatShares, KeysOfTheWrongTypeReadAsDefaults)
{
    for (int type = 1; type <= 20; ++type) {
        for (const char* body : {R"("x":[1],"y":{},"name":[],"dominion_id":"a","size":"9","thing":7)",
                                 R"("equip_id":-5,"size":-3,"url":{},"leader_type":[],"mail_type":"22")"}) {
            const Shown shown = read("{\"type\":" + std::to_string(type) + "," + body + "}");
            EXPECT_EQ(shown.type, type) << body;
        }
    }
}

TEST_F(ChatShares, AClaimedAttributeCountIsBoundByTheKeys)
{
    const auto start = std::chrono::steady_clock::now();
    // The message claims two billion attributes and holds one. A loop over the claimed count could
    // overrun the one second allowed below.
    const Shown shown = read(R"({"type":17,"equip_id":1,"size":2000000000,"extra_attr_0":4})");
    EXPECT_EQ(shown.type, 17);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(ChatShares, AProduceCountKeepsAllSixtyFourBits)
{
    // Entries are split at semicolons and need three fields, so 3,4 is left out. The count is past
    // 4,294,967,295, the most that 32 bits hold.
    const std::vector<RewardThing64> things = chat::parseShareThings("1,2,6000000000;3,4");
    ASSERT_EQ(things.size(), 1U);
    EXPECT_EQ(things[0].count, 6'000'000'000);
    EXPECT_TRUE(chat::parseShareThings("").empty());
}

TEST_F(ChatShares, TheMailTextFollowsTheBattle)
{
    const std::string occupied =
        R"("mail_type":22,"battle_report_type":6,"league_name":"AB","victory":false,"dominon_occupied":true)";
    const std::string title = CMailUI::getMailTitle("{" + occupied + "}");
    ASSERT_FALSE(title.empty());
    // The battle is the same in both and is marked as no victory; stage 0 still gives the text for
    // a win and stage 1 the one for a loss.
    EXPECT_EQ(read("{\"type\":4," + occupied + ",\"dominion_stage\":0}").text,
              SSStringForUI(text("tid_chat_share_fight_win")).format(title).AsStdString());
    EXPECT_EQ(read("{\"type\":4," + occupied + ",\"dominion_stage\":1}").text,
              SSStringForUI(text("tid_chat_share_fight_fail")).format(title).AsStdString());
}

TEST_F(ChatShares, NewsOfATerritoryWithoutNewsNamesTheOneViewed)
{
    const int viewed = DominionInfomationManager::singleton()->getDominionId();
    // For this kind the second argument need not even be JSON, and the id comes from the manager.
    // For Victory it is parsed, and a broken one leaves just the type.
    EXPECT_EQ(createDominionInfomationShare(DominionLatestType::NotUnderAttack, "not read"),
              "{\"dominion_id\":" + std::to_string(viewed) + ",\"dominion_type\":7,\"type\":6}\n");
    EXPECT_EQ(createDominionInfomationShare(DominionLatestType::Victory, "{broken"), "{\"type\":6}\n");
}

TEST_F(ChatShares, ThePreviewDropsTheMarkUp)
{
    ChatHistory plain;
    plain.strContent = "[plain] text";
    std::string out;
    engine::Color colour;
    int type = -1;
    getRealString(plain, out, colour, type);
    EXPECT_EQ(out, "[plain] text");
    EXPECT_EQ(type, 0);

    ChatHistory share;
    share.strExtend = createLeagueAttackMessage("[color yellow]Go[[1]");
    out.clear();
    getRealString(share, out, colour, type);
    // A name is another player's text: the preview shows it as it was written, mark-up and all.
    EXPECT_EQ(out, SSStringForUI(text("guild_msg_atk1")).format("[color yellow]Go[[1]").AsStdString());
    EXPECT_EQ(type, 7);
}

} // namespace
