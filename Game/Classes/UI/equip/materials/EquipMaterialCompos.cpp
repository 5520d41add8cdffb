/*
 * Runs the panel that composes a grade of material from its ingredient. m_currentId is the chosen
 * product: updateUI() loads its family into the grade cells, and updateChoiceMaterial() turns the
 * choice into m_offer, on which the texts and both buttons depend. A press only sends a merge
 * request; the counts change when ItemManager reports a result and onItemDataChanged() runs the
 * update again. While m_offer is empty or short, neither button sends anything.
 */
#include "UI/equip/materials/EquipMaterialCompos.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/equip/materials/EquipMaterialSlots.h"
#include "UI/equip/materials/HeroBoolMateril.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/touch/RepeatClick.h"
#include "config/item/ItemConfig.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

#include <string>

namespace {

/// Where the compose effect sits, from the middle of the product's holder.
constexpr float kEffectOffsetX = 77;
constexpr float kEffectOffsetY = 74;

/// Fills a label with an item's name as the material dialogs give it.
void showName(engine::Text* label, int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    if (label && item && item->info)
        setText(label, "herouinew_materialsearch_name", materialDisplayName(*item));
}

/// A cell with nothing to do on a tap of its own but show the item.
CEquipBagListCellItem* plainCell(int itemId)
{
    CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
    // The count is left out because the panel has texts of its own for it.
    cell->initData(itemId, 0, false);
    return cell;
}

} // namespace

EquipMaterialCompos::EquipMaterialCompos()
{
    // The lambda holds a bare pointer to this dialog, which is also the key for unbinding, so the
    // destructor must unbind it before the object is gone.
    ItemManager::singleton()->bindItemUseResultCallback(this,
                                                        [this](const auto&, const auto&) { onItemDataChanged(); });
}

EquipMaterialCompos::~EquipMaterialCompos()
{
    ItemManager::singleton()->unBindCallback(this);
    // The store is told once, on closing, and only if a merge was sent. Requests are counted,
    // whether or not an answer has come.
    if (m_requestsSent > 0)
        if (HeroEquipStore* const store = HeroEquipStore::_getDialog())
            store->updateMaterialData();
}

void EquipMaterialCompos::initData(const ShowData&)
{
    opened().notify();
}

CallbackList<>& EquipMaterialCompos::opened()
{
    // One list serves every instance of the dialog and outlives them, so a listener can register
    // before the dialog is opened.
    static CallbackList<> listeners;
    return listeners;
}

void EquipMaterialCompos::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextConfirm, "m_pTextConfirm");
    fillText(m_pTextInfo);
    fillText(m_pTextConfirm);
    setText(find.get<engine::Text>("m_pTextConfirm_All"), "herouinew_scrollcompose_button_composemax");
    find(m_pBtnConfirm, "m_pBtnConfirm");
    find(m_pBtnConfirm_All, "m_pBtnConfirm_All");
    find(m_pNodeItem_1, "m_pNodeItem_1");
    find(m_pNodeItem_2, "m_pNodeItem_2");
    find(m_pTextBookMaterial, "m_pTextBookMaterial");
    find(m_pTextName_2, "m_pTextName_2");
    m_heldTextId = findSavedText(find, m_pTextProps_have_1, "m_pTextProps_have_1");
    m_perProductTextId = findSavedText(find, m_pTextProps_1, "m_pTextProps_1");
    m_productsTextId = findSavedText(find, m_pTextProps_have_2, "m_pTextProps_have_2");
    // A press held down keeps composing, one at a time.
    AddRepeatClickEventTo(m_pBtnConfirm, [](float) {
        // The handler captures nothing and looks the dialog up on each repeat, so a repeat that
        // finds none open does nothing.
        if (EquipMaterialCompos* const open = _getDialog())
            open->onClickCompos();
    });
    onClick("m_pBtnConfirm_All", [this] { onClickComposAll(); });
    for (size_t i = 0; i < kFamilySize; ++i) {
        find(m_familyHolders[i], "m_pNode_" + std::to_string(i + 1));
        // Each grade's cell is made once and kept; updateUI() only fills it again.
        if (m_familyHolders[i])
            addFitted(m_familyHolders[i], CEquipBagListCellItem::createCell());
    }
}

void EquipMaterialCompos::initControls()
{
    updateUI();
}

void EquipMaterialCompos::onItemDataChanged()
{
    // The refresh has to come first: it empties the product's holder, and an effect already placed
    // there would be removed with the rest.
    updateUI();
    showEffect();
}

void EquipMaterialCompos::updateUI()
{
    const ClientItem* const current = ItemManager::singleton()->getItemByID(m_currentId);
    if (!current || !current->info) {
        // An offer left from an earlier update would let the buttons go on sending for it.
        m_offer.reset();
        return;
    }
    m_family = ItemConfig::singleton()->getItemByTypeAndSubType(current->info->Type, current->info->SubType);
    // The loop below pairs each holder with the family entry of the same index, so a family of
    // another size ends the update with no offer.
    if (m_family.size() != kFamilySize) {
        m_offer.reset();
        return;
    }
    for (size_t i = 0; i < kFamilySize; ++i) {
        engine::Node* const holder = m_familyHolders[i];
        const std::optional<int> held = materialHeld(m_family[i].Id);
        if (!holder || !held)
            continue;
        for (const engine::Ref<engine::Node>& child : engine::Node::Children(holder->getChildren())) {
            // The cell is found by its type, as the holder may have other children.
            if (auto* const cell = dynamic_cast<CEquipBagListCellItem*>(child.get())) {
                cell->initData(m_family[i].Id, *held, true);
                cell->setShowMaterialFun([index = static_cast<int>(i)] {
                    if (EquipMaterialCompos* const open = _getDialog())
                        open->onClickCallBack(index);
                });
                break;
            }
        }
    }
    updateChoiceMaterial();
}

void EquipMaterialCompos::updateChoiceMaterial()
{
    // The lowest grade is made of nothing: its panel shows the grade above, which becomes the current one.
    const ClientItem* const current = ItemManager::singleton()->getItemByID(m_currentId);
    // composeOffer() makes the same move, but only in its result. m_currentId has to follow,
    // because the click handlers send it and not the offer's productId.
    if (current && current->info && current->info->Compose.empty() && m_family.size() > 1)
        m_currentId = m_family[1].Id;
    m_offer = composeOffer(m_currentId, m_family, materialHeld);
    if (!m_offer)
        return;
    const ComposeOffer& offer = *m_offer;
    if (m_pNodeItem_1) {
        m_pNodeItem_1->removeAllChildren();
        addFitted(m_pNodeItem_1, plainCell(offer.ingredientId));
        if (m_pTextProps_have_1) {
            // With 4 needed for one product, 3 held make none: both buttons turn gray and the held
            // count takes the other text. With 5 held, one can be made and the buttons work.
            const bool isShort = offer.isShort();
            SetButtonGray(m_pBtnConfirm, isShort);
            SetButtonGray(m_pBtnConfirm_All, isShort);
            setText(m_pTextProps_have_1, isShort ? SSString("shop_resources_gold_red") : m_heldTextId,
                    offer.heldIngredients);
            // The new number may be wider or narrower than the last, so the parent places its
            // contents again.
            engine::layOut(m_pTextProps_have_1->getParent());
        }
        setText(m_pTextProps_1, m_perProductTextId, offer.perProduct);
        if (m_pTextProps_1)
            engine::layOut(m_pTextProps_1->getParent());
    }
    if (m_pNodeItem_2) {
        m_pNodeItem_2->removeAllChildren();
        addFitted(m_pNodeItem_2, plainCell(offer.productId));
        setText(m_pTextProps_have_2, m_productsTextId, materialHeld(offer.productId).value_or(0));
    }
    showName(m_pTextBookMaterial, offer.ingredientId);
    showName(m_pTextName_2, offer.productId);
}

void EquipMaterialCompos::onClickCallBack(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_family.size())
        return;
    // The first grade doesn't become the current choice here: another dialog opens for it and this
    // panel stays as it is.
    if (index == 0) {
        HeroBoolMateril::showUI(false, {.itemId = m_family.front().Id});
        return;
    }
    m_currentId = m_family[static_cast<size_t>(index)].Id;
    // The family is the same, so the grade cells need no refill; only the chosen product's part is
    // redrawn.
    updateChoiceMaterial();
}

void EquipMaterialCompos::sendMerge(int productId, int count)
{
    CMSG_ITEM_MERGE_SCROLL merge;
    merge.productId = productId;
    merge.count = count;
    sendMessage(merge);
}

// A held press calls this again and again, so the conditions are tested each time: once a refresh
// leaves the offer short, the repeats send nothing more.
void EquipMaterialCompos::onClickCompos()
{
    // Only what the panel shows may be composed: a refresh that found nothing to make sends nothing.
    if (!m_pBtnConfirm || !m_pBtnConfirm->isBright() || !m_offer || m_offer->isShort())
        return;
    ++m_requestsSent;
    sendMerge(m_currentId, 1);
}

void EquipMaterialCompos::onClickComposAll()
{
    if (!m_pBtnConfirm_All || !m_pBtnConfirm_All->isBright() || !m_offer || m_offer->isShort())
        return;
    ++m_requestsSent;
    // One request covers the whole amount: 14 held at 4 each send a count of 3, with 2 ingredients
    // left over.
    sendMerge(m_currentId, m_offer->most);
}

void EquipMaterialCompos::showComposeEffect(engine::Node* holder)
{
    if (!holder)
        return;
    if (IEffect* const effect = IEffect::createFromID(kComposeEffect, holder)) {
        const engine::Size size = holder->getContentSize();
        // The offsets are added to the holder's middle: in a holder of 100 by 100 the effect goes
        // to (127, 124).
        effect->setPosition(size.width / 2 + kEffectOffsetX, size.height / 2 + kEffectOffsetY);
    }
}

void EquipMaterialCompos::showEffect()
{
    showComposeEffect(m_pNodeItem_2);
}
