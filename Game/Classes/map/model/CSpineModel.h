#pragma once

#include "Engine/render/SkeletalModel.h"

/// A skeletal figure: a hero's portrait, the login picture, the clouds between scenes.
/// Each factory gives null when the files cannot be loaded.
class CSpineModel : public engine::SkeletalModel {
public:
    /// Stands still until an animation is set.
    static CSpineModel* create(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    /// Loops the animation named "animation".
    static CSpineModel* createModel(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    /// The same from a hero row of the model table; null for an id without one.
    static CSpineModel* createModel(int heroModelId, float scale);
};
