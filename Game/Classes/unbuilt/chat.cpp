/*
 * The chat boards' refresh, translation and list hooks log through UNBUILT() and return. Their
 * parameters are unnamed, so no history, id or translated text is read here.
 */
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatGroupUI.h"
#include "UI/chat/ChatMailUI.h"
#include "base/Unbuilt.h"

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

// The id is not stored, so delSet has nothing to undo.
void ChatMailUI::addSet(uint64_t)
{
    UNBUILT();
}

void ChatMailUI::delSet(uint64_t)
{
    UNBUILT();
}
