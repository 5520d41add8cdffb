/*
 * Opens the battle detail dialog on JSON texts and compares what it parsed and what it shows with
 * the expected blocks, rows, tabs and bonuses. detailText() builds one battle, roundsOf() makes
 * the rounds to put into it, and the fixture's open() shows the dialog, hands the text over and
 * steps the UI before a test looks at anything. The tests then read the parsed rounds from the
 * dialog and the widgets through page() and lookups by control name. The two comparators behind
 * the order are also checked alone, without a dialog.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "UI/mail/detail/CBattleDetailPage.h"
#include "UI/mail/detail/CBattleDetailTab.h"
#include "UI/mail/detail/CBattleDetailUser.h"
#include "UI/mail/detail/CMailBattleAddAttrUI.h"
#include "app/windows/CLoadingManager.h"
#include "data/player/PlayerUser.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The arguments stand in the order in which sortPlayerItem compares them, so a pair of calls reads
// from left to right up to the first difference that decides.
RoundItemInfo row(int32_t kind, int32_t station, int32_t quality, int32_t level, int32_t id)
{
    RoundItemInfo item;
    item.kind = kind;
    item.station = station;
    item.quality = quality;
    item.level = level;
    item.id = id;
    return item;
}

TEST(BattleDetailOrder, RowsAndBlocksComeInTheirOrder)
{
    // `first` must sort ahead of `second`; `what` names the pair in a failure.
    struct Case {
        const char* what;
        RoundItemInfo first, second;
    };
    // Kind and station ascend, while quality, level and id descend. Several losers carry larger
    // values in the later keys to prove the precedence: station 2 with 9, 9, 9 still follows
    // station 1 with zeros.
    const Case rows[] = {
        {"a hero before a trap", row(0, 9, 0, 0, 0), row(1, 0, 0, 0, 0)},
        {"a trap before a tower", row(1, 0, 0, 0, 0), row(2, 0, 0, 0, 0)},
        {"the lower station first", row(0, 1, 0, 0, 0), row(0, 2, 9, 9, 9)},
        {"then the better quality", row(0, 1, 3, 0, 0), row(0, 1, 2, 9, 9)},
        {"then the higher level", row(0, 1, 3, 5, 0), row(0, 1, 3, 4, 9)},
        {"then the higher id", row(0, 1, 3, 5, 8), row(0, 1, 3, 5, 7)},
    };
    // The swapped call must give false: a sort needs a strict ordering, and a comparator that
    // answered true both ways would pass the first check.
    for (const Case& c : rows) {
        EXPECT_TRUE(sortPlayerItem(&c.first, &c.second)) << c.what;
        EXPECT_FALSE(sortPlayerItem(&c.second, &c.first)) << c.what;
    }

    const auto block = [](int32_t npc, int32_t self, uint32_t kills) {
        RoundPlayer player;
        player.isNpc = npc;
        player.isSelf = self;
        player.killTotal = kills;
        return player;
    };
    // Each block wins on one key against a rival that is stronger on a later one. The nameless
    // block is last despite 900 kills, and the reader with none precedes the killer. Four billion
    // does not fit a signed 32-bit value, so a signed comparison would make it negative and put it
    // behind zero kills.
    const RoundPlayer named = block(0, 0, 0), nameless = block(1, 1, 900), reader = block(0, 1, 0),
                      killer = block(0, 0, 4'000'000'000U);
    EXPECT_TRUE(sortPlayer(&named, &nameless));
    EXPECT_TRUE(sortPlayer(&reader, &killer));
    EXPECT_TRUE(sortPlayer(&killer, &named));
    EXPECT_FALSE(sortPlayer(&named, &killer));
}

/// A detail text with the sample player among the attackers.
std::string detailText(const std::string& rounds, const std::string& bonuses = "")
{
    // Station 2 is listed ahead of hero 1003 at station 1, so the expected row order cannot come
    // from the text's own order.
    const std::string hero = R"({"id":1001,"level":7,"star":2,"h_kill":30,"a_kill":70,"loss":5,"alive":95,)"
                             R"("station":2,"army_id":1,"army_level":2})";
    // The attackers are out of order on purpose, and Cedric brings no units. `rounds` goes between
    // the array's brackets as it is, so it needs commas between entries and none at the ends.
    // `bonuses` follows the closing bracket and must start with a comma unless it is empty.
    return R"({"id":"d1","type":1,"attack_side":{"name":"Aldric","leguage":"OAK","server_id":1,"posx":10,"posy":20,)"
           R"("power":123456,"amount":500,"kill":212,"loss":40,"injured":31,"survival":429},)"
           R"("defend_side":{"name":"Mira","server_id":2,"posx":30,"posy":40,"amount":400,"trap_loss":6},)"
           R"("summary":{"attackers":[)"
           R"({"id":7,"name":"Brenna","queue_id":1,"heros":[{"id":1002,"a_kill":900}]},)"
           R"({"id":1001,"name":"Aldric","league":"OAK","queue_id":1,"heros":[)" +
           hero +
           R"(,{"id":1003,"level":3,"station":1}],"traps":[{"id":1,"kill":4,"alive":2}],"towers":[{"id":1,"level":2,"kill":3}]},)"
           R"({"id":0,"name":"","queue_id":2,"heros":[{"id":1004,"a_kill":5000}]},)"
           R"({"id":8,"name":"Cedric","queue_id":3}],)"
           R"("defenders":[{"id":9,"name":"Mira","queue_id":1,"heros":[{"id":1005,"h_kill":1}]},)"
           R"({"id":9,"name":"Mira","queue_id":1,"heros":[{"id":1001,"h_kill":2}]}]},)"
           R"("rounds":[)" +
           rounds + "]" + bonuses + "}";
}

// Gives `count` comma-separated rounds, or an empty string for 0. Each has one attacker, whose
// hero kills one more than in the round before, and no defenders.
std::string roundsOf(int count)
{
    std::string rounds;
    for (int i = 0; i < count; ++i) {
        rounds += std::string(i ? "," : "") +
                  R"({"attackers":[{"name":"Aldric","queue_id":1,"heros":[{"id":1001,"h_kill":)" +
                  std::to_string(i + 1) + R"(}]}],"defenders":[]})";
    }
    return rounds;
}

class BattleDetail : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before a dialog reads its text, because the tests expect Aldric's block to be marked
        // as the reader's own.
        GetMainPlayer()->setJOVID(static_cast<int64_t>(sample::kSelf));
    }

    // The check on the dialog is an EXPECT because ASSERT works only in functions that return
    // void. An unreadable text closes the dialog within this call, so the returned reference must
    // not be used after one.
    CMailBattleDetailUI& open(const std::string& text)
    {
        CMailBattleDetailUI::showUI(false);
        CMailBattleDetailUI* const dialog = CMailBattleDetailUI::_getDialog();
        EXPECT_NE(dialog, nullptr);
        dialog->showInfo(text.c_str());
        // The mail manager ends the wait once it has handed the text over.
        CLoadingManager::singleton()->onMsg(1);
        step();
        return *dialog;
    }

    // Takes the last item of the list, which is the page whether or not a bonus block stands
    // before it. It throws instead of returning null, so callers can use the result directly.
    static CBattleDetailPage& page()
    {
        auto& list = control<engine::ListView>("m_pListViewAll");
        auto* found = list.getItem<CBattleDetailPage>(list.getItemCount() - 1);
        if (!found)
            throw std::runtime_error("the detail has no page");
        return *found;
    }
};

TEST_F(BattleDetail, TheWholeBattleListsEachSidesPlayersInOrderWithTheirRows)
{
    CMailBattleDetailUI& dialog = open(detailText(""));
    // The whole battle is an entry of its own at the front, even when the text has no rounds.
    ASSERT_EQ(dialog.getRounds().size(), 1U);
    const Rounds& whole = *dialog.getRounds().front();

    // The reader first, then the most kills, the garrison last; a player who brought nothing has no block.
    std::vector<std::string> keys;
    for (const auto& player : whole.attackers)
        keys.push_back(player->key);
    // A key is the shown name in parentheses followed by the queue id. Brenna's 900 kills exceed
    // Aldric's 107, yet the reader leads; the nameless block has 5000 and still comes last.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"((OAK)Aldric)1", "(Brenna)1", "(" + text("mail_battlefield_npc") + ")2"}));
    const RoundPlayer& aldric = *whole.attackers.front();
    EXPECT_EQ(aldric.isSelf, 1);
    EXPECT_EQ(aldric.killTotal, 30U + 70U + 4U + 3U);
    std::vector<std::pair<int, int>> rows;
    for (const auto& item : aldric.items)
        rows.emplace_back(item->kind, item->id);
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{0, 1003}, {0, 1001}, {1, 1}, {2, 1}}));
    EXPECT_EQ(aldric.items[1]->quality, 1);
    // The text gives this tower a level and kills but no `alive` value.
    EXPECT_EQ(aldric.items[3]->alive, 1) << "a tower stands";

    // Two defenders with one name and queue show once.
    CBattleDetailPage& shown = page();
    // Side 1 holds the defenders, side 0 the attackers.
    EXPECT_EQ(shown.getSideList(1)->getItemCount(), 1);
    ASSERT_EQ(shown.getSideList(0)->getItemCount(), 3);
    auto* first = shown.getSideList(0)->getItem<CBattleDetailUser>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(&control<engine::Node>("m_pTextPname")), "(OAK)Aldric");
    EXPECT_EQ(first->getRowList()->getItemCount(), 4);
    EXPECT_TRUE(shows("123,456"));
    shot("battle-detail");
}

TEST_F(BattleDetail, TabsFollowTheRoundsAndStayChecked)
{
    CMailBattleDetailUI& none = open(detailText(""));
    EXPECT_EQ(findAll("m_pCheckBox_6").size(), 1U);
    for (int box = 1; box <= 5; ++box)
        EXPECT_FALSE(isShown("m_pCheckBox_" + std::to_string(box))) << box;
    EXPECT_TRUE(control<engine::CheckBox>("m_pCheckBox_6").isSelected());
    // The first dialog goes away before the next opens, so that the lookups by name below meet the
    // second one's controls.
    none.close();
    step();

    CMailBattleDetailUI& seven = open(detailText(roundsOf(7)));
    // Seven rounds and the whole battle make eight entries.
    EXPECT_EQ(seven.getRounds().size(), 8U);
    for (int box = 1; box <= 6; ++box)
        EXPECT_TRUE(isShown("m_pCheckBox_" + std::to_string(box))) << box;

    settle();
    auto& roundTwo = control<engine::CheckBox>("m_pCheckBox_2");
    control<engine::ListView>("m_pListViewAll").scrollToItem(3);
    step();
    tap(&roundTwo);
    // Index 0 is the whole battle, so round two has index 2.
    EXPECT_EQ(seven.getSelected(), 2U);
    EXPECT_TRUE(roundTwo.isSelected());
    EXPECT_FALSE(control<engine::CheckBox>("m_pCheckBox_6").isSelected());
    EXPECT_EQ(page().getSideList(0)->getItemCount(), 1);
    EXPECT_EQ(page().getSideList(1)->getItemCount(), 0);
    shot("battle-detail-round");

    // The checked tab cannot be unchecked, and the page is not refilled.
    seven.onSelect(2);
    // A refill would build new blocks, so finding the same pointer after the tap shows that the
    // page was kept.
    const auto* before = page().getSideList(0)->getItem<CBattleDetailUser>(0);
    tap(&roundTwo);
    EXPECT_TRUE(roundTwo.isSelected());
    EXPECT_EQ(page().getSideList(0)->getItem<CBattleDetailUser>(0), before);
    EXPECT_EQ(seven.getSelected(), 2U);
}

TEST_F(BattleDetail, BonusesAreWholePercentsAndNoneLeavesTheBlockOut)
{
    // The list mixes item types, so the cast picks out the bonus blocks.
    const auto bonusBlocks = [] {
        int count = 0;
        for (const auto& item : control<engine::ListView>("m_pListViewAll").getItems())
            count += dynamic_cast<CMailBattleAddAttrUI*>(item.get()) != nullptr;
        return count;
    };
    CMailBattleDetailUI& dialog =
        open(detailText("", R"(,"main_atk_addition":{"infantry":{"attack":50,"defend":-250},"rocket_attack":1234},)"
                            R"("main_def_addition":{"cavalry":{"life":0}})"));
    ASSERT_EQ(bonusBlocks(), 1);
    auto* bonuses = control<engine::ListView>("m_pListViewAll").getItem<CMailBattleAddAttrUI>(1);
    ASSERT_NE(bonuses, nullptr);
    // The text counts in hundredths of a percent, cut towards zero: 1234 gives 12, -250 gives -2
    // and 50 gives 0. The 50 keeps its entry although it shows as zero.
    EXPECT_EQ(bonuses->getBonuses(0), (std::map<int, int32_t>{{1, 0}, {2, -2}, {17, 12}}));
    // A bonus of exactly 0 in the text gets no entry, which leaves this side empty and its panel
    // hidden.
    EXPECT_TRUE(bonuses->getBonuses(1).empty());
    EXPECT_TRUE(shows("-2%"));
    EXPECT_TRUE(shows(text("mail_battle_detail_attr_17")));
    EXPECT_FALSE(isShown("m_pPanel_2"));
    shot("battle-detail-bonuses");
    dialog.close();
    step();

    open(detailText("", R"(,"main_atk_addition":{"infantry":{"attack":0}})"));
    EXPECT_EQ(bonusBlocks(), 0);
}

TEST_F(BattleDetail, AnUnreadableTextClosesTheDialogWithATip)
{
    // Each text fails differently: no JSON, a word for a number at the top level, the same inside
    // a side, and an array as the root.
    for (const std::string& text : {std::string("not json"), std::string(R"({"type":"one"})"),
                                    std::string(R"({"attack_side":{"power":"strong"}})"), std::string("[1]")}) {
        open(text);
        EXPECT_FALSE(isOpen<CMailBattleDetailUI>()) << text;
        EXPECT_TRUE(isOpen<CSystemTip>()) << text;
        // Qualified because the loop variable `text` hides the fixture's function of that name.
        EXPECT_TRUE(shows(UiTest::text("msg_mail_battledetail_delete"))) << text;
        step();
    }
    // open() takes a std::string, which cannot carry a null pointer, so the dialog is driven
    // directly here.
    CMailBattleDetailUI::showUI(false);
    CMailBattleDetailUI::_getDialog()->showInfo(nullptr);
    EXPECT_FALSE(isOpen<CMailBattleDetailUI>());
}

} // namespace

TEST_F(BattleDetail, AHerosArmyBadgeKeepsClearOfItsStars)
{
    open(detailText(""));
    step();
    int badges = 0;
    for (engine::Node* army : findAll("m_pImageArmy")) {
        const engine::Node* row = army->getParent();
        const engine::Node* star = row ? row->findDescendant("m_pImageStars_0") : nullptr;
        // Without a visible star there is nothing to overlap, so the row does not count.
        if (!star || !star->isVisible())
            continue;
        ++badges;
        EXPECT_TRUE(standApart(onScreen(*army), onScreen(*star)));
        EXPECT_TRUE(standApart(onScreen(*row->findDescendant("m_pTextLv")), onScreen(*star)));
    }
    // Keeps the test from passing when the loop skipped each row.
    EXPECT_GT(badges, 0) << "the sample battle has a hero with an army and stars";
}
