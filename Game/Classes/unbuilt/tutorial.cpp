#include "base/Unbuilt.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

void CTutorialUI::closeUI(bool)
{
    UNBUILT();
}

void TutorialUIClearFocusEffect()
{
    UNBUILT();
}

void setTutorialNextBtnVisible(bool)
{
    UNBUILT();
}
