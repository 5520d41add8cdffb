/*
 * Fills the row that names the building level needed for the next research level.
 */
#include "UI/city/science/ScienceBuildLv.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/framework/WidgetUtils.h"
#include "config/science/ScienceConfig.h"

void ScienceBuildLv::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pimgScience_time, "m_pimgScience_time");
    find(m_pTextScience_study, "m_pTextScience_study");
    // This layout file is also used by SciencePropose, which puts a research icon here; this row
    // has none to show.
    safeVisible(m_pimgScience_time, false);
}

void ScienceBuildLv::initData(int researchId, int level)
{
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(researchId);
    // With level 3 learned, the requirement is read from the row of level 4. If there is no such
    // row, as after the highest level, the text is left alone.
    const Science_Lv_Info* next = info ? scienceLevelRow(info->category(), researchId, level + 1) : nullptr;
    if (!next || !m_pTextScience_study)
        return;
    setText(m_pTextScience_study, buildingLevelMet(*next) ? "science_color_ok" : "science_color_no",
            tableText("check_main_need_build", next->BuildingLv));
}
