#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatGroupUI.h"
#include "UI/chat/ChatMailUI.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "base/Unbuilt.h"
#include "data/chat/ChatShareReader.h"

chat::ShareAction chat::buildShareAction(const ShareContext&, ChatCell_Global*)
{
    UNBUILT();
    return {};
}

void ChatMainUI::refreshSingleChat(const ChatHistory&, bool)
{
    UNBUILT();
}

void ChatMainUI::refreshUI(ChatChannel)
{
    UNBUILT();
}

void ChatMainUI::removeLeagueChat(uint64_t)
{
    UNBUILT();
}

void ChatMainUI::onTranslateEvet(uint64_t, const std::string&)
{
    UNBUILT();
}

void ChatMainUI::onTranslateFailed(uint64_t)
{
    UNBUILT();
}

uint64_t ChatTwoPersonUI::getPeerId() const
{
    UNBUILT();
    return 0;
}

void ChatTwoPersonUI::refreshSingleChat(const ChatHistory&)
{
    UNBUILT();
}

void ChatTwoPersonUI::onTranslateEvet(uint64_t, const std::string&)
{
    UNBUILT();
}

void ChatTwoPersonUI::onTranslateFailed(uint64_t)
{
    UNBUILT();
}

void ChatMailUI::refreshSingleChat(const ChatHistory&)
{
    UNBUILT();
}

void ChatGroupUI::refreshSingleChat(const ChatHistory&)
{
    UNBUILT();
}

void ChatGroupUI::onTranslateEvet(uint64_t, const std::string&)
{
    UNBUILT();
}

void ChatGroupUI::onTranslateFailed(uint64_t)
{
    UNBUILT();
}

void CLeagueBoard::refreshSingleChat(const ChatHistory&)
{
    UNBUILT();
}

void CLeagueBoard::onAddData()
{
    UNBUILT();
}

void CLeagueBoard::initListview()
{
    UNBUILT();
}

void CLeagueBoard::onTranslateEvet(uint64_t, const std::string&)
{
    UNBUILT();
}

void CLeagueBoard::onTranslateFailed(uint64_t)
{
    UNBUILT();
}
