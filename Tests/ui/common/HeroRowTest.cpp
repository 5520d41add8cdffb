#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/common/hero/HeroCellTemplate.h"

#include <string>
#include <vector>

namespace {

using HeroRow = UiTest;

/// The shown texts and pictures under `node`.
void collectShown(const engine::Node& node, std::vector<const engine::Node*>& shown)
{
    if (!node.isVisible())
        return;
    if (dynamic_cast<const engine::Text*>(&node) || dynamic_cast<const engine::ImageView*>(&node))
        shown.push_back(&node);
    for (const auto& child : node.getChildren())
        collectShown(*child, shown);
}

/// What of the hero row under `root` leaves its card's inner edge, by name.
std::vector<std::string> outsideCard(const engine::Node& root)
{
    const engine::Node* card = root.findDescendant("m_pLayerOne");
    if (!card)
        return {"m_pLayerOne"};
    // The card's frame is drawn in its outer pixels: what touches them looks cut off.
    constexpr float kFrame = 4;
    engine::Rect inner = UiTest::onScreen(*card);
    inner.origin.x += kFrame;
    inner.origin.y += kFrame;
    inner.size.width -= 2 * kFrame;
    inner.size.height -= 2 * kFrame;
    std::vector<const engine::Node*> shown;
    collectShown(root, shown);
    std::vector<std::string> names;
    for (const engine::Node* node : shown) {
        if (node->getName() == "m_pImgLine")
            continue;
        if (!UiTest::standsInside(UiTest::onScreen(*node), inner))
            names.push_back(std::string(node->getName()));
    }
    return names;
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
