/*
 * Builds the attribute rows, headings and lists of the equipment windows on a live scene and
 * checks their texts, visibility and heights. Cells are put on the scene through shown and then
 * filled by initData, and a text search that is given a node is limited to it. initEquipAttribute
 * combines such cells into a list and returns their total height. The last tests follow the link
 * from a scroll, or a piece of one, to what it names.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/attributes/HeroEquipAttributeDescribe.h"
#include "UI/equip/attributes/HeroEquipAttributeSecond.h"
#include "UI/equip/attributes/HeroEquipAttributeValue.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

namespace {

struct EquipAttributeCells : UiTest {
    // Returns the pointer in its own type, so the cell's methods can be called on the result
    // without a cast.
    template <class Cell>
    Cell* shown(Cell* cell)
    {
        scene()->addChild(cell);
        return cell;
    }
};

TEST_F(EquipAttributeCells, ARowShowsTheValueOfItsLevelOrElseTheFirst)
{
    // Attack: 2 %, 4 %, 6 %, 8 % and 10 % by level.
    auto* row = shown(HeroEquipAttributeValue::createCell());
    row->initData(5001, 3, false, false);
    EXPECT_TRUE(shows("Troop attack", row));
    EXPECT_TRUE(shows("+6%", row));
    // This check names no row, so it comes before the loop adds rows whose background is visible.
    EXPECT_FALSE(isShown("m_pPanel_Bg"));

    float y = 600;
    row->setPosition({100, y});
    // The table has levels 1 to 5. Level 9 does not stop at the highest value, 10 %, but falls
    // back to the first, 2 %, just as level 0 does.
    for (const int level : {0, 9}) {
        auto* other = shown(HeroEquipAttributeValue::createCell());
        other->setPosition({100, y -= 50});
        other->initData(5001, level, true, true);
        EXPECT_TRUE(shows("+2%", other)) << level;
        EXPECT_TRUE(other->findWidget("m_pPanel_Bg")->isVisible());
        EXPECT_FALSE(other->findWidget("m_pTextNextBuff")->isVisible());
    }
    auto* heading = shown(HeroEquipAttributeDescribe::createCell());
    heading->initData("herouinew_equiplook_extra", 0);
    heading->setPosition({100, 650});
    shot("equipment-attribute-rows");
}

TEST_F(EquipAttributeCells, TheExclusiveHeadingNamesItsHeroAndMarksAnotherHerosPiece)
{
    auto* heading = shown(HeroEquipAttributeDescribe::createCell());
    heading->initData("herouinew_equiplook_exclusive", 1001);
    const std::string hero = text("hero_name_1001");
    EXPECT_TRUE(shows("Exclusive to " + hero, heading));

    auto* marked = shown(HeroEquipAttributeSecond::createCell());
    marked->initData("herouinew_equiplook_basetxt", 0);
    EXPECT_TRUE(shows("Base attributes", marked));
    // Replaces the heading's text as well: the base heading becomes the exclusive one with its
    // mark.
    marked->setOnlyHeroColor(1001);
    EXPECT_TRUE(shows("Exclusive to " + hero + " (another hero's)", marked));
}

TEST_F(EquipAttributeCells, APieceWithoutAttributesAddsNothingToItsList)
{
    auto* list = shown(new engine::ListView({560, 400}));
    Stu_Equip_Cfg bare;
    EXPECT_EQ(initEquipAttribute(list, &bare, {}, 0, 1, 0, true, false), 0);
    EXPECT_EQ(list->getItemCount(), 0);
    // These two calls do pass an attribute, so the zero comes from the missing list or the missing
    // piece.
    EXPECT_EQ(initEquipAttribute(nullptr, &bare, {5001}, 0, 1, 0, true, false), 0);
    EXPECT_EQ(initEquipAttribute(list, nullptr, {5001}, 0, 1, 0, true, false), 0);
}

TEST_F(EquipAttributeCells, AnotherHerosPieceListsItsExclusiveAttributeAsInactive)
{
    // Piece 100021 belongs to hero 1001; it is shown for hero 1002 with one re-rolled extra.
    auto* list = shown(new engine::ListView({560, 600}));
    list->setPosition({104, 500});
    const Stu_Equip_Cfg* const piece = HeroEquipConfig::singleton()->getEquipConfig(100021);
    ASSERT_NE(piece, nullptr);
    const float height = initEquipAttribute(list, piece, {5002}, 1002, 2, 0, false, true);
    ASSERT_EQ(list->getItemCount(), 6);
    EXPECT_GT(height, 0);
    float summed = 0;
    // Adds up all six items, headings included; the returned height must equal this sum, with no
    // margin on top.
    for (int index = 0; index < list->getItemCount(); ++index)
        summed += list->getItem<engine::Node>(index)->getContentSize().height;
    EXPECT_EQ(height, summed);
    const std::string owner = text("hero_name_1001");
    EXPECT_TRUE(shows("Exclusive to " + owner + " (another hero's)", list));
    EXPECT_TRUE(shows("Base attributes", list));
    EXPECT_TRUE(shows("New extra attributes", list));
    EXPECT_TRUE(shows("Troop defence", list));
    shot("equipment-attribute-list");

    // For its own hero the exclusive heading is plain, and the two-value form has no re-roll heading.
    auto* own = shown(new engine::ListView({560, 600}));
    initEquipAttribute(own, piece, {5002}, 1001, 2, 3, true, true);
    EXPECT_TRUE(shows("Exclusive to " + owner, own));
    // A search accepts part of a text, so the check above would also pass with the mark appended;
    // this one rules the mark out.
    EXPECT_FALSE(shows("(another hero's)", own));
    EXPECT_TRUE(shows("Extra attributes", own));
}

TEST_F(EquipAttributeCells, ScrollsAndTheirPiecesNameAndPictureTheirEquipment)
{
    ItemManager& items = *ItemManager::singleton();
    TextInfo scroll = TextConfigManager::singleton()->getConfig("item_name_scroll");
    getToEquipItemContent(items.getItemByID(16001), scroll);
    EXPECT_EQ(scroll.text.AsStdString(), "Longsword Scroll");

    TextInfo piece = TextConfigManager::singleton()->getConfig("item_name_scroll_piece");
    getToEquipItemContent(items.getItemByID(17001), piece);
    EXPECT_EQ(piece.text.AsStdString(), "Piece of Longsword Scroll");

    auto* picture = shown(new engine::ImageView);
    getEquipItemNodeCompos(items.getItemByID(17001), picture);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getPicture(), HeroEquipConfig::singleton()->getEquipConfig(100001)->Texture);
    getEquipItemNodeCompos(items.getItemByID(1001), picture);
    // An item that leads to no equipment hides the picture that the previous call had shown, so
    // one view can serve successive items.
    EXPECT_FALSE(picture->isVisible());
}

/// A piece of a piece of a scroll, none of them held.
constexpr const char* kChainedItems = R"(<Item ImagePath="icon/">
  <ItemQua Quality="2" Image="frame/quality_2.png" BeforeImage="frame/quality_rim_2.png"/>
  <List Id="16001" NameID="item_name_scroll" IconFile="item/scroll.png" Type="16" Quality="2" ToItem="100001"/>
  <List Id="17001" NameID="item_name_scroll_piece" IconFile="item/scroll_piece.png" Type="17" Quality="2" ToItem="17002"/>
  <List Id="17002" NameID="item_name_scroll_piece" IconFile="item/scroll_piece.png" Type="17" Quality="2" ToItem="16001"/>
</Item>)";

struct ChainedItems : UiTest {
    void SetUp() override
    {
        // Written before the base set-up, so that a table read during the set-up is already this
        // one.
        TestFiles::putAsset("resource/xml/item.xml", kChainedItems);
        UiTest::SetUp();
    }
};

TEST_F(ChainedItems, EachLinkIsNamedWhetherOrNotThePlayerHoldsIt)
{
    ItemManager& items = *ItemManager::singleton();
    // Holding none is checked first, because the names have to come from the tables and not from
    // the player's bag.
    ASSERT_EQ(items.getItemCount(16001), 0);
    TextInfo name = TextConfigManager::singleton()->getConfig("item_name_scroll_piece");
    getToEquipItemContent(items.getItemByID(17001), name);
    // 17001 takes in the name of 17002, and that the name of scroll 16001. The scroll's own
    // placeholder {1} stays unfilled at this depth.
    EXPECT_EQ(name.text.AsStdString(), "Piece of Piece of {1} Scroll");
}

} // namespace
