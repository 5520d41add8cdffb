/*
 * Lists the player's equipment materials, collects how many of each to give up and sells them for
 * crystal. choiceItemLogic rebuilds the list from the item manager; the rows write the player's
 * picks into the static map behind choice(), keyed by place in that list, and itemChoiceActionBack
 * refreshes the title and the expected gain from it. onClickMaterilDel turns the map into one sale
 * message and empties it. When the crystal changes, onMainPlayerAttrChange updates the amount and
 * rebuilds the list, which drops the picks, since their keys hold good for one list only.
 */
#include "UI/equip/materials/EquipMaterialDel.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/equip/materials/CMaterailExchangeCellUI.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/FloatingChange.h"
#include "UI/framework/lists/SimpleTable.h"
#include "base/Formatting.h"
#include "config/item/ItemConfig.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

#include <algorithm>

namespace {

/// The gain has its length now: place it again beside its caption.
void showObtainable(engine::Text* label, const SSString& textId, int64_t crystal)
{
    setText(label, textId, FormatThousandsSeparator(crystal));
    if (label)
        engine::layOut(label->getParent());
}

std::optional<int64_t> crystalHeld()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return std::nullopt;
    return player->getValue(AttributeNumber::EquipUpgradePoints);
}

} // namespace

unsigned materialRowCount(size_t materials)
{
    // Rounds up in whole numbers: 9 materials give (9 + 3) / 4 = 3 rows, 8 give 2 and none gives
    // 0.
    return static_cast<unsigned>((materials + EquipMaterialDel::kPerRow - 1) / EquipMaterialDel::kPerRow);
}

int materialChoiceStep(int step)
{
    constexpr int kLargestStep = 30;
    // Step 3 gives 1 << 3 = 8. Step 30 gives the largest power of two that a 32-bit int holds, so
    // the bound keeps the shift from overflowing.
    return step >= 0 && step <= kLargestStep ? 1 << step : 1;
}

int64_t choiceCrystal(const MaterialChoice& choice)
{
    int64_t crystal = 0;
    for (const auto& [position, item] : choice) {
        // The count is widened first, so the product is taken in 64 bits: 3 pieces at 50 add 150.
        // A material without table data adds nothing.
        if (item.info)
            crystal += int64_t{item.count} * item.info->sellValue;
    }
    return crystal;
}

MaterialChoice& EquipMaterialDel::choice()
{
    static MaterialChoice chosen;
    return chosen;
}

EquipMaterialDel::EquipMaterialDel()
{
    CUserManager& players = *CUserManager::singleton();
    // The check keeps the dialog from registering twice; the destructor takes the registration
    // back, so that the manager is not left with a pointer to a destroyed dialog.
    if (!players.hasListener(this))
        players.RegListener(this);
}

EquipMaterialDel::~EquipMaterialDel()
{
    CUserManager::singleton()->UnRegListener(this);
}

void EquipMaterialDel::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_crystalTextId = findSavedText(find, m_pTextMaterial, "m_pTextMaterial");
    m_obtainTextId = findSavedText(find, m_pTextMaterial_obtain, "m_pTextMaterial_obtain");
    m_titleTextId = findSavedText(find, m_pTextTitle, "m_pTextTitle");
    for (const char* caption : {"m_pTextinfo", "m_pTextTitle_Material_obtain", "m_pTextDismantling"})
        fillText(find.get<engine::Text>(caption));
    find(m_pLayerList, "m_pLayerList");
    onClick("m_pBtnDismantling", [this] { onClickMaterilDel(); });
}

void EquipMaterialDel::initControls()
{
    const std::optional<int64_t> crystal = crystalHeld();
    if (!crystal)
        return;
    // The first change of the crystal is told against what was held at opening, not against nothing.
    m_crystalBefore = *crystal;
    setText(m_pTextMaterial, m_crystalTextId, FormatThousandsSeparator(*crystal));
    showObtainable(m_pTextMaterial_obtain, m_obtainTextId, 0);
    // Rows of four as wide as the list; only those in view exist.
    m_table = createTable(
        m_pLayerList, [] { return CMaterailExchangeCellUI::createCell(); },
        [this] { return static_cast<size_t>(materialRowCount(m_materials.size())); },
        [this](CMaterailExchangeCellUI& row, int index) {
            row.initData(static_cast<unsigned>(index) + 1, m_materials);
        });
    // Comes after the table is created, so that the reload at its end fills the rows.
    choiceItemLogic();
}

void EquipMaterialDel::choiceItemLogic()
{
    choice().clear();
    m_materials.clear();
    for (const auto& [id, item] : ItemManager::singleton()->getHaveCountItem()) {
        // Only what is held can be handed in: a count below one is none.
        if (item->info && item->info->Type == ItemType::EquipMaterial && item->count >= 1)
            m_materials.push_back(*item);
    }
    // Lowest quality comes first; materials of one quality keep the order in which the item
    // manager gave them.
    std::stable_sort(m_materials.begin(), m_materials.end(),
                     [](const ClientItem& a, const ClientItem& b) { return a.info->Quality < b.info->Quality; });
    // The rows in view stay where they are.
    if (m_table)
        m_table->reloadDataInPlace();
}

void EquipMaterialDel::itemChoiceActionBack(unsigned position)
{
    const MaterialChoice& chosen = choice();
    if (m_pTextTitle) {
        // A place without a choice brings the dialog's own title back. The gain below covers the
        // whole choice, not this place alone.
        const auto found = chosen.find(position);
        if (found != chosen.end() && found->second.info)
            setText(m_pTextTitle, "herouinew_equiplook_name", materialQualityName(*found->second.info));
        else
            setText(m_pTextTitle, m_titleTextId);
    }
    showObtainable(m_pTextMaterial_obtain, m_obtainTextId, choiceCrystal(chosen));
}

void EquipMaterialDel::onClickMaterilDel()
{
    MaterialChoice& chosen = choice();
    if (chosen.empty())
        return;
    // Taken just before the sale, so that the change told when the crystal arrives starts from the
    // amount held now.
    if (const std::optional<int64_t> crystal = crystalHeld())
        m_crystalBefore = *crystal;
    CMSG_ITEM_SELL sale;
    for (const auto& [position, item] : chosen)
        sale.items.push_back({item.id, item.count});
    sendMessage(sale);
    // One sale per choice: a second tap must not hand in the same materials again before the answer.
    chosen.clear();
    setText(m_pTextTitle, m_titleTextId);
    showObtainable(m_pTextMaterial_obtain, m_obtainTextId, 0);
    if (m_table)
        m_table->reloadDataInPlace();
}

void EquipMaterialDel::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute != AttributeNumber::EquipUpgradePoints)
        return;
    const std::optional<int64_t> crystal = crystalHeld();
    if (!crystal)
        return;
    setText(m_pTextMaterial, m_crystalTextId, FormatThousandsSeparator(*crystal));
    showObtainable(m_pTextMaterial_obtain, m_obtainTextId, 0);
    choiceItemLogic();
    // Needs the old amount, so m_crystalBefore moves on only afterwards; the next change is then
    // told from here.
    showFloatingChange(m_pTextMaterial, m_crystalBefore, *crystal);
    m_crystalBefore = *crystal;
}
