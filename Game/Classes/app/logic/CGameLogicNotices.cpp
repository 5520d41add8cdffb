/*
 * Shows the server's notices, opens the boxes that hold up the game and sends the client's logs.
 * onSystemMessage finds the row for a message, fills in its values and picks the scrolling notice,
 * the tip or a plain box. showBlockingBox raises m_blockedByBox until the box is answered, then
 * runs the step it was given. Maintenance and idleness close the session before they open such a
 * box, and sendNetLog relies on sendClientLog to learn whether its file may be deleted.
 */
#include "app/logic/CGameLogic.h"

#include "Engine/io/FileSystem.h"
#include "UI/city/main/CMarqueeUI.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "net/CNetClient.h"
#include "net/MessageSubject.h"
#include "net/messages/session.h"

#include <algorithm>
#include <vector>

namespace {

TextInfo entryOf(const std::string& textId)
{
    // Returned as a copy, so onSystemMessage can fill in values without changing the configured
    // text.
    return TextConfigManager::singleton()->getConfig(textId);
}

void showScrollingNotice(const SSString& text, int event, int times)
{
    // The notice is repeated by listing it several times: 3 gives three entries. A negative count
    // becomes 0, since as a vector size it would turn into a huge number.
    CMarqueeUI::showUI(true, {.notices = std::vector<MarqueeInfo>(std::max(times, 0), {.value = event, .text = text})});
}

void showSystemTip(const MessageBoxConfig& row, const SSString& text)
{
    // The tip holds pointers to the title and the text, so both must live until show returns.
    const SSString title = row.title.empty() ? SSString() : entryOf(row.title).text;
    SysTipInfo tip;
    tip.imagePath = row.icon_path.empty() ? nullptr : row.icon_path.c_str();
    tip.firstLine = row.title.empty() ? nullptr : &title;
    tip.secondLine = &text;
    CSystemTip::show(tip);
}

void showSystemBox(const MessageBoxConfig& row, const TextInfo& content)
{
    ConfirmParam box;
    box.content = &content;
    if (!row.button.empty())
        box.buttonText = &TextConfigManager::singleton()->getConfig(row.button);
    CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
}

} // namespace

void CGameLogic::onSystemMessage(const CMSG_SYSTEM_MESSAGE& message)
{
    const MessageBoxConfig* const row = CClientGlobalConfig::singleton()->getMessageConfig(message.boxId);
    // A box id without a row shows nothing.
    if (row == nullptr)
        return;
    std::vector<SSString> values;
    // Parameters of "5,20" become the values 5 and 20 in that order, so a value cannot itself
    // contain a comma.
    SSString(message.parameters).splitTo(values, ',');
    TextInfo content = entryOf(row->content);
    content.text = content.filled(values);

    if (row->type == MessageBoxConfig::Kind::ScrollingNotice)
        showScrollingNotice(content.text, row->event, 1);
    else if (row->type == MessageBoxConfig::Kind::SystemTip)
        showSystemTip(*row, content.text);
    else
        showSystemBox(*row, content);
}

void CGameLogic::onWebPlacard(const CMSG_WEB_PLACARD& placard)
{
    showScrollingNotice(placard.text, 0, placard.repeatCount);
}

std::function<void()> CGameLogic::showBlockingBox(const char* textId, const char* buttonId,
                                                  void (CGameLogic::*onConfirm)())
{
    const TextInfo content = entryOf(textId);
    const TextInfo buttonText = entryOf(buttonId);
    ConfirmParam param;
    param.content = &content;
    param.buttonText = &buttonText;
    param.closable = false;
    param.touchClose = false;

    // Shared by the callback and the returned function, which both outlive this call. Only the
    // first result counts, and once there is one the returned function no longer touches the box.
    const auto answered = std::make_shared<bool>(false);
    const auto onResult = [this, onConfirm, answered](eMessageBoxEvent result) {
        if (std::exchange(*answered, true))
            return;
        // Both are cleared before the step runs: reloadGame may fail to connect at once and open a
        // new box, whose flag and closing function would otherwise be wiped.
        m_blockedByBox = false;
        m_closeLoginErrorBox = nullptr;
        if (result == eMessageBoxEvent::Confirm)
            (this->*onConfirm)();
    };
    // Set before the box is shown, so that an answer given during the call is not overwritten.
    m_blockedByBox = true;
    CMessageBoxConfirm* const box =
        CMessageBoxMgr::singleton()->showConfirm(param, m_boxCallbacks.guarded(onResult), true);
    return [box, answered] {
        if (box != nullptr && !*answered)
            box->closeDlg();
    };
}

void CGameLogic::onMaintain(const CMSG_SERVER_MAINTAIN&)
{
    closeSession();
    showBlockingBox("ui_msg_restart", "ui_msg_quit_btn", &CGameLogic::exitGame);
}

void CGameLogic::requestLongTouch()
{
    // The same message coming in from the server reaches onLongTouch, which closes the session.
    sendMessage(CMSG_CLIENT_OFFLINE_PLAYER());
}

void CGameLogic::onLongTouch(const CMSG_CLIENT_OFFLINE_PLAYER&)
{
    // Closed first, so that the delayed calls of the box itself are not dropped with the others.
    closeSession();
    errorLongTouchConfirm();
}

void CGameLogic::errorLongTouchConfirm()
{
    showBlockingBox("msg_operate_toolong", "login_error_connect_reconnection", &CGameLogic::reloadGame);
}

bool CGameLogic::sendClientLog(const char* text)
{
    CNetClient* const client = MessageSubject::singleton()->getNetClient();
    if (text == nullptr || client->GetStatus() != CNetClient::Status::Connected)
        return false;
    CMSG_CLIENT_LOG log;
    log.text = text;
    const std::string frame = log.toFrame();
    // Sent through the client directly, because its result tells sendNetLog whether the text was
    // handed over.
    return client->SendMsg(frame.data(), static_cast<int>(frame.size()));
}

bool CGameLogic::sendNetLog()
{
    const std::string path = CSystemEnvironment::singleton()->getNetLogPath();
    const std::string log = CSystemEnvironment::getFileContext(path.c_str(), CSystemEnvironment::kNetLogLines);
    // The file is deleted only after a successful send, so a log that could not go out is kept.
    if (log.empty() || !sendClientLog(log.c_str()))
        return false;
    engine::FileSystem::remove(path);
    return true;
}
