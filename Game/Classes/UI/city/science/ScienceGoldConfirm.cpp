/*
 * Puts a confirmation box between the player and a gold payment, and uses it to finish the running
 * research.
 */
#include "UI/city/science/ScienceGoldConfirm.h"

#include "UI/city/science/ScienceRules.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"
#include "data/science/CScienceManager.h"

void confirmGoldPrice(int64_t price, std::function<void()> pay)
{
    if (price == 0) {
        pay();
        return;
    }
    TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo content = texts.getConfig("mesbox_use_gold_research_check");
    // The text is changed in a local copy of the entry. The parameter block only points at that
    // copy, so the pointer is good only until this function returns.
    content.text = tableText("mesbox_use_gold_research_check", price);
    ConfirmParam param;
    param.reset();
    param.content = &content;
    param.buttonText = texts.tryGetConfig("item_pop_btn_01");
    param.gold = price;
    param.checkGold = true;
    // The payment is moved into the callback because the answer may come after this function has
    // ended. Any result other than Confirm drops it unpaid.
    CMessageBoxMgr::singleton()->showConfirm(param, [pay = std::move(pay)](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            pay();
    });
}

void confirmGoldSpeedUp()
{
    // The price is worked out once, from the time left at this moment; the request itself carries
    // no price.
    const int price = getGoldCostData(AttributeNumber::ResearchTime, CScienceManager::singleton()->getEndingTime());
    confirmGoldPrice(price, [] { CScienceManager::singleton()->sendGoldSpeedUp(); });
}
