/*
 * Drives the loading screen from two sides: its own start-up, which begins the first login or
 * download, and the notices of `LoginProgress`, which `hear` turns into tips, bar movements and
 * time-outs. `initControls` fills the bound widgets and starts the login, while `initData` puts
 * the screen into its connecting state. The bar's glide, the counting number and the tip rotation
 * run as actions on their own widgets, so stopping a widget's actions is how one display replaces
 * another.
 */
#include "app/screens/LoginUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/platform/HttpClient.h"
#include "Engine/render/SkeletalModel.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/UIChangeValueTo.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "app/host/DeviceID.h"
#include "app/host/OpenUrl.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/LoginProgress.h"
#include "app/screens/ScreenSkeleton.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/update/CDownLoadResource.h"
#include "base/Saturate.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr char kBackgroundSkeleton[] = "resource/ui/Default/skeleton.json";
constexpr char kBackgroundAtlas[] = "resource/ui/Default/skeleton.atlas";
constexpr char kLogoSkeleton[] = "resource/ui/Default/logo.json";
constexpr char kLogoAtlas[] = "resource/ui/Default/logo.atlas";

/// This entry's text is the number of tips, and its style that of the status line.
constexpr char kTipCountId[] = "login_version_tip_max";
constexpr char kNoServerVersion[] = "       ";
constexpr char kTimeOutKey[] = "login time-out";

constexpr uint16_t kLoginMusic = 3;
constexpr double kTipSeconds = 5;
constexpr double kGlideSeconds = 3;
/// While connecting, the bar crawls to this percentage at one a second.
constexpr float kCrawlPercent = 16;

SkeletalModel* addLoopingSkeleton(Node* holder, const char* skeletonFile, const char* atlasFile, float scale)
{
    auto* skeleton = holder ? holder->add<SkeletalModel>(skeletonFile, atlasFile, scale) : nullptr;
    // A missing animation is only logged; the skeleton is still returned, and the caller places it
    // as usual.
    if (skeleton && !skeleton->setAnimation(0, "effect", true))
        log("LoginUI::doAnimation :: doAnimation null");
    return skeleton;
}

void openCustomerService()
{
    if (const std::string address = customerServiceAddress(); !address.empty())
        OpenUrl::open_url(address.c_str());
}

} // namespace

std::string customerServiceAddress()
{
    const auto* urls = CUrlConfig::singleton();
    const auto* environment = CSystemEnvironment::singleton();
    const PlayerUser* player = GetMainPlayer();
    const std::string key = engine::percentEncode(player->getAccessKey());
    const std::string device = engine::percentEncode(DeviceID::getDeviceInfo());

    // Arguments fill the placeholders by position, so their order is part of the address's format.
    // `{1}` is the access key in both cases, but `{2}` is the player's id in the English version
    // and the device info in the others.
    SSString address(urls->getLcUrl());
    if (environment->isEnglishVerson())
        return address.format(key, player->getJovID(), engine::percentEncode(player->getName()), device).AsStdString();
    return address
        .format(key, device, engine::percentEncode(urls->getGameInfo().version), environment->getCurLanguage())
        .AsStdString();
}

LoginUI::LoginUI()
{
    // Seeds the `lrand48` that picks the tips in `randTip`, with a value from 0 to 999999.
    srand48(Clock::calendarMicros() % 1'000'000);
    LoginProgress::listen(this, [this](const LoginNotice& notice) { hear(notice); });
}

// Tips and the server version use the notice's `text`; percentages and the time-out's seconds use
// its `value`.
void LoginUI::hear(const LoginNotice& notice)
{
    using Kind = LoginNotice::Kind;
    switch (notice.kind) {
    case Kind::Tip:
        setTip(notice.text);
        break;
    case Kind::RotateTips:
        autoplayTip();
        break;
    case Kind::JumpTo:
        onSetLoadPercent(notice.value);
        break;
    case Kind::GlideTo:
        processToPercent(notice.value);
        break;
    case Kind::ServerVersion:
        setCurVerson(notice.text);
        break;
    case Kind::ArmTimeOut:
        loginTimeOut(notice.value);
        break;
    case Kind::StopTimeOut:
        stopTimeOut();
        break;
    }
}

void LoginUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextPer, "m_pTextPer");
    find(m_pTextLoading, "m_pTextLoading");
    find(m_pTextServer_Version_Num, "m_pTextServer_Version_Num");
    find(m_pImgLoadingProgress, "m_pImgLoadingProgress");
    find(m_accountField, "m_pText_1");
    find(m_manualLoginPanel, "Panel_2");
    find(m_progressMarker, "m_pProjectNode");
    onClick("m_pBtnEnter", [this] { autoConnect(); });
    onClick("m_pBtnCustomer_Service", openCustomerService);

    AudioManager::singleton()->PlayBackground(kLoginMusic, true);
    safeVisible(find.get("Panel_3"), CUrlConfig::singleton()->isGameVersonInChina());
}

void LoginUI::initControls()
{
    addSkeletons();
    jumpTo(0);
    setText(finder().get("m_pText_3"), "login_check_buts");
    fillText(finder().get("m_pTextCurrent_Version_Num"), CUrlConfig::singleton()->getGameInfo().version);
    // Stands in until a `ServerVersion` notice brings the real one.
    setCurVerson(kNoServerVersion);
    // Read before the login starts, because `randTip` does nothing while the count is 0.
    m_tipCount = tableText(kTipCountId).toInteger();
    startLogin();
}

void LoginUI::addSkeletons()
{
    if (finder().optional("Panel_1")) {
        // Covering the screen can make the picture higher than it: scaled to 800 on a screen of
        // 640, it puts the holder at 640 - 800 = -160.
        const float scale = scaleToCover(winSize());
        Node* holder = finder().get("m_pNode");
        // A picture too tall for the screen loses its foot, not its top.
        if (addLoopingSkeleton(holder, kBackgroundSkeleton, kBackgroundAtlas, scale))
            holder->setPositionY(winSize().height - kSkeletonDesignSize.height * scale);
    }
    addLoopingSkeleton(finder().get("m_pNodeLoading"), kLogoSkeleton, kLogoAtlas, 1);
}

void LoginUI::startLogin()
{
    // This version does not connect by itself. It offers the last account id, with 0 meaning none,
    // and waits for the enter button to call `autoConnect`.
    if (CSystemEnvironment::singleton()->isLoginVerson()) {
        if (const int64_t accountId = GetMainPlayer()->getJovID(); accountId != 0)
            setString(m_accountField, SSString::of(accountId));
        return;
    }
    safeVisible(m_manualLoginPanel, false);
    // Kept in a member because `initData` must know that a download, not a connection, comes next.
    m_updatePending = CDownLoadResource::singleton()->checkObb() == 1;
    // The delayed calls capture nothing and name no owner, so they do not depend on this screen.
    if (m_updatePending)
        DelayCaller::callOnce([](int) { CDownLoadResource::singleton()->startUpdate(); }, 1);
    else
        DelayCaller::callOnce([](int) { CGameLogic::singleton()->connectServer(false); }, 1);
}

void LoginUI::initData()
{
    if (m_shownPercent != 0)
        jumpTo(0);
    // The crawl stands for connecting, so it is left out when an update is to be downloaded first.
    if (!m_updatePending)
        glide(0, kCrawlPercent, kCrawlPercent);
    // Ends the tip rotation, which would otherwise overwrite the text set below after a few
    // seconds.
    if (m_pTextLoading)
        m_pTextLoading->stopAllActions();
    stopTimeOut();
    setTip("login_error_connect_device_info");
}

void LoginUI::onSetLoadPercent(float percent)
{
    // A jump to 42.9 after one to 42.2 is skipped, as both show 42. Glides do not change
    // `m_shownPercent`.
    if (saturate<int>(percent) != m_shownPercent)
        jumpTo(percent);
}

void LoginUI::jumpTo(float percent)
{
    if (!m_pImgLoadingProgress)
        return;
    m_shownPercent = saturate<int>(percent);
    // A glide still running would move the bar away from the new value on its next step; the same
    // goes for the number below.
    m_pImgLoadingProgress->stopAllActions();
    m_pImgLoadingProgress->setPercent(percent);
    // The marker sits at the bar's filled end: 25 % of a bar 600 wide is x = 150.
    if (m_progressMarker)
        m_progressMarker->setPositionX(m_pImgLoadingProgress->getContentSize().width * percent / 100);
    if (m_pTextPer)
        m_pTextPer->stopAllActions();
    setString(m_pTextPer, SSString("{1}%").format(m_shownPercent));
}

void LoginUI::processToPercent(float percent)
{
    // Starts from where the bar stands now, even in the middle of another glide, so it does not
    // leap back.
    if (m_pImgLoadingProgress)
        glide(m_pImgLoadingProgress->getPercent(), percent, kGlideSeconds);
}

void LoginUI::glide(float from, float to, double seconds)
{
    if (!m_pImgLoadingProgress)
        return;
    m_pImgLoadingProgress->stopAllActions();
    m_pImgLoadingProgress->runAction(CLoadingBarProgressAction::create(from, to, seconds));
    if (m_pTextPer) {
        m_pTextPer->stopAllActions();
        // The number runs as a separate action over the same time and between the same ends, which
        // keeps it in step with the bar.
        m_pTextPer->runAction(UIChangeValueTo::create(seconds, saturate<int>(from), saturate<int>(to), "%"));
    }
}

void LoginUI::setTip(const char* textId)
{
    if (!textId)
        return;
    const SSString text = tableText(textId);
    setStyledText(m_pTextLoading, TextConfigManager::singleton()->getConfig(kTipCountId), text);
}

void LoginUI::randTip()
{
    // A count of 0 would also make the remainder below a division by zero.
    if (!m_pTextLoading || m_tipCount <= 0)
        return;
    // `lrand48` is never negative, so the number lies between 1 and the count. With 5 tips, a draw
    // of 12 gives 12 % 5 + 1 = 3 and thus `login_version_tip_3`.
    setTip(SSString("login_version_tip_{1}").format(lrand48() % m_tipCount + 1).c_str());
    // Leaves a single rotation running, even when `RotateTips` arrives again before the next
    // change.
    m_pTextLoading->stopAllActions();
    m_pTextLoading->runAction(act::callAfter(kTipSeconds, [this] { randTip(); }));
}

void LoginUI::loginTimeOut(float seconds)
{
    stopTimeOut();
    scheduleOnce(kTimeOutKey, seconds, [] { CGameLogic::singleton()->onLoginTimeOut(); });
}

void LoginUI::stopTimeOut()
{
    unschedule(kTimeOutKey);
}

void LoginUI::setCurVerson(const char* text)
{
    if (text)
        fillText(m_pTextServer_Version_Num, text);
}

void LoginUI::autoConnect()
{
    const std::string typed = shownText(m_accountField);
    // An empty field is refused only here; elsewhere it leads to the same `connectServer(false)`
    // as the automatic login.
    if (typed.empty() && CUrlConfig::singleton()->isGameVersonInChina()) {
        CSystemTip::showTid("msg_login_noaccount");
        return;
    }
    // Reads decimal digits up to the first other character, so text that does not start with a
    // number gives 0.
    if (!typed.empty())
        GetMainPlayer()->setJOVID(std::strtoll(typed.c_str(), nullptr, 10));
    CGameLogic::singleton()->connectServer(!typed.empty());
}
