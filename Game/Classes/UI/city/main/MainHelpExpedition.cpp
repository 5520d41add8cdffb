/*
 * Passes six named texts of the page to fillText once, while the layout is being bound; this step
 * keeps no pointer to them afterwards.
 */
#include "UI/city/main/MainHelpExpedition.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;

void MainHelpExpedition::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.get<Text>("m_pTextTerritory_0"));
    fillText(find.get<Text>("m_pTextTerritory_1"));
    fillText(find.get<Text>("m_pTextExpedition_0"));
    fillText(find.get<Text>("m_pTextExpedition_1"));
    fillText(find.get<Text>("m_pTextExpedition_2"));
    fillText(find.get<Text>("m_pTextExpedition_3"));
}
