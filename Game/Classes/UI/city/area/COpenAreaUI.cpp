/*
 * Shows what opening a new area costs and lets the player pay with resources or with gold.
 * areaCostRows turns the offer's costs into row data, and initListView turns that data into
 * widgets, refreshes the gold price and enables the unlock button if every cost is met. A change
 * to the player's attributes runs initListView again, so the rows, price and button follow what
 * the player owns. Both ways of paying send a request through COpenAreaManager and close the
 * dialog.
 */
#include "UI/city/area/COpenAreaUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/BuildingCellWiget.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/display/CImagePathConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/COpenAreaManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

// Gives one row per cost, in the order of the area's list; an area without costs gives an empty
// result.
std::vector<buildingCellData> areaCostRows(const openArea& area, const PlayerUser& player)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    std::vector<buildingCellData> rows;
    for (const NumberValue& cost : area.cost) {
        const auto resource = static_cast<AttributeNumber>(cost.first);
        const int64_t owned = player.getValue(resource);
        buildingCellData row;
        row.type = buildingCellTpye::Resource;
        // Owning exactly the amount is enough: 500 owned against a cost of 500 is met, 499 is not.
        row.met = owned >= cost.second;
        row.need = texts.getConfig("build_up_ui_need_res");
        // The configured text is a pattern, replaced in this row by the same text with the amount
        // filled in.
        row.need.text = row.need.filled(cost.second);
        row.have = texts.getConfig("build_up_ui_have_res");
        row.have.text = row.have.filled(owned);
        row.currency = resource;
        row.amount = cost.second;
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(cost.first))
            row.icon = icon->Image;
        row.buttonTextId = "build_up_ui_btn_skip";
        if (!row.met) {
            row.buttonPicture = CImagePathConfig::singleton()->getPath("aui_btn_5");
            // Only an unmet row gets this action. It records the whole cost, not the shortfall:
            // with 200 owned of 500 needed, 500 is recorded. Both values are captured by copy, as
            // the loop variables are gone when the player taps.
            row.goTo = [resource, amount = cost.second] {
                recordResourceNeed(resource, amount);
                CBuyResourceUI::showUI(false, {.attribute = resource});
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

COpenAreaUI::COpenAreaUI()
{
    CUserManager& players = *CUserManager::singleton();
    // Keeps the dialog from being registered twice with the manager.
    if (!players.hasListener(this))
        players.RegListener(this);
}

void COpenAreaUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnUnlock, "m_pBtnUnlock");
    onClick("m_pBtnUnlock", [this] { onClickUnlock(); });
    onClick("m_pBtnUnlock_Gold", [this] { onClickGold(); });
    find(m_pTextGold_num, "m_pTextGold_num");
    setText(find.get<engine::Text>("m_pTextInformation"), "maincity_open_ui_text");
    find(m_pLayerArea, "m_pLayerArea");
    safeVisible(find.get("m_pLayerArea_Panel"), false);
    for (const char* label :
         {"m_pText0", "m_pText1", "m_pText2", "m_pTextBuilding_info", "m_pTextUnlock_Gold", "m_pTextUnlock"})
        fillText(find.optional<engine::Text>(label));
    // Comes last because it uses the list, price text and unlock button bound above.
    initListView();
}

// Any attribute triggers the full rebuild, without checking whether the area costs it.
void COpenAreaUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    initListView();
}

// Returns 0 when there is no offer or no player, which updateGold would show as free; initListView
// rules out both before it calls updateGold.
int64_t COpenAreaUI::goldPrice() const
{
    const PlayerUser* player = GetMainPlayer();
    return m_offer.row && player ? player->getResourceAndTimeCost(m_offer.row->cost) : 0;
}

void COpenAreaUI::updateGold()
{
    const int64_t price = goldPrice();
    if (price == 0) {
        // An earlier call may have coloured the price, and that colour must not stay on the free
        // text.
        clearPriceColour(m_pTextGold_num);
        setText(m_pTextGold_num, "ui_gold_free");
    } else {
        showPriceText(m_pTextGold_num, AttributeNumber::Gold, price, "build_lock_ui_btn_once_white",
                      "build_lock_ui_btn_once_red");
    }
}

void COpenAreaUI::initListView()
{
    const PlayerUser* player = GetMainPlayer();
    if (!m_pLayerArea || !m_offer.row || !player)
        return;
    updateGold();
    // Old rows are removed first, since this method runs repeatedly on the same list.
    m_pLayerArea->removeAllItems();
    bool enough = true;
    for (const buildingCellData& data : areaCostRows(*m_offer.row, *player)) {
        // One unmet cost settles it: met, unmet, met still gives false. With no costs it stays
        // true and the button is enabled.
        enough = enough && data.met;
        BuildingCellWiget* row = BuildingCellWiget::create();
        row->initData(data);
        // The row takes the list's width and keeps its own height; this precedes layoutUI so that
        // the contents are arranged for the final size.
        row->setContentSize({m_pLayerArea->getContentSize().width, row->getContentSize().height});
        row->layoutUI();
        m_pLayerArea->pushBackItem(row);
    }
    safeEnableButton(m_pBtnUnlock, enough);
}

void COpenAreaUI::onClickUnlock()
{
    COpenAreaManager::singleton()->sendOpenAreaOpen(m_offer.area);
    // Disabled right after sending, so a quick second tap does not repeat the request.
    safeEnableButton(m_pBtnUnlock, false);
    close();
}

const GoldAsk kOpenWithGold{"new land: open with gold", {.unasked = true}};

void COpenAreaUI::onClickGold()
{
    // The button names the price; a player short of it is offered gold and the dialog stays open.
    askToSpendGold(kOpenWithGold, {.gold = goldPrice()}, [this] {
        // Runs only once the spending is agreed. The request names the area but not the quoted
        // price.
        COpenAreaManager::singleton()->sendGoldOpenArea(m_offer.area);
        close();
    });
}
