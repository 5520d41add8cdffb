/*
 * Checks the tables behind the client map, the server map, neighbouring worlds, harbours and
 * resource fields, with attention to the rows they leave out and the defaults they fill in. The
 * XML text is stored before the table object is built, and so is the device hook where a test
 * needs a pad. Several lookups are computed from the rows, such as slots that repeat on later
 * pages or a route through the nearest harbour.
 */
#include "Tests/config/TableFixtures.h"
#include "config/TableHooks.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/map/CServerMapConfigManager.h"
#include "config/map/MapNeighbourConfig.h"

#include <gmock/gmock.h>

namespace {

using engine::Color;
using testing::ElementsAre;

TEST(ClientMap, MarchColoursModelsAndOperations)
{
    // The same colour is used for both sections because the buff table swaps green and blue:
    // 102030 becomes 103020.
    putTable("map_client", R"(<r><march_line><c type="1" colour="102030"/></march_line>
        <march_buff><c type="1" colour="102030"/></march_buff>
        <march_model><m type="1" model="11"/><m type="2" model="22"/><m type="3" model="33"/></march_model>
        <operate_map><o type="1" tid="no icon"/><o type="2" tid="t" icon_path="i"/></operate_map></r>)");
    const CClientMapConfig map;
    EXPECT_EQ(map.getMarchLineColorInfo(eMapMarchType::Own)->colour, Color::fromRgb(0x102030));
    EXPECT_EQ(map.getMarchStatInfo(1)->colour, Color::fromRgb(0x103020));
    // March types 100 apart share a model, and type 2 has none, which gives 0.
    for (const auto& [type, model] : {std::pair{0, 11}, {100, 11}, {1, 33}, {101, 33}, {4, 22}, {104, 22}, {2, 0}}) {
        EXPECT_EQ(map.getMarchModelID(EMarchType{type}), model) << type;
    }
    // An operation without an icon path is left out.
    EXPECT_FALSE(map.getOperateInfo(eMapOperation::OwnProfile));
    EXPECT_TRUE(map.getOperateInfo(eMapOperation::Camp));
}

TEST(ClientMap, APadUsesItsOwnZoomWhereThereIsOne)
{
    putTable("map_client", R"(<r zoom="3,2" init_zoom="5,6" init_zoom_pad="7"/>)");
    EXPECT_THAT(CClientMapConfig().init_zoom, ElementsAre(5, 6));
    // The hook has to be set before the table is built, since the choice is made while reading.
    tableHooks().isPadDevice = [] { return true; };
    const CClientMapConfig map;
    // There is no pad version of zoom, so the general one is used. Numbers that are not listed are
    // filled from defaults, as is the second one of init_zoom.
    EXPECT_THAT(map.zoom, ElementsAre(3, 2, 0.8F, 0.6F));
    EXPECT_THAT(map.init_zoom, ElementsAre(7, 1.2F));
}

TEST(ServerMap, PagesRepeatTheSlots)
{
    const std::string slots = R"(<server_info count_per_page="12"><s id="1"/><s id="12" icon_id="2"/></server_info>)";
    putTable("server_map", R"(<r><icon><i id="2" iconpath="two"/></icon>)" + slots + "</r>");
    const CServerMapConfigManager map;
    // With 12 slots per page, 24 is the last slot of the second page and maps to 12, not to 0. 13
    // is slot 1 again and keeps the id 1.
    EXPECT_EQ(map.getServerMapConfig(24)->icon, "two");
    EXPECT_EQ(map.getServerMapConfig(13)->id, 1);
    EXPECT_EQ(map.for_scal_start, 0);
    EXPECT_EQ(map.getRandomHero(), 1);

    putTable("server_map", "<r>" + slots + "</r>");
    const CServerMapConfigManager withoutIcons;
    // Without the icon section the slots are not read either, and the page size is 1 instead of
    // 12.
    EXPECT_EQ(withoutIcons.getCountPerPage(), 1);
    EXPECT_TRUE(withoutIcons.getAll().empty());
}

TEST(MapNeighbours, LinkAdjacentWorldsAndWrapAround)
{
    // y grows downwards, so world 3 at 0,1 lies below world 1. Worlds 5 and 6 have no full
    // position, and the last row has no id, so nobody gets it as a neighbour.
    putTable("map_neighbour", R"(<r><world id="1" pos="0,0"/><world id="2" pos="1,0"/><world id="3" pos="0,1"/>
        <world id="4" pos="-1,1"/><world id="5" pos="1"/><world id="6"/><world pos="1,1"/></r>)");
    const MapNeighbourConfig worlds;
    const auto around = [&worlds](int id) {
        const MapNeighbourConfig::Info& info = *worlds.getInfo(id);
        return std::vector{info.left, info.above, info.right, info.below};
    };
    EXPECT_THAT(around(1), ElementsAre(0, 0, 2, 3));
    EXPECT_THAT(around(2), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(around(3), ElementsAre(4, 1, 0, 0));
    EXPECT_FALSE(worlds.getInfo(5) || worlds.getInfo(6));
}

TEST(Harbours, ExpeditionsLeaveThroughTheNearest)
{
    putTable("harbor", R"(<r PassRange="5"><h ID="1" Pos="30:40"/><h ID="2" Pos="3:4"/><h ID="3"/></r>)");
    const CHarborConfig harbours;
    // Harbour 2 is nearest: 5 to reach it, 5 for PassRange, and 4 from 3,4 to 3,8.
    EXPECT_EQ(harbours.getExpeditionDistance(0, 0, 3, 8), 5 + 5 + 4);
    EXPECT_EQ(harbours.getConfigByPos(30, 40)->ID, 1);
    EXPECT_FALSE(harbours.getConfigByPos(40, 30) || harbours.getConfig(3));

    putTable("harbor", "<r/>");
    // With no harbour the way to it counts 9999. The 5 is the distance from 0,0 to the target, not
    // from the start at 1,1.
    EXPECT_EQ(CHarborConfig().getExpeditionDistance(1, 1, 3, 4), 9999 + 5);
}

TEST(ResourceFields, SkipIncompleteRowsAndStopAtARepeatedId)
{
    // Passing an empty last argument leaves out hero_exp_base and so makes the row incomplete.
    const auto row = [](int id, const std::string& last = R"(hero_exp_base="1")") {
        return "<resource id=\"" + std::to_string(id) +
               R"(" type="259" area="1" lv="1" volume="9" packing_rate="0.5" hero_exp_arg="1" )" + last + "/>";
    };
    putTable("resource", "<root>" + row(1, "") + row(2) + row(2) + row(3) + "</root>");
    const CResourceConfig fields;
    // Row 1 is merely skipped, but the second row 2 ends the reading before row 3.
    EXPECT_FALSE(fields.getResourceConfigInfo(1) || fields.getResourceConfigInfo(3));
    EXPECT_EQ(fields.getResourceConfigInfo(2)->packing_rate, 0.5F);
    // Only the low eight bits of the type are kept: 259 - 256 = 3.
    EXPECT_EQ(fields.getResourceConfigInfo(2)->type, 3);
}

} // namespace
