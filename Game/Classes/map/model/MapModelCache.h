#pragma once

#include "Engine/core/Object.h"

#include <string>
#include <unordered_map>
#include <vector>

class CModel;

/// Idle character models of the world map, kept by file so that scrolling does not build them again.
class MapModelCache {
public:
    /// Idle models kept per file.
    static constexpr size_t kMaxIdlePerFile = 200;

    static MapModelCache& getInstance();

    /// An idle model of the file, or a new one facing "idle"; null when the file is no model. A pooled model comes
    /// with the face, opacity and visibility of a new one and without a frame-event listener.
    CModel* createModel(const std::string& file);
    /// Keeps the model if it can be cloned and its file has room, and takes it off its parent in any case.
    void recycle(CModel* model);
    void clear();

    size_t idleCount(const std::string& file) const;

private:
    std::unordered_map<std::string, std::vector<engine::Ref<CModel>>> m_idle;
};
