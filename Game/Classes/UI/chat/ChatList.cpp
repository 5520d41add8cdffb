/*
 * Adds rows to chat lists within a fixed limit and controls where the list rests afterwards. The
 * functions build on each other: appending a message pushes its row, tests the position and
 * follows it down if needed.
 */
#include "UI/chat/ChatList.h"

#include "Engine/widgets/ListView.h"
#include "UI/chat/ChatCell_Global.h"

namespace chat {

namespace {

/// The inner container lies at 0 with the bottom end in view and goes below 0 as the player scrolls up.
constexpr float kNearBottom = -5.0F;

} // namespace

void pushBackRow(engine::ListView* list, engine::Node* row)
{
    list->pushBackItem(row);
    // At 201 rows the top one goes; the loop also brings down a list that was already longer.
    while (list->getItemCount() > kMostRows)
        list->removeItem(0);
}

void insertRowAtTop(engine::ListView* list, engine::Node* row)
{
    list->insertItem(row, 0);
    while (list->getItemCount() > kMostRows)
        list->removeLastItem();
}

bool isNearBottom(const engine::ListView* list)
{
    // A position of -3 still counts as the bottom, -40 does not.
    return list != nullptr && list->getInnerContainerPosition().y >= kNearBottom;
}

void followToBottom(engine::ListView* list)
{
    if (!list)
        return;
    list->forceDoLayout();
    list->jumpToBottom();
}

void appendFollowing(engine::ListView* list, const ChatHistory& message)
{
    if (!list)
        return;
    ChatCell_Global* const row = ChatCell_Global::create(message);
    row->initData(message);
    pushBackRow(list, row);
    // Tested before the new layout, so it tells where the player was reading before the row made
    // the content taller.
    if (isNearBottom(list))
        followToBottom(list);
}

void relayoutInPlace(engine::ListView* list)
{
    if (!list)
        return;
    // The layout may move the container, so its position is saved first and put back after.
    const engine::Vec2 kept = list->getInnerContainerPosition();
    list->forceDoLayout();
    list->setInnerContainerPosition(kept);
}

} // namespace chat
