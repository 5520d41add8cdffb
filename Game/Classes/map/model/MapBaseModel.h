#pragma once

#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"

#include <functional>
#include <string>
#include <vector>

class CModel;
struct SceneModelInfo;

namespace engine {
class Timeline;
}

/// The base of every object that the world map shows on a tile. Built from a layout under "scene/", it usually
/// carries one character model from `MapModelCache`, and forwards drags to the map's scroll view. The map places it;
/// it does not place itself.
class MapBaseModel : public CUIScrollViewTouchWrapper {
public:
    using ClickCallback = std::function<void(engine::Node* clicked)>;

    explicit MapBaseModel(engine::ScrollView* scrollView);
    ~MapBaseModel() override;

    /// Made for the view, loaded, added to `parent` when there is one.
    template <class T>
    static T* createFromInfo(engine::ScrollView* scrollView, engine::Node* parent, const SceneModelInfo* info,
                             int modelType, const std::string& face, const ClickCallback& onClick, int layoutIndex)
    {
        auto* model = engine::create<T>(scrollView);
        model->initFromInfo(info, modelType, face, onClick, layoutIndex);
        if (parent)
            parent->addChild(model);
        return model;
    }

    void initFromInfo(const SceneModelInfo* info, int modelType, const std::string& face, const ClickCallback& onClick,
                      int layoutIndex);
    void initFromFile(const std::string& modelFile, const std::string& face, const ClickCallback& onClick,
                      int layoutIndex);

    /// The layout of this kind of model.
    virtual std::string getUIFilePath(int layoutIndex) const;
    /// Each node of the fresh layout that the base did not claim.
    virtual void onNodeLoaded(engine::Node* /*node*/) {}
    /// At the end of loading, when the layout has a model layer.
    virtual void postInit() {}

    /// Loops the layout's "flash" animation, or stops it on its first frame.
    void playHighlightEffect(bool on);
    /// The first touch target that takes the touch, or null.
    engine::Widget* doTouchBegan(const engine::Touch& touch);

    engine::Node* getLayoutRoot() const { return m_layoutRoot; }
    engine::Node* getMenuNode() const { return m_menuNode; }
    engine::Node* getClickTarget() const { return m_clickTarget; }
    engine::Node* getModelLayer() const { return m_modelLayer; }
    CModel* getModel() const { return m_model; }
    engine::Timeline* getTimeline() const { return m_timeline; }
    const std::string& getFace() const { return m_face; }
    const std::vector<engine::Widget*>& getTouchTargets() const { return m_touchTargets; }
    /// Further models that go back to the pool with this one, such as a march's soldiers.
    void addExtraModel(CModel* model);
    const std::vector<engine::Ref<CModel>>& getExtraModels() const { return m_extraModels; }

protected:
    engine::Node* m_layoutRoot = nullptr;
    engine::Node* m_menuNode = nullptr;
    engine::Node* m_clickTarget = nullptr;
    engine::Node* m_modelLayer = nullptr;
    /// Held, so that each can go back to the pool whatever its parent did with it.
    engine::Ref<CModel> m_model;
    std::vector<engine::Ref<CModel>> m_extraModels;
    std::vector<engine::Widget*> m_touchTargets;
    engine::Ref<engine::Timeline> m_timeline;
    std::string m_face;

    engine::Node* createBlank() const override;
};
