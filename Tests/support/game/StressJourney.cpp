#include "Tests/support/game/StressJourney.h"

#include "UI/march/CServerMigrationUI.h"
#include "app/logic/CGameLogic.h"
#include "map/province/ProvinceMap.h"
#include "map/server/CServerMapBanner.h"
#include "map/server/CServerMapChangeCountryName.h"
#include "map/server/CServerMapMainUI.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <cstdlib>

void StressJourney::deliver(const sandbox::Frame& frame)
{
    const std::vector<char> exact(frame.begin(), frame.end());
    MessageSubject::singleton()->dispatch(exact.data());
}

std::string StressJourney::sampleBody(uint16_t id)
{
    const auto& sent = player().lastSent();
    if (const auto found = sent.find(id); found != sent.end())
        return found->second.substr(sandbox::kFrameHeaderSize);
    std::string body;
    for (int i = 0; i < 12; ++i)
        body.append("\1\0\0\0", 4);
    return body;
}

std::vector<uint16_t> StressJourney::openListeningScreens()
{
    const std::vector<uint16_t> before = MessageSubject::singleton()->handledIds();
    ProvinceMap::showUI(true);
    CServerMapMainUI::showUI();
    CServerMapBanner::showUI(false, {.serverId = 1});
    CServerMapChangeCountryName::showUI(false);
    CServerMigrationUI::showUI(false, {.serverId = 2});
    std::vector<uint16_t> own;
    for (const uint16_t id : MessageSubject::singleton()->handledIds())
        if (std::find(before.begin(), before.end(), id) == before.end())
            own.push_back(id);
    return own;
}

void StressJourney::recover()
{
    if (!CGameLogic::singleton()->isActiveState() || !player().isOnline())
        restart();
}

void StressJourney::restart()
{
    CGameLogic::singleton()->reloadGame();
    enterCity();
}

uint64_t StressJourney::setting(const char* variable, uint64_t usual)
{
    const char* value = std::getenv(variable);
    return value ? std::strtoull(value, nullptr, 10) : usual;
}
