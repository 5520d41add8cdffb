/*
 * Puts three blocked players into the chat manager and checks the dialog that lists them: order,
 * texts, pictures and the button that lifts a block. Set-up writes to the manager, the dialog
 * builds its rows from it, and a tap on a row leads back to the manager a moment later. Cases
 * therefore advance the time after a tap before they look at either side.
 */
#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/ChatBLockCell.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "data/chat/ChatManager.h"

#include <vector>

namespace {

// The power is signed here so that a case can pass -1, which the row shows as 4,294,967,295, that
// is 2^32 - 1.
BlockInfo blocked(uint64_t id, const char* name, const char* league, uint8_t head, int32_t power, int32_t flag)
{
    BlockInfo block;
    block.playerId = id;
    block.name = name;
    block.leagueName = league;
    block.head = head;
    block.power = power;
    block.leagueFlag = flag;
    return block;
}

struct ChatBlockList : UiTest {
    static ChatManager& chat() { return *ChatManager::getInstance(); }

    void SetUp() override
    {
        UiTest::SetUp();
        // Added in descending id order, so the ascending rows expected later cannot simply come
        // from the order of insertion.
        chat().updateBlockPlayer(blocked(90'003, "Teodor", "OAK", 4, 12'345, 1));
        chat().updateBlockPlayer(blocked(90'002, "Osric", "", 3, -1, 0));
        chat().updateBlockPlayer(blocked(90'001, "Mira", "FEN", 99, 0, 999));
    }

    // A failed ASSERT leaves only this helper, so the test body would run on after it.
    void open()
    {
        ChatBLockUI::showUI(false);
        settle();
        ASSERT_TRUE(isOpen<ChatBLockUI>());
    }

    // Takes the ids from the rows on screen, not from the manager, so that a case can compare the
    // two.
    std::vector<uint64_t> rows()
    {
        std::vector<uint64_t> ids;
        auto& list = control<engine::ListView>("m_pListViewAll");
        for (int row = 0; row < list.getItemCount(); ++row)
            ids.push_back(list.getItem<ChatBLockCell>(row)->getPlayerId());
        return ids;
    }

    // The index must name an existing row, and it shifts after a removal: row 1 is Osric at first
    // and Teodor once Osric is unblocked.
    ChatBLockCell& row(int index) { return *control<engine::ListView>("m_pListViewAll").getItem<ChatBLockCell>(index); }
};

} // namespace

TEST_F(ChatBlockList, EachBlockedPlayerHasARowWithNameLeagueAndPowerInIdOrder)
{
    open();
    EXPECT_EQ(rows(), (std::vector<uint64_t>{90'001, 90'002, 90'003}));
    EXPECT_EQ(textOf(row(0).findDescendant("m_pTextName")), "[FEN] Mira");
    EXPECT_EQ(textOf(row(1).findDescendant("m_pTextName")), "Osric") << "no league, the plain name";
    EXPECT_EQ(textOf(row(2).findDescendant("m_pTextNum")), "Power: 12,345");
    EXPECT_EQ(textOf(row(1).findDescendant("m_pTextNum")), "Power: 4,294,967,295") << "the power is unsigned";
    // The flag and head numbers, 1 and 4 for Teodor, become part of the picture names.
    EXPECT_TRUE(showsPicture("icon/league/flag_1.png", row(2).getRootNode()));
    EXPECT_TRUE(showsPicture("icon/lord/4.png", row(2).getRootNode()));
    EXPECT_EQ(textOf("m_pTextChatText"), text("tid_chat_blacklist_title"));
    shot("chat-block-list");
}

TEST_F(ChatBlockList, UnblockingShowsATipLiftsTheBlockAndRemovesOnlyThatRow)
{
    open();
    tap(row(1).findDescendant("m_pButtonSure"));
    // The block is not expected to be gone right after the tap; the checks wait until this time
    // has passed.
    advance(0.1s);
    EXPECT_EQ(rows(), (std::vector<uint64_t>{90'001, 90'003}));
    EXPECT_FALSE(chat().isPlayerInBlock(90'002));
    EXPECT_TRUE(chat().isPlayerInBlock(90'001));
    // The first three characters of the text are replaced by the name, so this holds only while a
    // placeholder of that length opens the text.
    EXPECT_TRUE(shows(text("tid_chat_main_screen_cancel").replace(0, 3, "Osric")));
}

TEST_F(ChatBlockList, AnUnblockStillGoesOutWhenTheListClosesBeforeIt)
{
    open();
    tap(row(0).findDescendant("m_pButtonSure"));
    // Closes the dialog between the tap and the delayed unblock, which must therefore not depend
    // on the row or the dialog still being there.
    ChatBLockUI::closeUI();
    advance(0.1s);
    EXPECT_FALSE(chat().isPlayerInBlock(90'001));
}

TEST_F(ChatBlockList, ARowForAPlayerNoLongerBlockedKeepsItsLayoutAndIgnoresTaps)
{
    ChatBLockCell* const cell = ChatBLockCell::create(4'242);
    cell->setPosition(40, 600);
    scene()->addChild(cell);
    // Neither 4,242 nor 0 is blocked, so this second cell supplies the layout's own texts for
    // comparison without spelling them out.
    const ChatBLockCell* const plain = ChatBLockCell::create(0);
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextName")), textOf(plain->findDescendant("m_pTextName")));
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextNum")), textOf(plain->findDescendant("m_pTextNum")));
    tapOn(cell->findDescendant("m_pButtonSure"));
    advance(0.1s);
    // All three players from the set-up are still blocked, so the tap changed nothing.
    EXPECT_EQ(chat().getBlocks().size(), 3U);
}

TEST_F(ChatBlockList, AnEmptyListOpensEmpty)
{
    for (const uint64_t id : {90'001, 90'002, 90'003})
        chat().deleteBlock(id);
    open();
    EXPECT_TRUE(rows().empty());
}
