/*
 * Assembles a map object: a clone of the cached layout, a timeline for its highlight, a pooled
 * creature on the model layer and the click handling. initFromInfo picks the creature's file and
 * leaves the loading to initFromFile, which calls the virtual hooks getUIFilePath, onNodeLoaded
 * and postInit in that order. The touch targets gathered on the way are what doTouchBegan asks
 * later. The destructor gives the creature and the extra models back to the pool.
 */
#include "map/model/MapBaseModel.h"

#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/Timeline.h"
#include "config/display/CModelConfig.h"
#include "map/model/CModel.h"
#include "map/model/CachedCSB.h"
#include "map/model/MapModelCache.h"

MapBaseModel::MapBaseModel(engine::ScrollView* scrollView) : CUIScrollViewTouchWrapper(scrollView) {}

MapBaseModel::~MapBaseModel()
{
    auto& pool = MapModelCache::getInstance();
    // The members still hold their references here, as they are destroyed only after this body has
    // run.
    pool.recycle(m_model);
    for (const engine::Ref<CModel>& extra : m_extraModels)
        pool.recycle(extra);
}

engine::Node* MapBaseModel::createBlank() const
{
    return engine::create<MapBaseModel>(getScrollView());
}

std::string MapBaseModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/monster.csb";
}

void MapBaseModel::initFromInfo(const SceneModelInfo* info, int modelType, const std::string& face,
                                const ClickCallback& onClick, int layoutIndex)
{
    if (!info) {
        // Without an info the layout is still built, just with no creature on it.
        initFromFile("", face, onClick, layoutIndex);
        return;
    }
    const SceneModelInfo::Item* entry = info->getModelByType(modelType);
    initFromFile(entry ? entry->file : "", face, onClick, layoutIndex);
    // Has to follow the loading, which finds the layer anew. postInit has already run by then, so
    // it sees the layer without this scale and offset.
    if (m_modelLayer) {
        m_modelLayer->setScale(info->Scale);
        if (entry)
            m_modelLayer->setPosition(m_modelLayer->getPosition() + engine::Vec2(entry->offset_x, entry->offset_y));
    }
}

void MapBaseModel::initFromFile(const std::string& modelFile, const std::string& face, const ClickCallback& onClick,
                                int layoutIndex)
{
    m_clickTarget = nullptr;
    m_modelLayer = nullptr;
    m_model = nullptr;
    m_layoutRoot = nullptr;
    m_timeline.reset();

    const std::string layout = getUIFilePath(layoutIndex);
    engine::Node* root = CachedCSB::getInstance().createNode(layout, [this](engine::Node& node) {
        const std::string& name = node.getName();
        // The first node of each name is claimed; a second one of the same name goes to
        // onNodeLoaded like the rest.
        if (name == "m_pBtnTouch" && !m_clickTarget)
            m_clickTarget = &node;
        else if (name == "m_pMenuNode" && !m_menuNode)
            m_menuNode = &node;
        else if (name == "m_pLayerModel" && !m_modelLayer)
            m_modelLayer = &node;
        else
            onNodeLoaded(&node);
    });
    m_layoutRoot = root;
    if (!root)
        return;

    m_face = face;
    setContentSize(root->getContentSize());
    // A model stands on its position by the middle of its foot: its layout is as wide as the tiles it covers.
    setAnchorPoint({0.5F, 0});
    addChild(root);

    m_timeline = engine::LayoutLoader::instance().createTimeline(layout);
    if (m_timeline) {
        root->runAction(m_timeline);
        // Running but paused, the timeline is ready for playHighlightEffect.
        m_timeline->rewindAndPause();
    }

    // Without a model layer there is no creature, no click handling and no call of postInit.
    if (!m_modelLayer)
        return;

    if (!modelFile.empty()) {
        m_model = MapModelCache::getInstance().createModel(modelFile);
        if (m_model) {
            m_model->changeFace(face, 0);
            // The creature's icon and building give up touches, which leaves them to its
            // "m_pSceneTouch" widget.
            if (auto* tip = dynamic_cast<engine::Widget*>(m_model->getNodeByName("m_pLayerTipIcon")))
                tip->setTouchEnabled(false);
            if (auto* building = dynamic_cast<engine::Widget*>(m_model->getNodeByName("m_pLayerBuilding")))
                building->setTouchEnabled(false);
            if (auto* touch = dynamic_cast<engine::Widget*>(m_model->getNodeByName("m_pSceneTouch"))) {
                touch->setTouchEnabled(true);
                if (onClick)
                    touch->setClickCallback([onClick](engine::Widget* sender) { onClick(sender); });
                m_touchTargets.push_back(touch);
            }
            m_modelLayer->addChild(m_model, -1);
        }
    }

    if (onClick) {
        // A layout without a touch button makes the whole object the target.
        auto* target = dynamic_cast<engine::Widget*>(m_clickTarget ? m_clickTarget : this);
        if (target) {
            target->setTouchEnabled(true);
            target->setClickCallback([onClick](engine::Widget* sender) { onClick(sender); });
            // Goes to the front, so that doTouchBegan asks it before the creature's own touch
            // widget.
            m_touchTargets.insert(m_touchTargets.begin(), target);
        }
    }
    postInit();
}

void MapBaseModel::playHighlightEffect(bool on)
{
    if (!m_timeline)
        return;
    if (on)
        m_timeline->play("flash", true);
    else
        m_timeline->rewindAndPause();
}

engine::Widget* MapBaseModel::doTouchBegan(const engine::Touch& touch)
{
    for (engine::Widget* target : m_touchTargets) {
        if (target->onTouchBegan(touch))
            return target;
    }
    return nullptr;
}

void MapBaseModel::addExtraModel(CModel* model)
{
    if (model)
        m_extraModels.push_back(model);
}
