/*
 * Draws a quest's picture and its stars; the star logic is a free function over an array of
 * images, so the history row passes its own stars to it.
 */
#include "UI/league/quest/LeagueTaskIcon.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"

#include <string>

LeagueTaskIcon* LeagueTaskIcon::create()
{
    return IBaseUIComponent::createFromFile<LeagueTaskIcon>("ui/task_main_cell_11.csb");
}

void LeagueTaskIcon::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int k = 0; k < kStars; ++k)
        find(m_stars[static_cast<size_t>(k)], "m_pImageL_" + std::to_string(k + 1));
    find(m_pImageIcon, "m_pImageIcon");
}

void LeagueTaskIcon::show(const LeagueQuestConfigManager::Quest& quest)
{
    setImageTexture(m_pImageIcon, quest.Image);
    showQualityStars(m_stars, quest.Quality);
}

void showQualityStars(const std::array<engine::ImageView*, LeagueTaskIcon::kStars>& stars, int quality)
{
    // Each star is set either way, so reuse needs no reset: quality 3 shows indexes 0 to 2 and
    // hides 3 and 4.
    for (int k = 1; k <= LeagueTaskIcon::kStars; ++k)
        safeVisible(stars[static_cast<size_t>(k - 1)], quality >= k);
}
