#include "UI/city/army/MainCityFlagUI.h"
#include "base/Unbuilt.h"

// Waits for the shared hero row.
void MainCityFlagUI::initHeroList()
{
    UNBUILT();
}
