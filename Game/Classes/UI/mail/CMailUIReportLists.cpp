#include "UI/mail/CMailUI.h"

#include "Engine/widgets/Widget.h"
#include "data/mail/CMailGroup.h"

namespace {

/// Opening a list of whole reports reads every one of them, also those never scrolled into view.
void readAllOfGroup(MailType type, E_MAIL_SHOW_TYPE show)
{
    if (CMailGroup* group = CMailManager::singleton()->getMailGroup(type, show))
        group->readAllMail();
}

} // namespace

void CMailUI::onResourceReport(ListUpdate& entry, CMail*)
{
    if (!getPageContainer(entry.level))
        return;
    placePage(entry.level, PageFrame::Layer2_1);
    addTablePage(entry);
    readAllOfGroup(MailType::GatherReport, getShowType());
}

void CMailUI::onMonsterReport(ListUpdate& entry, CMail*)
{
    if (!getPageContainer(entry.level))
        return;
    placePage(entry.level, PageFrame::Layer2_1);
    addTablePage(entry);
    readAllOfGroup(MailType::OtherReport, getShowType());
}
