#include "Tests/support/Bytes.h"
#include "net/messages/login.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginMessages, RequestsKeepTheirConstantFields)
{
    CMSG_LOGIN login;
    login.accountId = 0x1122334455;
    login.accessKey = "k";
    login.platformType = 2;
    login.recommendedServerId = 7;
    EXPECT_EQ(login.toFrame(),
              bytesOf("2700 0b00 01000000 00000000 5544332211000000 0100 6b 00000000 02000000 00000000 07000000"));

    CMSG_ENTER_GAME_REQUEST enter;
    enter.accountId = 5;
    enter.token = "t";
    enter.language = 4;
    enter.gameId = 1001;
    EXPECT_EQ(enter.toFrame(), bytesOf("1e00 1f00 01000000 00000000 0500000000000000 0100 74 04 e9030000 0000"));

    CMSG_QUICK_LOGIN_REQUEST resume;
    resume.accountId = 5;
    resume.reconnectToken = "t";
    resume.gameId = 1001;
    EXPECT_EQ(resume.toFrame(), bytesOf("1b00 2300 01000000 00000000 0500000000000000 0100 74 e9030000"));
}

TEST(LoginMessages, TheReplyCarriesAnUnsignedPort)
{
    const auto reply =
        CMSG_LOGIN_RETURN::fromFrame(frameOf(12, "ffffffffffffffff 0100 68 50c3 0100 74 0a 03000000 0100 64").data());
    EXPECT_EQ(reply.host, "h");
    EXPECT_EQ(reply.port, 50'000);
    EXPECT_EQ(reply.token, "t");
    EXPECT_EQ(reply.result, CMSG_LOGIN_RETURN::Result::NotInService);
    EXPECT_EQ(reply.serverId, 3U);
    EXPECT_EQ(reply.domain, "d");
}

} // namespace
