/*
 * Lets the player pick a kingdom banner from a table laid out in rows of five and pay gold for it.
 * The dialog fills its list with one cell per row; a tap on a cell works out the banner from row
 * and slot and reports it to the open dialog, which moves the selection frame, updates the price
 * and grays the button for the banner already in use. Paying sends the request and marks the
 * dialog as waiting, and only then does an incoming server list close it. Rows and slots count
 * from 1 throughout, while list items, arrays and table rows count from 0.
 */
#include "map/server/CServerMapBanner.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "config/display/BannerInfoConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/server/KingdomChange.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"
#include "net/messages/serverMap.h"

namespace {

constexpr int kPerRow = 5;

const BannerInfoConfig& banners()
{
    return *BannerInfoConfig::singleton();
}

int bannerCount()
{
    return static_cast<int>(banners().getBannerInfo().size());
}

} // namespace

int bannerRowCount(int banners)
{
    // Rounds up: 5 banners give 9 / 5 = 1 row, 11 give 15 / 5 = 3.
    return banners > 0 ? (banners + kPerRow - 1) / kPerRow : 0;
}

int bannersInRow(int row, int banners)
{
    if (banners >= 1 && banners <= kPerRow)
        return banners;
    // Rows before the last are full. With 12 banners, rows 1 and 2 show five and row 3 shows 12 %
    // 5 = 2; with 10, the remainder 0 means that the last row is full as well.
    if (row < bannerRowCount(banners))
        return kPerRow;
    const int rest = banners % kPerRow;
    return rest == 0 ? kPerRow : rest;
}

CServerMapBanner::CServerMapBanner()
{
    MessageSubject::singleton()->registerListener(this, &CServerMapBanner::onRevServerChangeSuccess);
}

CServerMapBanner::~CServerMapBanner()
{
    // The hub holds a callback into this object, so it must be removed before the dialog is gone.
    MessageSubject::singleton()->unregisterListener(this);
}

void CServerMapBanner::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnGold", [this] { onClickChangeBanner(); });
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pListView, "m_pListView");
    find(m_pBtnGold, "m_pBtnGold");
    find(m_pTextGold, "m_pTextGold");
    // Taken before any price is written, because showCost uses it as the text id and puts the cost
    // into it each time.
    m_costTextId = saveString(m_pTextGold).AsStdString();
}

void CServerMapBanner::initControls()
{
    if (m_pTextInfo)
        localiseLayoutText(*m_pTextInfo);
    // Until a banner is picked the price shown is that of banner 1, whatever the first row is.
    if (const Stu_Banner_Info_Cfg* first = banners().getBannerInfoCfg(1))
        showCost(SSString::of(first->CostBanner));
    // createListView reads m_rowCount, so the count has to be set first.
    m_rowCount = bannerRowCount(bannerCount());
    createListView();
}

void CServerMapBanner::showCost(const SSString& cost)
{
    if (m_pTextGold)
        setText(m_pTextGold, m_costTextId, cost);
}

void CServerMapBanner::createListView()
{
    if (!m_pListView || m_rowCount == 0)
        return;
    m_pListView->removeAllItems();
    for (int row = 1; row <= m_rowCount; ++row) {
        CServerMapBannerCell* cell = CServerMapBannerCell::createCell();
        // Each cell gets its row counted from 1 and is appended in order, so row n is list item n
        // - 1; setBannerID relies on this.
        cell->initData(static_cast<unsigned>(row), m_serverId);
        m_pListView->pushBackItem(cell);
    }
}

void CServerMapBanner::setBannerID(int bannerId, int row, int slot)
{
    m_bannerId = bannerId;
    if (const Stu_Banner_Info_Cfg* banner = banners().getBannerInfoCfg(bannerId))
        showCost(SSString::of(banner->CostBanner));
    // setBannerVisibal toggles, so the old frame is switched off before the new one is switched
    // on. Going from row 1, slot 2 to row 2, slot 4 toggles slot 2 in item 0 and slot 4 in item 1.
    // Picking the same banner again toggles its frame twice and leaves it shown. Row 0 means that
    // nothing was chosen before.
    if (m_pListView && m_chosenRow > 0) {
        if (auto* old = m_pListView->getItem<CServerMapBannerCell>(m_chosenRow - 1))
            old->setBannerVisibal(m_chosenSlot);
    }
    if (m_pListView && row > 0) {
        if (auto* chosen = m_pListView->getItem<CServerMapBannerCell>(row - 1))
            chosen->setBannerVisibal(static_cast<unsigned>(slot));
    }
    // Stored last, since the code above still needs the previous choice.
    m_chosenRow = row;
    m_chosenSlot = static_cast<unsigned>(slot);
}

void CServerMapBanner::setChangeButtonGray(bool gray)
{
    SetButtonGray(m_pBtnGold, gray);
}

const GoldAsk kChangeBanner{"kingdom: change the banner",
                            {.textId = "serverlist_banner_money_1", .shortTip = "ui_msg_nocost"}};

void CServerMapBanner::onClickChangeBanner()
{
    const PlayerUser* player = GetMainPlayer();
    const Stu_Banner_Info_Cfg* banner = banners().getBannerInfoCfg(m_bannerId);
    // A button that is not bright takes no request, and without a player or a table row for the
    // chosen id there is nothing to pay for.
    if ((m_pBtnGold && !m_pBtnGold->isBright()) || !player || !banner)
        return;
    const int32_t bannerId = banner->Id;
    // The callback captures only the banner id, not the dialog, and looks the dialog up when it
    // runs. If the dialog has been closed by then, the request is still sent and there is just no
    // flag to set.
    askToPayForKingdomChange(kChangeBanner, banner->CostBanner, [bannerId](MessageSubject& hub) {
        CMSG_CHANGE_SERVER_FLAG_REQUEST request;
        request.bannerId = bannerId;
        hub.sendMessage(request);
        if (CServerMapBanner* open = _getDialog())
            open->m_requested = true;
    });
}

void CServerMapBanner::onRevServerChangeSuccess(const CMSG_SYNC_SERVER_INFO_LIST&)
{
    // The list also arrives at every login and for other kingdoms' changes: only an answer to this dialog counts.
    if (!m_requested)
        return;
    showKingdomChanged("serverlist_banner_money_2");
    close();
}

CServerMapBannerCell* CServerMapBannerCell::createCell()
{
    return createFromFile<CServerMapBannerCell>("ui/map_server_banner_cell.csb");
}

void CServerMapBannerCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // Slots run from 1 to 5 as in the widget names, the arrays from 0. All images and frames start
    // hidden; initData shows the images that have a banner, and hidden frames match the initial
    // false values in m_frameShown.
    for (unsigned slot = 1; slot <= 5; ++slot) {
        const std::string number = std::to_string(slot);
        m_reader.BindClickEventByName("m_pImgbanner_" + number, [this, slot] { onChoiceBanner(slot); });
        find(m_images[slot - 1], "m_pImgbanner_" + number);
        find(m_frames[slot - 1], "m_pImgBox_" + number);
        safeVisible(m_images[slot - 1], false);
        safeVisible(m_frames[slot - 1], false);
    }
}

void CServerMapBannerCell::initData(unsigned row, int serverId)
{
    m_row = row;
    const int total = bannerCount();
    m_count = bannersInRow(static_cast<int>(row), total);
    // Without a record for the kingdom m_currentBanner keeps its value, 0 in a new cell.
    if (const SServerInfo* record = CUserManager::singleton()->getServerInfo(serverId))
        m_currentBanner = record->bannerId;
    const std::vector<Stu_Banner_Info_Cfg>& rows = banners().getBannerInfo();
    for (int slot = 1; slot <= m_count; ++slot) {
        // The position in the whole table, from 1: row 2, slot 3 gives (2 - 1) * 5 + 3 = 8, which
        // is rows[7].
        const int position = (static_cast<int>(row) - 1) * kPerRow + slot;
        if (position > total)
            break;
        setImageTexture(m_images[slot - 1], rows[position - 1].Icon);
        safeVisible(m_images[slot - 1], true);
    }
}

void CServerMapBannerCell::onChoiceBanner(unsigned slot)
{
    if (slot < 1 || slot > 5)
        return;
    const int position = (static_cast<int>(m_row) - 1) * kPerRow + static_cast<int>(slot);
    const std::vector<Stu_Banner_Info_Cfg>& rows = banners().getBannerInfo();
    // Slots past the end of the table in a partly filled last row are ignored.
    if (position < 1 || position > static_cast<int>(rows.size()))
        return;
    CServerMapBanner* dialog = CServerMapBanner::_getDialog();
    if (!dialog)
        return;
    const int bannerId = rows[position - 1].Id;
    dialog->setBannerID(bannerId, static_cast<int>(m_row), static_cast<int>(slot));
    // Picking the banner the kingdom already has grays the button; any other pick makes it usable
    // again.
    dialog->setChangeButtonGray(bannerId == m_currentBanner);
}

void CServerMapBannerCell::setBannerVisibal(unsigned slot)
{
    if (slot < 1 || slot > 5)
        return;
    // The state lives in m_frameShown, not in the widget, so a frame must be changed only through
    // this method or the two drift apart.
    bool& shown = m_frameShown[slot - 1];
    shown = !shown;
    safeVisible(m_frames[slot - 1], shown);
}
