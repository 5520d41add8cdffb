#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "UI/hero/soul/SetHeroSoulCheckUI.h"
#include "UI/hero/soul/SoulInfoUI.h"
#include "UI/hero/soul/UpgreadSoulCheckUI.h"
#include "data/hero/HeroDataManager.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <functional>

namespace {

// The sample's highest hero holds souls 2 and 4 in its first two slots and has the third open and empty; the bag
// holds two of the lion soul and ten of the lowest strengthening item.
constexpr int kSoulHero = 1001;
constexpr int kEmptySlot = 2;
constexpr int kLionSoulItem = 7001;
constexpr int kLionSoul = 1;
constexpr int kStrengthenItem = 7101;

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

    static bool hasEffect(const engine::Node& node)
    {
        const auto& children = node.getChildren();
        return std::any_of(children.begin(), children.end(),
                           [](const auto& child) { return dynamic_cast<const IEffect*>(child.get()) != nullptr; });
    }

    /// The tap area of a soul item in the soul dialog's list.
    static engine::Node* soulItemCell(int itemId)
    {
        for (const auto& item : control<engine::ListView>("m_pListViewIcon").getItems())
            if (auto* const cell = dynamic_cast<ItemCellUI*>(item.get()); cell && cell->getItemID() == itemId)
                return cell->findWidget("m_pLayerBaglistback");
        throw std::runtime_error("the soul dialog lists no such item");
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

TEST_F(HeroDetail, ASoulIsSetIntoAnEmptySlotAndThenStrengthened)
{
    HeroInfoUI& detail = openFirstOwnedHero();
    const int heroId = detail.getHeroId();
    ASSERT_EQ(heroId, kSoulHero) << "the roster lists the highest hero first";
    tap("m_pBtnTable_3");
    tap("m_pBtnDragon_Soul_" + std::to_string(kEmptySlot + 1));
    settle();
    ASSERT_TRUE(isOpen<HeroSoulUI>());
    HeroSoulUI& souls = *HeroSoulUI::_getDialog();
    EXPECT_EQ(souls.getHeroID(), heroId);
    EXPECT_EQ(souls.getSlotIndex(), kEmptySlot);
    EXPECT_TRUE(isShown("m_pImgEffict_" + std::to_string(kEmptySlot + 1)));
    EXPECT_FALSE(control<engine::Button>("m_pBtnDetermine").isEnabled()) << "no item chosen yet";
    shot("hero-soul-slot");

    tap(soulItemCell(kLionSoulItem));
    EXPECT_EQ(souls.getItemID(), kLionSoulItem);
    EXPECT_EQ(souls.getOperation(), HeroSoulUI::kEmbed);
    shot("hero-soul-embed-item");
    tap("m_pBtnDetermine");
    settle();
    ASSERT_TRUE(isOpen<SetHeroSoulCheckUI>());
    EXPECT_TRUE(shows("Set the Lion Soul into this slot?"));
    shot("hero-soul-embed-confirm");
    server.forgetReceived();
    tap("m_pBtnSoul_mosaic");
    EXPECT_FALSE(isOpen<SetHeroSoulCheckUI>());
    const auto& embed = server.last<CMSG_HERO_SOUL_EMBED>();
    EXPECT_EQ(embed.heroId, heroId);
    EXPECT_EQ(embed.slotIndex, kEmptySlot);
    EXPECT_EQ(embed.itemId, kLionSoulItem);
    awaitReplies();
    const ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(heroId);
    EXPECT_EQ(hero.soulSlots[kEmptySlot].soulID, kLionSoul);
    EXPECT_TRUE(souls.isItemUsed());
    EXPECT_TRUE(isShown("m_pLayerEf_" + std::to_string(kEmptySlot + 1)));
    EXPECT_TRUE(hasEffect(control("m_pImgEf_" + std::to_string(kEmptySlot + 1)))) << "the set effect plays there";
    shot("hero-soul-embedded");

    tap(soulItemCell(kStrengthenItem));
    EXPECT_EQ(souls.getOperation(), HeroSoulUI::kStrengthen);
    EXPECT_EQ(souls.getSlotIndex(), -1) << "strengthening takes no slot";
    tap("m_pBtnDetermine");
    settle();
    ASSERT_TRUE(isOpen<UpgreadSoulCheckUI>());
    EXPECT_EQ(UpgreadSoulCheckUI::_getDialog()->soulLayer()->getChildrenCount(), 3U);
    shot("hero-soul-strengthen-confirm");
    const std::vector<ClientSoulSlot> before = hero.soulSlots;
    tap("m_pBtnSoul_strengthen");
    EXPECT_FALSE(control<engine::Button>("m_pBtnSoul_strengthen").isEnabled()) << "until the result comes";
    EXPECT_EQ(server.last<CMSG_HERO_SOUL_STRENGTHEN>().itemId, kStrengthenItem);
    awaitReplies();
    EXPECT_TRUE(control<engine::Button>("m_pBtnSoul_strengthen").isEnabled());
    int risen = 0;
    for (size_t slot = 0; slot < before.size(); ++slot)
        risen += hero.soulSlots[slot].level - before[slot].level;
    EXPECT_GT(risen, 0);
    shot("hero-soul-strengthened");

    tap(findAll("m_pLayerHeroSoul/m_pImgSoul").front());
    settle();
    ASSERT_TRUE(isOpen<SoulInfoUI>());
    shot("hero-soul-info");
}
