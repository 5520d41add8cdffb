/*
 * Composes scrolls from pieces and keeps the shown counts in step with the held items. Opening the
 * dialog and a reported item result lead to the same refresh, which reads both item records,
 * rebuilds the two cells and decides whether composing is allowed and how many scrolls the pieces
 * make. Both buttons end in one guarded send that relies on that decision. Sending does not lower
 * the counts itself; they change with the next refresh.
 */
#include "UI/equip/forge/HeroEquipBookComposition.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/equip/materials/EquipComposeRules.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/equip/materials/EquipMaterialCompos.h"
#include "UI/equip/materials/HeroBoolMateril.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/RepeatClick.h"
#include "base/ValueParsing.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

namespace {

/// An item's name for these panels: a scroll names the piece it makes, a piece the scroll.
SSString shownName(const ClientItem& item)
{
    TextInfo name = TextConfigManager::singleton()->getConfig(item.info->NameID);
    if (item.info->ToItem > 0)
        getToEquipItemContent(&item, name);
    return name.text;
}

// A record without `info` counts as missing too, so callers that get a record can read its name
// and recipe without another check.
const ClientItem* recordOf(int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    return item && item->info ? item : nullptr;
}

} // namespace

HeroEquipBookComposition::HeroEquipBookComposition()
{
    ItemManager::singleton()->bindItemUseResultCallback(this,
                                                        [this](const auto&, const auto&) { onItemDataChanged(); });
}

HeroEquipBookComposition::~HeroEquipBookComposition()
{
    // The callback captured `this`, so it has to be unbound before the dialog is gone.
    ItemManager::singleton()->unBindCallback(this);
    // The store is refreshed once on closing, however many merges went out, and not at all if none
    // did.
    if (m_mergesSent > 0)
        if (HeroEquipStore* const store = HeroEquipStore::_getDialog())
            store->updateMaterialData();
}

void HeroEquipBookComposition::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextConfirm, "m_pTextConfirm");
    find(m_pTextBookMaterial, "m_pTextBookMaterial");
    find(m_pTextName_2, "m_pTextName_2");
    // The returned text ids are kept because every refresh formats new numbers through them. The
    // piece count also switches to a red text when short and needs its own id to switch back.
    m_piecesTextId = findSavedText(find, m_pTextProps_have_1, "m_pTextProps_have_1");
    m_scrollsTextId = findSavedText(find, m_pTextProps_have_2, "m_pTextProps_have_2");
    m_perScrollTextId = findSavedText(find, m_pTextProps_1, "m_pTextProps_1");
    find(m_pBtnConfirm, "m_pBtnConfirm");
    find(m_pBtnConfirm_All, "m_pBtnConfirm_All");
    find(m_pNode_1, "m_pNode_1");
    find(m_pNode_2, "m_pNode_2");
    setText(find.get<engine::Text>("m_pTextConfirm_All"), "herouinew_scrollcompose_button_composemax");
    // A press held down keeps composing, one scroll at a time.
    AddRepeatClickEventTo(m_pBtnConfirm, [](float) {
        // The dialog is looked up at each repeat instead of being captured, so a repeat that finds
        // none open does nothing.
        if (HeroEquipBookComposition* const open = _getDialog())
            open->onClickComposition();
    });
    onClick("m_pBtnConfirm_All", [this] { onClickComposAll(); });
}

void HeroEquipBookComposition::initControls()
{
    fillText(m_pTextInfo);
    fillText(m_pTextConfirm);
    upDateUI();
}

void HeroEquipBookComposition::onItemDataChanged()
{
    // The refresh empties m_pNode_2, the node the effect is shown on, so it has to come first.
    upDateUI();
    showEffect();
}

void HeroEquipBookComposition::upDateUI()
{
    // Whether anything can be composed is decided afresh each time: more pieces may have come since.
    m_canCompose = false;
    const ClientItem* const scroll = recordOf(m_scrollId);
    if (m_pNode_2) {
        m_pNode_2->removeAllChildren();
        // Composing is already off here, because the flag was cleared before the scroll was looked
        // up.
        if (!scroll)
            return;
        CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
        cell->initData(m_scrollId, 0, false);
        addFitted(m_pNode_2, cell);
        setText(m_pTextName_2, "herouinew_scrollcompose_name", shownName(*scroll));
        setText(m_pTextProps_have_2, m_scrollsTextId, scroll->count);
    }
    if (m_pNode_1) {
        m_pNode_1->removeAllChildren();
        if (!scroll) {
            safeVisible(m_pTextBookMaterial, false);
            return;
        }
        std::vector<NumberValue> pairs;
        convertSSStringToTypeValueVec(SSString(scroll->info->Compose), pairs);
        // Only the first pair of the recipe counts: the piece's item id and how many pieces one
        // scroll takes. Without a pair composing stays off.
        if (!pairs.empty()) {
            const auto [pieceId, perScroll] = pairs.front();
            CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
            cell->initData(pieceId, 0, false);
            // A structured binding is captured through a name of its own, which every compiler takes.
            cell->setShowMaterialFun([itemId = pieceId] { HeroBoolMateril::showUI(false, {.itemId = itemId}); });
            addFitted(m_pNode_1, cell);
            const ClientItem* const piece = recordOf(pieceId);
            if (!piece)
                return;
            m_mostScrolls = mostCompositions(piece->count, perScroll);
            // With 7 pieces held and 10 needed the first test already says short. The second also
            // blocks a count that reaches the need but still yields no whole composition.
            const bool isShort = piece->count < perScroll || m_mostScrolls < 1;
            m_canCompose = !isShort;
            setText(m_pTextProps_1, m_perScrollTextId, perScroll);
            setText(m_pTextProps_have_1, isShort ? SSString("shop_resources_gold_red") : m_piecesTextId, piece->count);
            // Laid out only after the new count is set, so the positions follow the text's new
            // size.
            if (m_pTextProps_have_1)
                engine::layOut(m_pTextProps_have_1->getParent());
            safeVisible(m_pTextBookMaterial, true);
            setText(m_pTextBookMaterial, "herouinew_scrollcompose_name", shownName(*piece));
        }
    }
    SetButtonGray(m_pBtnConfirm_All, !m_canCompose);
    SetButtonGray(m_pBtnConfirm, !m_canCompose);
}

void HeroEquipBookComposition::compose(int count)
{
    // Only a composition that the dialog has shown goes out: never one from a refresh that found nothing to make.
    if (!m_canCompose || count < 1)
        return;
    EquipMaterialCompos::sendMerge(m_scrollId, count);
    ++m_mergesSent;
}

void HeroEquipBookComposition::onClickComposition()
{
    compose(1);
}

void HeroEquipBookComposition::onClickComposAll()
{
    // The count comes from the last refresh that found the piece's record; compose() ignores it
    // while composing is off.
    compose(m_mostScrolls);
}

void HeroEquipBookComposition::showEffect()
{
    EquipMaterialCompos::showComposeEffect(m_pNode_2);
}
