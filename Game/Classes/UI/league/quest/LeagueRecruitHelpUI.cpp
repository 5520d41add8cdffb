/*
 * Fills the help dialog once, while its widgets are bound: the captions, one reward list per quest
 * quality for the player's town hall level, and a last text whose container is resized to fit it.
 * `iconFor` picks the kind of icon from the range a reward's id falls in.
 */
#include "UI/league/quest/LeagueRecruitHelpUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "data/city/CBuildingDataManager.h"

#include <string>

using namespace engine;

namespace {

constexpr int kColumns = 5;
/// Ids up to here are player attributes, 62 is none, then items up to the equipment's.
constexpr int kLastAttribute = 61;
constexpr int kNoReward = 62;
constexpr int kLastItem = 100000;

// The tests run upwards and depend on that order: 62 also lies below `kLastItem`, so it must be
// caught before the item test. Thus 61 gives an attribute icon, 62 none, 63 an item and 100001
// equipment.
IbaseBagList* iconFor(int id)
{
    if (id <= kLastAttribute)
        return CBagListAttribute::createCell();
    if (id == kNoReward)
        return nullptr;
    if (id <= kLastItem)
        return ItemCellUI::createItemCell();
    return HeroEquipIcon::createCell();
}

} // namespace

void LeagueRecruitHelpUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* caption : {"m_pTextHelp_1", "m_pTextHelp_2", "m_pTextTitle", "m_pTextHelp_4"})
        fillText(find.optional<Text>(caption));
    const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    for (int n = 1; n <= kColumns; ++n) {
        auto* list = find.optional<ListView>("m_pListViewItem_" + std::to_string(n));
        // The lists run against the qualities: list 1 shows quality 5, and list 5 shows quality 1.
        const auto* column = LeagueQuestConfigManager::singleton()->getReward(level, kColumns + 1 - n);
        if (!list || !column)
            continue;
        list->removeAllItems();
        for (const auto& value : column->values) {
            if (IbaseBagList* icon = iconFor(value.kind)) {
                icon->setItemID(value.kind);
                icon->setItemCount(value.amount);
                list->pushBackItem(icon);
            }
        }
    }
    if (auto* text = find.get<Text>("m_pTextHelp_5")) {
        fillText(text);
        const float width = text->getContentSize().width;
        // The old height has to be read before the text is resized, because the parent changes by
        // the difference: a text going from 100 to 140 makes it 40 taller, and a shorter text
        // shrinks it.
        const float before = text->getContentSize().height;
        text->setTextAreaSize({width, 0});
        const Size rendered = text->getRenderedSize();
        text->setContentSize(rendered);
        text->setAnchorPoint({0, 0});
        text->setPositionY(0);
        if (Node* parent = text->getParent()) {
            Size size = parent->getContentSize();
            size.height += rendered.height - before;
            parent->setContentSize(size);
        }
    }
}
