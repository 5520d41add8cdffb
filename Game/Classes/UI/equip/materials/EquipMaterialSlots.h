#pragma once

#include "UI/equip/materials/EquipMaterialRules.h"
#include "UI/framework/reader/Binding.h"
#include "base/CallbackOwner.h"
#include "base/SSString.h"

#include <functional>
#include <vector>

class IEffect;

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Node;
class Text;
class Widget;
} // namespace engine

/// The controls that the quality and forge dialogs have in common, and what the two do alike with them: the material
/// slots with their counts and fill bars, the replacement panel of one slot, and the five odds bars. Which materials
/// are chosen and what the button allows stay with each dialog, since those rules differ.
class EquipMaterialSlots {
public:
    /// Slot n of the dialog (from 1) is shown with these.
    struct Slot {
        engine::Node* holder = nullptr;
        engine::Text* held = nullptr;
        engine::Text* needed = nullptr;
        engine::LoadingBar* fill = nullptr;
        engine::ImageView* highlight = nullptr;
    };

    /// The quality dialog has four slots, the forge five (the last for its scroll).
    explicit EquipMaterialSlots(size_t slotCount) : m_slots(slotCount) {}

    void bind(const Finder& find);

    /// Empties every slot's holder.
    void clearSlots();
    void hideHighlights();
    /// Shows an item with its held and needed counts in slot `slot` (from 1); the held count is red when short.
    /// Answers whether the held count suffices.
    bool showSlot(size_t slot, int itemId, int held, int needed, std::function<void()> onTap, bool hideQuality = false);

    /// A second tap on the slot whose panel is open closes it. Candidates that have no record stay out; a tap on one
    /// calls `onPick` with its position in the slot's list.
    void openReplacement(int slot, const std::vector<int>& candidates, const std::vector<int>& chosen,
                         const std::function<void(int position)>& onPick);
    /// The panel of material slot `slot` (from 1; not the scroll's), over that slot's list of candidates. A pick hands
    /// `onPick` the slot's index (from 0) and the candidate's position in its list.
    void openMaterialSlot(int slot, const std::vector<std::vector<int>>& candidates, const std::vector<int>& chosen,
                          const std::function<void(int row, int position)>& onPick);
    /// Takes the candidate at `position` of slot index `row` into `chosen` when the player has a record of it, and
    /// names it in the panel's title. Answers whether the choice changed.
    bool takeCandidate(int row, int position, const std::vector<std::vector<int>>& candidates,
                       std::vector<int>& chosen);
    /// Opens the composition of the material that the panel offers, and hides the panel. Answers whether it opened.
    bool openOfferedComposition();
    /// Hides the panel of the slot opened last; the slot stays remembered.
    void hideReplacement();
    /// The panel's title names a material in the colours of its quality.
    void setPanelTitle(int itemId);

    /// An effect over the equipment's picture, where both dialogs play theirs; null when the table lacks it.
    IEffect* playOnEquipment(int effectId, const char* animation = nullptr,
                             std::function<void(IEffect*)> onDone = nullptr) const;

    /// Back to zero, without animation.
    void resetOdds();
    /// Fills the odds bars and texts from zero to the odds, each that has odds.
    void animateOdds(const QualityOdds& odds);
    /// Fills odds bar and text `index` (quality `index`) from zero to `odds`.
    void goodFeelByLoadingBar(unsigned index, int odds);

    int replaceSlot() const { return m_replaceSlot; }
    /// The item that the panel's compose button hands on: the second candidate of the slot opened last, if known.
    int composeMaterialId() const { return m_composeMaterialId; }

    engine::Button* confirm() const { return m_pBtnConfirm; }
    engine::Node* equipmentNode() const { return m_pNodeEquipment; }
    engine::Text* equipmentName() const { return m_pTextEquipment_name; }
    engine::Widget* replacePanel() const { return m_pLayerReplace; }

private:
    /// Ends the slots' listening with them.
    CallbackOwner m_life;
    std::vector<Slot> m_slots;
    std::vector<engine::Widget*> m_pPanelReplace;
    std::vector<engine::Text*> m_pTextProbability;
    std::vector<engine::LoadingBar*> m_pLoadingBarQuality;
    engine::Text* m_pTextReplace = nullptr;
    engine::Button* m_pBtnConfirm = nullptr;
    engine::Text* m_pTextEquipment_name = nullptr;
    engine::Node* m_pNodeEquipment = nullptr;
    engine::Widget* m_pLayerReplace = nullptr;
    SSString m_heldTextId;
    SSString m_neededTextId;
    SSString m_oddsTextId;
    int m_replaceSlot = 0;
    int m_composeMaterialId = 0;
};

/// The held count of an item for the material rules: nothing when the player has no record of it.
std::optional<int> materialHeld(int itemId);
/// Quality and weight of a material for the odds, when the player has a record of it.
std::optional<MaterialFacts> materialFacts(int itemId);
