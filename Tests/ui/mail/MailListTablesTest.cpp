/*
 * Checks the static lookups of CMailUI that tie mail types to list pages, detail pages and
 * operation panels, and the one that turns a level difference into a scouting precision. The first
 * test walks one table of cases from type to page and back, so the two directions cannot drift
 * apart. The tests share no state and need no game fixture.
 */
#include "UI/mail/CMailUI.h"
#include "data/mail/CMail.h"

#include <gtest/gtest.h>

namespace {

using List = E_MAIL_LIST_TYPE;

TEST(MailListTables, EachMailKindOpensItsOwnPages)
{
    struct Case {
        MailType type;
        List list;
        List detail;
    };
    // OtherReport and GatherReport have a list but no detail page. The number 150, cast to a mail
    // type, must end in None for both instead of in some default list.
    const Case cases[] = {
        {MailType::SystemNotice, List::Announcement, List::AnnouncementDetail},
        {MailType::System, List::Notification, List::NotificationDetail},
        {MailType::ScoutReport, List::Detect, List::DetectDetail},
        {MailType::BattleReport, List::Battle, List::BattleDetail},
        {MailType::MonsterReport, List::MonsterEx, List::MonsterExDetail},
        {MailType::OtherReport, List::Monster, List::None},
        {MailType::GatherReport, List::Gather, List::None},
        {static_cast<MailType>(150), List::None, List::None},
    };
    for (const Case& each : cases) {
        MailInfo info;
        info.type = each.type;
        EXPECT_EQ(CMailUI::listOfMailType(each.type), each.list) << static_cast<int>(each.type);
        EXPECT_EQ(CMailUI::getTypeByMail(CMail(info)), each.detail) << static_cast<int>(each.type);
        if (each.list != List::None) {
            EXPECT_EQ(CMailUI::mailTypeOfList(each.list), each.type);
        }
        if (each.detail != List::None) {
            // A notice's page has no mail type of its own.
            const bool notice = each.type == MailType::SystemNotice || each.type == MailType::System;
            EXPECT_EQ(CMailUI::mailTypeOfList(each.detail), notice ? MailType::None : each.type);
            // The numeric order of the enum matters here: a value inserted between a list and its
            // detail breaks this check.
            EXPECT_EQ(static_cast<int>(each.detail), static_cast<int>(each.list) + 1) << "a detail follows its list";
        }
    }
    EXPECT_EQ(CMailUI::mailTypeOfList(List::Main), MailType::None);
    EXPECT_EQ(CMailUI::mailTypeOfList(List::Unassigned), MailType::None);
}

TEST(MailListTables, OnlyMailListsHaveAnOperationPanel)
{
    for (const List list :
         {List::Announcement, List::Notification, List::Unassigned, List::Detect, List::Battle, List::MonsterEx})
        EXPECT_EQ(CMailUI::operateOfList(list), E_OPERATE_SHOW_TYPE::Select) << static_cast<int>(list);
    for (const List list : {List::Monster, List::Gather})
        EXPECT_EQ(CMailUI::operateOfList(list), E_OPERATE_SHOW_TYPE::DeleteAll) << static_cast<int>(list);
    for (const List list : {List::None, List::Main, List::AnnouncementDetail, List::BattleDetail, List::DetectDetail})
        EXPECT_EQ(CMailUI::operateOfList(list), E_OPERATE_SHOW_TYPE::None) << static_cast<int>(list);
}

TEST(MailListTables, AScoutReportsPrecisionFollowsTheLevelDifference)
{
    // The pairs sit on the edges of each band: 1 and 3 give 2, 4 and 6 give 1, while 0 and below
    // and 7 and above give 0.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 2}, {3, 2}, {4, 1}, {6, 1}, {7, 0}, {100, 0}};
    for (const auto& [difference, precision] : cases)
        EXPECT_EQ(CMailUI::getDetectNumberType(difference), precision) << difference;
}

} // namespace
