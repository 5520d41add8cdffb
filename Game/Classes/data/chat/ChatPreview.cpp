/*
 * Reduces a chat message to plain text: the content itself when there is no extension, otherwise
 * the share's text from createFunctionFromJson, whose tap action is dropped, with the mark-up
 * removed.
 */
#include "data/chat/ChatPreview.h"

#include "data/chat/ChatShareReader.h"
#include "net/messages/ChatHistory.h"

void getRealString(const ChatHistory& message, std::string& text, engine::Color& color, int& type)
{
    type = 0;
    if (message.strExtend.empty()) {
        text = message.strContent;
        return;
    }
    TextInfo info;
    createFunctionFromJson(message.eChannel, message.un64Id, message.strExtend, info, type, color, nullptr);

    // Mark-up is "[...]"; "[[" stands for a bracket of its own.
    const std::string shown = info.text.AsStdString();
    bool insideTag = false;
    for (size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        if (c == '[') {
            if (i + 1 < shown.size() && shown[i + 1] == '[') {
                // "[b]Hi[[1]" becomes "Hi[1]": a closing bracket outside a tag is ordinary text.
                text += '[';
                ++i;
                insideTag = false;
            } else {
                insideTag = true;
            }
        } else if (insideTag) {
            insideTag = c != ']';
        } else {
            text += c;
        }
    }
}
