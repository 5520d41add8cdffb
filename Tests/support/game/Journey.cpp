/*
 * Plays the game in a test against a sandbox server in the same process, by tapping its screens
 * and waiting for the outcome. startGame prepares the server, its addresses and the store;
 * enterCity then calls logIn, which calls launch. beforeFrame lets the server, web requests,
 * background work and a running fight catch up. After actions that the server must answer,
 * awaitReplies acts as a barrier: a marker pushed behind the replies tells when the game has heard
 * them. TearDown resets the state that singletons would carry into the next test.
 */
#include "Tests/support/game/Journey.h"

#include "Engine/io/FileSystem.h"
#include "Engine/platform/Application.h"
#include "Engine/platform/BackgroundWork.h"
#include "Engine/platform/HttpClient.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/GiftPacks.h"
#include "Sandbox/server/features/Login.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/TestFiles.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "UI/role/CSetingUI.h"
#include "app/host/HostEvents.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "app/screens/LogoUI.h"
#include "app/settings/CGlobalControl.h"
#include "app/windows/CPopWindowManager.h"
#include "base/SSString.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "data/mail/CMailStoreWriter.h"
#include "map/server/CServerMapUI.h"
#include "net/CNetClient.h"
#include "net/messages/map.h"
#include "net/messages/march.h"
#include "net/messages/session.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>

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
    // A failed assertion leaves only this function: the addresses, the store and the purchase
    // event then stay unset.
    ASSERT_TRUE(server.start());
    // Has to follow the start, since the free port in the address is not known sooner.
    pointAddressesAt(server.http().address());
    setSwitches("<VideoOfferShowFlag>0</VideoOfferShowFlag>");
    // A paid purchase reaches the game server from the store, as the Java host's store tells it over HTTP; one that
    // the store itself does not take is answered at once.
    store.address = [this] { return server.http().address(); };
    store.secret = [this] { return sandbox::storeSecret(server); };
    // A function and not a value, so that a purchase goes to the account that the host has at that
    // time, also when a test changes it after the start.
    store.account = [this] { return host.accountId; };
    host.on("requestBuyProduct", [this](const ScriptedHost::Arguments& arguments) {
        const int64_t product = std::get<int64_t>(arguments.at(0));
        if (host.purchaseResult != 0)
            return host_events::buyProductResult(host.purchaseResult, product);
        store.buy(product, host_events::buyProductResult);
    });
    if (!m_watchdogs)
        server.ignore<CMSG_CLIENT_OFFLINE_PLAYER>();
}

void Journey::TearDown()
{
    CMailStoreWriter::singleton().waitUntilWritten();
    // The callback holds `this`, while the manager is a singleton that outlives this object. Left
    // in place, it would call into a destroyed Journey.
    if (m_waitsInTheFrame)
        VideoBattleManager::singleton()->setBeforeShowing(nullptr);
    // From here on beforeFrame no longer waits for a fight.
    m_launched = false;
    // A test after this one in the same process launches and logs in afresh, to a server of its own, and meets the
    // sample tutorial script rather than one that this test played.
    CGameLogic::singleton()->endSession();
    CTutorialManager::singleton()->useScript(nullptr);
    // The switches of this test's server list are not the next one's, nor the kingdoms' map's line switches, which
    // the game keeps for the whole run.
    *CGlobalControl::singleton() = CGlobalControl();
    m_bShowMy = false;
    m_bShowEnemy = false;
    UiTest::TearDown();
    // The game ends here, as the process would: the tests after this one, also those that launch no game, meet it
    // not started, with no connection to test and no server time, rather than in play without a server.
    engine::Application::install(nullptr);
}

void Journey::beforeFrame()
{
    asServer([this] { server.poll(); });
    engine::HttpClient::instance().waitUntilIdle();
    engine::BackgroundWork::instance().waitUntilIdle();
    if (m_launched) {
        // Set once, on the first call after the launch. The flag also tells TearDown that there is
        // a callback to take away.
        if (!m_waitsInTheFrame) {
            m_waitsInTheFrame = true;
            VideoBattleManager::singleton()->setBeforeShowing([this] { awaitTheFight(); });
        }
        // The fight is awaited here before the frame and again from the callback inside it, since
        // a frame may itself set the worker going.
        awaitTheFight();
    }
    if (!m_watchdogs && CGameLogic::singleton()->isGameState())
        CKeepLive::singleton()->resetNet();
}

void Journey::awaitTheFight()
{
    // After one time-out the later calls return at once, so a hung fight costs the test one minute
    // and one failure, not a minute per frame.
    if (m_fightHangs)
        return;
    const VideoBattleManager* const video = VideoBattleManager::singleton();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Ends when the worker has finished or stands waiting for its batch to be shown. The second
    // case matters: the batch is shown by the frame that this wait holds up, so waiting for the
    // finish alone would never end.
    while (video->isWorkerRunning() && !video->isWorkerWaiting()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            m_fightHangs = true;
            // Records the failure without stopping the test, which goes on with the frame.
            ADD_FAILURE() << "the battle's fight has not come to wait for its batch to be shown within a minute";
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void Journey::openSettings()
{
    // The button lies on the main screen's second page, which the screen turns to when asked for it.
    engine::Widget* button = nullptr;
    ASSERT_TRUE(CMainUI::_getDialog());
    ASSERT_TRUE(
        CMainUI::_getDialog()->getWidgetAsync("m_pLayerPagSet", [&](engine::Widget* found) { button = found; }));
    step();
    tap(button);
    ASSERT_TRUE(isOpen<CSetingUI>());
    settle();
}

void Journey::tapSettingsEntry(const std::string& textId)
{
    // Several entries may hold labels of the same three names, so all labels found are compared
    // with the translated text. The tap goes to the parent of the first match.
    for (int slot = 0; slot < 3; ++slot) {
        for (engine::Node* label : findAll("m_pText_" + std::to_string(slot))) {
            if (textOf(label) == text(textId))
                return tap(label->getParent());
        }
    }
    FAIL() << "no entry " << textId;
}

void Journey::setSwitches(std::string_view xml)
{
    // A journey meets the tutorial only when it asks for it.
    constexpr std::string_view kTutorialSwitch = "VideoOfferShowFlag";
    // Given <A>1</A>, the list gets <VideoOfferShowFlag>0</VideoOfferShowFlag><A>1</A>. A text
    // that names the switch itself is taken as it stands, so a test can turn the tutorial on. A
    // later call replaces the whole list and does not add to it.
    if (xml.find(kTutorialSwitch) == std::string_view::npos) {
        const std::string withTutorialOff = "<VideoOfferShowFlag>0</VideoOfferShowFlag>" + std::string(xml);
        host.serverList = sandbox::serverList(server, withTutorialOff);
        return;
    }
    host.serverList = sandbox::serverList(server, xml);
}

sandbox::Player& Journey::player()
{
    // The account id has to begin with a number: std::stoll throws on one that does not.
    return server.player(std::stoll(host.accountId));
}

void Journey::fillStores(int64_t amount)
{
    for (const AttributeNumber resource : {AttributeNumber::Wood, AttributeNumber::Food, AttributeNumber::Iron})
        sandbox::setAttribute(player(), resource, amount);
}

void Journey::endRentIn(int64_t seconds)
{
    // Stored before rentWorker runs, so that it meets the new end.
    player().state<sandbox::City>().rentEnd = sandbox::Server::now() + seconds;
    sandbox::rentWorker(player(), 0);
}

CMainCityUI& Journey::city()
{
    CMainCityUI* city = CMainCityUI::_getDialog();
    // A reference cannot say that there is no city, and the fatal assertions of GoogleTest need a
    // void function, hence the exception.
    if (!city)
        throw std::runtime_error("the city is not open");
    return *city;
}

// Null both when the slot has no layer and when its layer holds no building, so callers check the
// result before they tap it.
engine::Node* Journey::buildingIn(int slot)
{
    engine::Widget* layer = city().getBuildingLay(slot);
    return layer ? layer->findDescendant("m_pLayerBuilding") : nullptr;
}

engine::Node* Journey::levelBadge(int slot)
{
    engine::Widget* layer = city().getBuildingLay(slot);
    // The search starts at the layer's parent, which takes in nodes beside the layer as well as
    // below it.
    return layer && layer->getParent() ? layer->getParent()->findDescendant("m_pTextLv") : nullptr;
}

HeroInfoUI& Journey::openHeroDetail(int heroId)
{
    tap("m_pLayerGuest");
    settle();
    HeroCampsite* const roster = HeroCampsite::_getDialog();
    if (!roster)
        throw std::runtime_error("the hero button opened no roster");
    engine::Widget* shown = nullptr;
    const std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        auto* const cell = dynamic_cast<HeroCell*>(node);
        // A cell must be visible, of type Open and of the wanted hero; the id alone could match a
        // cell that cannot be tapped or is of another type. The walk goes on after a match, but
        // `!shown` keeps the first one.
        if (cell && cell->isVisible() && cell->getHeroType() == HeroType::Open && cell->getHeroID() == heroId && !shown)
            cell->getWidgetAsync({"m_pPanelHero"}, [&](engine::Widget* widget) { shown = widget; });
        for (const auto& child : node->getChildren())
            visit(child.get());
    };
    visit(roster->getOpenTable());
    if (!shown)
        throw std::runtime_error("the roster shows no owned hero " + std::to_string(heroId));
    tap(shown);
    settle();
    HeroInfoUI* const detail = HeroInfoUI::_getDialog();
    if (!detail)
        throw std::runtime_error("tapping a hero opened no detail");
    return *detail;
}

void Journey::showSlot(int slot)
{
    city().moveScrollViewToBuidlingWithOutAction(slot);
    step();
}

void Journey::tapBuilding(int slot)
{
    showSlot(slot);
    engine::Node* building = buildingIn(slot);
    ASSERT_NE(building, nullptr) << "no building in slot " << slot;
    tap(building);
    step(10);
    // When the first tap opened no menu, a second follows once the server's replies are in. The
    // building is looked up again, because the replies may have put another node in its place.
    if (!city().getPopMenu()) {
        awaitReplies();
        tap(buildingIn(slot));
        step(10);
    }
    ASSERT_NE(city().getPopMenu(), nullptr) << "the menu of slot " << slot;
}

void Journey::tapMenu(BuildingOpearteType operation)
{
    const OpearteAction* row = CClientBuildingOpearteConfig::singleton()->getInfo(operation);
    ASSERT_NE(row, nullptr) << "no menu row for operation " << operation;
    engine::Widget* button = nullptr;
    // The button's name comes from the icon path in the menu table, so a new icon there changes
    // the name that is sought here.
    const std::string name = "menu_" + menuIconBaseName(row->icon_path);
    ASSERT_TRUE(city().getWidgetAsync(name, [&](engine::Widget* found) { button = found; })) << "no menu is open";
    ASSERT_NE(button, nullptr) << "the open menu has no " << name;
    tap(button);
    step();
    settle();
}

int Journey::speedUpWithOneItem(int slot, BuildingOpearteType operation)
{
    tapBuilding(slot);
    tapMenu(operation);
    CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog();
    EXPECT_NE(dialog, nullptr) << "no speed-up dialog for operation " << operation;
    // The expectation above only records the failure, so the null dialog has to be caught here; 0
    // then stands for no item used.
    if (!dialog)
        return 0;
    // Read before the confirming tap, after which the dialog may be gone.
    const int itemId = dialog->getSelectedItem();
    // From a count of 4 this taps three times. A count of 1 or less needs no tap.
    while (dialog->getCount() > 1)
        tap("m_pBtnLess");
    tap("m_pBtnTrue");
    awaitReplies();
    // Asked for anew, as `dialog` may point to a closed one: the dialog can close by itself or
    // stay open after the item is used.
    if (CItemSpeedUpUI::_getDialog())
        tap("m_pBtnClose");
    settle();
    return itemId;
}

// Joins the digits of the label and skips all else: "1,250" goes 1, 12, 125, 1250. A label without
// digits gives 0, and a shortened "1.5K" would give 15.
int64_t Journey::shownGold(std::string_view label)
{
    int64_t number = 0;
    for (const char c : textOf(label)) {
        // The cast is needed because bytes of UTF-8 text can be negative as char, for which
        // std::isdigit is undefined.
        if (std::isdigit(static_cast<unsigned char>(c)))
            number = number * 10 + (c - '0');
    }
    return number;
}

void Journey::speedUpWithGold(int slot, BuildingOpearteType operation)
{
    tapBuilding(slot);
    tapMenu(operation);
    tap("m_pButtonConfirm");
    awaitReplies();
}

void Journey::launch()
{
    // The flag is set before launchGame runs, so frames drawn during the launch already count as
    // launched, and a second call does nothing.
    if (!std::exchange(m_launched, true))
        launchGame();
}

void Journey::logIn()
{
    launch();
    // Both must hold: the game state alone is not enough while the logo screen is still open. The
    // exception lists the texts on screen, which show where the login stopped.
    if (!stepUntil([] { return CGameLogic::singleton()->isGameState() && !isOpen<LogoUI>(); }, 30s))
        throw std::runtime_error("the game was not entered; it shows " + testing::PrintToString(visibleTexts()));
    awaitReplies();
}

void Journey::enterCity()
{
    logIn();
    // Each window that closes lets the next one open.
    for (int window = 0; window <= static_cast<int>(E_POP_WINDOW::EventsPage); ++window) {
        // One turn for each value from 0 to EventsPage; a turn that finds nothing to close costs
        // only a frame.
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
    // The listener writes to a local variable, so it must not outlast this call; it is registered
    // under `waiter`, which ends with it.
    hub->registerListener<Marker>(&waiter, [&](const Marker&) { heard = true; });

    // The frame comes first, so that what the game has just sent is with the server before the
    // poll below answers it. The marker, pushed after that poll, lines up behind the answers.
    step();
    asServer([this] {
        server.poll();
        server.push(Marker());
    });
    // A player gone offline or a lost connection also ends the wait, since the marker could then
    // never arrive. Returning is therefore no proof that the replies were heard.
    const auto isOver = [&] {
        return heard || !player().isOnline() || hub->getNetClient()->GetStatus() != CNetClient::Status::Connected;
    };
    EXPECT_TRUE(stepUntil(isOver, 60s)) << "the game has stopped taking messages";
}

Journey::HuntedMonster Journey::huntMonster(uint8_t level, uint8_t kind, std::vector<uint32_t> heroes)
{
    CMSG_REQUEST_MONSTER_POS search;
    search.level = level;
    search.kind = kind;
    sendMessage(search);
    awaitReplies();
    const auto& sent = player().lastSent();
    const auto answer = sent.find(CMSG_RESPONSE_MONSTER_POS::kId);
    if (answer == sent.end())
        throw std::runtime_error("the server did not answer the monster search");
    const auto found = CMSG_RESPONSE_MONSTER_POS::fromFrame(answer->second.data());
    if (found.found != 1)
        throw std::runtime_error("the server found no monster of level " + std::to_string(level));

    HuntedMonster monster;
    // The march needs the monster's id, which is taken from the server's own map at the place that
    // the answer names.
    monster.id = sandbox::homeRealm(server).objectAt(found.x, found.y);
    monster.x = found.x;
    monster.y = found.y;
    CMSG_START_MARCH march;
    march.marchType = 2;
    march.targetId = monster.id;
    march.x = found.x;
    march.y = found.y;
    march.heroIds = std::move(heroes);
    sendMessage(march);
    awaitReplies();
    awaitMarchEnd();
    // A second more, for the fight to begin.
    advance(std::chrono::seconds(1));
    awaitReplies();
    return monster;
}

int64_t Journey::awaitMarchEnd(std::chrono::seconds limit)
{
    const auto lastEnd = [this] {
        const auto& sent = player().lastSent();
        const auto end = sent.find(CMSG_NOTIFY_MARCH_END::kId);
        // An empty frame stands for no end sent so far, so the first end of a test counts as a
        // change.
        return end == sent.end() ? sandbox::Frame{} : end->second;
    };
    // Only an end that differs from the one on record at this moment is waited for. The call
    // therefore belongs after the march has started and before it can have ended.
    const sandbox::Frame before = lastEnd();
    const int64_t start = sandbox::Server::now();
    for (auto waited = std::chrono::seconds(0); waited < limit; waited += std::chrono::seconds(1)) {
        if (lastEnd() != before)
            return sandbox::Server::now() - start;
        advance(std::chrono::seconds(1));
        // Moving the clock is not enough: the server gets its turn to end the march, and the game
        // to hear of it, in here.
        awaitReplies();
    }
    throw std::runtime_error("no march ended within " + std::to_string(limit.count()) + " s");
}
