#include "UI/league/quest/LeagueQuestText.h"

#include "config/event/CActivityIconConfig.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"

#include <string>

namespace {

/// The kinds of quest whose target names something of a table.
enum QuestKind { kGatherItem = 15, kAttribute = 16, kQuality = 18, kActivity = 19, kActivityTarget = 20 };

/// Numbers in plain digits, as the quest texts expect them.
SSString plain(int value)
{
    return SSString(std::to_string(value));
}

/// The quest's text with its placeholders filled, in its form for one where the count is one.
SSString fill(const TextInfo& pattern, const SSString& first, const SSString& second)
{
    return pattern.formFor(first, second).format(first, second);
}

} // namespace

SSString GetLeagueQuestDescription(const LeagueQuestConfigManager::Quest* quest, int index)
{
    if (!quest)
        return {};
    TextConfigManager* const texts = TextConfigManager::singleton();
    const TextInfo pattern = texts->getConfig(quest->QuestName);
    const LeagueQuestConfigManager::Quest::Target* target = quest->getTarget(index);
    if (!target)
        return {};
    const SSString first = plain(target->value);
    const SSString second = plain(target->extra);
    switch (quest->QuestID) {
    case kGatherItem:
        if (const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(target->value))
            return fill(pattern, second, texts->getText(item->NameID));
        return pattern.text;
    case kAttribute:
        return fill(pattern, second, texts->getAttrText(static_cast<AttributeNumber>(target->value)));
    case kQuality:
        return fill(pattern, texts->getText("league_quest_quality_" + std::to_string(target->value)), second);
    case kActivity:
    case kActivityTarget:
        if (const auto* activity =
                CActivityIconConfig::singleton()->getActivityCfgInfo(static_cast<unsigned>(target->value)))
            return fill(pattern, texts->getText(activity->NameTid), second);
        return pattern.text;
    default:
        return fill(pattern, first, second);
    }
}
