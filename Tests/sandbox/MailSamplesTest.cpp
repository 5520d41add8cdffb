#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/enums/MailType.h"

#include <gtest/gtest.h>
#include <json/json.h>

namespace sandbox {
namespace {

TEST(MailSamples, EveryMonsterReportLiesInThePlayersOwnKingdom)
{
    // A report that named no kingdom read "Kingdom #0" under its monster's place.
    constexpr int kKingdom = 7;
    int hunts = 0;
    const std::vector<MailInfo> mails = sampleMails(1'700'000'000, CastleTile{}, kKingdom, "Aldric", "EMB");
    for (const MailInfo& mail : mails) {
        EXPECT_EQ(mail.content.find("#OWN_"), std::string::npos) << "a placeholder is left in " << mail.title;
        EXPECT_EQ(mail.content.find("own_place"), std::string::npos) << "a placeholder is left in " << mail.title;
    }
    for (const MailInfo& mail : mails) {
        Json::Value body;
        // A plain notice carries its words, not a body.
        if (!Json::Reader().parse(mail.content, body) || !body.isObject())
            continue;
        if (mail.type == MailType::OtherReport && body.isMember("nMonsterID")) {
            ++hunts;
            EXPECT_EQ(body["server_id"].asInt(), kKingdom) << mail.title << ": " << mail.content;
        } else if (mail.type == MailType::MonsterReport) {
            ++hunts;
            EXPECT_EQ(body["defend_side"]["server_id"].asInt(), kKingdom) << mail.title << ": " << mail.content;
            if (body.isMember("attack_side")) {
                EXPECT_EQ(body["attack_side"]["server_id"].asInt(), kKingdom) << mail.title;
            }
        }
    }
    EXPECT_GE(hunts, 4);
}

} // namespace
} // namespace sandbox
