/*
 * Builds the input line shared by chat dialogs and runs its small actions. bindSendBar replaces
 * the layout's field with an edit box, wires the buttons and creates the emoji picker, then hands
 * the controls back for the dialog to keep. The other functions work on those controls or on the
 * dialog's list and hold no state of their own, so the dialog passes them in on each call. Most of
 * them do nothing when given null.
 */
#include "UI/chat/ChatInput.h"

#include "UI/chat/ChatList.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/text/EditBoxEx.h"
#include "config/display/CImagePathConfig.h"
#include "config/text/TextConfigManager.h"

using namespace engine;

namespace chat {

EditBoxEx* makeEditBox(TextField* field, EditBoxDelegate* delegate)
{
    // Without a field there is no place or size to copy, so the caller gets null and has to allow
    // for it.
    if (!field)
        return nullptr;
    EditBoxEx* const box =
        EditBoxEx::createEx(field->getContentSize(), CImagePathConfig::singleton()->getPath("aui_lt_10"));
    box->setAnchorPoint(field->getAnchorPoint());
    // A position counts within its parent, so this is right only because the box is added to the
    // field's own parent below.
    box->setPosition(field->getPosition());
    box->setReturnType(ReturnType::Default);
    box->setInputMode(InputMode::SingleLine);
    box->setTextColor(Color{0, 0, 0, 255});
    // The layout's placeholder is a key into the text table, not the words to show.
    box->setPlaceholder(tableText(field->getPlaceholder()).AsStdString());
    setText(box, "tid_chat_main_input_text", "");
    box->setName("m_pEditBoxChat");
    // Set after the starting text, so filling the box calls nothing in the dialog.
    box->setDelegate(delegate);
    if (Node* const parent = field->getParent())
        parent->addChild(box);
    field->setVisible(false);
    box->setTouchEnabled(true);
    return box;
}

SendBar bindSendBar(const Finder& find, const BindByName& onClick, ListView* list, EditBoxDelegate* delegate,
                    SendBarCalls calls)
{
    SendBar bar;
    find(bar.field, "m_pTextField_3");
    bar.editBox = makeEditBox(bar.field, delegate);
    onClick("m_pButton_23", std::move(calls.send));
    onClick("m_pImgBlock", std::move(calls.block));
    if (auto* const sendLabel = find.optional<Text>("m_pTextSend"))
        setText(sendLabel, "tid_chat_main_send_message");
    safeVisible(find.optional<ImageView>("m_pImageChat"), false);
    // An empty callback is not installed, which leaves the list's own click handling untouched.
    if (list && calls.closeOnListTap)
        list->onClick(std::move(calls.closeOnListTap));
    // The picker gets a copy of toggleEmoji because the button takes the original by move just
    // below. Swapping the two steps would hand the picker an emptied callback.
    bar.emoji =
        makeEmojiPicker(find.optional<Node>("m_pNodeExpression"), std::move(calls.pickEmoji), calls.toggleEmoji);
    onClick("m_pButtonExpression", std::move(calls.toggleEmoji));
    return bar;
}

CEmojiUI* makeEmojiPicker(Node* holder, CEmojiUI::PickCallback pick, CEmojiUI::CloseCallback toggle)
{
    if (!holder)
        return nullptr;
    CEmojiUI* const picker = CEmojiUI::create(std::move(pick), std::move(toggle));
    picker->setVisible(false);
    picker->refreshUI();
    holder->addChild(picker);
    return picker;
}

TextCheck checkText(const std::string& text)
{
    // The size counts bytes, not characters: 255 plain letters pass and 256 do not, while
    // characters of three bytes each reach the limit at 85.
    if (text.size() > kMostTextBytes)
        return TextCheck::TooLong;
    if (text.empty()) {
        const TextConfigManager* const texts = TextConfigManager::singleton();
        ConfirmParam box;
        // Clears the fields that are not set here. The content and the button text are then given
        // as addresses of the table's entries, not as copies.
        box.reset();
        box.content = &texts->getConfig("chat_word_no_enough");
        box.buttonText = &texts->getConfig("ui_msg_btn_confirm");
        CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
        return TextCheck::Empty;
    }
    return TextCheck::Ready;
}

void showTranslation(ListView* list, uint64_t chatId, const std::string& text)
{
    if (!list)
        return;
    // The search goes on after a match, since a message may have more than one row. Items that are
    // not message rows are skipped.
    for (int index = 0; index < list->getItemCount(); ++index) {
        if (auto* const row = list->getItem<ChatCell_Global>(index); row && row->getMessageId() == chatId)
            row->showTranslateContent(text);
    }
    // A translation can change a row's height, so the list is laid out again with its position
    // kept.
    relayoutInPlace(list);
}

void stopTranslationWait(ListView* list, uint64_t chatId)
{
    if (!list)
        return;
    // Matches rows as showTranslation does but leaves the texts and the layout alone.
    for (int index = 0; index < list->getItemCount(); ++index) {
        if (auto* const row = list->getItem<ChatCell_Global>(index); row && row->getMessageId() == chatId)
            row->setLoadingCtrlVisible(false);
    }
}

void togglePicker(CEmojiUI* picker)
{
    if (picker)
        picker->setVisible(!picker->isVisible());
}

void appendToInput(EditBoxEx* box, const char* text)
{
    if (text && box)
        box->setString(box->getString() + text);
}

void closeInput(EditBoxEx* box, CEmojiUI* picker)
{
    if (box)
        box->closeKeyboard();
    safeVisible(picker, false);
}

} // namespace chat
