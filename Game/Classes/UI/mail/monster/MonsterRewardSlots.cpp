/*
 * Spreads a report's rewards over a row of five slots. bind() finds the widgets and notes where
 * each slot stands; fill() then asks monsterRewardSlots() which slot each entry takes, has
 * fillSlot() draw it, hides the rest and shifts the row for an even number. Icons and portraits
 * stay with their slot between calls, so each kind of entry has to hide what another kind may have
 * left there.
 */
#include "UI/mail/monster/MonsterRewardSlots.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CClientGlobalConfig.h"

#include <algorithm>
#include <string>

namespace {

// The slots as they stand from left to right.
constexpr int kSlotOrder[MonsterRewardSlots::kSlots] = {4, 2, 0, 1, 3};
constexpr int kExperienceIcon = 17;
constexpr uint32_t kResource = 1;
constexpr uint32_t kItem = 2;
constexpr uint32_t kHero = 3;

/// How far a hero's portrait may rise above the slot's picture, into the room over the slot.
constexpr float kPortraitLift = 8;

/// A hero's portrait is taller than an icon, for the stars under it: it stands where the slot's picture does, shrunk
/// to the picture's height and the room above it, so that its stars keep clear of the count below.
void placePortrait(engine::Node& portrait, const engine::Node& image)
{
    const engine::Size box = image.getContentSize();
    const engine::Vec2 anchor = image.getAnchorPoint();
    const engine::Vec2 at = image.getPosition();
    // Works out the portrait's centre, so the portrait must be anchored at its middle. A picture
    // 80 high, centred at y 0, has its top at 40. A portrait 110 high is scaled by 88 / 110 = 0.8
    // and put at 40 + 8 - 44 = 4, so it reaches from -40, the picture's foot, to 48.
    const float top = at.y + (1 - anchor.y) * box.height;
    const float height = portrait.getContentSize().height;
    const float scale = height > box.height + kPortraitLift ? (box.height + kPortraitLift) / height : 1;
    portrait.setScale(scale);
    portrait.setPosition({at.x + (0.5f - anchor.x) * box.width, top + kPortraitLift - height * scale / 2});
}

} // namespace

std::vector<int> monsterRewardSlots(size_t count)
{
    // The start picks a stretch of kSlotOrder around the middle: one entry takes slot 0, two take
    // 0 and 1, three take 2, 0 and 1, four take 2, 0, 1 and 3. Five or more start at the left end,
    // and the loop stops after the last slot.
    const size_t start = count <= 2 ? 2 : count <= 4 ? 1 : 0;
    std::vector<int> slots;
    for (size_t k = 0; k < count && start + k < MonsterRewardSlots::kSlots; ++k)
        slots.push_back(kSlotOrder[start + k]);
    return slots;
}

void MonsterRewardSlots::bind(const Finder& find)
{
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[static_cast<size_t>(i)];
        const std::string n = std::to_string(i);
        find(slot.node, "m_pNode_" + n);
        find(slot.image, "Image_" + n);
        find(slot.count, "m_pTextItemnum" + n);
        slot.item = nullptr;
        slot.hero = nullptr;
        if (slot.node) {
            // The place from the layout is kept because fill() moves the node; counting from here,
            // repeated shifts do not add up.
            slot.x = slot.node->getPosition().x;
            slot.y = slot.node->getPosition().y;
        }
    }
}

void MonsterRewardSlots::showNothing(Slot& slot)
{
    safeVisible(slot.node, false);
    safeVisible(slot.hero.get(), false);
    safeVisible(slot.item.get(), false);
    setStyledText(slot.count, TextConfigManager::singleton()->getConfig("mail_monster_itemnum"), SSString());
}

void MonsterRewardSlots::fillSlot(Slot& slot, const Entry& entry, const std::function<void(int heroId)>& onHero)
{
    // An earlier fill() may have hidden this slot.
    safeVisible(slot.node, true);
    const CClientGlobalConfig& icons = *CClientGlobalConfig::singleton();
    const auto count = [&](uint32_t amount) { setText(slot.count, "mail_monster_itemnum", amount); };
    // The portrait and the icon go where the slot's picture stands.
    const auto placeOnImage = [&](engine::Node* cover) {
        if (slot.image)
            cover->setPosition(slot.image->getPosition());
        if (slot.node)
            slot.node->addChild(cover);
    };
    if (entry.experience) {
        const UICommonIcon* icon = icons.getUICommonIcon(kExperienceIcon);
        if (!icon)
            return;
        safeVisible(slot.item.get(), false);
        safeVisible(slot.hero.get(), false);
        safeVisible(slot.image, true);
        setImageTexture(slot.image, SSString(icon->Icon));
        count(entry.amount);
        return;
    }
    const MonsterBattleReport::DropItem& drop = entry.drop;
    if (drop.nType == kHero) {
        // Made and placed once per slot; later reports change only its hero and its callback.
        if (!slot.hero) {
            slot.hero = HeroSelectCell::create();
            slot.hero->setAnchorPoint({0.5f, 0.5f});
            placeOnImage(slot.hero.get());
            if (slot.image)
                placePortrait(*slot.hero, *slot.image);
        }
        safeVisible(slot.image, false);
        safeVisible(slot.item.get(), false);
        safeVisible(slot.hero.get(), true);
        slot.hero->setCallback(onHero);
        slot.hero->setHero(static_cast<int>(drop.nItemID), 1, 1);
        count(drop.nCount);
        return;
    }
    if (drop.nType == kItem) {
        const ItemCfgInfo* row = ItemConfig::singleton()->getItemInofByID(static_cast<int>(drop.nItemID));
        if (!slot.item) {
            slot.item = ItemImage::create(0);
            placeOnImage(slot.item.get());
        }
        // An id that the item table lacks falls through to showNothing() below.
        if (row) {
            safeVisible(slot.image, false);
            safeVisible(slot.hero.get(), false);
            safeVisible(slot.item.get(), true);
            slot.item->initUI(static_cast<int>(drop.nItemID), static_cast<int>(drop.nCount));
            count(drop.nCount);
            return;
        }
    } else if (drop.nType == kResource) {
        safeVisible(slot.item.get(), false);
        safeVisible(slot.hero.get(), false);
        if (const UICommonIcon* icon = icons.getUICommonIcon(static_cast<int>(drop.nItemID))) {
            safeVisible(slot.image, true);
            setImageTexture(slot.image, SSString(icon->Icon));
            count(drop.nCount);
            return;
        }
    }
    // Reached by an item or a resource icon that is not found, and by any other drop type. The
    // entry still counts as one of the row, so its place stays as a gap and the others do not
    // close up.
    showNothing(slot);
}

void MonsterRewardSlots::fill(const std::vector<Entry>& entries, const std::function<void(int heroId)>& onHero)
{
    const std::vector<int> slots = monsterRewardSlots(entries.size());
    for (size_t k = 0; k < slots.size(); ++k)
        fillSlot(m_slots[static_cast<size_t>(slots[k])], entries[k], onHero);
    // For up to five entries the slots in use are those numbered below the count, only in another
    // order: three entries take 2, 0 and 1. That leaves the slots from the count onwards to hide.
    for (size_t i = entries.size(); i < kSlots; ++i)
        safeVisible(m_slots[i].node, false);
    const size_t shown = std::min<size_t>(entries.size(), kSlots);
    const engine::ImageView* middle = m_slots[0].image;
    // Two or four entries put one slot more to the right of the middle than to the left, so the
    // row moves left by half a picture. With a picture 80 wide, slots 0 and 1 both move by 40.
    const float shift = entries.size() % 2 == 0 && middle ? middle->getContentSize().width / 2 : 0;
    for (size_t i = 0; i < shown; ++i) {
        if (m_slots[i].node)
            m_slots[i].node->setPosition({m_slots[i].x - shift, m_slots[i].y});
    }
}
