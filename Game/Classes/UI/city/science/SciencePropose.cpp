/*
 * Fills the row that names another research and the level it must have reached.
 */
#include "UI/city/science/SciencePropose.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/framework/WidgetUtils.h"
#include "config/science/ScienceConfig.h"

void SciencePropose::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pimgScience_time, "m_pimgScience_time");
    find(m_pTextScience_study, "m_pTextScience_study");
}

void SciencePropose::initData(int researchId, int level, bool canStudy)
{
    m_canStudy = canStudy;
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(researchId);
    // The first lookup needs only the id and serves to find the category; the second fetches the
    // entry by category and id. If either fails the row keeps its layout content.
    if (info)
        info = ScienceConfig::singleton()->getScienceInfo(info->category(), researchId);
    if (!info)
        return;
    setImageTexture(m_pimgScience_time, info->icon);
    // Reaching the level exactly is enough: for a required level of 3, a learned level of 2 gives
    // the "no" colour and 3 gives the "ok" colour.
    setText(m_pTextScience_study, learnedScienceLevel(researchId) < level ? "science_color_no" : "science_color_ok",
            tableText("check_main_need_science", tableText(info->Tid), level));
}
