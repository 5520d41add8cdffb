/*
 * Looks up six named texts during binding and hands each straight to fillText, with no click
 * handlers and nothing stored for later.
 */
#include "UI/city/main/MainHelpTerritory.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;

void MainHelpTerritory::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.get<Text>("m_pTextTerritory_1"));
    fillText(find.get<Text>("m_pTextTerritory_2"));
    fillText(find.get<Text>("m_pTextTerritory_3"));
    fillText(find.get<Text>("m_pTextExpedition_0"));
    fillText(find.get<Text>("m_pTextExpedition_1"));
    fillText(find.get<Text>("m_pTextExpedition_2"));
}
