/*
 * Shows a message with one button, optionally with a countdown, an icon or a price. `setParam`
 * only stores the request; `initControls` puts it into the controls that `bindController` has
 * found, so the request must be stored first. An answer or a closing takes `m_callback` out of the
 * box before calling it, so a request gets one report.
 */
#include "UI/framework/messagebox/CMessageBoxConfirm.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/MessageBoxParts.h"
#include "base/DelayCaller.h"
#include "base/Formatting.h"

using namespace engine;

void CMessageBoxConfirm::setParam(const ConfirmParam& param, MessageBoxCallback callback)
{
    m_param = param;
    m_callback = std::move(callback);
}

void CMessageBoxConfirm::closeDlg()
{
    // Does nothing while the box is hidden, so callers need not check first.
    if (isVisible())
        closeUI();
}

void CMessageBoxConfirm::bindController(const Finder&, const BindByName& onClick, const BindByPtr&)
{
    Node* root = getRootNode();
    if (!root)
        return;
    root->setName(kRootName);
    root->setUserObject(makeRef<Link>(this));

    FindControllerAndLinkPtr("m_pButtonConfirm", &m_pButtonConfirm);
    FindControllerAndLinkPtr(messagebox::kMessageName, &m_pTextshuoming);
    FindControllerAndLinkPtr(messagebox::kGoldIconName, &m_icon);
    FindControllerAndLinkPtr(messagebox::kCostName, &m_pText_icon);
    FindControllerAndLinkPtr("m_pTextOne", &m_pTextOne);
    FindControllerAndLinkPtr("m_pimgScience_time", &m_pimgScience_time);
    onClick("m_pButtonConfirm", [this] { this->onClick(eMessageBoxEvent::Confirm); });
}

void CMessageBoxConfirm::initControls()
{
    messagebox::showMessage(m_pTextshuoming, m_param.content);
    // `touchClose` turns on both flags, `closable` alone only the second.
    messagebox::setWaysOut(Finder(m_reader), m_param.touchClose, m_param.touchClose || m_param.closable,
                           [this] { closeUI(); });

    const bool countsDown = m_param.countdown != 0;
    safeVisible(m_pimgScience_time, countsDown);
    safeVisible(m_pTextOne, countsDown);
    if (countsDown)
        updateTime();

    // Must come after the message and the countdown: for a player short of gold, `showCost`
    // replaces the one and hides the other.
    if (m_param.gold.price() > 0)
        showCost();
    else
        showIconOrButtonText();
    layOut(getRootNode());
}

void CMessageBoxConfirm::showIconOrButtonText()
{
    safeVisible(m_icon, m_param.iconImage != nullptr);
    safeVisible(m_pText_icon, m_param.iconImage && m_param.iconText);
    // The button's own text is used only without an image; with one, the request's icon text is
    // shown instead.
    if (!m_param.iconImage) {
        if (m_param.buttonText)
            m_param.buttonText->applyTo(m_pButtonConfirm);
        return;
    }

    if (m_icon) {
        // A new picture may bring its own size, so the size from the layout is put back
        // afterwards.
        const Size size = m_icon->getContentSize();
        m_icon->setPicture(m_param.iconImage);
        m_icon->setContentSize(size);
    }
    if (m_param.iconText)
        m_param.iconText->applyTo(m_pText_icon);
}

void CMessageBoxConfirm::showCost()
{
    // Three outcomes: no answer leaves the controls as they are, true shows the price, and false
    // turns the box into a notice that gold is lacking.
    const std::optional<bool> affordable = m_param.gold.affordable();
    if (!affordable)
        return;
    if (*affordable) {
        if (m_param.buttonTextWithCost && m_param.buttonText)
            m_param.buttonText->applyTo(m_pButtonConfirm);
        // A confirm box built for a player short of the price says so in its own words (below); its cost is plain.
        TextConfigManager::singleton()->getAndSetToUI("build_create_ui_btn_once_white", m_pText_icon,
                                                      m_param.gold.price());
        return;
    }

    const TextConfigManager& texts = *TextConfigManager::singleton();
    texts.getConfig("msg_nogold_txt").applyTo(m_pTextshuoming);
    texts.getConfig("msg_nogold_btn").applyTo(m_pButtonConfirm);
    texts.getAndSetToUI("msg_nogold_btn", m_pText_icon, m_param.gold.price());
    for (Node* control : std::initializer_list<Node*>{m_icon, m_pText_icon, m_pTextOne, m_pimgScience_time})
        safeVisible(control, false);
}

void CMessageBoxConfirm::updateTime()
{
    if (!m_pTextOne)
        return;
    TextConfigManager::singleton()->getAndSetToUI("item_pop_lasttime", m_pTextOne, FormateDateTime(m_param.countdown));
    // A countdown of 2 shows 2, 1 and 0 a second apart and then stops. Reaching zero neither
    // closes the box nor answers it.
    if (m_param.countdown != 0) {
        --m_param.countdown;
        m_pTextOne->runAction(act::callAfter(1.0, [this] { updateTime(); }));
    }
}

void CMessageBoxConfirm::onClick(eMessageBoxEvent answer)
{
    const bool mustPay = answer == eMessageBoxEvent::Confirm && m_param.gold.checked();
    if (mustPay && !m_param.gold.affordable().value_or(true)) {
        // Copied because `onClose` resets `m_param`. The callback stays in place here, so the
        // request hears `Closed` and not `Confirm`.
        const BoxGold gold = m_param.gold;
        closeUI();
        gold.offerGold();
        return;
    }

    // Taken out before closing, or `onClose` would report `Closed` ahead of the answer.
    const MessageBoxCallback callback = std::exchange(m_callback, nullptr);
    closeUI();
    if (callback)
        callback(answer);
}

void CMessageBoxConfirm::onClose()
{
    // The callback comes last, because it may ask the next question through this very box.
    const MessageBoxCallback callback = std::exchange(m_callback, nullptr);
    // Reset before the callback runs, since a request that it stores through `setParam` would
    // otherwise be wiped.
    m_param = {};
    if (m_multi) {
        // Release is put off because this method is still running on the box.
        const auto destroy = [this] { CMessageBoxMgr::singleton()->releaseExtraBox(this); };
        DelayCaller::callOnce(this, destroy, 1);
    }
    if (callback)
        callback(eMessageBoxEvent::Closed);
}
