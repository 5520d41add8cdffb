#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "config/hero/SoulConfig.h"
#include "config/item/ItemConfig.h"

namespace sandbox {
namespace {

/// How many strengthens the player has made; the lowest strengthening item lets every other soul rise, by it, so
/// that the sandbox needs no dice.
struct SoulForge {
    static constexpr KeptName kKeptName{"soul forge", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int strengthens = 0;

    void fields(auto& io) { io(strengthens); }
};

const ItemCfgInfo* soulItem(int itemId, SoulItemType kind)
{
    const ItemCfgInfo* const row = ItemConfig::singleton()->getItemInofByID(itemId);
    if (!row || row->Type != ItemType::Soul)
        return nullptr;
    const bool embeds = row->SubType == static_cast<int>(SoulItemType::Embed);
    return embeds == (kind == SoulItemType::Embed) ? row : nullptr;
}

/// The item's soul goes into an open slot, in place of the one there; the slot keeps its level. A hero holds each
/// soul once.
void embed(Player& player, const CMSG_HERO_SOUL_EMBED& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const ItemCfgInfo* const item = soulItem(request.itemId, SoulItemType::Embed);
    if (!hero || request.slotIndex >= hero->souls.size() || !item)
        return refuse(player, "no such hero, slot or soul item");
    HeroInfo::Soul& slot = hero->souls[request.slotIndex];
    if (slot.level == 0 || !SoulConfig::singleton()->getSoulConfigInfo(item->Value))
        return refuse(player, "the slot is locked, or the item sets no soul");
    for (const HeroInfo::Soul& other : hero->souls)
        if (other.soulID == item->Value)
            return refuse(player, "the hero holds that soul already");
    if (!takeItem(player, request.itemId))
        return refuse(player, "no such item left");
    slot.soulID = static_cast<uint8_t>(item->Value);
    sendHeroes(player, {hero->heroID});
    CMSG_HERO_SOUL_EMBED_RESULT result;
    result.heroId = hero->heroID;
    result.slotIndex = request.slotIndex;
    result.succeeded = true;
    player.send(result);
}

/// Every soul of the hero below its highest level may rise by one: always with the better items, every other one
/// with the lowest.
void strengthen(Player& player, const CMSG_HERO_SOUL_STRENGTHEN& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const ItemCfgInfo* const item = soulItem(request.itemId, SoulItemType::StrengthenLow);
    if (!hero || !item)
        return refuse(player, "no such hero or strengthening item");
    const SoulConfig& souls = *SoulConfig::singleton();
    bool canGrow = false;
    for (const HeroInfo::Soul& slot : hero->souls)
        canGrow = canGrow || (slot.level > 0 && slot.soulID != 0 && !souls.isMaxLv(slot.soulID, slot.level));
    if (!canGrow)
        return refuse(player, "no soul of the hero can grow");
    if (!takeItem(player, request.itemId))
        return refuse(player, "no such item left");
    int& strengthens = player.state<SoulForge>().strengthens;
    CMSG_HERO_SOUL_STRENGTHEN_RESULT result;
    result.heroId = hero->heroID;
    for (size_t index = 0; index < hero->souls.size(); ++index) {
        HeroInfo::Soul& slot = hero->souls[index];
        if (slot.level == 0 || slot.soulID == 0 || souls.isMaxLv(slot.soulID, slot.level))
            continue;
        const bool rises =
            item->SubType != static_cast<int>(SoulItemType::StrengthenLow) || (strengthens + index) % 2 == 0;
        if (rises)
            ++slot.level;
        result.results.push_back({static_cast<uint8_t>(index), static_cast<int8_t>(rises ? 1 : 0)});
    }
    ++strengthens;
    sendHeroes(player, {hero->heroID});
    player.send(result);
}

void install(Server& server)
{
    server.on<CMSG_HERO_SOUL_EMBED>(kOwnAlone, embed);
    server.on<CMSG_HERO_SOUL_STRENGTHEN>(kOwnAlone, strengthen);
}

const Feature kHeroSouls("hero souls", install);

} // namespace
} // namespace sandbox
