#pragma once

#include "Engine/core/Object.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetTypes.h"
#include "UI/mail/monster/ItemImage.h"
#include "data/mail/ReportRecords.h"

#include <array>
#include <functional>
#include <vector>

class Finder;

/// Which of the five slots the entries of a reward row of `count` take, in entry order: the middle first for one or
/// two, spreading outwards for more. Entries past five are not shown.
std::vector<int> monsterRewardSlots(size_t count);

/// The five reward slots of a monster report: each a node with a picture, a count, and an item icon or a hero
/// portrait made on first use. Slot 0 stands in the middle, 1 and 3 to its right, 2 and 4 to its left.
class MonsterRewardSlots {
public:
    static constexpr int kSlots = 5;

    /// What a slot shows: the experience, or one of the report's drops.
    struct Entry {
        bool experience = false;
        uint32_t amount = 0;
        MonsterBattleReport::DropItem drop;
    };

    void bind(const Finder& find);
    /// Shows the entries and hides the slots they leave empty. A hero portrait's tap calls `onHero` with the hero.
    void fill(const std::vector<Entry>& entries, const std::function<void(int heroId)>& onHero);

private:
    struct Slot {
        engine::Node* node = nullptr;
        engine::ImageView* image = nullptr;
        engine::Text* count = nullptr;
        engine::Ref<ItemImage> item;
        engine::Ref<HeroSelectCell> hero;
        float x = 0;
        float y = 0;
    };

    void fillSlot(Slot& slot, const Entry& entry, const std::function<void(int heroId)>& onHero);
    static void showNothing(Slot& slot);

    std::array<Slot, kSlots> m_slots{};
};
