/*
 * Builds the shared ChatNotices on the first call and returns that same object afterwards.
 */
#include "UI/chat/ChatNotices.h"

ChatNotices& ChatNotices::instance()
{
    static ChatNotices notices;
    return notices;
}
