/*
 * Binding hooks up no controls here; it only sets the name.
 */
#include "playback/SceneCSBUI.h"

void SceneCSBUI::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    setName(kUIName);
}
