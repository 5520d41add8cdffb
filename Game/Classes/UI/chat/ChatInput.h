#pragma once

#include "UI/chat/CEmojiUI.h"
#include "data/chat/ChatManager.h"

#include <cstdint>
#include <functional>
#include <string>

class BindByName;
class EditBoxEx;
class Finder;

namespace engine {
class EditBoxDelegate;
class ListView;
class Node;
class TextField;
} // namespace engine

// The input line that every chat dialog that sends builds from its layout: the edit box in place of the layout's
// field, the emoji picker in its holder, and the checks of a text before it goes out.

namespace chat {

/// A longer text is neither sent nor reported: it stays in the box.
constexpr size_t kMostTextBytes = 255;

/// What the controls of a send bar call in their dialog.
struct SendBarCalls {
    std::function<void()> send;
    std::function<void()> block;
    CEmojiUI::PickCallback pickEmoji;
    std::function<void()> toggleEmoji;
    /// Called by a tap on the list; empty when the dialog handles the list's taps itself.
    std::function<void()> closeOnListTap;
};

/// The controls of a bound send bar.
struct SendBar {
    engine::TextField* field = nullptr;
    EditBoxEx* editBox = nullptr;
    CEmojiUI* emoji = nullptr;
};

/// Binds the send bar of a conversation-like dialog: the edit box in place of "m_pTextField_3", the send and block
/// buttons, the send label, the picker and its button; the layout's chat image is hidden.
SendBar bindSendBar(const Finder& find, const BindByName& onClick, engine::ListView* list,
                    engine::EditBoxDelegate* delegate, SendBarCalls calls);

/// Puts an edit box where the field stands, of its size and in its parent, and hides the field. The box is named
/// "m_pEditBoxChat"; the delegate may be null.
EditBoxEx* makeEditBox(engine::TextField* field, engine::EditBoxDelegate* delegate);

/// A hidden picker with a cell in each of its slots, added to the holder; null without a holder.
CEmojiUI* makeEmojiPicker(engine::Node* holder, CEmojiUI::PickCallback pick, CEmojiUI::CloseCallback toggle);

enum class TextCheck { Ready, Empty, TooLong };

/// An empty text is answered with the box that asks for one; a text over the limit is answered with nothing.
TextCheck checkText(const std::string& text);

/// Every message row of the message shows the translation; the rows on screen stay where they are.
void showTranslation(engine::ListView* list, uint64_t chatId, const std::string& text);
/// The translation will not come: the message's rows stop waiting for it.
void stopTranslationWait(engine::ListView* list, uint64_t chatId);

/// Shows the chat manager's translations in the dialog's list while it is the open one: each message's rows in `*list`
/// show its translation, or stop waiting for one that will not come. `list` is the dialog's member, bound later than
/// its constructor, which calls this; the binding ends with the dialog.
template <class Dialog>
void showTranslationsIn(Dialog* dialog, engine::ListView* const* list)
{
    ChatManager::Notices& notices = ChatManager::getInstance()->notices();
    notices.translated.bind(dialog, [dialog, list](uint64_t chatId, const std::string& text) {
        if (Dialog::_getDialog() == dialog)
            showTranslation(*list, chatId, text);
    });
    notices.translationFailed.bind(dialog, [dialog, list](uint64_t chatId) {
        if (Dialog::_getDialog() == dialog)
            stopTranslationWait(*list, chatId);
    });
}

/// Has the dialog hear each message the chat manager takes in, while it is the open one, through `show`, which
/// picks those of the channels it lists. Its constructor calls this; the binding ends with it.
template <class Dialog, class Show>
void listenToMessages(Dialog* dialog, Show show)
{
    ChatManager::getInstance()->notices().messageArrived.bind(dialog, [dialog, show](const ChatHistory& message) {
        if (Dialog::_getDialog() == dialog)
            show(message);
    });
}

/// The emoji button: shows the picker when it is hidden, hides it when it is shown.
void togglePicker(CEmojiUI* picker);
/// A picked emoji joins the end of the text; a null text adds nothing.
void appendToInput(EditBoxEx* box, const char* text);
/// Puts the keyboard and the picker away.
void closeInput(EditBoxEx* box, CEmojiUI* picker);

} // namespace chat
