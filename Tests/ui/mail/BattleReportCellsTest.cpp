/*
 * Puts single report cells into a list and checks what they show for data made by hand. Mails
 * enter through receiveReports() as a mailbox message, report() picks one from the mailbox group,
 * titleCell() builds a head for it, and show() adds a cell to the list and lays it out. Controls
 * are then found by name alone, so tests that show several heads empty the list between them. The
 * last test opens the whole mail dialog instead, to check positions.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Tests/data/ManagerTest.h"
#include "Tests/support/SampleIds.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/mail/battle/CMailBattleLeagueExpeditionUI.h"
#include "UI/mail/battle/CMailBattlePlayerCellUI.h"
#include "UI/mail/battle/CMailBattleResourceCellUI.h"
#include "UI/mail/battle/CMailBattleTitleCell.h"
#include "UI/mail/battle/CMailMonsterFirstKillResourceCell.h"
#include "UI/mail/battle/CMailMonsterLoseCell.h"
#include "UI/pve/CPveItemCell.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/CMailManager.h"
#include "net/messages/mail.h"

#include <string>

namespace {

/// Report cells shown one under another in a list, as a report page holds them, over mails received by hand.
class BattleReportCells : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Asked for here so that the manager exists before the first mails are dispatched; the
        // result itself is not needed.
        CMailManager::singleton();
        m_list = engine::create<engine::ListView>(kPhoneScreen);
        m_list->setItemAlignment(engine::ListView::ItemAlignment::Center);
        scene()->addChild(m_list);
    }

    /// Battle reports with the ids from `first`, newest first; `flag` 2 marks favourites.
    static void receiveReports(uint64_t first, int count, uint32_t flag = 0)
    {
        // The mails travel in one message, so the manager takes them in as it would from the
        // mailbox and the tests do not touch its groups directly.
        CMSG_MAILBOX_MAIL bodies;
        for (int i = 0; i < count; ++i) {
            MailInfo mail;
            mail.id = first + static_cast<uint64_t>(i);
            mail.type = MailType::BattleReport;
            mail.flag = flag;
            // Each mail is a minute older than the one before while its id is higher. With `first`
            // 10 and `count` 3, index 0 is mail 10 and index 2 is mail 12.
            mail.time = 1'700'000'000 - static_cast<uint64_t>(i) * 60;
            mail.content = "{}";
            bodies.mails.push_back(mail);
        }
        receive(bodies);
    }

    // Looks in the mailbox group, where index 0 is the newest report. The favourites are a
    // separate group, which a test has to ask for itself.
    static CMail* report(size_t index)
    {
        return CMailManager::singleton()
            ->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)
            ->getMailByIndex(index);
    }

    // Adds the cell, forces the layout and steps the UI, so that sizes and controls can be read on
    // return. It gives the cell back with its own type, which lets a test create and show it in
    // one expression.
    template <class Cell>
    Cell* show(Cell* cell)
    {
        m_list->pushBackItem(cell);
        m_list->forceDoLayout();
        step();
        return cell;
    }

    // Builds a won battle's head. `mail` may be null, which counts as no favourite. refreshUI()
    // comes last because it draws from the data, show type and mail set before it. The parameter
    // `show` hides the fixture's function of that name.
    static CMailBattleTitleCell* titleCell(CMail* mail, E_MAIL_SHOW_TYPE show)
    {
        CMailBattleTitleCell* const cell = CMailBattleTitleCell::create();
        BattleTitleData data;
        data.win = 1;
        data.favorite = mail != nullptr && mail->isFavorite() ? 1 : 0;
        data.title = TextConfigManager::singleton()->getConfig("mail_battle_detail_title");
        data.name = "Mira";
        data.time = "today";
        cell->setData(data);
        cell->setShowType(show);
        cell->setMail(mail, nullptr);
        cell->refreshUI();
        return cell;
    }

    static bool enabled(std::string_view name) { return control<engine::Button>(name).isEnabled(); }

    // Created anew in SetUp(), since each test runs on its own fixture object.
    engine::ListView* m_list = nullptr;
};

TEST_F(BattleReportCells, TheTitleTurnsOnlyToMailsThatItsGroupHas)
{
    receiveReports(10, 3);
    struct Case {
        size_t index;
        bool up, down;
    };
    // Up leads to the newer mail and down to the older one, so the first of three can only go
    // down, the last only up, and the middle one both ways.
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        CMailBattleTitleCell* const cell = show(titleCell(report(c.index), E_MAIL_SHOW_TYPE::Mailbox));
        EXPECT_EQ(enabled("m_pButtonUp"), c.up) << c.index;
        EXPECT_EQ(enabled("m_pButtonDown"), c.down) << c.index;
        // Takes the cell out before the next one comes, or the lookup by name could find the old
        // buttons.
        m_list->removeAllItems();
        (void)cell;
    }
    // A head without a mail has no place in the group, so neither direction is open.
    show(titleCell(nullptr, E_MAIL_SHOW_TYPE::Mailbox));
    EXPECT_FALSE(enabled("m_pButtonUp"));
    EXPECT_FALSE(enabled("m_pButtonDown"));
}

TEST_F(BattleReportCells, AMailFromOutsideTheMailboxHasNoMailButtons)
{
    receiveReports(10, 1);
    // The mail does lie in the mailbox; the show type alone takes the buttons away.
    show(titleCell(report(0), E_MAIL_SHOW_TYPE::Other));
    for (const char* button : {"m_pButtonCollection", "m_pButtonDel", "m_pButtonShare", "m_pButtonUp", "m_pButtonDown"})
        EXPECT_FALSE(isShown(button)) << button;
    // The rest of the head stays: the name, and the picture for a victory, as titleCell() sets
    // `win` to 1.
    EXPECT_TRUE(shows("Mira"));
    EXPECT_TRUE(isShown("m_pImagePic"));
    EXPECT_FALSE(isShown("m_pImageLose"));
}

TEST_F(BattleReportCells, FavouritingWithFiftyFavouritesOnlySaysSo)
{
    // Fifty favourites reach the limit. Their ids, 100 to 149, stay clear of the plain mail's id
    // 10.
    receiveReports(100, 50, 2);
    receiveReports(10, 1);
    // Without a full store the tap below would simply mark the mail, so this has to hold first.
    ASSERT_TRUE(CMailManager::singleton()->isFavoriteMailFull());
    CMail* const plain =
        CMailManager::singleton()->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)->getMailByIndex(0);
    // Makes sure that index 0 is the plain mail and not one of the fifty.
    ASSERT_FALSE(plain->isFavorite());
    show(titleCell(plain, E_MAIL_SHOW_TYPE::Mailbox));
    settle();
    tap("m_pButtonCollection");
    EXPECT_TRUE(shows(text("mail_msg_Favoris_full")));
    // The refusal must leave both the mail and the star in the head as they were.
    EXPECT_FALSE(plain->isFavorite());
    EXPECT_FALSE(control<engine::CheckBox>("m_pCheckBoxCollection").isSelected());
}

TEST_F(BattleReportCells, UnfavouritingInTheFavouritesHidesThePaging)
{
    // Two favourites, so that the first one has a neighbour to turn to before its star is taken
    // away.
    receiveReports(10, 2, 2);
    CMail* const favourite =
        CMailManager::singleton()->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Favorites)->getMailByIndex(0);
    show(titleCell(favourite, E_MAIL_SHOW_TYPE::Favorites));
    settle();
    EXPECT_TRUE(control<engine::CheckBox>("m_pCheckBoxCollection").isSelected());
    // The tap takes the mail out of the favourites it is being shown from, so the head no longer
    // offers a way to its neighbours.
    tap("m_pButtonCollection");
    EXPECT_FALSE(favourite->isFavorite());
    EXPECT_FALSE(isShown("m_pButtonUp"));
    EXPECT_FALSE(isShown("m_pButtonDown"));
}

TEST_F(BattleReportCells, ATerritoryStoryGrowsTheTitleAndAnExpeditionShowsItsPoints)
{
    receiveReports(10, 1);
    CMailBattleTitleCell* const plain = show(titleCell(report(0), E_MAIL_SHOW_TYPE::Mailbox));
    // The height of a head without a story is the measure for the taller one below.
    const float height = plain->getContentSize().height;
    EXPECT_FALSE(isShown("m_pTextDes"));
    EXPECT_FALSE(isShown("Panel_1"));
    m_list->removeAllItems();

    // Built by hand because titleCell() sets neither a story nor an expedition. `win` keeps its
    // default here, and the picture for a defeat is expected.
    CMailBattleTitleCell* const cell = CMailBattleTitleCell::create();
    BattleTitleData data;
    data.desc = "Our troops have taken the Old Mill after a long and bitter fight that lasted well into the night.";
    data.name = "The Old Mill";
    data.time = "2026-12-29 20:15";
    data.title = TextConfigManager::singleton()->getConfig("mail_battle_detail_title");
    cell->setData(data);
    cell->setExpedition(true, 320);
    cell->setMail(report(0), nullptr);
    // Refreshed before it goes into the list, so that the list lays it out with its grown height.
    cell->refreshUI();
    show(cell);
    EXPECT_TRUE(isShown("m_pTextDes"));
    EXPECT_GT(cell->getContentSize().height, height);
    EXPECT_TRUE(isShown("m_pImageLose"));
    EXPECT_TRUE(shows("320"));
    shot("battle-report-title");
}

TEST_F(BattleReportCells, PlunderComesByKeyTwoToARow)
{
    auto* cell = show(CMailBattleResourceCellUI::create(
        {{5, 300}, {1001, 2}, {3, -400}, {62, 9}, {sample::kPlainSword, 1}, {4, 1'500'000}, {1, 25}}));
    // Seven entries at two to a row need four rows.
    ASSERT_EQ(cell->getList()->getItemCount(), 4);
    const auto* last = cell->getList()->getItem<engine::Node>(3);
    EXPECT_FALSE(isShown("m_pPanel_2") && last == nullptr);
    // The sorted entries: 1, 3, 4, 5, 62, 1001, the sword; the sword has the last row to itself.
    std::vector<std::string> amounts;
    for (const auto& row : cell->getList()->getItems()) {
        // Reading left before right, row by row, gives the amounts in sorted order. The parent is
        // checked as well, because a label in a hidden panel can still be marked visible itself.
        for (const char* label : {"m_pTextWild_1", "m_pTextWild_2"}) {
            const auto* text = dynamic_cast<engine::Node*>(row.get())->findDescendant(label);
            if (text != nullptr && text->isVisible() && text->getParent()->isVisible())
                amounts.push_back(textOf(text));
        }
    }
    // Must hold before the fixed indexes below are read.
    ASSERT_EQ(amounts.size(), 7U);
    // Index 1 is key 3, whose loss keeps its minus sign.
    EXPECT_EQ(amounts[1], "-400");
    // Index 4 is key 62, shown through a text whose three-character placeholder {1} is replaced by
    // the count 9.
    EXPECT_EQ(amounts[4], text("box_number").replace(text("box_number").find("{1}"), 3, "9"));
    const auto* lastRow = dynamic_cast<engine::Node*>(cell->getList()->getItems().back().get());
    EXPECT_FALSE(lastRow->findDescendant("m_pPanel_2")->isVisible());
    EXPECT_GT(cell->getContentSize().height, 160) << "the cell holds its four rows";
    shot("battle-report-plunder");
}

TEST_F(BattleReportCells, AResourceWithoutAnIconStopsItsRow)
{
    auto* cell = show(CMailBattleResourceCellUI::create({{60, 5}, {61, 7}}));
    // Both entries belong to one row. Filling ends at the entry without an icon, so the second
    // half is neither hidden nor given an amount.
    ASSERT_EQ(cell->getList()->getItemCount(), 1);
    const auto* row = dynamic_cast<engine::Node*>(cell->getList()->getItems().front().get());
    EXPECT_TRUE(row->findDescendant("m_pPanel_2")->isVisible()) << "left as laid out";
    EXPECT_EQ(textOf(row->findDescendant("m_pTextWild_2")), "");
}

TEST_F(BattleReportCells, BothSidesShowTheirPicturesCountsAndPositions)
{
    // The first guards and the first monster in the tables serve as samples, so the test depends
    // on no particular id and compares pictures with the rows they come from.
    const auto& [guardsId, guards] = *CDominionNpcConfig::singleton()->getAllMap().begin();
    const auto& [monsterId, monster] = *CMonsterConfig::singleton()->getAll().begin();
    PlayerData left;
    left.name = "(OAK)Aldric";
    left.kind = PlayerData::kLeagueGuards;
    left.head = guards.ID;
    // Negative to show that the grouping by thousands works behind a minus sign.
    left.power = -1'234'567;
    left.kill = 1'234;
    left.amount = 5'000;
    left.server_id = 3;
    left.posx = 12;
    left.posy = 34;
    PlayerData right;
    right.name = "Wolf";
    right.kind = PlayerData::kMonster;
    right.head = static_cast<int32_t>(monsterId);
    // Only the right side gets a trap loss, so the fifth line must appear for the defender and
    // stay hidden, caption included, for the attacker.
    right.trap_loss = 17;
    show(CMailBattlePlayerCellUI::create(left, right));
    EXPECT_TRUE(shows("-1,234,567"));
    EXPECT_TRUE(shows("1,234"));
    EXPECT_TRUE(shows("5,000"));
    EXPECT_TRUE(shows("17"));
    EXPECT_FALSE(isShown("m_pTextAtkfive"));
    EXPECT_FALSE(isShown("m_pTextBattlefieldatk5")) << "no caption without its value";
    EXPECT_TRUE(isShown("m_pTextBattlefielddef5"));
    EXPECT_EQ(control<engine::ImageView>("m_pImageHeroiconAtk").getPicture(), guards.LeagueLeaderSmallIcon);
    EXPECT_EQ(control<engine::ImageView>("m_pImageHeroiconDef").getPicture(), monster.image);
    // The coordinates are filled in as server, x and y.
    EXPECT_EQ(textOf("m_pTextCoordinate_1"),
              SSStringForUI(SSString(text("map_coordinates"))).format(3, 12, 34).AsStdString());
    shot("battle-report-sides");
}

TEST_F(BattleReportCells, ALeagueExpeditionShowsItsEntriesAndHidesTheRest)
{
    auto* cell = show(CMailBattleLeagueExpeditionUI::create());
    // Two entries fill the first two panels and leave the third hidden. The amount 1500 is shown
    // shortened, as +1.5K. The cell is already in the list, so another step follows before the
    // controls are read.
    cell->initUI(true, {{1, 3, 1'500}, {LeagueExpeditionResource::kItem, sample::kSmallFood, 2}});
    step();
    EXPECT_TRUE(isShown("m_pPanelItem_1"));
    EXPECT_TRUE(isShown("m_pPanelItem_2"));
    EXPECT_FALSE(isShown("m_pPanelItem_3"));
    EXPECT_TRUE(shows(text("mail_battlefield_guildresource_atk")));
    EXPECT_TRUE(shows("+1.5K"));
    shot("battle-report-league");
}

TEST_F(BattleReportCells, AMonsterFightShowsItsFirstKillRewardsOrWhyItWasLost)
{
    auto* rewards = show(CMailMonsterFirstKillResourceCell::create());
    // Filled twice with the same two rewards: a list that was not emptied in between would hold
    // four.
    rewards->flashUI({{sample::kSmallFood, 3}, {sample::kSpeedUp, 1}});
    rewards->flashUI({{sample::kSmallFood, 3}, {sample::kSpeedUp, 1}});
    step();
    EXPECT_EQ(control<engine::ListView>("ListView_1").getItemCount(), 2) << "filled again, not added to";
    auto* lose = show(CMailMonsterLoseCell::create());
    lose->flashUI(17);
    step();
    EXPECT_TRUE(shows("17"));
    EXPECT_GT(lose->getContentSize().height, 0);
    shot("monster-report-cells");
}

} // namespace

TEST_F(BattleReportCells, TheDetailButtonStandsInTheTitleBarClearOfTheReport)
{
    MailInfo mail;
    mail.id = 77;
    mail.type = MailType::BattleReport;
    mail.time = 1'700'000'000;
    mail.content = R"({"type":1,"detail":"detail_77","victory":true,"attack_side":{"name":"Aldric","amount":500,)"
                   R"("kill":40,"survival":400},"defend_side":{"name":"Mira","amount":400,"kill":100}})";
    CMailOtherUI::showUI(false, {.mail = mail});
    ASSERT_TRUE(CMailOtherUI::_getDialog());
    // Positions are measured only after the dialog has settled; before that, the rectangles might
    // not be the final ones.
    settle();
    ASSERT_TRUE(isShown("m_pButtonInfo"));
    EXPECT_TRUE(isReachable("m_pButtonInfo"));
    // The button, the ribbon and the page are compared by their places on the screen, whatever
    // their parents are.
    const engine::Rect button = onScreen(*findControl("m_pButtonInfo"));
    EXPECT_TRUE(standApart(button, onScreen(*findControl("m_pImage_Win")))) << "the head's ribbon";
    EXPECT_TRUE(standApart(button, onScreen(*CMailOtherUI::_getDialog()->getPageContainer(2)))) << "the page";
    shot("battle-report-detail-button");
}
