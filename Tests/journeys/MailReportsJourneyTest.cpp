/*
 * Plays the report pages the way a player does, with taps and back presses, and checks the words,
 * pictures and layout they show as well as the requests the sandbox server received. A test opens
 * a group and then picks its mail with a predicate over MailInfo, often one that looks into the
 * JSON body, so the tests rest on the sample mails the fixture's player holds. Searches are
 * narrowed to reportPage() or to one row, so that the same words elsewhere on the screen do not
 * count. Replies are awaited before results that depend on the server are read.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MailJourney.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/battle/CMailBattleResourceItem.h"
#include "UI/mail/cells/IBaseMailCell.h"
#include "base/SSTimer.h"
#include "data/item/ItemManager.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/item.h"
#include "net/messages/mail.h"

#include <json/json.h>

#include <functional>

namespace {

/// The report pages as a player reaches them: the mail button, a group, a mail, and back level by level.
struct MailReportsJourney : MailJourney {
    static CMailManager& mail() { return *CMailManager::singleton(); }

    // Searches the raw text, so the part must be spelled exactly as the body is written, with no
    // blank after a colon. It matches at whatever depth the text stands, unlike holds(), which
    // looks only at the body's top level.
    static bool contains(const MailInfo& mail, const std::string& part)
    {
        return mail.content.find(part) != std::string::npos;
    }
    /// Whether the body's own member `key` is the number `value`.
    static bool holds(const MailInfo& mail, const char* key, int value)
    {
        Json::Value body;
        // The isObject() check comes before the lookup because a key can only be looked up in an
        // object. An absent key yields a null value, which equals no number, so such a mail is no
        // match, and neither is a body that fails to parse.
        return Json::Reader().parse(mail.content, body) && body.isObject() && body[key] == value;
    }

    /// The first row of a battle's plunder on the report page.
    static CMailBattleResourceItem* plunderRow(engine::Node& node)
    {
        // Searches depth first and tries the node itself before its children, so the first match
        // in child order wins. A subtree without such a row gives null, which the caller has to
        // check.
        if (auto* row = dynamic_cast<CMailBattleResourceItem*>(&node))
            return row;
        for (engine::Node* const child : node.getChildren()) {
            if (CMailBattleResourceItem* const row = plunderRow(*child))
                return row;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(MailReportsJourney, ANoticeWithAttachmentsIsTakenFromItsPage)
{
    openGroup(MailType::SystemNotice);
    openMail(MailType::SystemNotice, [](const MailInfo& mail) { return mail.title == "Welcome, my lord"; });
    ASSERT_NE(reportPage(), nullptr);
    EXPECT_TRUE(shows("Welcome, my lord", reportPage()));
    EXPECT_TRUE(shows(text("item_name_1001"), reportPage()));
    shot("mail-notice-attachments");
    // Counted before the tap, so that the check below measures the gain of 2 and not the stock the
    // player happened to start with.
    const int bread = ItemManager::singleton()->getItemCount(sample::kSmallFood);

    // Opening an unread mail sends an operation of this same message type to mark it read.
    // Forgetting it here makes last() below speak of the tap alone.
    server.forgetReceived();
    tap("m_pTextBtntext");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::CollectAccessory);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(sample::kSmallFood), bread + 2)
        << "the server handed the items over";
    EXPECT_EQ(textOf("m_pTextBtntext"), text("mail_notice_btn_over"));
    shot("mail-notice-received");

    // The page is level 2, the list level 1 and the groups level 0. A back press leaves one level,
    // and the one at level 0 closes the window.
    pressBack();
    settle();
    EXPECT_EQ(mailbox().getCurLevel(), 1);
    pressBack();
    settle();
    EXPECT_EQ(mailbox().getCurLevel(), 0);
    pressBack();
    settle();
    EXPECT_FALSE(isOpen<CMailAllUI>());
}

TEST_F(MailReportsJourney, ABattlesPlunderShowsEachResourceByItsIconAndAmount)
{
    openGroup(MailType::BattleReport);
    // A defence lost: the plunder is what the attacker took.
    openMail(MailType::BattleReport,
             [](const MailInfo& mail) { return holds(mail, "type", 2) && holds(mail, "expedition_type", 0); });
    ASSERT_NE(reportPage(), nullptr);
    CMailBattleResourceItem* const row = plunderRow(*reportPage());
    ASSERT_NE(row, nullptr) << "the report shows its plunder";
    // Icon and amount are looked for inside the same panel, so food's picture beside iron's number
    // would fail. Amounts carry a minus as losses; thousands are shortened, as in -1.2K, while 640
    // is written out.
    EXPECT_TRUE(showsPicture("icon/resource/food.png", row->findWidget("m_pPanel_1")));
    EXPECT_TRUE(showsPicture("icon/resource/iron.png", row->findWidget("m_pPanel_2")));
    EXPECT_TRUE(shows("-1.2K", row->findWidget("m_pPanel_1")));
    EXPECT_TRUE(shows("-640", row->findWidget("m_pPanel_2")));
    shot("mail-battle-plunder");
}

TEST_F(MailReportsJourney, ATypedNoticeIsWordedByItsTable)
{
    openGroup(MailType::System);
    openMail(MailType::System, [](const MailInfo& mail) { return contains(mail, R"("type":17)"); });
    shot("mail-notice-typed");
    EXPECT_TRUE(shows("News of (FEN)", reportPage()));
    EXPECT_TRUE(shows(text("mail_notice_btn"), reportPage()));
}

TEST_F(MailReportsJourney, AScoutReportShowsAtEachPrecision)
{
    openGroup(MailType::ScoutReport);
    // The body member and number that pick the mail, the name of its screenshot, and a text its
    // page must show.
    struct Case {
        const char* key;
        int value;
        const char* shot;
        const char* shown;
    };
    for (const Case& each : {Case{"level_diff", 0, "mail-scout-exact", "Troops in all: 2700"},
                             Case{"level_diff", 2, "mail-scout-about", "In stock (about)"},
                             Case{"level_diff", 5, "mail-scout-maybe", "In stock (perhaps)"},
                             Case{"detect_type", 3, "mail-scout-territory", "Garrison heroes: 3"},
                             Case{"reason", 2, "mail-scout-lost", "Our scouts were turned back at the gates"},
                             Case{"type", 2, "mail-scout-scouted", "(OAK)Teodor has scouted your city."}}) {
        openMail(MailType::ScoutReport, [&](const MailInfo& mail) { return holds(mail, each.key, each.value); });
        shot(each.shot);
        EXPECT_TRUE(shows(each.shown, reportPage())) << each.key << " " << each.value;
        // The next round picks its mail from the list, so the page has to be left first. The
        // assertion stops the test if that failed, since later rounds would start from the wrong
        // level.
        pressBack();
        settle();
        ASSERT_EQ(mailbox().getCurLevel(), 1);
    }
}

TEST_F(MailReportsJourney, ACoordinateOnAReportCentresTheWorldMap)
{
    openGroup(MailType::ScoutReport);
    openMail(MailType::ScoutReport, [](const MailInfo& mail) { return contains(mail, R"("level_diff":0)"); });
    tap("m_pTextMap");
    // Gives the jump to the map two seconds of game time to finish before the centre is read.
    advance(2s);
    awaitReplies();
    const engine::Vec2 centre = RurerevMap::getInstance()->getCenterPos();
    EXPECT_NEAR(centre.x, 318, 1);
    EXPECT_NEAR(centre.y, 655, 1);
    shot("mail-scout-map");
}

// The time of a report in these tables is read whole at every age the game writes: "30 min ago" stood cut at the
// right edge of the first monster report.
TEST_F(MailReportsJourney, AReportsTimeInTheTablesIsReadWholeAtEveryAge)
{
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    const std::pair<MailType, const char*> tables[] = {{MailType::OtherReport, "m_pTextMonstertime"},
                                                       {MailType::GatherReport, "m_pTextResourcetime"}};
    for (const auto& [type, label] : tables) {
        // The ages are in seconds and rise from 0 to 3456000 (40 days); 59 * 60 + 59 = 3599 is the
        // last second before a full hour. The rising order matters, because the reports are
        // changed in place and keep the first-kill text that is replaced from 29 minutes on. Only
        // the ages 0 and 240 therefore show first-kill rows.
        for (const int age : {0, 4 * kMinute, 29 * kMinute, 59 * kMinute + 59, 23 * kHour, 40 * 24 * kHour}) {
            CMailGroup* group = mail().getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
            ASSERT_NE(group, nullptr);
            for (size_t index = 0; index < group->getSize(); ++index) {
                CMail* report = group->getMailByIndex(index);
                MailInfo info = report->getData();
                info.time = SSTimer::getServerTime() - static_cast<uint32_t>(age);
                // A won hunt that was no first kill keeps the row's height, as most hunts do.
                if (age > 4 * kMinute)
                    if (const size_t at = info.content.find(R"("bFirstKill":true)"); at != std::string::npos)
                        info.content.replace(at, 17, R"("bFirstKill":false)");
                // The time and body were changed in a local copy, so they reach the report only
                // through this call. It happens while the mailbox is closed, and openGroup() below
                // then shows the new age.
                report->setInfo(info);
            }
            openGroup(type);
            engine::TableView* table = mailbox().getTableView(1);
            ASSERT_NE(table, nullptr);
            // Counts the rows that were really checked. Rows without a cell or without a visible
            // time label are skipped, and without this count a table with none would pass
            // unnoticed.
            int seen = 0;
            for (int index = 0; index < mailbox().numberOfCellsInTableView(table); ++index) {
                const engine::TableViewCell* row = table->cellAtIndex(index);
                const auto* time = row ? row->find<engine::Text>(label) : nullptr;
                if (!time || !time->isVisibleInTree())
                    continue;
                ++seen;
                SCOPED_TRACE(time->getString());
                EXPECT_TRUE(standsInside(onScreen(*time), onScreen(*row))) << label << " of row " << index;
                EXPECT_EQ(cutTexts(*row), std::vector<std::string>{}) << "row " << index;
                EXPECT_EQ(partsOutside(*row, *row, 0), std::vector<std::string>{}) << "row " << index;
            }
            EXPECT_GT(seen, 0) << label;
            shot(std::string("mail-report-times-") + label + "-" + std::to_string(age));
            // Closes the mailbox so that the next age starts again from the main screen.
            leaveMailbox();
        }
    }
}

TEST_F(MailReportsJourney, GatheringAndMonsterReportsAreReadAsOneTable)
{
    for (const MailType type : {MailType::GatherReport, MailType::OtherReport}) {
        openGroup(type);
        const CMailGroup* group = mail().getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getUnreadCount(), 0) << "opening the table reads every report";
        engine::TableView* table = mailbox().getTableView(1);
        ASSERT_NE(table, nullptr);
        // The table has one cell more than the group has reports. The reports take rows 1 to
        // getSize(), which is why the loop below starts at 1 and includes getSize().
        EXPECT_EQ(mailbox().numberOfCellsInTableView(table), static_cast<int>(group->getSize()) + 1);
        shot(type == MailType::GatherReport ? "mail-gathering" : "mail-monsters");
        // Every hunt lay in the player's own kingdom: none reads as lying in a kingdom numbered 0.
        for (int row = 1; type == MailType::OtherReport && row <= static_cast<int>(group->getSize()); ++row) {
            // A row's text can only be searched once the row is on screen, so the loop scrolls to
            // it and lets one step pass.
            table->scrollToRow(row);
            step();
            EXPECT_FALSE(shows("Kingdom #0")) << "row " << row;
        }
        pressBack();
        settle();
        pressBack();
        settle();
        ASSERT_FALSE(isOpen<CMailAllUI>());
    }
}
