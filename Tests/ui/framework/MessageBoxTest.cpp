/*
 * Opens confirm, two-button and choice boxes, directly or through the gold question, and checks
 * what their callbacks hear when widgets are tapped by layout name. A callback's events are stored
 * as plain numbers: in the confirm and two-button boxes 1 is the confirm or yes button, 2 is no
 * and 3 is the box closing. Gold tests set the player's holding before asking, because the wording
 * is chosen when the box opens, and the tap is judged against the holding again. Whole event lists
 * are compared, so an extra or missing event fails as surely as a wrong one.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxChoice.h"
#include "UI/framework/messagebox/CMessageBoxChoiceEx.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/reload/GameReloadManager.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"

#include <list>

/// A price on a box made by hand, for the tests of the boxes themselves; the game sets one only through
/// askToSpendGold.
struct BoxGoldForTests {
    static void set(BoxGold& gold, int64_t price, bool checked)
    {
        // Neither member can be reached from ordinary code, as the static assertions further down
        // prove, so these writes compile only while BoxGold grants this struct access by name.
        // Renaming the struct or moving it into a namespace breaks that.
        gold.m_price = price;
        gold.m_checked = checked;
    }
};

namespace {

using Heard = std::vector<int>;

// Keeps the texts and the recorded events as members, so both outlast the local params and
// callbacks that refer to them during a test.
class MessageBoxTest : public UiTest {
protected:
    static CMessageBoxMgr& boxes() { return *CMessageBoxMgr::singleton(); }
    // Looks for the message text, which the confirm and the two-button box both have, so it tells
    // that a box is up but not which kind. Tests that care about the kind look for m_pButtonNo.
    static bool isBoxOpen() { return isShown("m_pTextshuoming"); }

    // The lambda is generic so that one recorder fits both eMessageBoxEvent and
    // eMessageBoxChoiceEvent. It holds the list by reference, so the list has to outlive the box
    // that may still report into it.
    static auto recordInto(Heard& heard)
    {
        return [&heard](auto event) { heard.push_back(static_cast<int>(event)); };
    }

    // Returns a pointer into m_entries that stays good until the fixture goes. Only the text is
    // filled in; colour and the other fields keep their defaults.
    const TextInfo* entry(const char* text)
    {
        m_entries.emplace_back().text = text;
        return &m_entries.back();
    }

    // Works for any param type with a content pointer, here ConfirmParam and TwoButtonParam. The
    // param refers to the stored entry and does not own the words, so it is good only within the
    // same test.
    template <class Param>
    Param request(const char* message)
    {
        Param param;
        param.content = entry(message);
        return param;
    }

    // The order of the answers matters: the boxes number them by position, and how many there are
    // decides which set of buttons is used.
    ChoiceButonParam choice(std::initializer_list<const char*> answers)
    {
        ChoiceButonParam param{entry("Your scouts have found an empty camp."), {}, true};
        for (const char* answer : answers)
            param.choices.push_back(entry(answer));
        return param;
    }

    /// Asks as a place with these words would.
    static void ask(const GoldWords& words, const GoldSpend& spend, std::function<void()> pay,
                    std::function<void()> declined = nullptr, std::optional<GoldShortBox> toShort = std::nullopt)
    {
        // The place is a local and is gone when this returns, long before a test taps the box.
        // Whatever the later answer needs from it has to be taken during the call.
        const GoldAsk place{"a test's own", words, toShort};
        askToSpendGold(place, spend, std::move(pay), std::move(declined));
    }

    void tapOutside()
    {
        // The box is left to settle before the tap, and the point (20, 20) lies near a corner of
        // the window, clear of the box. The step afterwards lets the tap take effect before the
        // caller looks.
        settle();
        tapAt({20, 20});
        step();
    }

    Heard heard;

private:
    // A list, because adding to it never moves the elements already there. In a vector a later
    // entry() could reallocate and leave earlier params, such as the several answers of one
    // choice, with dangling pointers.
    std::list<TextInfo> m_entries;
};

// Only the confirm button gives 1. The close button, a tap outside, the back key and a game reload
// are the same to the caller: one 3.
TEST_F(MessageBoxTest, AConfirmBoxReportsOnceHoweverItEnds)
{
    // The endings are stored as functions because they can run only once a box is open, which
    // happens anew on each pass of the loop.
    const std::pair<std::function<void()>, int> ways[] = {
        {[&] { tap("m_pButtonConfirm"); }, 1},
        {[&] { tap("m_pBtnClose"); }, 3},
        {[&] { tapOutside(); }, 3},
        {[&] { pressBack(); }, 3},
        {[&] { GameReloadManager::getInstance()->doReloaded(); }, 3},
    };
    for (const auto& [end, expected] : ways) {
        // The previous pass left its event in the list, so without this the second pass would
        // compare {1, 3} with {3}.
        heard.clear();
        boxes().showConfirm(request<ConfirmParam>("The walls are repaired."), recordInto(heard));
        EXPECT_EQ(textOf("m_pTextshuoming"), "The walls are repaired.");
        EXPECT_EQ(textOf("m_pButtonConfirm"), text("ui_msg_quit_btn"));
        // The request sets neither a price nor a countdown, so the rows for both have to stay
        // hidden.
        EXPECT_FALSE(isShown("icon_currency_gold_common_4") || isShown("m_pimgScience_time"));
        shot("messagebox-confirm");
        end();
        EXPECT_EQ(heard, Heard{expected});
        EXPECT_FALSE(isBoxOpen());
    }
}

// With closable and touchClose both off, the tap outside and the back key are tried first and must
// leave the list empty. The button still answers afterwards, which also proves that the box
// survived both.
TEST_F(MessageBoxTest, AConfirmBoxThatCannotBeDismissedWaitsForItsButton)
{
    auto param = request<ConfirmParam>("The connection was lost.");
    param.closable = false;
    param.touchClose = false;
    CMessageBoxConfirm* box = boxes().showConfirm(param, recordInto(heard));
    // The OK control carries a link back to its box as its user object. The cast yields null if
    // the object is absent or of another type, so the assertion has to come before the link is
    // read.
    auto* link = dynamic_cast<CMessageBoxConfirm::Link*>(control("messagebox_ok").getUserObject());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->box, box);

    tapOutside();
    pressBack();
    EXPECT_EQ(heard, Heard{});
    tap("m_pButtonConfirm");
    EXPECT_EQ(heard, Heard{1});
}

// With autoClose off, the close button of a two-button box ends the director instead of closing
// the box, and the caller hears nothing of it, not even a 3.
TEST_F(MessageBoxTest, TheCloseButtonOfABoxThatCannotBeDismissedQuitsTheGame)
{
    auto param = request<TwoButtonParam>("A new version is out.");
    param.autoClose = false;
    boxes().showConfirm(param, recordInto(heard));
    tap("m_pBtnClose");
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(heard, Heard{});
}

// The first box's callback opens the second while the first is still reporting. Had the first
// box's closing gone on to shut whatever box is current, the second would vanish and its list
// would hold a 3. Both the confirm and the close button are tried, as they report different
// events.
TEST_F(MessageBoxTest, AConfirmOpenedFromTheCallbackOfTheLastOneSurvives)
{
    for (const char* control : {"m_pButtonConfirm", "m_pBtnClose"}) {
        heard.clear();
        boxes().showConfirm(request<ConfirmParam>("First"), [&](eMessageBoxEvent) {
            boxes().showConfirm(request<ConfirmParam>("Second"), recordInto(heard));
        });
        tap(control);
        EXPECT_EQ(textOf("m_pTextshuoming"), "Second");
        tap("m_pButtonConfirm");
        EXPECT_EQ(heard, Heard{1});
    }
}

// The third argument of showConfirm makes a box extra. Opening "Replaced" and then a third confirm
// closes "Replaced" with a 3, while "Extra" stays underneath unheard. The back key then closes
// only the third box, and "Extra" is in front again.
TEST_F(MessageBoxTest, OrdinaryConfirmsReplaceEachOtherWhileExtraOnesStack)
{
    Heard extra;
    Heard replaced;
    boxes().showConfirm(request<ConfirmParam>("Extra"), recordInto(extra), true);
    boxes().showConfirm(request<ConfirmParam>("Replaced"), recordInto(replaced));
    // This overload takes the id of a table text. An id the table lacks still opens a box, with an
    // empty message, and its button title differs from the one a param without a price gets.
    boxes().showConfirm("no such text", recordInto(heard));
    EXPECT_EQ(replaced, Heard{3});
    EXPECT_EQ(textOf("m_pTextshuoming"), "");
    EXPECT_EQ(textOf("m_pButtonConfirm"), text("item_pop_btn_01"));

    pressBack();
    EXPECT_EQ(heard, Heard{3});
    EXPECT_EQ(textOf("m_pTextshuoming"), "Extra");
    tap("m_pButtonConfirm");
    advance(1s);
    EXPECT_EQ(extra, Heard{1});
    EXPECT_FALSE(isBoxOpen());
}

// The wording and the answer are decided separately. With 99 gold against a price of 100 the box
// shows the shortage text whether or not the check is on, but only with the check on does the
// confirm button report 3 instead of 1. Holding exactly 100 is enough.
TEST_F(MessageBoxTest, AConfirmBoxChecksGoldOnlyWhenAskedTo)
{
    const struct {
        int gold;
        bool checkGold;
        int answer;
    } cases[] = {{99, true, 3}, {99, false, 1}, {100, true, 1}};
    for (const auto& test : cases) {
        heard.clear();
        GetMainPlayer()->setValue(AttributeNumber::Gold, test.gold);
        auto param = request<ConfirmParam>("Finish the barracks now?");
        BoxGoldForTests::set(param.gold, 100, test.checkGold);
        // 754 seconds is 12 minutes 34 seconds. It is set so that the countdown row has something
        // to show, which it does only while the price is affordable.
        param.countdown = 754;
        boxes().showConfirm(param, recordInto(heard));

        // Leaves checkGold out on purpose, because the texts, the price and the countdown follow
        // the holding alone.
        const bool affordable = test.gold >= 100;
        EXPECT_EQ(textOf("m_pTextshuoming"), affordable ? "Finish the barracks now?" : text("msg_nogold_txt"));
        EXPECT_EQ(textOf("m_pButtonConfirm"), affordable ? text("ui_msg_btn_confirm") : text("msg_nogold_btn"))
            << "a cost leaves the layout's title to the button";
        EXPECT_EQ(isShown("m_pText_icon") && textOf("m_pText_icon") == "100", affordable);
        EXPECT_EQ(isShown("m_pTextOne"), affordable);
        shot("messagebox-cost");
        tap("m_pButtonConfirm");
        EXPECT_EQ(heard, Heard{test.answer});
    }
}

// A price of 0 pays at once and opens nothing, unless askWhenFree is set; then a box opens without
// the price row. A price of 1250 is shown with a separator, as "1,250".
TEST_F(MessageBoxTest, GoldIsSpentAfterAskingUnlessItCostsNothing)
{
    GetMainPlayer()->setValue(AttributeNumber::Gold, 5000);
    const struct {
        GoldWords words;
        int64_t gold;
        bool asks;
        const char* cost;
    } cases[] = {
        {{}, 0, false, nullptr},
        {{.askWhenFree = true}, 0, true, nullptr},
        {{.textId = "mesbox_use_gold_research_check"}, 1250, true, "1,250"},
        {{.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn"}, 1250, true, "1,250"},
    };
    for (const auto& [words, gold, asks, cost] : cases) {
        int paid = 0;
        ask(words, {.gold = gold}, [&] { ++paid; });
        step();
        ASSERT_EQ(isBoxOpen(), asks) << gold;
        // Without a box there is nothing to read or tap, so the row ends once the single payment
        // is counted.
        if (!asks) {
            EXPECT_EQ(paid, 1);
            continue;
        }
        EXPECT_EQ(textOf("m_pTextshuoming"), tableText(words.textId, gold).AsStdString());
        EXPECT_EQ(textOf("m_pButtonConfirm"), text(words.buttonId)) << "with a cost too";
        EXPECT_EQ(isShown("m_pText_icon"), cost != nullptr);
        if (cost) {
            EXPECT_EQ(textOf("m_pText_icon"), cost);
        }
        shot("messagebox-gold-spend");
        EXPECT_EQ(paid, 0) << "nothing is paid before the answer";
        tap("m_pButtonConfirm");
        EXPECT_EQ(paid, 1);
    }
    // The loop compares the box with what tableText gives, which would also pass if the price were
    // lost on both sides. This pins down that the price really gets into the sentence, separator
    // included.
    EXPECT_NE(tableText("mesbox_use_gold_research_check", 1250).AsStdString().find("1,250"), std::string::npos);
}

// The two halves refuse for different reasons. First 10 gold against 100 makes the confirm button
// useless as payment; then the holding is raised to 1000, so that closing the box is the only
// thing left that can stop the payment.
TEST_F(MessageBoxTest, ARefusedGoldSpendPaysNothing)
{
    GetMainPlayer()->setValue(AttributeNumber::Gold, 10);
    int paid = 0;
    ask({}, {.gold = 100}, [&] { ++paid; });
    tap("m_pButtonConfirm");
    EXPECT_EQ(paid, 0) << "too little gold offers gold instead";
    GetMainPlayer()->setValue(AttributeNumber::Gold, 1000);
    ask({}, {.gold = 100}, [&] { ++paid; });
    tap("m_pBtnClose");
    EXPECT_EQ(paid, 0);
}

/// Whether a screen could put a price on a box, or turn its check on or off, without askToSpendGold.
template <class Box>
concept PricedByHand = requires(Box box, int64_t price)
{
    // The ways to set a price are separate requires expressions joined by "or", so a single one
    // that compiles makes the concept true. In one shared block they would have to compile
    // together, and one open way could go unnoticed. As Box is a template parameter, a missing or
    // inaccessible member gives false instead of a compile error.
    box.gold = price;
}
|| requires(Box box)
{
    box.checkGold = true;
}
|| requires(Box box)
{
    box.gold.m_price = 1;
}
|| requires(Box box)
{
    box.gold.m_checked = true;
};

// Needs no screen, so it runs without the fixture. The static assertions stop the build if a
// screen gains a way to set a price; the last two lines check at run time that a default box has
// price 0 and no check.
TEST(GoldBoxes, OnlyTheGoldSpendHelperCanPriceABox)
{
    static_assert(!PricedByHand<ConfirmParam>);
    static_assert(!PricedByHand<TwoButtonParam>);
    // The concept's assignment would only notice an implicit conversion from a number. This also
    // rules out an explicit constructor, with which a screen could write BoxGold(100).
    static_assert(!std::is_constructible_v<BoxGold, int64_t>);
    EXPECT_EQ(ConfirmParam{}.gold.price(), 0) << "a box made by hand asks no price";
    EXPECT_FALSE(TwoButtonParam{}.gold.checked());
}

// Whether noButtonId is set picks the box: null gives the single m_pButtonConfirm, an id gives
// m_pButtonYes beside a no button. In both, confirming with 10 gold against 100 runs whenShort
// once and pays nothing, while closing the box runs neither.
TEST_F(MessageBoxTest, AConfirmWithoutThePriceRunsTheScreensOwnStepForItInEitherBoxAndPaysNothing)
{
    const struct {
        int64_t held;
        const char* noButton;
        const char* answer;
        // The trailing underscore is there because short is a C++ keyword.
        int paid, short_;
    } cases[] = {
        {10, nullptr, "m_pButtonConfirm", 0, 1},   {10, "buygold_btn_no", "m_pButtonYes", 0, 1},
        {1000, nullptr, "m_pButtonConfirm", 1, 0}, {1000, "buygold_btn_no", "m_pButtonYes", 1, 0},
        {10, nullptr, "m_pBtnClose", 0, 0},
    };
    for (const auto& test : cases) {
        GetMainPlayer()->setValue(AttributeNumber::Gold, test.held);
        int paid = 0, short_ = 0;
        ask({.noButtonId = test.noButton}, {.gold = 100, .whenShort = [&] { ++short_; }}, [&] { ++paid; });
        step();
        tap(test.answer);
        step();
        EXPECT_EQ(paid, test.paid) << test.held << " " << test.answer;
        EXPECT_EQ(short_, test.short_) << test.held << " " << test.answer;
        EXPECT_FALSE(isBoxOpen());
    }
    // Off, the server judges the gold: the confirm pays, and the screen's step for a short player does not run.
    GetMainPlayer()->setValue(AttributeNumber::Gold, 10);
    int paid = 0, short_ = 0;
    ask({.checkGold = false}, {.gold = 100, .whenShort = [&] { ++short_; }}, [&] { ++paid; });
    tap("m_pButtonConfirm");
    EXPECT_EQ(std::pair(paid, short_), std::pair(1, 0));
}

// A place names how a player already short of the price is met; the helper alone judges the gold, in the resource
// that pays, whether it asks or not.
TEST_F(MessageBoxTest, APlayerShortOfThePriceIsMetThePlacesWayAndAPlayerWithItPaysOnce)
{
    // Says what appears right after asking, and so which checks and taps the switch makes. Paid
    // means only that no box or tip appears: the row "unasked, short" uses it too, though there
    // whenShort runs and nothing is paid.
    enum class Met { Asked, AskedWithoutPrice, AskedThenTipped, ToldInABox, ToldWithThePrice, ToldInATip, Paid };
    const GoldShortBox toldPlainly{.textId = "queue_buy_text_short", .buttonId = "msg_nogold_btn", .withPrice = false};
    // Its default words bring up the general shortage text, where toldPlainly names its own and
    // leaves the price out.
    const GoldShortBox toldWithThePrice{};
    const struct {
        const char* name;
        GoldWords words;
        // An empty {} in a row is an empty optional, so the player is not told in a box of his
        // own. That differs from toldWithThePrice, which is a present GoldShortBox with default
        // values.
        std::optional<GoldShortBox> toShort;
        AttributeNumber paidIn;
        // In the food rows the gold points the other way: 5000 gold with 99 food is short, and 0
        // gold with 100 food pays. A helper that weighed the wrong resource would fail both.
        int64_t gold, food;
        Met met;
        int paid, short_;
    } cases[] = {
        {"short, told in a box",
         {.textId = "queue_buy_text"},
         toldPlainly,
         AttributeNumber::Gold,
         99,
         0,
         Met::ToldInABox,
         0,
         1},
        {"enough, asked", {.textId = "queue_buy_text"}, toldPlainly, AttributeNumber::Gold, 100, 0, Met::Asked, 1, 0},
        {"short, told by the box that carries the price",
         {},
         toldWithThePrice,
         AttributeNumber::Gold,
         99,
         0,
         Met::ToldWithThePrice,
         0,
         1},
        {"short, told in a tip",
         {.shortTip = "ui_msg_nocost", .shortTipAtOnce = true},
         {},
         AttributeNumber::Gold,
         99,
         0,
         Met::ToldInATip,
         0,
         1},
        {"short, tipped on confirming",
         {.shortTip = "ui_msg_nocost"},
         {},
         AttributeNumber::Gold,
         99,
         0,
         Met::AskedThenTipped,
         0,
         1},
        {"paid in food, short", {}, {}, AttributeNumber::Food, 5000, 99, Met::Asked, 0, 1},
        {"paid in food, enough", {}, {}, AttributeNumber::Food, 0, 100, Met::Asked, 1, 0},
        {"price only when short, enough",
         {.priceOnlyWhenShort = true},
         toldWithThePrice,
         AttributeNumber::Gold,
         100,
         0,
         Met::AskedWithoutPrice,
         1,
         0},
        {"price only when short, short",
         {.priceOnlyWhenShort = true},
         toldWithThePrice,
         AttributeNumber::Gold,
         99,
         0,
         Met::ToldWithThePrice,
         0,
         1},
        {"unasked, short", {.unasked = true}, {}, AttributeNumber::Gold, 99, 0, Met::Paid, 0, 1},
        {"unasked, short, told", {.unasked = true}, toldPlainly, AttributeNumber::Gold, 99, 0, Met::ToldInABox, 0, 1},
        {"unasked, enough", {.unasked = true}, toldPlainly, AttributeNumber::Gold, 100, 0, Met::Paid, 1, 0},
    };
    for (const auto& test : cases) {
        GetMainPlayer()->setValue(AttributeNumber::Gold, test.gold);
        GetMainPlayer()->setValue(AttributeNumber::Food, test.food);
        int paid = 0, short_ = 0, shortOk = 0;
        // Every row has a price of 100, so a holding of 99 is just short and 100 just enough.
        const GoldSpend spend{
            .gold = 100, .paidIn = test.paidIn, .whenShort = [&] { ++short_; }, .shortOk = [&] { ++shortOk; }};
        ask(
            test.words, spend, [&] { ++paid; }, nullptr, test.toShort);
        step();
        switch (test.met) {
        case Met::Paid:
            EXPECT_FALSE(isBoxOpen()) << test.name;
            break;
        case Met::ToldInATip:
            EXPECT_FALSE(isBoxOpen()) << test.name;
            EXPECT_TRUE(isOpen<CSystemTip>()) << test.name;
            // The tip's text has to be the only text on screen, so a box or second message beside
            // it fails here.
            EXPECT_EQ(visibleTexts(), std::vector<std::string>{text("ui_msg_nocost")}) << test.name;
            break;
        case Met::ToldInABox:
        case Met::ToldWithThePrice: {
            ASSERT_TRUE(isBoxOpen()) << test.name;
            const bool plain = test.met == Met::ToldInABox;
            // A box with the price uses the same shortage message as a confirm box whose cost
            // cannot be met; a plain one shows the text the place named.
            EXPECT_EQ(textOf("m_pTextshuoming"), text(plain ? "queue_buy_text_short" : "msg_nogold_txt")) << test.name;
            EXPECT_EQ(textOf("m_pButtonConfirm"), text("msg_nogold_btn")) << test.name;
            EXPECT_FALSE(isShown("m_pText_icon")) << test.name << ": a player short of it is not shown the price";
            shot("messagebox-gold-short-told");
            tap("m_pButtonConfirm");
            break;
        }
        case Met::Asked:
        case Met::AskedWithoutPrice:
        case Met::AskedThenTipped:
            ASSERT_TRUE(isBoxOpen()) << test.name;
            // Here paid == 1 stands for a player who has the price. With 99 food the question is
            // asked but no price is shown; with priceOnlyWhenShort and 100 gold the player could
            // pay, and the price is still left out.
            EXPECT_EQ(isShown("m_pText_icon"), test.met != Met::AskedWithoutPrice && test.paid == 1)
                << test.name << ": the price shows to a player with it";
            tap("m_pButtonConfirm");
            step();
            // Compares two truths, so it also fails when a tip turns up in a row that expects
            // none, for example after an ordinary payment.
            EXPECT_EQ(isOpen<CSystemTip>() && visibleTexts() == std::vector<std::string>{text("ui_msg_nocost")},
                      test.met == Met::AskedThenTipped)
                << test.name;
            break;
        }
        step();
        EXPECT_EQ(paid, test.paid) << test.name;
        EXPECT_EQ(short_, test.short_) << test.name;
        // The holding does not change between asking and tapping in these rows, so shortOk has no
        // occasion to run. The next test covers the case where it does.
        EXPECT_EQ(shortOk, 0) << test.name;
        EXPECT_FALSE(isBoxOpen()) << test.name;
        // Gives a tip from this row time to go. The row after the tipped one expects no tip, and
        // one still on screen would fail it.
        advance(3s);
    }
}

// The box that tells a player of the shortfall carries the price, and an OK once the gold has come runs the place's
// own step for it, not the payment.
TEST_F(MessageBoxTest, AnOkInTheShortBoxOnceTheGoldHasComeRunsThePlacesStepForIt)
{
    GetMainPlayer()->setValue(AttributeNumber::Gold, 99);
    int paid = 0, shortOk = 0;
    ask(
        {}, {.gold = 100, .shortOk = [&] { ++shortOk; }}, [&] { ++paid; }, nullptr, GoldShortBox{});
    step();
    // Stops the test unless the shortage box is the one on screen; otherwise the tap below would
    // only try an ordinary confirm. The gold then rises from 99 to the price of 100 while the box
    // is open, so the tap is judged by the new holding.
    ASSERT_EQ(textOf("m_pTextshuoming"), text("msg_nogold_txt"));
    GetMainPlayer()->setValue(AttributeNumber::Gold, 100);
    tap("m_pButtonConfirm");
    EXPECT_EQ(std::pair(paid, shortOk), std::pair(0, 1));
}

// Only the no button runs the declined step. Closing the box, or saying yes with 100 gold against
// 300, runs neither function, so a caller cannot count on hearing one of the two.
TEST_F(MessageBoxTest, TheTwoButtonGoldSpendPaysOnYesAndDeclinesOnNoOnly)
{
    const GoldWords words{.textId = "attackui_shortarmycue_info",
                          .buttonId = "attackui_shortarmycue_button_imdtxt",
                          .noButtonId = "attackui_shortarmycue_button_force"};
    const struct {
        int64_t held;
        const char* answer;
        int paid, declined;
    } cases[] = {
        {1000, "m_pButtonYes", 1, 0},
        {1000, "m_pButtonNo", 0, 1},
        {1000, "m_pBtnClose", 0, 0},
        {100, "m_pButtonYes", 0, 0},
    };
    for (const auto& test : cases) {
        GetMainPlayer()->setValue(AttributeNumber::Gold, test.held);
        int paid = 0, declined = 0;
        ask(
            words, {.gold = 300}, [&] { ++paid; }, [&] { ++declined; });
        step();
        ASSERT_TRUE(isShown("m_pButtonNo")) << test.answer;
        EXPECT_EQ(textOf("m_pTextshuoming"), text(words.textId));
        // Beside a price the yes button's title is in the separate label m_pTextBtn, not on the
        // button itself.
        EXPECT_EQ(textOf("m_pTextBtn"), text(words.buttonId)) << "yes names itself beside the price";
        EXPECT_EQ(textOf("m_pButtonNo"), text(words.noButtonId));
        // The question and the price read the same in the row that holds only 100. Unlike the
        // one-button box, this one does not swap its words for a player who is short.
        EXPECT_EQ(textOf("m_pText_icon"), "300");
        shot("messagebox-gold-two-buttons");
        tap(test.answer);
        EXPECT_EQ(paid, test.paid) << test.answer;
        // The box reports its closing after the answer as well, so a helper that took that closing
        // for a refusal would count a decline after a yes, or two after a no.
        EXPECT_EQ(declined, test.declined) << test.answer << ": the box's closing after an answer declines nothing";
        step();
        EXPECT_FALSE(isShown("m_pButtonNo"));
    }
}

// With layoutTitleWithPrice the named buttonId is used only when there is no price: at 0 the
// button reads ui_msg_quit_btn, at 200 it keeps the layout's title. askWhenFree is needed because
// at 0 no box would open otherwise.
TEST_F(MessageBoxTest, AGoldSpendCanLeaveTheLayoutsTitleOnItsButton)
{
    GetMainPlayer()->setValue(AttributeNumber::Gold, 1000);
    for (const int64_t gold : {0, 200}) {
        int paid = 0;
        ask({.textId = "guild_msg_donate_cleancd",
             .buttonId = "ui_msg_quit_btn",
             .askWhenFree = true,
             .layoutTitleWithPrice = true},
            {.gold = gold}, [&] { ++paid; });
        step();
        EXPECT_EQ(textOf("m_pButtonConfirm"), gold ? text("ui_msg_btn_confirm") : text("ui_msg_quit_btn")) << gold;
        tap("m_pButtonConfirm");
        EXPECT_EQ(paid, 1);
        step();
    }
}

TEST_F(MessageBoxTest, ACountdownStopsAtZero)
{
    auto param = request<ConfirmParam>("The gates close soon.");
    param.countdown = 3;
    boxes().showConfirm(param, recordInto(heard));
    // Half a second moves the readings away from the moments when the number changes. They fall at
    // 0.5, 1.5, 2.5, 3.5 and 4.5 seconds and expect 3, 2, 1, 0 and 0, the last proving that the
    // count does not run below zero.
    advance(0.5s);
    for (const uint32_t seconds : {3, 2, 1, 0, 0}) {
        EXPECT_EQ(textOf("m_pTextOne"), "Time left: " + FormateDateTime(seconds));
        advance(1s);
    }
    // Running out is no answer: the box neither confirms nor closes by itself.
    EXPECT_EQ(heard, Heard{});
}

// With autoClose on, the no button gives 2 and then 3 for the closing. With it off, yes gives only
// 1, the box stays, and neither a tap outside nor the back key closes it or reports.
TEST_F(MessageBoxTest, ATwoButtonBoxReportsItsAnswerAndThenItsClosing)
{
    auto param = request<TwoButtonParam>("Leave the league?");
    boxes().showConfirm(param, recordInto(heard));
    tap("m_pButtonNo");
    EXPECT_EQ(heard, (Heard{2, 3}));
    step();

    heard.clear();
    param.autoClose = false;
    boxes().showConfirm(param, recordInto(heard));
    tap("m_pButtonYes");
    tapOutside();
    pressBack();
    EXPECT_EQ(heard, Heard{1});
    EXPECT_TRUE(isBoxOpen());
}

TEST_F(MessageBoxTest, AFollowUpQuestionStaysOpenAndTheFirstHearsNoMore)
{
    Heard first;
    // The label is captured by value and is long enough to need its own heap memory in common
    // string implementations. Reading it after the second box has been opened checks that the
    // running callback was not destroyed when the new request took its place; -1 would mark a
    // spoiled capture.
    boxes().showConfirm(request<TwoButtonParam>("First"), [&, label = std::string(64, 'x')](eMessageBoxEvent event) {
        boxes().showConfirm(request<TwoButtonParam>("Second"), recordInto(heard));
        first.push_back(label.size() == 64 ? static_cast<int>(event) : -1);
    });
    tap("m_pButtonYes");
    step();
    EXPECT_EQ(textOf("m_pTextshuoming"), "Second");
    tap("m_pButtonNo");
    // The first callback gets its answer but not the 3 that normally follows, as the box now
    // belongs to the second question.
    EXPECT_EQ(first, Heard{1});
    EXPECT_EQ(heard, (Heard{2, 3}));
}

// The first request sets red text and turns autoClose off; the second sets neither. Whatever the
// second leaves alone has to return to its default, and not to the value the first one left
// behind.
TEST_F(MessageBoxTest, AReusedTwoButtonBoxKeepsNothingOfTheLastRequest)
{
    TextInfo alarm;
    alarm.color = engine::kRed;
    alarm.hasColor = true;
    auto first = request<TwoButtonParam>("");
    first.content = &alarm;
    first.autoClose = false;
    Heard dropped;
    boxes().showConfirm(first, recordInto(dropped));

    auto second = request<TwoButtonParam>("Hire a second builder for two days?");
    second.yesText = entry("Hire");
    // A missing text for no falls back to the usual cancel title.
    second.noText = nullptr;
    BoxGoldForTests::set(second.gold, 1250, true);
    boxes().showConfirm(second, recordInto(heard));
    shot("messagebox-two-buttons");
    EXPECT_TRUE(isShown("m_pText_icon") && isShown("m_pTextBtn") && isShown("icon_currency_gold_common_4"));
    EXPECT_EQ(textOf("m_pText_icon"), "1,250");
    EXPECT_EQ(control<engine::Button>("m_pButtonYes").getTitleText(), "");
    EXPECT_EQ(textOf("m_pButtonNo"), text("ui_msg_btn_cancel"));
    EXPECT_NE(control<engine::Text>("m_pTextshuoming").getTextColor(), engine::kRed);
    // If autoClose had stayed off from the first request, this tap would end the game instead of
    // reporting 3.
    tap("m_pBtnClose");
    EXPECT_EQ(heard, Heard{3});
    // A two-button request that is replaced hears nothing, whereas an ordinary confirm that is
    // replaced hears 3.
    EXPECT_EQ(dropped, Heard{});
    step();

    boxes().showConfirm(second, recordInto(heard));
    tap("m_pButtonYes");
    EXPECT_EQ(heard, (Heard{3, 3})) << "yes without the gold only closes the box";
}

// The first answer is 0 and the last is 2, whatever the count, and 1 exists only with a middle
// answer: of two answers "Leave" gives 2, not 1. Two answers use labels 3 and 4, three use the
// lower numbers, and a fourth answer is dropped. The closing 3 follows in each case.
TEST_F(MessageBoxTest, AChoiceBoxNumbersItsAnswersFromBothEnds)
{
    const struct {
        ChoiceButonParam param;
        const char* label;
        int answer;
    } cases[] = {
        {choice({"Plunder", "Leave"}), "m_pText_3", 0},
        {choice({"Plunder", "Leave"}), "m_pText_4", 2},
        {choice({"Plunder", "Wait", "Leave", "Ignored"}), "m_pText_1", 1},
        {choice({"Plunder", "Wait", "Leave"}), "m_pText_2", 2},
    };
    for (const auto& test : cases) {
        heard.clear();
        boxes().showChoice(test.param, recordInto(heard));
        shot("messagebox-choice");
        // The name belongs to the text, while the tap goes to the widget that holds it.
        tap(control(test.label).getParent());
        step();
        EXPECT_EQ(heard, (Heard{test.answer, 3}));
    }
}

TEST_F(MessageBoxTest, AChoiceAskedFromAChoiceShowsOnlyItsOwnAnswers)
{
    // Three answers and two answers use different buttons, so going from one to the other shows
    // whether the earlier set gets hidden.
    boxes().showChoice(choice({"a", "b", "c"}), [&](eMessageBoxChoiceEvent) {
        boxes().showChoice(choice({"d", "e"}), recordInto(heard));
    });
    tap("m_pBtn_1");
    step();
    EXPECT_FALSE(isShown("m_pBtn_0") || isShown("m_pBtn_1") || isShown("m_pBtn_2"));
    EXPECT_EQ(textOf("m_pText_4"), "e");

    // A single answer brings up neither button of the pair, and the null callback has to survive
    // the closing by the back key. The list is still empty afterwards, so the "d", "e" question
    // was replaced without hearing anything.
    boxes().showChoice(choice({"alone"}), nullptr);
    EXPECT_FALSE(isShown("m_pBtn_3") || isShown("m_pBtn_4"));
    pressBack();
    EXPECT_EQ(heard, Heard{});
    EXPECT_FALSE(isOpen<CMessageBoxChoiceEx>());
}

} // namespace
