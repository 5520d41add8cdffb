/*
 * Checks the dialog that moves the world map to typed coordinates. open() brings it up and go()
 * types a kingdom and a tile, presses the look button and waits, after which the tests read the
 * map's centre, the dialog and the messages the server got.
 */
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/march/CFindCoordinatesUI.h"
#include "map/world/RurerevMap.h"
#include "net/messages/map.h"

namespace {

using namespace std::chrono_literals;

/// The coordinates search of the world map's controls.
struct Coordinates : OnTheWorldMap {
    void open()
    {
        tap("Panel_10");
        settle();
        ASSERT_TRUE(isOpen<CFindCoordinatesUI>());
    }

    // Call it only with the dialog open. The caller checks whether the dialog has closed, as a
    // refused kingdom keeps it up.
    void go(const std::string& serverId, const std::string& x, const std::string& y)
    {
        typeInto("m_pTextFieldName", serverId);
        typeInto("m_pTextFieldX", x);
        typeInto("m_pTextFieldY", y);
        tap("m_pButtonLook");
        advance(1s);
        awaitReplies();
    }
};

} // namespace

TEST_F(Coordinates, OpensOnTheCentreAndGoesWhereThePlayerTypes)
{
    const engine::Vec2 centre = map().getCenterPos();
    open();
    EXPECT_EQ(textOf("m_pTextFieldName"), std::to_string(sandbox::kHomeKingdom));
    EXPECT_EQ(textOf("m_pTextFieldX"), std::to_string(static_cast<int>(centre.x)));
    EXPECT_EQ(textOf("m_pTextFieldY"), std::to_string(static_cast<int>(centre.y)));
    shot("coordinates");

    tap("m_pButtonLook");
    advance(1s);
    EXPECT_FALSE(isOpen<CFindCoordinatesUI>());
    // The fields show the centre cut down to whole tiles, so an untouched search goes to that
    // tile: 300.5 would become 300.
    EXPECT_EQ(map().getCenterPos(), engine::Vec2(static_cast<int>(centre.x), static_cast<int>(centre.y)));

    // Past the edges the map keeps the tile inside; an empty field reads as 0.
    open();
    go("1", "99999", "-40");
    // Each axis is clamped on its own: 99999 becomes the last column, the width less 1, and -40
    // becomes 0.
    EXPECT_EQ(map().getCenterPos(), engine::Vec2(map().getMapWidth() - 1, 0));
    open();
    tap("m_pTextFieldX");
    EXPECT_EQ(textOf("m_pTextFieldX"), "") << "a tap clears the field";
    go("1", "", "300");
    EXPECT_EQ(map().getCenterPos(), engine::Vec2(0, 300));
}

TEST_F(Coordinates, AnUnknownKingdomIsRefusedAndAnotherOneIsLookedAt)
{
    open();
    go("77", "300", "310");
    EXPECT_TRUE(isOpen<CFindCoordinatesUI>()) << "the dialog stays with what was typed";
    EXPECT_TRUE(shows(text("map_ui_look_error_note")));
    EXPECT_EQ(textOf("m_pTextFieldX"), "300");
    shot("coordinates-unknown-kingdom");
    tap("m_pButtonConfirm");
    EXPECT_EQ(server.count<CMSG_START_LOOK_OTHER_SERVER>(), 0U);

    // There is no open() before this, because the refusal left the dialog standing.
    go(std::to_string(sandbox::kHomeKingdom + 1), "300", "310");
    EXPECT_FALSE(isOpen<CFindCoordinatesUI>());
    ASSERT_EQ(server.count<CMSG_START_LOOK_OTHER_SERVER>(), 1U);
    const auto look = server.last<CMSG_START_LOOK_OTHER_SERVER>();
    EXPECT_EQ(look.serverId, static_cast<uint32_t>(sandbox::kHomeKingdom + 1));
    EXPECT_EQ(look.x, 300);
    EXPECT_EQ(look.y, 310);
    EXPECT_EQ(map().getCurrentServer(), sandbox::kHomeKingdom + 1);
}
