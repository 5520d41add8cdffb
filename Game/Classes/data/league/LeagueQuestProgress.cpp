// The quest table declares the completion number, but it reads the player's live attributes and bag, which the
// table's layer cannot reach: its body lives with the managers it reads.
#include "config/league/LeagueQuestConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"

namespace {

enum QuestKind { kGatherItem = 15, kAttribute = 16 };

} // namespace

int64_t LeagueQuestConfigManager::GetLeagueQuestCompeleteNumber(const Quest* quest, int index, int64_t serverValue)
{
    const Quest::Target* target = quest ? quest->getTarget(index) : nullptr;
    if (!target)
        return serverValue;
    if (quest->QuestID == kAttribute) {
        const PlayerUser* player = GetMainPlayer();
        return player ? player->getValue(static_cast<AttributeNumber>(target->value)) : 0;
    }
    if (quest->QuestID == kGatherItem) {
        // Every item of the table has a record, with a count of 0 when none is held; the count is what is weighed.
        if (const ClientItem* item = ItemManager::singleton()->getItemByID(target->value))
            return static_cast<int64_t>(item->count);
    }
    return serverValue;
}
