#pragma once

namespace engine {
class ListView;
class Node;
} // namespace engine

struct ChatHistory;

/// What every chat list does alike with its rows: follow a new row to the bottom while the player reads the latest,
/// and lay the list out again without moving what is in view.
namespace chat {

/// The rows that a chat list holds: more than any channel keeps, so that a server that sends messages without end
/// costs a list no more cells than that.
inline constexpr int kMostRows = 200;

/// Adds a row at the bottom, the newest; past kMostRows the top row goes.
void pushBackRow(engine::ListView* list, engine::Node* row);
/// Adds a row at the top, an older one; past kMostRows the bottom row goes.
void insertRowAtTop(engine::ListView* list, engine::Node* row);

/// Whether the list rests at its bottom end, within 5 points, where a new row is followed; false without a list.
bool isNearBottom(const engine::ListView* list);
/// Lays the list out and shows its bottom end.
void followToBottom(engine::ListView* list);
/// Appends a row of the message, and follows it to the bottom when the list rested there; a list scrolled up stays
/// where it is.
void appendFollowing(engine::ListView* list, const ChatHistory& message);
/// Lays the list out now and puts its rows back where they stood, after rows changed their height.
void relayoutInPlace(engine::ListView* list);

} // namespace chat
