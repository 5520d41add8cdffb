#include "UI/framework/messagebox/GoldSpend.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"

void askToSpendGold(const GoldSpend& spend, std::function<void()> pay, std::function<void()> declined)
{
    if (spend.gold == 0 && !spend.askWhenFree) {
        pay();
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
        param.gold.m_price = spend.gold;
        param.gold.m_checked = spend.checkGold;
        param.gold.m_whenShort = spend.whenShort;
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
    param.gold.m_price = spend.gold;
    param.gold.m_checked = spend.checkGold;
    param.gold.m_whenShort = spend.whenShort;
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
