/*
 * Checks the two push-switch messages byte by byte: the list of closed kinds as it is read,
 * including a list cut short, and the request that switches one kind as it is written.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/player.h"

#include <gtest/gtest.h>

namespace {

TEST(NoticeSwitchMessages, TheClosedKindsHoldOnlyWholeIdsAndASwitchSaysOneForOff)
{
    const auto closed = CMSG_SYN_CLOSE_PUSH::fromFrame(frameOf(820, "03000000 02000000 0c000000 0500").data());
    // The two stray bytes are dropped, not filled up with zeros to a third id of 5.
    EXPECT_EQ(closed.pushTypes, (std::vector<int32_t>{2, 12})) << "three announced, two and a half sent";
    EXPECT_TRUE(CMSG_SYN_CLOSE_PUSH::fromFrame(frameOf(820, "00000000").data()).pushTypes.empty());

    CMSG_CHANGE_PUSH_REQUEST off;
    off.pushType = 3;
    off.closed = true;
    EXPECT_EQ(hexOf(off.toFrame()), "0900350303000000"
                                    "01");
    off.closed = false;
    // 260 is 0x0104 and is written as 04010000, which a one-byte field would cut to 4.
    off.pushType = 260;
    EXPECT_EQ(hexOf(off.toFrame()), "090035030401000000");
}

} // namespace
