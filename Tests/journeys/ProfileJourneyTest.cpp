/*
 * Plays the lord's profile, the rename, the portrait choice, the rankings and other lords' cards
 * against the sandbox server. The fixture enters the city before each test, and from there the
 * tests open screens by taps, by direct calls or by messages handed to the client. They compare
 * the widgets with the messages the server received and with the client's own data, which is up to
 * date only after awaitReplies. Received messages pile up during a test, so counts are either
 * totals since its start or follow a forgetReceived. The later tests check that one figure reads
 * the same in a ranking row, on a card and in the profile.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/PageView.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/role/CRoleAttrCell.h"
#include "UI/role/CRoleHeadSelect.h"
#include "UI/role/CRoleOther.h"
#include "UI/role/CRoleUI.h"
#include "UI/role/ChangeRoleNameUI.h"
#include "UI/role/RankEnterUI.h"
#include "UI/role/RankUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "base/Formatting.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"
#include "net/messages/map.h"
#include "net/messages/player.h"
#include "net/messages/rank.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <functional>

namespace {

// The tests count on the sample lord starting with exactly one of these, so a first rename uses
// the scroll and a second one has to cost gold.
constexpr int kRenameScroll = 3001;
/// A lord without a league, whom the player's league may invite.
constexpr uint64_t kLoner = 8'003;

/// The lord's own profile, the rename and the portrait, the rankings and another lord's card, through the screens.
struct Profile : Journey {
    void SetUp() override
    {
        // The base has to be set up before the city can be entered. The main screen then offers
        // the head and the options button that the tests tap.
        Journey::SetUp();
        enterCity();
    }

    // The statistics come with a reply, so the wait stands before anything on the page is read. A
    // failing assertion ends this helper but not the test that called it.
    void openProfile()
    {
        tap("m_pLayerHead");
        awaitReplies();
        ASSERT_TRUE(isOpen<CRoleUI>());
    }

    /// Takes the dialog's picture as it opens when `picture` names one.
    void rename(std::string_view name, std::string_view picture = {})
    {
        // Needs the profile open. The helper returns right after the confirming tap without
        // waiting for replies, so a caller can look at the state in between, such as the gold box.
        tap("m_pLayerRenamed");
        ASSERT_TRUE(isOpen<ChangeRoleNameUI>());
        if (!picture.empty())
            shot(picture);
        typeInto("m_pEditBoxName", name);
        tap("Button_1");
    }

    /// The number a statistics row shows, without its separators and sign.
    int64_t shownNumber(int row)
    {
        // The row number completes the widget's name: row 15 reads m_pTextAttrValue_15.
        std::string digits = textOf(SSString("m_pTextAttrValue_{1}").format(row).AsStdString());
        // Keeps the digits alone, so "1,234%" becomes 1234. A minus sign or a decimal point would
        // vanish as well, so this suits whole numbers of zero or more.
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        // A text without digits gives -1, so an empty row cannot pass for a count of zero.
        return digits.empty() ? -1 : std::stoll(digits);
    }

    /// The share of battles won that the open statistics show beside the round percent of the four counts above
    /// it: attacks won and lost, defences won and lost.
    std::pair<int64_t, int64_t> shareAgainstCounts()
    {
        const int64_t won = shownNumber(1) + shownNumber(3);
        const int64_t battles = won + shownNumber(2) + shownNumber(4);
        // Rounds to the nearest percent in whole numbers, with both sides doubled to add the half.
        // Two wins in three battles give (400 + 3) / 6 = 67, and one win in eight gives (200 + 8)
        // / 16 = 13. Without battles the share is 0, which also avoids dividing by zero.
        return {shownNumber(5), battles > 0 ? (won * 200 + battles) / (battles * 2) : 0};
    }

    // Reads the client's copy of the player. After a change on the server it is current once the
    // replies are in.
    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }

    // Searches depth first, the root included, and returns the first match, or null if there is
    // none or the root itself is null. Table rows repeat their widget names, so searching from one
    // cell picks the widget of that row.
    static engine::Node* named(engine::Node* root, std::string_view name)
    {
        if (!root || root->getName() == name)
            return root;
        for (const auto& child : root->getChildren())
            if (engine::Node* found = named(child.get(), name))
                return found;
        return nullptr;
    }
};

} // namespace

TEST_F(Profile, TheHeadOpensTheProfileWhichFillsItsStatisticsFromTheReply)
{
    openProfile();
    EXPECT_EQ(server.count<CMSG_GET_MYSELF_EXTRA_ATTRIBUTE>(), 1U);
    // The raw numbers behind the rows. A row's number and its index in this record differ, so the
    // pairs are spelled out below.
    const MyAttr& record = CUserManager::singleton()->getMyAttrData();
    ASSERT_NE(CRoleUI::_getDialog()->getAttrCell(), nullptr);
    EXPECT_EQ(textOf("m_pTextInfo"), "Aldric");
    EXPECT_EQ(textOf("m_pTextAttrValue_15"), FormatThousandsSeparator(record[45])) << "row 15 shows number 45";
    EXPECT_EQ(textOf("m_pTextAttrValue_39"), FormatThousandsSeparator(record[6])) << "row 39 shows number 6";
    EXPECT_EQ(textOf("m_pTextAttrValue_5"), FormatThousandsSeparator(record[11]) + "%") << "not divided by 100";
    // Row 5 shows its number as the percent itself, while row 16 divides number 22 by 100 first
    // and drops the rest: 1250 would show as 12%.
    EXPECT_EQ(textOf("m_pTextAttrValue_16"), FormatThousandsSeparator(record[22] / 100) + "%");
    EXPECT_TRUE(isShown("m_pTextAlliance_Name")) << "a member of the sample league";
    EXPECT_TRUE(isShown("m_pTextOffice")) << "who holds an office in its territory";
    EXPECT_FALSE(isShown("m_pTextOffice_Non"));
    EXPECT_EQ(textOf("m_pTextPower"), FormatThousandsSeparator(mine(AttributeNumber::BattlePower)));
    shot("profile");
}

TEST_F(Profile, StatisticsOfTwoToTheThirtyFirstOrMoreShowAsTheUnsignedNumbersTheyAre)
{
    openProfile();
    CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE detail;
    // Starts from the current record, so that just the three numbers set below differ from it.
    detail.statistics = CUserManager::singleton()->getMyAttrData();
    // The record holds signed 32-bit values: 3,000,000,000 is stored as -1,294,967,296 and
    // 0x80000000 as -2,147,483,648. The screen has to read them back as unsigned.
    detail.statistics[2] = static_cast<int32_t>(3'000'000'000U);
    detail.statistics[45] = static_cast<int32_t>(0x8000'0000U);
    // Stored as -1. Read as unsigned it is 4,294,967,295, and divided by 100 that gives
    // 42,949,672. A signed division would give 0.
    detail.statistics[22] = static_cast<int32_t>(0xFFFF'FFFFU);
    // Hands the frame straight to the client's own handlers, so the server has no part in what the
    // profile shows next.
    MessageSubject::singleton()->dispatch(detail.toFrame().data());
    step();
    EXPECT_NE(textOf("m_pTextPower").find("3,000,000,000"), std::string::npos) << textOf("m_pTextPower");
    EXPECT_EQ(textOf("m_pTextAttrValue_15"), "2,147,483,648") << "row 15 shows number 45";
    EXPECT_EQ(textOf("m_pTextAttrValue_16"), "42,949,672%") << "divided as an unsigned number";
}

TEST_F(Profile, ARenameIsPaidWithTheScrollFirstAndThenWithGoldAfterTheBox)
{
    openProfile();
    ASSERT_EQ(ItemManager::singleton()->getItemCount(kRenameScroll), 1);
    rename("Aurelian");
    EXPECT_EQ(host.argumentsOf("show"), std::vector<std::string>{"6, 0"}) << "a keyboard for one line, its own enter";
    EXPECT_EQ(host.count("hide"), 1) << "put away by the enter key";
    shot("rename-with-scroll");
    // The keyboard checks and the picture come before this wait, while the dialog is still there;
    // the reply closes it.
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_NAME_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHANGE_NAME_REQUEST>().payment, CMSG_CHANGE_NAME_REQUEST::Payment::Item);
    EXPECT_EQ(server.last<CMSG_CHANGE_NAME_REQUEST>().itemId, kRenameScroll);
    EXPECT_TRUE(shows(text("setting_name_msg_ok")));
    EXPECT_FALSE(isOpen<ChangeRoleNameUI>());
    EXPECT_EQ(textOf("m_pTextInfo"), "Aurelian");
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kRenameScroll), 0);

    // Read after the first rename, so the difference taken below is the price of the second one
    // alone.
    const int64_t gold = mine(AttributeNumber::Gold);
    rename("Corvinus", "rename-with-gold");
    // The total is still 1 from the first rename: with no scroll left, the tap opened the box and
    // sent nothing.
    EXPECT_EQ(server.count<CMSG_CHANGE_NAME_REQUEST>(), 1U) << "the gold box asks first";
    EXPECT_FALSE(isShown("m_pEditBoxName"));
    EXPECT_EQ(textOf("m_pButtonConfirm"), text("ui_msg_btn_confirm"));
    EXPECT_EQ(shownGold("m_pText_icon"), CGlobalConfig::singleton()->ChangeNameGold);
    shot("rename-gold-box");
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_NAME_REQUEST>(), 2U);
    EXPECT_EQ(server.last<CMSG_CHANGE_NAME_REQUEST>().payment, CMSG_CHANGE_NAME_REQUEST::Payment::Gold);
    EXPECT_EQ(gold - mine(AttributeNumber::Gold), CGlobalConfig::singleton()->ChangeNameGold);
    EXPECT_EQ(textOf("m_pTextInfo"), "Corvinus");
    EXPECT_STREQ(GetMainPlayer()->getName(), "Corvinus");
}

TEST_F(Profile, ARenameOrAPortraitConfirmedWithoutTheGoldOffersTheGoldShopAndSendsNothing)
{
    openProfile();
    rename("Aurelian");
    awaitReplies();
    ASSERT_EQ(ItemManager::singleton()->getItemCount(kRenameScroll), 0) << "the scroll is spent";
    // Changed on the server. The assertion after the wait makes sure that the client knows of the
    // 10 gold before it tries to pay.
    sandbox::setAttribute(player(), AttributeNumber::Gold, 10);
    awaitReplies();
    ASSERT_EQ(mine(AttributeNumber::Gold), 10);
    // From here on no rename and no portrait request may arrive, so both counts below are expected
    // to be zero.
    server.forgetReceived();

    rename("Corvinus");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHANGE_NAME_REQUEST>(), 0U);
    EXPECT_FALSE(isOpen<ChangeRoleNameUI>()) << "the rename closes behind the gold shop";
    EXPECT_TRUE(isOpen<CGiftPackUI>());
    // The shop has to go before the profile beneath it can be tapped for the portrait part.
    CGiftPackUI::closeUI();
    step();

    tap("m_pBtnHero");
    ASSERT_TRUE(isOpen<CRoleHeadSelect>());
    // Turns one page on from the current portrait, which has no price to pay. The second that
    // follows lets the page come to rest before its button is tapped.
    dragBy("m_pPageView", {-300, 0});
    advance(1s);
    tap("m_pBtnChange");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHANGE_AVATAR_REQUEST>(), 0U);
    EXPECT_TRUE(isOpen<CGiftPackUI>());
    // Neither of the two attempts took anything.
    EXPECT_EQ(mine(AttributeNumber::Gold), 10);
}

TEST_F(Profile, ARefusedNameLeavesTheDialogOpenWithTheTip)
{
    openProfile();
    // The server refuses this name as a repeated one. The dialog stays open for another try, and
    // the name and the scroll are as before.
    rename("Brenna");
    awaitReplies();
    EXPECT_TRUE(shows(text("setting_name_msg_repeat")));
    EXPECT_TRUE(isOpen<ChangeRoleNameUI>());
    EXPECT_STREQ(GetMainPlayer()->getName(), "Aldric");
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kRenameScroll), 1) << "a refused name costs nothing";
}

TEST_F(Profile, APortraitFromALaterPageIsTakenAfterTheBox)
{
    openProfile();
    tap("m_pBtnHero");
    ASSERT_TRUE(isOpen<CRoleHeadSelect>());
    CRoleHeadSelect& choice = *CRoleHeadSelect::_getDialog();
    // For this lord the current portrait is on page 1, which is where the count of drags below
    // begins.
    EXPECT_EQ(choice.getCurrentPage(), 1) << "opens on the current portrait";
    EXPECT_TRUE(isShown("TextChange"));
    shot("portrait-current");

    // One drag turns one page, so the thirteen rounds lead from page 1 to page 14.
    for (int page = 1; page < 14; ++page) {
        dragBy("m_pPageView", {-300, 0});
        advance(1s);
    }
    ASSERT_EQ(choice.getCurrentPage(), 14) << "past the last marker";
    // There are fewer markers than pages, so on a page beyond them the last marker stays lit.
    EXPECT_EQ(choice.getLitMarker(), CRoleHeadSelect::kMarkers - 1);
    EXPECT_TRUE(isShown("m_pTextGold")) << "the price follows the page";
    EXPECT_FALSE(isShown("TextChange"));
    EXPECT_TRUE(isButtonBright(&control<engine::Button>("m_pBtnChange")));
    shot("portrait-later-page");

    const int64_t gold = mine(AttributeNumber::Gold);
    tap("m_pBtnChange");
    // The choice closes before the box is answered, so the confirmation has to work without that
    // dialog.
    EXPECT_FALSE(isOpen<CRoleHeadSelect>());
    EXPECT_EQ(textOf("m_pButtonConfirm"), text("setting_select_icon_btn"));
    EXPECT_EQ(shownGold("m_pText_icon"), CGlobalConfig::singleton()->getHeadChangeCost());
    shot("portrait-gold-box");
    tap("m_pButtonConfirm");
    awaitReplies();
    // The portrait's id equals its page number here. The item id of 0 below goes with a payment in
    // gold instead of an item.
    EXPECT_EQ(server.last<CMSG_CHANGE_AVATAR_REQUEST>().headId, 14);
    EXPECT_EQ(server.last<CMSG_CHANGE_AVATAR_REQUEST>().itemId, 0);
    EXPECT_EQ(mine(AttributeNumber::HeadId), 14);
    EXPECT_EQ(gold - mine(AttributeNumber::Gold), CGlobalConfig::singleton()->getHeadChangeCost());
    // The profile was open underneath all the time and has to change its picture without being
    // opened again.
    EXPECT_TRUE(showsPicture("icon/lord/14.png", CRoleUI::_getDialog()));
}

TEST_F(Profile, ARankingShowsItsRowsAndTheOwnPlaceAndARowOpensThatLordsCard)
{
    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    ASSERT_TRUE(isOpen<RankEnterUI>());
    shot("ranking-categories");
    tap("m_pPanelPower");
    ASSERT_TRUE(isOpen<RankUI>());
    // Checked before the wait, since opening the ranking already sends the request.
    EXPECT_EQ(server.last<CMSG_RANK_INFO_REQUEST>().type, RankType::Power);
    awaitReplies();
    const RankUI& ranking = *RankUI::_getDialog();
    ASSERT_FALSE(ranking.getEntries().empty());
    // Places count from 1, so the row at index 0 is place 1. A value of 0 means that the player
    // was not found and fails the assertion below.
    int own = 0;
    for (size_t i = 0; i < ranking.getEntries().size(); ++i)
        if (ranking.getEntries()[i].id == static_cast<uint64_t>(GetMainPlayer()->getJovID()))
            own = static_cast<int>(i) + 1;
    ASSERT_GT(own, 0);
    EXPECT_TRUE(shows(SSStringForUI(text("rank_list_myrank")).format(own).AsStdString()));
    EXPECT_TRUE(shows(ranking.getEntries()[0].firstText));
    shot("ranking-power");

    const auto row = std::find_if(ranking.getEntries().begin(), ranking.getEntries().end(),
                                  [](const ClientRankInfo& entry) { return entry.id == kLoner; });
    ASSERT_NE(row, ranking.getEntries().end());
    // Copied now, to be compared with the clipboard once the card is open.
    const std::string name = row->firstText;
    const int index = static_cast<int>(row - ranking.getEntries().begin());
    // The row may lie outside the visible part of the table, so it is scrolled into view and left
    // to settle before its cell is looked up and tapped.
    ranking.getTable()->scrollToRow(index);
    settle();
    tap(named(ranking.getTable()->cellAtIndex(index), "m_pImageBg"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>().playerId, static_cast<int64_t>(kLoner));
    ASSERT_TRUE(isOpen<CRoleOther>());
    EXPECT_TRUE(isShown("m_pTextAlliance_Non"));
    EXPECT_TRUE(isShown("m_pBtnCancel")) << "the player's rank may invite";
    shot("other-lord");

    tap("m_pBtnCopy");
    EXPECT_EQ(host.clipboard, name);
    EXPECT_TRUE(shows(text("tid_chat_main_copy_text_ok")));

    // On this card the widget with this name is the invite button: the tap opens the box that asks
    // before the invitation is sent.
    tap("m_pBtnCancel");
    shot("invite-box");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_INVITE_ENTER_LEAGUE>().playerId, kLoner);
    // Once the invitation is out, the button is greyed and no longer offers a second one.
    EXPECT_FALSE(isButtonBright(CRoleOther::_getDialog()->getInviteButton()));
}

TEST_F(Profile, EveryCategoryIsAnsweredWithThePlayerOrTheLeagueAmongThem)
{
    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    // The power ranking is not in this list because the test before it goes through that one in
    // detail.
    for (const char* category :
         {"m_pPanelHero", "m_pPanelKill", "m_pPanelCitylv", "m_pPanelLv", "m_pPanelLeaguepower", "m_pPanelLeaguekill",
          "m_pPanelLeaguedonate", "m_pPanelWorldhero", "m_pPanelWorldpower", "m_pPanelWorldleaguepower",
          "m_pPanelAnabasis", "m_pPanelleaguecall"}) {
        SCOPED_TRACE(category);
        // The ranking of the round before has to close before the next category can be tapped. In
        // the first round none has been opened yet.
        RankUI::closeUI();
        settle();
        tap(category);
        awaitReplies();
        ASSERT_TRUE(isOpen<RankUI>());
        EXPECT_FALSE(RankUI::_getDialog()->getEntries().empty());
        EXPECT_TRUE(isShown("Text_17"));
        EXPECT_FALSE(shows(text("rank_list_myrank_over1"))) << "the reply has come";
        shot(std::string("ranking-") + category);
    }
}

TEST_F(Profile, ARenameReplyCutBeforeItsResultIsNoSuccess)
{
    openProfile();
    tap("m_pLayerRenamed");
    // The body of this frame ends before the result. A reader that took the absent result for
    // success would show the tip, close the dialog and change the name, which are the three things
    // checked below.
    MessageSubject::singleton()->dispatch(frameOf(CMSG_CHANGE_NAME_RETURN::kId, "0300 416263").data());
    settle();
    EXPECT_TRUE(isOpen<ChangeRoleNameUI>());
    EXPECT_FALSE(shows(text("setting_name_msg_ok")));
    EXPECT_STREQ(GetMainPlayer()->getName(), "Aldric");
}

TEST_F(Profile, TheGoldBoxAnsweredAfterTheRenameClosedStillRenamesAndTouchesNoDialog)
{
    openProfile();
    rename("Aurelian");
    awaitReplies();
    ASSERT_EQ(ItemManager::singleton()->getItemCount(kRenameScroll), 0);
    rename("Corvinus");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    // Closes the rename while its gold box stays on the screen. The confirmation then runs without
    // the dialog that asked for it, and the typed name still has to reach the server.
    ChangeRoleNameUI::closeUI();
    advance(1s);
    ASSERT_FALSE(isOpen<ChangeRoleNameUI>());
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHANGE_NAME_REQUEST>().payment, CMSG_CHANGE_NAME_REQUEST::Payment::Gold);
    EXPECT_STREQ(GetMainPlayer()->getName(), "Corvinus");
}

TEST_F(Profile, ASecondShowOfThePortraitsBuildsThePagesAnew)
{
    // Shown twice in a row: if the second show added its pages to those of the first, the view
    // would count 32 pages for 16 portraits.
    CRoleHeadSelect::showUI(false);
    CRoleHeadSelect::showUI(false);
    settle();
    const CRoleHeadSelect& choice = *CRoleHeadSelect::_getDialog();
    EXPECT_EQ(choice.getPageView()->getPageCount(), static_cast<int>(choice.getHeads().size()));
    EXPECT_EQ(choice.getHeads().size(), 16U);
}

TEST_F(Profile, TheShareOfBattlesWonAgreesWithTheCountsOnTheProfileAndOnACard)
{
    openProfile();
    // The first value is the percent on the screen, the second the one worked out from the counts
    // beside it.
    const auto [ownShare, ownCounts] = shareAgainstCounts();
    EXPECT_EQ(ownShare, ownCounts) << "the own profile";
    CRoleUI::closeUI();
    advance(1s);
    for (const uint64_t lord : {kLoner, kLoner + 1}) {
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(lord), 1);
        awaitReplies();
        ASSERT_TRUE(isOpen<CRoleOther>());
        const auto [share, counts] = shareAgainstCounts();
        EXPECT_EQ(share, counts) << "the card of lord " << lord;
        // The card is closed before the next lord is asked for, so that finding it open again
        // proves that the new reply opened it.
        CRoleOther::closeUI();
        advance(1s);
    }
}

TEST_F(Profile, TheLevelLinesNameTheTownHallAsTheCityDoes)
{
    // The city's own name for the building, from the text table. Different wording on the profile,
    // the card or the ranking panel would fail.
    const std::string townHall = text("building_name_1");
    openProfile();
    EXPECT_TRUE(textOf("m_pTextHeroLv").starts_with(townHall)) << textOf("m_pTextHeroLv");
    CRoleUI::closeUI();
    advance(1s);
    CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(kLoner), 1);
    awaitReplies();
    ASSERT_TRUE(isOpen<CRoleOther>());
    EXPECT_TRUE(textOf("m_pTextHeroLv").starts_with(townHall)) << textOf("m_pTextHeroLv");
    CRoleOther::closeUI();
    advance(1s);
    RankEnterUI::showUI(false);
    settle();
    // The panel may have the name anywhere in its text, so it is searched for instead of being
    // compared with the beginning.
    EXPECT_NE(textOf("m_pTextCitylv").find(townHall), std::string::npos) << "the ranking of town halls";
}

TEST_F(Profile, AnInvitationConfirmedAfterTheCardChangedGreysOnlyTheInvitedLordsButton)
{
    CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(kLoner), 1);
    awaitReplies();
    tap("m_pBtnCancel");
    // The box for the first lord is still waiting for its answer while the card underneath changes
    // to the second lord.
    CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(kLoner + 1), 1);
    awaitReplies();
    tap("m_pButtonConfirm");
    awaitReplies();
    // The box keeps the lord it was opened for: the invitation goes to kLoner, although the card
    // now shows kLoner + 1.
    EXPECT_EQ(server.last<CMSG_INVITE_ENTER_LEAGUE>().playerId, kLoner);
    ASSERT_TRUE(isOpen<CRoleOther>());
    EXPECT_EQ(CUserManager::singleton()->getOtherAttr().playerId, static_cast<int64_t>(kLoner + 1));
    // The open card belongs to a lord who was not invited, so his button has to stay usable.
    EXPECT_TRUE(isButtonBright(CRoleOther::_getDialog()->getInviteButton()));
}

TEST_F(Profile, WithoutAListTheProfilesKeepNoStatistics)
{
    // Both pages are replaced before either dialog is opened. The replacements hold a title and a
    // single text but no list for the statistics.
    TestFiles::putAsset("resource/ui/roles_system.layout",
                        R"(<Page title="lord_info_title"><Text name="m_pTextInfo" text="lord_info_name"/></Page>)");
    TestFiles::putAsset("resource/ui/roles_system_2.layout",
                        R"(<Page title="lord_other_title"><Text name="m_pTextInfo" text="lord_other_name"/></Page>)");
    tap("m_pLayerHead");
    awaitReplies();
    ASSERT_TRUE(isOpen<CRoleUI>());
    // Without the list the page still opens and has no statistics cell, so code that uses
    // getAttrCell has to expect null.
    EXPECT_EQ(CRoleUI::_getDialog()->getAttrCell(), nullptr);
    CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(kLoner), 1);
    awaitReplies();
    ASSERT_TRUE(isOpen<CRoleOther>());
    EXPECT_EQ(CRoleOther::_getDialog()->getAttrCell(), nullptr);
    engine::MissingResources::take();
}

TEST_F(Profile, TheEnergyLineExplainsItsRefillAndLeadsToItsShop)
{
    openProfile();
    tap("m_pBtnProHelp");
    ASSERT_TRUE(isOpen<CHelpUI>());
    // The expected time is the configured one after the player's energy recovery effect, so the
    // help has to show this lord's own rate and not the plain setting.
    const unsigned refill = GetMainPlayer()->getTimeSpeed(
        EffectType::EnergyRecovery, static_cast<unsigned>(CGlobalConfig::singleton()->VigourTime));
    EXPECT_TRUE(shows(SSStringForUI(text("build_jlhelp_text")).format(refill).AsStdString()));
    shot("profile-energy-help");
    CHelpUI::closeUI();
    advance(1s);
    tap("m_pBtnAdd");
    EXPECT_TRUE(isOpen<CIndependentShopListUI>());
}

TEST_F(Profile, ACardBlocksItsLordInChatAndALeagueRowOpensThatLeague)
{
    CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(kLoner), 1);
    awaitReplies();
    const std::string name = CUserManager::singleton()->getOtherAttr().name;
    // The tip is expected at once, before any reply; the message is looked at after the wait.
    tap("m_pBtnShield");
    EXPECT_TRUE(shows(SSStringForUI(text("tid_chat_main_screen_ok")).format(name).AsStdString()));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_CONTACT_OPERATION>().playerIds, std::vector<uint64_t>{kLoner});
    CRoleOther::closeUI();
    advance(1s);

    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    tap("m_pPanelPower");
    awaitReplies();
    const RankUI& lords = *RankUI::_getDialog();
    const auto own =
        std::find_if(lords.getEntries().begin(), lords.getEntries().end(), [](const ClientRankInfo& entry) {
            return entry.id == static_cast<uint64_t>(GetMainPlayer()->getJovID());
        });
    ASSERT_NE(own, lords.getEntries().end());
    const int ownRow = static_cast<int>(own - lords.getEntries().begin());
    lords.getTable()->scrollToRow(ownRow);
    settle();
    // Takes the count as it stands, so the two comparisons below notice only requests caused by
    // the taps that follow.
    const size_t asked = server.count<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>();
    tap(named(lords.getTable()->cellAtIndex(ownRow), "m_pImageBg"));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>(), asked) << "the own row asks for nothing";
    // Closing the ranking of lords gives access to the category list again, where the league
    // ranking is chosen.
    RankUI::closeUI();
    advance(1s);

    tap("m_pPanelLeaguepower");
    awaitReplies();
    const RankUI& leagues = *RankUI::_getDialog();
    ASSERT_FALSE(leagues.getEntries().empty());
    tap(named(leagues.getTable()->cellAtIndex(0), "m_pImageBg"));
    awaitReplies();
    // In a league ranking the row's id is that of a league, so the tap has to send a league query
    // and not ask for a lord's card.
    EXPECT_EQ(server.last<CMSG_QUERY_OTHER_LEAGUE_INFO>().leagueId, leagues.getEntries()[0].id);
    EXPECT_TRUE(isOpen<LeagueInfoUI>());
    EXPECT_EQ(server.count<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>(), asked) << "a league row opens no lord";
}

TEST_F(Profile, ARankingReplyAfterTheRankingClosedOpensItAgainWithItsRows)
{
    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    tap("m_pPanelKill");
    awaitReplies();
    // The ranking closes, but the category list beneath it stays open.
    RankUI::closeUI();
    advance(1s);
    ASSERT_FALSE(isOpen<RankUI>());
    CMSG_RANK_INFO_RETURN late;
    late.type = RankType::Kill;
    // A position of 0 stands for a lord who is not ranked. The screen has to show the text for
    // that instead of the number 0.
    late.ownPosition = 0;
    // A single row, so the size checked below shows that these entries are in place and not the
    // ones loaded before.
    late.entries = {{5'002, 2, 1, "Brenna", "Ember Wardens", 13'771}};
    push(late);
    ASSERT_TRUE(isOpen<RankUI>()) << "the category list, still open, hears the reply";
    EXPECT_EQ(RankUI::_getDialog()->getRankType(), static_cast<int>(RankType::Kill));
    ASSERT_EQ(RankUI::_getDialog()->getEntries().size(), 1U);
    EXPECT_TRUE(shows(SSStringForUI(text("rank_list_myrank")).format(tableText("rank_list_myrank_over")).AsStdString()))
        << "not ranked";
}

TEST_F(Profile, AMemberWithoutAnOfficeShowsHisLeagueAndTheNoOfficeText)
{
    // This lord belongs to a league but holds no office in it, so of the two office texts only the
    // one for none is shown.
    CUserManager::singleton()->requestPlayerInfo(5'003, 1);
    awaitReplies();
    ASSERT_TRUE(isOpen<CRoleOther>());
    EXPECT_EQ(textOf("m_pTextAlliance_Name"), "Ember Wardens");
    EXPECT_TRUE(isShown("m_pTextOffice_Non"));
    EXPECT_FALSE(isShown("m_pTextOffice"));
    EXPECT_FALSE(isShown("m_pBtnCancel")) << "already in a league";
    EXPECT_TRUE(isButtonBright(&control<engine::Button>("m_pBtnLeague")));
    shot("other-lord-in-league");
}

TEST_F(Profile, ANewLordsStatisticsCountWhatHeDid)
{
    openProfile();
    // These rows count deeds and start at zero for a new lord. Row 15 below is no such count: it
    // shows his present battle power.
    for (const int row : {1, 2, 11, 12, 13, 14})
        EXPECT_EQ(textOf("m_pTextAttrValue_" + std::to_string(row)), "0") << "row " << row << ": nothing done yet";
    EXPECT_EQ(textOf("m_pTextAttrValue_15"), FormatThousandsSeparator(mine(AttributeNumber::BattlePower)));
    // The statistics are requested when the profile opens, so it is closed for the hunt and opened
    // anew to get fresh numbers.
    CRoleUI::closeUI();
    settle();

    huntMonster(1, CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
    // Leaves time for the hunt's outcome and its messages to reach the client before the profile
    // asks again.
    advance(2s);
    awaitReplies();
    settle();
    openProfile();
    EXPECT_EQ(textOf("m_pTextAttrValue_1"), "1") << "the hunt is an attack won";
    // Row 2 counts lost attacks, so the victory must not show there too.
    EXPECT_EQ(textOf("m_pTextAttrValue_2"), "0");
    EXPECT_EQ(textOf("m_pTextAttrValue_12"), "1") << "one monster slain";
    shot("profile-after-a-hunt");
}

// The kill ranking's own row counts the enemy soldiers that the lord's fights killed: none for a new lord, and after a
// hunt the kills that its report gives him.
TEST_F(Profile, TheKillRankingsOwnRowCountsTheSoldiersHisFightsKilled)
{
    const auto self = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    // Opens the kill ranking afresh and returns the value of the player's own row. It returns -1
    // when the row is missing, so that cannot be mistaken for zero kills. The ranking is closed
    // before, to make the category reachable, and after, to leave the category list in front for
    // the next call.
    const auto ownKills = [&] {
        RankUI::closeUI();
        settle();
        tap("m_pPanelKill");
        awaitReplies();
        EXPECT_TRUE(isOpen<RankUI>());
        int64_t kills = -1;
        for (const ClientRankInfo& row : RankUI::_getDialog()->getEntries())
            if (row.id == self)
                kills = row.value;
        RankUI::closeUI();
        settle();
        return kills;
    };
    EXPECT_EQ(ownKills(), 0) << "a new lord has killed nobody";

    // A reference to the server's mailbox, so the loop after the hunt sees the new mails through
    // it.
    const auto& mails = player().state<sandbox::MailBox>().mails;
    // The highest mail id before the hunt; mails with a greater id are new. An empty mailbox gives
    // 0, so each id from 1 on counts as new.
    const uint64_t lastBefore = mails.empty() ? 0 : mails.rbegin()->first;
    huntMonster(1, CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
    advance(2s);
    awaitReplies();
    settle();
    int64_t reported = 0;
    for (const auto& [id, mail] : mails) {
        if (id <= lastBefore || mail.type != MailType::MonsterReport)
            continue;
        Json::Value report;
        ASSERT_TRUE(Json::Reader().parse(mail.content, report));
        // Adds up the kills on the attacker's side over all new monster reports, so the total also
        // holds if there is more than one.
        reported += report["attack_side"]["kill"].asInt64();
    }
    // Without any kills the comparison below would be 0 against 0 and prove nothing.
    ASSERT_GT(reported, 0) << "the hunt killed some of the monster's soldiers";
    EXPECT_EQ(ownKills(), reported);
    // Goes back until the lord's head is on the screen. The limit of three presses keeps the test
    // from looping on a screen that does not close.
    for (int press = 0; press < 3 && !isShown("m_pLayerHead"); ++press) {
        pressBack();
        settle();
    }
    openProfile();
    EXPECT_EQ(textOf("m_pTextAttrValue_6"), FormatThousandsSeparator(reported)) << "his own profile's troops defeated";
    CRoleUI::closeUI();
    settle();
}

// A sample lord's card says he defeated as many enemy troops as the kill ranking's row of him counts.
TEST_F(Profile, ALordsCardAndTheKillRankingCountTheSameTroopsDefeated)
{
    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    RankUI::closeUI();
    settle();
    tap("m_pPanelKill");
    awaitReplies();
    ASSERT_TRUE(isOpen<RankUI>());
    // The figures are copied out while the ranking is open, because they are read from the dialog
    // that is closed next.
    std::map<uint64_t, int64_t> ranked;
    for (const ClientRankInfo& row : RankUI::_getDialog()->getEntries())
        ranked[row.id] = row.value;
    RankUI::closeUI();
    settle();
    for (const uint64_t lord : {uint64_t{5'002}, uint64_t{90'001}}) {
        SCOPED_TRACE(lord);
        // Checked before the card is opened, since at() below throws for a lord who is not in the
        // map.
        ASSERT_TRUE(ranked.contains(lord)) << "a lord of the kill ranking";
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(lord), 1);
        awaitReplies();
        ASSERT_TRUE(isOpen<CRoleOther>());
        EXPECT_EQ(textOf("m_pTextAttrValue_6"), FormatThousandsSeparator(ranked.at(lord)));
        EXPECT_NE(textOf("m_pTextOfficeAttack"), "0") << "his league has at least his own power";
        shot("lord-card-troops-defeated-" + std::to_string(lord));
        CRoleOther::closeUI();
        settle();
    }
}

namespace {

/// A ranking of lords, what each sample lord's row must hold of the table of sample people, and what the own row must
/// hold of the lord.
struct LordRanking {
    const char* panel;
    // Left empty for a ranking whose sample rows are not compared. It has to be tested before it
    // is called, because calling an empty std::function throws.
    std::function<int64_t(const sandbox::SamplePerson&)> sampleValue;
    std::function<int64_t()> ownValue;
};

} // namespace

// Each ranking's rows are the lords as every other screen shows them: a sample lord with his portrait, league and the
// figure the table gives him, and the player's own row with the lord's portrait, name, league and figure.
TEST_F(Profile, EveryRankingRowIsTheLordAsTheTableAndTheLordStand)
{
    const std::string ownLeague = LeagueDataManager::singleton()->getLeagueInfo().name;
    // Finds the player's hero with the greatest power and passes over ids without data. Of equally
    // strong heroes the first in the list wins. It returns null if there is no hero, while its
    // users below expect one.
    const auto strongestHero = [] {
        const ClientHeroInfo* best = nullptr;
        for (const int id : HeroDataManager::singleton()->getHeroIDSortByLevel())
            if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(id);
                hero && (!best || hero->power > best->power))
                best = hero;
        return best;
    };
    // The town hall and lord level rankings take the same figure for a sample lord, but differ for
    // the player: one reads his highest town hall, the other his lord level. The hero ranking has
    // no sample figure, so there only the own row is compared.
    const std::vector<LordRanking> rankings = {
        {"m_pPanelPower", [](const sandbox::SamplePerson& person) { return person.power; },
         [] { return static_cast<int64_t>(GetMainPlayer()->getValue(AttributeNumber::BattlePower)); }},
        {"m_pPanelCitylv", [](const sandbox::SamplePerson& person) { return int64_t{person.townHall}; },
         [] { return int64_t{CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall)}; }},
        {"m_pPanelLv", [](const sandbox::SamplePerson& person) { return int64_t{person.townHall}; },
         [] { return static_cast<int64_t>(GetMainPlayer()->getValue(AttributeNumber::LordLevel)); }},
        {"m_pPanelHero", nullptr, [&] { return int64_t{strongestHero()->power}; }},
    };
    tap("m_pBtnOptions");
    advance(1s);
    tap("m_pLayerPagRanking");
    const auto self = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    for (const LordRanking& ranking : rankings) {
        SCOPED_TRACE(ranking.panel);
        RankUI::closeUI();
        settle();
        tap(ranking.panel);
        awaitReplies();
        ASSERT_TRUE(isOpen<RankUI>());
        int samples = 0;
        bool ownSeen = false;
        for (const ClientRankInfo& row : RankUI::_getDialog()->getEntries()) {
            SCOPED_TRACE(row.firstText);
            // The own row is compared with the client's player data and then skipped, so it does
            // not add to the sample count.
            if (row.id == self) {
                ownSeen = true;
                EXPECT_EQ(row.firstText, GetMainPlayer()->getName());
                EXPECT_EQ(row.secondText, ownLeague);
                EXPECT_EQ(row.value, ranking.ownValue());
                // The icon is the lord's portrait, except in the hero ranking, where it is the id
                // of his strongest hero.
                EXPECT_EQ(row.iconId, ranking.sampleValue ? GetMainPlayer()->getValue(AttributeNumber::HeadId)
                                                          : strongestHero()->heroID);
                continue;
            }
            const sandbox::SamplePerson* const person = sandbox::samplePerson(row.id);
            // Passes over lords who are not in the table, and in the hero ranking every row but
            // the player's own.
            if (!person || !ranking.sampleValue)
                continue;
            ++samples;
            EXPECT_EQ(row.firstText, person->name);
            EXPECT_EQ(row.iconId, person->head);
            EXPECT_EQ(row.secondText, person->leagueName);
            EXPECT_EQ(row.value, ranking.sampleValue(*person));
        }
        EXPECT_TRUE(ownSeen);
        // Asks for at least eight compared rows, so the test cannot pass because no sample lord
        // was found. The hero ranking compares none and is exempt.
        if (ranking.sampleValue) {
            EXPECT_GE(samples, 8);
        }
        shot(std::string("ranking-rows-") + ranking.panel);
    }
}
