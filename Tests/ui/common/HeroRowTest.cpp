#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/common/hero/HeroCellTemplate.h"

#include <string>
#include <vector>

namespace {

using HeroRow = UiTest;

/// What of the hero row under `root` leaves its card.
std::vector<std::string> outsideCard(const engine::Node& root)
{
    const engine::Node* card = root.findDescendant("m_pLayerOne");
    return card ? UiTest::partsOutside(root, *card, UiTest::kCardFrame) : std::vector<std::string>{"m_pLayerOne"};
}

} // namespace

TEST_F(HeroRow, EveryPartOfTheRowStandsInsideItsCard)
{
    const HeroCellStruct withSoldiers{.heroId = sample::kHeroAldric,
                                      .level = 5,
                                      .soldierLevel = 3,
                                      .soldierCount = 2'700,
                                      .soldierMax = 4'000,
                                      .power = 12'345};
    HeroCellStruct without = withSoldiers;
    without.soldierLevel = 0;
    for (const HeroCellStruct& hero : {withSoldiers, without}) {
        HeroCellTemplate* row = HeroCellTemplate::create();
        scene()->addChild(row);
        row->setHeroInfo(hero, 0, {});
        step();
        EXPECT_EQ(outsideCard(*row), std::vector<std::string>{}) << "soldier level " << hero.soldierLevel;

        HeroCellWithExplanation* explained = HeroCellWithExplanation::create();
        scene()->addChild(explained);
        explained->setHeroInfo(hero, 0, {});
        explained->setExplation("Reinforcing from (AB)Rook");
        step();
        ASSERT_NE(explained->getRow(), nullptr);
        EXPECT_EQ(outsideCard(*explained->getRow()), std::vector<std::string>{})
            << "soldier level " << hero.soldierLevel;
        EXPECT_TRUE(standApart(onScreen(*explained->findDescendant("m_pTextQueue")),
                               onScreen(*explained->getRow()->findDescendant("m_pLayerOne"))));
        row->removeFromParent();
        explained->removeFromParent();
    }
}
