/*
 * Shows one of three notices and sends the player on from it: to a web page and out of the game,
 * on to the login, or into a reload. `initData` sets up texts, buttons and, for maintenance, a
 * countdown, then stores what declining does. The countdown runs as an action on its text, while
 * `m_maintenanceEnd` holds the end on the local clock so that `updateFromBackground` can start it
 * afresh.
 */
#include "app/screens/CUpdateWebUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "app/host/OpenUrl.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/NoticeContent.h"
#include "app/settings/CGlobalControl.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/Countdown.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

#include <ctime>

using namespace engine;

namespace {

constexpr unsigned kCountdownParts = 3;

void exitGame()
{
    CGameLogic::singleton()->exitGame();
}

void visitAndExit(const std::string& address)
{
    OpenUrl::open_url(address.c_str());
    exitGame();
}

void visitUpdatePage()
{
    visitAndExit(CUrlConfig::singleton()->getUpdateVersonUrl());
}

void visitSocialPage()
{
    visitAndExit(CUrlConfig::singleton()->getFaceBookUrl());
}

void visitForum()
{
    visitAndExit(
        SSString(CUrlConfig::singleton()->getForumUrl()).format(GetMainPlayer()->getAccessKey()).AsStdString());
}

/// The announced end of maintenance is a UTC date read as local time, so the time it is compared with must be too.
int64_t utcFieldsAsLocalTime(int32_t seconds)
{
    const std::time_t time = seconds;
    std::tm fields = {};
    // In a zone eight hours ahead of UTC, 100000 becomes 71200: the UTC fields are read as local
    // ones, 28800 seconds earlier. A result of -1 means the conversion failed, and the time is
    // then used unchanged.
    const std::time_t converted = gmtime_r(&time, &fields) ? std::mktime(&fields) : -1;
    return converted == -1 ? time : converted;
}

bool isServerNewer()
{
    // Strictly greater, so equal versions offer no update.
    return Version_StrToInt(CGameLogic::singleton()->getSrvVersion().c_str()) >
           Version_StrToInt(CUrlConfig::singleton()->getGameInfo().version.c_str());
}

} // namespace

void CUpdateWebUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextsystem_maintenance, "m_pTextsystem_maintenance");
    find(m_pTextSys_maintain_time, "m_pTextSys_maintain_time");
    find(m_pTextContent, "m_pTextContent");
    find(m_pBtnRefresh, "m_pBtnRefresh");
    onClick("m_pBtnClose", exitGame);
    onClick("m_pBtnClose_Update", exitGame);
    onClick("m_pBtnCancel", [this] { onCancel(); });
    onClick("m_pBtnUpdate", visitUpdatePage);
    onClick("m_pBtnUpdate_Refresh", visitUpdatePage);
    onClick("m_pBtnRefresh", [this] { onRefresh(); });
    onClick("m_pBtnFacebook", visitSocialPage);
    onClick("m_pBtnFacebook_0", visitSocialPage);
    onClick("m_pBtnBBS", visitForum);
    onClick("m_pBtnBBS_0", visitForum);
}

void CUpdateWebUI::initData(const ShowData& data)
{
    initUI(data.kind, data.text.c_str(), data.time);
    setMaintain(data.maintenanceApplies, data.onMaintain);
}

void CUpdateWebUI::initUI(E_UPDATE_TYPE kind, const char* text, int32_t time)
{
    m_kind = kind;
    // Lets go of the step scheduled for an earlier notice, since the dialog can be given new data.
    m_nextStep = {};
    const bool maintenance = kind == E_UPDATE_TYPE::Maintenance;
    showButtons();
    safeVisible(m_pTextSys_maintain_time, maintenance);
    if (m_pTextSys_maintain_time)
        m_pTextSys_maintain_time->stopAllActions();
    if (maintenance)
        startMaintenance(time);
    setText(m_pTextsystem_maintenance, maintenance ? "sys_maintain_title" : "sys_update_title");
    showNoticeText(m_pTextContent, text, getRootNode());
}

void CUpdateWebUI::showButtons()
{
    const bool maintenance = m_kind == E_UPDATE_TYPE::Maintenance;
    // Outside maintenance the notice is itself about an update. During maintenance the update is
    // offered only if the server's version is newer; with equal versions `m_pPanel_3` takes the
    // place of `m_pPanel_2`.
    const bool offersUpdate = !maintenance || isServerNewer();
    const std::pair<const char*, bool> controls[] = {
        {"m_pBtnCancel", m_kind == E_UPDATE_TYPE::Optional},
        {"m_pBtnUpdate", !maintenance},
        {"m_pBtnClose", !maintenance},
        {"m_pBtnFacebook", maintenance},
        {"m_pBtnBBS", maintenance},
        {"m_pBtnRefresh", maintenance},
        {"m_pBtnClose_Update", maintenance},
        {"m_pBtnUpdate_Refresh", maintenance && offersUpdate},
        {"m_pPanel_2", offersUpdate},
        {"m_pPanel_3", !offersUpdate},
    };
    for (const auto& [name, visible] : controls)
        safeVisible(finder().get(name), visible);
    // Undoes the lock that `onRefresh` puts on the button, so that new data allows another
    // refresh.
    safeEnableButton(m_pBtnRefresh, true);
}

void CUpdateWebUI::startMaintenance(int32_t serverListTime)
{
    // The device's clock is not read for this difference. An end of 5000 and a converted list time
    // of 4400 leave 600 seconds, which only then are turned into an end on the local clock.
    const int64_t left = CGlobalControl::singleton()->getMaintainEndTimeInt() - utcFieldsAsLocalTime(serverListTime);
    if (left <= 0) {
        safeVisible(m_pTextSys_maintain_time, false);
        // The maintenance is already over. The step closes this dialog, so it is put off until the
        // set-up that is still running has finished.
        runSoon(onSkripUpdate);
        return;
    }
    m_maintenanceEnd = endAfterSeconds(left);
    countDown(secondsUntil(m_maintenanceEnd));
}

void CUpdateWebUI::countDown(int seconds)
{
    // The action on this text also carries the reload at the end, so without the text neither
    // takes place.
    if (!m_pTextSys_maintain_time)
        return;
    const SSString wording = tableText(ownTextId(m_pTextSys_maintain_time));
    // A countdown from before the game went to the background would otherwise run beside the new
    // one and reload at its own end.
    m_pTextSys_maintain_time->stopAllActions();
    m_pTextSys_maintain_time->runAction(
        act::sequence(CTimeTextCounterAction::create(wording, seconds, 0, kCountdownParts), act::call([this] {
                          if (!isClosing())
                              timeoverReload();
                      })));
}

void CUpdateWebUI::runSoon(void (*step)())
{
    m_nextStep = DelayCaller::callOnce(
        this,
        [this, step] {
            // The dialog may have begun to close between scheduling and running.
            if (!isClosing())
                step();
        },
        1);
}

void CUpdateWebUI::updateFromBackground()
{
    if (m_kind != E_UPDATE_TYPE::Maintenance)
        return;
    // The remaining time is worked out again from the stored end: 600 seconds before a pause of
    // 200 become 400. If the end passed meanwhile, the reload follows at once through `runSoon`.
    if (const int left = secondsUntil(m_maintenanceEnd); left > 0)
        countDown(left);
    else
        runSoon(timeoverReload);
}

void CUpdateWebUI::setMaintain(bool applies, std::function<void()> onMaintain)
{
    // Replaces the callback of an earlier notice too, so none is left over when maintenance does
    // not apply.
    m_onMaintain = applies ? std::move(onMaintain) : nullptr;
}

void CUpdateWebUI::onCancel()
{
    // The member is emptied before the call, so the callback runs once at most and can show this
    // dialog again with a new callback without having it wiped afterwards.
    if (const auto onMaintain = std::exchange(m_onMaintain, nullptr))
        onMaintain();
    else
        onSkripUpdate();
}

void CUpdateWebUI::onRefresh()
{
    safeEnableButton(m_pBtnRefresh, false);
    CGameLogic::singleton()->refreshSrvInfo();
}

void CUpdateWebUI::timeoverReload()
{
    closeUI();
    CGameLogic::singleton()->reloadGame();
}

void CUpdateWebUI::onSkripUpdate()
{
    CGameLogic::singleton()->showLoginPages();
    CGameLogic::singleton()->requestLoginSrv();
    closeUI();
}
