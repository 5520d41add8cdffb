#include "UI/shop/gift/CGiftBuySuccess.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/gift/CGiftPackBuyItemCell.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "app/windows/CPopWindowManager.h"
#include "config/shop/CGiftPackConfig.h"

#include <algorithm>
#include <span>

void CGiftBuySuccess::handleCustomData(const ShowData& data)
{
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(data.info.categoryId);
    m_layout = row && row->Interface == 1 ? "ui/gift_shop_buy_new.csb" : "ui/gift_shop_buy.csb";
}

void CGiftBuySuccess::initData(const ShowData& data)
{
    m_data = data;
    refreshUI();
}

void CGiftBuySuccess::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_pTextTitle = find.optional<engine::Text>("m_pTextTitle");
    m_pTextTime = find.optional<engine::Text>("m_pTextTime");
    m_pBitmapFontLabelNum = find.optional<engine::Node>("m_pBitmapFontLabelNum");
    m_pTextGold = find.optional<engine::Node>("m_pTextGold");
    m_pTextGiftgold = find.optional<engine::Node>("m_pTextGiftgold");
    m_pTextBe = find.optional<engine::Text>("m_pTextBe");
    m_pTextAf = find.optional<engine::Text>("m_pTextAf");
    m_pPanelTime = find.optional<engine::Node>("m_pPanelTime");
    m_pListViewAll = find.optional<engine::ListView>("m_pListViewAll");
    m_pTextMonth = find.optional<engine::Text>("m_pTextMonth");
    m_pImagearrow = find.optional<engine::Node>("m_pImagearrow");
    m_pButtonCost = find.optional<engine::Button>("m_pButtonCost");
    m_pTextCostok = find.optional<engine::Text>("m_pTextCostok");
    m_pTextNoprice = find.optional<engine::Text>("m_pTextNoprice");
    onClick.optional("m_pButtonCost", [this] { onClickBtn(); });
    fillText(m_pTextCostok);
    fillText(m_pTextNoprice);
    safeVisible(m_pButtonCost, false);
    safeVisible(m_pTextCostok, false);
}

void CGiftBuySuccess::refreshUI()
{
    const CMSG_CHARGE_INFO& info = m_data.info;
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    const GiftPackCategoryConfig* const category = packs->getInfo(info.categoryId);
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(info.categoryId);
    const bool monthCard = row && row->Month;

    if (row)
        setText(m_pTextTitle, "package_cost_title", tableText(row->Tid));
    if (m_pTextTime) {
        const int64_t remain = packs->getActiveRemainTime(info.categoryId);
        const bool counting = category && remain != 0 && category->startTime != 0;
        if (counting)
            runOfferCountdown(m_pTextTime, "package_main_time_1", remain);
        safeVisible(m_pPanelTime, counting);
    }
    setText(m_pBitmapFontLabelNum, "package_cost_giftratio", info.giftRatio);
    setText(m_pTextGold, "package_cost_gold", info.gold);
    setText(m_pTextGiftgold, "package_cost_giftgold", info.giftGold);
    safeVisible(m_pTextGold, !monthCard);
    safeVisible(m_pTextGiftgold, !monthCard);

    if (m_pTextBe && m_pTextAf) {
        showGiftPackPrices({.before = m_pTextBe, .after = m_pTextAf, .arrow = m_pImagearrow, .noPrice = m_pTextNoprice},
                           packs->getItem(info.productId), info.giftRatio);
    }
    safeVisible(m_pTextMonth, m_data.type == GiftBuySuccessType::Purchase && monthCard);
    if (monthCard)
        setText(m_pTextMonth, row->BuySuccessTid);
    initList();
    setType(m_data.type);
    engine::layOut(m_pTextGold);
}

void CGiftBuySuccess::initList()
{
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    const std::vector<GiftPackRewardItem>& rewards = m_data.info.rewards;
    for (const GiftPackRewardItem& reward : std::span(rewards).first(std::min(rewards.size(), kMostRewardLines))) {
        const auto id = static_cast<int>(reward.id);
        const auto count = static_cast<int>(reward.count);
        switch (reward.type) {
        case GiftPackRewardItem::Hero:
            m_pListViewAll->pushBackItem(CGiftPackBuyItemCell::createHero(id, count));
            break;
        case GiftPackRewardItem::Item:
            m_pListViewAll->pushBackItem(CGiftPackBuyItemCell::createItem(id, count));
            break;
        case GiftPackRewardItem::Resource:
            m_pListViewAll->pushBackItem(CGiftPackBuyItemCell::createResoucre(id, count));
            break;
        default:
            break;
        }
    }
}

void CGiftBuySuccess::setType(GiftBuySuccessType type)
{
    if (type == GiftBuySuccessType::Offer) {
        safeVisible(m_pTextCostok, false);
        safeVisible(m_pButtonCost, true);
    } else if (type == GiftBuySuccessType::Purchase) {
        safeVisible(m_pTextCostok, true);
    }
}

void CGiftBuySuccess::onClickBtn()
{
    const CMSG_CHARGE_INFO& info = m_data.info;
    if (m_data.type == GiftBuySuccessType::Purchase) {
        close();
        return;
    }
    if (m_data.type != GiftBuySuccessType::Offer)
        return;
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    if (!packs->getSmallGiftConfig(info.categoryId, info.packId))
        return;
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(info.categoryId);
    if (refuseMonthCardRebuy(row && row->Month, packs->getLetfTime(info.categoryId)))
        return;
    packs->buySmallGiftPack(info.categoryId, info.packId, info.productId);
    close();
}

void CGiftBuySuccess::onClose()
{
    CPopWindowManager::singleton()->onCloseWindow();
    std::deque<CGiftBuySuccessData>& queue = CGiftPackManager::singleton()->getPopList();
    if (queue.empty())
        return;
    const CGiftBuySuccessData next = queue.front();
    queue.pop_front();
    showUI(false, next);
}
