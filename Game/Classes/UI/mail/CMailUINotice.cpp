/*
 * Shows an announcement in a report list that buildNoticePage fills.
 */
#include "UI/mail/CMailUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Widget.h"
#include "UI/mail/ReportRowSizing.h"
#include "UI/mail/notice/NoticePage.h"

void CMailUI::onAnnouncementDetail(ListUpdate& entry, CMail* mail)
{
    // Cleared before the container check, so the buttons cannot act on an earlier report's ids
    // even when no page is built.
    m_detailId.clear();
    m_replayId.clear();
    m_revengeTarget = 0;
    engine::Widget* container = getPageContainer(entry.level);
    if (!container)
        return;
    placePage(entry.level, PageFrame::Layer3_1);
    engine::ListView* page = addReportList(*container, 0);
    buildNoticePage(*page, mail, this, getShowType());
}
