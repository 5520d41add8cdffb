/*
 * Turns rewards, each an id and a value, into icons in a row of places or into the fly-in effect.
 * The id alone decides which kind of icon is made, by fixed ranges. Filling the places empties
 * them first, so a second call replaces the icons of the first.
 */
#include "UI/common/reward/RewardPlaces.h"

#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HandbookHeroInfo.h"
#include "config/enums/ItemType.h"
#include "data/item/ClientItem.h"
#include "data/item/ItemManager.h"

using namespace engine;

namespace {

constexpr int kLastResourceId = 61;
/// A reward that the rows leave out.
constexpr int kHiddenRewardId = 62;
constexpr int kLastItemId = 100'000;
constexpr int kIconTag = 1024;

bool isHeroCard(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    return item && item->info && item->info->Type == ItemType::Hero;
}

/// Opens the handbook entry of the hero that a card brings, if the card still is one.
void openHeroOf(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info || item->info->Type != ItemType::Hero)
        return;
    // The hero's id is the value in the card's item row, not the card's own id.
    HandbookHeroInfo::showUI(false, {.heroId = item->info->Value});
}

} // namespace

Node* createRewardIcon(const IDValue& reward)
{
    IbaseBagList* icon = nullptr;
    if (reward.id == kHiddenRewardId)
        return nullptr;
    // Ids up to 61 are resources, 63 to 100000 are items and 100001 onwards equipment; 62 has
    // already returned.
    if (reward.id <= kLastResourceId)
        icon = CBagListAttribute::createCell();
    else if (reward.id <= kLastItemId)
        icon = ItemCellUI::createItemCell();
    else
        icon = HeroEquipIcon::createCell();
    icon->setItemID(reward.id);
    icon->setItemCount(reward.value);
    // The handler keeps only the id and looks the item up again when tapped, so it holds no
    // pointer into the item data.
    if (isHeroCard(reward.id))
        icon->setClickedFun([id = reward.id](int) { openHeroOf(id); });
    return icon;
}

void cleanItemNode(const std::vector<Node*>& places)
{
    for (Node* place : places) {
        if (place)
            place->removeAllChildren();
    }
}

void updateItemNode(const std::vector<IDValue>& rewards, const std::vector<Node*>& places)
{
    cleanItemNode(places);
    // The shorter list ends the loop, so rewards beyond the last place get no icon.
    for (size_t i = 0; i < places.size() && i < rewards.size(); ++i) {
        Node* place = places[i];
        if (!place)
            continue;
        place->setVisible(true);
        if (Node* icon = createRewardIcon(rewards[i])) {
            addFitted(place, icon);
            icon->setTag(kIconTag);
        }
    }
}

void flyInRewards(const std::vector<IDValue>& rewards)
{
    std::vector<RewardInfo> shown;
    for (const IDValue& reward : rewards)
        shown.push_back({.kind = RewardInfo::Kind::Item, .id = reward.id, .amount = reward.value});
    if (!shown.empty())
        RewardEffect::showReward(shown);
}
