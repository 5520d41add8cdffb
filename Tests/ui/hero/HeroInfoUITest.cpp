/*
 * Checks the hero detail dialog against heroes that reach the data manager as an encoded hero
 * message. The fixture feeds three heroes; a test opens the dialog on one of them by id, works it
 * by taps or by calling its handlers, and reads the outcome back by widget name or getter. The
 * managers are shared singletons, so a test that changes a hero's record changes what the dialog
 * shows next.
 */
#include "UI/hero/HeroInfoUI.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "base/core/DataStream.h"
#include "config/hero/HeroConfig.h"
#include "config/skill/SkillConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

using namespace sample;

namespace {

constexpr int kTopHero = sample::kHeroSylvaine;

/// The hero detail over hand-fed heroes, without a city: the first hero has two stars, so its soldiers' first
/// skill could rise were the training ground built; its second skill is not learned, and a third slot would be
/// the soldiers' last. The third hero is at its highest level and skill level.
struct HeroInfoScreen : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // Called for its effect alone: the manager has to exist before the message below is
        // dispatched.
        HeroDataManager::singleton();
        CMSG_HERO_INFO message;
        HeroInfo top = hero(kTopHero, 1, {});
        const HeroCfgInfo& row = *HeroConfig::singleton()->getHeroCfgInfoByID(kTopHero);
        // Both limits are looked up, so this hero stays at its highest when the sample tables
        // change: the level limit hangs on the row's growth type, the skill limit on the row's
        // skill.
        top.level = HeroConfig::singleton()->_getMaxLevel(row.LVGrowType);
        top.skillLevel = static_cast<uint8_t>(SkillConfig::singleton()->getSkillMaxLv(row.Skill));
        // A soul is written as slot level, then soul id: {1, 2} is an open slot holding soul 2,
        // {1, 0} an open and empty one, and level 0 a locked one.
        message.heroes = {hero(kHeroAldric, 2, {{{1, 2}, {1, 0}, {0, 0}, {0, 0}, {0, 0}}}), hero(kHeroBrenna, 1, {}),
                          top};
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }
    // Gives level 2, skill level 1 and one kind of soldier with its first skill at level 1; a
    // soldier skill at 0 is not learned. SetUp raises the top hero's levels afterwards.
    static HeroInfo hero(int heroId, uint8_t star, std::array<HeroInfo::Soul, ClientSoulSlot::kCount> souls)
    {
        HeroInfo info;
        info.heroID = heroId;
        info.star = star;
        info.level = 2;
        info.skillLevel = 1;
        info.souls = souls;
        info.army = {.soldierID = 1, .level = 1, .amount = 10, .skillLevels = {1, 0, 0, 0}};
        return info;
    }
    HeroInfoUI& open(int heroId)
    {
        HeroInfoUI::showUIWithStream(false, Core::DataStream().Write(int32_t{heroId}));
        settle();
        return *HeroInfoUI::_getDialog();
    }
    static float barOf(std::string_view name) { return control<engine::LoadingBar>(name).getPercent(); }
};

} // namespace

TEST_F(HeroInfoScreen, AHeroAtItsHighestShowsMarksInPlaceOfTheGrowthButtonsAndFullBars)
{
    HeroInfoUI& detail = open(kTopHero);
    detail._labelChanged(HeroInfoUI::LabelType::FirstPage);
    EXPECT_EQ(textOf("m_pTextInfoHeroExpValue"), text("heroskills_text2"));
    EXPECT_EQ(textOf("m_pTextSkill_Exp_num"), text("heroskills_text2"));
    EXPECT_FLOAT_EQ(barOf("m_pLoadingInfoBarExp"), 100);
    EXPECT_FLOAT_EQ(barOf("m_pLoadingBarSkill"), 100);
    EXPECT_TRUE(isShown("m_pImagInfoAddExp_max"));
    EXPECT_FALSE(isShown("m_pButtonAddExp"));
    EXPECT_TRUE(isShown("m_pImgKill_Add_max"));
    EXPECT_FALSE(isShown("m_pBtnKill_Add"));
    // Without effects there is no bonus; the soldiers' power never has one.
    EXPECT_EQ(textOf("m_pTextInfo_Atk_num_Add"), "");
    EXPECT_EQ(textOf("m_pTextInfo_soldier_might_num_2"), "");

    // The growth buttons are hidden by now, so the handler is called directly: it has to refuse by
    // itself and say why.
    detail.onHeroSkillUpgreadButtonClicked();
    EXPECT_TRUE(shows(text("heroui_cue_skillvmax")));
}

TEST_F(HeroInfoScreen, FullExperienceHeldBackByTheTownHallIsSaidBeforeAnything)
{
    HeroInfo held = hero(kHeroBrenna, 1, {});
    // The reference is taken before the dispatch and read after it, so the test counts on the
    // manager updating a known hero in place.
    const ClientHeroInfo& record = *HeroDataManager::singleton()->getHeroInfoByID(kHeroBrenna);
    // Experience equal to levelUpExp is a full bar, so what holds the hero back is the building
    // and not its experience.
    held.exp = record.levelUpExp;
    CMSG_HERO_INFO message;
    message.heroes = {held};
    MessageSubject::singleton()->dispatch(message.toFrame().data());
    ASSERT_FALSE(record.canUpgreadLevel()) << "the sample's second level needs a town hall";
    HeroInfoUI& detail = open(kHeroBrenna);
    detail.onAddHeroExpButtonClicked();
    EXPECT_TRUE(shows(text("heroui_lvbag_case_fullcue")));
}

TEST_F(HeroInfoScreen, SoldierSkillsShowWhatTheyLackAndTheirButtonWhatItNeeds)
{
    HeroInfoUI& detail = open(kHeroAldric);
    detail._labelChanged(HeroInfoUI::LabelType::SecondPage);
    // The skills stand at the foot of the soldiers' page.
    auto& page = control<engine::ListView>("m_pLayerPage_2");
    // Goes to the last item; the step gives the list a frame to move before anything in it is
    // tapped.
    page.scrollToItem(page.getItemCount() - 1);
    step();
    const HeroInfoUI::SoldierSkillInfo& first = detail.soldierSkill(0);
    // The two flags are independent: the skill could rise, but its building does not stand. The
    // button is therefore shown but dim, and a tap on it still answers with the reason.
    EXPECT_TRUE(first.canUpgrade);
    EXPECT_FALSE(first.buildingReady) << "no training ground stands";
    EXPECT_TRUE(isShown("m_pImgSkill_Talent_Up_1"));
    EXPECT_TRUE(isShown("m_pBtntalent_5_Up"));
    EXPECT_FALSE(control<engine::Button>("m_pBtntalent_5_Up").isBright());
    tap("m_pBtntalent_5_Up");
    // Compares the first nine characters, which leaves open what the dialog puts into the rest of
    // the text.
    EXPECT_TRUE(shows(text("hero_talent_text_1").substr(0, 9)));
    shot("hero-detail-talents");

    // Not learned: no level, the locked name, the building that teaches it, and no button.
    tap("m_pPanel_talent_2");
    // Widget names count from 1 and indices from 0, so m_pPanel_talent_2 selects skill 1.
    EXPECT_EQ(detail.getSelectedSkill(), 1);
    EXPECT_FALSE(isShown("m_pTextSkill_Talent_2"));
    EXPECT_NE(textOf("m_pTextSkill_Talent_name").find("(not learned)"), std::string::npos);
    EXPECT_NE(textOf("m_pTextSkill_Talent_Introduction").find("build a"), std::string::npos);
    EXPECT_FALSE(isShown("m_pBtntalent_5_Up"));
    // Clicking the selected skill again keeps it, and index 7, past the soldiers' skills, changes
    // nothing.
    detail.onTalentClicked(1);
    detail.onTalentClicked(7);
    EXPECT_EQ(detail.getSelectedSkill(), 1);

    // The soldiers have three skills: the fourth panel shows nothing, also after another hero.
    EXPECT_FALSE(isShown("m_pImgSkill_Talent_4"));
    EXPECT_FALSE(isShown("m_pImgSkill_Talent_Max_4"));
}

TEST_F(HeroInfoScreen, SoulSlotsAreLockedOpenOrFilledAndOnlyAnOpenOneOpensTheSoulDialog)
{
    HeroInfoUI& detail = open(kHeroAldric);
    EXPECT_FALSE(detail.soul(0).isLock);
    EXPECT_EQ(detail.soul(0).soulID, 2);
    EXPECT_FALSE(detail.soul(1).isLock);
    EXPECT_EQ(detail.soul(1).soulID, 0);
    EXPECT_TRUE(detail.soul(2).isLock);

    // Slot 2 is locked and 5 is one past the last slot (0 to 4), so neither may open the dialog.
    // Slot 1, open and empty, does.
    detail.onSoulImageClicked(2);
    detail.onSoulImageClicked(5);
    EXPECT_FALSE(isOpen<HeroSoulUI>());
    detail.onSoulImageClicked(1);
    ASSERT_TRUE(isOpen<HeroSoulUI>());
    EXPECT_EQ(HeroSoulUI::_getDialog()->getHeroID(), kHeroAldric);
    EXPECT_EQ(HeroSoulUI::_getDialog()->getSlotIndex(), 1);
    HeroSoulUI::closeUI();
    step();

    // The next hero holds no soul: nothing of the first hero's stays in its slots.
    detail.onNextHeroButtonClicked();
    // Had the hero not changed, the loop below would read the first hero's slots again, where soul
    // 2 is still set.
    ASSERT_NE(detail.getHeroId(), kHeroAldric);
    for (int slot = 0; slot < HeroInfoUI::kSoulSlotCount; ++slot)
        EXPECT_EQ(detail.soul(slot).soulID, 0) << slot;
}

TEST_F(HeroInfoScreen, PreviousAndNextGoRoundTheOwnedHeroes)
{
    HeroInfoUI& detail = open(kHeroAldric);
    std::vector<int> seen;
    // As many steps as there are heroes lead back to the start. With three, the ids seen are B, C
    // and the starting hero, so one step back from there must give C, the entry before the last.
    for (size_t i = 0; i < HeroDataManager::singleton()->getHeroIDSortByLevel().size(); ++i) {
        detail.onNextHeroButtonClicked();
        seen.push_back(detail.getHeroId());
    }
    EXPECT_EQ(seen.back(), kHeroAldric) << "next from the last is the first";
    detail.onLastHeroButtonClicked();
    EXPECT_EQ(detail.getHeroId(), seen.at(seen.size() - 2));
}

TEST_F(HeroInfoScreen, AHeroWithoutAFigureShowsItsPictureAndNoFigureOfTheHeroBefore)
{
    HeroInfoUI& detail = open(kHeroAldric);
    EXPECT_TRUE(isShown("m_pNodeCard"));
    EXPECT_FALSE(isShown("m_pImgCard_frame"));
    EXPECT_EQ(control("m_pNodeCard").getChildrenCount(), 1U);

    ClientHeroInfo& still = *HeroDataManager::singleton()->getHeroInfoByID(kHeroBrenna);
    // Set on the manager's own record, not on a copy, so the dialog finds a hero without a figure
    // when it is handed this record.
    still.hasModel = false;
    detail._setHeroInfo(&still);
    EXPECT_FALSE(isShown("m_pNodeCard"));
    EXPECT_TRUE(isShown("m_pImgCard_frame"));
    // A width above 0 shows that a picture was loaded, not merely that its frame is visible.
    EXPECT_GT(control<engine::ImageView>("m_pImgCard_frame").getPictureSize().width, 0);
}

TEST_F(HeroInfoScreen, TheWorldTrendsJumpsOpenTheFirstHeroAtThePageOrTheExperienceTheyLeadTo)
{
    using Page = HeroInfoUI::LabelType;
    struct Case {
        LoseJump jump;
        Page page;
    };
    CWorldTrendManager& trend = *CWorldTrendManager::singleton();
    // The tip check in the loop holds only while the first active hero is the one at its highest
    // level.
    ASSERT_EQ(HeroDataManager::singleton()->getActiveHeroID().front(), kTopHero);
    for (const Case& c : {Case{LoseJump::HeroSecondPage, Page::SecondPage}, Case{LoseJump::HeroDetail, Page::FifthPage},
                          Case{LoseJump::HeroExperience, Page::None}}) {
        // dealLoseLogic takes no argument, so the jump has to be set before it is called.
        trend.setLoseJumpIndex(static_cast<int>(c.jump));
        trend.dealLoseLogic();
        settle();
        ASSERT_TRUE(isOpen<HeroInfoUI>()) << static_cast<int>(c.jump);
        const HeroInfoUI& detail = *HeroInfoUI::_getDialog();
        EXPECT_EQ(detail.getHeroId(), HeroDataManager::singleton()->getActiveHeroID().front());
        if (c.page != Page::None) {
            EXPECT_EQ(detail.getLabel(), c.page) << static_cast<int>(c.jump);
        }
        // The first hero is at its highest level, so the way to its experience ends in the tip that says so.
        EXPECT_EQ(shows(text("hero_max")), c.jump == LoseJump::HeroExperience) << static_cast<int>(c.jump);
        // Everything is closed before the next jump, since a dialog left over would satisfy the
        // next round's isOpen check.
        CSystemTip::closeUI();
        HeroInfoUI::closeUI();
        HeroCampsite::closeUI();
        settle();
    }
}

TEST_F(HeroInfoScreen, ALayoutWithASummaryTabBindsItAndEveryTabStandsByItsPlace)
{
    // The sample layout has no summary tab; one that has all five binds each.
    std::string layout = *engine::FileSystem::instance().read("resource/ui/hero_interface.layout");
    // The new tab goes in just before this one, which keeps the tabs in order. Without the marker,
    // find returns npos and the insert would throw; the assertion stops the test first.
    const std::string fifth = R"(<Button name="m_pBtnTable_5")";
    const size_t at = layout.find(fifth);
    ASSERT_NE(at, std::string::npos);
    layout.insert(at, R"(<Button name="m_pBtnTable_4" style="tab" text="hero_info_tab_1" width="fill"/>)");
    // Has to come before the dialog is opened, so that it is built from the changed layout.
    TestFiles::putAsset("resource/ui/hero_interface.layout", layout);

    HeroInfoUI& detail = open(kHeroAldric);
    detail._labelChanged(HeroInfoUI::LabelType::SecondPage);
    // By place alone the values would be 5, 4, 3, 2, 1, with earlier tabs above later ones. The
    // chosen second tab is raised from 4 to 5 and is the one that is not bright.
    const int z[] = {5, 5, 3, 2, 1};
    for (int i = 0; i < 5; ++i) {
        auto& button = control<engine::Button>("m_pBtnTable_" + std::to_string(i + 1));
        EXPECT_EQ(button.getLocalZOrder(), z[i]) << i;
        EXPECT_EQ(button.isBright(), i != 1) << i;
    }
    tap("m_pBtnTable_4");
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::Summary);
    EXPECT_TRUE(isShown("m_pLayerPage_4"));
}
