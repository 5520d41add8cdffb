/*
 * Reads a territory's news from its seat on the world map, shares an entry to the league's chat
 * and follows it back to its battle report. Tests open the list with openNews and reach its cells
 * through report, while shareButton picks a channel in the share dialog. The entry's JSON ties the
 * steps together: it gives the sentence in the list, travels in the chat message's extend text and
 * holds the report id that a tap in the chat asks for. The last test feeds such records straight
 * to the sentence builder and to loose cells.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/dominion/news/DominionInfomationDetailUI.h"
#include "UI/dominion/news/DominionInfomationUI.h"
#include "UI/framework/UIManager.h"
#include "base/JsonDocument.h"
#include "data/chat/ChatManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/chat.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/mail.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// The news of the sample league's territory, from its seat on the world map, and sharing it to chat.
struct TerritoryNews : OnTheWorldMap {
    void SetUp() override
    {
        // The base set-up comes first, as the lines after it need the map. A panel that may lie
        // over the map is closed before the zoom.
        OnTheWorldMap::SetUp();
        if (isShown("Panel_4"))
            tap("Panel_4/m_pBtnClose");
        map().getScrollView()->setZoomScale(map().getScrollView()->getMinScale());
        settle();
    }

    void openNews(uint32_t dominionId = sandbox::kSampleDominionId)
    {
        openTerritoryMenu(dominionId);
        tapEntry(eMapOperation::DominionNews);
        awaitReplies();
        ASSERT_TRUE(isOpen<DominionInfomationUI>());
    }

    static DominionInfomationUI& list() { return *DominionInfomationUI::_getDialog(); }
    // Needs the list open and an index below reportCount. A share closes the list, so a report
    // taken before it must not be used afterwards; the tests look it up again after a new
    // openNews.
    static DominionInfomationDetailUI& report(int index) { return *list().reportAt(index); }

    // The share buttons have one name in common, so the right one is known by the channel's text
    // in the same row. A missing row throws, which fails the test with the channel's name instead
    // of handing a null to tap.
    engine::Node* shareButton(const std::string& channelText)
    {
        for (engine::Node* const button : findAll("m_pBtnShare_Players")) {
            if (shows(channelText, button->getParent()))
                return button;
        }
        throw std::runtime_error("no share row for " + channelText);
    }
};

} // namespace

TEST_F(TerritoryNews, TheSeatsMenuListsTheNewsWithTheirReportsAndNamesTheComputersLeague)
{
    openNews();
    EXPECT_EQ(server.last<CMSG_DOMINION_LATEST_REQUEST>().dominionId, sandbox::kSampleDominionId);
    ASSERT_EQ(list().reportCount(), 4);
    EXPECT_TRUE(shows("Ember Wardens (Brenna) has captured Oakford."));
    EXPECT_TRUE(shows(text("npc_league_name_2") + " attacked Ember Wardens at Oakford and failed."));
    EXPECT_TRUE(report(0).findController<engine::Node>("m_pBtnDetail")->isVisible());
    EXPECT_FALSE(report(2).findController<engine::Node>("m_pBtnDetail")->isVisible()) << "an upgrade has no report";
    EXPECT_FALSE(report(3).findController<engine::Node>("m_pBtnDetail")->isVisible())
        << "a victory without a report id asks for none";
    shot("territory-news");
}

TEST_F(TerritoryNews, ATerritoryWithoutNewsSaysItIsAtPeace)
{
    openNews(2);
    // The list is not left bare: one cell stands in to say that nothing happened, with neither a
    // time nor a report to open.
    ASSERT_EQ(list().reportCount(), 1);
    EXPECT_TRUE(shows(text("dominion_name_2") + " is at peace."));
    EXPECT_FALSE(report(0).findController<engine::Node>("m_pTextTime")->isVisible());
    EXPECT_FALSE(report(0).findController<engine::Node>("m_pBtnDetail")->isVisible());
    shot("territory-news-peace");
}

TEST_F(TerritoryNews, AShareToTheLeagueClosesTheNewsAndASecondWaitsForTheCoolDown)
{
    openNews();
    tap(report(0).findController<engine::Node>("m_pBtnShare"));
    settle();
    ASSERT_TRUE(isOpen<DominionInfomationShareUI>());
    shot("territory-news-share");
    tap(shareButton(text("dominion_share_2")));
    // Checked before the replies are awaited: the notice follows the tap.
    EXPECT_TRUE(shows(text("tid_chat_share_mail_ok")));
    awaitReplies();
    const CMSG_CHAT_SEND sent = server.last<CMSG_CHAT_SEND>();
    EXPECT_EQ(sent.channel, ChatChannel::League);
    const base::JsonDocument share(sent.extend);
    EXPECT_EQ(share.root().getInt("dominion_type"), 4) << "the news entry's kind travels with the share";
    EXPECT_FALSE(isOpen<DominionInfomationShareUI>());
    EXPECT_FALSE(isOpen<DominionInfomationUI>());

    openNews();
    // Another entry than the first time, so the refusal shows that the cool-down belongs to the
    // channel and not to the entry shared.
    tap(report(1).findController<engine::Node>("m_pBtnShare"));
    settle();
    tap(shareButton(text("dominion_share_2")));
    awaitReplies();
    // Still the one message from the first share: the second was refused before anything was sent.
    EXPECT_EQ(server.count<CMSG_CHAT_SEND>(), 1U);
    const int left = DominionInfomationManager::singleton()->getTalkLeftTime(ChatChannel::League);
    std::string refusal = text("speak_interva_tips");
    // The 3 is the length of the placeholder: with 25 seconds left, "{1}" becomes "25". The time
    // is read after the refusal was shown, so both must fall into the same second for the texts to
    // match.
    refusal.replace(refusal.find("{1}"), 3, std::to_string(left));
    EXPECT_TRUE(shows(refusal));
}

// What was shared stands in the league's chat, and a tap on its row opens the battle's report again.
TEST_F(TerritoryNews, ASharedEntryStandsInTheLeagueChatWhoseRowOpensItsReportAgain)
{
    openNews();
    tap(report(0).findController<engine::Node>("m_pBtnShare"));
    settle();
    tap(shareButton(text("dominion_share_2")));
    awaitReplies();
    // A copy, since its extend text is still needed after the screens change and further requests
    // go out.
    const CMSG_CHAT_SEND sent = server.last<CMSG_CHAT_SEND>();
    const base::JsonDocument share(sent.extend);
    const std::string battle = share.root().getString("battle_report_id");
    ASSERT_FALSE(battle.empty()) << "the first entry is a battle";
    // Zero means not found. The entry is known by its extend text, which is the same in the
    // request and in the history, and its id then leads to the row on the screen.
    uint64_t messageId = 0;
    for (const ChatHistory& entry : ChatManager::getInstance()->getHistoryByChannel(ChatChannel::League)) {
        if (entry.strExtend == sent.extend)
            messageId = entry.un64Id;
    }
    ASSERT_NE(messageId, 0U) << "the server's confirmation files the share in the league's channel";

    // The chat is opened from the main screen, so dialogs that could cover its bar are closed
    // first.
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    settle();
    tap("m_pChat");
    settle();
    ASSERT_TRUE(isOpen<ChatMainUI>());
    tap("m_pButtonCombat");
    advance(100ms);
    ChatCell_Global* row = nullptr;
    const auto& list = control<engine::ListView>("m_pListViewAll");
    for (int i = 0; i < list.getItemCount(); ++i) {
        // The list can hold cells of other types, for which the lookup gives null; the test of
        // cell skips them before the id is read.
        if (auto* const cell = list.getItem<ChatCell_Global>(i); cell && cell->getMessageId() == messageId)
            row = cell;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->hasClickAction());
    shot("territory-news-in-chat");
    tap(row->findController<engine::ImageView>("m_pImageBg_1"));
    awaitReplies();
    // The id asked for equals the one in the share, so it came through the chat's history and its
    // row unchanged.
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, battle);
}

TEST_F(TerritoryNews, ANewsEntryFillsItsSentenceByKindAndGrowsItsCellForALongOne)
{
    // The parsed record is gone when the lambda returns, so the line must own its texts and not
    // point into the JSON.
    const auto line = [](DominionLatestType type, const char* json) {
        const base::JsonDocument record(json);
        return dominionNewsLine(type, record.root(), "Oakford");
    };
    // The order of the values depends on the kind, as each sentence has its own places: a victory
    // names the attacker before the territory, a neutral victory the other way round. A report is
    // offered for a battle that has an id; an upgrade has none even with the id "r". A level that
    // is not a number, such as "two", reads as 0.
    const struct {
        DominionLatestType type;
        const char* json;
        std::vector<std::string> values;
        bool detail;
    } cases[] = {
        {DominionLatestType::Victory, R"({"attacker_league_name":"A","battle_report_id":"r"})", {"A", "Oakford"}, true},
        {DominionLatestType::Victory, R"({"attacker_league_name":"A","battle_report_id":""})", {"A", "Oakford"}, false},
        {DominionLatestType::NeutralVictory,
         R"({"attacker_league_name":"A","battle_report_id":"r"})",
         {"Oakford", "A"},
         true},
        {DominionLatestType::Defeat,
         R"({"attacker_league_name":"A","defender_league_name":"D"})",
         {"A", "D", "Oakford"},
         false},
        {DominionLatestType::BuildingUpgraded,
         R"({"league_name":"L","level":3,"battle_report_id":"r"})",
         {"L", "Oakford", "3"},
         false},
        {DominionLatestType::BuildingDegraded, R"({"level":"two"})", {"Oakford", "0"}, false},
        {DominionLatestType::None, R"({})", {}, false},
    };
    for (const auto& expected : cases) {
        const DominionNewsLine shown = line(expected.type, expected.json);
        // The record is printed on failure, since the loop's line number would not tell the cases
        // apart.
        EXPECT_EQ(shown.values, expected.values) << expected.json;
        EXPECT_EQ(shown.hasDetail, expected.detail) << expected.json;
    }

    // The computer's leagues are named from their table, and a capture names their leader too.
    const DominionNewsLine captured = line(
        DominionLatestType::Captured, R"({"attacker_league_name":"","attacker_npc_league_id":1000000000000000001})");
    // The size is asserted before the values are indexed. The id 1000000000000000001 leads to the
    // texts numbered 1; it lies above 2^53, so reading it as a double would round it to
    // 1000000000000000000 and lose that 1.
    ASSERT_EQ(captured.values.size(), 3U);
    EXPECT_EQ(captured.values[0], text("npc_league_name_1"));
    EXPECT_EQ(captured.values[1], text("npc_league_leader_1"));

    DominionInfomationDetailUI* cell = DominionInfomationDetailUI::createCell();
    // Taken before any entry is filled in, this is the layout's own height, against which the
    // later ones are compared.
    const float height = cell->getContentSize().height;
    DominionLatestInfo shortEntry{1, 0, DominionLatestType::BuildingDegraded, R"({"dominion_id":1,"level":1})"};
    cell->initData(shortEntry);
    EXPECT_EQ(cell->getContentSize().height, height) << "one line keeps the layout's height";
    DominionLatestInfo longEntry{2, 0, DominionLatestType::Defeat,
                                 R"({"dominion_id":1,"attacker_league_name":"The Long Named League of the Far North",)"
                                 R"("defender_league_name":"The Even Longer Named League of the Deep South"})"};
    DominionInfomationDetailUI* tall = DominionInfomationDetailUI::createCell();
    tall->initData(longEntry);
    // The cell is still tall when measure runs below, so the height it gives must come from the
    // entry and not from what the cell shows at that moment.
    EXPECT_GT(tall->getContentSize().height, height);
    // The list's table reuses its cells: one shown again for a short entry is as one made for it.
    EXPECT_EQ(tall->measure(shortEntry), height);
    // An entry of kind None has no sentence to fill in, so text, height or a button left over from
    // the long entry would show as a difference from the fresh cell below.
    tall->initData(DominionLatestInfo{3, 0, DominionLatestType::None, ""});
    EXPECT_EQ(tall->getContentSize().height, height);
    DominionInfomationDetailUI* fresh = DominionInfomationDetailUI::createCell();
    EXPECT_EQ(textOf(tall->findController<engine::Node>("m_pTextContent")),
              textOf(fresh->findController<engine::Node>("m_pTextContent")));
    EXPECT_EQ(tall->findController<engine::Node>("m_pBtnDetail")->isVisible(),
              fresh->findController<engine::Node>("m_pBtnDetail")->isVisible());
}
