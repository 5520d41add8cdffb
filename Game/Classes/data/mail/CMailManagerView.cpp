/*
 * Opens single mails from outside the mailbox's own windows and fetches battle replay files. A
 * shared mail or an expedition record is asked for here and shown when its answer reaches the
 * matching handler, while a report of the mailbox is shown directly; all three end in
 * showViewMail, which replaces m_viewMail. Replay files come from the file service, straight away
 * or after the game server has been asked, and onFinish deals with the outcome.
 */
#include "UI/framework/tips/CSystemTip.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "app/windows/CLoadingManager.h"
#include "base/DelayCaller.h"
#include "base/SSTimer.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

namespace {

/// The third "not ready" answer in a row gives up.
constexpr uint16_t kMostNotReadyAnswers = 3;
// Two "not ready" answers each lead to another request after this pause, so giving up takes at
// least two seconds.
constexpr int kRetryDelayMs = 1000;
/// A battle this old has its detail file on the file service already.
constexpr uint32_t kDetailFileDelaySeconds = 60;
/// The wait of the battle detail dialog's list.
constexpr uint16_t kDetailWait = 1;

} // namespace

void CMailManager::requestViewMail(uint64_t chatMessageId, uint64_t sharerId, uint32_t serverId, ChatChannel channel,
                                   uint64_t mailId)
{
    CMSG_CHAT_READ_SHARE_MAIL request;
    request.chatMessageId = chatMessageId;
    request.sharerId = sharerId;
    request.serverId = serverId;
    request.channel = channel;
    request.mailId = mailId;
    MessageSubject::singleton()->sendMessage(request);
}

// Shows the shared mail. A result other than 0 means there is nothing to show, and the player gets
// a tip instead.
void CMailManager::onMailView(const CMSG_CHAT_READ_SHARE_MAIL_RESULT& message)
{
    if (message.result != 0) {
        CSystemTip::showTid("msg_mail_battledetail_delete");
        return;
    }
    // A fresh record, so that nothing of the mail viewed before (its attachments, flags or sender) shows here.
    MailInfo mail;
    mail.type = message.type;
    mail.id = message.id;
    mail.title = message.title;
    mail.content = message.content;
    mail.time = message.time;
    showViewMail(std::move(mail));
}

void CMailManager::requestViewMailByRecord(uint64_t recordId)
{
    CMSG_QUERY_LEAGUE_EXPEDITION_MAIL request;
    request.recordId = recordId;
    MessageSubject::singleton()->sendMessage(request);
}

void CMailManager::onMailViewByRecord(const CMSG_SYNC_LEAGUE_EXPEDITION_MAIL& message)
{
    // An id of 0 marks an answer without a mail.
    if (message.mail.id == 0) {
        CSystemTip::showTid("msg_mail_battledetail_delete");
        return;
    }
    showViewMail(message.mail);
}

bool CMailManager::openMailById(uint64_t id)
{
    const CMailGroup* const reports = getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox);
    if (reports == nullptr)
        return false;
    // Searches from the end of the group. The test lowers the unsigned index before the body uses
    // it, so a group of 3 is visited as 2, 1, 0 and an empty group not at all.
    for (size_t index = reports->getSize(); index-- > 0;) {
        const CMail* const mail = reports->getMailByIndex(index);
        if (mail->getData().id == id) {
            showViewMail(mail->getData());
            return true;
        }
    }
    return false;
}

// Takes the mail by value, so the viewed mail is a copy that does not change or vanish with the
// one in the mailbox. The pointer from getViewMail stays the same, but its contents are replaced
// with each mail opened.
void CMailManager::showViewMail(MailInfo mail)
{
    m_viewMail = CMail(std::move(mail));
    CMailOtherUI::showUI(false, {.mail = m_viewMail.getData()});
}

// The dialog opens before the file is asked for, so it is there when the outcome arrives.
void CMailManager::requestDetailBattle(const char* name, uint32_t time)
{
    CMailBattleDetailUI::showUI(false);
    // For a battle at time 1000, a request at 1059 still asks the game server, and one at 1060
    // goes to the file service. A time of 0 is unknown and also takes the way through the server.
    if (time != 0 && time + kDetailFileDelaySeconds <= SSTimer::getServerTime())
        CBattleReport::singleton()->requestDownload(name, BattleReportFileType::Detail);
    else
        requestBattleReport(name, BattleReportFileType::Detail);
}

void CMailManager::requestBattleReport(const char* name, BattleReportFileType fileType)
{
    // The name becomes a std::string in the next call, which must not be built from a null
    // pointer.
    if (name == nullptr)
        return;
    sendBattleReportRequest(name, fileType);
    // Only a new request starts the count again. Retries call sendBattleReportRequest directly, as
    // going through here would clear the count and let them repeat without end.
    m_reportRequestCount = 0;
}

void CMailManager::sendBattleReportRequest(const std::string& name, BattleReportFileType fileType)
{
    CMSG_BATTLE_DETAIL_REPORT_REQUEST request;
    request.name = name;
    request.fileType = fileType;
    MessageSubject::singleton()->sendMessage(request);
}

// Acts on the server's answer about a replay file: its content is read from the message,
// downloaded from the file service, or asked for again later. The count goes up for each answer,
// whatever its result.
void CMailManager::onMailBattleReportDetail(const CMSG_BATTLE_DETAIL_REPORT& message)
{
    ++m_reportRequestCount;
    CBattleReport* const files = CBattleReport::singleton();
    // The name may echo what another player put in a chat share: only a plain file name reaches the file service.
    if (!isPlainReplayName(message.name)) {
        files->requestDownload(nullptr, message.fileType);
        return;
    }
    switch (message.result) {
    case CMSG_BATTLE_DETAIL_REPORT::Result::Content:
        files->readFileFromContent(message.name, message.content, message.fileType);
        break;
    case CMSG_BATTLE_DETAIL_REPORT::Result::Download:
        files->requestDownload(message.name.c_str(), message.fileType);
        break;
    case CMSG_BATTLE_DETAIL_REPORT::Result::NotReady:
        // The first and second answers schedule a retry, and the third ends the attempt.
        if (m_reportRequestCount >= kMostNotReadyAnswers) {
            CSystemTip::showTid("msg_mail_battledetail_create");
            files->requestDownload(nullptr, message.fileType);
        } else {
            // The name and type are copied into the call, because the message is only a reference
            // and need not exist a second later.
            DelayCaller::callOnce(
                this,
                [this, name = message.name, fileType = message.fileType] { sendBattleReportRequest(name, fileType); },
                kRetryDelayMs);
        }
        break;
    default:
        files->requestDownload(nullptr, message.fileType);
        break;
    }
}

void CMailManager::onFinish(BattleReportFileType fileType, bool ok, int reason)
{
    // The wait is ended before the outcome is examined, so it is lifted on success and failure
    // alike.
    CLoadingManager::singleton()->onMsg(kDetailWait);
    // A detail that came is shown by the detail dialog, which hears the file service too.
    if (ok)
        return;
    if (fileType == BattleReportFileType::Detail) {
        // The dialog may already have been closed when the failure arrives, hence the null check.
        if (CMailBattleDetailUI* const dialog = CMailBattleDetailUI::_getDialog())
            dialog->_doClose(false);
    }
    CSystemTip::showTid(reason == IBattleReportListener::kCodeGeneral ? "msg_mail_battledetail_create"
                                                                      : "msg_mail_battledetail_delete");
}
