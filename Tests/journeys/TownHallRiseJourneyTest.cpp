#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CBuildingDetailCell.h"
#include "UI/city/building/CBuildingDetailListUI.h"
#include "UI/city/building/CHomeTownInfoUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/levelup/CBuildingUpTipsUI.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/hero/HeroConfig.h"

#include <regex>

using namespace sample;

namespace {

constexpr int kFrom = 5;

/// A city whose town hall stands at level 5 with the buildings its next levels ask for, and stores full enough to
/// pay for them all.
struct TownHallRise : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        auto& buildings = player().state<sandbox::City>().buildings;
        buildings[kTownHallSlot].level = kFrom;
        buildings[kWallSlot].level = 5;
        buildings[kStorehouseSlot].level = 5;
        enterCity();
        for (const AttributeNumber resource :
             {AttributeNumber::Wood, AttributeNumber::Food, AttributeNumber::Iron, AttributeNumber::Silver})
            sandbox::setAttribute(player(), resource, 10'000'000);
        sandbox::setAttribute(player(), AttributeNumber::Gold, 10'000'000);
        awaitReplies();
    }

    int townHall() { return player().state<sandbox::City>().buildings.at(kTownHallSlot).level; }
    int64_t has(AttributeNumber attribute) { return sandbox::attribute(player(), attribute); }

    /// What a text shows that no player should see: a placeholder left unfilled or a text id in place of its text.
    static std::vector<std::string> faultyTexts()
    {
        static const std::regex textId("[a-z]+(_[a-z0-9]+)+");
        std::vector<std::string> faults;
        for (const std::string& shown : visibleTexts()) {
            if (shown.find('{') != std::string::npos || std::regex_match(shown, textId))
                faults.push_back(shown);
        }
        return faults;
    }

    /// The seconds of the last "hh:mm:ss" in a text.
    static int64_t shownSeconds(const std::string& shown)
    {
        static const std::regex time("(\\d+):(\\d\\d):(\\d\\d)");
        std::smatch match;
        std::string rest = shown;
        int64_t seconds = -1;
        while (std::regex_search(rest, match, time)) {
            seconds = std::stoll(match[1]) * 3600 + std::stoll(match[2]) * 60 + std::stoll(match[3]);
            rest = match.suffix();
        }
        return seconds;
    }

    /// The texts of a row of the level news: label, before, after.
    static std::vector<std::string> newsRow(int index)
    {
        const auto& rows = control<engine::ListView>("m_pListView");
        const auto* cell = dynamic_cast<const CBuidlingTipLevelCell*>(rows.getItems().at(size_t(index)).get());
        if (!cell)
            return {};
        return {textOf(cell->findController<engine::Node>("m_pText_Lv")),
                textOf(cell->findController<engine::Node>("m_pText_Lv_Now")),
                textOf(cell->findController<engine::Node>("m_pText_Lv_Next"))};
    }
};

} // namespace

// Level by level as a player raises it: the upgrade screen's rows, price and what the level brings, the level's news
// and the town hall's own table, each read and pictured; a line that shows no change fails.
TEST_F(TownHallRise, EveryLevelFromTheFifthToTheTenthReadsWhatItCostsAndBrings)
{
    const CBuildingLevelUpConfig& levels = *CBuildingLevelUpConfig::singleton();
    const HeroConfig& heroes = *HeroConfig::singleton();
    ASSERT_EQ(levels.getMaxLevel(BuildingType::TownHall), 10);
    for (int level = kFrom + 1; level <= 10; ++level) {
        SCOPED_TRACE(testing::Message() << "town hall level " << level);
        const LevelUpInfo& row = *levels.getBuildInfo(BuildingType::TownHall, level);
        const std::string at = "-" + std::to_string(level);

        tapBuilding(kTownHallSlot);
        tapMenu(OPERATE_UPGRADE);
        ASSERT_TRUE(isOpen<CNewBuildingDetail>());
        settle();
        CNewBuildingDetail& upgrade = *CNewBuildingDetail::_getDialog();
        EXPECT_TRUE(upgrade.canConfirm()) << "every need is met";
        EXPECT_GT(control<engine::ListView>("m_pLayerBuildlist").getItemCount(), 0);
        EXPECT_NE(textOf("m_pTextBuildinfo_1"), "");
        // What the level brings, as "Label: now" beside the next value.
        for (int pair = 0; pair < 3; ++pair) {
            const std::string now = textOf("m_pTextBuildinfo_" + std::to_string(pair * 2 + 1));
            const std::string next = textOf("m_pTextBuildinfo_" + std::to_string(pair * 2 + 2));
            EXPECT_NE(now.substr(now.rfind(' ') + 1), next) << now;
        }
        EXPECT_EQ(textOf("m_pTextBuildinfo_2"), std::to_string(heroes.getHeroMaxLevelByHomeLevel(level)));
        EXPECT_TRUE(showsPicture(
            CClientBuildingConfigManager::singleton()->getInfo(BuildingType::TownHall, level)->small_icon));
        EXPECT_EQ(faultyTexts(), std::vector<std::string>{});
        shot("town-hall-upgrade" + at);

        // The odd levels are bought at once for the gold the screen asks; the even ones wait for the builder.
        if (level % 2 == 1) {
            const int64_t price = shownGold("m_pTextBuildgoldnum");
            const int64_t gold = has(AttributeNumber::Gold);
            tap("m_pBtnBuildnow");
            tap("m_pButtonConfirm");
            awaitReplies();
            EXPECT_EQ(gold - has(AttributeNumber::Gold), price) << "the server charges what the screen asks";
        } else {
            const int64_t shown = shownSeconds(textOf("Text_2"));
            const int64_t wood = has(AttributeNumber::Wood);
            const int64_t silver = has(AttributeNumber::Silver);
            const int64_t asked = sandbox::Server::now();
            tap("m_pBtnBuildonce");
            awaitReplies();
            EXPECT_EQ(wood - has(AttributeNumber::Wood), row.requirement_money.at(0).second);
            EXPECT_EQ(silver - has(AttributeNumber::Silver), row.requirement_money.back().second);
            const int64_t end = player().state<sandbox::City>().buildings.at(kTownHallSlot).workEnd;
            // The server set the end when the request arrived, between the tap and now.
            EXPECT_LE(shown, end - asked) << "the time shown is the server's";
            EXPECT_GE(shown, end - sandbox::Server::now()) << "the time shown is the server's";
            const int seconds = static_cast<int>(end - sandbox::Server::now()) + 1;
            advance(std::chrono::seconds(seconds));
            awaitReplies();
        }
        ASSERT_EQ(townHall(), level);

        ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
        settle();
        ASSERT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 3);
        const std::vector<std::string> cap = newsRow(0);
        EXPECT_EQ(cap.at(0), text("build_ui_info_up_maxlv"));
        EXPECT_EQ(cap.at(2), std::to_string(heroes.getHeroMaxLevelByHomeLevel(level)));
        EXPECT_NE(cap.at(1), cap.at(2)) << "the hero level cap rises with the level";
        for (int line = 1; line < 3; ++line)
            EXPECT_NE(newsRow(line).at(1), newsRow(line).at(2)) << "news row " << line;
        EXPECT_EQ(faultyTexts(), std::vector<std::string>{});
        shot("town-hall-news" + at);
        CBuildingUpTipsUI::closeUI();
        advance(1s);
        EXPECT_EQ(textOf(levelBadge(kTownHallSlot)), std::to_string(level));
        ASSERT_NE(buildingIn(kTownHallSlot), nullptr);
        showSlot(kTownHallSlot);
        advance(1s);
        shot("town-hall-city" + at);

        tapBuilding(kTownHallSlot);
        tapMenu(OPERATE_HOMETOWN_DETAIL);
        ASSERT_TRUE(isOpen<CHomeTownInfoUI>());
        settle();
        EXPECT_EQ(faultyTexts(), std::vector<std::string>{});
        shot("town-hall-detail" + at);
        tap("m_pBtnMore");
        ASSERT_TRUE(isOpen<CBuildingDetailListUI>());
        step();
        settle();
        const std::vector<CBuildingDetailCell*> table = CBuildingDetailListUI::_getDialog()->getRows();
        ASSERT_EQ(table.size(), 10U);
        EXPECT_NE(table[size_t(level) - 1]->getTexts(), table[size_t(level) - 2]->getTexts());
        shot("town-hall-levels" + at);
        CBuildingDetailListUI::closeUI();
        CHomeTownInfoUI::closeUI();
        advance(1s);
    }
}

// The tenth level's news names the dock, and the dock it leads to can be built at once: both tables name the level.
TEST_F(TownHallRise, TheTenthLevelsNewsLeadsToADockThatCanBeBuilt)
{
    sandbox::standBuilding(player(), kTownHallSlot, BuildingType::TownHall, 9);
    awaitReplies();
    tapBuilding(kTownHallSlot);
    tapMenu(OPERATE_UPGRADE);
    tap("m_pBtnBuildnow");
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(townHall(), 10);
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    settle();
    engine::Node* dock = nullptr;
    CUIWalkForNodes(CBuildingUpTipsUI::_getDialog()->getPanelHolder(1), [&](engine::Node* node) {
        if (node->getName() == "m_pImgBuild")
            dock = node;
    });
    ASSERT_NE(dock, nullptr) << "the news names a new building";
    tap(dock);
    advance(2s);
    settle();
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    EXPECT_EQ(CNewBuildingDetail::_getDialog()->getIndex(), kDockSlot);
    EXPECT_TRUE(CNewBuildingDetail::_getDialog()->canConfirm()) << "the dock's need is met";
    shot("town-hall-dock");
    tap("m_pBtnBuildonce");
    awaitReplies();
    EXPECT_EQ(player().state<sandbox::City>().buildings.at(kDockSlot).type, BuildingType::Expedition);
}
