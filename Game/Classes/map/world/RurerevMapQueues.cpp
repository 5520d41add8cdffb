// The map's side of the march lists: what it asks of the player's own marches, which are the manager's, and its look
// at the frame's time each time the rows are made.

#include "map/world/RurerevMap.h"

#include "Engine/scene/Director.h"
#include "data/march/OwnMarchManager.h"
#include "map/world/MapOverlay.h"

#include <map>
#include <vector>

namespace {

/// A frame slower than this counts against the particle overlay.
constexpr float kSlowFrameSeconds = 0.035F;
constexpr int kSlowFramesBeforeOverlayOff = 300;

} // namespace

const std::map<uint64_t, OWNER_MARCH_INFO>& RurerevMap::getOwnMarchNotices() const
{
    return OwnMarchManager::singleton()->notices();
}

const std::vector<ClientOwnerBuildupSyncInfo>& RurerevMap::getAllBuildup() const
{
    return OwnMarchManager::singleton()->rallies();
}

const std::map<uint16_t, ResourceCollectInfo>& RurerevMap::getCollectInfos() const
{
    return OwnMarchManager::singleton()->gatherings();
}

const ResourceCollectInfo* RurerevMap::getResourceCollectInfo(uint16_t x, uint16_t y) const
{
    return OwnMarchManager::singleton()->gatheringAt(x, y);
}

void RurerevMap::rearrangeBuildupInfo(bool refresh)
{
    if (OwnMarchManager::singleton()->dropEndedRallies() || refresh)
        refreshCollectInfoUI();
}

void RurerevMap::refreshCollectInfoUI()
{
    // The main screen and the map's panel listen to the manager for the rows they show.
    OwnMarchManager::singleton()->remakeRows(getSelfServerID());
}

void RurerevMap::watchRows()
{
    // Bound again as the map opens: the map outlives a manager made again.
    OwnMarchManager::singleton()->bindRowsChanged(this, [this] { watchFrameTime(); });
}

void RurerevMap::watchFrameTime()
{
    if (engine::Director::instance().getDeltaTime() > kSlowFrameSeconds) {
        if (m_slowFrames++ >= kSlowFramesBeforeOverlayOff)
            RurerevMapSetPsOverlayEnabled(false);
    } else {
        m_slowFrames = 0;
    }
}
