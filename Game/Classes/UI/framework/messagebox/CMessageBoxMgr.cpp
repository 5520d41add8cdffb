/*
 * Turns each request for a message box into a dialog on screen. Plain confirm requests take turns
 * in one shared box, while boxes of their own are kept in a list in the order they were opened.
 * Two-button and choice requests pass straight to their dialog classes.
 */
#include "UI/framework/messagebox/CMessageBoxMgr.h"

#include "UI/framework/messagebox/CMessageBoxChoice.h"
#include "UI/framework/messagebox/CMessageBoxChoiceEx.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "base/ServerStores.h"
#include "config/text/TextConfigManager.h"
#include "data/shop/CGiftPackManager.h"

#include <algorithm>

CMessageBoxMgr* CMessageBoxMgr::singleton()
{
    // Created on the first call and kept until the process ends, so the boxes it owns are not
    // destroyed by static clean-up.
    static auto* const manager = new CMessageBoxMgr;
    return manager;
}

CMessageBoxMgr::CMessageBoxMgr() : m_sharedBox(std::make_unique<CMessageBoxConfirm>()) {}

// Defined here because destroying the owned boxes needs the complete CMessageBoxConfirm, which the
// header only forward-declares.
CMessageBoxMgr::~CMessageBoxMgr() = default;

CMessageBoxConfirm* CMessageBoxMgr::showConfirm(const ConfirmParam& param, MessageBoxCallback callback, bool multi)
{
    if (multi)
        return showMultiConfirmBox(param, std::move(callback));
    // Closing comes before setParam, which replaces the old callback silently: in the other order
    // the earlier caller would not hear `Closed`.
    m_sharedBox->closeDlg();
    m_sharedBox->setParam(param, std::move(callback));
    m_sharedBox->showUI();
    return m_sharedBox.get();
}

CMessageBoxConfirm* CMessageBoxMgr::showMultiConfirmBox(const ConfirmParam& param, MessageBoxCallback callback)
{
    // Boxes of their own pile up as fast as the server asks. Past the most that may wait, the oldest still open gives
    // way, its callback hearing that it closed, so that the newest question is the one that stands.
    if (openExtraBoxes() >= kMostWaiting) {
        const auto oldest = std::ranges::find_if(m_extraBoxes, [](const auto& extra) { return extra->isVisible(); });
        (*oldest)->closeDlg();
    }
    // The list holds pointers, so the box stays at its address when the vector grows.
    CMessageBoxConfirm* box = m_extraBoxes.emplace_back(std::make_unique<CMessageBoxConfirm>()).get();
    box->setParam(param, std::move(callback));
    box->setMulti(true);
    box->showUI();
    return box;
}

size_t CMessageBoxMgr::openExtraBoxes() const
{
    // A closed box can still be in the list until releaseExtraBox removes it, so visible boxes are
    // counted, not entries.
    return static_cast<size_t>(
        std::ranges::count_if(m_extraBoxes, [](const auto& extra) { return extra->isVisible(); }));
}

void CMessageBoxMgr::releaseExtraBox(const CMessageBoxConfirm* box)
{
    // A box that is not in the list, such as the shared one, is left alone. After a match the
    // caller's pointer is dangling.
    std::erase_if(m_extraBoxes, [box](const auto& extra) { return extra.get() == box; });
}

void CMessageBoxMgr::showConfirm(const std::string& textId, const MessageBoxCallback& callback,
                                 const std::string& buttonTextId)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = texts.tryGetConfig(textId);
    param.buttonText = texts.tryGetConfig(buttonTextId.empty() ? "item_pop_btn_01" : buttonTextId);
    showConfirm(param, callback);
}

void CMessageBoxMgr::showConfirm(const TwoButtonParam& param, MessageBoxCallback callback)
{
    CMessageBoxChoice::showUI(false, {.param = param, .callback = std::move(callback)});
}

void CMessageBoxMgr::showChoice(const ChoiceButonParam& param, MessageBoxChoiceCallback callback)
{
    CMessageBoxChoiceEx::showUI(false, {.param = param, .callback = std::move(callback)});
}

void CMessageBoxMgr::buyGold()
{
    if (!CGiftPackManager::singleton()->getAllInfo().empty())
        CGiftPackUI::showUI();
}

void CMessageBoxMgr::buyResource(AttributeNumber attribute)
{
    // The attribute is captured by value because the answer arrives after this function has
    // returned.
    const auto onAnswer = [attribute](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            CBuyResourceUI::showUI(false, {.attribute = attribute});
    };
    showConfirm("mesbox_buy_resource", onAnswer, "ui_msg_quit_btn");
}
