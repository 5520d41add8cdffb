/*
 * Fills one row of a battle record list: a line for the attacker, a line for the defender and the
 * time of the battle. The layout supplies each line's style through its own text id, while the
 * record supplies names, result and time.
 */
#include "UI/league/war/LeagueWarRecordCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "base/Formatting.h"
#include "config/text/TextConfigManager.h"
#include "net/messages/leagueBattle.h"

LeagueWarRecordCell* LeagueWarRecordCell::create()
{
    return createFromFile<LeagueWarRecordCell>(SC_UI_FILE_PATH);
}

LeagueWarRecordCell* LeagueWarRecordCell::create(const SLeagueBattleRecordInfo& record)
{
    auto* cell = create();
    cell->initData(record);
    return cell;
}

void LeagueWarRecordCell::initData(const SLeagueBattleRecordInfo& record)
{
    const bool attackerWon = record.attackerWon();
    const TextConfigManager* texts = TextConfigManager::singleton();
    const auto fill = [&](const char* name, const char* textId, const std::string& player) {
        auto* line = findController<engine::Text>(name);
        if (!line)
            return;
        // Two texts meet here: the entry of the line's own layout id gives the look, and the entry
        // of textId gives the words, with the player's name filled in.
        const TextInfo& style = texts->getConfig(layoutTextId(*line));
        setStyledText(line, style, texts->getConfig(textId).filled(player));
        runShowLongTextAction(line);
    };
    // One flag picks both results, so they cannot contradict each other: a lost attack shows
    // battle_record_attack_fail beside battle_record_defense_victory.
    fill("m_pTextAtkWin", attackerWon ? "battle_record_attack_victory" : "battle_record_attack_fail",
         record.attackerName);
    fill("m_pTextDefWin", attackerWon ? "battle_record_defense_fail" : "battle_record_defense_victory",
         record.defenderName);
    if (auto* time = findController<engine::Text>("m_pTextTime"))
        setStyledText(time, texts->getConfig(layoutTextId(*time)), FormateDateFromNow(record.time));
}
