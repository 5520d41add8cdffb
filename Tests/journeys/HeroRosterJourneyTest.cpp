/*
 * Walks through the roster of heroes and the screens reached from it: its two lists and its simple
 * layout, recruiting, the show of a new hero, the equipment slots and the lookup of controls by
 * path. The fixture enters the city and openRoster opens the roster through its button; the tests
 * then compare what the cells show with the hero manager's lists. Much rests on the sample player,
 * whose one recruitable hero leads the open list, so that the first hero panel is his. The last
 * test repeats the new hero's show on three screen shapes and checks that its parts do not
 * overlap.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "data/hero/HeroDataManager.h"
#include "net/messages/hero.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The sample player owns 1001, 1002, 1003 and 1006, holds the chips that recruit 1005, and some of 1004's.
constexpr int kReadyHero = 1005;

// Inherits the constructors of Journey, so that a derived fixture can choose the graphics mode and
// the screen size.
struct HeroRoster : Journey {
    using Journey::Journey;
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }
    // Throws instead of asserting, because a fatal assertion of GoogleTest can stand only in a
    // function that returns void. The exception ends the test as a failure before a null roster is
    // dereferenced.
    HeroCampsite& openRoster()
    {
        tap("m_pLayerGuest");
        settle();
        HeroCampsite* const roster = HeroCampsite::_getDialog();
        if (!roster)
            throw std::runtime_error("the hero button opened no roster");
        return *roster;
    }
    /// The hero cells on show in a table, row by row.
    static std::vector<const HeroCell*> cellsOf(engine::TableView* table)
    {
        // A hero cell lies three levels down: table row, holder, cell. Rows scrolled out of view
        // are not visited and hidden cells are dropped, so the result is what the player sees and
        // not the whole list.
        std::vector<const HeroCell*> cells;
        for (const auto& row : table->getVisibleCells())
            for (const auto& holder : row->getChildren())
                for (const auto& child : holder->getChildren())
                    if (const auto* cell = dynamic_cast<const HeroCell*>(child.get()); cell && cell->isVisible())
                        cells.push_back(cell);
        return cells;
    }
};

} // namespace

TEST_F(HeroRoster, ListsReadyHeroesFirstThenTheOwnedByLevelAndSlidesToTheLockList)
{
    HeroCampsite& roster = openRoster();
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    std::vector<int> expected = heroes.getReadinessHeroID();
    // The begin and the end come from two separate calls, so getHeroIDSortByLevel has to hand out
    // the same container each time and not a fresh copy.
    expected.insert(expected.end(), heroes.getHeroIDSortByLevel().begin(), heroes.getHeroIDSortByLevel().end());
    EXPECT_EQ(roster.getOpenList(), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front(), kReadyHero);
    const std::vector<const HeroCell*> cells = cellsOf(roster.getOpenTable());
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->getHeroType(), HeroType::Readiness);
    // Only one hero is ready, so the second cell already belongs to an owned one.
    EXPECT_EQ(cells.at(1)->getHeroType(), HeroType::Open);
    // Heroes still in preparation, out of all there are: with 5 in the open list and 1 in
    // preparation the text reads "1 of 6".
    const std::string counts = std::to_string(heroes.getPreparationHeroID().size()) + " of " +
                               std::to_string(expected.size() + heroes.getPreparationHeroID().size());
    EXPECT_TRUE(shows(counts));
    // The count over the player's own heroes is of every hero there is: it says how many of them are still to find,
    // so that it is not read as the heroes the player holds.
    EXPECT_EQ(textOf("m_pTextOpen_Hero_Num"),
              std::to_string(expected.size() + heroes.getPreparationHeroID().size()) + " in the realm, " +
                  std::to_string(heroes.getPreparationHeroID().size()) + " still to find");
    shot("hero-roster");

    // Tapped twice with no time between, so the second tap comes before the slide has had its
    // second to finish; the roster must still end on the lock list.
    tap("m_pPanelSwitching_Open");
    tap("m_pPanelSwitching_Open");
    advance(1s);
    EXPECT_EQ(roster.getShownList(), HeroCampsite::kLockList);
    EXPECT_EQ(roster.getLockList(), heroes.getPreparationHeroID());
    EXPECT_TRUE(isShown("m_pPanelLock"));
    EXPECT_FALSE(isShown("m_pPanelOpen"));
    shot("hero-roster-lock");

    // Back to the open list first, since the simple layout is checked on the open table.
    tap("m_pPanelSwitching_Lock");
    advance(1s);
    tap("m_pBtnSimple");
    EXPECT_EQ(roster.getCampsiteType(), HeroCampsiteType::Simple);
    EXPECT_GT(roster.getHeroesPerOpenRow(), 1);
    for (const HeroCell* cell : cellsOf(roster.getOpenTable()))
        EXPECT_EQ(cell->getCampsiteType(), HeroCampsiteType::Simple);
    shot("hero-roster-simple");

    // Clears what the roster has sent so far, so that anything found below comes from opening the
    // hero.
    server.forgetReceived();
    engine::Widget* ownedHero = nullptr;
    // Takes the first owned hero on show and skips the ready one, whose panel would recruit him.
    // The cast is there because cellsOf hands out const cells and getWidgetAsync needs one that
    // can be changed.
    for (const HeroCell* cell : cellsOf(roster.getOpenTable()))
        if (cell->getHeroType() == HeroType::Open && !ownedHero)
            const_cast<HeroCell*>(cell)->getWidgetAsync({"m_pLayerHero"}, [&](engine::Widget* w) { ownedHero = w; });
    // Read straight after the loop, so the callback must have run within getWidgetAsync and not in
    // a later frame.
    ASSERT_NE(ownedHero, nullptr);
    tap(ownedHero);
    step(3);
    EXPECT_TRUE(server.received().empty()) << "opening a hero asks the server nothing";
}

TEST_F(HeroRoster, ARecruitedHeroMovesToTheOwnedRowsAndTheCountListenersHearIt)
{
    HeroCampsite& roster = openRoster();
    std::vector<std::pair<unsigned, unsigned>> counts;
    CallbackOwner listener;
    // Registered before the tap, so that the change is heard. The callback writes into counts by
    // reference, so counts must live as long as it can be called.
    HeroDataManager::singleton()->registerHeroCountChanged(
        &listener, [&](unsigned before, unsigned after) { counts.emplace_back(before, after); });
    const unsigned owned = static_cast<unsigned>(HeroDataManager::singleton()->getHeroIDSortByLevel().size());

    // The ready hero leads the list, so the first panel is his, and a tap on it recruits instead
    // of opening the detail.
    tap(findAll("m_pPanelHero").front());
    EXPECT_TRUE(isOpen<HeroShowUI>()) << "the request went out, so the new hero shows at once";
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HERO_RECRUIT_HERO>().heroId, kReadyHero);
    // Exactly one call, with the count before and after: the four heroes owned at the start give
    // the pair 4 and 5. A second notification would fail here too.
    EXPECT_THAT(counts, ElementsAre(std::pair(owned, owned + 1)));
    const std::vector<int>& list = roster.getOpenList();
    // He stays in the open list, now among the owned, while the list of ready heroes loses its
    // only entry.
    EXPECT_NE(std::find(list.begin(), list.end(), kReadyHero), list.end());
    EXPECT_TRUE(HeroDataManager::singleton()->getReadinessHeroID().empty());
    shot("hero-show-recruited");
    // The card is in view after two seconds, and four more are enough for the show to have closed
    // with no tap.
    advance(2s);
    ASSERT_TRUE(isOpen<HeroShowUI>());
    EXPECT_TRUE(HeroShowUI::_getDialog()->isShown());
    EXPECT_TRUE(isShown("m_pLayerCard"));
    shot("hero-show-card");
    advance(4s);
    EXPECT_FALSE(isOpen<HeroShowUI>()) << "the new hero's show closes by itself";
}

namespace {

/// The pictures of a row of stars, left to right.
std::vector<std::string> starPictures(const engine::Node& row)
{
    // Keeps only visible images, so hidden stars do not count. The length of the result matters as
    // much as the names: an empty star drawn at the end would add an entry and break the
    // comparison.
    std::vector<std::string> pictures;
    for (const engine::Ref<engine::Node>& star : row.getChildren())
        if (const auto* image = dynamic_cast<const engine::ImageView*>(star.get()); image && image->isVisible())
            pictures.push_back(image->getPicture());
    return pictures;
}

} // namespace

// Reads the row of stars in the roster before recruiting and the one on the card afterwards, and
// holds both against the same expected list.
TEST_F(HeroRoster, ANewHerosCardReadsItsStarsAsItsCellInTheCampDoes)
{
    // Elder Rowan's score of 7.6 is seven stars and a half on every screen; the card once drew the half as an
    // empty star, so that it read seven of eight.
    HeroCampsite& roster = openRoster();
    const engine::Node* row = nullptr;
    for (const HeroCell* cell : cellsOf(roster.getOpenTable()))
        if (cell->getHeroID() == kReadyHero)
            row = cell->findDescendant("m_pLayerDetailScore");
    ASSERT_NE(row, nullptr) << "the camp lists Elder Rowan ready to recruit";
    // The names are copied out now, because recruiting changes the roster and the row's pointer is
    // not used after that.
    const std::vector<std::string> inCamp = starPictures(*row);
    // A score of 7.6 gives eight pictures: seven full stars, then a half.
    const std::vector<std::string> sevenAndAHalf = [] {
        std::vector<std::string> stars(7, "ui/theme/star.png");
        stars.push_back("ui/theme/star_half.png");
        return stars;
    }();
    ASSERT_EQ(inCamp, sevenAndAHalf);

    tap(findAll("m_pPanelHero").front());
    awaitReplies();
    advance(2s);
    ASSERT_TRUE(isOpen<HeroShowUI>());
    EXPECT_EQ(starPictures(control<engine::Node>("Node_fight")), sevenAndAHalf);
}

// Covers both forms of path: "hero/", an id and a control, or "idx/", a position and a control.
// The form with an id also changes the list, by moving that hero to the top.
TEST_F(HeroRoster, ATutorialNameBringsAHeroToTheTopAndFindsItsControl)
{
    HeroCampsite& roster = openRoster();
    // The last of the owned heroes, who does not lead the list to begin with, so finding him in
    // front proves that he was moved.
    const int owned = HeroDataManager::singleton()->getHeroIDSortByLevel().back();
    engine::Widget* found = nullptr;
    EXPECT_TRUE(roster.getWidgetAsync("hero/" + std::to_string(owned) + "/m_pPanelHero",
                                      [&](engine::Widget* widget) { found = widget; }));
    EXPECT_EQ(roster.getOpenList().front(), owned);
    EXPECT_NE(found, nullptr);
    // Cleared, so that the second lookup has to deliver a control of its own.
    found = nullptr;
    EXPECT_TRUE(roster.getWidgetAsync("idx/0/m_pPanelHero", [&](engine::Widget* widget) { found = widget; }));
    EXPECT_NE(found, nullptr);
    // A path that names no control and one with an unknown hero are both refused with false.
    EXPECT_FALSE(roster.getWidgetAsync("idx/0", nullptr));
    EXPECT_FALSE(roster.getWidgetAsync("hero/999999/m_pPanelHero", nullptr));
}

// The server sends the award unasked, and the show must open without a tap and close by itself;
// six seconds leave one to spare.
TEST_F(HeroRoster, AHeroWonFromAMonsterIsShownForFiveSecondsAtMost)
{
    CMSG_HERO_KILL_MONSTER_AWARD award;
    award.monsterLevel = 3;
    award.heroId = 1004;
    push(award);
    ASSERT_TRUE(isOpen<HeroShowUI>());
    EXPECT_EQ(HeroShowUI::_getDialog()->getHeroId(), 1004);
    advance(6s);
    EXPECT_FALSE(isOpen<HeroShowUI>());
}

// Takes a tap on a slot through its three outcomes: a worn piece opens its strengthening, an empty
// slot with nothing to wear opens the catalogue, and an empty slot with a piece waiting opens the
// comparison.
TEST_F(HeroRoster, AnOwnedHerosEquipmentRowLeadsEachSlotWhereItCanBeFilledOrStrengthened)
{
    // 1001 wears a weapon (key 1, level 3) and a helmet, and better of both lie in the warehouse; nothing of the
    // third kind lies there. 1002 wears nothing.
    HeroCampsite& roster = openRoster();
    // Builds a path such as "hero/1001/equip/0/m_pLayerEquipment". The frames run before found is
    // returned, so a control delivered during them still counts, and the roster has come to rest
    // before the tap.
    auto slot = [this, &roster](int heroId, int index) -> engine::Widget* {
        engine::Widget* found = nullptr;
        const std::string path = "hero/" + std::to_string(heroId) + "/equip/" + std::to_string(index) + "/";
        roster.getWidgetAsync(path + "m_pLayerEquipment", [&found](engine::Widget* widget) { found = widget; });
        settle();
        return found;
    };
    // Climbs from the touch area to the icon around it and looks for the mark there. A missing
    // icon or mark counts as not shown.
    auto markShown = [](engine::Widget* touch, const char* mark) {
        const engine::Node* icon = touch;
        while (icon && !dynamic_cast<const HeroEquipIcon*>(icon))
            icon = icon->getParent();
        const engine::Node* node = icon ? static_cast<const HeroEquipIcon*>(icon)->findWidget(mark) : nullptr;
        return node && node->isVisible();
    };

    engine::Widget* weapon = slot(1001, 0);
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(markShown(weapon, "m_pTextCount")) << "a worn piece shows its level";
    EXPECT_TRUE(markShown(weapon, "m_pImgEquipment_Add")) << "a better one of its kind waits in the warehouse";
    // The worn piece decides where the tap leads: strengthening opens even though a better weapon
    // waits in the warehouse.
    tap(weapon);
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStrong>());
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getKeyId(), 1);
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getHeroId(), 1001);
    tap("m_pBtnClose");
    settle();
    ASSERT_FALSE(isOpen<HeroEquipStrong>());

    engine::Widget* boots = slot(1001, 2);
    ASSERT_NE(boots, nullptr);
    shot("hero-roster-equipment");
    EXPECT_FALSE(markShown(boots, "m_pTextCount"));
    EXPECT_FALSE(markShown(boots, "m_pImgEquipment_Add"));
    tap(boots);
    settle();
    ASSERT_TRUE(isOpen<HeroEquipPicture>()) << "nothing to wear there: the catalogue of the kind";
    // Slots count from 0 and kinds from 1, so slot 2 asks for kind 3.
    EXPECT_EQ(HeroEquipPicture::_getDialog()->getType(), 3);
    tap("m_pBtnClose");
    settle();
    ASSERT_FALSE(isOpen<HeroEquipPicture>());

    engine::Widget* bare = slot(1002, 0);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(markShown(bare, "m_pImgEquipment_Add"));
    tap(bare);
    settle();
    ASSERT_TRUE(isOpen<EquipCompare>()) << "an empty slot with a piece of its kind in the warehouse compares";
    EXPECT_EQ(EquipCompare::_getDialog()->getRecord().heroId, 1002);
}

// Fills the same cell with the same hero repeatedly, as a table does when it reuses its cells, and
// counts the glows left in it.
TEST_F(HeroRoster, AReadyHerosCellRefilledAgainAndAgainKeepsOneGlowOfEachKind)
{
    HeroCampsite& roster = openRoster();
    engine::Widget* panel = nullptr;
    ASSERT_TRUE(roster.getWidgetAsync("hero/" + std::to_string(kReadyHero) + "/m_pPanelHero",
                                      [&panel](engine::Widget* widget) { panel = widget; }));
    // The lookup gives a panel inside the cell, so the cell itself is found by climbing the
    // parents.
    engine::Node* node = panel;
    while (node && !dynamic_cast<HeroCell*>(node))
        node = node->getParent();
    ASSERT_NE(node, nullptr);
    auto& cell = static_cast<HeroCell&>(*node);
    ASSERT_EQ(cell.getHeroType(), HeroType::Readiness);
    // A std::function and not a plain lambda, because the search calls itself through the captured
    // reference. Direct children are tried before their descendants.
    const std::function<engine::Node*(engine::Node*, std::string_view)> find = [&find](engine::Node* under,
                                                                                       std::string_view name) {
        if (engine::Node* direct = under->getChildByName(name))
            return direct;
        for (const auto& child : under->getChildren())
            if (engine::Node* deeper = find(child.get(), name))
                return deeper;
        return static_cast<engine::Node*>(nullptr);
    };
    // Counts by tag, so other children of the holder do not matter. A holder that is not found
    // gives 0, which fails the expected 1.
    auto glows = [&](const char* holder, int tag) {
        engine::Node* const found = find(&cell, holder);
        int count = 0;
        for (const auto& child : found ? found->getChildren() : decltype(found->getChildren()){})
            count += child->getTag() == tag;
        return count;
    };
    // If each fill added a glow and left the former one, the count would be at least 3.
    for (int fill = 0; fill < 3; ++fill)
        cell.setHeroID(kReadyHero);
    EXPECT_EQ(glows("m_pNode_Effict_1", 1147), 1);
    EXPECT_EQ(glows("m_pNode_Effict_2", 1148), 1);
}

namespace {

/// The phone, the tablet and the narrow phone, the screens that the layouts are made for.
const ScreenShape kScreens[] = {
    {"Phone", SceneTest::kPhoneScreen},
    {"Tablet", SceneTest::kTabletScreen},
    {"NarrowPhone", SceneTest::kNarrowPhoneScreen},
};

// Runs the roster fixture once for each screen shape in kScreens.
struct HeroShowOnScreens : HeroRoster, testing::WithParamInterface<ScreenShape> {
    // The parameter is read before its own base class is constructed, which works because GetParam
    // is static and GoogleTest sets the value before it creates the fixture.
    HeroShowOnScreens() : HeroRoster(Graphics::OnlyForShots, GetParam().pixels)
    {
        // Gives each shape its own pictures, for instance with "-Phone" at the end, so that the
        // runs do not overwrite one another's.
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

} // namespace

TEST_P(HeroShowOnScreens, TheJoiningNoteStandsClearOfTheCardAndWhatStandsUnderIt)
{
    openRoster();
    tap(findAll("m_pPanelHero").front());
    ASSERT_TRUE(isOpen<HeroShowUI>());
    // The note that the hero has joined stays a while after his card comes into view.
    bool seenTogether = false;
    // The note and the card share the screen only for a while, so the frames are stepped one at a
    // time, 120 at most, and the layout is measured on the first that shows both.
    for (int frame = 0; frame < 120 && !seenTogether; ++frame) {
        step();
        const CSystemTip* tip = CSystemTip::_getDialog();
        const engine::Rect note = tip ? tip->getNoteBox() : engine::Rect();
        if (note.isEmpty() || !isShown("m_pLayerCard"))
            continue;
        seenTogether = true;
        shot("hero-show-card-and-note");
        const engine::Rect screen({0, 0}, engine::winSize());
        // Each box travels with a name, so that a failure says which part leaves the screen or
        // lies over another.
        std::vector<std::pair<std::string, engine::Rect>> parts{{"the joining note", note}};
        for (const char* name : {"m_pLayerCard", "m_pImgCard_quality", "Node_fight", "m_pTextfight"})
            parts.emplace_back(name, onScreen(control(name)));
        // The hint is found by its wording and added only while it is visible; if it is not on
        // show yet, the other parts are checked without it.
        scene()->forEachDescendant([&](engine::Node& node) {
            const auto* words = dynamic_cast<const engine::Text*>(&node);
            if (words && words->isVisibleInTree() && words->getString() == text("hero_show_tap"))
                parts.emplace_back("the tap's hint", onScreen(node));
        });
        // Compares each pair once. With the hint there are six parts and so 15 pairs, of which 14
        // are checked, as the badge may lie on the card.
        for (size_t one = 0; one < parts.size(); ++one) {
            EXPECT_TRUE(standsInside(parts[one].second, screen)) << parts[one].first << " leaves the screen";
            // The badge stands on the card's top.
            for (size_t other = one + 1; other < parts.size(); ++other) {
                // Testing one order is enough, because the card comes before its badge in the
                // list; a change of that order would make the exception miss.
                if (parts[one].first == "m_pLayerCard" && parts[other].first == "m_pImgCard_quality")
                    continue;
                EXPECT_TRUE(standApart(parts[one].second, parts[other].second))
                    << parts[one].first << " lies over " << parts[other].first;
            }
        }
    }
    // Without this the test would pass with nothing measured if the two never appeared together.
    EXPECT_TRUE(seenTogether) << "the card never showed while the note did";
}

// The empty prefix adds nothing to the suite's name, and nameOf names each run after its screen
// shape.
INSTANTIATE_TEST_SUITE_P(, HeroShowOnScreens, testing::ValuesIn(kScreens), ScreenShape::nameOf);
