/*
 * Splits the servers into pages, keeps them by page number, and drives the server map, which is a
 * separate dialog. The current page is not stored here but asked of the map each time, so the
 * arrows are refreshed after the map has been given its page. Taps on the line buttons go out
 * through linesSwitched; the map flips its own state and reports back through bindLinesShown,
 * which sets the indicators. Closing the panel closes the map as well.
 */
#include "map/server/CServerMapMainUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/WidgetUtils.h"
#include "config/map/CServerMapConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/province/ProvinceMap.h"
#include "map/server/CServerMapTipsUI.h"
#include "map/server/CServerMapUI.h"
#include "map/server/ServerMapPages.h"
#include "net/MessageSubject.h"
#include "net/messages/serverMap.h"

namespace {

// Gives 0 while there is no player data.
int ownServer()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getServerId() : 0;
}

/// Asks for one kind of battle, once per panel; without a connection the panel does not ask again either.
void queryOnce(bool& asked, uint8_t type)
{
    if (asked)
        return;
    MessageSubject* hub = MessageSubject::singleton();
    if (hub->getNetClient()) {
        CMSG_QUERY_LAND_BATTLE query;
        query.type = type;
        hub->sendMessage(query);
    }
    asked = true;
}

} // namespace

CServerMapMainUI::CServerMapMainUI()
{
    // Bound in the constructor because initData opens the map, which may report its line state at
    // once.
    CServerMapUI::bindLinesShown(this, [this](Lines lines, bool shown) {
        if (lines == Lines::Mine)
            setMyAttackVisible(shown);
        else
            setEnemyAttackVisible(shown);
    });
}

void CServerMapMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextMainland, "m_pTextMainland");
    find(m_pTextName, "m_pTextName");
    find(m_pLayerMap, "m_pLayerMap");
    find(m_pMask, "m_pMask");
    find(m_pListView, "m_pListView");
    m_pPanelContinental_list = find.get("m_pPanelContinental_list");
    find(m_pBtnLeft, "m_pBtnLeft");
    find(m_pBtnRight, "m_pBtnRight");
    find(m_pLayerEnemy_attack, "m_pLayerEnemy_attack");
    find(m_pLayerFriendly_attack, "m_pLayerFriendly_attack");
    find(m_pImgDisDominion, "m_pImgDisDominion");
    find(m_pDisDominion, "m_pDisDominion");
    find(m_pDisLinkage, "m_pDisLinkage");
    find(m_pImgDisLinkage, "m_pImgDisLinkage");
    if (auto* label = find.get<engine::Text>("m_pTextGohome"))
        localiseLayoutText(*label);

    onClick("m_pLayerMap", [this] { onClickShowListView(); });
    onClick("m_pLayerBack", [this] { onClickBack(); });
    onClick("m_pMask", [this] { hideListViewVisible(false); });
    onClick("m_pBtnLeft", [this] { onClickLeft(); });
    onClick("m_pBtnRight", [this] { onClickRight(); });
    // Mind the names: the layer called Enemy_attack switches the lines of the player's own
    // attacks, and Friendly_attack those of the attacks on the player's server.
    onClick("m_pLayerEnemy_attack", [this] { onClickShowMyLines(); });
    onClick("m_pLayerFriendly_attack", [this] { onClickShowEnemyLines(); });
    onClick("m_pLayerIntroduction", [this] { onClickIntroduction(); });
    onClick("m_pLayerGohome", [this] { goHome(); });
}

// Runs on every show, so the old pages and rows are dropped first; otherwise the list would gain a
// second set of rows. The map is opened only from the page that holds the player's server, so
// without such a page no map opens and the title is left alone.
void CServerMapMainUI::initData()
{
    m_mapPageData.clear();
    if (m_pListView)
        m_pListView->removeAllItems();
    const int own = ownServer();
    const std::vector<CServerMapUIData> pages = serverMapPages(CServerMapConfigManager::singleton()->getCountPerPage(),
                                                               CUserManager::singleton()->getServerInfoCount());
    for (const CServerMapUIData& page : pages) {
        m_mapPageData[page.page] = page;
        if (m_pListView) {
            // The row keeps the page number and not a pointer to the page, since m_mapPageData is
            // cleared on the next show. Pages count from 1 and rows from 0, so page 1 goes in at
            // row 0; this relies on the pages coming in ascending order.
            m_pListView->insertItem(CServerMapMainUIButton::create(page.page, page.firstServer, page.lastServer,
                                                                   [this, number = page.page] { pickPage(number); }),
                                    page.page - 1);
        }
        if (page.holds(own)) {
            CServerMapUI::showUI(true);
            CServerMapUI::showUI(true, page);
            initTitle(page);
        }
    }
    safeVisible(m_pListView, false);
    safeVisible(m_pPanelContinental_list, false);
    safeVisible(m_pMask, false);
    if (m_mapPageData.size() == 1)
        safeVisible(m_pLayerMap, false);
    // Has to come after the loop, because the current page is read from the map that the loop
    // opened.
    showLeftRightButton();
}

void CServerMapMainUI::initTitle(const CServerMapUIData& page)
{
    setText(m_pTextMainland, "servermap_title", page.page);
    setText(m_pTextName, "servermap_title_1", page.firstServer, page.lastServer);
}

// Returns null for a number outside the pages, which the arrows use as their test for a neighbour.
// The pointer is good only until initData clears the map.
const CServerMapUIData* CServerMapMainUI::findPage(int page) const
{
    const auto found = m_mapPageData.find(page);
    return found == m_mapPageData.end() ? nullptr : &found->second;
}

int CServerMapMainUI::currentPage() const
{
    int page = 0;
    if (const CServerMapUI* map = CServerMapUI::_getDialog())
        map->getCurrentPage(page);
    return page;
}

// An arrow shows only when there is a page on its side: with pages 1 to 3 and page 3 on the map,
// page 2 is found and page 4 is not, so only the left arrow stays.
void CServerMapMainUI::showLeftRightButton()
{
    const int page = currentPage();
    safeVisible(m_pBtnLeft, findPage(page - 1) != nullptr);
    safeVisible(m_pBtnRight, findPage(page + 1) != nullptr);
}

// Hands the page to the map only if the map is already open, so paging does not open it; the title
// and line buttons change either way.
void CServerMapMainUI::showPage(const CServerMapUIData& page)
{
    if (CServerMapUI::_getDialog())
        CServerMapUI::showUI(true, page);
    initTitle(page);
    onMainUIPageTo(page.page);
}

void CServerMapMainUI::onClickLeft()
{
    const int page = currentPage();
    // Covers page 1, which has no predecessor, and 0, which means that the map is closed.
    if (page < 2)
        return;
    if (const CServerMapUIData* previous = findPage(page - 1))
        showPage(*previous);
    showLeftRightButton();
}

void CServerMapMainUI::onClickRight()
{
    if (const CServerMapUIData* next = findPage(currentPage() + 1))
        showPage(*next);
    showLeftRightButton();
}

// The list closes before the lookup, so a tap on a row closes it even if the page is no longer
// known.
void CServerMapMainUI::pickPage(int page)
{
    hideListViewVisible(false);
    const CServerMapUIData* picked = findPage(page);
    if (!picked)
        return;
    showPage(*picked);
    showLeftRightButton();
}

// Every battle has the player's server at one end, so the lines can be drawn only on that server's
// page and the buttons would do nothing elsewhere. An unknown page leaves them as they are.
void CServerMapMainUI::onMainUIPageTo(int page)
{
    const CServerMapUIData* shown = findPage(page);
    if (!shown)
        return;
    const bool own = shown->holds(ownServer());
    safeVisible(m_pLayerEnemy_attack, own);
    safeVisible(m_pLayerFriendly_attack, own);
}

void CServerMapMainUI::onClickShowListView()
{
    if (!m_pListView)
        return;
    hideListViewVisible(true);
}

// The argument is the wanted visibility, so true opens the list and false closes it. List, frame
// and mask change together, because a tap on the mask is what closes the list. The control that
// opens the list takes the opposite state.
void CServerMapMainUI::hideListViewVisible(bool visible)
{
    if (!m_pListView)
        return;
    safeVisible(m_pListView, visible);
    safeVisible(m_pPanelContinental_list, visible);
    safeVisible(m_pMask, visible);
    // With a single page there is no list to open.
    safeVisible(m_pLayerMap, !visible && m_mapPageData.size() != 1);
}

// A static inside the function is created on first use, so binding does not depend on the order in
// which static objects are set up. The listeners are shared and not tied to one panel.
CallbackList<CServerMapMainUI::Lines>& CServerMapMainUI::linesSwitched()
{
    static CallbackList<Lines> listeners;
    return listeners;
}

void CServerMapMainUI::bindLinesSwitched(const CallbackOwner* owner, std::function<void(Lines)> callback)
{
    linesSwitched().bind(owner, std::move(callback));
}

// The first tap asks the server and every tap flips the lines, so a second tap hides them without
// another query. The answer goes to the map as a message, not to this panel.
void CServerMapMainUI::onClickShowMyLines()
{
    queryOnce(m_bQueryMy, CMSG_QUERY_LAND_BATTLE::kAttacks);
    linesSwitched().notify(Lines::Mine);
}

void CServerMapMainUI::onClickShowEnemyLines()
{
    queryOnce(m_bQueryEnemy, CMSG_QUERY_LAND_BATTLE::kDefences);
    linesSwitched().notify(Lines::Enemy);
}

// Exactly one image of the pair is visible at a time; setEnemyAttackVisible keeps the same rule
// for the other pair.
void CServerMapMainUI::setMyAttackVisible(bool on)
{
    safeVisible(m_pImgDisDominion, on);
    safeVisible(m_pDisDominion, !on);
}

void CServerMapMainUI::setEnemyAttackVisible(bool on)
{
    safeVisible(m_pDisLinkage, on);
    safeVisible(m_pImgDisLinkage, !on);
}

void CServerMapMainUI::onClickIntroduction()
{
    CServerMapTipsUI::showUI(false);
}

void CServerMapMainUI::onClickBack()
{
    closeUI(true);
    CServerMapUI::closeUI(true);
}

// Without this the map would stay on screen with no controls when the panel is closed some other
// way than by the back button.
void CServerMapMainUI::onClose()
{
    CServerMapUI::closeUI(true);
}

void CServerMapMainUI::goHome()
{
    CMainUI* main = CMainUI::_getDialog();
    if (!main)
        return;
    // The callback captures nothing and uses static calls only, so it does not need this panel to
    // be alive when it runs. Without the main city dialog nothing closes and the player stays on
    // the map.
    main->enterMainCity([] {
        CServerMapMainUI::closeUI(true);
        CServerMapUI::closeUI(true);
        ProvinceMap::closeUI(true);
    });
}

CServerMapMainUIButton* CServerMapMainUIButton::create(int page, int firstServer, int lastServer,
                                                       std::function<void()> onClick)
{
    // The hook must store the callback before bindController runs, since the tap is bound only
    // when m_onClick is already set. It moves from the parameter by reference, so it also has to
    // run before create returns.
    auto* row = createFromFile<CServerMapMainUIButton>(
        "ui/map_server_main_3.csb", [&onClick](CServerMapMainUIButton& made) { made.m_onClick = std::move(onClick); });
    setText(row->m_pTextMainland, "servermap_title", page);
    setText(row->m_pTextCountry, "servermap_title_1", firstServer, lastServer);
    return row;
}

void CServerMapMainUIButton::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextMainland, "m_pTextMainland");
    find(m_pTextCountry, "m_pTextCountry");
    if (m_onClick)
        onClick("m_pLayerBtn", [this] { m_onClick(); });
}
