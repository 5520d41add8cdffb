#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/cells/IBaseMailCell.h"
#include "data/item/ItemManager.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/item.h"
#include "net/messages/mail.h"

#include <functional>

namespace {

/// The report pages as a player reaches them: the mail button, a group, a mail, and back level by level.
struct MailReportsJourney : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(2s);
        awaitReplies();
    }

    static CMailAllUI& mailbox() { return *CMailAllUI::_getDialog(); }
    static CMailManager& mail() { return *CMailManager::singleton(); }

    static IBaseMailCell* rowAt(int level, int row)
    {
        engine::TableView* const table = mailbox().getTableView(level);
        engine::TableViewCell* const cell = table ? table->cellAtIndex(row) : nullptr;
        if (!cell || cell->getChildren().empty())
            return nullptr;
        return dynamic_cast<IBaseMailCell*>(cell->getChildren().front().get());
    }

    void tapRow(int level, int row)
    {
        engine::TableView* const table = mailbox().getTableView(level);
        ASSERT_NE(table, nullptr) << "no table on level " << level;
        table->scrollToRow(row);
        settle();
        IBaseMailCell* const cell = rowAt(level, row);
        ASSERT_NE(cell, nullptr) << "no row " << row << " on level " << level;
        tap(cell->getRootNode());
        settle();
    }

    void openGroup(MailType type)
    {
        tap("m_pLayerMail");
        settle();
        ASSERT_TRUE(isOpen<CMailAllUI>());
        const int rows = mailbox().getNumberOfCell(E_MAIL_LIST_TYPE::Main);
        for (int row = 0; row < rows; ++row) {
            if (IBaseMailCell* const cell = rowAt(0, row); cell && cell->getCellMailType() == static_cast<int>(type)) {
                tapRow(0, row);
                ASSERT_EQ(mailbox().getCurLevel(), 1);
                return;
            }
        }
        FAIL() << "no group of mail type " << static_cast<int>(type);
    }

    /// Opens the newest mail of the group whose body passes the test, from the group's list.
    void openMail(MailType type, const std::function<bool(const MailInfo&)>& wanted)
    {
        const CMailGroup* group = mail().getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
        ASSERT_NE(group, nullptr);
        for (size_t index = 0; index < group->getSize(); ++index) {
            if (wanted(group->getMailByIndex(index)->getData())) {
                tapRow(1, static_cast<int>(index));
                ASSERT_EQ(mailbox().getCurLevel(), 2);
                return;
            }
        }
        FAIL() << "no such mail";
    }

    static bool contains(const MailInfo& mail, const std::string& part)
    {
        return mail.content.find(part) != std::string::npos;
    }

    /// The list of the report page on level 2.
    static engine::ListView* reportPage()
    {
        engine::Widget* const container = mailbox().getPageContainer(2);
        if (!container)
            return nullptr;
        for (const auto& child : container->getChildren()) {
            if (auto* list = dynamic_cast<engine::ListView*>(child.get()))
                return list;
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
    const int bread = ItemManager::singleton()->getItemCount(sample::kSmallFood);

    server.forgetReceived();
    tap("m_pTextBtntext");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MAILBOX_MAIL_OPERATION>().operation, MailOperationType::CollectAccessory);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(sample::kSmallFood), bread + 2)
        << "the server handed the items over";
    EXPECT_EQ(textOf("m_pTextBtntext"), text("mail_notice_btn_over"));
    shot("mail-notice-received");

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
    struct Case {
        const char* marker;
        const char* shot;
        const char* shown;
    };
    for (const Case& each : {Case{R"("level_diff":0)", "mail-scout-exact", "Troops in all: 2700"},
                             Case{R"("level_diff":2)", "mail-scout-about", "In stock (about)"},
                             Case{R"("level_diff":5)", "mail-scout-maybe", "In stock (perhaps)"},
                             Case{R"("detect_type":3)", "mail-scout-territory", "Garrison heroes: 3"},
                             Case{R"("reason":2)", "mail-scout-lost", "Our scouts were turned back at the gates"},
                             Case{R"("type":2,)", "mail-scout-scouted", "(OAK)Brenna has scouted your city."}}) {
        openMail(MailType::ScoutReport, [&](const MailInfo& mail) { return contains(mail, each.marker); });
        shot(each.shot);
        EXPECT_TRUE(shows(each.shown, reportPage())) << each.marker;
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
    advance(2s);
    awaitReplies();
    const engine::Vec2 centre = RurerevMap::getInstance()->getCenterPos();
    EXPECT_NEAR(centre.x, 318, 1);
    EXPECT_NEAR(centre.y, 655, 1);
    shot("mail-scout-map");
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
        EXPECT_EQ(mailbox().numberOfCellsInTableView(table), static_cast<int>(group->getSize()) + 1);
        shot(type == MailType::GatherReport ? "mail-gathering" : "mail-monsters");
        pressBack();
        settle();
        pressBack();
        settle();
        ASSERT_FALSE(isOpen<CMailAllUI>());
    }
}
