/*
 * Builds the rows of a scout report directly from data, without a mail or a page, and checks their
 * texts, their heights and the kind of row chosen. A row is created, put into the scene by a small
 * helper and then read through its named child nodes. Some rows take their data in create, while
 * the expedition row needs initUI and the paragraph row setData followed by refreshUI.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/mail/scout/CMailAidHeroCell.h"
#include "UI/mail/scout/CMailSpyLeagueExpeditionUI.h"
#include "UI/mail/scout/CMailSpyResourceCellUI.h"
#include "UI/mail/scout/CMailTrapCell.h"
#include "UI/mail/scout/CMailTxtContentCell.h"
#include "config/city/CTrapConfigManager.h"

namespace {

using ScoutCells = UiTest;

template <class Row>
Row* shown(Row* row)
{
    // Handing the row back with its own type lets a test create, show and keep it in one
    // expression.
    UiTest::scene()->addChild(row);
    return row;
}

engine::Node* slotPanel(engine::Node* row, int slot)
{
    // These panels are numbered from 1, so the first good belongs to slot 1.
    return row->findDescendant("m_pPanelItem_" + std::to_string(slot));
}

} // namespace

TEST_F(ScoutCells, ResourceColumnsCarryTheQualifierOfTheirPrecision)
{
    const std::vector<MailSpyREsourceData> food{{.type = 3, .collected_count = 1'500, .uncollected_count = 250}};
    struct Case {
        E_SPY_SHOW_NUM precision;
        const char* title;
        const char* stock;
    };
    // 1'500 is shortened to 1.5K while 250 stays whole, and both estimates put a ~ in front. The
    // two estimates differ only in the title's qualifier.
    for (const Case& each :
         {Case{SPY_NUM_EXACT, "In stock", "1.5K"}, Case{SPY_NUM_MAYBE, "In stock (perhaps)", "~1.5K"},
          Case{SPY_NUM_ABOUT, "In stock (about)", "~1.5K"}}) {
        auto* row = shown(CMailSpyResourceCellUI::create(food, each.precision));
        EXPECT_EQ(textOf(row->findDescendant("Text_6_0")), each.title) << each.precision;
        EXPECT_EQ(textOf(row->findDescendant("m_pTextStockone")), each.stock) << each.precision;
        EXPECT_EQ(textOf(row->findDescendant("m_pTextWildone")), each.precision == SPY_NUM_EXACT ? "250" : "~250");
        row->removeFromParent();
    }
}

TEST_F(ScoutCells, ListRowsGrowWithWhatTheyHold)
{
    const auto one = shown(CMailSpyResourceCellUI::create({{.type = 3}}, SPY_NUM_EXACT))->getContentSize().height;
    const auto three = shown(CMailSpyResourceCellUI::create({{.type = 3}, {.type = 4}, {.type = 5}}, SPY_NUM_EXACT))
                           ->getContentSize()
                           .height;
    EXPECT_GT(three, one);

    HeroData plain;
    plain.id = sample::kHeroAldric;
    plain.level = 3;
    // The second hero is a copy that differs in its explanation alone, so nothing else can be the
    // cause of the different row class.
    HeroData npc = plain;
    npc.explanation = "x2";
    auto* heroes = shown(CMailAidHeroCell::create({plain, npc}));
    auto* list = heroes->find<engine::ListView>("m_pListViewAid");
    // The items are fetched by index below, so the test stops here if the count is off.
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_NE(list->getItem<HeroCellTemplate>(0), nullptr) << "a plain hero has the plain row";
    EXPECT_NE(list->getItem<HeroCellWithExplanation>(1), nullptr) << "a hero with an explanation has its line";
    EXPECT_GE(list->getContentSize().height, list->getInnerContainerSize().height) << "no hero row is cut off";
    EXPECT_EQ(heroes->getTitleTid(), "mail_spy_aid");
}

TEST_F(ScoutCells, TrapTotalsCountTrapsTheTableLacks)
{
    // Any trap of the table will do, so the test takes the first one and does not depend on a
    // fixed id.
    const int trap = CTrapConfigManager::singleton()->getAll().begin()->first;
    // The total is 3 + 4 = 7, although 999'999 has no entry in the table that could give it a
    // name.
    auto* row = shown(CMailTrapCell::create({{.id = trap, .count = 3}, {.id = 999'999, .count = 4}}));
    EXPECT_EQ(textOf(row->findDescendant("m_pTextAidassess")), "Traps in all: 7");
    EXPECT_EQ(textOf(row->findDescendant("m_pTextAid")), "Traps");
    EXPECT_TRUE(shows(text(CTrapConfigManager::singleton()->getTrap(trap)->pitfall_name), row));
}

TEST_F(ScoutCells, LeagueExpeditionGoodsFillUpToThreeSlots)
{
    const LeagueExpeditionResource food{.type = 3, .id = 3, .cnt = 25'000};
    const LeagueExpeditionResource item{.type = LeagueExpeditionResource::kItem, .id = sample::kSmallFood, .cnt = 4};
    struct Case {
        std::vector<LeagueExpeditionResource> goods;
        int shownSlots;
    };
    // One good leaves slots 2 and 3 hidden, and five goods fill the three slots with the last two
    // left out.
    for (const Case& each : {Case{{item}, 1}, Case{{food, item, food}, 3}, Case{{food, item, food, item, food}, 3}}) {
        auto* row = shown(CMailSpyLeagueExpeditionUI::create());
        row->initUI(each.goods);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(slotPanel(row, slot)->isVisible(), slot <= each.shownSlots) << each.goods.size() << " " << slot;
        row->removeFromParent();
    }
    auto* row = shown(CMailSpyLeagueExpeditionUI::create());
    // Goods keep their order, so the item lands in slot 1 and the food in slot 2. A count of 4 is
    // written whole, 25'000 as 25.0K.
    row->initUI({item, food});
    EXPECT_EQ(textOf(row->findDescendant("m_pTextItem_1")), "x4");
    EXPECT_EQ(textOf(row->findDescendant("m_pTextItem_2")), "x25.0K");
}

TEST_F(ScoutCells, AParagraphRowGrowsOrShrinksByExactlyWhatItsTextNeeds)
{
    for (const char* words : {"Short.", "A much longer paragraph that goes on and on, well past the width of one "
                                        "line of the report, and then some more, so that it needs several lines "
                                        "to be read whole by the player of this game."}) {
        auto* row = shown(CMailTxtContentCell::create());
        auto* label = row->find<engine::Text>("m_pTextTxt");
        // Both heights must be read before the text is set, since refreshUI changes them.
        const float layoutHeight = label->getContentSize().height;
        const float rowHeight = row->getContentSize().height;
        TextInfo paragraph;
        paragraph.text = words;
        row->setData(paragraph);
        row->refreshUI();
        // Comparing the changes leaves the row's margins out of it: if the label grows by 60, the
        // row must grow by 60 too. For a text shorter than the layout's label both differences are
        // negative.
        EXPECT_FLOAT_EQ(row->getContentSize().height - rowHeight, label->getContentSize().height - layoutHeight)
            << words;
        EXPECT_EQ(label->getContentSize().height, label->getRenderedSize().height);
        EXPECT_EQ(textOf(label), words);
    }
}
