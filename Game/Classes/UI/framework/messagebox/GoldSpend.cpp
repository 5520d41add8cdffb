/*
 * Decides what happens when a screen wants to spend gold: pay at once, ask first, or meet a player
 * who is short of the price. Asks register themselves in one list on construction. askToSpendGold
 * then combines an ask's fixed words with the call's own numbers, builds the box request and hands
 * it to CMessageBoxMgr, with `pay` or the gold offer waiting in the callback.
 */
#include "UI/framework/messagebox/GoldSpend.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"

// The one maker of a box's gold, a friend of BoxGold that nothing else declares.
BoxGold boxGoldOf(int64_t price, bool checked, const char* shortTip, const GoldSpend& spend);

// Price and check are passed apart from the spend because they can differ from it: a question may
// show 0 for a price of 100, and the short player's box is checked whatever the ask says.
BoxGold boxGoldOf(int64_t price, bool checked, const char* shortTip, const GoldSpend& spend)
{
    BoxGold gold;
    gold.m_price = price;
    gold.m_checked = checked;
    gold.m_paidIn = spend.paidIn;
    gold.m_shortTip = shortTip;
    gold.m_whenShort = spend.whenShort;
    return gold;
}

namespace {

// A local static, since asks at namespace scope in different source files are constructed in no
// fixed order. The first to register creates the list, which therefore also outlives them at exit.
std::vector<const GoldAsk*>& asks()
{
    static std::vector<const GoldAsk*> registered;
    return registered;
}

BoxGold boxGoldOf(const GoldAsk& ask, const GoldSpend& spend)
{
    return boxGoldOf(spend.gold, ask.words.checkGold, ask.words.shortTip, spend);
}

bool isShort(const BoxGold& gold)
{
    // Before there is a player nobody counts as short. With a price of 50, holding 30 is short and
    // holding 50 is not; a price of 0 is not short either.
    return gold.price() > 0 && !gold.affordable().value_or(true);
}

/// Shows the ask's box for a player short of the price: with the price, the box itself tells the player so.
void showShortBox(const GoldAsk& ask, const GoldSpend& spend)
{
    const GoldShortBox& box = *ask.toShort;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo question = texts.getConfig(box.textId);
    question.text = tableText(box.textId, spend.gold);
    ConfirmParam param;
    param.content = &question;
    if (const TextInfo* button = texts.tryGetConfig(box.buttonId))
        param.buttonText = button;
    param.touchClose = box.tapOutsideCloses;
    if (box.withPrice) {
        // With the check on, an OK without enough gold is dealt with by the box itself, so a
        // Confirm that reaches the callback means the price is now held.
        param.gold = boxGoldOf(spend.gold, true, ask.words.shortTip, spend);
        CMessageBoxMgr::singleton()->showConfirm(param, [ok = spend.shortOk](const eMessageBoxEvent& event) {
            if (event == eMessageBoxEvent::Confirm && ok)
                ok();
        });
        return;
    }
    // The request carries no price here, so the callback offers the gold. It holds its own copy of
    // the BoxGold because the spend may be gone by then.
    CMessageBoxMgr::singleton()->showConfirm(param, [gold = boxGoldOf(ask, spend)](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            gold.offerGold();
    });
}

/// Meets a player short of the price: the ask's own box, else what the box's gold offers.
void meetShortPlayer(const GoldAsk& ask, const GoldSpend& spend)
{
    if (ask.toShort)
        showShortBox(ask, spend);
    else
        boxGoldOf(ask, spend).offerGold();
}

} // namespace

GoldAsk::GoldAsk(const char* place_, GoldWords words_, std::optional<GoldShortBox> toShort_)
    : place(place_), words(words_), toShort(toShort_)
{
    asks().push_back(this);
}

GoldAsk::~GoldAsk()
{
    std::erase(asks(), this);
}

const std::vector<const GoldAsk*>& everyGoldAsk()
{
    return asks();
}

void askToSpendGold(const GoldAsk& ask, const GoldSpend& spend, std::function<void()> pay,
                    std::function<void()> declined)
{
    const GoldWords& words = ask.words;
    if (words.unasked) {
        const BoxGold gold = boxGoldOf(ask, spend);
        // This tests whether there is an answer at all, not whether it is yes: a player who is
        // short gives an optional holding false, which passes on to the next test.
        if (!gold.affordable())
            return;
        if (isShort(gold))
            meetShortPlayer(ask, spend);
        else if (pay)
            pay();
        return;
    }
    if (spend.gold == 0 && !words.askWhenFree) {
        pay();
        return;
    }
    // Without one of these three reasons a short player still gets the question, and the check
    // comes on confirming. With `toShort` set, a price of 100 and 40 held, the short box opens
    // instead.
    const bool metAtOnce = ask.toShort || (words.shortTip && words.shortTipAtOnce) || words.priceOnlyWhenShort;
    if (metAtOnce && words.checkGold && isShort(boxGoldOf(ask, spend))) {
        meetShortPlayer(ask, spend);
        return;
    }
    // A question that names no price to a player who holds it asks as a free one does.
    const int64_t shown = words.priceOnlyWhenShort ? 0 : spend.gold;
    const BoxGold gold = boxGoldOf(shown, words.checkGold, words.shortTip, spend);
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo question = texts.getConfig(words.textId);
    question.text = spend.filledText.empty() ? tableText(words.textId, spend.gold) : spend.filledText;
    if (words.noButtonId) {
        TwoButtonParam param;
        // A pointer to a local is enough, since the request is read before showConfirm returns.
        param.content = &question;
        // An id without an entry keeps the record's default text; assigning the null would leave
        // the layout's text instead.
        if (const TextInfo* yes = texts.tryGetConfig(words.buttonId))
            param.yesText = yes;
        if (const TextInfo* no = texts.tryGetConfig(words.noButtonId))
            param.noText = no;
        param.gold = gold;
        // `declined` waits for No by name, because `Closed` can follow an answer and would
        // otherwise run it after `pay`.
        CMessageBoxMgr::singleton()->showConfirm(
            param, [pay = std::move(pay), declined = std::move(declined)](const eMessageBoxEvent& event) {
                if (event == eMessageBoxEvent::Confirm && pay)
                    pay();
                else if (event == eMessageBoxEvent::No && declined)
                    declined();
            });
        return;
    }
    ConfirmParam param;
    param.content = &question;
    if (const TextInfo* button = texts.tryGetConfig(words.buttonId))
        param.buttonText = button;
    param.gold = gold;
    param.buttonTextWithCost = !words.layoutTitleWithPrice;
    param.countdown = spend.countdown;
    param.touchClose = words.tapOutsideCloses;
    CMessageBoxMgr::singleton()->showConfirm(
        param, [pay = std::move(pay), declined = std::move(declined)](const eMessageBoxEvent& event) {
            // The test for `pay` is nested so that a Confirm with an empty `pay` does not fall
            // through to `declined`.
            if (event == eMessageBoxEvent::Confirm) {
                if (pay)
                    pay();
            } else if (declined) {
                declined();
            }
        });
}
