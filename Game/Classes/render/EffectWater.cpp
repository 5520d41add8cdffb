/*
 * Draws up to three meshes of a target sprite with a water shader that blends two repeating
 * textures' light onto the picture. setTarget builds one program state per mesh from that mesh's
 * vertex layout, and draw pairs each state with the mesh of the same index. The target is held
 * weakly, so draw checks it every time. When the renderer is recreated, the programs are rebuilt
 * inside the existing states.
 */
#include "render/EffectWater.h"

#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/EventDispatcher.h"
#include "render/EasySprite3D.h"
#include "render/ShaderMgr.h"

#include <GLES2/gl2.h>

using engine::Program;
using engine::Vec4;

namespace {

constexpr const char* kVertexShaderFile = "shader/water.vsh";
constexpr const char* kFragmentShaderFile = "shader/water.fsh";
// ShaderMgr's time is in milliseconds, so 5000 reaches the shader as 0.5.
constexpr float kMillisecondsPerTimeUnit = 10000;

// A failed load is passed on as null, and draw then does nothing. Repeat lets texture coordinates
// beyond 1 tile the picture.
engine::Texture* loadRepeating(const std::string& picture)
{
    engine::Texture* texture = engine::TextureCache::instance().load(picture);
    if (texture) {
        texture->setFilter(engine::Texture::Filter::Linear);
        texture->setWrap(engine::Texture::Wrap::Repeat);
    }
    return texture;
}

engine::Ref<engine::ProgramState> makeState(const engine::Mesh& mesh)
{
    const auto program =
        engine::makeRef<Program>(Program::readSource(kVertexShaderFile), Program::readSource(kFragmentShaderFile));
    auto state = engine::makeRef<engine::ProgramState>(*program);

    // The attributes lie packed in the listed order: after one of 12 bytes and one of 8, the third
    // starts at 20. The stride is the whole vertex size.
    int offset = 0;
    for (const engine::Mesh::AttributeInfo& attribute : mesh.attributes) {
        state->addAttribute({attribute.kind, attribute.components, mesh.vertexSize(), offset});
        offset += attribute.byteSize();
    }

    state->setUniform("_ColorStrength", 0.85f);
    state->setUniform("_Distortion", 12.0f);
    state->setUniform("_TintColor", Vec4{1, 1, 1, 1});
    state->setUniform("_Height", 8.0f);
    state->setUniform("_CausticDirection", Vec4{0.4f, 0.6f, -0.1f, -0.1f});
    state->setUniform("_DistortionDirection", Vec4{4, 6, 0, 0});
    state->setUniform("_CausticTex1_ST", Vec4{10, 10, 0, 0});
    state->setUniform("_CausticMask_ST", Vec4{40, 40, 0, 0});
    return state;
}

} // namespace

EffectWater::EffectWater()
    : m_mask(loadRepeating("map/water/mask.png")), m_caustics(loadRepeating("map/water/caustictex.png")),
      m_recreatedListener(engine::EventDispatcher::instance().subscribe(engine::kEventRendererRecreated,
                                                                        [this](void*) { rebuildPrograms(); }))
{}

void EffectWater::setUniformFloat(const std::string& name, float value)
{
    if (m_states.front())
        m_states.front()->setUniform(name, value);
}

void EffectWater::setUniformVec4(const std::string& name, const Vec4& value)
{
    if (m_states.front())
        m_states.front()->setUniform(name, value);
}

void EffectWater::setTarget(EasySprite3D* sprite)
{
    // Setting the same target again keeps its states and any uniforms changed since. A new target
    // gets fresh states with the defaults of makeState, so custom values have to be set again.
    if (sprite == m_target.get())
        return;
    m_target = sprite;
    for (size_t index = 0; index < kMaxMeshes; ++index) {
        const engine::Mesh* mesh = sprite ? sprite->getMesh(index) : nullptr;
        m_states[index] = mesh ? makeState(*mesh) : nullptr;
    }
}

void EffectWater::draw(const engine::Mat4& transform)
{
    if (!m_target || !m_mask || !m_caustics)
        return;
    for (size_t index = 0; index < kMaxMeshes; ++index) {
        engine::Mesh* mesh = m_target->getMesh(index);
        if (mesh && m_states[index])
            drawMesh(*mesh, *m_states[index], transform);
    }
}

void EffectWater::drawMesh(engine::Mesh& mesh, engine::ProgramState& state, const engine::Mat4& transform)
{
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    m_mask->bind(0);
    m_caustics->bind(1);
    // Adds the source, weighted by its alpha, to what is already there: 0.5 at alpha 0.4 over 0.3
    // gives 0.5.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    state.setUniform("_time", static_cast<float>(ShaderMgr::singleton()->getTime()) / kMillisecondsPerTimeUnit);

    // The vertex buffer is bound before apply because GL attribute offsets refer to the buffer
    // bound when they are set.
    mesh.vertices.bind();
    if (state.apply(transform)) {
        mesh.indices.bind();
        // With an index buffer bound, the null pointer means offset zero into it; the indices are
        // 16 bits wide.
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
        engine::Renderer::instance().countDrawCall(mesh.indexCount);
        mesh.indices.unbind();
    }
    mesh.vertices.unbind();
}

// A new GL context has none of the old compiled programs. Resetting each program in place keeps
// the states, with their attributes and uniforms, in use.
void EffectWater::rebuildPrograms()
{
    for (engine::ProgramState* state : m_states) {
        if (state)
            state->program()->reset(Program::readSource(kVertexShaderFile), Program::readSource(kFragmentShaderFile));
    }
}
