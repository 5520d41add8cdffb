/*
 * Fills the gift pack shop from the offers that the gift pack manager holds. `initList` makes one
 * cell for each category in the manager's order, then takes the list's first cell out again and
 * hands its category to `initTitleImage`, which shows that offer large in the header and remembers
 * the category for the header's buy button. The header's purchase asks the manager afresh for the
 * category's first pack, so it does not rest on what was drawn. The support button puts the
 * player's and the device's values into a configured address and opens it in the browser.
 */
#include "UI/shop/gift/CGiftPackUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/platform/HttpClient.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUICell.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "app/host/DeviceID.h"
#include "app/host/OpenUrl.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/settings/CUrlConfig.h"
#include "config/shop/CGiftPackConfig.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CProductManager.h"

namespace {

/// The first category, shown apart from the list.
constexpr unsigned kFirstCategory = 1;
/// A list scrolled no further than this starts again at its beginning after a rebuild.
constexpr float kKeptScroll = 3;

} // namespace

std::string giftPackSupportAddress(const std::string& pattern)
{
    const PlayerUser* const player = GetMainPlayer();
    if (pattern.empty() || !player)
        return {};
    // A null device text becomes an empty value, as a `std::string` must not be built from a null
    // pointer.
    const char* const device = DeviceID::getDeviceInfo();
    const std::string deviceText = engine::percentEncode(device ? device : "");
    const std::string key = engine::percentEncode(player->getAccessKey());
    const SSString address(pattern);
    const CSystemEnvironment* const environment = CSystemEnvironment::singleton();
    // The values go in by position, and the two branches order them differently: key, `getJovID`,
    // name, device for English, else key, device, version, language number. A configured pattern
    // has to follow the order of its branch.
    if (environment->isEnglishVerson())
        return address.format(key, player->getJovID(), engine::percentEncode(player->getName()), deviceText)
            .AsStdString();
    return address
        .format(key, deviceText, engine::percentEncode(CUrlConfig::singleton()->getGameInfo().version),
                static_cast<int>(environment->getCurLanguage()))
        .AsStdString();
}

void CGiftPackUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pTextName, "m_pTextName");
    find(m_pTextTime, "m_pTextTime");
    find(m_pImageBg, "m_pImageBg");
    find(m_pTextGold, "m_pTextGold");
    find(m_pTextGoldNum, "m_pTextGoldNum");
    find(m_pTextTratio, "m_pTextTratio");
    find(m_pTextHot_cost, "m_pTextHot_cost");
    // The recommended offer is bought from the header itself; its picture opens the details.
    find(m_pButtonHot, "m_pButtonHot");
    onClick("m_pButtonHot", [this] { onBuyHeaderPack(); });
    find(m_pTextBe, "m_pTextBe");
    find(m_pTextAf, "m_pTextAf");
    find(m_pImagearrow, "m_pImagearrow");
    find(m_pTextNoprice, "m_pTextNoprice");
    find(m_pTextExtra, "m_pTextExtra");
    find(m_pNodeCell, "m_pNodeCell");
    for (const char* label : {"m_pTextTitle", "Text_61", "m_pTextExtra"})
        fillText(find.get<engine::Node>(label));
    fillText(m_pTextNoprice);
    // `initTitleImage` can return before it reaches the price labels, so the note starts hidden.
    safeVisible(m_pTextNoprice, false);
    // Only touch is switched on here; the click handler comes with `initTitleImage`, as it carries
    // the category shown.
    if (m_pImageBg)
        m_pImageBg->setTouchEnabled(true);
    onClick("Button_3", [this] { onBtnLc(); });
}

void CGiftPackUI::initControls()
{
    // The tip belongs to the opening alone: `refeshUI` goes straight to `initList`, so a rebuild
    // does not repeat it.
    initList();
    if (!CProductManager::singleton()->isPriceInfoSuc())
        CSystemTip::showTid("msg_package_noprice");
}

void CGiftPackUI::initList()
{
    if (!m_pListViewAll)
        return;
    const engine::Vec2 scrolled = m_pListViewAll->getInnerContainerPosition();
    if (m_pNodeCell)
        m_pNodeCell->removeChildByTag(kFirstCategoryCellTag);
    m_pListViewAll->removeAllItems();

    for (const auto& [key, categoryId] : CGiftPackManager::singleton()->getAllInfo()) {
        CGiftPackUICell* const cell = CGiftPackUICell::create(categoryId);
        // Category 1 never enters the list, even where its holder is missing, so it cannot be
        // taken for the header by being first there.
        if (categoryId == kFirstCategory) {
            if (m_pNodeCell)
                m_pNodeCell->addChild(cell, 0, kFirstCategoryCellTag);
        } else {
            m_pListViewAll->pushBackItem(cell);
        }
    }
    // Without the first category's cell its place goes to the list, where it stood empty over the other offers.
    if (m_pNodeCell) {
        const bool held = m_pNodeCell->getChildByTag(kFirstCategoryCellTag) != nullptr;
        // The parent is laid out again only when the holder appears or disappears.
        if (m_pNodeCell->isVisible() != held) {
            m_pNodeCell->setVisible(held);
            engine::layOut(m_pNodeCell->getParent());
        }
    }
    m_pListViewAll->forceDoLayout();
    if (scrolled.x > kKeptScroll) {
        m_pListViewAll->setInnerContainerPosition(scrolled);
        m_pListViewAll->forceDoLayout();
    }

    // With no other offer the header falls back to category 1. Offers in the order 1, 4, 7 give
    // the header 4 and leave 7 in the list; category 1 alone fills both its own place and the
    // header.
    if (m_pListViewAll->getItemCount() == 0) {
        initTitleImage(kFirstCategory);
        return;
    }
    // The category is read before `removeItem`, which may free the cell.
    auto* const first = m_pListViewAll->getItem<CGiftPackUICell>(0);
    const unsigned header = first ? first->getPackTypeId() : kFirstCategory;
    m_pListViewAll->removeItem(0);
    initTitleImage(header);
}

void CGiftPackUI::initTitleImage(unsigned categoryId)
{
    // Stored before a lookup can fail, so that the buy button refers to the category last asked
    // for.
    m_headerCategory = categoryId;
    const CGiftPackManager* const packs = CGiftPackManager::singleton();
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(categoryId);
    if (row && m_pTextName)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("package_main_recommend", row->Tid, m_pTextName);

    const GiftPackCategoryConfig* const category = packs->getInfo(categoryId);
    if (category && m_pTextTime) {
        // A start time of 0 hides the label. The countdown is started on it all the same, which
        // also stops the one left by an earlier category.
        m_pTextTime->setVisible(category->startTime != 0);
        runOfferCountdown(m_pTextTime, "package_main_time_1", packs->getActiveRemainTime(categoryId));
    }

    const GiftPackConfig* const pack = packs->getSmallGiftConfig(categoryId, packs->getFirstGiftPack(categoryId));
    // Name and countdown need no pack; everything below does.
    if (!pack)
        return;
    setText(m_pTextGold, "package_main_hot_gold", pack->gold);
    setText(m_pTextGoldNum, "package_main_hot_giftgold", pack->giftGold);
    setText(m_pTextTratio, "package_main_hot_giftratio", pack->giftRatio);

    const ProductItem* const product = packs->getItem(pack->productId);
    if (product)
        setText(m_pTextHot_cost, "package_main_hot_cost", giftPackPrice(*product));
    // Cost and button go together, so there is nothing to press for a product that the manager
    // does not know.
    safeVisible(m_pTextHot_cost, product != nullptr);
    safeVisible(m_pButtonHot, product != nullptr);
    showGiftPackPrices({.before = m_pTextBe, .after = m_pTextAf, .arrow = m_pImagearrow, .noPrice = m_pTextNoprice},
                       product, pack->giftRatio);

    if (m_pImageBg) {
        if (row)
            setPicture(m_pImageBg, row->Img);
        // The id is captured by value because the handler outlives this call.
        m_pImageBg->onClick(
            [categoryId] { CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(categoryId)}); });
    }
    engine::layOut(m_pTextGoldNum);
    engine::layOut(m_pTextExtra);
}

void CGiftPackUI::onBuyHeaderPack()
{
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    const unsigned packId = packs->getFirstGiftPack(m_headerCategory);
    const GiftPackConfig* const pack = packs->getSmallGiftConfig(m_headerCategory, packId);
    // The product is checked again at the tap, since the pack found now may differ from the one
    // drawn.
    if (!pack || !packs->getItem(pack->productId))
        return;
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(m_headerCategory);
    // The check shows its own warning, so a refusal needs no further message here. A missing
    // config row counts as no monthly card.
    if (refuseMonthCardRebuy(row && row->Month, packs->getLetfTime(m_headerCategory)))
        return;
    packs->buySmallGiftPack(m_headerCategory, packId, pack->productId);
}

void CGiftPackUI::onBtnLc()
{
    const std::string address = giftPackSupportAddress(CUrlConfig::singleton()->getPaySupportUrl());
    // Empty stands for a missing pattern as well as a missing player; the button then does
    // nothing.
    if (!address.empty())
        OpenUrl::open_url(address.c_str());
}
