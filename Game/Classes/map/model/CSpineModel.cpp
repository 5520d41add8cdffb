/*
 * Creates skeletal figures from files or from a hero's table row, each createModel ending in the
 * plain create.
 */
#include "map/model/CSpineModel.h"

#include "config/display/CModelConfig.h"

CSpineModel* CSpineModel::create(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    return engine::create<CSpineModel>(skeletonFile, atlasFile, scale);
}

CSpineModel* CSpineModel::createModel(const std::string& skeletonFile, const std::string& atlasFile, float scale)
{
    CSpineModel* model = create(skeletonFile, atlasFile, scale);
    // A failed load skips the animation and passes the null on to the caller.
    if (model)
        model->setAnimation(0, "animation", true);
    return model;
}

CSpineModel* CSpineModel::createModel(int heroModelId, float scale)
{
    const HeroModelInfo* info = CModelConfig::singleton()->getHeroInfo(heroModelId);
    return info ? createModel(info->DataFile, info->AtlasFile, scale) : nullptr;
}
