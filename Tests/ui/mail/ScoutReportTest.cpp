/*
 * Checks how the JSON body of a scout mail becomes a page of rows, from the small rules for
 * precision, titles and reasons up to whole pages. The fixture wraps a body in a mail, lets the
 * page builder fill a list with it and then compares the visible texts. Pages hold a pointer to
 * the fixture's single mail, so tests that build several remove the old page before the next
 * build. The paging test goes through the mail manager instead, because a mail's neighbours come
 * from its group.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/mail/scout/CMailSpyResourceCellUI.h"
#include "UI/mail/scout/CMailSpyTitleCell.h"
#include "UI/mail/scout/CMailTxtContentCell.h"
#include "UI/mail/scout/ScoutReportPage.h"
#include "config/city/CTrapConfigManager.h"
#include "config/dominion/CDominionConfig.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

#include <algorithm>

namespace {

MailInfo report(uint64_t id, const std::string& body, MailType type = MailType::ScoutReport, uint32_t flag = 0)
{
    MailInfo mail;
    mail.id = id;
    mail.type = type;
    mail.flag = flag;
    mail.content = body;
    // The time rises with the id, so among mails made here the highest id is the newest.
    mail.time = 1'700'000'000 + id;
    return mail;
}

/// A scout report page built straight from a body, in a list of the page's width.
struct ScoutReport : UiTest {
    engine::ListView* build(const std::string& body, E_MAIL_SHOW_TYPE show = E_MAIL_SHOW_TYPE::Mailbox)
    {
        // The mail is a member because the page gets its address and outlives this call. Another
        // build replaces the mail under a page that is still standing.
        m_mail = CMail(report(77, body));
        auto* page = engine::create<engine::ListView>(engine::Size{720, 1200}, engine::ScrollDirection::Vertical);
        scene()->addChild(page);
        buildScoutReportPage(*page, &m_mail, nullptr, show);
        page->forceDoLayout();
        return page;
    }

    static bool pageShows(const engine::ListView* page, const std::string& what)
    {
        const std::vector<std::string> texts = visibleTexts(page);
        // Whole texts are compared, not parts, so x1 does not match x12 and a total with
        // separators differs from one without.
        return std::ranges::any_of(texts, [&](const std::string& text) { return text == what; });
    }

    CMail m_mail;
};

/// A body of the report with content, with `sections` added to its target.
std::string withContent(const std::string& sections, const std::string& levelDiff = "")
{
    // The level difference goes in front of the target and must bring its own trailing comma. The
    // sections follow the closed target, on the top level of the body, and get their comma here.
    return R"({"type":1,"detect_type":0,)" + levelDiff +
           R"("target":{"league":"AB","name":"Rook","head":1,"posx":12,"posy":34})" +
           (sections.empty() ? "" : "," + sections) + "}";
}

} // namespace

TEST(ScoutReportRules, TheLevelDifferenceDecidesHowExactTheNumbersLook)
{
    // The values sit on the edges of the bands: 0 is still exact, 1 and 3 are "about", 4 and 6 are
    // "perhaps". At 7 the numbers are exact again, so the precision does not simply fall as the
    // difference grows.
    const std::pair<int, E_SPY_SHOW_NUM> cases[] = {{-1, SPY_NUM_EXACT}, {0, SPY_NUM_EXACT}, {1, SPY_NUM_ABOUT},
                                                    {3, SPY_NUM_ABOUT},  {4, SPY_NUM_MAYBE}, {6, SPY_NUM_MAYBE},
                                                    {7, SPY_NUM_EXACT}};
    for (const auto& [difference, precision] : cases)
        EXPECT_EQ(scoutPrecision(difference), precision) << difference;
}

TEST(ScoutReportRules, AReportWithoutContentSaysWhyByItsKindAndReason)
{
    struct Case {
        int type, reason, detectType;
        const char* textId;
    };
    // For type 3 the reason decides, and reason 3 is split further by the detect type; a reason
    // without its own text, such as 9, gets mail_spy_lost_3. Type 2 gives mail_spy_lost_2 even
    // with the reason and detect type that led to mail_spy_lost_5 for type 3.
    const Case cases[] = {{3, 3, 3, "mail_spy_lost_5"}, {3, 3, 1, "mail_spy_lost_4"}, {3, 2, 0, "mail_spy_lost_1"},
                          {3, 9, 0, "mail_spy_lost_3"}, {2, 3, 3, "mail_spy_lost_2"}, {0, 0, 0, "mail_spy_lost_2"}};
    for (const Case& each : cases)
        EXPECT_EQ(scoutLostTextId(each.type, each.reason, each.detectType), each.textId)
            << each.type << " " << each.reason << " " << each.detectType;
    EXPECT_EQ(scoutTitleTextId(2, 0), "mail_type_21_2");
    EXPECT_EQ(scoutTitleTextId(1, 4), "mail_type_21_6");
    // A detect type without a title gives an empty id, so a caller must be ready for a title that
    // is missing.
    EXPECT_EQ(scoutTitleTextId(1, 5), "");
    EXPECT_EQ(scoutTargetLine("AB", "Rook"), "(AB)Rook");
    EXPECT_EQ(scoutTargetLine("", "Rook"), "Rook");
}

TEST_F(ScoutReport, AFullReportShowsEverySectionInOrderWithExactNumbers)
{
    const int trap = CTrapConfigManager::singleton()->getAll().begin()->first;
    engine::ListView* page =
        build(withContent(R"("resource":[{"type":3,"collected_count":1500,"uncollected_count":250}],)"
                          R"("defence_heros":{"heros":[{"id":1001,"level":5,"army_amount":300,"max_army_amount":400}],)"
                          R"("troop_amount":1,"amount":12345},)"
                          R"("reserve_soldiers":4200,)"
                          R"("defence":{"trap":[{"id":)" +
                          std::to_string(trap) +
                          R"(,"count":3},{"id":999999,"count":4}],"trap_amount":50,"tower_level":[3,5]},)"
                          R"("battle_opaque":true)"));
    shot("scout-report-full");
    // The two levels in tower_level make a row each, while both trap entries share one.
    ASSERT_EQ(page->getItemCount(), 8) << "head, resources, heroes, reserve, traps, two towers, fog";
    EXPECT_TRUE(pageShows(page, "Scout report on (AB)Rook"));
    EXPECT_TRUE(pageShows(page, "(AB)Rook"));
    EXPECT_TRUE(pageShows(page, "X:12  Y:34"));
    EXPECT_TRUE(pageShows(page, "In stock"));
    EXPECT_TRUE(pageShows(page, "1.5K"));
    EXPECT_TRUE(pageShows(page, "Defending heroes: 1"));
    EXPECT_TRUE(pageShows(page, "Troops in all: 12345")) << "under hero rows an exact total has no separators";
    EXPECT_TRUE(pageShows(page, "4,200"));
    // The 7 is the sum of the entries, 3 + 4; the body's trap_amount of 50 plays no part in it.
    EXPECT_TRUE(pageShows(page, "Traps in all: 7")) << "a trap the table lacks still counts";
    EXPECT_TRUE(pageShows(page, "Level 3"));
    EXPECT_TRUE(pageShows(page, "Level 5"));
    EXPECT_TRUE(pageShows(page, text("war_fog_mail_note")));
}

TEST_F(ScoutReport, AnEstimateWrapsTheNumbersAndQualifiesTheTitles)
{
    // Each text ends in a comma because it is pasted in front of the target. A difference of 4
    // gives "perhaps" and one of 2 gives "about".
    const std::pair<const char*, const char*> cases[] = {{R"("level_diff":4,)", " (perhaps)"},
                                                         {R"("level_diff":2,)", " (about)"}};
    for (const auto& [levelDiff, qualifier] : cases) {
        engine::ListView* page =
            build(withContent(R"("resource":[{"type":3,"collected_count":1500,"uncollected_count":250}],)"
                              R"("defence_heros":{"heros":[],"troop_amount":2,"amount":12345})",
                              levelDiff));
        shot(std::string("scout-report-estimate") + qualifier);
        EXPECT_TRUE(pageShows(page, std::string("In stock") + qualifier)) << levelDiff;
        EXPECT_TRUE(pageShows(page, "~1.5K")) << levelDiff;
        // The list of heroes is empty here, so the 2 can only come from troop_amount.
        EXPECT_TRUE(pageShows(page, std::string("Defending heroes: 2") + qualifier)) << levelDiff;
        EXPECT_TRUE(pageShows(page, "~12,345")) << "an empty group's total is estimated too";
        // The next build overwrites the mail that this page points to, so the page leaves the
        // scene first.
        page->removeFromParent();
    }
}

TEST_F(ScoutReport, GroupsWithoutHeroesShowTheirTotalsOrNothing)
{
    engine::ListView* page = build(withContent(R"("defence_heros":{"heros":[],"troop_amount":2,"amount":12345},)"
                                               R"("support_heros":{"supporter":[{"name":"x"}],"amount":9})"));
    // The two items are the head and the defenders' total. The supporters' amount of 9 gets no
    // row, since their only entry names no hero.
    EXPECT_EQ(page->getItemCount(), 2) << "a supporter without a hero adds neither a hero row nor a text row";
    EXPECT_TRUE(pageShows(page, "Troops in all: 12,345"));
}

TEST_F(ScoutReport, ATerritoryDefenceShowsTheGarrisonInItsTablesOrder)
{
    // The first territory of the table supplies the expected texts. The body carries its id as the
    // target's name, and the page has to look up the title and the place by it.
    const auto& [territoryId, territory] = *CDominionConfig::singleton()->getAll().begin();
    engine::ListView* page =
        build(R"({"type":1,"detect_type":3,"target":{"name":")" + std::to_string(territoryId) +
              R"(","posx":1,"posy":1},"dominion_defence_heros":{"defence":[],"dominion_level":1,)"
              R"("npc_heros":[{"id":1001,"level":1,"troop_amount":1},{"id":1001,"level":7,"troop_amount":3,)"
              R"("army_amount":900},{"id":4242,"level":2,"troop_amount":1}],"npc_troop_amount":3,"npc_amount":900,)"
              R"("reserve_soldiers":60}})");
    shot("scout-report-territory");
    EXPECT_TRUE(pageShows(page, "Scout report on the territory " + text(territory.TID)));
    EXPECT_TRUE(pageShows(page, "X:" + std::to_string(territory.x) + "  Y:" + std::to_string(territory.y)))
        << "the territory's own place, not the body's";
    EXPECT_TRUE(pageShows(page, "Garrison heroes: 3"));
    EXPECT_TRUE(pageShows(page, "x3")) << "the later of two heroes with one id";
    // Two entries have a troop amount of 1, the first 1001 and the 4242, and neither may show up.
    EXPECT_FALSE(pageShows(page, "x1"));
    EXPECT_TRUE(pageShows(page, "Troops in all: 900"));
    EXPECT_TRUE(pageShows(page, "60"));
}

TEST_F(ScoutReport, AReportWithoutContentShowsOnlyWhy)
{
    engine::ListView* page = build(R"({"type":2,"detect_type":0,"target":{"name":"Rook","league":"AB"}})");
    shot("scout-report-lost");
    // Only the head and the reason are left when the type says that the report has no content.
    ASSERT_EQ(page->getItemCount(), 2);
    EXPECT_TRUE(pageShows(page, "(AB)Rook has scouted your city."));
    EXPECT_TRUE(pageShows(page, "Scouted by (AB)Rook"));
}

TEST_F(ScoutReport, ABodyThatCannotBeReadLeavesThePageEmpty)
{
    // The bodies break at different depths, from text that is no JSON to a single wrong type
    // inside a section. In the later ones the target before the fault is readable, yet not even
    // the head may stay on the page.
    const char* bodies[] = {
        "not json",
        "[1,2]",
        R"({"type":1,"target":"Rook"})",
        R"({"type":1,"target":{"name":"Rook"},"resource":[{"type":"food","collected_count":1}]})",
        R"({"type":1,"target":{"name":"Rook"},"defence":{"tower_level":[{"level":3}]}})",
        R"({"type":"one","target":{"name":"Rook"}})",
    };
    for (const char* body : bodies) {
        engine::ListView* page = build(body);
        EXPECT_EQ(page->getItemCount(), 0) << body;
        page->removeFromParent();
    }
}

TEST_F(ScoutReport, TheHeadOfAMailFromOutsideTheMailboxOffersNoButtons)
{
    engine::ListView* page = build(withContent(""), E_MAIL_SHOW_TYPE::Other);
    auto* head = page->getItem<CMailSpyTitleCell>(0);
    ASSERT_NE(head, nullptr);
    for (const char* button : {"m_pButtonCollection", "m_pButtonDel", "m_pButtonShare", "m_pButtonUp", "m_pButtonDown"})
        EXPECT_FALSE(head->findDescendant(button)->isVisible()) << button;
}

TEST_F(ScoutReport, PagingFollowsTheMailsPlaceInItsGroupAndAFullFavouriteListChangesNothing)
{
    // The manager has to exist before the dispatch, as it is what receives the mails.
    CMailManager::singleton();
    CMSG_MAILBOX_MAIL arrived;
    // Id 3 is the newest and so stands at index 0 of the group, with id 1 at index 2.
    for (uint64_t id = 1; id <= 3; ++id)
        arrived.mails.push_back(report(id, withContent("")));
    MessageSubject::singleton()->dispatch(arrived.toFrame().data());
    CMailGroup* group = CMailManager::singleton()->getMailGroup(MailType::ScoutReport, E_MAIL_SHOW_TYPE::Mailbox);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getSize(), 3u);

    auto* head = CMailSpyTitleCell::create();
    scene()->addChild(head);
    // The head reads its mail from its data, so the mail is set before the refresh.
    head->data().mail = group->getMailByIndex(0);
    head->refreshUI();
    EXPECT_FALSE(head->find<engine::Widget>("m_pButtonUp")->isEnabled()) << "the newest has none before";
    EXPECT_TRUE(head->find<engine::Widget>("m_pButtonDown")->isEnabled());
    head->data().mail = group->getMailByIndex(2);
    // After the move to the oldest mail, refreshPage alone is enough to bring both paging buttons
    // up to date.
    head->refreshPage();
    EXPECT_TRUE(head->find<engine::Widget>("m_pButtonUp")->isEnabled());
    EXPECT_FALSE(head->find<engine::Widget>("m_pButtonDown")->isEnabled());

    CMSG_MAILBOX_MAIL favourites;
    // Fifty mails with flag 2 fill the favourite list. They are battle reports, so the scout group
    // keeps its three mails and the paging stays as it was.
    for (uint64_t id = 100; id < 150; ++id)
        favourites.mails.push_back(report(id, "{}", MailType::BattleReport, 2));
    MessageSubject::singleton()->dispatch(favourites.toFrame().data());
    // The tap below is only a test of the refusal if the list is really full, so this is asserted
    // first.
    ASSERT_TRUE(CMailManager::singleton()->isFavoriteMailFull());
    settle();
    tap(head->findDescendant("m_pButtonCollection"));
    EXPECT_FALSE(head->data().mail->isFavorite());
    // The mail and the check box are looked at separately, because the box could show a tick for a
    // mail that was not added.
    EXPECT_FALSE(head->find<engine::CheckBox>("m_pCheckBoxCollection")->isSelected());
    EXPECT_TRUE(shows(text("mail_msg_Favoris_full")));
}

TEST_F(ScoutReport, AParagraphRowGrowsOrShrinksByExactlyWhatItsTextNeeds)
{
    for (const char* words : {"Short.", "A much longer paragraph that goes on and on, well past the width of one "
                                        "line of the report, and then some more, so that it needs several lines "
                                        "to be read whole by the player of this game."}) {
        auto* row = CMailTxtContentCell::create();
        scene()->addChild(row);
        auto* label = row->find<engine::Text>("m_pTextTxt");
        // These are the layout's own heights, read before the text is set, and they are the
        // starting point for both differences below.
        const float layoutHeight = label->getContentSize().height;
        const float rowHeight = row->getContentSize().height;
        TextInfo paragraph;
        paragraph.text = words;
        row->setData(paragraph);
        row->refreshUI();
        EXPECT_FLOAT_EQ(row->getContentSize().height - rowHeight, label->getContentSize().height - layoutHeight)
            << words;
        // The label's box must match the drawn text exactly, so that neither a cut-off line nor a
        // blank strip remains.
        EXPECT_EQ(label->getContentSize().height, label->getRenderedSize().height);
    }
}
