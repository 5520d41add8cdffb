#include "UI/framework/messagebox/GoldSpend.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"

// The one maker of a box's gold, a friend of BoxGold that nothing else declares.
BoxGold boxGoldOf(const GoldSpend& spend);

BoxGold boxGoldOf(const GoldSpend& spend)
{
    BoxGold gold;
    gold.m_price = spend.gold;
    gold.m_checked = spend.checkGold;
    gold.m_paidIn = spend.paidIn;
    gold.m_shortTip = spend.shortTip;
    gold.m_whenShort = spend.whenShort;
    return gold;
}

namespace {

/// Tells a player short of the price so, and offers what `gold` offers.
void meetShortPlayer(const GoldSpend& spend, const BoxGold& gold)
{
    if (!spend.shortTextId || spend.shortTip) {
        gold.offerGold();
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = &texts.getConfig(spend.shortTextId);
    if (const TextInfo* button = texts.tryGetConfig("msg_nogold_btn"))
        param.buttonText = button;
    param.touchClose = spend.tapOutsideCloses;
    CMessageBoxMgr::singleton()->showConfirm(param, [gold](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            gold.offerGold();
    });
}

bool isShort(const BoxGold& gold)
{
    return gold.price() > 0 && !gold.affordable().value_or(true);
}

} // namespace

void spendGoldUnasked(const GoldSpend& spend, std::function<void()> pay)
{
    const BoxGold gold = boxGoldOf(spend);
    if (!gold.affordable())
        return;
    if (isShort(gold))
        meetShortPlayer(spend, gold);
    else if (pay)
        pay();
}

void askToSpendGold(const GoldSpend& spend, std::function<void()> pay, std::function<void()> declined)
{
    if (spend.gold == 0 && !spend.askWhenFree) {
        pay();
        return;
    }
    const BoxGold gold = boxGoldOf(spend);
    const bool metAtOnce = spend.shortTextId || (spend.shortTip && spend.shortTipAtOnce);
    if (metAtOnce && spend.checkGold && isShort(gold)) {
        meetShortPlayer(spend, gold);
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo question = texts.getConfig(spend.textId);
    question.text = spend.filledText.empty() ? tableText(spend.textId, spend.gold) : spend.filledText;
    if (spend.noButtonId) {
        TwoButtonParam param;
        param.content = &question;
        if (const TextInfo* yes = texts.tryGetConfig(spend.buttonId))
            param.yesText = yes;
        if (const TextInfo* no = texts.tryGetConfig(spend.noButtonId))
            param.noText = no;
        param.gold = gold;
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
    if (const TextInfo* button = texts.tryGetConfig(spend.buttonId))
        param.buttonText = button;
    param.gold = gold;
    param.buttonTextWithCost = !spend.layoutTitleWithPrice;
    param.countdown = spend.countdown;
    param.touchClose = spend.tapOutsideCloses;
    CMessageBoxMgr::singleton()->showConfirm(
        param, [pay = std::move(pay), declined = std::move(declined)](const eMessageBoxEvent& event) {
            if (event == eMessageBoxEvent::Confirm) {
                if (pay)
                    pay();
            } else if (declined) {
                declined();
            }
        });
}
