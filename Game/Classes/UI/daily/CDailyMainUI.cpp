/*
 * Draws the daily sign-in calendar and sends the player's sign and make-up requests.
 * CDailySignManager holds the shared state: the dialog, its rows and its day cells read days,
 * costs and signed marks from it again on each refresh. The dialog builds rows of four days, each
 * row builds a cell per configured day, and a cell adds a VIP badge and either a resource or an
 * item. The click handlers only send requests and leave the signed marks alone; those change when
 * updateListView passes a day down to its cell, while refreshInfoUI redraws the texts and buttons
 * around the list.
 */
#include "UI/daily/CDailyMainUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "app/audio/AudioManager.h"
#include "app/windows/CPopWindowManager.h"
#include "base/NumberValue.h"
#include "config/enums/AttributeNumber.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/daily/CDailySignManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/dailySign.h"

using namespace engine;

namespace {

// Also the number of m_pLayer_ nodes a row's layout must supply: a row that finds fewer stays
// unfilled.
constexpr int kDaysPerRow = 4;
// The badge and the resource view are added under fixed tags, so that a repeated refresh can find
// the old child and remove it before adding the new one.
constexpr int kVipBadgeTag = 102400;
constexpr int kResourceTag = 102401;
constexpr int kItemTag = 102402;
constexpr int kStampEffect = 1100;
/// From this many signed days the calendar opens at its bottom.
constexpr int kScrollDownFrom = 14;

} // namespace

CDailyVipTip* CDailyVipTip::createDailyVipTip(int vipLevel, int vipTimes)
{
    auto* badge = createFromFile<CDailyVipTip>("ui/ui5_registration_3.csb");
    badge->refresh(vipLevel, vipTimes);
    return badge;
}

void CDailyVipTip::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextNum, "m_pTextNum");
    find(m_pImg_1, "m_pImg_1");
    find(m_pImg_2, "m_pImg_2");
}

void CDailyVipTip::refresh(int vipLevel, int vipTimes)
{
    setText(m_pTextNum, "sign_in_vip_double", vipLevel, vipTimes);
}

// Swaps the two images, so that exactly one of them shows, and recolours the text for a signed day
// with the colour configured under a second text id.
void CDailyVipTip::setSigned(bool flag)
{
    safeVisible(m_pImg_1, !flag);
    safeVisible(m_pImg_2, flag);
    if (flag && m_pTextNum)
        setTextColor(m_pTextNum, TextConfigManager::singleton()->getConfig("sign_in_vip_double1").color);
}

CDailyResource* CDailyResource::createDailyResource(AttributeNumber type, int count, int day)
{
    auto* cell = createFromFile<CDailyResource>("ui/ui5_registration_2.csb");
    cell->refresh(type, count, day);
    return cell;
}

void CDailyResource::bindController(const Finder& find, const BindByName& bindClick, const BindByPtr&)
{
    find(m_pImg_1, "m_pImg_1");
    find(m_pTextNum, "m_pTextNum");
    bindClick("m_pLayer_1", [this] { onClick(); });
}

// Fills the cell only when both widgets and an icon for the type exist. The day is stored last, so
// a call that returns early does not change which day a click looks up.
void CDailyResource::refresh(AttributeNumber type, int count, int day)
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(static_cast<int>(type));
    if (!m_pImg_1 || !m_pTextNum || !icon)
        return;
    setImageTexture(m_pImg_1, icon->Icon);
    setText(m_pTextNum, "sign_in_item_value", count);
    m_dailyIndex = day;
}

// Shows what the day gives at the player's VIP level at the moment of the click, counting as level
// 0 when there is no player. The cell's face shows the configured base count, so the two amounts
// may differ. A day with both a resource and an item lists both here.
void CDailyResource::onClick() const
{
    const SignConfigInfo* day = CDailySignManager::singleton()->getSignInfo(m_dailyIndex);
    if (!day)
        return;
    const PlayerUser* player = GetMainPlayer();
    const SignDayRewards rewards = signDayRewards(*day, player ? player->getValue(AttributeNumber::VipLevel) : 0);
    // The same amounts as the sign-in's own reward shows.
    CAwardItemUI::ShowData shown;
    if (day->resourceType > 0)
        shown.rewards.push_back(
            {.kind = AwardUIItemInfo::kResource, .id = day->resourceType, .count = rewards.resource});
    if (day->itemCount > 0)
        shown.rewards.push_back({.kind = 0, .id = day->itemId, .count = rewards.item});
    CAwardItemUI::closeUI();
    CAwardItemUI::showUI(false, std::move(shown));
}

// The day's VIP level and multiplier travel as one pair: first is the level, second the
// multiplier.
CDailyCell* CDailyCell::createDailyCell(const SignConfigInfo& info, bool next, bool isSigned)
{
    auto* cell = createFromFile<CDailyCell>("ui/ui5_registration_6.csb");
    cell->refresh(info, {info.vipLevel, info.vipTimes}, next, isSigned);
    return cell;
}

void CDailyCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pVip_1, "m_pVip_1");
    find(m_pNodeProps, "m_pNodeProps");
    find(m_pLayerMask_1, "m_pLayerMask_1");
    find(m_pImgAperture_1, "m_pImgAperture_1");
    find(m_pImgTick, "m_pImgTick");
    // The mask starts visible so that the first setSigned, made while the cell is being built,
    // does not count as a change to signed and plays no stamp.
    safeVisible(m_pLayerMask_1, true);
    safeVisible(m_pImgTick, true);
}

void CDailyCell::refresh(const SignConfigInfo& info, const NumberValue& vip, bool next, bool isSigned)
{
    m_dailyIndex = info.day;
    // VIP level 0 means the day has no VIP bonus, and no badge is made.
    if (vip.first != 0 && m_pVip_1) {
        if (Node* old = m_pVip_1->getChildByTag(kVipBadgeTag))
            old->removeFromParent();
        m_pVip_1->addChild(CDailyVipTip::createDailyVipTip(vip.first, vip.second), 0, kVipBadgeTag);
    }
    // The cell has room for one reward, and the resource wins: a day with 50 of a resource and 2
    // of an item shows the resource alone, and the item appears only in the list that a click
    // opens.
    if (info.resourceCount != 0 && m_pNodeProps) {
        if (Node* old = m_pNodeProps->getChildByTag(kResourceTag))
            old->removeFromParent();
        m_pNodeProps->addChild(CDailyResource::createDailyResource(static_cast<AttributeNumber>(info.resourceType),
                                                                   info.resourceCount, info.day),
                               0, kResourceTag);
    } else if (info.itemCount != 0 && m_pNodeProps) {
        if (Node* old = m_pNodeProps->getChildByTag(kItemTag))
            old->removeFromParent();
        ItemCellUI* icon = ItemCellUI::createItemCell();
        icon->setItemID(info.itemId);
        icon->setItemCount(info.itemCount);
        // The callback keeps a plain pointer to this cell, which relies on the icon living beneath
        // the cell's own node.
        icon->setClickedFun([this](int) { onClick(); });
        addFitted(m_pNodeProps, icon);
    }
    safeVisible(m_pImgAperture_1, next);
    // Must come after the badge is added, because setSigned finds the badge by its tag to pass the
    // state on.
    setSigned(isSigned);
}

// Plays the stamp only when the mask goes from hidden to shown. A day already signed when built
// gets mask and tick without it; a day built unsigned has its mask hidden, so a later call with
// true plays it once. Another call with true removes the effect's node and does not replay it.
void CDailyCell::setSigned(bool flag)
{
    if (!m_pLayerMask_1)
        return;
    const bool wasShown = m_pLayerMask_1->isVisible();
    m_pLayerMask_1->removeAllChildren();
    if (!wasShown && flag)
        IEffect::createFromID(kStampEffect, m_pLayerMask_1);
    safeVisible(m_pLayerMask_1, flag);
    safeVisible(m_pImgTick, flag);
    if (m_pVip_1) {
        if (auto* badge = dynamic_cast<CDailyVipTip*>(m_pVip_1->getChildByTag(kVipBadgeTag)))
            badge->setSigned(flag);
    }
}

void CDailyCell::setSelect(bool selected)
{
    safeVisible(m_pImgAperture_1, selected);
}

// Looks the day up again by its index, so the item shown is the one the manager holds now.
void CDailyCell::onClick()
{
    const SignConfigInfo* day = CDailySignManager::singleton()->getSignInfo(m_dailyIndex);
    if (!day)
        return;
    CItemViewUI::showUI(false, {.itemId = day->itemId, .anchor = this});
}

CDailyListCell* CDailyListCell::createDailyListCell(int firstDay, int count)
{
    auto* row = createFromFile<CDailyListCell>("ui/ui5_registration_1.csb");
    row->refresh(firstDay, count);
    return row;
}

// Collects the places in order from 1 to 4. A missing one is skipped here without error, and
// refresh then sees the wrong size and does nothing.
void CDailyListCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int layer = 1; layer <= kDaysPerRow; ++layer) {
        if (auto* node = find.optional<Node>("m_pLayer_" + std::to_string(layer)))
            m_layers.push_back(node);
    }
}

// Places the row's days from the first layer on. It appends to m_cells without clearing, so it is
// meant to run once per row, as the factory does.
void CDailyListCell::refresh(int firstDay, int count)
{
    if (count > kDaysPerRow || m_layers.size() != kDaysPerRow)
        return;
    const CDailySignManager& sign = *CDailySignManager::singleton();
    size_t layer = 0;
    for (int i = 0; i < kDaysPerRow; ++i) {
        const int day = firstDay + i;
        const SignConfigInfo* info = sign.getSignInfo(day);
        // A day without configuration uses up no place. With 30 days, the row starting at 29 fills
        // two places, finds nothing for 31 and 32, and the last loop hides the other two.
        if (!info)
            continue;
        Node* place = m_layers[layer++];
        if (i >= count) {
            place->setVisible(false);
            continue;
        }
        CDailyCell* cell = CDailyCell::createDailyCell(*info, sign.isNextSign(day), sign.isSigned(day));
        addFitted(place, cell);
        m_cells.push_back(cell);
    }
    // Places that no day takes stay empty.
    for (; layer < m_layers.size(); ++layer)
        m_layers[layer]->setVisible(false);
}

// Repaints only the cell of the given day; rows that don't hold it do nothing. When the highlight
// moves on, the day that loses it and the day that gains it each need a call.
void CDailyListCell::updateDaily(int day)
{
    const CDailySignManager& sign = *CDailySignManager::singleton();
    if (!sign.getSignInfo(day))
        return;
    for (CDailyCell* cell : m_cells) {
        if (cell->getDailyIndex() != day)
            continue;
        cell->setSelect(sign.isNextSign(day));
        cell->setSigned(sign.isSigned(day));
    }
}

void CDailyMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnregistration, "m_pBtnregistration");
    find(m_pBtnIn, "m_pBtnIn");
    setText(m_pBtnIn, "sign_in_btn");
    find(m_pListView, "m_pListView");
    find(m_pTextDay, "m_pTextDay");
    find(m_pTextGold, "m_pTextGold");
    find(m_pTextRetroactive, "m_pTextRetroactive");
    onClick("m_pBtnregistration", [this] { onClickAppend(); });
    onClick("m_pBtnIn", [this] { onClickSign(); });
}

void CDailyMainUI::initControls()
{
    initListView();
    updateAppednBtn();
    updateDaysText();
    updateSignBtn();
}

// Rebuilds all rows from day 1 in steps of four: 30 days give first days 1, 5 and so on up to 29,
// eight rows in all.
void CDailyMainUI::initListView()
{
    // The row pointers are dropped before the list removes the rows, so that none is left pointing
    // at a removed one.
    m_listCells.clear();
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    const int days = CDailySignManager::singleton()->getAllSignNum();
    for (int first = 1; first <= days; first += kDaysPerRow) {
        CDailyListCell* row = CDailyListCell::createDailyListCell(first, kDaysPerRow);
        m_listCells.push_back(row);
        m_pListView->pushBackItem(row);
    }
    needToBottom();
}

void CDailyMainUI::needToBottom()
{
    if (m_pListView && CDailySignManager::singleton()->getCurrentIndex() >= kScrollDownFrom) {
        // Rows just added have no positions until the list is laid out, and the jump needs the
        // final height.
        m_pListView->forceDoLayout();
        m_pListView->jumpToBottom();
    }
}

// Offers the day to every row, then scrolls again: from 14 signed days on, each update returns the
// list to its bottom, wherever the player had scrolled.
void CDailyMainUI::updateListView(int day)
{
    for (CDailyListCell* row : m_listCells)
        row->updateDaily(day);
    needToBottom();
}

void CDailyMainUI::updateAppednBtn()
{
    const CDailySignManager& sign = *CDailySignManager::singleton();
    safeVisible(m_pBtnregistration, sign.isCanAppendSign());
    // Lifts the lock that a confirmed make-up sign puts on the button, so every refresh through
    // here makes it clickable again.
    setAppendBtnEnble(true);
    setText(m_pTextRetroactive, "sign_in_text_1", sign.getAppendCount());
    setText(m_pTextGold, "sign_in_text_2", sign.getCostByIndex());
}

void CDailyMainUI::updateDaysText()
{
    setText(m_pTextDay, "sign_in_of_progress", CDailySignManager::singleton()->getCurrentIndex());
}

void CDailyMainUI::updateSignBtn()
{
    if (!m_pBtnIn)
        return;
    const bool done = CDailySignManager::singleton()->isTodaySigned();
    // A new day gives the button its own title back, not only its colour.
    setText(m_pBtnIn, done ? "sign_in_done_today" : "sign_in_btn");
    SetButtonGray(m_pBtnIn, done);
    m_pBtnIn->setEnabled(!done);
}

// Leaves the calendar rows as they are; a changed day needs updateListView as well.
void CDailyMainUI::refreshInfoUI()
{
    updateAppednBtn();
    updateDaysText();
    updateSignBtn();
}

void CDailyMainUI::setAppendBtnEnble(bool enable)
{
    if (m_pBtnregistration)
        m_pBtnregistration->setEnabled(enable);
}

// The sound plays at the click and does not wait for an answer.
void CDailyMainUI::onClickSign()
{
    CDailySignManager::singleton()->sendSign();
    AudioManager::singleton()->PlayEffect(CDailySignManager::kClaimSound);
}

const GoldAsk kMendSignIn{"daily sign-in: mend a day",
                          {.textId = "sign_in_mend_check", .buttonId = "ui_msg_btn_confirm", .askWhenFree = true}};

// The price is read at the click. Both callbacks look the dialog up again instead of capturing it,
// since it may have been closed by the time they run.
void CDailyMainUI::onClickAppend()
{
    askToSpendGold(
        kMendSignIn, {.gold = CDailySignManager::singleton()->getCostByIndex()},
        [] {
            AudioManager::singleton()->PlayEffect(CDailySignManager::kClaimSound);
            CDailySignManager::singleton()->sendAppednSign();
            // One make-up sign per confirmation: the next state message enables the button again.
            if (CDailyMainUI* open = CDailyMainUI::_getDialog())
                open->setAppendBtnEnble(false);
        },
        [] {
            if (CDailyMainUI* open = CDailyMainUI::_getDialog())
                open->setAppendBtnEnble(true);
        });
}

// If the activity list is open, its cells are redrawn to pick up what changed while this dialog
// was showing.
void CDailyMainUI::onClose()
{
    CPopWindowManager::singleton()->onCloseWindow();
    if (ActivityUI* list = ActivityUI::_getDialog())
        list->refreshAllCell();
}
