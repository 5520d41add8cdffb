#pragma once

#include "UI/framework/reader/Binding.h"
#include "UI/march/HeroQueueInfoCell.h"
#include "data/hero/ClientHeroInfo.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class ListView;
class Node;
} // namespace engine

/// The hero of the id if the player holds it, or null.
const ClientHeroInfo* heldHero(int heroId);

/// What a tap on a hero did to a team.
enum class TeamTap { Added, Removed, Full };

/// Removes the hero from the team when it is in it, or adds it at the end while the team has fewer than `limit`.
TeamTap toggleTeamHero(std::vector<int>& team, int heroId, int limit);

/// The four lists from which a march's team is picked, by the army type of the heroes each lists (the custom
/// property of its list view), and the chosen heroes marked in them. The march dialog and the preset editor pick
/// with them.
class HeroTeamLists {
public:
    using OnHero = std::function<void(int heroId)>;

    /// Finds m_pListView_1 to m_pListView_4.
    void bind(const Finder& find);
    /// Lists the held heroes, highest level first, that `listed` lets in, under the list of their army type; a tap on
    /// one tells `onClicked`. False when none is listed.
    bool fill(const std::function<bool(const ClientHeroInfo&)>& listed, const OnHero& onClicked);
    void forEachCell(const std::function<void(HeroQueueInfoCell&)>& visit) const;
    /// Marks the heroes of the team in the lists, and only them.
    void markChosen(const std::vector<int>& team) const;

private:
    std::map<int, engine::ListView*> m_lists;
};

/// The cell that shows a team's hero in its slot, made in the middle of the slot's panel the first time.
HeroQueueInfoCell& teamSlotCell(engine::Node& panel, HeroQueueInfoCell*& cell, const HeroTeamLists::OnHero& onClicked);

/// Flashes the cells of the team's slots, as a full team does; with a hero, only the slot that shows it.
template <class Slots>
void flashTeamSlots(const Slots& slots, int heroId = 0)
{
    for (const auto& slot : slots)
        if (slot.cell && (heroId == 0 || slot.heroId == heroId))
            slot.cell->activeTeamFullEffect(nullptr);
}
