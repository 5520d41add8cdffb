#pragma once

#include "Engine/scene/Component.h"

namespace engine {

/// The sound of a layout's `<Sound>` node. It bears that node's name and only says what to play.
class AudioComponent : public Component {
public:
    AudioComponent(std::string name, std::string file) : Component(std::move(name)), m_file(std::move(file)) {}

    /// Empty when the node's tag stands for the sound.
    const std::string& getFile() const { return m_file; }

    Component* clone() const override { return create<AudioComponent>(getName(), m_file); }

private:
    std::string m_file;
};

} // namespace engine
