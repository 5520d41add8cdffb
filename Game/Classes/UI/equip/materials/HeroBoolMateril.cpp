/*
 * Builds the content of a dialog that tells where a material can be had. initControls draws the
 * item's cell and name, then walks the kinds in the item's DropDoad text and adds a
 * HeroEquipMaterialPath row for each. The campaign kind branches to addCampaignRows, which adds a
 * row per chosen stage. The choice is made in materialSourceStages, which touches no controls and
 * takes the test for a passed stage as a parameter.
 */
#include "UI/equip/materials/HeroBoolMateril.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/equip/materials/HeroEquipMaterialPath.h"
#include "UI/framework/WidgetUtils.h"
#include "base/ValueParsing.h"
#include "data/item/ItemManager.h"
#include "data/pve/CPveManager.h"

#include <algorithm>

std::vector<SourceStage> materialSourceStages(const std::vector<int>& stageIds, const std::function<bool(int)>& passed)
{
    std::vector<SourceStage> done;
    std::vector<SourceStage> ahead;
    for (size_t position = 0; position < stageIds.size(); ++position) {
        // The place in the full list is noted before sorting, because a row later uses it as an
        // index into the item table's own lists, not into the shortened result.
        const SourceStage stage{.position = static_cast<int>(position), .stageId = stageIds[position]};
        (passed(stage.stageId) ? done : ahead).push_back(stage);
    }
    std::stable_sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.stageId > b.stageId; });
    std::stable_sort(ahead.begin(), ahead.end(), [](const auto& a, const auto& b) { return a.stageId < b.stageId; });
    constexpr size_t kMost = HeroBoolMateril::kMostStages;
    std::vector<SourceStage> chosen;
    // With 5, 6, 7, 8, 9 passed and 10, 11 ahead, the else branch gives 9, 8, 7, 6 and then 10, so
    // one stage still to be reached stays visible. With 1, 2, 3 passed and 4, 5, 6 ahead, this
    // branch gives 3, 2, 1, 4, 5, 6, and the cut below drops the 6.
    if (done.size() < kMost || ahead.empty()) {
        chosen = done;
        chosen.insert(chosen.end(), ahead.begin(), ahead.end());
    } else {
        chosen.assign(done.begin(), done.begin() + (kMost - 1));
        chosen.push_back(ahead.front());
    }
    if (chosen.size() > kMost)
        chosen.resize(kMost);
    return chosen;
}

void HeroBoolMateril::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextInfo", "m_pTextConfirm", "m_pTextprompt"})
        fillText(find.get<engine::Text>(caption));
    find(m_pNodePrompt, "m_pNodePrompt");
    find(m_pTextMaterial_name, "m_pTextMaterial_name");
    find(m_pListView, "m_pListView");
    onClick("m_pBtnConfirm", [this] { onClickSure(); });
}

void HeroBoolMateril::initControls()
{
    CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
    cell->initData(m_itemId, 0, false);
    if (m_pNodePrompt)
        addFitted(m_pNodePrompt, cell);
    // Sources are told of table items: a record is enough, whatever is held of it.
    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    if (!item || !item->info)
        return;
    setText(m_pTextMaterial_name, "herouinew_materialsearch_name", materialDisplayName(*item));
    std::vector<int> kinds;
    convertSSStringToTypeValue(SSString(item->info->DropDoad), kinds);
    for (const int kind : kinds) {
        if (kind == HeroEquipMaterialPath::Campaign) {
            // False means that the item has no table row, and that ends the walk over the kinds.
            if (!addCampaignRows())
                break;
            continue;
        }
        HeroEquipMaterialPath* const row = HeroEquipMaterialPath::createCell();
        row->initData(kind, m_itemId, 0, 0);
        if (m_pListView)
            m_pListView->pushBackItem(row);
    }
}

bool HeroBoolMateril::addCampaignRows()
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    if (!item || !item->info)
        return false;
    const CPveManager& campaign = *CPveManager::singleton();
    const auto passed = [&campaign](int stageId) { return campaign.isPassPoint(stageId); };
    for (const SourceStage& stage : materialSourceStages(item->info->DropPVEID, passed)) {
        HeroEquipMaterialPath* const row = HeroEquipMaterialPath::createCell();
        row->initData(HeroEquipMaterialPath::Campaign, m_itemId, stage.stageId, stage.position);
        if (m_pListView)
            m_pListView->pushBackItem(row);
    }
    return true;
}

void HeroBoolMateril::onClickSure()
{
    _doClose(false);
}
