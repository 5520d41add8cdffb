/*
 * Shows the player's VIP level, the buffs it grants and one page for each level, and sells the
 * points needed to reach a chosen level. The pages are created empty, and a page's rows are built
 * when it is opened. The array m_pageLevels turns a page index into its level, and m_ownLevel
 * holds the player's level for the comparisons that show or hide m_pBtnShare. Changes of the
 * player's attributes arrive through the listener registered in the constructor and refresh just
 * the parts that depend on them.
 */
#include "UI/shop/vip/CVipUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "UI/shop/vip/CVipBuff.h"
#include "config/display/CLordHeadConfig.h"
#include "config/shop/CVipCfg.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

#include <iterator>

namespace {

constexpr int kLevelChangeEffect = 1140;
constexpr int kVipPointShop = static_cast<int>(ITEM_SHOP_TYPE::VipPoints);

// The player pointer is used without a test, so a main player must exist. That is why methods that
// end up here check GetMainPlayer() first.
int64_t mine(AttributeNumber attribute)
{
    return GetMainPlayer()->getValue(attribute);
}

int ownLevel()
{
    return static_cast<int>(mine(AttributeNumber::VipLevel));
}

} // namespace

CVipUI::CVipUI()
{
    // Registered once at most, so that the single removal in the destructor is enough.
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CVipUI::~CVipUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CVipUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPageView, "m_pPageView");
    find(m_pListView, "m_pListView");
    find(m_pTextVip, "m_pTextVip");
    find(m_pTextNum, "m_pTextNum");
    find(m_townHallLevel, "m_pTextHeroLv");
    find(m_pPlayers, "m_pPlayers");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pImgVip_Max, "m_pImgVip_Max");
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pNodeVip_1, "m_pNodeVip_1");
    find(m_pNodeVip_2, "m_pNodeVip_2");
    find(m_pBtnVipBuy, "m_pBtnVipBuy");
    find(m_pBtnShare, "m_pBtnShare");
    // Read before the first setText on the label, because both the level and the points updates
    // fill this same text again.
    m_pointsTextId = ownTextId(m_pTextNum);

    // VIP is always in force, so its remaining time is never shown and cannot be extended.
    safeVisible(find.get<engine::Node>("m_pTextTime"), false);
    safeVisible(find.get<engine::Node>("m_pBtnVipAdd"), false);
    safeVisible(m_pImgVip_Max, false);
    fillText(find.get<engine::Node>("m_pTextVipBuy"));
    fillText(find.get<engine::Node>("m_pTextBuilding_info"));
    fillText(find.get<engine::Node>("m_pTextVip_Explanation"),
             CItemShopManager::singleton()->getVipEveryDayLoginInfo().loginDays);

    static constexpr Tap<CVipUI> kTaps[] = {
        {"m_pBtnVipBuy", &CVipUI::onClickVipPointItem},
        {"m_pBtnShare", &CVipUI::onClickVipAddLevel},
        {"m_pBtnLeft", &CVipUI::onClickLeft},
        {"m_pBtnRight", &CVipUI::onClickRight},
    };
    bindTaps(onClick, this, kTaps);

    static constexpr PageMarker kPageMarkers[] = {
        {nullptr, "m_p1"}, {nullptr, "m_p2"}, {nullptr, "m_p3"}, {nullptr, "m_p4"}, {nullptr, "m_p5"},
        {nullptr, "m_p6"}, {nullptr, "m_p7"}, {nullptr, "m_p8"}, {nullptr, "m_p9"}, {nullptr, "m_p10"}};
    // Markers are lit by page index, so there has to be exactly one for each level. Raising the
    // top level without adding a marker stops the build here.
    static_assert(std::size(kPageMarkers) == kTopVipLevel);
    m_pageMarkers.bind(find, onClick, kPageMarkers, nullptr);
    for (int i = 1; i <= kTopVipLevel; ++i) {
        // An image that the layout lacks is passed over, so the vector can be shorter than the
        // number of levels. jumpLogic compares against its size before it picks one.
        if (engine::Node* const image = find.optional<engine::Node>(SSString("m_pImg_{1}").format(i).AsStdString())) {
            image->setVisible(false);
            m_levelImages.push_back(image);
        }
    }
    // This covers page turns that do not come from the left and right buttons.
    if (m_pPageView)
        m_pPageView->setTurnCallback([this](engine::PageView*) { onPageChanged(); });
}

void CVipUI::initControls()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const LordHeadInfo* const head =
        CLordHeadConfig::singleton()->getHeadInfo(static_cast<int>(player->getValue(AttributeNumber::HeadId)));
    if (head && m_pPlayers)
        setPicture(m_pPlayers, head->smallIcon);
    fillText(m_townHallLevel, CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
    fillText(m_pTextVip, CItemShopManager::singleton()->getVipEveryDayLoginInfo().nextPoints);

    m_ownLevel = ownLevel();
    // Page 0 stands for level 1 and page 9 for level 10, as there is no page for level 0.
    for (int i = 0; i < kTopVipLevel; ++i)
        m_pageLevels[static_cast<size_t>(i)] = i + 1;
    // Each page gets an empty list here, and fillPage adds the rows later, so opening the dialog
    // does not build the buffs of all levels at once.
    if (m_pPageView) {
        const engine::Size size = m_pPageView->getContentSize();
        for (int i = 0; i < kTopVipLevel; ++i) {
            auto* const page = engine::create<engine::ListView>(size, engine::ScrollDirection::Vertical);
            m_pPageView->addPage(page);
        }
    }
    createCellNumByBuff(m_pListView, ownLevel());
    updataVipLevelData();
    // This comes last because it needs the pages to exist and m_ownLevel to be set. Its choice for
    // m_pBtnShare also replaces the one made in updataVipLevelData.
    jumpLogic(false);
}

void CVipUI::createCellNumByBuff(engine::ListView* list, int level, bool)
{
    if (!list || level < 0)
        return;
    // The list is cleared first, so the same page can be filled again and again without doubled
    // rows.
    list->removeAllItems();
    for (const int buffId : vipLevelBuffs(level)) {
        CVipBuff* const row = CVipBuff::create();
        // A row whose layout did not load is left out of the list.
        if (!row->getRootNode())
            continue;
        row->initData(level, buffId);
        list->pushBackItem(row);
    }
}

void CVipUI::updataVipLevelData()
{
    if (!GetMainPlayer())
        return;
    const int level = ownLevel();
    // The stored level must be renewed before jumpLogic or afterButtonMove compare pages with it.
    m_ownLevel = level;
    if (m_pTextNum) {
        if (const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(level))
            setText(m_pTextNum, m_pointsTextId, mine(AttributeNumber::VipPoints), row->VipPoint);
        else
            setText(m_pTextNum, m_pointsTextId, 0);
        m_pTextNum->setVisible(true);
        // At the top level there are no more points to collect, so the badge for the maximum takes
        // the place of the points and of the buy button.
        if (level == kTopVipLevel) {
            safeVisible(m_pImgVip_Max, true);
            m_pTextNum->setVisible(false);
            safeVisible(m_pBtnVipBuy, false);
        }
    }
    safeVisible(m_pBtnShare, level != kTopVipLevel);
    if (m_pNodeVip_1) {
        // The old effect is removed first, or the new one would be drawn on top of it.
        m_pNodeVip_1->removeAllChildren();
        showVipLevelEffect(level, m_pNodeVip_1);
    }
    if (m_pNodeVip_2) {
        m_pNodeVip_2->removeAllChildren();
        // The second node shows the next level and stops at the top: level 5 shows 6, while levels
        // 9 and 10 both show 10.
        showVipLevelEffect(level > 8 ? kTopVipLevel : level + 1, m_pNodeVip_2);
    }
    changeLodingbarUIInfo();
    // This has to follow changeLodingbarUIInfo, which would otherwise overwrite the full bar with
    // a share of the points.
    if (level == kTopVipLevel)
        setProgress(m_pLoadingBar, 100);
}

void CVipUI::changeLodingbarUIInfo()
{
    if (!m_pLoadingBar || !GetMainPlayer())
        return;
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(ownLevel());
    // A level without a row counts as full, as one whose points are 0 does.
    if (!row || row->VipPoint == 0) {
        setProgress(m_pLoadingBar, 100);
        return;
    }
    // The cast comes before the division: 250 of 1000 points give 25, where whole numbers would
    // give 0.
    setProgress(m_pLoadingBar, static_cast<float>(mine(AttributeNumber::VipPoints)) / row->VipPoint * 100);
}

void CVipUI::jumpLogic(bool)
{
    // The value npos stands for no marker at all, so those of an earlier jump go out.
    m_pageMarkers.light(TabBar<PageMarker>::npos);
    for (engine::Node* const image : m_levelImages)
        image->setVisible(false);
    if (!GetMainPlayer())
        return;
    // A player at level 0 is treated as level 1, which keeps the image index below from becoming
    // -1.
    const int level = std::max(ownLevel(), 1);
    if (level < static_cast<int>(m_levelImages.size()))
        m_levelImages[static_cast<size_t>(level - 1)]->setVisible(true);
    // The target is a page index, so using the level itself opens the page of the level after it:
    // level 3 opens index 3, which stands for level 4. The top level has no next page and stays on
    // the last one.
    const int target = level == kTopVipLevel ? kTopVipLevel - 1 : level;
    // The rows are built before the jump, so the page is not empty when it comes into view.
    fillPage(target);
    if (m_pPageView)
        m_pPageView->jumpToPage(target);
    showOwnBadgeOnStatus();
    // As page index target stands for level target + 1, this shows the button just when the page
    // lies above the own level. At level 10 the target is 9 and the button is hidden.
    safeVisible(m_pBtnShare, m_ownLevel <= target);
}

void CVipUI::showOwnBadgeOnStatus()
{
    // The badge is drawn only while the shop manager reports an ending time of 1. Otherwise the
    // node keeps what it holds.
    if (CItemShopManager::singleton()->getVipEndingTime() != 1 || !m_pNodeEffect || !GetMainPlayer())
        return;
    m_pNodeEffect->removeAllChildren();
    showVipLevelEffect(mine(AttributeNumber::VipLevel), m_pNodeEffect);
}

void CVipUI::fillPage(int index)
{
    if (!m_pPageView || index < 0 || index >= m_pPageView->getPageCount())
        return;
    // The rows are rebuilt on each visit, so their marks follow the player's present level. A page
    // that is not a list gives null, which createCellNumByBuff ignores.
    createCellNumByBuff(dynamic_cast<engine::ListView*>(m_pPageView->getPage(index)),
                        m_pageLevels[static_cast<size_t>(index)]);
}

void CVipUI::showPageMarker(int index)
{
    // The range is checked before the cast, since -1 would turn into a huge index.
    if (index < 0 || index >= kTopVipLevel)
        return;
    m_pageMarkers.light(static_cast<size_t>(index));
}

int CVipUI::getCurrentPage() const
{
    return m_pPageView ? m_pPageView->getCurrentPageIndex() : 0;
}

void CVipUI::onClickLeft()
{
    // Paging stops at the first page and does not wrap round to the last.
    if (!m_pPageView || getCurrentPage() <= 0)
        return;
    const int index = getCurrentPage() - 1;
    m_pPageView->jumpToPage(index);
    fillPage(index);
    afterButtonMove(index);
}

void CVipUI::onClickRight()
{
    // The last index is one below the top level, so a tap on the last page does nothing.
    if (!m_pPageView || getCurrentPage() >= kTopVipLevel - 1)
        return;
    const int index = getCurrentPage() + 1;
    m_pPageView->jumpToPage(index);
    fillPage(index);
    afterButtonMove(index);
}

// The index must be a valid page, as it is used on m_pageLevels unchecked; both buttons test the
// range before they move.
void CVipUI::afterButtonMove(int index)
{
    showPageMarker(index);
    if (!m_pNodeVip_2)
        return;
    const int level = m_pageLevels[static_cast<size_t>(index)];
    // The button is offered for levels the player has yet to reach: at level 4 it shows on the
    // page for level 5 and is hidden on the one for level 4.
    safeVisible(m_pBtnShare, m_ownLevel < level);
    m_pNodeVip_2->removeAllChildren();
    showVipLevelEffect(level, m_pNodeVip_2);
}

void CVipUI::onPageChanged()
{
    const int index = getCurrentPage();
    // The index comes from the page view and not from a checked move, so it is tested before it is
    // used on m_pageLevels.
    if (index < 0 || index >= kTopVipLevel)
        return;
    fillPage(index);
    showPageMarker(index);
    if (m_pNodeVip_2) {
        m_pNodeVip_2->removeAllChildren();
        showVipLevelEffect(m_pageLevels[static_cast<size_t>(index)], m_pNodeVip_2);
    }
}

void CVipUI::onClickVipPointItem()
{
    CIndependentShopListUI::showUI(false, {.shopKind = kVipPointShop});
}

const GoldAsk kVipLevelUp{"VIP: raise the level",
                          {.textId = "vip_msg_box", .buttonId = "item_pop_btn_01", .askWhenFree = true}};

void CVipUI::onClickVipAddLevel()
{
    if (!GetMainPlayer())
        return;
    const int index = getCurrentPage();
    if (index < 0 || index >= kTopVipLevel)
        return;
    const int target = m_pageLevels[static_cast<size_t>(index)];
    // The level to reach is that of the open page. No value means that there is nothing to buy for
    // it, and the method ends without asking.
    const std::optional<int64_t> need = quickLevelUpNeed(ownLevel(), mine(AttributeNumber::VipPoints), target);
    if (!need)
        return;
    const CItemShopManager* const shop = CItemShopManager::singleton();
    // The plan works out which shop entries cover the missing points and what they cost in gold;
    // the lambda gives it the shop's data for an entry.
    const QuickLevelUpPlan plan =
        quickLevelUpPlan(*need, CVipCfg::singleton()->getQuickVipLvUpPointCost(),
                         [shop](int entryId) { return shop->getItemShopInfoByShopId(entryId); });

    // The purchases are worked out now and stored in the callback, so what gets bought matches the
    // price in the question even if the page is turned meanwhile.
    askToSpendGold(kVipLevelUp, {.gold = plan.gold, .filledText = tableText("vip_msg_box", target, *need)},
                   [runs = purchaseRuns(plan.entries)] {
                       // One request goes out for each entry with its count, instead of one for
                       // each single item.
                       for (const auto& [entry, count] : runs)
                           CItemShopManager::singleton()->reqBuyShopItem(entry, count, SHOP_TYPE_BUY_CLICK::BuyAndUse,
                                                                         true);
                   });
}

void CVipUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IBaseDialog::onMainPlayerAttrChange(attribute);
    if (attribute == AttributeNumber::VipLevel) {
        // This goes first because it renews m_ownLevel, which jumpLogic compares with the page it
        // opens. The own list is rebuilt too, since a new level can grant other buffs.
        updataVipLevelData();
        playEffectRefreshVipLevel();
        jumpLogic(true);
        createCellNumByBuff(m_pListView, ownLevel());
    } else if (attribute == AttributeNumber::VipPoints && GetMainPlayer()) {
        if (m_pTextNum) {
            if (const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(ownLevel()))
                setText(m_pTextNum, m_pointsTextId, mine(AttributeNumber::VipPoints), row->VipPoint);
            else
                setText(m_pTextNum, m_pointsTextId, 0);
        }
        changeLodingbarUIInfo();
    }
}

void CVipUI::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    // The ending time matters to the badge alone, as showOwnBadgeOnStatus tests it before drawing.
    if (attribute == ExtraAttributeNumber::VipEndTime)
        showOwnBadgeOnStatus();
}

void CVipUI::playEffectRefreshVipLevel()
{
    if (!m_pNodeEffect)
        return;
    m_pNodeEffect->removeAllChildren();
    // The callback clears the node and puts the badge of the player's level there, so the level
    // change effect gives way to it.
    IEffect* const effect =
        IEffect::createFromID(kLevelChangeEffect, m_pNodeEffect, "vip0", [this](IEffect*) { playEffectByStatus(); });
    if (effect)
        effect->StopAnimation();
}

void CVipUI::playEffectByStatus()
{
    if (!m_pNodeEffect || !GetMainPlayer())
        return;
    // Unlike showOwnBadgeOnStatus, this draws the badge without looking at the ending time.
    m_pNodeEffect->removeAllChildren();
    showVipLevelEffect(mine(AttributeNumber::VipLevel), m_pNodeEffect);
}
