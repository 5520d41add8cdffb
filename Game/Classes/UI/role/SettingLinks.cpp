#include "UI/role/SettingLinks.h"

#include "Engine/platform/HttpClient.h"
#include "app/host/DeviceID.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/SSString.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

namespace settingLinks {
namespace {

std::string deviceInfo()
{
    const char* info = DeviceID::getDeviceInfo();
    return engine::percentEncode(info ? info : "");
}

std::string clientVersion()
{
    return CUrlConfig::singleton()->getGameInfo().version;
}

int languageNumber()
{
    return static_cast<int>(CSystemEnvironment::singleton()->getCurLanguage());
}

std::string withKey(const std::string& address, const PlayerUser& player)
{
    return SSString(address).format(player.getAccessKey()).AsStdString();
}

} // namespace

std::string forumAddress(const PlayerUser& player)
{
    return withKey(CUrlConfig::singleton()->getForumUrl(), player);
}

std::string helpAddress(const PlayerUser& player)
{
    return withKey(CUrlConfig::singleton()->getHelpUrl(), player);
}

std::string liveChatAddress(const PlayerUser& player)
{
    const SSString address(CUrlConfig::singleton()->getLcUrl());
    if (CSystemEnvironment::singleton()->isEnglishVerson()) {
        return address
            .format(player.getAccessKey(), std::to_string(player.getJovID()), engine::percentEncode(player.getName()),
                    deviceInfo())
            .AsStdString();
    }
    return address.format(player.getAccessKey(), deviceInfo(), clientVersion(), languageNumber()).AsStdString();
}

std::string feedbackAddress(const PlayerUser& player)
{
    return SSString(CUrlConfig::singleton()->getCouplebackUrl())
        .format(player.getAccessKey(), deviceInfo(), clientVersion(), languageNumber())
        .AsStdString();
}

} // namespace settingLinks
