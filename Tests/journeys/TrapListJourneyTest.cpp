/*
 * Drives the trap list and the single-trap dialog by taps and typed counts, then checks both what
 * the screens show and what the sandbox server received. The base fixture logs in, with arrange()
 * as the hook for changing the account first, and drops the login's messages so that counts start
 * with the test's own actions. Orders are followed by awaitReplies(), because the client's trap
 * state follows the server's answer.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/troops/CreateTrapDetailUI.h"
#include "UI/troops/CreateTrapNormalCell.h"
#include "UI/troops/CreateTrapSpecailCell.h"
#include "UI/troops/CreateTrapUI.h"
#include "data/troops/CTrapManager.h"
#include "net/messages/traps.h"

#include <algorithm>

namespace {

constexpr int kSpikePit = 1;

/// The list of traps and the single-trap dialog, which no screen of the game opens: they are opened here directly,
/// over a real login.
struct TrapList : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Has to run before enterCity(), so that the login already carries what arrange() wrote on
        // the server.
        arrange();
        enterCity();
        server.forgetReceived();
    }

    virtual void arrange() {}

    static bool enabled(std::string_view button) { return control<engine::Button>(button).isEnabled(); }
    static engine::ListView& rows() { return control<engine::ListView>("m_pListView"); }
};

/// Four spike pits cost 80 wood and 40 food: the player holds just that.
struct TrapListJustEnough : TrapList {
    // A pit costs 20 wood and 10 food, so a fifth one would need 100 and 50 and go past both.
    void arrange() override
    {
        player().state<sandbox::Lord>().attributes[AttributeNumber::Wood] = 80;
        player().state<sandbox::Lord>().attributes[AttributeNumber::Food] = 40;
    }
};

} // namespace

TEST_F(TrapList, ListsEveryKindLocksTheUnmadeAndOpensTheMakingOfAnOpenOne)
{
    CreateTrapUI::showUI();
    settle();
    ASSERT_TRUE(isOpen<CreateTrapUI>());
    ASSERT_EQ(rows().getItemCount(), 3);
    // Spike pits are 40 of these 52, as the last test reads from their cell; the other 12 are of
    // other kinds.
    EXPECT_TRUE(shows("Traps: 52 / 1,000"));
    EXPECT_TRUE(shows("Unlocked at Trap Works level 3")) << "the locked rows say when they open";
    shot("traps-list");

    tap(rows().getItem<CreateTrapNormalCell>(1));
    EXPECT_FALSE(isOpen<CreateTrapDetailUI>()) << "a locked row takes no taps";
    tap(rows().getItem<engine::Node>(0)->findDescendant("m_pButtonNext"));
    ASSERT_TRUE(isOpen<CreateTrapDetailUI>());
    EXPECT_EQ(CreateTrapDetailUI::_getDialog()->getTrapId(), kSpikePit);
    EXPECT_FALSE(isShown("PageView_1"));
    EXPECT_FALSE(isShown("m_pImgNext") || isShown("m_pImgPrevious")) << "one trap: no carousel to turn";
    shot("traps-detail");

    typeInto("m_pTextField", "4");
    tap("m_pBtnBuild");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_TRAP_BUILD>(), 1U);
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().traps.count, 4);
    EXPECT_FALSE(isOpen<CreateTrapDetailUI>()) << "the trap manager closes it when the making starts";
    CreateTrapUI::closeUI();
    advance(1s);

    CreateTrapUI::showUI();
    settle();
    const std::vector<std::string> texts = visibleTexts();
    // The prefix matches 10 to 19 seconds left, so the check does not hang on the exact second at
    // which the list was drawn.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& shown) {
        return shown.starts_with("Ready in 00:00:1");
    })) << "the row of the trap being made counts down";
    shot("traps-list-making");
    // Calls the row's handler directly, so the refusal holds for the click itself and not just for
    // a tap that might miss.
    rows().getItem<CreateTrapNormalCell>(0)->onClick();
    EXPECT_FALSE(isOpen<CreateTrapDetailUI>()) << "nothing opens while traps are being made";
}

TEST_F(TrapListJustEnough, TheSingleTrapDialogCountsExactlyEnoughAsEnoughAndSendsNoneForNothing)
{
    CreateTrapDetailUI::showUI(false, {.trapId = kSpikePit});
    settle();
    typeInto("m_pTextField", "4");
    EXPECT_TRUE(enabled("m_pBtnBuild")) << "holding exactly the need is enough";
    EXPECT_EQ(textOf("m_pTextWood"), "80");
    typeInto("m_pTextField", "5");
    EXPECT_FALSE(enabled("m_pBtnBuild"));
    typeInto("m_pTextField", "0");
    EXPECT_FALSE(enabled("m_pBtnBuild_now"));
    // The count is still 0 here, so the order has to stop in the client: the server must receive
    // nothing.
    tap("m_pBtnBuild");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_BUILD>(), 0U);
}

TEST_F(TrapList, TheSingleTrapCellShowsTheOwnedCount)
{
    CreateTrapUI::showUI();
    settle();
    CreateTrapSpecailCell* cell = CreateTrapSpecailCell::create(0, kSpikePit);
    // Added by hand as a fourth row behind the three the list made; refreshUI() fills its texts
    // before they are read.
    rows().pushBackItem(cell);
    cell->refreshUI();
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextOwn")), "Owned: 40");
    EXPECT_EQ(cell->panel().getCount(), CTrapManager::singleton()->getTrapMaxCapacity());
    rows().jumpToBottom();
    settle();
    shot("traps-single-cell");
}
