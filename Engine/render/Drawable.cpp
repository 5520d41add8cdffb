/*
 * Bundles what a painting node hands to the renderer and picks a program for it. `getProgramState`
 * resolves a missing program to a shared one.
 */
#include "Engine/render/Drawable.h"

#include "Engine/render/ProgramCache.h"
#include "Engine/render/Texture.h"

namespace engine {

ProgramState* Drawable::getProgramState() const
{
    if (m_programState)
        return m_programState;
    // A texture that keeps its alpha in a second texture needs the program that samples both.
    const bool separateAlpha = getTexture() && getTexture()->alphaTexture();
    return &ProgramCache::instance().sharedState(separateAlpha ? BuiltinProgram::QuadsSeparateAlpha
                                                               : BuiltinProgram::Quads);
}

Material Drawable::material() const
{
    // The program goes in unresolved, so it can be null here.
    return {getTexture(), m_programState, m_blend, m_equation};
}

void Drawable::copyFrom(const Node& source)
{
    Node::copyFrom(source);
    const auto& drawable = static_cast<const Drawable&>(source);
    m_programState = drawable.m_programState;
    m_blend = drawable.m_blend;
    m_equation = drawable.m_equation;
}

} // namespace engine
