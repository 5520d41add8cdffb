/*
 * Plays the league technology screens by tapping widgets against a sandbox server, then compares
 * three sides: the requests that the server received, what the game's managers hold, and what the
 * widgets show. The fixture brings the player as leader to the technology screen with no study
 * running, and the tests go on from there. Taps that send a request are followed by `awaitReplies`
 * before their outcome is read. Some tests push a message themselves instead, to put the game into
 * a state without playing towards it.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueTech.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/tech/CLeagueTechCell.h"
#include "UI/league/tech/CLeagueTechDonate.h"
#include "UI/league/tech/CLeagueTechUI.h"
#include "UI/league/tech/CLeagueUpradeUI.h"
#include "UI/shop/vip/VipLvUpUI.h"
#include "config/league/CLeagueTechConfig.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/league.h"
#include "net/messages/leagueTech.h"
#include "net/messages/player.h"

namespace {

constexpr uint64_t kPlayerId = 1'001;
/// Master Masons, of the second tier, at level 1 in the sample league.
constexpr int kMasons = 3;

/// The technology screen from the league's home, with the sample league's technologies and nothing under study.
struct LeagueTechJourney : Journey {
    // The rank and the study are written into the sandbox before `enterCity`, so the game learns
    // them as it enters. A change made after this point reaches the game only by a message, as in
    // the test that lowers the rank.
    void SetUp() override
    {
        Journey::SetUp();
        auto& league = player().server().state<sandbox::SampleLeague>();
        league.members[kPlayerId].rank = kLeagueRankLeader;
        auto& tech = player().server().state<sandbox::LeagueTechnology>();
        // An id of 0 stands for no study, which the first test relies on when it expects the panel
        // for nothing studied.
        tech.studyId = 0;
        tech.studyStarted = true;
        enterCity();
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnLeagueTech");
        settle();
    }

    static CLeagueTechManager& tech() { return *CLeagueTechManager::singleton(); }
    // Takes the first tab, counted from 0, that has a tree. On the freshly opened screen that is
    // tab 1, since `treeOf(0)` is still null there; once tab 0 has been tapped it is tab 0. The
    // result is null when no tab has a tree, and the callers use it unchecked, so the screen must
    // be open.
    static CLeagueTechCell* openTree()
    {
        for (int tab = 0; tab < CLeagueTechUI::kTabs; ++tab)
            if (CLeagueTechCell* tree = CLeagueTechUI::_getDialog()->treeOf(tab))
                return tree;
        return nullptr;
    }
    // The same tap leads to different dialogs: `CLeagueUpradeUI` for a technology that is not
    // under study, `CLeagueTechDonate` for the one that is. A failed assertion here returns from
    // this helper alone and the test runs on, which is why the callers assert the dialog they
    // expect next.
    void tapTechnology(int techId)
    {
        const CLeagueTechCell::LEAGUE_TECH_CELL* item = openTree()->itemOf(techId);
        ASSERT_NE(item, nullptr);
        tap(item->panel);
        settle();
    }
};

} // namespace

// One continuous story in which each part needs the state left by the one before: the gift, the
// start of the study, the donation that shortens it, and its end. Moving a part breaks the later
// ones, as the donation dialog opens only while the technology is being studied.
TEST_F(LeagueTechJourney, StudyingDonatingAndFinishingATechnologyRaisesItsLevelAndThePlayersEffect)
{
    ASSERT_TRUE(isOpen<CLeagueTechUI>());
    EXPECT_TRUE(isShown("m_pTextNow")) << "nothing is studied";
    EXPECT_FALSE(isShown("m_pPanel_Sure/Panel_0"));
    ASSERT_NE(openTree(), nullptr) << "the tab before the first locked one is open";
    EXPECT_EQ(CLeagueTechUI::_getDialog()->treeOf(1), openTree());
    shot("league-tech");

    // A gift to the league's funds.
    const int64_t funds = LeagueDataManager::getInstance()->getLeagueInfo().money;
    tap("m_pButtonDonate");
    settle();
    ASSERT_TRUE(isOpen<CLeagueDonateUI>());
    shot("league-donate");
    tap("m_pButtonNomal_One");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DO_LEAGUE_DONATE_CRIT>().kind, ELeagueDonateType::E_LEAGUE_DONATE_ONE);
    // One gift adds 100 to the league's funds and 600 seconds to the player's cool-down.
    EXPECT_EQ(LeagueDataManager::getInstance()->getLeagueInfo().money, funds + 100);
    EXPECT_EQ(GetMainPlayer()->getLeagueCoolDown(), 600);
    // The dialog lowers its own copy: it has already counted one second off the 600, while the
    // player's stored value stays at 600.
    EXPECT_EQ(CLeagueDonateUI::_getDialog()->coolDown(), 599U) << "the countdown runs from the new cool-down";
    tap("m_pBtnClose");
    advance(std::chrono::seconds(3));

    // The study of the next level.
    tapTechnology(kMasons);
    ASSERT_TRUE(isOpen<CLeagueUpradeUI>());
    shot("league-tech-upgrade");
    tap("m_pButtonTime");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_SCIENCE_UPGRADE>().techId, kMasons);
    EXPECT_FALSE(isOpen<CLeagueUpradeUI>());
    EXPECT_EQ(tech().getStudyTechId(), kMasons);
    EXPECT_TRUE(isShown("m_pPanel_Sure/Panel_0")) << "the study panel shows the study";
    const std::string started = textOf("m_pTextConsuming");
    advance(std::chrono::seconds(2));
    // Asks for a changed text and not for a given time, so the test doesn't depend on the
    // configured length of the study.
    EXPECT_NE(textOf("m_pTextConsuming"), started) << "its countdown runs";
    EXPECT_EQ(openTree()->studyTechId(), kMasons);
    EXPECT_TRUE(openTree()->itemOf(kMasons)->timeBackground->isVisible());
    shot("league-tech-studying");

    // A donation to it shortens the study.
    tapTechnology(kMasons);
    ASSERT_TRUE(isOpen<CLeagueTechDonate>());
    shot("league-tech-donate");
    // Taken before the tap as the base for the reduction. The check below is "at most", because
    // the clock may move while the reply is on its way: from 5,000 seconds left, both 4,400 and
    // 4,399 pass.
    const int before = tech().getStudyTechTime();
    tap("m_pButtonNomal");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_SCIENCE_DONATE>().kind, eDonateType::Normal);
    EXPECT_EQ(server.last<CMSG_LEAGUE_SCIENCE_DONATE>().techId, kMasons);
    EXPECT_LE(tech().getStudyTechTime(), before - 600) << "the embassy's level 1 takes 600 seconds off";
    shot("league-tech-donated");
    EXPECT_EQ(tech().getLastOperateTechId(), kMasons);

    // The study ends: a tip, the new level, and the player's effect value.
    const int effect = GetMainPlayer()->getEffectValue(EffectType::BuildSpeed);
    // One second more than what remains, so the clock is past the end and not exactly on it.
    advance(std::chrono::seconds(tech().getStudyTechTime() + 1));
    awaitReplies();
    EXPECT_TRUE(shows("Master Masons has reached level 2."));
    EXPECT_FALSE(isOpen<CLeagueTechDonate>()) << "the completion closes the donation dialog";
    EXPECT_EQ(tech().getLeagueTechInfo(kMasons)->level, 2);
    EXPECT_EQ(textOf(static_cast<const engine::Node*>(openTree()->itemOf(kMasons)->level)), "Lv.2");
    EXPECT_GT(GetMainPlayer()->getEffectValue(EffectType::BuildSpeed), effect);
    EXPECT_FALSE(openTree()->itemOf(kMasons)->timeBackground->isVisible());
    shot("league-tech-done");
}

// The dialog still opens for a member of rank 3; what changes is that the note replaces the
// button.
TEST_F(LeagueTechJourney, AMemberWithoutTheRightSeesANoteInPlaceOfTheStudyButton)
{
    auto& league = player().server().state<sandbox::SampleLeague>();
    league.members[kPlayerId].rank = kLeagueRank3;
    // The fixture logged the player in as leader, so the game must be told of the lower rank. The
    // message is filled from the sandbox's own row, which keeps both sides equal.
    push(sandbox::made<CMSG_SYNC_LEAGUE_MEMBER>([&](auto& m) { m.member = league.members[kPlayerId]; }));
    tapTechnology(kMasons);
    ASSERT_TRUE(isOpen<CLeagueUpradeUI>());
    EXPECT_TRUE(isShown("m_pTextTips"));
    EXPECT_FALSE(isShown("m_pButtonTime"));
}

// Two study messages in a row, with no end of the first study between them, must leave a single
// item counting.
TEST_F(LeagueTechJourney, ANewStudyMovesTheCountdownToItsOwnItem)
{
    // Technologies 1 and 2 stand in the tree of tab 0, which has no tree until the tab is tapped.
    tap("m_pCell_0");
    settle();
    const CLeagueTechCell* tree = CLeagueTechUI::_getDialog()->treeOf(0);
    ASSERT_NE(tree, nullptr);
    // The levels, pairs of technology id and level, are the same in both messages. Only the
    // studied id differs, so any change on the items comes from it.
    const auto study = [this](uint16_t techId) {
        CMSG_LEAGUE_SCIENCE_INFO message;
        message.studyId = techId;
        message.remainingSeconds = 600;
        message.levels = {{1, 2}, {2, 1}};
        push(message);
    };
    study(1);
    EXPECT_EQ(tree->studyTechId(), 1);
    EXPECT_TRUE(tree->itemOf(1)->timeBackground->isVisible());
    study(2);
    EXPECT_EQ(tree->studyTechId(), 2) << "the item of the new study counts down, not the old one";
    EXPECT_FALSE(tree->itemOf(1)->timeBackground->isVisible());
    EXPECT_TRUE(tree->itemOf(2)->timeBackground->isVisible());
    // The old item's effect node must be emptied, not merely hidden along with its background.
    EXPECT_EQ(tree->itemOf(1)->effect->getChildrenCount(), 0);
    shot("league-tech-tier1");
}

TEST_F(LeagueTechJourney, ADonationAtTheCeilingOffersToClearTheCoolDownFromVipTwo)
{
    // A minute past the ceiling: the countdown shows a second and then lowers its copy. It starts with a second of
    // the clock, so that the steps up to the dialog's first frame stay within it however long the login took.
    const int64_t second = sandbox::Server::now();
    ASSERT_TRUE(stepUntil([&] { return sandbox::Server::now() != second; }));
    // The ceiling is 14,400 seconds, so 60 more make 14,460, which the dialog writes as 04:01:00.
    const int past = CLeagueTechConfig::singleton()->getTotalDonateTime() + 60;
    // The sandbox keeps the moment at which the cool-down ends, the player's attribute the seconds
    // left. Both are set from the same `past`, or the server and the game would disagree on
    // whether a donation is allowed.
    player().state<sandbox::DonationStanding>().coolDownEnd = sandbox::Server::now() + past;
    sandbox::setExtraAttribute(player(), ExtraAttributeNumber::LeagueCoolDown, past);
    awaitReplies();
    tap("m_pButtonDonate");
    settle();
    ASSERT_TRUE(isOpen<CLeagueDonateUI>());
    EXPECT_EQ(textOf("m_pTextTime"), "04:01:00");
    tap("m_pButtonNomal_One");
    settle();
    // The game itself turns the donation down: no request has reached the server.
    EXPECT_EQ(server.count<CMSG_DO_LEAGUE_DONATE_CRIT>(), 0U);
    EXPECT_TRUE(shows(text("vip_limit_tips"))) << "below VIP level 2";
    tap("m_pButtonConfirm");
    settle();

    sandbox::setAttribute(player(), AttributeNumber::VipLevel, 2);
    awaitReplies();
    // Closed before the next tap, so that nothing of it lies over the donation dialog.
    VipLvUpUI::closeUI();
    settle();
    // The other donation button meets the same ceiling, but at VIP level 2 it offers the clearing.
    tap("m_pButtonNomal_Two");
    settle();
    EXPECT_TRUE(shows(text("guild_msg_donate_cleancd")));
    shot("league-donate-clear");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_LEAGUE_SCIENCE_CLEAR_CD>(), 1U);
    // Clearing sets the cool-down to 0 instead of lowering it to the ceiling, and the open dialog
    // follows without being opened again.
    EXPECT_EQ(GetMainPlayer()->getLeagueCoolDown(), 0);
    EXPECT_EQ(textOf("m_pTextTime"), "00:00:00");
}

// Level 3 is the highest of technology 1. The message is pushed before tab 0 is tapped, so its
// tree is first shown with these levels.
TEST_F(LeagueTechJourney, AtTheHighestLevelTheUpgradeDialogShowsWhatIsReached)
{
    CMSG_LEAGUE_SCIENCE_INFO levels;
    levels.levels = {{1, 3}, {2, 1}};
    push(levels);
    tap("m_pCell_0");
    settle();
    const CLeagueTechCell* tree = CLeagueTechUI::_getDialog()->treeOf(0);
    ASSERT_NE(tree, nullptr);
    // At the top the item shows a text of its own, not the "Lv.2" form that the first test reads.
    EXPECT_EQ(textOf(static_cast<const engine::Node*>(tree->itemOf(1)->level)), text("guild_science_lv_1"));
    EXPECT_TRUE(tree->itemOf(1)->highest->isVisible());
    // `openTree` now finds tab 0, so technology 1 can be tapped there.
    tapTechnology(1);
    ASSERT_TRUE(isOpen<CLeagueUpradeUI>());
    EXPECT_TRUE(isShown("m_pLayerDonate"));
    EXPECT_FALSE(isShown("m_pLayerScienceup"));
    // With no further level to compare, the field of the current level is hidden and the fields of
    // the next one carry what has been reached, here 6%.
    EXPECT_FALSE(isShown("m_pTextNowlv"));
    EXPECT_EQ(textOf("m_pTextNextlv"), text("guild_donate_lv"));
    EXPECT_EQ(textOf("m_pTextNextnum"), "6%");
    shot("league-tech-upgrade-highest");
}
