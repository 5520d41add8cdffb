/*
 * Turns sounds into touch callbacks that play an effect when a touch begins and ignore its other
 * phases. A layout's sound node supplies only the data, a file or else its tag as the sound id;
 * the callback goes to its parent.
 */
#include "UI/framework/reader/TouchSounds.h"

#include "Engine/layout/AudioComponent.h"
#include "Engine/widgets/Widget.h"
#include "app/audio/AudioManager.h"

using namespace engine;

void setTouchSound(Widget& widget, int soundId)
{
    widget.setTouchCallback([soundId](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            AudioManager::singleton()->PlayEffect(soundId, false);
    });
}

void bindLayoutSound(const Node& soundNode)
{
    const auto* sound = dynamic_cast<AudioComponent*>(soundNode.getComponent(soundNode.getName()));
    auto* widget = dynamic_cast<Widget*>(soundNode.getParent());
    // Of two sound nodes under one parent, the first one bound wins.
    if (!sound || !widget || widget->getTouchCallback())
        return;
    if (sound->getFile().empty()) {
        setTouchSound(*widget, soundNode.getTag());
        return;
    }
    // The path is copied, so the callback does not depend on the audio component staying alive.
    widget->setTouchCallback([file = sound->getFile()](Widget*, TouchPhase phase) {
        // Playing by path does not ask the player's effects switch by itself.
        if (phase == TouchPhase::Began && AudioManager::singleton()->isEffectOn())
            AudioManager::singleton()->PlayEffect(file.c_str(), false);
    });
}
