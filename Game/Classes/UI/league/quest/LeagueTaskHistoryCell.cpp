/*
 * Fills one row of the league's quest history from a log entry whose content is JSON text.
 * initData reads the quest id, operator and level from that text, looks up the quest and the
 * sentence to show, and then either fills the row or calls blank. Both paths set both texts, the
 * icon's visibility and the stars, so a reused row keeps nothing from its previous entry.
 */
#include "UI/league/quest/LeagueTaskHistoryCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/quest/LeagueQuestText.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"

#include <string>

LeagueTaskHistoryCell* LeagueTaskHistoryCell::create()
{
    return IBaseUIComponent::createFromFile<LeagueTaskHistoryCell>("ui/task_main_cell_10.csb");
}

void LeagueTaskHistoryCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pText_1, "m_pText_1");
    find(m_pText_2, "m_pText_2");
    for (int k = 0; k < LeagueTaskIcon::kStars; ++k)
        find(m_stars[static_cast<size_t>(k)], "m_pImageL_" + std::to_string(k + 1));
}

void LeagueTaskHistoryCell::blank()
{
    setString(m_pText_1, "");
    setString(m_pText_2, "");
    safeVisible(m_pImageIcon, false);
    showQualityStars(m_stars, 0);
}

void LeagueTaskHistoryCell::initData(const LeagueLatestInfo& entry)
{
    const base::JsonDocument json(entry.content);
    const base::JsonReader values = json.root();
    const auto* quest = LeagueQuestConfigManager::singleton()->getQuest(values.getInt("quest_id"));
    // The entry kind has to be settled before the choice of text below, which treats whatever is
    // not QuestTaken as the other kind of history.
    if (!quest || !entry.isQuestHistory()) {
        blank();
        return;
    }
    const char* textId = entry.type == LeagueLatestType::QuestTaken ? "guild_call_history_1" : "guild_call_history_2";
    const TextInfo* text = TextConfigManager::singleton()->tryGetConfig(textId);
    if (!text) {
        blank();
        return;
    }
    setStyledText(
        m_pText_1, *text,
        SSStringForUI(text->text)
            .format(SSString(values.getString("operator")), GetLeagueQuestDescription(quest, values.getInt("level"))));
    safeVisible(m_pImageIcon, true);
    setImageTexture(m_pImageIcon, quest->Image);
    showQualityStars(m_stars, quest->Quality);
    // Only the low 32 bits of the time count: 0x100000005 is read as 5.
    fillText(m_pText_2, SSString(FormateDateFromNow(static_cast<int64_t>(entry.time & 0xffffffffU))));
}
