#pragma once

#include "Engine/render/Program.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"

namespace engine {

/// A node that paints something, and so has a program and a way to blend.
class Drawable : public Node {
public:
    /// Null returns to the engine's own program.
    void setProgramState(ProgramState* state) { m_programState = state; }
    /// Never null: without a state of its own the node answers the engine's.
    ProgramState* getProgramState() const;

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendEquation(BlendEquation equation) { m_equation = equation; }
    BlendEquation getBlendEquation() const { return m_equation; }

    virtual Texture* getTexture() const { return nullptr; }

protected:
    Material material() const;
    void copyFrom(const Node& source) override;

private:
    Ref<ProgramState> m_programState;
    BlendFunc m_blend = kBlendAlpha;
    BlendEquation m_equation = BlendEquation::Add;
};

} // namespace engine
