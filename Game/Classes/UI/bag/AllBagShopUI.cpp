/*
 * Runs a tabbed window that shows either a grid of owned items or a list of shop rows. Choosing an
 * upper tab sets the currency line, labels and marks and then always selects the first sub-tab. On
 * the bag tab the grid is filtered at once; on a shop tab the choice is only recorded, and update
 * adds the rows one per frame. m_clearPending, m_pendingShop, m_nextRow and m_rowCount carry that
 * work from frame to frame. The widgets must be bound before initControls, which prepares the
 * grid, opens the bag and starts the updates.
 */
#include "UI/bag/AllBagShopUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/CBagItemShopTypeCellUI.h"
#include "UI/bag/ItemSelectedUI.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "config/shop/CGiftPackConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CItemShopManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kOpenSound = 72;
/// Days, hours, minutes and seconds.
constexpr unsigned kCountdownParts = 4;

// Indexed by tabIndex and then by sub-tab, so the first row belongs to the bag.
constexpr const char* kSubLabels[4][4] = {
    {"item_ui_title_type_01", "item_ui_title_type_02", "item_ui_title_type_03", "item_ui_title_type_04"},
    {"bag_shop_tab_resource", "bag_shop_tab_war", "bag_shop_tab_buff", "bag_shop_tab_others"},
    {"dragonshop_assistanttitle1", "dragonshop_assistanttitle2", "dragonshop_assistanttitle3",
     "dragonshop_assistanttitle4"},
    {"item_ui_league_type_01", "item_ui_league_type_02", "item_ui_league_type_03", "item_ui_league_type_04"},
};

// Has no row for the bag and is therefore indexed one lower than the labels. The dragon shop has
// the value 3, so it uses label row 2 but row 1 here; with sub-tab 2 that gives DragonTab3.
constexpr ITEM_SHOP_TYPE kShopTypes[3][4] = {
    {ITEM_SHOP_TYPE::Resource, ITEM_SHOP_TYPE::War, ITEM_SHOP_TYPE::Buff, ITEM_SHOP_TYPE::Other},
    {ITEM_SHOP_TYPE::DragonTab1, ITEM_SHOP_TYPE::DragonTab2, ITEM_SHOP_TYPE::DragonTab3, ITEM_SHOP_TYPE::DragonTab4},
    {ITEM_SHOP_TYPE::LeagueTab1, ITEM_SHOP_TYPE::LeagueTab2, ITEM_SHOP_TYPE::LeagueTab3, ITEM_SHOP_TYPE::LeagueTab4},
};

size_t tabIndex(BagShopType tab)
{
    return static_cast<size_t>(tab) - 1;
}

bool isShop(BagShopType tab)
{
    return tab != BagShopType::Bag;
}

// Splits at each slash and keeps empty parts: "a//b" gives "a", "" and "b", and a name without a
// slash comes back as one part. For the last part the length is far too large, and substr cuts it
// off at the end of the name.
std::vector<std::string> splitName(const std::string& name)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

} // namespace

ITEM_SHOP_TYPE bagShopType(BagShopType tab, int subTab)
{
    // Other is also a real answer, the item shop's fourth sub-tab, so a caller cannot tell from it
    // that the arguments were out of range.
    if (!isShop(tab) || subTab < 0 || subTab > 3)
        return ITEM_SHOP_TYPE::Other;
    return kShopTypes[tabIndex(tab) - 1][subTab];
}

AttributeNumber bagShopCurrency(BagShopType tab)
{
    switch (tab) {
    case BagShopType::DragonShop:
        return AttributeNumber::DragonTokens;
    case BagShopType::LeagueShop:
        return AttributeNumber::LeagueHonour;
    default:
        return AttributeNumber::Gold;
    }
}

unsigned bagShopRows(ITEM_SHOP_TYPE type)
{
    const size_t entries = CItemShopManager::singleton()->getItemShopInfoShowItem(type).size();
    // Rounds up, so that an odd last entry gets a row of its own: 5 entries take 3 rows, 4 entries
    // take 2.
    return static_cast<unsigned>((entries + 1) / 2);
}

AllBagShopUI::AllBagShopUI()
{
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

AllBagShopUI::~AllBagShopUI()
{
    // The manager was given a plain pointer to this window, so it has to be withdrawn before the
    // window is gone.
    CUserManager::singleton()->UnRegListener(this);
}

void AllBagShopUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextExtra, "m_pTextExtra");
    fillText(m_pTextExtra);
    onClick("Panel_17", [this] { onClickGiftPack(); });
    find(m_pTextTratio, "m_pTextTratio");
    find(m_pTextName, "m_pTextName");
    find(m_pImage22, "Image_22");
    find(m_pTextTime, "m_pTextTime");
    // Has to follow the finds above, since it writes to the widgets they look up.
    fillGiftPack();

    find(m_pTextGold, "m_pTextGold");
    find(m_pTextChatText, "m_pTextChatText");
    setText(m_pTextChatText, "item_ui_title");

    constexpr const char* subLabels[] = {"Text_15", "Text_15_0", "Text_15_0_0", "Text_15_0_0_0"};
    constexpr const char* tabLabels[] = {"m_pText111", "m_pText222", "m_pText333", "m_pText444"};
    for (size_t i = 0; i < 4; ++i) {
        find(m_subLabels[i], subLabels[i]);
        find(m_tabLabels[i], tabLabels[i]);
    }
    find(m_pLeagueGold, "m_pLeagueGold");
    find(m_pDragonGold, "m_pDragonGold");
    find(m_pPanelRes, "m_pPanel_res");
    find(m_pListViewMall, "m_pListView_mall");
    safeVisible(find.optional<engine::Node>("m_pListView_gam"), false);
    safeVisible(find.optional<engine::Node>("m_pListView_guild"), false);

    // The order counts: hightLightLogic lights a tab by tabIndex, so the tab with the value n has
    // to stand at position n - 1. The sub-tabs below are lit by position in the same way.
    static constexpr MainTab kMainTabs[] = {
        {"m_pButton_1", nullptr, BagShopType::Bag},
        {"m_pButton_2", nullptr, BagShopType::ItemShop},
        {"m_pButton_3", nullptr, BagShopType::DragonShop},
        {"m_pButton_4", nullptr, BagShopType::LeagueShop},
    };
    static constexpr SubTab kSubTabs[] = {
        {"m_pPanel_Btn1", "m_pImage_Btn1", 0},
        {"m_pPanel_Btn2", "m_pImage_Btn1_0", 1},
        {"m_pPanel_Btn3", "m_pImage_Btn1_0_0", 2},
        {"m_pPanel_Btn4", "m_pImage_Btn1_0_1", 3},
    };
    // The chosen shop's button shows pressed.
    m_mainTabs.bind(
        find, onClick, kMainTabs, [this](const MainTab& tab) { selectMainTab(tab.tab); },
        TabBar<MainTab>::Look::PressedButton);
    m_subTabs.bind(find, onClick, kSubTabs, [this](const SubTab& tab) { selectSubType(tab.subTab); });
    for (const MainTab& tab : kMainTabs) {
        if (auto* button = find.optional<engine::Button>(tab.button))
            button->setPressedActionEnabled(false);
    }
}

void AllBagShopUI::initControls()
{
    constexpr const char* names[] = {"item_ui_title_01", "item_ui_title_02", "item_ui_title_03", "item_ui_title_04"};
    for (size_t i = 0; i < 4; ++i)
        fillText(m_tabLabels[i], tableText(names[i]));
    // Comes before onClickBag, which already asks the grid to show a filter.
    m_bag.initialize(m_pPanelRes);
    onClickBag();
    // Starts the calls to update; without them no row would be added to a shop list after a tab is
    // chosen.
    scheduleUpdate();
    AudioManager::singleton()->PlayEffect(kOpenSound);
}

void AllBagShopUI::fillGiftPack()
{
    CGiftPackManager& packs = *CGiftPackManager::singleton();
    const CGiftPackManager::ShopOrder& order = packs.getAllInfo();
    if (order.empty())
        return;
    // The first entry of the shop order is the one advertised. onClickGiftPack reads the same
    // entry, so the detail window opens on the category shown here as long as the order has not
    // changed.
    const uint32_t categoryId = order.begin()->second;
    const GiftPackConfigInfo* row = CGiftPackConfig::singleton()->getInfo(categoryId);
    if (!row)
        return;
    if (m_pImage22 && !row->Img.empty())
        m_pImage22->setPicture(row->Img);
    if (m_pTextName)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("package_main_recommend", row->Tid, m_pTextName);
    const GiftPackCategoryConfig* category = packs.getInfo(categoryId);
    if (m_pTextTime && category) {
        // A start time of 0 means that there is nothing to count down, and the time line is
        // hidden.
        if (category->startTime != 0) {
            setText(m_pTextTime, "package_main_time");
            // Ends an earlier countdown, which would otherwise go on writing to the same text
            // beside the new one.
            m_pTextTime->stopAllActions();
            // The countdown takes an int: a time already past becomes 0, and one beyond INT32_MAX
            // seconds is capped instead of wrapping to a negative number.
            const auto left =
                static_cast<int>(std::clamp<int64_t>(packs.getActiveRemainTime(categoryId), 0, INT32_MAX));
            m_pTextTime->runAction(CTimeTextCounterAction::create(left, 0, kCountdownParts));
        } else {
            m_pTextTime->setVisible(false);
        }
    }
    const GiftPackConfig* pack = packs.getSmallGiftConfig(categoryId, packs.getFirstGiftPack(categoryId));
    if (pack) {
        setText(m_pTextTratio, "package_main_hot_giftratio", pack->giftRatio);
        if (m_pTextExtra)
            fillText(m_pTextExtra);
    }
}

void AllBagShopUI::initData(const ShowData& data)
{
    switch (data.tab) {
    case BagShopType::Bag:
        onClickBag();
        break;
    case BagShopType::ItemShop:
        onClickBagShop();
        break;
    case BagShopType::DragonShop:
        onClickDragonShop();
        break;
    case BagShopType::LeagueShop:
        onClickLeagueShop();
        break;
    }
}

void AllBagShopUI::onClickBag()
{
    selectMainTab(BagShopType::Bag);
}

void AllBagShopUI::onClickBagShop()
{
    selectMainTab(BagShopType::ItemShop);
}

void AllBagShopUI::onClickDragonShop()
{
    selectMainTab(BagShopType::DragonShop);
}

void AllBagShopUI::onClickLeagueShop()
{
    selectMainTab(BagShopType::LeagueShop);
}

void AllBagShopUI::selectMainTab(BagShopType tab)
{
    // Compares with the old tab, so it has to run before m_mainTab is overwritten. Coming back
    // from the bag to the same shop counts as a change and rebuilds the list.
    if (isShop(tab)) {
        if (m_mainTab != tab)
            m_clearPending = true;
        // Only the shop on show is pending: a flag left from the shop before would fill this one with its rows.
        m_pendingShop = tab;
    }
    m_mainTab = tab;
    // Needs the new m_mainTab, because changeGold ignores a currency that is not the open tab's.
    changeGold(bagShopCurrency(tab));
    for (size_t i = 0; i < 4; ++i)
        setText(m_subLabels[i], kSubLabels[tabIndex(tab)][i]);
    hightLightLogic(tab);
    goldImageLogic(tab);
    selectSubType(0);
}

void AllBagShopUI::selectSubType(int subTab)
{
    subTypeLogic(subTab + 1);
    // Choosing the sub-tab that is already open leaves the rows and m_nextRow alone, so update
    // goes on where it stopped and adds no row twice.
    if (m_subTab != subTab)
        m_clearPending = true;
    m_subTab = subTab;
    if (m_mainTab == BagShopType::Bag) {
        clickLogic(BagShopType::Bag);
        createItemCell(subTab);
        return;
    }
    m_pendingShop = m_mainTab;
    // Counted once per choice; the frames that follow work against this number. The switch from
    // grid to list is left to update.
    m_rowCount = bagShopRows(bagShopType(m_mainTab, subTab));
}

void AllBagShopUI::clickLogic(BagShopType tab)
{
    safeVisible(m_pPanelRes, tab == BagShopType::Bag);
    safeVisible(m_pListViewMall, tab != BagShopType::Bag);
}

void AllBagShopUI::hightLightLogic(BagShopType tab)
{
    m_mainTabs.light(tabIndex(tab));
}

void AllBagShopUI::goldImageLogic(BagShopType tab)
{
    safeVisible(m_pLeagueGold, tab == BagShopType::LeagueShop);
    safeVisible(m_pDragonGold, tab == BagShopType::DragonShop);
}

void AllBagShopUI::subTypeLogic(int number)
{
    m_subTabs.light(static_cast<size_t>(number - 1));
}

void AllBagShopUI::createItemCell(int filter)
{
    if (m_pPanelRes)
        m_bag.onShowTypeChanged(static_cast<ItemUseType>(filter));
}

// Empties the list before filling it, so repeated calls do not pile up rows. It keeps to the same
// numbering from 1 that the cells expect.
void AllBagShopUI::createShopCell(ITEM_SHOP_TYPE type, AttributeNumber currency)
{
    if (!m_pListViewMall)
        return;
    m_pListViewMall->removeAllItems();
    const unsigned rows = bagShopRows(type);
    for (unsigned row = 1; row <= rows; ++row) {
        CBagItemShopTypeCellUI* cell = CBagItemShopTypeCellUI::createCell();
        cell->initData(type, row, currency);
        m_pListViewMall->pushBackItem(cell);
    }
}

void AllBagShopUI::update(float)
{
    // Clearing comes before adding, so the first new row is row 1 and lands in an empty list.
    if (m_clearPending) {
        if (m_pListViewMall)
            m_pListViewMall->removeAllItems();
        m_clearPending = false;
        m_nextRow = 1;
    }
    if (!m_pendingShop)
        return;
    const BagShopType shop = *m_pendingShop;
    // Made after the clearing above, so that a list opened from the bag does not come into view
    // with the rows of an earlier shop.
    clickLogic(m_mainTab);
    dealWithListLogic(bagShopType(shop, m_subTab), bagShopCurrency(shop));
}

// Adds at most one row per call. With 3 rows, three frames add rows 1 to 3, and the fourth finds
// m_nextRow at 4 and ends the job. With 0 rows it returns at once and the shop stays pending until
// another choice replaces it.
void AllBagShopUI::dealWithListLogic(ITEM_SHOP_TYPE type, AttributeNumber currency)
{
    if (m_rowCount == 0)
        return;
    if (m_nextRow > m_rowCount) {
        m_pendingShop.reset();
        return;
    }
    if (!m_pListViewMall)
        return;
    CBagItemShopTypeCellUI* cell = CBagItemShopTypeCellUI::createCell();
    cell->initData(type, m_nextRow, currency);
    m_pListViewMall->pushBackItem(cell);
    ++m_nextRow;
}

void AllBagShopUI::changeGold(AttributeNumber attribute)
{
    const PlayerUser* player = GetMainPlayer();
    // Attribute changes arrive for whatever the player gains or spends. Only the open tab's
    // currency may reach the line, or a change in dragon tokens would overwrite the honour shown
    // in the league shop.
    if (!player || attribute != bagShopCurrency(m_mainTab))
        return;
    setText(m_pTextGold, "main_currency_gold", SSString(FormatThousandsSeparator(player->getValue(attribute))));
}

void AllBagShopUI::onClickGiftPack()
{
    const CGiftPackManager::ShopOrder& order = CGiftPackManager::singleton()->getAllInfo();
    if (order.empty())
        return;
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(order.begin()->second)});
}

bool AllBagShopUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    // Two forms are handled here: "item/12/name" asks for a widget in the grid cell for 12,
    // "select/name" for one in the selection popup.
    const std::vector<std::string> parts = splitName(name);
    if (name.starts_with("item/") && parts.size() >= 3) {
        // A row that the player has dragged out of the grid's sight is brought back, as the guide asks for it.
        if (ItemCellUI* cell = m_bag.showItemCell(std::atoi(parts[1].c_str()))) {
            if (engine::Widget* widget = cell->findWidget(parts[2])) {
                callback(widget);
                return true;
            }
        }
    } else if (name.starts_with("select/") && parts.size() >= 2) {
        if (ItemSelectedUI* popup = m_bag.showSelectedUI()) {
            if (engine::Widget* widget = popup->findWidget(parts[1])) {
                callback(widget);
                return true;
            }
        }
    }
    // Names of another form, with too few parts or with nothing found behind them go to the base
    // class. The callback has not run by then, so it is not called twice.
    return IUniqueDialog::getWidgetAsync(name, callback);
}
