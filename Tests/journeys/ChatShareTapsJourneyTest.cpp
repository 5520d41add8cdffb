/*
 * Taps shares of many kinds in the sandbox's chat and checks what each one leads to: a place on
 * the world map, a request to the server or a dialog. The work sits in tapShare(), which finds the
 * newest share of a kind in the history, opens the channel's tab, pages back until its row is
 * loaded and taps the bubble. A tap closes the chat, so each call starts again from the main
 * screen. Results on the map are awaited with a time limit, while requests are checked once the
 * replies are in.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/WebView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/expedition/CExpeditionViewUI.h"
#include "UI/expedition/CLeagueExpeditionViewUI.h"
#include "UI/framework/UIManager.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "app/screens/CWebUI.h"
#include "base/JsonDocument.h"
#include "config/dominion/CDominionConfig.h"
#include "data/chat/ChatManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"
#include "net/messages/mail.h"

#include <chrono>
#include <cmath>
#include <functional>

using namespace sample;
using namespace std::chrono_literals;

namespace {

/// The sandbox chat holds a share of every kind; a tap on each opens what it shares.
struct ChatShareTaps : MapJourney {
    void SetUp() override
    {
        MapJourney::SetUp();
        player().state<sandbox::City>().buildings[kTownHallSlot].level = 6;
        enterCity();
    }

    static ChatManager& chat() { return *ChatManager::getInstance(); }

    /// The id of the newest message of the channel that shares this kind.
    static uint64_t shareOf(ChatChannel channel, int type)
    {
        for (const ChatHistory& message : chat().getHistoryByChannel(channel)) {
            const base::JsonDocument json(message.strExtend);
            // The empty check stands first, so that the JSON root is not looked into for messages
            // without a share.
            if (!message.strExtend.empty() && json.root().getInt("type") == type)
                return message.un64Id;
        }
        return 0;
    }

    /// Opens the channel's tab, pages back to the share and taps its arrow.
    void tapShare(ChatChannel channel, int type)
    {
        // The id comes from the history and not from the rows, since the share may be older than
        // the page the chat opens with.
        const uint64_t id = shareOf(channel, type);
        ASSERT_NE(id, 0U) << "the sandbox shares kind " << type;
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        settle();
        // On the world map the bar comes back once the map has settled.
        ASSERT_TRUE(stepUntil([this] { return isReachable("m_pChat"); }, 20s));
        tap("m_pChat");
        settle();
        // Only the league has its own case here; a different channel would end up on the world
        // tab.
        tap(channel == ChatChannel::League ? "m_pButtonCombat" : "m_pButtonQuality");
        advance(100ms);
        auto& list = control<engine::ListView>("m_pListViewAll");
        int index = -1;
        // Looks through the loaded rows and asks for five more only if the share is not among
        // them. With a first page of six, ten passes search up to 51 rows. The limit keeps a share
        // that never appears from looping forever.
        for (int page = 0; page < 10 && index < 0; ++page) {
            for (int i = 0; i < list.getItemCount(); ++i) {
                if (const auto* const row = list.getItem<ChatCell_Global>(i); row && row->getMessageId() == id)
                    index = i;
            }
            if (index < 0)
                ChatMainUI::_getDialog()->onUIRequestChat(5);
        }
        ASSERT_GE(index, 0);
        // Older rows are added at the top and shift the indices, but no page is requested after
        // the match, so the index still holds. The row is brought into view before it is tapped.
        list.scrollToItem(index);
        advance(50ms);
        ChatCell_Global* const row = list.getItem<ChatCell_Global>(index);
        ASSERT_TRUE(row->hasClickAction());
        tapBubble(*row);
        advance(50ms);
        EXPECT_FALSE(isOpen<ChatMainUI>()) << "a share's tap closes the chat";
    }

    /// A tap on the row's bubble, which runs its action and closes the chat.
    void tapBubble(ChatCell_Global& row)
    {
        auto* const shareBubble = row.findController<engine::ImageView>("m_pImageBg_1");
        tap(shareBubble && shareBubble->isVisible() ? shareBubble
                                                    : row.findController<engine::ImageView>("m_pImageBg"));
    }

    bool mapCentredOn(float x, float y)
    {
        // Looks up the map again at each step, because it may not exist or be visible yet when the
        // wait begins. Each axis may be off by less than 1.5: for x = 330, a centre of 331.4
        // passes and 331.5 does not.
        return stepUntil(
            [&] {
                const RurerevMap* const shown = RurerevMap::getInstance();
                return shown && shown->isVisible() && std::abs(shown->getCenterPos().x - x) < 1.5f &&
                       std::abs(shown->getCenterPos().y - y) < 1.5f;
            },
            20s);
    }

    bool mapCentredOnTerritory(int territory)
    {
        // A territory without a configuration row gives false at once, without waiting for the
        // map.
        const DominionInfo* const row = CDominionConfig::singleton()->getConfig(territory);
        return row && mapCentredOn(static_cast<float>(row->x), static_cast<float>(row->y));
    }
};

} // namespace

TEST_F(ChatShareTaps, PlacesAndTerritoriesCentreTheWorldMap)
{
    // Consecutive targets must lie further apart than the tolerance, or a map that never moved
    // would pass. The first two differ by 12 in x and 8 in y.
    tapShare(ChatChannel::World, 1);
    EXPECT_TRUE(mapCentredOn(330, 652));
    tapShare(ChatChannel::World, 3);
    EXPECT_TRUE(mapCentredOn(318, 644));
    tapShare(ChatChannel::World, 5);
    EXPECT_TRUE(mapCentredOnTerritory(2)) << "a war heard by the world shows its territory";
    tapShare(ChatChannel::World, 11);
    EXPECT_TRUE(mapCentredOnTerritory(3));
    tapShare(ChatChannel::World, 12);
    EXPECT_TRUE(mapCentredOnTerritory(4));
    shot("chat-share-on-the-map");
}

TEST_F(ChatShareTaps, APositionWrittenInALineCentresTheMap)
{
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    settle();
    tap("m_pChat");
    settle();
    tap("m_pButtonQuality");
    advance(100ms);
    auto& list = control<engine::ListView>("m_pListViewAll");
    ChatCell_Global* line = nullptr;
    for (int page = 0; page < 10 && !line; ++page) {
        for (int i = 0; i < list.getItemCount(); ++i) {
            auto* const row = list.getItem<ChatCell_Global>(i);
            // The message holds the raw "12,34", while the row shows it as "K:1 X:12 Y:34"; the
            // search uses the first form and the later check the second.
            if (row && row->getContent().find("12,34") != std::string::npos) {
                line = row;
                list.scrollToItem(i);
            }
        }
        // Paging stops as soon as the line is found, so the kept row pointer is not followed by
        // another change to the list.
        if (!line)
            ChatMainUI::_getDialog()->onUIRequestChat(5);
    }
    ASSERT_NE(line, nullptr);
    advance(50ms);
    EXPECT_TRUE(shows("K:1 X:12 Y:34"));
    ASSERT_TRUE(line->hasClickAction());
    tapBubble(*line);
    EXPECT_TRUE(mapCentredOn(12, 34));
}

TEST_F(ChatShareTaps, LeaguesMailsAndReportsAreAskedForWhatTheyShare)
{
    tapShare(ChatChannel::World, 2);
    awaitReplies();
    EXPECT_TRUE(isOpen<LeagueInfoUI>());
    EXPECT_EQ(server.last<CMSG_QUERY_OTHER_LEAGUE_INFO>().leagueId, sandbox::kSampleLeagueId);
    tapShare(ChatChannel::World, 8);
    awaitReplies();
    // Counts from the start of the test: one request from kind 2 and one from kind 8.
    EXPECT_EQ(server.count<CMSG_QUERY_OTHER_LEAGUE_INFO>(), 2U);

    tapShare(ChatChannel::League, 4);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_READ_SHARE_MAIL>().mailId, 4'999U);

    tapShare(ChatChannel::World, 6);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, "dominion_report_1");

    // Osric is a member already, no applicant: the request is gone.
    const uint64_t request = shareOf(ChatChannel::League, 15);
    tapShare(ChatChannel::League, 15);
    awaitReplies();
    EXPECT_TRUE(shows(text("guild_message_box_not_list")));
    EXPECT_EQ(server.last<CMSG_CHAT_DEL_INVALID_MSG>().messageId, request);
}

TEST_F(ChatShareTaps, RalliesExpeditionsPiecesAndHelpPagesOpenTheirDialogs)
{
    for (const int type : {7, 9, 10, 18}) {
        tapShare(ChatChannel::League, type);
        settle();
        EXPECT_TRUE(isOpen<LeagueWarRallyUI>()) << "kind " << type;
        // Closed on each round so that the next check cannot be met by the dialog of the kind
        // before.
        LeagueWarRallyUI::closeUI();
    }
    tapShare(ChatChannel::World, 14);
    settle();
    EXPECT_TRUE(isOpen<CExpeditionViewUI>());
    EXPECT_TRUE(shows("Halvard"));
    shot("chat-share-expedition-target");
    CExpeditionViewUI::closeUI();

    tapShare(ChatChannel::World, 19);
    settle();
    EXPECT_TRUE(isOpen<CLeagueExpeditionViewUI>());
    CLeagueExpeditionViewUI::closeUI();

    tapShare(ChatChannel::World, 17);
    settle();
    EXPECT_TRUE(isOpen<HeroEquipDetailInfo>());
    HeroEquipDetailInfo::closeUI();

    for (const int type : {16, 20}) {
        tapShare(ChatChannel::World, type);
        settle();
        ASSERT_TRUE(isOpen<CWebUI>()) << "kind " << type;
        CWebUI::closeUI();
    }

    tapShare(ChatChannel::World, 13);
    settle();
    EXPECT_FALSE(isOpen<ChatMainUI>()) << "an appointment shows nothing more";
}

TEST_F(ChatShareTaps, AReportSharedUnderAPathAsksForNothing)
{
    CMSG_CHAT_HISTORY batch;
    ChatHistory share;
    // The share has to be the newest of its kind, because shareOf() takes the first match and the
    // sandbox's chat already holds a report of kind 6.
    share.un64Id = 90'000'000;
    share.un64SenderId = 90'002;
    share.eChannel = ChatChannel::World;
    share.strName = "Osric";
    share.tSendTime = sandbox::Server::now();
    share.strExtend = R"({"type":6,"dominion_id":1,"dominion_type":1,"attacker_league_name":"Stone Crows",)"
                      R"("battle_report_id":"../../shared_prefs/account"})";
    batch.messages.push_back(share);
    push(batch);
    // Compared with the count after the tap, so the check does not depend on earlier requests. The
    // report id here contains path separators, unlike "dominion_report_1" above, which is sent to
    // the server.
    const size_t asked = server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>();
    tapShare(ChatChannel::World, 6);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(), asked) << "only a plain file name is asked for";
}
