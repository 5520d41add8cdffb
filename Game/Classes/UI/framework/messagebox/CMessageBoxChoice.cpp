/*
 * Shows a yes/no question and checks the price before a yes goes out. The box is reused, so the
 * looks read in `bindController` are put back by `setParam` before each request writes its own.
 * Clicks go through `onClick`, which either passes the answer to the base class or closes the box
 * and offers gold.
 */
#include "UI/framework/messagebox/CMessageBoxChoice.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"

using namespace engine;

void CMessageBoxChoice::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pButtonYes, "m_pButtonYes");
    find(m_pButtonNo, "m_pButtonNo");
    find(m_pTextshuoming, messagebox::kMessageName);
    find(m_pText_icon, messagebox::kCostName);
    find(m_goldIcon, messagebox::kGoldIconName);
    find(m_pTextBtn, "m_pTextBtn");
    onClick("m_pButtonYes", [this] { this->onClick(eMessageBoxEvent::Confirm); });
    onClick("m_pButtonNo", [this] { this->onClick(eMessageBoxEvent::No); });

    using messagebox::lookOf;
    m_layoutLooks = {lookOf(m_pButtonYes), lookOf(m_pButtonNo), lookOf(m_pTextshuoming), lookOf(m_pTextBtn)};
}

void CMessageBoxChoice::setParam(const TwoButtonParam& param, MessageBoxCallback callback)
{
    takeRequest(std::move(callback), param.autoClose);
    m_gold = param.gold;
    restoreLayoutTexts();
    onParam(param);
    layOut(getRootNode());
}

void CMessageBoxChoice::restoreLayoutTexts()
{
    m_layoutLooks.yes.applyTo(m_pButtonYes);
    m_layoutLooks.no.applyTo(m_pButtonNo);
    m_layoutLooks.message.applyTo(m_pTextshuoming);
    m_layoutLooks.costCaption.applyTo(m_pTextBtn);
}

void CMessageBoxChoice::onParam(const TwoButtonParam& param)
{
    const bool hasCost = param.gold.price() > 0;
    for (Node* control : std::initializer_list<Node*>{m_goldIcon, m_pText_icon, m_pTextBtn})
        safeVisible(control, hasCost);

    // With a cost, the text for yes goes to the caption beside the price and the button keeps its
    // layout text.
    if (param.yesText && hasCost)
        param.yesText->applyTo(m_pTextBtn);
    else if (param.yesText)
        param.yesText->applyTo(m_pButtonYes);
    // This asks whether the optional holds an answer, not whether that answer is yes: a price
    // beyond the player's means is written too.
    if (hasCost && param.gold.affordable())
        messagebox::showCost(m_pText_icon, param.gold.price(), param.gold.paidIn());

    if (param.noText)
        param.noText->applyTo(m_pButtonNo);
    messagebox::showMessage(m_pTextshuoming, param.content);
}

void CMessageBoxChoice::onClick(eMessageBoxEvent event)
{
    const bool mustPay = event == eMessageBoxEvent::Confirm && m_gold.checked() && m_gold.price() > 0;
    if (mustPay && !m_gold.affordable().value_or(true)) {
        // Copied first, because closing reports `Closed`, and that callback may put a new request
        // with another price into this box.
        const BoxGold gold = m_gold;
        close();
        gold.offerGold();
        return;
    }
    answer(event);
}
