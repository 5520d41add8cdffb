/*
 * Both handlers log through UNBUILT() and leave the hero unchanged.
 */
#include "UI/hero/HeroInfoUI.h"
#include "base/Unbuilt.h"

void HeroInfoUI::_labelChanged(LabelType)
{
    UNBUILT();
}

void HeroInfoUI::onAddHeroExpButtonClicked()
{
    UNBUILT();
}
