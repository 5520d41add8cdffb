/*
 * Drives the hero detail page and the soul dialogs through taps by widget name, then checks the
 * dialogs, the messages the test server received and the client's hero records. Server state is
 * set up before the login, so the client meets it as ordinary data. The tests then follow one
 * path: roster, detail, souls tab, soul slot, confirmation. Tests of another player's heroes
 * upload the player's own heroes first and open the page on the fetched copies. Steps depend on
 * order: the server's log is cleared just before the action under test, and replies are awaited
 * before client state is read.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "UI/hero/soul/SetHeroSoulCheckUI.h"
#include "UI/hero/soul/SoulInfoUI.h"
#include "UI/hero/soul/UpgreadSoulCheckUI.h"
#include "base/core/DataStream.h"
#include "data/hero/HeroDataManager.h"
#include "data/hero/HeroUploader.h"
#include "data/player/PlayerUser.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

using namespace sample;

namespace {

// The sample's highest hero holds souls 2 and 4 in its first two slots and has the third open and empty; the bag
// holds two of the lion soul and ten of the lowest strengthening item.
constexpr int kSoulHero = sample::kHeroAldric;
// Counts from zero, as the message and the hero's slot list do, while widget names count from one:
// slot 2 is the widget "m_pBtnDragon_Soul_3". Hence the + 1 wherever a name is built from it.
constexpr int kEmptySlot = 2;
// The soul's id as a filled slot stores it. The bag item that brings the soul has an id of its
// own, kLionSoulItem, and the two must not be swapped in the checks.
constexpr int kLionSoul = 1;
constexpr int kStrengthenItem = sample::kLowSoulStone;

struct HeroDetail : Journey {
    using Journey::Journey;

    void SetUp() override
    {
        // The order matters: the base sets up the player that prepare() edits, and prepare() must
        // be done before enterCity(), or the client would log in with the unedited state. The
        // virtual call reaches a derived fixture's version because SetUp runs after construction.
        Journey::SetUp();
        prepare();
        enterCity();
    }
    /// What the server holds before the login.
    virtual void prepare()
    {
        // The souls page opens at town hall level 4; the sample city stands lower.
        for (auto& [slot, building] : player().state<sandbox::City>().buildings)
            if (building.type == BuildingType::TownHall)
                building.level = 4;
    }

    /// Opens the roster from the hero button and taps the first owned hero there.
    HeroInfoUI& openFirstOwnedHero()
    {
        tap("m_pLayerGuest");
        settle();
        HeroCampsite* const roster = HeroCampsite::_getDialog();
        // Throws instead of using ASSERT_TRUE, because a fatal googletest assertion returns
        // without a value and so only compiles in a void function. The exception ends the test all
        // the same.
        if (!roster)
            throw std::runtime_error("the hero button opened no roster");
        engine::Widget* ownedHero = nullptr;
        // A std::function rather than auto, because the lambda calls itself by name to walk the
        // tree depth first, a parent before its children.
        const std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
            auto* const cell = dynamic_cast<HeroCell*>(node);
            // The walk goes on after a match, but !ownedHero keeps the first one found. The
            // callback writes to a local that is read right after the walk, so this counts on the
            // widget being handed over during the call.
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

    // Looks at direct children only; an effect nested deeper does not count.
    static bool hasEffect(const engine::Node& node)
    {
        const auto& children = node.getChildren();
        return std::any_of(children.begin(), children.end(),
                           [](const auto& child) { return dynamic_cast<const IEffect*>(child.get()) != nullptr; });
    }

    /// The tap area of a soul item in the soul dialog's list.
    static engine::Node* soulItemCell(int itemId)
    {
        // The soul dialog must be open, since the list is looked up by name on the current screen.
        // The result is the tap layer inside the matching cell, not the cell itself, so that it
        // can go straight to tap().
        for (const auto& item : control<engine::ListView>("m_pListViewIcon").getItems())
            if (auto* const cell = dynamic_cast<ItemCellUI*>(item.get()); cell && cell->getItemID() == itemId)
                return cell->findWidget("m_pLayerBaglistback");
        throw std::runtime_error("the soul dialog lists no such item");
    }
};

} // namespace

TEST_F(HeroDetail, OpensFromTheRosterOnTheEquipmentPageAndShowsEveryTab)
{
    // The login's sample mail is fetched in three requests, a few frames apart; they are done first.
    advance(3s);
    awaitReplies();
    // Cleared only after the mail's replies, so that the emptiness check below speaks of opening
    // the hero alone.
    server.forgetReceived();
    HeroInfoUI& detail = openFirstOwnedHero();
    EXPECT_TRUE(server.received().empty()) << "opening a hero asks the server nothing";
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::FifthPage);
    // The expected level is read from the client's own record, so the check on the first tab holds
    // whatever level the sample gives this hero.
    const ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(detail.getHeroId());
    EXPECT_TRUE(isShown("m_pLayerPage_5"));
    shot("hero-detail-equipment");

    // The same layer zooms the card in and out, so both directions are tapped, each with a second
    // to play before the state is read.
    tap("m_pLayerCard");
    advance(1s);
    EXPECT_TRUE(detail.isCardZoomed());
    EXPECT_TRUE(isShown("m_pPanelMax"));
    shot("hero-detail-card");
    tap("m_pLayerCard");
    advance(1s);
    EXPECT_FALSE(detail.isCardZoomed());
    EXPECT_FALSE(isShown("m_pPanelMax"));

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

TEST_F(HeroDetail, ASoulIsSetIntoAnEmptySlotWhoseIndexGoesOutAsOneByteAndThenStrengthened)
{
    HeroInfoUI& detail = openFirstOwnedHero();
    const int heroId = detail.getHeroId();
    // Fatal, because the rest counts on this hero's souls: two slots filled and the third empty.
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

    // The chosen item decides the operation: a soul item selects embedding into the open slot,
    // while the strengthening item further down selects strengthening and resets the slot index to
    // -1.
    tap(soulItemCell(kLionSoulItem));
    EXPECT_EQ(souls.getItemID(), kLionSoulItem);
    EXPECT_EQ(souls.getOperation(), HeroSoulUI::kEmbed);
    shot("hero-soul-embed-item");
    tap("m_pBtnDetermine");
    settle();
    ASSERT_TRUE(isOpen<SetHeroSoulCheckUI>());
    EXPECT_TRUE(shows("Set the Lion Soul into this slot?"));
    shot("hero-soul-embed-confirm");
    // Leaves the embed request as the only one of its kind in the log, so that both last() and the
    // search through the frames find the message sent by the next tap.
    server.forgetReceived();
    tap("m_pBtnSoul_mosaic");
    EXPECT_FALSE(isOpen<SetHeroSoulCheckUI>());
    const auto& embed = server.last<CMSG_HERO_SOUL_EMBED>();
    EXPECT_EQ(embed.heroId, heroId);
    EXPECT_EQ(embed.slotIndex, kEmptySlot);
    EXPECT_EQ(embed.itemId, kLionSoulItem);
    // On the wire the slot is one byte between the hero and the item: header, hero, slot, item.
    const auto frame = std::find_if(server.received().begin(), server.received().end(), [](const auto& frame) {
        return sandbox::frameId(frame) == CMSG_HERO_SOUL_EMBED::kId;
    });
    ASSERT_NE(frame, server.received().end());
    // That makes 13 bytes, with the slot at offset 8 and the item starting at 9. A slot sent as a
    // four-byte integer would make 16 and push the item to offset 12.
    ASSERT_EQ(frame->size(), 4U + 4U + 1U + 4U);
    EXPECT_EQ(static_cast<uint8_t>((*frame)[8]), kEmptySlot);
    // The item's low byte comes first, right after the slot, which also shows that no padding was
    // put between them.
    EXPECT_EQ(static_cast<uint8_t>((*frame)[9]), kLionSoulItem & 0xff);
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
    // The two souls the hero came with and the one just set: 2 + 1 = 3.
    EXPECT_EQ(UpgreadSoulCheckUI::_getDialog()->soulLayer()->getChildrenCount(), 3U);
    shot("hero-soul-strengthen-confirm");
    // A copy, because hero refers to the client's live record and the reply changes that record in
    // place. A reference would compare the new levels with themselves.
    const std::vector<ClientSoulSlot> before = hero.soulSlots;
    tap("m_pBtnSoul_strengthen");
    EXPECT_FALSE(control<engine::Button>("m_pBtnSoul_strengthen").isEnabled()) << "until the result comes";
    EXPECT_EQ(server.last<CMSG_HERO_SOUL_STRENGTHEN>().itemId, kStrengthenItem);
    awaitReplies();
    EXPECT_TRUE(control<engine::Button>("m_pBtnSoul_strengthen").isEnabled());
    int risen = 0;
    // Summed over the slots, since the test does not fix which soul is raised; a rise in one of
    // them is enough as long as none falls by as much.
    for (size_t slot = 0; slot < before.size(); ++slot)
        risen += hero.soulSlots[slot].level - before[slot].level;
    EXPECT_GT(risen, 0);
    shot("hero-soul-strengthened");

    tap(findAll("m_pLayerHeroSoul/m_pImgSoul").front());
    settle();
    ASSERT_TRUE(isOpen<SoulInfoUI>());
    shot("hero-soul-info");
}

namespace {

/// A tablet's screen, shorter than the phone's that the pages are written for.
struct HeroDetailOnATablet : HeroDetail {
    HeroDetailOnATablet() : HeroDetail(Graphics::OnlyForShots, {768, 1024}) {}
};

} // namespace

TEST_F(HeroDetailOnATablet, TheSoulPageKeepsItsSlotsItemsAndButtonOnTheScreen)
{
    openFirstOwnedHero();
    tap("m_pBtnTable_3");
    tap("m_pBtnDragon_Soul_" + std::to_string(kEmptySlot + 1));
    settle();
    ASSERT_TRUE(isOpen<HeroSoulUI>());
    tap(soulItemCell(kLionSoulItem));
    shot("hero-soul-on-a-tablet");
    const engine::Rect screen({0, 0}, director().getWinSize());
    // The elements are spelled out as std::string because a braced list in a range-for must have
    // one element type; a bare literal beside the built name would not compile.
    for (const std::string& name :
         {std::string("m_pLayerlist"), "m_pLayerAdd_" + std::to_string(kEmptySlot + 1),
          std::string("m_pPanel_qianghua_yingchang"), std::string("m_pListViewIcon"), std::string("m_pBtnDetermine")})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>(name)), screen)) << name;
    // Both can stand on the screen and still overlap, so this is checked separately.
    EXPECT_TRUE(standApart(onScreen(control<engine::Node>("m_pListViewIcon")),
                           onScreen(control<engine::Node>("m_pBtnDetermine"))));

    // Tapping the button on the short screen shows that it can be reached as well as seen.
    tap("m_pBtnDetermine");
    settle();
    EXPECT_TRUE(isOpen<SetHeroSoulCheckUI>());
}

TEST_F(HeroDetail, TheSoldiersPageHoldsTheSoldiersBarAndTheSkillsUpgradeButtonAtOnce)
{
    // The guide's soldier-skill step brings the Upgrade button into view; the page fits the phone's screen, so that
    // it leaves the soldiers' bar whole below the tabs, where it scrolled the bar under them.
    openFirstOwnedHero();
    tap("m_pBtnTable_2");
    settle();
    auto& page = control<engine::ListView>("m_pLayerPage_2");
    // Items count from zero, so the last one is size - 1. Scrolling to the end is the hardest case
    // for the soldiers' bar, which stands above.
    page.scrollToItem(static_cast<int>(page.getItems().size()) - 1);
    settle();
    shot("hero-detail-soldiers-upgrade-in-view");
    // The bound is the page's own area, not the screen: a bar scrolled up beneath the tabs would
    // still be on the screen but outside this rectangle.
    const engine::Rect shown = onScreen(page);
    for (const char* name : {"m_pImgInfo_soldier", "m_pLoadingInfo_soldierExp", "m_pBtnInfo_soldierAdd",
                             "m_pTextInfo_soldier_type_num_1", "m_pPanel_talent_4", "m_pBtntalent_5_Up"})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>(name)), shown)) << name;
}

namespace {

/// The sample's highest hero carries the four souls of the trial battle's heroes (hawk, shell, stag and fox), each in
/// a slot of its own at levels 1 to 4.
struct NewSouls : HeroDetail {
    static constexpr int kFirstNewSoul = 5;
    static constexpr int kNewSouls = 4;

    void prepare() override
    {
        // Kept first because it raises the town hall; without that the souls page would not open
        // for these tests either.
        HeroDetail::prepare();
        auto& souls = player().state<sandbox::Heroes>().owned.at(kSoulHero).souls;
        // Replaces what the first four slots held: i = 0 puts soul 5 at level 1 into slot 0, and i
        // = 3 puts soul 8 at level 4 into slot 3.
        for (int i = 0; i < kNewSouls; ++i)
            souls[static_cast<size_t>(i)] = {.level = static_cast<uint8_t>(i + 1),
                                             .soulID = static_cast<uint8_t>(kFirstNewSoul + i)};
    }

    /// The shown texts that are text ids, which the table did not have.
    static std::vector<std::string> rawTextIds()
    {
        std::vector<std::string> raw;
        for (const std::string& shown : visibleTexts())
            if (shown.starts_with("soul_") || shown.starts_with("skill_"))
                raw.push_back(shown);
        return raw;
    }
};

} // namespace

TEST_F(NewSouls, ShowTheirNamesLevelsAndPicturesOnTheHeroAndTheSoulScreens)
{
    openFirstOwnedHero();
    tap("m_pBtnTable_3");
    settle();
    shot("hero-detail-new-souls");
    for (int i = 0; i < kNewSouls; ++i) {
        const int soul = kFirstNewSoul + i;
        EXPECT_TRUE(showsPicture("icon/soul/" + std::to_string(soul) + ".png")) << "soul " << soul;
        EXPECT_TRUE(shows(text("soul_name_" + std::to_string(soul)))) << "soul " << soul;
    }
    // Compared with an empty list rather than asked whether it is empty, so that a failure prints
    // the offending texts.
    EXPECT_EQ(rawTextIds(), std::vector<std::string>{});
    EXPECT_EQ(cutTexts(*scene()), std::vector<std::string>{});

    tap("m_pBtnDragon_Soul_1");
    settle();
    ASSERT_TRUE(isOpen<HeroSoulUI>());
    shot("hero-soul-new-souls");
    for (int i = 0; i < kNewSouls; ++i)
        EXPECT_TRUE(showsPicture("icon/soul/" + std::to_string(kFirstNewSoul + i) + ".png"));
    EXPECT_EQ(rawTextIds(), std::vector<std::string>{});
    EXPECT_EQ(cutTexts(*scene()), std::vector<std::string>{});

    // Strengthening asks first, with the hero's souls that it may raise; each of those opens the soul's card.
    tap(soulItemCell(kStrengthenItem));
    tap("m_pBtnDetermine");
    settle();
    ASSERT_TRUE(isOpen<UpgreadSoulCheckUI>());
    shot("hero-soul-strengthen-new-souls");
    EXPECT_EQ(rawTextIds(), std::vector<std::string>{});
    EXPECT_EQ(cutTexts(*scene()), std::vector<std::string>{});
    const std::vector<engine::Node*> shownSouls = findAll("m_pLayerHeroSoul/m_pImgSoul");
    // Fatal, because the loop pairs each picture with a soul by position: index 2 must be soul 5 +
    // 2 = 7.
    ASSERT_EQ(shownSouls.size(), static_cast<size_t>(kNewSouls));
    for (size_t i = 0; i < shownSouls.size(); ++i) {
        tap(shownSouls[i]);
        settle();
        ASSERT_TRUE(isOpen<SoulInfoUI>());
        const std::string name = text("soul_name_" + std::to_string(kFirstNewSoul + static_cast<int>(i)));
        EXPECT_TRUE(shows(name));
        EXPECT_EQ(rawTextIds(), std::vector<std::string>{});
        EXPECT_EQ(cutTexts(*scene()), std::vector<std::string>{});
        shot("soul-info-" + std::to_string(kFirstNewSoul + static_cast<int>(i)));
        // Closed before the next round; a card left open would satisfy the next isOpen check even
        // if the tap had opened nothing.
        SoulInfoUI::_getDialog()->close();
        advance(1s);
    }
}

namespace {

/// Another player's heroes are the player's own, uploaded and fetched back under the player's id, as a hero row of
/// somebody else's march would ask for them.
struct AnotherPlayersHero : HeroDetail {
    void TearDown() override
    {
        // The upload posts to this test's server, which must outlive it.
        waitForUploads();
        HeroDetail::TearDown();
    }
    // Polls until the uploader is idle or 20 seconds have passed, and asks once more at the end,
    // so the result tells a finished upload from a timeout.
    static bool waitForUploads()
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!HeroUploader::instance().isIdle() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return HeroUploader::instance().isIdle();
    }
    static void upload(std::initializer_list<int> heroIds)
    {
        for (const int heroId : heroIds)
            HeroDataManager::sendHeroToWeb(heroId);
        // On failure this returns from upload() only; the calling test carries on to its own
        // checks.
        ASSERT_TRUE(waitForUploads());
    }
    // Builds the name from the player's own id, which is the same id showOthers() passes to the
    // dialog, so fetched() looks for the record that dialog is waiting for.
    static std::string snapshotOf(int heroId)
    {
        return HeroDataManager::snapshotName(GetMainPlayer()->getJovID(), heroId);
    }
    /// As a hero row of another player opens it.
    void showOthers(int heroId)
    {
        Core::DataStream stream;
        // The order is the dialog's reading order: hero, mode, owner's id, then the list to page
        // through. showOwn() writes the hero alone.
        stream.Write(int32_t{heroId}, int32_t{HeroInfoUI::kOtherPlayersHero}, GetMainPlayer()->getJovID());
        // Only the address goes into the stream, so the list is a member of the fixture and stays
        // alive while the dialog pages through it.
        stream.WritePointer(&m_heroList);
        HeroInfoUI::showUIWithStream(false, stream);
    }
    static void showOwn(int heroId) { HeroInfoUI::showUIWithStream(false, Core::DataStream().Write(int32_t{heroId})); }
    bool fetched(int heroId)
    {
        return stepUntil(
            [&] { return HeroDataManager::singleton()->getNetworkHeroInfo(snapshotOf(heroId)) != nullptr; });
    }

    std::vector<int> m_heroList{kSoulHero, 1002};
};

} // namespace

TEST_F(AnotherPlayersHero, ShowsTheSummaryUntilTheRecordComesThenTheFullPageReadOnly)
{
    upload({kSoulHero});
    showOthers(kSoulHero);
    HeroInfoUI& detail = *HeroInfoUI::_getDialog();
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::Summary);
    EXPECT_TRUE(isShown("m_pLayerPage_4"));
    for (const char* growth : {"m_pButtonAddExp", "m_pBtnKill_Add", "m_pBtnInfo_soldierAdd", "m_pBtnSimple"})
        EXPECT_FALSE(isShown(growth)) << growth;
    shot("hero-detail-other-summary");

    // The page turns by itself once the record arrives; no tap is made in between.
    ASSERT_TRUE(stepUntil([&] { return detail.getLabel() == HeroInfoUI::LabelType::FifthPage; }));
    EXPECT_TRUE(isShown("m_pLayerPage_5"));
    EXPECT_FALSE(isShown("m_pBtnEquipment_Lvup_1")) << "another player's equipment is not strengthened here";
    shot("hero-detail-other");
    // An uploaded piece carries no equipment id, so the slot shows as empty and its tap opens nothing.
    tap("m_pPanelEquipment_1");
    EXPECT_FALSE(isOpen<HeroEquipDetailInfo>());

    tap("m_pBtnTable_3");
    tap("m_pBtnDragon_Soul_1");
    EXPECT_FALSE(isOpen<HeroSoulUI>()) << "another player's souls open nothing";

    // The next hero of that player has not been uploaded: its summary stays.
    tap("m_pBtnRight");
    EXPECT_EQ(detail.getHeroId(), 1002);
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::Summary);
    // Gives a reply time to come, so that the summary is seen to last and not merely to be caught
    // early.
    advance(3s);
    tap("m_pBtnTable_1");
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::Summary) << "the summary waits for its record";
}

TEST_F(AnotherPlayersHero, AnOwnHeroShownBeforeTheReplyIsNeitherOverwrittenNorStuckOnTheSummary)
{
    upload({1002});
    showOthers(1002);
    // Shows that the record has not arrived yet; otherwise the late reply this test is about would
    // never happen.
    ASSERT_EQ(HeroInfoUI::_getDialog()->getLabel(), HeroInfoUI::LabelType::Summary);
    showOwn(1003);
    // Waits on the client's store rather than on the dialog, which now shows another hero. The two
    // steps after it give the dialog frames in which it could wrongly react.
    ASSERT_TRUE(fetched(1002));
    step(2);
    HeroInfoUI& detail = *HeroInfoUI::_getDialog();
    EXPECT_EQ(detail.getHeroId(), 1003);
    // Hero 1003 is at level 3 and the fetched 1002 at level 5, so a page overwritten by the late
    // reply would read "Level 5".
    EXPECT_EQ(textOf("m_pTextInfo_Hero_lv"), "Level 3") << "the late reply drew nothing";
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::FifthPage);
    tap("m_pBtnTable_1");
    EXPECT_EQ(detail.getLabel(), HeroInfoUI::LabelType::FirstPage);
    EXPECT_TRUE(isShown("m_pButtonAddExp"));

    // A reply that comes after the dialog has closed finds nobody.
    upload({1003});
    // Uses 1003 because the record of 1002 is already held, and waiting for that one would end at
    // once. The dialog closes before the reply is awaited.
    showOthers(1003);
    HeroInfoUI::closeUI();
    ASSERT_TRUE(fetched(1003));
    step(2);
    EXPECT_FALSE(isOpen<HeroInfoUI>());
}

TEST_F(AnotherPlayersHero, ChangesToTheOwnHeroOfTheSameIdDoNotRedrawAnotherPlayersHero)
{
    upload({1002});
    showOwn(1003);
    showOthers(1002);
    ASSERT_TRUE(stepUntil([] { return HeroInfoUI::_getDialog()->getLabel() == HeroInfoUI::LabelType::FifthPage; }));
    const std::string level = textOf("m_pTextInfo_Hero_lv");
    EXPECT_EQ(level, "Level 5");
    sandbox::giveHeroExperience(player(), 1002, 50'000);
    awaitReplies();
    // Proves that the own hero's change reached the client. Without it, the unchanged text below
    // could simply mean that nothing had happened.
    ASSERT_GT(HeroDataManager::singleton()->getHeroInfoByID(1002)->level, 5);
    EXPECT_EQ(textOf("m_pTextInfo_Hero_lv"), level);
}
