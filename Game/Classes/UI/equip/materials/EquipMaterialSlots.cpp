/*
 * Drives the material slots of an equipment dialog, the panel that offers replacements for one
 * slot, and the bars with the odds of each result quality. bind must run first, because it finds
 * the widgets, sizes the lists and saves the texts that the other methods rely on. A tap leads
 * through openMaterialSlot to openReplacement, whose cells report the picked position;
 * takeCandidate then writes that pick into the caller's choice. openReplacement also records the
 * open slot and the material to compose, which hideReplacement and openOfferedComposition read
 * later.
 */
#include "UI/equip/materials/EquipMaterialSlots.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/equip/materials/EquipMaterialCompos.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/UIChangeValueTo.h"
#include "UI/framework/effects/IEffect.h"
#include "data/item/ItemManager.h"

#include <string>

namespace {

// Holders in the replacement panel; a candidate past the fifth is not shown.
constexpr size_t kReplaceHolders = 5;
/// Where an effect over the equipment's picture sits, from the picture's centre.
constexpr float kEffectOffsetX = 77;
constexpr float kEffectOffsetY = 74;

std::string numbered(const char* name, size_t n)
{
    return std::string(name) + "_" + std::to_string(n);
}

/// The fill of a slot: held of needed in single precision. A material that is not needed at all is full.
float fillPercent(int held, int needed)
{
    if (needed <= 0)
        return 100.0f;
    // Both counts are converted before dividing, so 3 of 4 gives 75 where whole numbers would give
    // 0.
    return static_cast<float>(held) / static_cast<float>(needed) * 100.0f;
}

} // namespace

// Nothing means the item is unknown, which differs from a known item with a count of 0:
// openReplacement leaves out the first and still offers the second.
std::optional<int> materialHeld(int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return std::nullopt;
    return item->count;
}

std::optional<MaterialFacts> materialFacts(int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return std::nullopt;
    return MaterialFacts{.quality = item->info->Quality, .weight = item->info->QualityWeight};
}

void EquipMaterialSlots::bind(const Finder& find)
{
    // Closes the panel on each show of the composition dialog, wherever it was opened from.
    EquipMaterialCompos::opened().bind(&m_life, [this] { hideReplacement(); });
    find(m_pTextReplace, "m_pTextReplace");
    fillText(find.get<engine::Text>("m_pTextProbability"));
    find(m_pBtnConfirm, "m_pBtnConfirm");
    find(m_pTextEquipment_name, "m_pTextEquipment_name");
    find(m_pNodeEquipment, "m_pNodeEquipment");
    find(m_pLayerReplace, "m_pLayerReplace");
    for (size_t n = 1; n <= m_slots.size(); ++n) {
        Slot& slot = m_slots[n - 1];
        find(slot.held, numbered("m_pTextProps_have", n));
        find(slot.needed, numbered("m_pTextProps", n));
        find(slot.holder, numbered("m_pNodeProps", n));
        find(slot.fill, numbered("m_pLoadingBar", n));
        find(slot.highlight, numbered("m_pImgEffect", n));
        if (n == 1) {
            // The first slot's texts serve as the pattern for every slot, and are saved here
            // before showSlot puts numbers in them.
            m_heldTextId = saveString(slot.held);
            m_neededTextId = saveString(slot.needed);
        }
        safeVisible(slot.held, false);
        safeVisible(slot.needed, false);
        safeVisible(slot.highlight, false);
    }
    // Sized before the search, so a widget that is not found leaves a null at its index and the
    // loops over qualities can index without a range check.
    m_pPanelReplace.assign(kReplaceHolders, nullptr);
    m_pTextProbability.assign(kEquipQualityCount, nullptr);
    m_pLoadingBarQuality.assign(kEquipQualityCount, nullptr);
    for (size_t i = 0; i < kReplaceHolders; ++i)
        find(m_pPanelReplace[i], numbered("m_pPanelReplace", i + 1));
    for (size_t q = 0; q < kEquipQualityCount; ++q) {
        find(m_pTextProbability[q], numbered("m_pTextProbability", q + 1));
        find(m_pLoadingBarQuality[q], numbered("m_pLoadingBarQuality", q + 1));
        if (m_pLoadingBarQuality[q])
            m_pLoadingBarQuality[q]->setPercent(0);
    }
    m_oddsTextId = saveString(m_pTextProbability.front());
    safeVisible(m_pLayerReplace, false);
    setText(find.get<engine::Text>("m_pTextBtnReplace"), "herouinew_scrollcompose_button_compose");
}

// Leaves the highlights and the odds alone; hideHighlights and resetOdds deal with those.
void EquipMaterialSlots::clearSlots()
{
    for (const Slot& slot : m_slots) {
        if (slot.holder)
            slot.holder->removeAllChildren();
        safeVisible(slot.held, false);
        safeVisible(slot.needed, false);
        if (slot.fill)
            slot.fill->setPercent(0);
    }
}

void EquipMaterialSlots::hideHighlights()
{
    for (const Slot& slot : m_slots)
        safeVisible(slot.highlight, false);
}

// Fills one slot, numbered from 1, and returns whether enough is held. A number outside the slots
// returns true, so it does not count as a shortage. The holder is not emptied here; clearSlots
// does that.
bool EquipMaterialSlots::showSlot(size_t slot, int itemId, int held, int needed, std::function<void()> onTap,
                                  bool hideQuality)
{
    if (slot < 1 || slot > m_slots.size())
        return true;
    const Slot& shown = m_slots[slot - 1];
    const bool enough = held >= needed;
    if (shown.holder) {
        CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
        cell->initData(itemId, held, false);
        if (hideQuality)
            cell->setHideQualityIcon();
        cell->setShowMaterialFun(std::move(onTap));
        addFitted(shown.holder, cell);
    }
    safeVisible(shown.held, true);
    safeVisible(shown.needed, true);
    // Holding 3 of 5 needed swaps the count's saved text for the other one; holding 5 or more
    // keeps it.
    setText(shown.held, enough ? m_heldTextId : SSString("shop_resources_gold_red"), held);
    setText(shown.needed, m_neededTextId, needed);
    // The counts have their lengths now: place them again side by side.
    if (shown.held)
        engine::layOut(shown.held->getParent());
    if (shown.fill)
        shown.fill->setPercent(fillPercent(held, needed));
    return enough;
}

// Slots count from 1, rows from 0: slot 3 reads candidates[2] and reports row 2 to onPick. A row
// without a list opens a panel with nothing to pick.
void EquipMaterialSlots::openMaterialSlot(int slot, const std::vector<std::vector<int>>& candidates,
                                          const std::vector<int>& chosen,
                                          const std::function<void(int row, int position)>& onPick)
{
    if (slot < 1 || slot > kEquipMaterialSlots)
        return;
    const auto row = static_cast<size_t>(slot) - 1;
    // A named empty list lets both branches below yield a reference, so the candidates are not
    // copied.
    static const std::vector<int> kNone;
    openReplacement(slot, row < candidates.size() ? candidates[row] : kNone, chosen,
                    [onPick, slot](int position) { onPick(slot - 1, position); });
}

// Returns true only when the pick has been written to chosen. Out-of-range numbers and items
// without a record change nothing, but a row past the end of chosen still changes the panel's
// title before the refusal.
bool EquipMaterialSlots::takeCandidate(int row, int position, const std::vector<std::vector<int>>& candidates,
                                       std::vector<int>& chosen)
{
    if (row < 0 || position < 0 || static_cast<size_t>(row) >= candidates.size())
        return false;
    const std::vector<int>& list = candidates[static_cast<size_t>(row)];
    if (static_cast<size_t>(position) >= list.size() || !materialHeld(list[static_cast<size_t>(position)]))
        return false;
    const int candidate = list[static_cast<size_t>(position)];
    setPanelTitle(candidate);
    if (static_cast<size_t>(row) >= chosen.size())
        return false;
    chosen[static_cast<size_t>(row)] = candidate;
    return true;
}

bool EquipMaterialSlots::openOfferedComposition()
{
    if (m_composeMaterialId <= 0)
        return false;
    EquipMaterialCompos::showUI(false, {.itemId = m_composeMaterialId});
    // The dialog's opened callback may have closed the panel already; hiding it twice has no
    // further effect.
    hideReplacement();
    return true;
}

IEffect* EquipMaterialSlots::playOnEquipment(int effectId, const char* animation,
                                             std::function<void(IEffect*)> onDone) const
{
    if (!m_pNodeEquipment)
        return nullptr;
    IEffect* const effect = IEffect::createFromID(effectId, m_pNodeEquipment, animation, std::move(onDone));
    if (effect) {
        // For a picture of 200 by 100 the effect sits at 100 + 77 = 177 and 50 + 74 = 124.
        const engine::Size size = m_pNodeEquipment->getContentSize();
        effect->setPosition(size.width / 2 + kEffectOffsetX, size.height / 2 + kEffectOffsetY);
    }
    return effect;
}

void EquipMaterialSlots::openReplacement(int slot, const std::vector<int>& candidates, const std::vector<int>& chosen,
                                         const std::function<void(int position)>& onPick)
{
    if (slot < 1 || static_cast<size_t>(slot) > m_slots.size())
        return;
    // Recorded even when this tap closes the panel, since hideReplacement uses it to find the
    // highlight to switch off.
    m_replaceSlot = slot;
    engine::ImageView* const highlight = m_slots[static_cast<size_t>(slot) - 1].highlight;
    // A lit highlight means this slot's panel is open, so a second tap closes it. The test has to
    // come before hideHighlights, which would erase that sign.
    if (highlight && highlight->isVisible()) {
        safeVisible(m_pLayerReplace, false);
        safeVisible(highlight, false);
        return;
    }
    safeVisible(m_pLayerReplace, true);
    hideHighlights();
    safeVisible(highlight, true);
    // Each opening decides afresh what compose offers: an earlier slot's material is not this one's.
    m_composeMaterialId = 0;
    for (size_t i = 0; i < m_pPanelReplace.size(); ++i) {
        engine::Widget* const holder = m_pPanelReplace[i];
        if (!holder)
            continue;
        // Emptied before the candidate is looked at, so a shorter list leaves no cells from the
        // slot opened earlier.
        holder->removeAllChildren();
        if (i >= candidates.size())
            continue;
        const int candidate = candidates[i];
        const std::optional<int> held = materialHeld(candidate);
        if (!held)
            continue;
        // The second candidate is the one compose offers. Without it, or without a record of it,
        // the id stays 0 and openOfferedComposition does nothing.
        if (i == 1)
            m_composeMaterialId = candidate;
        // chosen may be shorter than the slot number, so its size is checked before the lookup.
        if (chosen.size() >= static_cast<size_t>(slot) && chosen[static_cast<size_t>(slot) - 1] == candidate)
            setPanelTitle(candidate);
        CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
        cell->initData(candidate, *held, true);
        // The callback and the position are copied, as the tap comes after this loop has ended.
        // The position is the index in candidates, even when an unknown item before it left its
        // holder empty.
        cell->setShowMaterialFun([onPick, position = static_cast<int>(i)] { onPick(position); });
        addFitted(holder, cell);
    }
}

void EquipMaterialSlots::hideReplacement()
{
    if (m_replaceSlot < 1 || static_cast<size_t>(m_replaceSlot) > m_slots.size())
        return;
    safeVisible(m_pLayerReplace, false);
    safeVisible(m_slots[static_cast<size_t>(m_replaceSlot) - 1].highlight, false);
}

// An unknown item leaves the previous title standing.
void EquipMaterialSlots::setPanelTitle(int itemId)
{
    if (!m_pTextReplace)
        return;
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return;
    setText(m_pTextReplace, "herouinew_equipstrengthencue_cue_title", materialQualityName(*item->info));
    runShowLongTextAction(m_pTextReplace);
}

void EquipMaterialSlots::resetOdds()
{
    for (size_t q = 0; q < kEquipQualityCount; ++q) {
        if (engine::Text* const text = m_pTextProbability[q]) {
            // A running count would write over the 0 set next, so it is stopped first; the bar
            // below needs the same.
            text->stopAllActions();
            setText(text, m_oddsTextId, 0);
        }
        if (engine::LoadingBar* const bar = m_pLoadingBarQuality[q]) {
            bar->stopAllActions();
            bar->setPercent(0);
        }
    }
}

void EquipMaterialSlots::animateOdds(const QualityOdds& odds)
{
    for (size_t q = 0; q < kEquipQualityCount; ++q) {
        // Qualities with odds below 1 are skipped and keep what they show, so resetOdds has to run
        // beforehand to bring them to 0.
        if (m_pTextProbability[q] && m_pLoadingBarQuality[q] && odds[q] >= 1)
            goodFeelByLoadingBar(static_cast<unsigned>(q), odds[q]);
    }
}

void EquipMaterialSlots::goodFeelByLoadingBar(unsigned index, int odds)
{
    if (index >= m_pTextProbability.size() || index >= m_pLoadingBarQuality.size())
        return;
    engine::Text* const text = m_pTextProbability[index];
    engine::LoadingBar* const bar = m_pLoadingBarQuality[index];
    if (!text || !bar)
        return;
    std::vector<engine::Action*> fills;
    std::vector<engine::Action*> counts;
    // Bar and text get the same legs with the same durations, which keeps them in step. Odds of 40
    // at index 2 give 0 to 30 in 0.5 seconds, then 31 to 40 in 1.
    for (const OddsStep& step : oddsAnimation(static_cast<int>(index), odds)) {
        fills.push_back(CLoadingBarProgressAction::create(static_cast<float>(step.from), static_cast<float>(step.to),
                                                          step.seconds));
        counts.push_back(UIChangeValueTo::create(step.seconds, step.from, step.to, "%"));
    }
    bar->runAction(engine::act::sequence(fills));
    text->runAction(engine::act::sequence(counts));
}
