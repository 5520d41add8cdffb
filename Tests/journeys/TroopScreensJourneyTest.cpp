/*
 * Plays the training grounds and the hospital from the city's rings: starting a batch, speeding it
 * up with items or gold, and collecting or healing troops. With nothing running, a ring entry
 * opens the dialog for a new order (CFariyProduceUI or CFariyReliveUI); during a batch both
 * buildings open CFairyingUI, told apart by the picture shown. The expected counts show the
 * difference in how batches end: trained troops wait for a tap on their building, while healed
 * ones and those bought at once are idle straight away. Message counts start at zero after the
 * login.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Slider.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/troops/CFairyingUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "net/messages/troops.h"

using namespace sample;

namespace {

// The troop manager takes a kind of troop as a plain int, and that int is the attribute's own
// number, hence the cast.
constexpr int kRecruits = static_cast<int>(AttributeNumber::ReserveSoldiers);

/// The training grounds' and the hospital's own screens, reached from the city's rings.
struct TroopScreens : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        fillStores();
        enterCity();
        server.forgetReceived();
    }

    static CFairyManager& troops() { return *CFairyManager::singleton(); }
    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
    static bool enabled(std::string_view button) { return control<engine::Button>(button).isEnabled(); }

    // Opens CFariyProduceUI when the ground is idle and CFairyingUI while it is training, so the
    // caller has to assert which one it got.
    void openTraining()
    {
        tapBuilding(kTrainingSlot);
        tapMenu(BuildingOpearteType::OPERATE_TRAIN);
    }
    // Opens CFariyReliveUI for choosing the wounded, or CFairyingUI once a healing is running.
    void openHospital()
    {
        tapBuilding(kHospitalSlot);
        tapMenu(BuildingOpearteType::OPERATE_HEAL);
    }
};

} // namespace

TEST_F(TroopScreens, TrainingAtTheMaximumIsSpedUpWithItemsUntilBothDialogsCloseAndThenCollected)
{
    const int idle = troops().getNormalFairyNum(kRecruits);
    openTraining();
    ASSERT_TRUE(isOpen<CFariyProduceUI>());
    CFariyProduceUI& training = *CFariyProduceUI::_getDialog();
    EXPECT_EQ(training.getMaxCount(), 50) << "the limit of the one training ground";
    EXPECT_EQ(training.getCount(), 50);
    EXPECT_EQ(textOf("m_pTextFairyrevivelist_num"), "50");
    shot("troops-training");

    // This button does two things: it orders the training as a timed batch and then opens the item
    // dialog on top, so a normal order is expected and not a gold one.
    tap("m_pBtnFairyrevive_item");
    awaitReplies();
    const CMSG_NORMAL_PRODUCE_REQUEST& sent = server.last<CMSG_NORMAL_PRODUCE_REQUEST>();
    EXPECT_EQ(sent.order.slot, kTrainingSlot);
    EXPECT_EQ(sent.order.count, 50);
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    ASSERT_NE(troops().getNormalFairyInfo(), nullptr);
    // Kept to show that items shortened the batch; it is read before the first item is used.
    const int full = troops().getNormalFairyInfo()->getRemainTime();
    settle();
    shot("troops-training-speed-up");

    // Goes on until the dialog closes itself, with a limit of five uses so that a batch that never
    // finishes fails the checks below instead of looping for ever.
    for (int uses = 0; uses < 5 && isOpen<CItemSpeedUpUI>(); ++uses) {
        tap("m_pBtnTrue");
        awaitReplies();
        advance(1s);
    }
    EXPECT_GE(server.count<CMSG_ITEM_SPEED_PRODUCE_REQUEST>(), 1U);
    EXPECT_LT(troops().getNormalFairyInfo()->getRemainTime(), full);
    EXPECT_EQ(troops().getNormalFairyInfo()->getRemainTime(), 0);
    EXPECT_FALSE(isOpen<CItemSpeedUpUI>());
    EXPECT_FALSE(isOpen<CFariyProduceUI>()) << "the speed-up dialog took the training dialog with it";

    showSlot(kTrainingSlot);
    tap(buildingIn(kTrainingSlot));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_PRODUCE_OVER_REQUEST>(), 1U);
    // A remaining time of 0 does not yet make the troops idle. The tap on the building collects
    // them, and only then does the count rise by 50.
    EXPECT_EQ(troops().getNormalFairyNum(kRecruits), idle + 50);
}

TEST_F(TroopScreens, TrainingAtOnceSendsWhatWasPricedAndACancelledBoxOrACountOfNoneSendsNothing)
{
    const int idle = troops().getNormalFairyNum(kRecruits);
    openTraining();
    ASSERT_TRUE(isOpen<CFariyProduceUI>());
    tap("m_pBtnLess");
    tap("m_pBtnLess");
    // The dialog opens at its maximum of 50, so two taps on less give 48.
    EXPECT_EQ(CFariyProduceUI::_getDialog()->getCount(), 48);

    tap("m_pBtnFairyrevive_gold");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("troops-training-gold-box");
    tap("m_pBtnClose");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GOLD_PRODUCE_REQUEST>(), 0U);

    tap("m_pBtnFairyrevive_gold");
    // A change behind the box does not change what was priced.
    CFariyProduceUI::_getDialog()->addCurrentFair(-40);
    // By now the dialog itself is down to 8, as 40 were taken from 48, yet the order has to carry
    // the 48 that the box was opened with.
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_GOLD_PRODUCE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_GOLD_PRODUCE_REQUEST>().order.count, 48);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruits), idle + 48);
    ASSERT_TRUE(isOpen<CFariyProduceUI>()) << "training at once leaves the dialog open";

    typeInto("m_pTextFairyrevivelist_num", "0");
    EXPECT_EQ(CFariyProduceUI::_getDialog()->getCount(), 0);
    tap("m_pBtnFairyrevive_revive");
    tap("m_pBtnFairyrevive_gold");
    awaitReplies();
    EXPECT_FALSE(isShown("m_pButtonConfirm"));
    EXPECT_EQ(server.count<CMSG_NORMAL_PRODUCE_REQUEST>(), 0U);
    // Still the one order from before: neither button may send anything for a count of 0, nor may
    // the gold button open its box.
    EXPECT_EQ(server.count<CMSG_GOLD_PRODUCE_REQUEST>(), 1U);
}

// Finishing for gold at the price on the training button asks nothing: a player short of it is offered gold.
TEST_F(TroopScreens, FinishingForTheShownGoldSendsOnceAndOffersGoldToAPlayerShortOfIt)
{
    openTraining();
    ASSERT_TRUE(isOpen<CFariyProduceUI>());
    const int64_t price = shownGold("m_pTextFairypro_goldnum");
    // A price of 0 would make the poorer case a negative holding and leave nothing to be short of.
    ASSERT_GT(price, 0);
    // Tries both sides of the limit. At a price of 100, holding 99 brings the gold offer and no
    // order, and holding 100 sends one order. The poorer case comes first because the other one
    // finishes the training.
    for (const int64_t held : {price - 1, price}) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, held);
        // The gold is set on the server, so the client must hear of it before the button is
        // pressed. Forgetting the messages afterwards makes the count below belong to this round
        // alone.
        awaitReplies();
        server.forgetReceived();
        CFariyProduceUI::_getDialog()->onClickSpeedUp();
        awaitReplies();
        EXPECT_EQ(isOpen<CGiftPackUI>(), held < price) << held;
        EXPECT_EQ(server.count<CMSG_GOLD_SPEED_PRODUCE_REQUEST>(), held < price ? 0U : 1U) << held;
        if (held >= price) {
            EXPECT_EQ(server.last<CMSG_GOLD_SPEED_PRODUCE_REQUEST>().slot, kTrainingSlot);
        }
        CGiftPackUI::closeUI();
        step();
    }
}

TEST_F(TroopScreens, ARunningBatchShowsItsProgressAndFinishesForGold)
{
    openTraining();
    // Starts the batch without the item dialog, so the training dialog closes and the next visit
    // finds a batch running.
    tap("m_pBtnFairyrevive_revive");
    awaitReplies();
    EXPECT_FALSE(isOpen<CFariyProduceUI>());
    ASSERT_NE(troops().getNormalFairyInfo(), nullptr);

    openTraining();
    ASSERT_TRUE(isOpen<CFairyingUI>());
    EXPECT_TRUE(isShown("m_pimgfairypro"));
    EXPECT_FALSE(isShown("m_pimgfairyrevive"));
    // Lets the batch run for a while, so that the picture shows a bar under way and not one at its
    // start.
    advance(30s);
    shot("troops-training-progress");
    const int64_t before = gold();
    tap("m_pBtnFairyrevive_gold");
    tap("m_pButtonConfirm");
    awaitReplies();
    // Finishing a running batch is a different request from training at once, which goes out as
    // CMSG_GOLD_PRODUCE_REQUEST.
    EXPECT_EQ(server.count<CMSG_GOLD_SPEED_PRODUCE_REQUEST>(), 1U);
    EXPECT_LT(gold(), before);
    EXPECT_FALSE(isOpen<CFairyingUI>());
    EXPECT_EQ(troops().getNormalFairyInfo()->getRemainTime(), 0);
}

TEST_F(TroopScreens, TheWoundedAreHealedAndTheHealingFinishedForGoldFromItsProgress)
{
    const int idle = troops().getNormalFairyNum(kRecruits);
    const int wounded = troops().getAllInjureNum();
    // Ten are healed below, so there must be more than ten for that to be a real choice and not
    // the whole ward.
    ASSERT_GT(wounded, 10) << "the sample city has wounded troops";
    openHospital();
    ASSERT_TRUE(isOpen<CFariyReliveUI>());
    EXPECT_EQ(CFariyReliveUI::_getDialog()->getWoundedCount(), wounded);
    EXPECT_EQ(CFariyReliveUI::_getDialog()->getCount(), wounded);
    EXPECT_TRUE(isShown("m_pLayerHide"));
    EXPECT_FALSE(isShown("m_pTextHide"));
    shot("troops-healing");

    typeInto("m_pTextFairyrevivelist_num", "9999");
    EXPECT_EQ(CFariyReliveUI::_getDialog()->getCount(), wounded) << "no more than the wounded";
    typeInto("m_pTextFairyrevivelist_num", "10");
    tap("m_pBtnFairyrevive_revive");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_NORMAL_CURE_REQUEST>(), 1U);
    // The extra parentheses keep the macro from reading the comma inside the braces as the start
    // of another argument.
    EXPECT_EQ(server.last<CMSG_NORMAL_CURE_REQUEST>().troops, (CFairyManager::Troops{{kRecruits, 10}}));
    EXPECT_FALSE(isOpen<CFariyReliveUI>());

    openHospital();
    ASSERT_TRUE(isOpen<CFairyingUI>());
    EXPECT_TRUE(isShown("m_pimgfairyrevive"));
    shot("troops-healing-progress");
    tap("m_pBtnFairyrevive_gold");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GOLD_SPEED_CURE_REQUEST>(), 1U);
    EXPECT_FALSE(isOpen<CFairyingUI>());
    EXPECT_EQ(troops().getCuredTime(), 0);
    // Unlike training, nothing is collected here: finishing the healing is enough to move the ten
    // to the idle troops.
    EXPECT_EQ(troops().getNormalFairyNum(kRecruits), idle + 10) << "the healed are idle at once";
}

TEST_F(TroopScreens, HealingAtOnceForGoldAfterACancelledBox)
{
    const int idle = troops().getNormalFairyNum(kRecruits);
    const int wounded = troops().getAllInjureNum();
    openHospital();
    ASSERT_TRUE(isOpen<CFariyReliveUI>());

    tap("m_pBtnFairyrevive_gold");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    // The gold button is off while its box is open, so the same order cannot be started twice;
    // cancelling has to switch it on again.
    EXPECT_FALSE(enabled("m_pBtnFairyrevive_gold"));
    tap("m_pBtnClose");
    EXPECT_TRUE(enabled("m_pBtnFairyrevive_gold")) << "a cancelled box gives the button back";
    EXPECT_EQ(server.count<CMSG_GOLD_CURE_REQUEST>(), 0U);

    typeInto("m_pTextFairyrevivelist_num", "0");
    tap("m_pBtnFairyrevive_revive");
    tap("m_pBtnFairyrevive_gold");
    EXPECT_FALSE(isShown("m_pButtonConfirm"));
    // Puts the full count back after the 0, since the order takes the number that stands in the
    // dialog.
    typeInto("m_pTextFairyrevivelist_num", std::to_string(wounded));

    const int64_t before = gold();
    tap("m_pBtnFairyrevive_gold");
    tap("m_pButtonConfirm");
    awaitReplies();
    // Also settles the tap made at a count of 0: had it sent a healing order, that order would
    // have arrived by now.
    EXPECT_EQ(server.count<CMSG_NORMAL_CURE_REQUEST>(), 0U);
    ASSERT_EQ(server.count<CMSG_GOLD_CURE_REQUEST>(), 1U);
    EXPECT_LT(gold(), before);
    // Adding the whole wounded count to one kind holds only because the sample's wounded are all
    // of that kind.
    EXPECT_EQ(troops().getNormalFairyNum(kRecruits), idle + wounded);
    ASSERT_TRUE(isOpen<CFariyReliveUI>()) << "the troop manager shows the dialog anew";
    EXPECT_EQ(CFariyReliveUI::_getDialog()->getWoundedCount(), 0);
    EXPECT_TRUE(isShown("m_pTextHide"));
    EXPECT_FALSE(enabled("m_pBtnFairyrevive_gold"));
    shot("troops-healing-none");
}

TEST_F(TroopScreens, TheHospitalsBandageAnswersATapAsTheHospitalDoes)
{
    ASSERT_GT(troops().getAllInjureNum(), 0) << "the sample has wounded to heal";
    showSlot(kHospitalSlot);
    engine::Node* model = buildingIn(kHospitalSlot);
    // The icon is not beneath the node that buildingIn() returns, or need not be, so the search
    // climbs to the nearest ancestor that contains it. With no such ancestor the loop ends on
    // null, which the assertion catches.
    while (model && !model->findDescendant("m_pLayerTipIcon"))
        model = model->getParent();
    ASSERT_NE(model, nullptr);
    engine::Node* const bandage = model->findDescendant("m_pLayerTipIcon");
    ASSERT_TRUE(bandage->isVisible());
    shot("hospital-bandage");
    // Taps the icon and not the building: the tap must still lead to the hospital's ring, and from
    // there to the healing dialog.
    tap(bandage);
    step(10);
    ASSERT_NE(city().getPopMenu(), nullptr) << "the hospital's ring opens";
    tapMenu(BuildingOpearteType::OPERATE_HEAL);
    EXPECT_TRUE(isOpen<CFariyReliveUI>());
}
