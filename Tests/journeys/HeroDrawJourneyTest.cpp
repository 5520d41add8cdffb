#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/UIManager.h"
#include "UI/hero/DrawOneEffect.h"
#include "UI/hero/DrawTenEffect.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/HeroShowUI.h"
#include "data/city/COpeatorBuilding.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <regex>

using namespace sample;

namespace {

/// The tavern draws the heroes of the table in turn, from the first.
constexpr int kFirstDrawn = sample::kHeroAldric;

struct HeroDraw : Journey {
    using Journey::Journey;

    void SetUp() override
    {
        Journey::SetUp();
        sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    }
    void openTavern()
    {
        enterCity();
        server.forgetReceived();
        COpeatorBuilding::singleton()->command(BuildingOpearteType::OPERATE_HERO_DRAW, kTavernSlot);
        settle();
        if (!isOpen<HeroDrawUI>())
            throw std::runtime_error("the tavern's draw did not open");
    }
    /// Skips a draw's result to its end with a tap on the mask above the cards.
    void skipToTheEnd()
    {
        const engine::Node& mask = control("m_pLayerMask");
        settle();
        tapAt(mask.convertToWorldSpace({mask.getContentSize().width / 2, mask.getContentSize().height * 0.7f}));
    }
};

} // namespace

TEST_F(HeroDraw, AFreeDrawRevealsANewHeroPausesForItsShowAndEndsWithTheNextFreeDrawCountingDown)
{
    player().state<sandbox::Heroes>().owned.erase(kFirstDrawn);
    openTavern();
    shot("hero-draw");
    tap("m_BtnHero_free");
    EXPECT_TRUE(HeroDrawUI::_getDialog()->isWaiting()) << "the mask holds the screen until the answer";
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HERO_DRAW_REQUEST>().kind, HERO_DRAW_FREE);
    ASSERT_TRUE(isOpen<DrawOneEffect>());
    EXPECT_FALSE(HeroDrawUI::_getDialog()->isWaiting());
    const DrawOneEffect& result = *DrawOneEffect::_getDialog();
    EXPECT_EQ(result.getCard().type, NodeInfo::Hero);
    EXPECT_TRUE(HeroDataManager::singleton()->getHeroInfoByID(kFirstDrawn)->isOwned) << "the hero came before";

    advance(1s);
    ASSERT_TRUE(isOpen<HeroShowUI>()) << "the new hero's show pauses the result";
    EXPECT_TRUE(result.isPausedForShow());
    tap("m_pLayerMask");
    tap("m_pLayerMask");
    step(2);
    EXPECT_FALSE(isOpen<HeroShowUI>());
    EXPECT_FALSE(result.isPausedForShow()) << "closing the show resumes the result";
    advance(2s);
    EXPECT_TRUE(isShown("m_pBtndrow_hero_3"));
    EXPECT_FALSE(control<engine::Button>("m_pBtndrow_hero_3").isEnabled()) << "no free draw is left";
    EXPECT_TRUE(isShown("m_pTextdrow_hero_time"));
    shot("hero-draw-one");
}

TEST_F(HeroDraw, TenDrawsForGoldComeAfterTheirHeroesAndASkipTurnsEveryCard)
{
    openTavern();
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    tap("m_BtnHero_ten");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HERO_DRAW_REQUEST>().kind, HERO_DRAW_PAY_TEN);
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    DrawTenEffect& result = *DrawTenEffect::_getDialog();
    EXPECT_LT(GetMainPlayer()->getValue(AttributeNumber::Gold), gold);
    for (int card = 0; card < DrawTenEffect::kCards; ++card) {
        const NodeInfo& drawn = result.getCard(card);
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(drawn.heroId);
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(hero->isOwned) << "every drawn hero is owned by the time the result shows: " << drawn.heroId;
    }
    EXPECT_EQ(result.getCard(0).type, NodeInfo::HeroChips) << kFirstDrawn << " was owned, so it came as chips";

    // The mask shows above the cards, below the title.
    skipToTheEnd();
    EXPECT_TRUE(result.isEnded());
    EXPECT_TRUE(control<engine::Button>("m_pBtndrow_hero_1").isEnabled());
    shot("hero-draw-ten");
    tap("m_pPanel_1");
    settle();
    EXPECT_TRUE(isOpen<CItemViewUI>()) << "a card of chips shows the item";
}

// The ten draws' result lists what every card brought, a line a card in their order, for as long as it stands: the
// screen's shared notes held the last five of the ten and faded them within five seconds.
TEST_F(HeroDraw, TheTenDrawsListWhatEveryCardBroughtForAsLongAsTheResultStands)
{
    openTavern();
    tap("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    skipToTheEnd();
    advance(8s);
    const DrawTenEffect& result = *DrawTenEffect::_getDialog();
    std::vector<std::string> lines;
    for (int card = 0; card < DrawTenEffect::kCards; ++card) {
        const engine::Text* line = result.getResultLine(card);
        ASSERT_NE(line, nullptr) << "card " << card + 1 << " has no line";
        EXPECT_TRUE(line->isVisibleInTree()) << "card " << card + 1;
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(result.getCard(card).heroId);
        ASSERT_NE(hero, nullptr);
        EXPECT_NE(line->getString().find(hero->getNameText().AsStdString()), std::string::npos)
            << "card " << card + 1 << " says " << line->getString();
        lines.push_back(line->getString());
    }
    EXPECT_EQ(cutTexts(*DrawTenEffect::_getDialog()), std::vector<std::string>{}) << "every line is read whole";
    shot("hero-draw-ten-listed");
    tap("m_pBtndrow_hero_2");
    settle();
    EXPECT_FALSE(shows(lines.front())) << "the list went with the result";
}

TEST_F(HeroDraw, ANewHerosShowAmongTheTenDrawsStandsClearOfWhatTheCardsBeforeItSaid)
{
    // Only the first drawn is held: it comes as chips, and the heroes after it come with their shows.
    std::erase_if(player().state<sandbox::Heroes>().owned,
                  [](const auto& entry) { return entry.first != kFirstDrawn; });
    openTavern();
    tap("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    const DrawTenEffect& result = *DrawTenEffect::_getDialog();
    int seen = 0;
    bool told = false;
    for (int frame = 0; frame < 600 && !result.isEnded(); ++frame) {
        advance(100ms);
        told = told || shows(" joins your heroes!") || shows(" already: ");
        if (!isOpen<HeroShowUI>())
            continue;
        ++seen;
        EXPECT_FALSE(shows(" joins your heroes!") || shows(" already: "))
            << "an earlier card's note stands over show " << seen;
        if (seen == 2) {
            advance(1500ms);
            EXPECT_FALSE(shows(" joins your heroes!") || shows(" already: ")) << "the second show, at rest";
            shot("hero-draw-ten-second-show");
        }
        for (int taps = 0; taps < 3 && isOpen<HeroShowUI>(); ++taps) {
            tap("m_pLayerMask");
            step(2);
        }
    }
    EXPECT_GE(seen, 2) << "the draws brought too few new heroes to see";
    EXPECT_TRUE(told) << "the turned cards say what they brought";
}

TEST_F(HeroDraw, WhatTheCardsSaidGoesWithTheResultRatherThanFadingOverTheTavern)
{
    openTavern();
    tap("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    for (int frame = 0; frame < 100 && !(shows(" joins your heroes!") || shows(" already: ")); ++frame)
        advance(100ms);
    // A tap on the mask turns the rest, and the result ends with their notes still on screen.
    const engine::Node& mask = control("m_pLayerMask");
    tapAt(mask.convertToWorldSpace({mask.getContentSize().width / 2, mask.getContentSize().height * 0.7f}));
    ASSERT_TRUE(DrawTenEffect::_getDialog()->isEnded());
    ASSERT_TRUE(shows(" joins your heroes!") || shows(" already: ")) << "the turned cards say what they brought";
    // A hero held already comes as chips, counted after their name: "Sir Aldric's Chip x10", not "10 Sir Aldric's
    // Chip", which reads wrong for every count but one.
    int chipNotes = 0;
    for (const std::string& note : visibleTexts()) {
        if (note.find(" already: ") == std::string::npos)
            continue;
        ++chipNotes;
        EXPECT_TRUE(std::regex_search(note, std::regex("already: [^0-9].* x[0-9]+ instead\\.$"))) << note;
    }
    EXPECT_GT(chipNotes, 0) << "the sample's ten draws bring a hero held already";
    tap("m_pBtndrow_hero_2");
    settle();
    ASSERT_FALSE(isOpen<DrawTenEffect>());
    EXPECT_FALSE(shows(" joins your heroes!") || shows(" already: "));
}

TEST_F(HeroDraw, TooLittleGoldAsksForGoldAndSendsNothing)
{
    sandbox::setAttribute(player(), AttributeNumber::Gold, 10);
    openTavern();
    tap("m_BtnHero_ten");
    step(2);
    EXPECT_EQ(textOf("m_pButtonConfirm"), text("msg_nogold_btn")) << "the box offers gold";
    EXPECT_EQ(server.count<CMSG_HERO_DRAW_REQUEST>(), 0U);
    EXPECT_FALSE(HeroDrawUI::_getDialog()->isWaiting());
}

TEST_F(HeroDraw, ARefusedDrawIsStillAnsweredSoThatTheScreenDoesNotStayHeld)
{
    openTavern();
    sandbox::setAttribute(player(), AttributeNumber::Gold, 0);
    CMSG_HERO_DRAW_REQUEST request;
    request.kind = HERO_DRAW_PAY_ONE;
    sendMessage(request);
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawOneEffect>());
    tap("m_pLayerMask");
    EXPECT_TRUE(control<engine::Button>("m_pBtndrow_hero_2").isEnabled()) << "a skip still ends an empty result";
}

TEST_F(HeroDraw, TenDrawEventsThatNameNoCardFromOneToTenTurnNothing)
{
    openTavern();
    tap("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    DrawTenEffect& result = *DrawTenEffect::_getDialog();
    const NodeInfo& first = result.getCard(0);
    ASSERT_EQ(first.type, NodeInfo::HeroChips);
    ASSERT_TRUE(first.itemLayer && first.heroLayer);
    auto sides = [&result] {
        std::vector<std::pair<bool, bool>> shown;
        for (int card = 0; card < DrawTenEffect::kCards; ++card)
            shown.emplace_back(result.getCard(card).itemLayer->isVisible(),
                               result.getCard(card).heroLayer->isVisible());
        return shown;
    };
    const auto before = sides();
    ASSERT_TRUE(before[0].second) << "a hero that came as chips shows the hero until its turn";
    for (const char* event : {"chip", "chip_0", "chip_11", "chip_", "0", "11"})
        result.onFrameCallback(event);
    EXPECT_EQ(sides(), before);
    EXPECT_FALSE(result.isPausedForShow());

    result.onFrameCallback("chip_1");
    EXPECT_TRUE(first.itemLayer->isVisible()) << "the first card's own event turns it to the item";
    EXPECT_FALSE(first.heroLayer->isVisible());
}

namespace {

/// The tavern's tickets of the sample items: a single draw and ten draws.
constexpr int kDrawOneTicket = 3007;
constexpr int kDrawTenTicket = 3008;

/// A tablet's screen, shorter than the phone's that the tavern is written for.
struct HeroDrawOnATablet : HeroDraw {
    HeroDrawOnATablet() : HeroDraw(Graphics::OnlyForShots, {768, 1024}) {}
};

} // namespace

TEST_F(HeroDrawOnATablet, TheTavernShowsItsDrawsAndTheirPricesWhole)
{
    openTavern();
    shot("hero-draw-on-a-tablet");
    const engine::Rect screen({0, 0}, director().getWinSize());
    EXPECT_TRUE(cutTexts(*HeroDrawUI::_getDialog()).empty());
    EXPECT_TRUE(partsOutside(*HeroDrawUI::_getDialog(), *HeroDrawUI::_getDialog()).empty());
}

// A player who holds tickets sees their count under each ticket's button inside that draw's card, where on the
// tablet's lower cards the line lay across the card's foot.
TEST_F(HeroDrawOnATablet, TheCountOfTicketsStandsInsideItsCard)
{
    sandbox::giveItem(player(), kDrawOneTicket, 2);
    sandbox::giveItem(player(), kDrawTenTicket, 1);
    openTavern();
    shot("hero-draw-tickets-on-a-tablet");
    int shown = 0;
    for (const auto& [count, card] :
         {std::pair{"m_pTextHeroitem", "m_pLayer_Hero_2"}, std::pair{"m_pTextHeroitem_1", "m_pLayer_Hero_3"}}) {
        const engine::Node& line = control<engine::Node>(count);
        if (!line.isVisibleInTree())
            continue;
        ++shown;
        const engine::Rect box = onScreen(*line.getParent());
        const engine::Rect panel = onScreen(control<engine::Node>(card));
        EXPECT_TRUE(standsInside(box, panel))
            << count << ": " << box.minY() << "-" << box.maxY() << " in " << panel.minY() << "-" << panel.maxY();
    }
    EXPECT_GE(shown, 1) << "no ticket's count is shown";
    EXPECT_TRUE(cutTexts(*HeroDrawUI::_getDialog()).empty());
}

// On a tablet the ten draws' cards stand below the list of what they brought, where the notes that said it once lay
// over the first row of cards; every card that has turned has its line, read whole.
TEST_F(HeroDrawOnATablet, TheNotesOfTheTenDrawsStandClearOfTheCards)
{
    openTavern();
    tap("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    const DrawTenEffect& result = *DrawTenEffect::_getDialog();
    int notes = 0;
    for (int frame = 0; frame < 600 && !result.isEnded(); ++frame) {
        advance(100ms);
        for (int taps = 0; taps < 3 && isOpen<HeroShowUI>(); ++taps) {
            tap("m_pLayerMask");
            step(2);
        }
        if (isOpen<HeroShowUI>())
            continue;
        notes = 0;
        for (int line = 0; line < DrawTenEffect::kCards; ++line) {
            const engine::Text* note = result.getResultLine(line);
            if (!note || !note->isVisibleInTree())
                continue;
            ++notes;
            EXPECT_FALSE(note->getString().empty()) << "line " << line + 1 << " shows but says nothing";
            const engine::Rect box = onScreen(*note);
            for (int card = 1; card <= DrawTenEffect::kCards; ++card) {
                const engine::Node& panel = control<engine::Node>("m_pPanel_" + std::to_string(card));
                EXPECT_FALSE(panel.isVisibleInTree() && box.intersects(onScreen(panel)))
                    << "\"" << note->getString() << "\" lies over card " << card << ": " << box.minY() << "-"
                    << box.maxY() << " and " << onScreen(panel).minY() << "-" << onScreen(panel).maxY();
            }
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(notes, 0) << "the turned cards say what they brought";
    EXPECT_EQ(cutTexts(*DrawTenEffect::_getDialog()), std::vector<std::string>{}) << "every line is read whole";
    shot("hero-draw-ten-notes-on-a-tablet");
}

// A result drawn again with a ticket says so on its again button and shows no price there: the price with its gold
// went out together, where a bare "100" stood under "Again with a ticket". Without a ticket the price shows its gold.
TEST_F(HeroDraw, AnAgainButtonPaidWithATicketShowsNoPriceAndAPaidOneShowsItsGold)
{
    sandbox::giveItem(player(), kDrawOneTicket, 2);
    sandbox::giveItem(player(), kDrawTenTicket, 2);
    openTavern();
    for (const auto& [button, ten] : {std::pair{"m_BtnHero_free_2", false}, std::pair{"m_BtnHero_item_1", true}}) {
        SCOPED_TRACE(button);
        tap(button);
        awaitReplies();
        ASSERT_TRUE(ten ? isOpen<DrawTenEffect>() : isOpen<DrawOneEffect>());
        skipToTheEnd();
        settle();
        EXPECT_TRUE(isShown("m_pTextdrow_hero_item"));
        EXPECT_FALSE(isShown("m_pTextdrow_hero_try"));
        EXPECT_FALSE(isShown("m_pTextdrow_hero_cost")) << textOf("m_pTextdrow_hero_cost");
        EXPECT_FALSE(isShown("m_pimgGold"));
        shot(ten ? "hero-draw-ten-again-with-a-ticket" : "hero-draw-one-again-with-a-ticket");
        tap("m_pBtndrow_hero_2");
        settle();
    }
    tap("m_BtnHero_item_1");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    skipToTheEnd();
    settle();
    EXPECT_TRUE(isShown("m_pTextdrow_hero_try"));
    EXPECT_FALSE(isShown("m_pTextdrow_hero_item")) << "the last ten-draw ticket went on this draw";
    EXPECT_TRUE(isShown("m_pTextdrow_hero_cost"));
    EXPECT_TRUE(showsPicture("icon/resource/gold.png", &control("m_pBtndrow_hero_1")));
}

// A skip turns every card at once, and the notes of the last five stand over the cards while they fade: a card's own
// page, the hero's or the chips', opens on the result and is not written over by them.
TEST_F(HeroDraw, ACardsPageOpenedFromTheTenDrawsStandsClearOfWhatTheCardsSaid)
{
    std::erase_if(player().state<sandbox::Heroes>().owned,
                  [](const auto& entry) { return entry.first != kFirstDrawn; });
    openTavern();
    tap("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(isOpen<DrawTenEffect>());
    const auto noted = [this] { return shows(" joins your heroes!") || shows(" already: "); };
    const auto notedAbove = [this] {
        const engine::Node* notes = UIManager::singleton()->getEffectLayer();
        return shows(" joins your heroes!", notes) || shows(" already: ", notes);
    };
    struct Case {
        const char* card;
        bool hero;
        const char* picture;
    };
    for (const Case& each :
         {Case{"m_pPanel_2", true, "hero-draw-ten-hero-page"}, Case{"m_pPanel_1", false, "hero-draw-ten-chips-page"}}) {
        SCOPED_TRACE(each.card);
        skipToTheEnd();
        ASSERT_TRUE(DrawTenEffect::_getDialog()->isEnded());
        ASSERT_TRUE(noted()) << "the turned cards say what they brought";
        tap(each.card);
        settle();
        EXPECT_EQ(isOpen<HeroInfoUI>(), each.hero);
        EXPECT_EQ(isOpen<CItemViewUI>(), !each.hero);
        // The result's own list lies under the page, with the result; no note stands over the page.
        EXPECT_FALSE(notedAbove()) << "a note stands over the card's page";
        shot(each.picture);
        pressBack();
        settle();
        ASSERT_TRUE(isOpen<DrawTenEffect>());
        ASSERT_FALSE(isOpen<HeroInfoUI>() || isOpen<CItemViewUI>());
        if (each.hero) {
            // Again, for the chips' card: the result of another ten draws.
            tap("m_pBtndrow_hero_1");
            awaitReplies();
        }
    }
}
