/*
 * Lets the player type a new lord name and sends it as a rename request. bindController swaps the
 * layout's text field for an edit box and keeps the text ids that initData and the edit callbacks
 * later fill with numbers. Confirming cleans the name, checks its length, then either sends it at
 * once for an item payment or goes through the gold question first. The reply comes back through
 * the listener that initData registers and onClose removes, and its result decides whether the
 * dialog closes or stays open for another try.
 */
#include "UI/role/ChangeRoleNameUI.h"

#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/text/EditBoxEx.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/role/RenameRules.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"

using namespace engine;

namespace {

constexpr const char* kFieldBackground = "resource/ui/image/aui_resource_17.png";

// An id without a table entry leaves secondLine null, and the tip is still shown. Otherwise
// secondLine points at the table's own text, not at a copy.
void showTip(const char* textId)
{
    SysTipInfo info;
    const TextInfo* const entry = TextConfigManager::singleton()->tryGetConfig(textId);
    info.secondLine = entry ? &entry->text : nullptr;
    info.duration = 2.0f;
    CSystemTip::show(info);
}

void sendRename(CMSG_CHANGE_NAME_REQUEST::Payment payment, int32_t itemId, const std::string& name)
{
    CMSG_CHANGE_NAME_REQUEST request;
    request.payment = payment;
    request.itemId = itemId;
    request.name = name;
    sendMessage(request);
}

} // namespace

void ChangeRoleNameUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextBtntext1, "m_pTextBtntext1");
    fillText(m_pTextBtntext1);
    fillText(find.optional<Text>("m_pTextTitle"));
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pTextFieldName, "m_pTextFieldName");
    find(m_pTextTid2, "m_pTextTid2");
    find(m_pTextBtntext2, "m_pTextBtntext2");
    // Both ids are taken here, before initData writes numbers into the controls. Later updates
    // start again from the saved id, not from the text on screen.
    m_remainTextId = saveString(m_pTextTid2).AsStdString();
    m_priceTextId = saveString(m_pTextBtntext2).AsStdString();
    onClick("Button_1", [this] { onButtonClicked(); });
    // m_editBox is tested when the tap comes, because the box is built after this binding and may
    // not be built at all.
    onClick("Panel_2", [this] {
        if (m_editBox)
            m_editBox->closeKeyboard();
    });
    buildEditBox();
}

void ChangeRoleNameUI::buildEditBox()
{
    // Without the field or its parent no edit box is made. m_editBox then stays null, which is why
    // the input and click handlers test it first.
    if (!m_pTextFieldName || !m_pTextFieldName->getParent())
        return;
    // Size, anchor and position are copied from the field, and the box joins the same parent, so
    // it covers exactly the place the field had in the layout.
    m_editBox = EditBoxEx::createEx(m_pTextFieldName->getContentSize(), kFieldBackground);
    m_editBox->setAnchorPoint(m_pTextFieldName->getAnchorPoint());
    m_editBox->setPosition(m_pTextFieldName->getPosition());
    m_editBox->setReturnType(ReturnType::Default);
    m_editBox->setInputMode(InputMode::SingleLine);
    // The delegate callbacks all lead to _editBoxInputEnd, so typing, Enter and leaving the box
    // are handled alike.
    m_editBox->setDelegate(this);
    m_editBox->setName("m_pEditBoxName");
    m_pTextFieldName->getParent()->addChild(m_editBox);
    m_placeholderTextId = m_pTextFieldName->getPlaceholder();
    m_editBox->setPlaceholder(tableText(m_placeholderTextId).AsStdString());
    m_editBox->setInputMode(InputMode::SingleLine);
    const TextInfo& style = TextConfigManager::singleton()->getConfig(SC_FIELD_TEXT_TID);
    if (style.hasColor)
        m_editBox->setTextColor(style.color);
    if (!style.fontFile.empty())
        m_editBox->setFontName(style.fontFile.view());
    // A size of about zero counts as unset and keeps the box's own size. The inner cast drops the
    // fraction, so 22.8 becomes 22.
    if (style.fontSize > 0.001f)
        m_editBox->setFontSize(static_cast<float>(static_cast<int>(style.fontSize)));
    m_editBox->setTouchEnabled(true);
    m_pTextFieldName->setVisible(false);
    m_editBox->setVisible(true);
}

void ChangeRoleNameUI::initData()
{
    MessageSubject::singleton()->registerListener(this, &ChangeRoleNameUI::onCmsgChangeNameReturn);
    int itemId = 0;
    m_payByItem = ItemManager::singleton()->haveChangedNameItem(itemId) ? 1 : 0;
    // m_itemId takes what haveChangedNameItem leaves in itemId, which starts at 0. It is used only
    // when the rename is paid by item.
    m_itemId = itemId;
    safeVisible(m_pImageIcon, m_payByItem == 0);
    safeVisible(m_pTextBtntext1, m_payByItem != 0);
    if (m_payByItem == 0 && m_pTextBtntext2) {
        const int price = CGlobalConfig::singleton()->ChangeNameGold;
        setText(m_pTextBtntext2, m_priceTextId, std::to_string(price));
        showPriceColour(m_pTextBtntext2, AttributeNumber::Gold, price);
    }
    // Nothing is typed yet, so the bytes left equal the full maximum.
    setText(m_pTextTid2, m_remainTextId, CClientGlobalConfig::singleton()->ChangeName.max);
}

void ChangeRoleNameUI::onClose()
{
    MessageSubject::singleton()->unregisterListener(this);
}

// Writes the box only when cleaning changed the text, so clean typing is not disturbed. The bytes
// left are counted from the cleaned text, which is what the box then holds.
void ChangeRoleNameUI::_editBoxInputEnd()
{
    if (!m_editBox)
        return;
    const std::string typed = m_editBox->getString();
    const std::string cleaned = cleanTypedName(typed);
    if (cleaned != typed)
        m_editBox->setString(cleaned);
    setText(m_pTextTid2, m_remainTextId, remainingNameBytes(cleaned, CClientGlobalConfig::singleton()->ChangeName.max));
}

const GoldAsk kRename{"lord: rename",
                      {.textId = "lord_change_name", .buttonId = "ui_msg_btn_confirm", .askWhenFree = true}};

void ChangeRoleNameUI::onButtonClicked()
{
    if (!m_editBox)
        return;
    // Cleans once more before the check, then reads the name back from the box, so the name that
    // is measured is also the one sent.
    _editBoxInputEnd();
    const std::string name = m_editBox->getString();
    const auto& bounds = CClientGlobalConfig::singleton()->ChangeName;
    switch (checkNameLength(name, bounds.min, bounds.max)) {
    case NameLength::TooLong:
        return showTip("setting_name_msg_long");
    case NameLength::TooShort:
        return showTip("setting_name_msg_short");
    case NameLength::Fits:
        break;
    }
    if (m_payByItem != 0)
        return sendRename(CMSG_CHANGE_NAME_REQUEST::Payment::Item, m_itemId, name);

    // The edit box is hidden while the gold question is up. onGoldAnswered shows it again after
    // either answer.
    m_editBox->setVisible(false);
    const int64_t price = CGlobalConfig::singleton()->ChangeNameGold;
    // The callbacks capture the name by value and never `this`, so they stay valid if the dialog
    // is destroyed before the answer. They look the dialog up again when they run.
    askToSpendGold(
        kRename,
        {.gold = price,
         .whenShort =
             [] {
                 if (ChangeRoleNameUI* const open = _getDialog())
                     open->_doClose(false);
             }},
        [name] { onGoldAnswered(true, name); }, [name] { onGoldAnswered(false, name); });
}

// A confirmed rename is sent even when the dialog is gone, since the name came along with the
// callback. Only showing the edit box again needs the open dialog.
void ChangeRoleNameUI::onGoldAnswered(bool confirmed, const std::string& name)
{
    ChangeRoleNameUI* const open = _getDialog();
    if (confirmed)
        sendRename(CMSG_CHANGE_NAME_REQUEST::Payment::Gold, 0, name);
    if (open && open->m_editBox)
        open->m_editBox->setVisible(true);
}

void ChangeRoleNameUI::onCmsgChangeNameReturn(const CMSG_CHANGE_NAME_RETURN& message)
{
    // A reply cut short of its result says nothing of the rename.
    if (!message.isWhole())
        return;
    // No tip for a result means there is nothing to tell, and the dialog stays as it is.
    const char* const tip = renameResultTip(message.result);
    if (!tip)
        return;
    showTip(tip);
    if (message.result == CMSG_CHANGE_NAME_RETURN::Done)
        _doClose(false);
}
