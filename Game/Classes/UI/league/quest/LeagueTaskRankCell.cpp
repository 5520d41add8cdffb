/*
 * Fills one row of the quest ranking by joining two sources: the standing gives points, count and
 * quest id, while the league's member list gives name, level and portrait. initData looks the
 * member up first and blanks the row if there is none. Otherwise it sets the visibility of each
 * optional part both ways, which also undoes an earlier blank.
 */
#include "UI/league/quest/LeagueTaskRankCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/quest/LeagueQuestText.h"
#include "config/display/CImagePathConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "data/league/LeagueDataManager.h"

#include <string>

namespace {

// Places below this index are drawn as pictures, the rest as numbers.
constexpr int kPictured = 3;

} // namespace

LeagueTaskRankCell* LeagueTaskRankCell::create()
{
    return IBaseUIComponent::createFromFile<LeagueTaskRankCell>("ui/task_main_cell_4.csb");
}

void LeagueTaskRankCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.optional<engine::Text>("m_pTextDes_4"));
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pImageRanknum, "m_pImageRanknum");
    find(m_pTextRanknum, "m_pTextRanknum");
    find(m_pText_1, "m_pText_1");
    find(m_pText_2, "m_pText_2");
    find(m_pText_3, "m_pText_3");
    find(m_pText_4, "m_pText_4");
}

void LeagueTaskRankCell::blank()
{
    for (engine::Text* text : {m_pText_1, m_pText_2, m_pText_3, m_pText_4, m_pTextRanknum})
        setString(text, "");
    safeVisible(m_pText_4, false);
    safeVisible(m_pImageIcon, false);
    safeVisible(m_pImageRanknum, false);
}

void LeagueTaskRankCell::initData(int index, const SLeagueMemberQuestInfo& standing)
{
    const SLeagueMemberSynInfo* member = LeagueDataManager::getInstance()->getMember(standing.playerId);
    if (!member) {
        blank();
        return;
    }
    fillText(m_pText_1, SSString(member->name));
    fillText(m_pText_2, standing.points);
    fillText(m_pText_3, static_cast<int64_t>(standing.count));
    const auto* quest =
        standing.questId != 0 ? LeagueQuestConfigManager::singleton()->getQuest(standing.questId) : nullptr;
    if (quest)
        fillText(m_pText_4, GetLeagueQuestDescription(quest, member->level));
    safeVisible(m_pText_4, quest != nullptr);
    const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(member->head);
    if (head)
        setImageTexture(m_pImageIcon, head->smallIcon);
    safeVisible(m_pImageIcon, head != nullptr);
    // The index counts from 0: index 2 uses the picture "league_quest_rank_2", while index 3 shows
    // the number 4. The number and the picture share the place, so each branch hides the other.
    if (index >= kPictured) {
        setString(m_pTextRanknum, SSString(std::to_string(index + 1)));
        safeVisible(m_pTextRanknum, true);
        safeVisible(m_pImageRanknum, false);
    } else {
        const std::string& picture =
            CImagePathConfig::singleton()->getPath("league_quest_rank_" + std::to_string(index));
        if (!picture.empty())
            setImageTexture(m_pImageRanknum, picture);
        safeVisible(m_pImageRanknum, true);
        safeVisible(m_pTextRanknum, false);
    }
}
