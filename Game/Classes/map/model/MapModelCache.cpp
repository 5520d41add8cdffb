/*
 * Pools idle models by file: createModel takes one out, and recycle resets a model and puts it
 * back.
 */
#include "map/model/MapModelCache.h"

#include "map/model/CModel.h"

MapModelCache& MapModelCache::getInstance()
{
    static MapModelCache instance;
    return instance;
}

CModel* MapModelCache::createModel(const std::string& file)
{
    auto& idle = m_idle[file];
    if (idle.empty())
        return CModel::create(nullptr, file, "idle", 0);

    // The pool's reference is moved out and handed to the release pool, which keeps the model
    // alive until the caller has given it a parent.
    engine::Ref<CModel> model = std::move(idle.back());
    idle.pop_back();
    engine::ReleasePool::add(model.get());
    return model.get();
}

void MapModelCache::recycle(CModel* model)
{
    if (!model)
        return;
    // Removal from the parent may drop the last other reference, so this one keeps the model valid
    // for the lines below. When the file's list is full, the model is let go here.
    const engine::Ref<CModel> keep = model;
    model->removeFromParent(true);
    if (!model->isClonable())
        return;
    auto& idle = m_idle[model->getFilePath()];
    if (idle.size() >= kMaxIdlePerFile)
        return;
    // What the last owner left must not reach the next one: a listener bound to it, a fade, a hidden model.
    model->setFrameEventListener(nullptr);
    model->setOpacity(255);
    model->setVisible(true);
    model->setScale(1);
    model->setRotation(0);
    model->setPosition(0, 0);
    idle.push_back(keep);
}

void MapModelCache::clear()
{
    m_idle.clear();
}

size_t MapModelCache::idleCount(const std::string& file) const
{
    const auto found = m_idle.find(file);
    return found == m_idle.end() ? 0 : found->second.size();
}
