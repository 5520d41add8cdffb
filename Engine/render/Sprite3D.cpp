/*
 * Draws a skinned 3D model as a scene node through OpenGL ES. setPose only notes the animation and
 * the moment; updateBoneTransforms works out the matrices when they are next needed. draw() skips
 * what is transparent or off screen, brings the bones up to date, and gives the renderer a
 * callback to drawMeshes, which reads the transform and bones from members. One light is shared by
 * all models.
 */
#include "Engine/render/Sprite3D.h"

#include "Engine/render/ProgramCache.h"
#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

/// The direction towards the light, then the brightness of shadow.
Vec4 light{0.3f, 1, 0.6f, 0.8f};

// The mesh's vertex buffer must be bound first, because glVertexAttribPointer records the buffer
// bound at that moment.
void pointAtAttributes(const Mesh& mesh)
{
    // What a mesh lacks is constant: it faces the viewer and follows its one joint.
    const auto setConstant = [](Attribute attribute, Vec4 value) {
        glDisableVertexAttribArray(static_cast<GLuint>(attribute));
        glVertexAttrib4f(static_cast<GLuint>(attribute), value.x, value.y, value.z, value.w);
    };
    // Attribute arrays stay enabled from one mesh to the next, so these are switched off before
    // the mesh's own are switched on.
    setConstant(Attribute::Normal, {0, 0, 1, 0});
    setConstant(Attribute::TexCoord, {});
    setConstant(Attribute::BlendWeight, {1, 0, 0, 0});
    setConstant(Attribute::BlendIndex, {});

    // Attributes are interleaved in the order of the list: after one of three floats, the next
    // starts at byte 12.
    size_t offset = 0;
    for (const Mesh::AttributeInfo& attribute : mesh.attributes) {
        const auto location = static_cast<GLuint>(attribute.kind);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, GL_FLOAT, GL_FALSE, mesh.vertexSize(),
                              gpu::bufferOffset(offset));
        offset += attribute.byteSize();
    }
}

// Stands in for a missing texture, so one program draws meshes with and without one.
Texture& plainWhite()
{
    static const auto& texture = *new Ref<Texture>([] {
        Image pixel(1, 1);
        pixel.setPixel(0, 0, kWhite);
        return Texture::fromImage(std::move(pixel));
    }());
    return *texture;
}

} // namespace

bool Sprite3D::init(const std::string& file)
{
    m_model = Model3D::load(file);
    if (!m_model)
        return false;
    setContentSize(m_model->bounds.size);
    // Also drops any animation pointer that belonged to a model loaded earlier.
    setPose(nullptr, 0);
    return true;
}

void Sprite3D::setShadowLight(Vec3 direction, float shadowFactor)
{
    light = {direction.x, direction.y, direction.z, shadowFactor};
}

void Sprite3D::setPose(const Model3D::Animation* animation, float seconds)
{
    // Kept as a plain pointer, so the animation must outlive its use here.
    m_animation = animation;
    m_seconds = seconds;
    m_poseDirty = true;
}

void Sprite3D::updateBoneTransforms()
{
    // The model is tested first, so without one the pose stays marked as dirty.
    if (m_model && std::exchange(m_poseDirty, false))
        m_model->pose(m_animation, m_seconds, m_boneTransforms);
}

void Sprite3D::draw(Renderer& renderer, const Mat4& transform)
{
    if (!m_model || getDisplayedOpacity() == 0)
        return;
    // Wide enough for whatever a turn or an animation brings into view.
    const Rect& bounds = m_model->bounds;
    // Distance to the bounds' origin plus their diagonal: origin (-30, -40) and size 60 by 80 give
    // 50 + 100 = 150. No turn about the node's position takes the bounds further out.
    const float reach = bounds.origin.length() + bounds.size.toVec2().length();
    const float* m = transform.m;
    // The longer of the transformed x and y axes gives the scale. The square built from it already
    // includes the transform, hence the plain Mat4 passed along with it.
    const float onScreen = reach * std::max(Vec3{m[0], m[1], m[2]}.length(), Vec3{m[4], m[5], m[6]}.length());
    if (!renderer.isVisible({m[12] - onScreen, m[13] - onScreen, 2 * onScreen, 2 * onScreen}, Mat4()))
        return;

    updateBoneTransforms();
    m_drawTransform = transform;
    renderer.drawCustom([this] { drawMeshes(); });
}

void Sprite3D::drawMeshes()
{
    Program& program = ProgramCache::instance().builtin(BuiltinProgram::Model);
    if (!program.use(m_drawTransform))
        return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Expects colours already multiplied by alpha, as the u_color values below are.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform4f(program.uniformLocation("u_light"), light.x, light.y, light.z, light.w);

    const ColorF tint = ColorF::from(getDisplayedColor());
    for (const auto& mesh : m_model->meshes) {
        std::array<Mat4, Mesh::kMaxJoints> joints;
        // The inverse bind matrix takes a vertex from the model into the joint's own space, and
        // the bone then moves it to the current pose. The array limits a mesh to kMaxJoints
        // joints.
        for (size_t i = 0; i < mesh->joints.size(); ++i)
            joints[i] = m_boneTransforms[mesh->joints[i].bone] * mesh->joints[i].inverseBind;
        glUniformMatrix4fv(program.uniformLocation("u_joints"), static_cast<GLsizei>(mesh->joints.size()), GL_FALSE,
                           joints.front().m);

        const Vec4& color = mesh->color;
        // With mesh alpha 0.5 and tint alpha 0.5, alpha is 0.25 and a full red becomes 0.25.
        const float alpha = color.w * tint.a;
        glUniform4f(program.uniformLocation("u_color"), color.x * tint.r * alpha, color.y * tint.g * alpha,
                    color.z * tint.b * alpha, alpha);
        (mesh->texture ? *mesh->texture : plainWhite()).bind(0);

        mesh->vertices.bind();
        pointAtAttributes(*mesh);
        mesh->indices.bind();
        // Indices have 16 bits, so a mesh can address at most 65536 vertices. The null pointer
        // means the start of the bound index buffer.
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_SHORT, nullptr);
        Renderer::instance().countDrawCall(mesh->indexCount);
    }
}

Node* Sprite3D::createBlank() const
{
    return create<Sprite3D>();
}

void Sprite3D::copyFrom(const Node& source)
{
    Node::copyFrom(source);
    const auto& other = static_cast<const Sprite3D&>(source);
    m_model = other.m_model;
    // Marks the pose as dirty, so the copy computes its own bone transforms.
    setPose(other.m_animation, other.m_seconds);
}

} // namespace engine
