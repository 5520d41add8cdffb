/*
 * Turns a march record of the sync message into the map's own copy and works out its times on
 * demand. The covered distance stays as the server sent it; the time methods add the local seconds
 * since arrival, so nothing has to be updated while the march moves.
 */
#include "map/march/ModelMarchInfo.h"

#include "base/SSTimer.h"
#include "net/KeptTexts.h"
#include "net/messages/march.h"

#include <algorithm>
#include <cmath>

ModelMarchInfo ModelMarchInfo::fromSync(const SMarchSyncInfo& march, const std::vector<SMarchArmyInfo>& armies,
                                        const std::vector<SMarchArmyInfoGroup>& groups)
{
    ModelMarchInfo info;
    info.marchId = march.marchId;
    info.ownerId = march.ownerId;
    info.marchType = march.purpose;
    info.speed = march.speed;
    info.startTile = tileOf(march.fromX, march.fromY);
    info.targetTile = tileOf(march.toX, march.toY);
    info.progress = march.coveredDistance;
    info.extraDistance = march.extraDistance;
    info.arrivalSecond = SSTimer::getTimeCountSEC();
    info.targetOwner = march.label;
    cutUtf8(info.targetOwner, kMostKeptTextBytes);
    info.groups.push_back({march.ownerId, armies, {}});
    for (const SMarchArmyInfoGroup& group : groups)
        info.groups.push_back({group.playerId, group.armies, {}});
    return info;
}

float ModelMarchInfo::getDistance() const
{
    const float dx = float(targetX()) - float(startX());
    const float dy = float(targetY()) - float(startY());
    return std::sqrt(dx * dx + dy * dy);
}

// A speed of 0 or below would give an endless march; such a march stands still and takes no time.
float ModelMarchInfo::getTotalTime() const
{
    if (speed <= 0)
        return 0;
    // At speed 500, half a tile a second, 10 straight tiles and 5 extra ones take 15 / 0.5 = 30
    // seconds.
    return (getDistance() + float(extraDistance)) / (float(speed) / 1000.0F);
}

float ModelMarchInfo::getPastTime() const
{
    if (speed <= 0)
        return 0;
    // Both figures are in thousandths, so 2000 / 500 is already 4 seconds. The result may exceed
    // the total time, which getRemainTime turns into 0.
    return std::max(0.0F, float(progress) / float(speed) + float(SSTimer::getTimeCountSEC() - arrivalSecond));
}

float ModelMarchInfo::getRemainTime() const
{
    return std::max(0.0F, getTotalTime() - getPastTime());
}
