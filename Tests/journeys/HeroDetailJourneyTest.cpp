#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/game/Journey.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "data/hero/HeroDataManager.h"

#include <functional>

namespace {

struct HeroDetail : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // The souls page opens at town hall level 4; the sample city stands lower.
        for (auto& [slot, building] : player().state<sandbox::City>().buildings)
            if (building.type == BuildingType::TownHall)
                building.level = 4;
        enterCity();
    }

    /// Opens the roster from the hero button and taps the first owned hero there.
    HeroInfoUI& openFirstOwnedHero()
    {
        tap("m_pLayerGuest");
        settle();
        HeroCampsite* const roster = HeroCampsite::_getDialog();
        if (!roster)
            throw std::runtime_error("the hero button opened no roster");
        engine::Widget* ownedHero = nullptr;
        const std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
            auto* const cell = dynamic_cast<HeroCell*>(node);
            if (cell && cell->isVisible() && cell->getHeroType() == HeroType::Open && !ownedHero)
                cell->getWidgetAsync({"m_pPanelHero"}, [&](engine::Widget* widget) { ownedHero = widget; });
            for (const auto& child : node->getChildren())
                visit(child.get());
        };
        visit(roster->getOpenTable());
        if (!ownedHero)
            throw std::runtime_error("the roster shows no owned hero");
        tap(ownedHero);
        settle();
        HeroInfoUI* const detail = HeroInfoUI::_getDialog();
        if (!detail)
            throw std::runtime_error("tapping a hero opened no detail");
        return *detail;
    }
};

} // namespace

TEST_F(HeroDetail, OpensFromTheRosterOnTheEquipmentPageAndShowsEveryTab)
{
    server.forgetReceived();
    HeroInfoUI& detail = openFirstOwnedHero();
    EXPECT_TRUE(server.received().empty()) << "opening a hero asks the server nothing";
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::FifthPage);
    const ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(detail.getHeroId());
    EXPECT_TRUE(isShown("m_pLayerPage_5"));
    shot("hero-detail-equipment");

    tap("m_pBtnTable_1");
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::FirstPage);
    EXPECT_EQ(textOf("m_pTextInfo_Hero_lv"), "Level " + std::to_string(hero.level));
    shot("hero-detail-hero");
    tap("m_pBtnTable_2");
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::SecondPage);
    shot("hero-detail-soldiers");
    tap("m_pBtnTable_3");
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::ThirdPage);
    shot("hero-detail-souls");
}
