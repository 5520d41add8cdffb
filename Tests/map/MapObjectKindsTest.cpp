/*
 * Compares what a map object kind looks up for an id with the row the model tables hand out
 * directly, pointer against pointer. Stations and harbours are matched with the resource table and
 * strongholds with the dominion table, so kinds may share one.
 */
#include "map/world/MapObjectKinds.h"
#include "config/display/CModelConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(MapObjectKinds, EachKindIsPicturedFromTheModelTableItsRowNames)
{
    const CModelConfig& tables = *CModelConfig::singleton();
    const struct {
        const MapObjectKind& kind;
        int id;
        const SceneModelInfo* row;
    } kinds[] = {
        {mapkinds::kCastle, 3, tables.getCastleInfo(3)},        {mapkinds::kResource, 3, tables.getResourceInfo(3)},
        {mapkinds::kStation, 100, tables.getResourceInfo(100)}, {mapkinds::kHarbor, 3, tables.getResourceInfo(3)},
        {mapkinds::kDominion, 1, tables.getDominionInfo(1)},    {mapkinds::kStronghold, 1, tables.getDominionInfo(1)},
    };
    for (const auto& each : kinds) {
        SCOPED_TRACE(each.kind.name);
        // Without this stop, a missing row would compare null with null and pass.
        ASSERT_NE(each.row, nullptr) << "the sample tables picture every kind";
        EXPECT_EQ(each.kind.modelInfo(each.id), each.row);
    }
    EXPECT_EQ(mapkinds::kMonster.modelInfo(-5), nullptr) << "an id its table lacks";
}

} // namespace
