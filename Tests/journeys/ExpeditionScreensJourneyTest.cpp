#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/expedition/CExpeditionRevengeUI.h"
#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/ExpeditionDistance.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/BuildingType.h"
#include "data/expedition/CLaunchExpedition.h"
#include "net/messages/expedition.h"

using namespace sample;

namespace {

constexpr int kDockSlot = 13;

/// The player's expedition: a match found from the dock, searched again, attacked; and revenge on those who
/// attacked him, with its boosts and award boxes.
struct ExpeditionScreens : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        auto& buildings = player().state<sandbox::City>().buildings;
        buildings[kTownHallSlot].level = 10;
        buildings[kDockSlot].type = BuildingType::Expedition;
        buildings[kDockSlot].level = 1;
        fillStores();
        enterCity();
    }

    /// What the dock's menu entry does: its ring, at the city's right edge, lies under the main screen's buttons.
    void openExpedition()
    {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        settle();
        expedition().requestExpeditionInfo();
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<CExpeditionUI>());
    }

    static bool isEnabled(std::string_view button) { return isButtonBright(&control<engine::Button>(button)); }

    void dispatchHeroes()
    {
        ASSERT_TRUE(isOpen<HeroExpeditionUI>());
        tap("m_pListView_1/m_pLayerHero");
        tap("m_pButtonGo");
        awaitReplies();
        settle();
    }

    static CLaunchExpedition& expedition() { return *CLaunchExpedition::singleton(); }
};

TEST_F(ExpeditionScreens, AMatchFromTheDockIsSearchedAgainAndAttacked)
{
    openExpedition();
    EXPECT_EQ(server.count<CMSG_EXPEDITION_INFO_REQUEST>(), 1U);
    EXPECT_TRUE(shows("(IRN)Morwen"));
    EXPECT_TRUE(shows("Power: 10,900"));
    EXPECT_TRUE(shows("League: Iron Ravens"));
    EXPECT_TRUE(shows("Wood: 30,000"));
    EXPECT_TRUE(shows("Captives: unknown"));
    EXPECT_TRUE(shows("Your trophies: 340"));
    EXPECT_TRUE(shows("Expedition to kingdom 2"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr_0"));
    shot("expedition_match");

    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_RAID_PLAYER_REQUEST>(), 1U);
    EXPECT_TRUE(shows("(IRN)Gareth"));
    EXPECT_EQ(expedition().getResetTimes(), 1);

    tap("m_pButtonAbbr_0");
    settle();
    dispatchHeroes();
    ASSERT_EQ(server.count<CMSG_EXPEDITION_BATTLE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BATTLE_REQUEST>().heroes.size(), 1U);
    EXPECT_FALSE(isOpen<CExpeditionUI>());
    EXPECT_TRUE(shows("Your army marches on [2] (IRN)Gareth."));
}

TEST_F(ExpeditionScreens, ASearchThatFindsNobodyShowsTheHeldMatchAgain)
{
    openExpedition();
    server.ignore<CMSG_RAID_PLAYER_REQUEST>();
    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    EXPECT_FALSE(isEnabled("m_pButtonAbbr"));
    EXPECT_FALSE(shows("(IRN)Morwen"));

    CMSG_RAID_PLAYER_ERROR_RETURN failed;
    failed.error_code = 1;
    push(failed);
    settle();
    EXPECT_TRUE(shows("No opponent was found. Try again later."));
    EXPECT_TRUE(shows("(IRN)Morwen"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr_0"));
    EXPECT_TRUE(expedition().isValidExpeditionInfo());
}

TEST_F(ExpeditionScreens, RevengeIsTakenBoostedAndItsAwardClaimed)
{
    openExpedition();
    EXPECT_TRUE(shows("2", &control<engine::Node>("Image_34")));
    tap("Button_1");
    settle();
    ASSERT_TRUE(isOpen<CExpeditionRevengeUI>());
    EXPECT_TRUE(shows("Revenge points: 320"));
    EXPECT_TRUE(shows("[1 Eastmarch] (IRN)Morwen killed 1,200 and lost 300"));
    shot("expedition_revenge");

    tap("m_pListViewAll/Button_1");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_REVENGE_SCOUT_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_REVENGE_SCOUT_REQUEST>().mail_id, 8'101U);
    EXPECT_FALSE(isOpen<CExpeditionRevengeUI>());
    ASSERT_TRUE(isOpen<CExpeditionUI>());
    EXPECT_TRUE(expedition().isExpeditionRenvengeState());
    EXPECT_TRUE(shows("Revenge in kingdom 2"));
    EXPECT_TRUE(isShown("m_pImageRedbg"));

    tap("Button_2");
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_BUY_REVENGE_BUFF_REQUEST>(), 1U);
    EXPECT_TRUE(shows("Boosts: 1"));
    EXPECT_TRUE(shows("Attack +5%"));
    shot("expedition_revenge_match");

    tap("m_pButtonAbbr_0");
    settle();
    dispatchHeroes();
    EXPECT_EQ(expedition().getRevengePoint(), 420U);
    EXPECT_TRUE(expedition().getRevengeInfoByIndex(0)->revenged);

    openExpedition();
    tap("Button_1");
    settle();
    EXPECT_TRUE(shows("Taken"));
    EXPECT_FALSE(isButtonBright(&control<engine::Button>("m_pListViewAll/Button_1")));
    EXPECT_TRUE(isShown("m_pImageShadow1"));
    EXPECT_TRUE(isShown("m_pImageOpen2"));
    tap("m_pImageOpen2");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_GET_REVENGE_AWARD_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_GET_REVENGE_AWARD_REQUEST>().progress, 1);
    EXPECT_EQ(expedition().getRewardProgress(), 2);
    EXPECT_TRUE(isShown("m_pImageShadow2"));
    EXPECT_FALSE(isShown("m_pImageOpen2"));
}

TEST_F(ExpeditionScreens, TicksStayWithTheirEntriesAndADeletionLeavesNoneTicked)
{
    openExpedition();
    tap("Button_1");
    settle();
    ASSERT_TRUE(isOpen<CExpeditionRevengeUI>());
    // Tavish, the second entry, is ticked; then the first expires and Tavish moves up.
    tap(findAll("m_pListViewAll/m_pPanelCheckBox").at(1));
    CMSG_DEL_EXPIRED_REVENGE_INFO expired;
    expired.mail_id = 8'101;
    push(expired);
    settle();
    CMSG_ADD_REVENGE_INFO added;
    added.entry = {8'103, 3'300, "Ilsa", "", 5, 1, false, 10, 20, false, 0, 0, 0, ""};
    push(added);
    settle();

    tap("m_pButtonDelall");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_DEL_REVENGE_INFO_REQUEST>(), 1U);
    const auto deletion = server.last<CMSG_DEL_REVENGE_INFO_REQUEST>();
    EXPECT_EQ(deletion.delete_all, 0);
    EXPECT_EQ(deletion.mail_ids, std::vector<uint64_t>{8'102});
    ASSERT_EQ(expedition().getRevengeCount(), 1U);
    for (engine::Node* box : findAll("m_pListViewAll/m_pCheckBoxCheck")) {
        EXPECT_FALSE(static_cast<engine::CheckBox*>(box)->isSelected());
    }
    EXPECT_TRUE(shows("Ilsa"));
}

TEST_F(ExpeditionScreens, TheDistanceTakesItsOwnLookAndTheRestOfTheLineReturnsToTheLabels)
{
    EXPECT_EQ(distanceMarkup("guild_anabasis_time", 0), "[size 24][color #FFD75E]0[size 22][color #F2E6C8]");
    EXPECT_EQ(distanceMarkup("guild_anabasis_time", 1234), "[size 24][color #FFD75E]1234[size 22][color #F2E6C8]");
}

} // namespace
