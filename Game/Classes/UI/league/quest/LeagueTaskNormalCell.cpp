/*
 * Shows one quest on offer in one of two states, decided by whether the quest carries a taker's
 * name. The picture, description and duration are filled first for both; then initData shows
 * either the taker's line or the duration and the take button. A click sends the quest's position
 * to the server, and the row itself changes no quest data.
 */
#include "UI/league/quest/LeagueTaskNormalCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/quest/LeagueQuestText.h"
#include "UI/league/quest/LeagueTaskIcon.h"
#include "base/Formatting.h"
#include "net/MessageSubject.h"

LeagueTaskNormalCell* LeagueTaskNormalCell::create()
{
    return IBaseUIComponent::createFromFile<LeagueTaskNormalCell>("ui/task_main_cell_2.csb");
}

void LeagueTaskNormalCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.optional<engine::Text>("m_pTextDes_4"));
    find(m_pButton_1_1, "Button_1_1");
    find(m_pTextDes_1, "m_pTextDes_1");
    find(m_pTextDes_2, "m_pTextDes_2");
    find(m_pTextDes_3, "m_pTextDes_3");
    // Without the holder panel no icon is made and m_icon stays null, which initData checks for.
    if (engine::Node* holder = find.get<engine::Node>("Panel_12")) {
        m_icon = LeagueTaskIcon::create();
        addFitted(holder, m_icon);
    }
}

void LeagueTaskNormalCell::initData(const LeagueQuestConfigManager::Quest& row,
                                    const LeagueRecruitUI::ClientQuestInfo& quest, int32_t position, int level,
                                    bool canTake)
{
    if (m_icon)
        m_icon->show(row);
    fillText(m_pTextDes_1, GetLeagueQuestDescription(&row, level));
    fillText(m_pTextDes_2, FormatUnityTime(static_cast<uint32_t>(row.Time)));
    if (!quest.takerName.empty()) {
        safeVisible(m_pButton_1_1, false);
        safeVisible(m_pTextDes_3, true);
        safeVisible(m_pTextDes_2, false);
        // Kinds outside 1 to 3 fall back to 1, so the text id built below ends in 1, 2 or 3: kind
        // 0 or 7 gives "guild_call_list_alliance_1".
        const int kind = quest.takerKind >= 1 && quest.takerKind <= 3 ? quest.takerKind : 1;
        setText(m_pTextDes_3, "guild_call_list_alliance_" + std::to_string(kind), SSString(quest.takerName));
        return;
    }
    if (m_pButton_1_1) {
        m_pButton_1_1->setVisible(canTake);
        m_pButton_1_1->setEnabled(true);
        m_pButton_1_1->onClick([this, position] {
            CMSG_GEN_LEAGUE_QUEST take;
            take.position = position;
            sendMessage(take);
            // Hidden at once, so the same offer cannot be clicked again until initData next fills
            // the row.
            safeVisible(m_pButton_1_1, false);
        });
    }
    safeVisible(m_pTextDes_3, false);
    safeVisible(m_pTextDes_2, true);
}
