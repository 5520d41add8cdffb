/*
 * noticeText answers std::nullopt for each kind and number, after UNBUILT(), so a caller must
 * handle having no text.
 */
#include "base/Unbuilt.h"
#include "data/notify/NoticeTexts.h"

std::optional<std::string> noticeText(NoticeKind, int32_t)
{
    UNBUILT();
    return std::nullopt;
}
