/*
 * Feeds the login screen from the host's download of the expansion file. startUpdate() goes
 * straight to initApk() when the host already reports the download finished; otherwise it
 * registers a timer, and each firing copies progress and state to the screen. The firing that
 * finds the download finished unregisters the timer and calls initApk() as well. That method
 * mounts the archive and schedules the game's reload, and m_opened lets it do so once in the
 * object's life.
 */
#include "app/update/CDownLoadResource.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "app/host/HostCalls.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/LoginProgress.h"
#include "base/DelayCaller.h"
#include "base/RunSingletons.h"

#include <utility>

namespace {

constexpr int kPollIntervalMs = 3000;
constexpr int kIdleState = 0;

/// Text ids by the host's download state.
constexpr std::array<const char*, 20> pszStateChangeTip = {
    "tid_hint_state_idle",
    "tid_hint_state_idle",
    "tid_hint_state_fetching_url",
    "tid_hint_state_connecting",
    "tid_hint_state_downloading",
    "tid_hint_state_completed",
    "tid_hint_state_paused_network_unavailable",
    "tid_hint_state_paused_by_request",
    "tid_hint_state_paused_wifi_disabled_need_cellular_permission",
    "tid_hint_state_paused_need_cellular_permission",
    "tid_hint_state_paused_wifi_disabled",
    "tid_hint_state_paused_wifi_unavailable",
    "tid_hint_state_paused_roaming",
    "tid_hint_state_paused_network_setup_failure",
    "tid_hint_state_paused_sdcard_unavailable",
    nullptr,
    "tid_hint_state_failed_fetching_url",
    "tid_hint_state_failed_sdcard_full",
    "tid_hint_state_failed_cancelled",
    "tid_hint_state_failed",
};

// A state outside the table, or the gap at index 15, leaves the tip that is already on screen.
void showState(int state)
{
    if (state >= 0 && state < std::ssize(pszStateChangeTip) && pszStateChangeTip[state])
        LoginProgress::showTip(pszStateChangeTip[state]);
}

void showPercent(float percent)
{
    LoginProgress::showPercent(percent);
}

} // namespace

CDownLoadResource* CDownLoadResource::singleton()
{
    static CDownLoadResource* instance = nullptr;
    if (!instance) {
        instance = new CDownLoadResource();
        // Nulling the pointer as it is deleted lets a later singleton() build a fresh object, with
        // m_opened false again.
        runSingletons::add([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

int CDownLoadResource::checkObb() const
{
    // Once initApk() has run the answer is 0, whatever the host still says about the file.
    return !m_opened && android_loadDown_getOpenObb() ? 1 : 0;
}

void CDownLoadResource::startUpdate()
{
    if (android_loadDown_getDownloadFinished())
        return initApk();
    SSTimer::sharedInstance()->RegListener(this, kPollIntervalMs, Rearm);
    showPercent(0);
    showState(kIdleState);
}

int CDownLoadResource::onTimeUp(unsigned)
{
    updateProcess();
    updateState();
    return 0;
}

void CDownLoadResource::updateProcess()
{
    if (!android_loadDown_peekHasProgressInfo())
        return;
    const auto current = static_cast<float>(android_loadDown_getProgressBarCurrent());
    const auto total = static_cast<float>(android_loadDown_getProgressBarMax());
    // A total of 0 means no size is known to divide by, so the bar goes to 0; 50 of 200 gives 25.
    LoginProgress::glideTo(total > 0 ? current * 100 / total : 0);
}

void CDownLoadResource::updateState()
{
    if (android_loadDown_getDownloadFinished())
        finish();
    if (android_loadDown_peekStateChanged())
        showState(android_loadDown_peekState());
}

void CDownLoadResource::finish()
{
    showPercent(100);
    // Without this the next firing would find the download finished and call finish() again.
    SSTimer::sharedInstance()->UnRegListener(this);
    initApk();
}

void CDownLoadResource::initApk()
{
    if (std::exchange(m_opened, true))
        return;
    const std::string path = android_InvokeHelper_getMainObbPath();
    if (!engine::FileSystem::instance().mountZip(path))
        engine::log("cannot open the expansion file '%s'", path.c_str());
    // Deferred to a timer call of its own, because this method may be running inside onTimeUp().
    DelayCaller::callOnce([](int) { CGameLogic::singleton()->reloadGame(); }, 1);
}
