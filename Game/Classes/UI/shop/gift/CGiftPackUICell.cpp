/*
 * Shows one category's first pack as a cell of the shop and sells it. `create` picks the pack
 * once, and `refreshUI` draws it and notes its product; a tap on the buy button later sends these
 * stored ids, so the pack bought is the pack drawn. `refreshUI` first fills in the figures of an
 * ordinary offer and then, for a monthly card, replaces some of them by the card's own gold or its
 * days left. The details open by category, not by pack.
 */
#include "UI/shop/gift/CGiftPackUICell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "config/shop/CGiftPackConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/shop/CGiftPackManager.h"

CGiftPackUICell* CGiftPackUICell::create(uint32_t categoryId)
{
    auto* const cell = createFromFile<CGiftPackUICell>("ui/gift_shop_cell.csb");
    // Both ids have to be set before `refreshUI`, which looks everything up by them.
    cell->m_categoryId = categoryId;
    cell->m_packId = CGiftPackManager::singleton()->getFirstGiftPack(categoryId);
    cell->refreshUI();
    return cell;
}

void CGiftPackUICell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextGold, "m_pTextGold");
    find(m_pTextGiftgold, "m_pTextGiftgold");
    find(m_pTextGiftratio, "m_pTextGiftratio");
    find(m_pTextLimit, "m_pTextLimit");
    find(m_pTextCost, "m_pTextCost");
    find(m_pTextBe, "m_pTextBe");
    find(m_pTextAf, "m_pTextAf");
    find(m_pImagearrow, "m_pImagearrow");
    find(m_pTextNoprice, "m_pTextNoprice");
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pPanel_Hot, "m_pPanel_Hot");
    find(m_pPanel_New, "m_pPanel_New");
    find.get<engine::Node>("m_pImageHot");
    find.get<engine::Node>("m_pImageNew");
    for (engine::Node* const label :
         {static_cast<engine::Node*>(m_pTextLimit), find.get<engine::Node>("m_pTextInfo"),
          find.optional<engine::Node>("m_pTextExtra"), static_cast<engine::Node*>(m_pTextNoprice)})
        fillText(label);
    // Hidden at first, because `refreshUI` may return before it decides between the prices and
    // this note.
    safeVisible(m_pTextNoprice, false);
    safeVisible(find.get<engine::Node>("m_pImage_NewCh"), false);
    safeVisible(find.get<engine::Node>("m_pImage_HotCh"), false);
    onClick("m_pButtonCost", [this] { onClickBuy(); });
    onClick("m_pButtonInfo", [this] { onClickMoreDetail(); });
    onClick("m_pPanelInfo", [this] { onClickMoreDetail(); });
}

void CGiftPackUICell::refreshUI()
{
    const CGiftPackManager* const packs = CGiftPackManager::singleton();
    const GiftPackCategoryConfig* const category = packs->getInfo(m_categoryId);
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(m_categoryId);
    const GiftPackConfig* const pack = packs->getSmallGiftConfig(m_categoryId, m_packId);
    // All three are needed: the category gives flags and times, the row the look and the monthly
    // mark, the pack the figures. If one is missing, the cell is left as it was.
    if (!category || !row || !pack)
        return;
    m_productId = pack->productId;

    // The flags are separate bits, so one category can be limited, hot and new at once.
    const bool limited = (category->flags & GiftPackCategoryConfig::Limited) != 0;
    safeVisible(m_pTextLimit, limited);
    safeVisible(m_pPanel_Hot, (category->flags & GiftPackCategoryConfig::Hot) != 0);
    safeVisible(m_pPanel_New, (category->flags & GiftPackCategoryConfig::New) != 0);
    if (limited)
        setText(m_pTextLimit, "package_main_limit", pack->limitCount);

    setPicture(m_pImageIcon, row->Icon);
    if (m_pTextName)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("package_main_name", row->Tid, m_pTextName);

    if (category->startTime != 0)
        runOfferCountdown(m_pTextTime, "package_main_time", packs->getActiveRemainTime(m_categoryId));
    else
        safeVisible(m_pTextTime, false);

    setText(m_pTextGold, "package_main_gold", pack->gold);
    setText(m_pTextGiftgold, "package_main_giftgold", pack->giftGold);
    setText(m_pTextGiftratio, "package_main_giftratio", pack->giftRatio);
    engine::layOut(m_pTextGiftratio);

    const ProductItem* const product = packs->getItem(pack->productId);
    if (product)
        setText(m_pTextCost, "package_main_btn_cost", giftPackPrice(*product));
    // The cost text depends on the same product as the price labels below, so a missing product
    // hides it and brings up the no-price note.
    safeVisible(m_pTextCost, product != nullptr);
    showGiftPackPrices({.before = m_pTextBe, .after = m_pTextAf, .arrow = m_pImagearrow, .noPrice = m_pTextNoprice},
                       product, pack->giftRatio);

    // This has to follow the ordinary filling, as it overwrites parts of it. The countdown is
    // stopped first, or it would go on writing over the text set here.
    if (row->Month) {
        const int left = packs->getLetfTime(m_categoryId);
        if (m_pTextTime)
            m_pTextTime->stopAllActions();
        // With no time left the card is offered like a new one: its description takes the
        // countdown's place, and the gold comes from the config row instead of the pack.
        if (left == 0) {
            setText(m_pTextTime, row->CellTid);
            setText(m_pTextGold, "package_main_gold", row->Gold);
            safeVisible(m_pTextTime, true);
            safeVisible(m_pTextGold, true);
            safeVisible(m_pTextGiftgold, false);
        } else {
            // Whole days, rounded down: 432,000 seconds give 5, 431,999 give 4, and less than a
            // day gives 0.
            const int days = left / kSecondsPerDay;
            // The comparison is strict: at 431,999 seconds the limit label appears with the
            // renewal text, even for a category without the limited flag; at 432,000 it is hidden,
            // even for a category that has the flag.
            if (left < kMonthCardRenewSeconds) {
                setText(m_pTextGold, "package_main_month_3day_txt", days);
                setText(m_pTextLimit, "package_main_month_canbuy");
                safeVisible(m_pTextLimit, true);
            } else {
                setText(m_pTextGold, "package_main_month_day_txt", days);
                safeVisible(m_pTextLimit, false);
            }
            // While a card runs, the gold label carries the days left, so countdown, ratio and
            // bonus make way.
            safeVisible(m_pTextTime, false);
            safeVisible(m_pTextGold, true);
            safeVisible(m_pTextGiftratio, false);
            safeVisible(m_pTextGiftgold, false);
        }
    }
    // Comes last because the monthly branch may have changed the text; the label is laid out
    // before the parent that arranges it.
    engine::layOut(m_pTextGold);
    // Hidden figures give their room to the ones shown.
    engine::layOut(m_pTextGold ? m_pTextGold->getParent() : nullptr);
}

void CGiftPackUICell::onClickBuy()
{
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(m_categoryId);
    CGiftPackManager* const packs = CGiftPackManager::singleton();
    // The time left is read at the tap and not kept from drawing, so a cell that has stood open
    // for long is judged by the present state. Without a config row the category counts as no
    // monthly card.
    if (refuseMonthCardRebuy(row && row->Month, packs->getLetfTime(m_categoryId)))
        return;
    packs->buySmallGiftPack(m_categoryId, m_packId, m_productId);
}

void CGiftPackUICell::onClickMoreDetail()
{
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(m_categoryId)});
}
