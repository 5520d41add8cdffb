/*
 * Runs the portrait dialog around m_curPage, the index into both the page view and m_heads.
 * initData finds the paying item, initUI builds the pages and opens the current portrait's, and
 * updateInfo derives markers, arrows, price and button from the page. Page turns reach it through
 * the turn callback, and the arrows scroll the view. A change goes through onChangeHead to the
 * item or money check, whose confirm box leads to the request.
 */
#include "UI/role/CRoleHeadSelect.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/role/CRoleHead.h"
#include "base/SSString.h"
#include "config/display/CLordHeadConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

constexpr const char* kConfirmButton = "setting_select_icon_btn";

int64_t currentPortrait()
{
    const PlayerUser* const player = GetMainPlayer();
    // -1 stands for having no player.
    return player ? player->getValue(AttributeNumber::HeadId) : -1;
}

/// A plain confirm box whose OK runs `confirmed`.
void confirm(const char* textId, std::function<void()> confirmed)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.reset();
    param.content = &texts.getConfig(textId);
    // Without this text the parameter keeps the button that reset() left.
    if (const TextInfo* button = texts.tryGetConfig(kConfirmButton))
        param.buttonText = button;
    CMessageBoxMgr::singleton()->showConfirm(param, [confirmed = std::move(confirmed)](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            confirmed();
    });
}

} // namespace

void CRoleHeadSelect::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (int i = 0; i < kMarkers; ++i) {
        ImageView*& marker = m_markers[static_cast<size_t>(i)];
        // Widget names count from 1: marker 0 is m_pSwitching_1, marker 12 is m_pSwitching_13.
        find(marker, SSString("m_pSwitching_{1}").format(i + 1).AsStdString());
        safeVisible(marker, false);
    }
    find(m_pPageView, "m_pPageView");
    if (m_pPageView)
        m_pPageView->setTurnCallback([this](PageView*) { onPageTurn(); });
    find(m_pTextLoard, "m_pTextLoard");
    find(m_pTextChange, "TextChange");
    find(m_pTextGold, "m_pTextGold");
    find(m_pGoldIcon, "Image_11qq");
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pBtnChange, "m_pBtnChange");
    find(m_pImgLeft, "m_pImgLeft");
    find(m_pImgRight, "m_pImgRight");
    onClick("m_pBtnLeft", [this] { onLastPage(); });
    onClick("m_pBtnRight", [this] { onNextPage(); });
    onClick("m_pBtnChange", [this] { onChangeHead(); });
}

void CRoleHeadSelect::initControls()
{
    fillText(m_pTextLoard);
    // The id is taken before the text is replaced with the wording for the portrait in use.
    m_changeTextId = savedTextId(m_pTextChange);
    if (m_pTextChange) {
        const TextConfigManager& texts = *TextConfigManager::singleton();
        setStyledText(m_pTextChange, texts.getConfig(m_changeTextId), texts.getText("setting_select_icon_btn_now"));
    }
    m_priceTextId = savedTextId(m_pTextGold);
}

void CRoleHeadSelect::initData()
{
    initUI(ItemManager::singleton()->getItemByTypeAndFun(ItemType::Function, ItemFunctionType::ChangePortrait));
}

void CRoleHeadSelect::initUI(const ClientItem* item)
{
    // Without a player nothing is built, and the fields keep their values.
    if (!GetMainPlayer())
        return;
    // 0 stands for no item, and onCheckItem tests for it.
    m_itemId = item ? item->id : 0;
    m_payByItem = item != nullptr;
    safeVisible(m_pGoldIcon, !m_payByItem);
    safeVisible(m_pImageIcon, m_payByItem);
    m_priceIcon = m_payByItem ? m_pImageIcon : m_pGoldIcon;
    // Paying by item costs one item; otherwise the price comes from the settings.
    const int64_t price = m_payByItem ? 1 : CGlobalConfig::singleton()->getHeadChangeCost();
    setText(m_pTextGold, m_priceTextId, price);

    const int64_t current = currentPortrait();
    const auto& rows = CLordHeadConfig::singleton()->geAllHeadInfo();
    m_pageCount = static_cast<int32_t>(rows.size());
    // A second show while the dialog is open builds the pages anew.
    m_heads.clear();
    if (m_pPageView)
        m_pPageView->removeAllPages();
    // Pages are numbered densely while ids may have gaps: with ids 3, 7 and 9 and portrait 7 in
    // use, this becomes 1. It stays -1 when the table lacks the portrait.
    int remembered = -1;
    int page = 0;
    for (const auto& [id, row] : rows) {
        CRoleHead* const head = CRoleHead::create();
        head->initUI(id, row.bigIcon);
        if (m_pPageView) {
            // Anchor and position are both the middle, which centres the portrait in a page of the
            // view's size.
            head->setAnchorPoint({0.5f, 0.5f});
            const Size box = m_pPageView->getContentSize();
            head->setPosition({box.width / 2, box.height / 2});
            m_pPageView->addWidgetToPage(head, page);
        }
        m_heads.push_back(head);
        if (id == current)
            remembered = page;
        ++page;
    }
    if (remembered >= 0 && m_pPageView)
        m_pPageView->jumpToPage(remembered);
    // Set after the jump, so this value stands even if the turn callback ran during it. With -1,
    // updateInfo returns at once and a tap on the right arrow leads to page 0.
    m_curPage = remembered;
    updateInfo();
}

const CRoleHead* CRoleHeadSelect::currentHead() const
{
    // Covers both -1 and an index past the heads, so callers only test for null.
    return m_curPage >= 0 && m_curPage < static_cast<int>(m_heads.size()) ? m_heads[static_cast<size_t>(m_curPage)]
                                                                          : nullptr;
}

void CRoleHeadSelect::updateInfo()
{
    if (m_curPage < 0)
        return;
    // There are only so many markers: every later page lights the last one, while arrows, price and button follow
    // the page itself.
    const int marker = std::min(m_curPage, kMarkers - 1);
    // The old marker goes dark before the new one lights: from page 12 to 13 both are marker 12,
    // and the reverse order would leave it dark.
    if (m_litMarker >= 0 && m_litMarker < kMarkers)
        safeVisible(m_markers[static_cast<size_t>(m_litMarker)], false);
    safeVisible(m_markers[static_cast<size_t>(marker)], true);
    m_litMarker = marker;

    if (m_pImgLeft)
        SetSpriteGray(m_pImgLeft, m_curPage == 0);
    if (m_pImgRight)
        SetSpriteGray(m_pImgRight, m_curPage == m_pageCount - 1);

    const CRoleHead* const head = currentHead();
    if (!GetMainPlayer() || !head || !m_pBtnChange)
        return;
    // On the portrait in use the button is disabled, and m_pTextChange takes the place of the
    // price and its icon.
    const bool same = head->getID() == currentPortrait();
    safeEnableButton(m_pBtnChange, !same);
    SetButtonGray(m_pBtnChange, same);
    safeVisible(m_priceIcon, !same);
    safeVisible(m_pTextGold, !same);
    safeVisible(m_pTextChange, same);
}

void CRoleHeadSelect::onPageTurn()
{
    if (!m_pPageView)
        return;
    m_curPage = m_pPageView->getCurrentPageIndex();
    updateInfo();
}

void CRoleHeadSelect::onLastPage()
{
    if (m_curPage < 1)
        return;
    // The index moves before the scroll starts, so quick taps step on from the new page;
    // updateInfo follows with the turn callback.
    --m_curPage;
    if (m_pPageView)
        m_pPageView->scrollToPage(m_curPage);
}

void CRoleHeadSelect::onNextPage()
{
    // With five pages, index 3 may still move to 4, while 4 is above 5 - 2 and stays.
    if (m_curPage > m_pageCount - 2)
        return;
    ++m_curPage;
    if (m_pPageView)
        m_pPageView->scrollToPage(m_curPage);
}

void CRoleHeadSelect::onChangeHead()
{
    if (m_payByItem)
        onCheckItem();
    else
        onCheckMoney();
    // The dialog closes without waiting for the answer, so the confirm actions capture ids by
    // value and not `this`.
    _doClose(false);
}

void CRoleHeadSelect::onCheckItem()
{
    const CRoleHead* const head = currentHead();
    if (m_itemId == 0 || !head)
        return;
    confirm("setting_select_icon_check_item", [itemId = m_itemId, portrait = head->getID()] {
        CUserManager::singleton()->requestChgHead(portrait, itemId);
    });
}

const GoldAsk kPortrait{"lord: buy a portrait",
                        {.textId = "setting_select_icon_check_gold", .buttonId = kConfirmButton, .askWhenFree = true}};

void CRoleHeadSelect::onCheckMoney()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const CGlobalConfig& settings = *CGlobalConfig::singleton();
    const AttributeNumber costType = settings.getHeadChangeCostType();
    const int64_t price = settings.getHeadChangeCost();
    const int64_t have = player->getValue(costType);
    const CRoleHead* const head = currentHead();
    if (!head)
        return;
    // Copied out now, since the head belongs to a dialog that is about to close.
    const int portrait = head->getID();
    if (costType == AttributeNumber::Gold) {
        // Item id 0 marks a change paid by price; onCheckItem passes the item's id instead.
        askToSpendGold(kPortrait, {.gold = price},
                       [portrait] { CUserManager::singleton()->requestChgHead(portrait, 0); });
        return;
    }
    // Costs other than gold use the plain box, and the request goes out only if the amount read
    // above covers the price: 50 held against 80 sends nothing.
    confirm("setting_select_icon_check_gold", [price, have, portrait] {
        if (have >= price)
            CUserManager::singleton()->requestChgHead(portrait, 0);
    });
}
