/*
 * Builds the two-entry menu of a message row and carries out the choice. popMenu hands ChatMenuUI
 * the labels with their actions; copyText and reportMessage then run without the row, and each
 * closes the menu as its last step.
 */
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMenuUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"

// The long-press menu of message and contact rows: copy the text, or report it.

namespace {

constexpr float kTipSeconds = 2.0f;

void showTextTip(const char* textId)
{
    const SSString& text = TextConfigManager::singleton()->getConfig(textId).text;
    CSystemTip::show({.imagePath = nullptr, .firstLine = nullptr, .secondLine = &text, .duration = kTipSeconds});
}

void copyText(const std::string& text)
{
    // A tip still on show is closed first, so that a second copy brings up its own tip.
    CSystemTip::closeUI(false);
    showTextTip("tid_chat_main_copy_text_ok");
    ChatManager::getInstance()->setCopyString(text);
    ChatMenuUI::closeUI(false);
}

/// Only asks: a report goes nowhere.
void reportMessage()
{
    const TextConfigManager* const texts = TextConfigManager::singleton();
    TwoButtonParam question;
    question.content = &texts->getConfig("msg_chat_report");
    question.yesText = &texts->getConfig("tid_chat_report_btn_ok");
    question.noText = &texts->getConfig("tid_chat_report_btn_cancel");
    // The handler captures nothing, so it does not depend on the menu that is closed below.
    CMessageBoxMgr::singleton()->showConfirm(question, [](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            showTextTip("msg_chat_report_ok");
    });
    ChatMenuUI::closeUI(false);
}

} // namespace

void ChatCell_Global::popMenu()
{
    if (!m_pNodeCell)
        return;
    const TextConfigManager* const texts = TextConfigManager::singleton();
    ChatMenuUI::ShowData menu;
    // The text is captured by value, so the entry still works if the row goes away while the menu
    // is open.
    menu.items.push_back(
        {.label = &texts->getConfig("tid_chat_main_copy_text"), .action = [text = m_content] { copyText(text); }});
    menu.items.push_back({.label = &texts->getConfig("tid_chat_main_report"), .action = reportMessage});
    ChatMenuUI::showUI(true, menu);
}
