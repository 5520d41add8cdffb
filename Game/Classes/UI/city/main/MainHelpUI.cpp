#include "UI/city/main/MainHelpUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/MainHelpExpedition.h"
#include "UI/city/main/MainHelpTerritory.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;

void MainHelpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<Text>("m_pTextTerritory"));
    fillText(find.get<Text>("m_pTextExpedition"));
    fillText(find.get<Text>("m_pTextClick_1"));
    fillText(find.get<Text>("m_pTextClick_2"));

    // The two details wrap at their layout width and grow downwards to fit.
    for (const char* name : {"m_pTextTerritoryDetail", "m_pTextExpeditionDetail"}) {
        auto* detail = find.get<Text>(name);
        if (!detail)
            continue;
        detail->setTextAreaSize({detail->getContentSize().width, 0});
        fillText(detail);
        detail->setContentSize(detail->getRenderedSize());
    }
    // Lay the page out again around the grown texts.
    layOut(getRootNode());
    onClick("m_pImgTerritory", [] { MainHelpTerritory::showUI(false); });
    onClick("m_pImgExpedition", [] { MainHelpExpedition::showUI(false); });
}
