/*
 * Fetches other players' heroes over HTTP and sends out the player's own. A first request for a
 * name puts a null entry in m_networkHeroes and parks its callback in m_networkCallbacks under the
 * same name; the response carries that name as its tag and either fills the entry or erases it.
 * onNetWorkDataClear empties both maps and restarts the timer. An upload is written as JSON and
 * handed to HeroUploader.
 */
#include "data/hero/HeroDataManager.h"

#include "Engine/platform/HttpClient.h"
#include "base/OperatorSettings.h"
#include "config/settings/CUrlConfig.h"
#include "data/hero/HeroSnapshot.h"
#include "data/hero/HeroUploader.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr int kCacheLifeMs = 600'000;
constexpr double kConnectTimeoutSeconds = 3;
constexpr double kReadTimeoutSeconds = 10;

std::string fileServiceGameId()
{
    return OperatorSettings::singleton().get("file_service_game_id");
}

} // namespace

std::string HeroDataManager::snapshotName(int64_t playerId, int heroId)
{
    // Player 12 and hero 3 give "hero_info_12_3".
    return "hero_info_" + std::to_string(playerId) + "_" + std::to_string(heroId);
}

HeroDataManager::NetworkHero HeroDataManager::getNetworkHeroInfoAndCall(const std::string& name,
                                                                        NetworkCallback callback)
{
    // try_emplace leaves an existing entry alone, so there are three cases: a cached hero, a null
    // entry that was there already (a request is under way, so none is sent), and a new null
    // entry, which sends one.
    const auto [entry, isNew] = m_networkHeroes.try_emplace(name);
    if (NetworkHero hero = entry->second) {
        if (callback)
            callback(hero);
        return hero;
    }

    // An empty callback is not parked, because the response handler calls whatever it finds and an
    // empty std::function throws.
    if (callback)
        m_networkCallbacks.try_emplace(name, std::move(callback));
    if (isNew) {
        engine::HttpRequest request;
        request.url =
            SSString(CUrlConfig::singleton()->getBattleFileUrl()).format(name, fileServiceGameId()).AsStdString();
        request.tag = name;
        request.connectTimeoutSeconds = kConnectTimeoutSeconds;
        request.readTimeoutSeconds = kReadTimeoutSeconds;
        engine::HttpClient::instance().send(std::move(request), guarded([this](const engine::HttpResponse& response) {
                                                requestHeroInfoCallback(response);
                                            }));
    }
    return nullptr;
}

void HeroDataManager::requestHeroInfoCallback(const engine::HttpResponse& response)
{
    const std::string& name = response.tag;
    // Taken out of the map before anything else, so a failed request drops its callback uncalled,
    // and a callback that runs may park a new one.
    const auto waiting = m_networkCallbacks.extract(name);
    const NetworkHero hero = response.succeeded() ? readHeroSnapshot(response.body) : nullptr;
    if (!hero) {
        // Forgotten, so that the next fetch asks again.
        m_networkHeroes.erase(name);
        return;
    }
    // Cached before the callback runs, so that the callback already finds the hero by name.
    m_networkHeroes[name] = hero;
    if (waiting)
        waiting.mapped()(hero);
}

void HeroDataManager::onNetWorkDataClear()
{
    m_networkHeroes.clear();
    m_networkCallbacks.clear();
    m_networkClear->pause();
    m_networkClear->start(kCacheLifeMs);
}

void HeroDataManager::sendHeroToWeb(int heroId)
{
    const ClientHeroInfo* const hero = singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    // The service expects this ending, though the contents are not compressed.
    const PlayerUser* const player = GetMainPlayer();
    HeroUploader::instance().upload({.fileName = snapshotName(player->getJovID(), heroId) + ".gz",
                                     .json = writeHeroSnapshot(*hero),
                                     .endpoint = OperatorSettings::singleton().get("hero_upload_url"),
                                     .gameId = fileServiceGameId(),
                                     .accessKey = player->getAccessKey()});
}
