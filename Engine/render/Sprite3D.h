#pragma once

#include "Engine/render/Model3D.h"
#include "Engine/scene/Node.h"

#include <vector>

namespace engine {

/// A 3D model in the 2D scene, seen along the z axis without perspective. Its origin is the node's position.
class Sprite3D : public Node {
public:
    /// For `create<Sprite3D>(file)`, which gives null when the model cannot be loaded.
    bool init(const std::string& file);

    /// Lights every model from a direction; faces turned away keep `shadowFactor` of their brightness.
    static void setShadowLight(Vec3 direction, float shadowFactor);

    Model3D* getModel() const { return m_model.get(); }
    size_t getMeshCount() const { return m_model ? m_model->meshes.size() : 0; }
    /// Null past the last mesh.
    Mesh* getMesh(size_t index) const { return index < getMeshCount() ? m_model->meshes[index].get() : nullptr; }

    /// Shows an animation of this sprite's model at a moment; null is the rest pose.
    void setPose(const Model3D::Animation* animation, float seconds);
    /// Brings the bone transforms up to date with the pose; drawing does this by itself.
    void updateBoneTransforms();
    const std::vector<Mat4>& getBoneTransforms() const { return m_boneTransforms; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void drawMeshes();

    Ref<Model3D> m_model;
    const Model3D::Animation* m_animation = nullptr;
    float m_seconds = 0;
    bool m_poseDirty = true;
    std::vector<Mat4> m_boneTransforms;
    Mat4 m_drawTransform;
};

} // namespace engine
