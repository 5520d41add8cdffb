#include "UI/shop/gift/CGiftPackDetailUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/gift/CGiftPackDetailCell.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "base/DelayCaller.h"
#include "config/shop/CGiftPackConfig.h"
#include "data/shop/CGiftPackManager.h"

namespace {

const char* layoutOf(const GiftPackConfigInfo* row)
{
    if (!row)
        return "";
    switch (row->Interface) {
    case 1:
        return "ui/gift_shop_new.csb";
    case 0:
        return "ui/gift_shop_info.csb";
    default:
        return "";
    }
}

std::string numbered(const char* pattern, int number)
{
    return SSString(pattern).format(number).AsStdString();
}

} // namespace

void CGiftPackDetailUI::handleCustomData(const ShowData& data)
{
    m_categoryId = static_cast<uint32_t>(data.categoryId);
    m_layout = layoutOf(CGiftPackConfig::singleton()->getInfo(m_categoryId));
}

void CGiftPackDetailUI::initData(const ShowData& data)
{
    m_categoryId = static_cast<uint32_t>(data.categoryId);
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    m_packId = packs->getFirstGiftPack(m_categoryId);
    if (packs->getInfo(m_categoryId))
        initControls();
    else
        close();
}

void CGiftPackDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_pTextTitle = find.optional<engine::Text>("m_pTextTitle");
    m_pTextTime = find.optional<engine::Text>("m_pTextTime");
    m_pTextGold = find.optional<engine::Node>("m_pTextGold");
    m_pTextGiftgold = find.optional<engine::Node>("m_pTextGiftgold");
    m_pTextGiftratio = find.optional<engine::Node>("m_pTextGiftratio");
    m_pTextLimit = find.optional<engine::Text>("m_pTextLimit");
    m_pTextInfo_gift = find.optional<engine::Text>("m_pTextInfo_gift");
    m_pTextBe = find.optional<engine::Text>("m_pTextBe");
    m_pTextAf = find.optional<engine::Text>("m_pTextAf");
    m_pImagearrow = find.optional<engine::Node>("m_pImagearrow");
    m_pTextNoprice = find.optional<engine::Text>("m_pTextNoprice");
    m_pImageIconTime = find.optional<engine::Node>("m_pImageIconTime");
    m_pTextTime2 = find.optional<engine::Text>("m_pTextTime2");
    m_pListViewAll = find.optional<engine::ListView>("m_pListViewAll");
    m_pImageIcon = find.optional<engine::ImageView>("m_pImageIcon");
    m_pImageBg = find.optional<engine::ImageView>("m_pImageBg");
    m_pPanelTime = find.optional<engine::Node>("m_pPanelTime");
    m_pTextMonth = find.optional<engine::Text>("m_pTextMonth");
    m_pButtonCost = find.optional<engine::Button>("m_pButtonCost");

    for (int i = 1; i <= kTabCount; ++i) {
        auto* const button = find.optional<engine::Button>(numbered("m_pButton_{1}", i));
        if (button)
            button->setPressedActionEnabled(false);
        m_tabButtons.push_back(button);
        m_tabPrices.push_back(find.optional<engine::Text>(numbered("m_pTextCosttitle{1}", i)));
        m_tabSelections.push_back(find.optional<engine::Node>(numbered("m_pImageBtn_{1}", i)));
    }
    static constexpr TabPlace kPlaces[kTabCount] = {{"m_pButton_1", "m_pImageBtn_1", 0},
                                                    {"m_pButton_2", "m_pImageBtn_2", 1},
                                                    {"m_pButton_3", "m_pImageBtn_3", 2},
                                                    {"m_pButton_4", "m_pImageBtn_4", 3},
                                                    {"m_pButton_5", "m_pImageBtn_5", 4}};
    m_tabBar.bind(find, onClick, kPlaces, [this](const TabPlace& place) { clickBtn(place.index); });
    safeVisible(m_pTextTime2, false);
    safeVisible(m_pTextNoprice, false);
    fillText(m_pTextNoprice);
    fillText(m_pTextLimit);
    onClick.optional("m_pButtonCost", [this] { clickBuy(); });
}

void CGiftPackDetailUI::initControls()
{
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    const GiftPackCategoryConfig* const category = packs->getInfo(m_categoryId);
    if (!category)
        return;
    for (engine::Button* const button : m_tabButtons)
        safeVisible(button, true);

    int shown = 0;
    const int buttons = static_cast<int>(m_tabButtons.size());
    for (const GiftPackConfig& pack : category->packs) {
        if (shown >= buttons)
            break;
        if (packs->isSmallGiftInBuying(static_cast<int>(pack.productId)))
            continue;
        const auto index = static_cast<size_t>(shown);
        engine::Button* const button = m_tabButtons[index];
        if (engine::Text* const price = m_tabPrices[index]) {
            if (const ProductItem* const product = packs->getItem(pack.productId))
                setText(price, "package_info_costtitle", giftPackPrice(*product));
            price->setVisible(packs->getItem(pack.productId) != nullptr);
        }
        m_tabs[shown] = {pack.packId, shown, button, m_tabPrices[index], m_tabSelections[index]};
        ++shown;
    }
    m_tabsShown = shown;
    for (int i = shown; i < buttons; ++i)
        safeVisible(m_tabButtons[static_cast<size_t>(i)], false);
    clickBtn(0);
    if (shown == 0)
        DelayCaller::callOnce(
            this, [this] { close(); }, 1);
}

std::vector<uint32_t> CGiftPackDetailUI::getTabPacks() const
{
    std::vector<uint32_t> packs;
    for (const auto& [index, tab] : m_tabs) {
        if (index < m_tabsShown)
            packs.push_back(tab.packId);
    }
    return packs;
}

void CGiftPackDetailUI::clickBtn(int tabIndex)
{
    const auto found = m_tabs.find(tabIndex);
    if (found == m_tabs.end())
        return;
    const TabEntry& tab = found->second;
    m_tabBar.light(static_cast<size_t>(tabIndex));

    const CGiftPackManager* const packs = CGiftPackManager::singleton();
    const GiftPackCategoryConfig* const category = packs->getInfo(m_categoryId);
    const GiftPackConfigInfo* const row = category ? CGiftPackConfig::singleton()->getInfo(m_categoryId) : nullptr;
    const GiftPackConfig* const pack = row ? packs->getSmallGiftConfig(m_categoryId, tab.packId) : nullptr;
    if (!pack)
        return;

    const bool limited = (category->flags & GiftPackCategoryConfig::Limited) != 0;
    if (pack->leagueRewards.empty()) {
        safeVisible(m_pTextInfo_gift, limited);
        if (limited)
            setText(m_pTextInfo_gift, "package_main_limit", pack->limitCount);
        safeVisible(m_pTextLimit, false);
    } else {
        const SSString gift = tableText(numbered("package_tid_{1}", static_cast<int>(pack->productId)));
        setText(m_pTextInfo_gift, "package_info_gift", gift);
        safeVisible(m_pTextInfo_gift, true);
        if (limited)
            setText(m_pTextLimit, "package_main_limit", pack->limitCount);
        safeVisible(m_pTextLimit, limited);
    }

    setPicture(m_pImageIcon, row->Icon);
    setPicture(m_pImageBg, row->Img);
    setText(m_pTextTitle, "package_info_title", tableText(row->Tid));

    if (m_pTextTime) {
        if (category->startTime != 0) {
            runOfferCountdown(m_pTextTime, "package_main_time", packs->getActiveRemainTime(m_categoryId));
            m_pTextTime->setVisible(true);
            safeVisible(m_pPanelTime, true);
        } else {
            safeVisible(m_pPanelTime, false);
        }
    }

    setText(m_pTextGold, "package_info_gold", pack->gold);
    setText(m_pTextGiftgold, "package_info_giftgold", pack->giftGold);
    setText(m_pTextGiftratio, "package_info_giftratio", pack->giftRatio);
    m_packId = tab.packId;

    if (m_pTextBe && m_pTextAf) {
        showGiftPackPrices({.before = m_pTextBe, .after = m_pTextAf, .arrow = m_pImagearrow, .noPrice = m_pTextNoprice},
                           packs->getItem(pack->productId), pack->giftRatio);
    }

    safeVisible(m_pTextMonth, row->Month);
    if (row->Month)
        showMonthCard(*row);
    engine::layOut(m_pTextGold);
    initList();
}

void CGiftPackDetailUI::showMonthCard(const GiftPackConfigInfo& row)
{
    if (m_pTextTime)
        m_pTextTime->stopAllActions();
    setText(m_pTextMonth, row.BuyDetailTid);
    setText(m_pTextLimit, "package_info_month_hint");
    safeVisible(m_pImageIconTime, false);
    safeVisible(m_pTextTime2, true);
    safeVisible(m_pTextLimit, true);
    setText(m_pTextTime2, row.CellTid);
    setText(m_pTextGold, "package_info_gold", row.Gold);
    safeVisible(m_pTextGold, true);
    safeVisible(m_pTextGiftgold, false);

    const int left = CGiftPackManager::singleton()->getLetfTime(m_categoryId);
    if (left <= 0)
        return;
    setText(m_pTextInfo_gift, "package_info_month_day_txt", left / kSecondsPerDay);
    safeVisible(m_pTextInfo_gift, true);
    if (left < kMonthCardRenewSeconds) {
        setText(m_pTextLimit, "package_info_month_canbuy");
        safeVisible(m_pTextLimit, true);
    } else {
        safeVisible(m_pTextLimit, false);
    }
}

void CGiftPackDetailUI::initList()
{
    const GiftPackConfig* const pack = CGiftPackManager::singleton()->getSmallGiftConfig(m_categoryId, m_packId);
    if (!pack || !m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    for (const GiftPackRewardItem& reward : pack->rewards) {
        const auto id = static_cast<int>(reward.id);
        const auto count = static_cast<int>(reward.count);
        switch (reward.type) {
        case GiftPackRewardItem::Hero:
            m_pListViewAll->pushBackItem(CGiftPackDetailCell::createHero(id, count));
            break;
        case GiftPackRewardItem::Item:
            m_pListViewAll->pushBackItem(CGiftPackDetailCell::createItem(id, count));
            break;
        case GiftPackRewardItem::Resource:
            m_pListViewAll->pushBackItem(CGiftPackDetailCell::createResoucre(id, count));
            break;
        default:
            break;
        }
    }
}

void CGiftPackDetailUI::clickBuy()
{
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    const GiftPackConfig* const pack = packs->getSmallGiftConfig(m_categoryId, m_packId);
    if (!pack)
        return;
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(m_categoryId);
    if (refuseMonthCardRebuy(row && row->Month, packs->getLetfTime(m_categoryId)))
        return;
    packs->buySmallGiftPack(m_categoryId, m_packId, pack->productId);
}

void CGiftPackDetailUI::onClose()
{
    if (!CGiftPackUI::_getDialog() && !CGiftPackManager::singleton()->getAllInfo().empty())
        CGiftPackUI::showUI(false);
}
