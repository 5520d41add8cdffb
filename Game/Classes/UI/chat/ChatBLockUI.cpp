/*
 * Fills the dialog's list with one row for each block that ChatManager holds, and takes a row out
 * again when its block is lifted. Each row carries a callback that leads to removeByPlayerId,
 * which finds the row by its player id.
 */
#include "UI/chat/ChatBLockUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatBLockCell.h"
#include "UI/framework/WidgetUtils.h"
#include "data/chat/ChatManager.h"

using namespace engine;

void ChatBLockUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    Text* title = nullptr;
    find(title, "m_pTextChatText");
    fillText(title);
    find(m_pListViewAll, "m_pListViewAll");
}

void ChatBLockUI::initControls()
{
    initListview();
}

void ChatBLockUI::initListview()
{
    if (!m_pListViewAll)
        return;
    for (const auto& [playerId, block] : ChatManager::getInstance()->getBlocks())
        m_pListViewAll->pushBackItem(
            ChatBLockCell::create(playerId, guarded([this](uint64_t unblocked) { removeByPlayerId(unblocked); })));
    m_pListViewAll->forceDoLayout();
}

void ChatBLockUI::removeByPlayerId(uint64_t playerId)
{
    if (!m_pListViewAll)
        return;
    for (int row = 0; row < m_pListViewAll->getItemCount(); ++row) {
        const auto* const cell = m_pListViewAll->getItem<ChatBLockCell>(row);
        if (cell && cell->getPlayerId() == playerId) {
            m_pListViewAll->removeItem(row);
            m_pListViewAll->forceDoLayout();
            // Ends the search here, because the removal shifts the indices of the rows behind it.
            return;
        }
    }
}
