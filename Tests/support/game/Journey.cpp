#include "Tests/support/game/Journey.h"

#include "Engine/io/FileSystem.h"
#include "Engine/platform/HttpClient.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Login.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/TestFiles.h"
#include "UI/framework/UIManager.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "app/screens/LogoUI.h"
#include "app/windows/CPopWindowManager.h"
#include "base/SSString.h"
#include "net/CNetClient.h"
#include "net/messages/session.h"

#include <stdexcept>

namespace {

/// No feature has this id. The game hears it after everything that the server sent before it.
struct Marker : Message<Marker, 0xFFF0> {};

/// The sample content names a fixed port, but every test's web services listen on a free one.
void pointAddressesAt(const std::string& address)
{
    for (const char* path : {"resource/local/settings.xml", "resource/local/url_android/url_en.xml",
                             "resource/local/url_android/url_fr.xml"}) {
        const SSString text = engine::FileSystem::instance().read(path).value();
        TestFiles::putAsset(path, text.replace("http://localhost:8080", address).view());
    }
}

} // namespace

void Journey::startGame()
{
    ASSERT_TRUE(server.start());
    pointAddressesAt(server.http().address());
    setSwitches("<VideoOfferShowFlag>0</VideoOfferShowFlag>");
    if (!m_watchdogs)
        server.ignore<CMSG_CLIENT_OFFLINE_PLAYER>();
}

void Journey::beforeFrame()
{
    server.poll();
    engine::HttpClient::instance().waitUntilIdle();
    if (!m_watchdogs && CGameLogic::singleton()->isGameState())
        CKeepLive::singleton()->resetNet();
}

void Journey::setSwitches(std::string_view xml)
{
    host.serverList = sandbox::serverList(server, xml);
}

sandbox::Player& Journey::player()
{
    return server.player(std::stoll(host.accountId));
}

void Journey::fillStores(int64_t amount)
{
    for (const AttributeNumber resource : {AttributeNumber::Wood, AttributeNumber::Food, AttributeNumber::Iron})
        sandbox::setAttribute(player(), resource, amount);
}

void Journey::endRentIn(int64_t seconds)
{
    player().state<sandbox::City>().rentEnd = sandbox::Server::now() + seconds;
    sandbox::rentWorker(player(), 0);
}

void Journey::launch()
{
    if (!std::exchange(m_launched, true))
        launchGame();
}

void Journey::logIn()
{
    launch();
    if (!stepUntil([] { return CGameLogic::singleton()->isGameState() && !isOpen<LogoUI>(); }, 30s))
        throw std::runtime_error("the game was not entered; it shows " + testing::PrintToString(visibleTexts()));
    awaitReplies();
}

void Journey::enterCity()
{
    logIn();
    // Each window that closes lets the next one open.
    for (int window = 0; window <= static_cast<int>(E_POP_WINDOW::EventsPage); ++window) {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
    }
    settle();
}

void Journey::awaitReplies()
{
    MessageSubject* const hub = MessageSubject::singleton();
    const CallbackOwner waiter;
    bool heard = false;
    hub->registerListener<Marker>(&waiter, [&](const Marker&) { heard = true; });

    step();
    server.poll();
    server.push(Marker());
    const auto isOver = [&] {
        return heard || !player().isOnline() || hub->getNetClient()->GetStatus() != CNetClient::Status::Connected;
    };
    EXPECT_TRUE(stepUntil(isOver, 60s)) << "the game has stopped taking messages";
}
