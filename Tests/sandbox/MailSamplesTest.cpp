#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/enums/MailType.h"
#include "config/hero/HeroConfig.h"
#include "config/troop/MarchRules.h"
#include "config/troop/SoldierConfig.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <utility>
#include <vector>

namespace sandbox {
namespace {

/// The sample's mails of a type, as Aldric of kingdom 7 has them, with the bodies that hold the member named; each
/// body beside the mail's text, which a failure shows.
std::vector<std::pair<Json::Value, std::string>> sampleBodies(MailType type, const char* member)
{
    std::vector<std::pair<Json::Value, std::string>> bodies;
    for (const MailInfo& mail : sampleMails(1'700'000'000, CastleTile{}, 7, "Aldric", "EMB")) {
        Json::Value body;
        if (mail.type == type && Json::Reader().parse(mail.content, body) && body.isMember(member))
            bodies.emplace_back(std::move(body), mail.content);
    }
    return bodies;
}

TEST(MailSamples, EveryMonsterReportLiesInThePlayersOwnKingdom)
{
    // A report that named no kingdom read "Kingdom #0" under its monster's place.
    constexpr int kKingdom = 7;
    int hunts = 0;
    const std::vector<MailInfo> mails = sampleMails(1'700'000'000, CastleTile{}, kKingdom, "Aldric", "EMB");
    for (const MailInfo& mail : mails) {
        EXPECT_EQ(mail.content.find("#OWN_"), std::string::npos) << "a placeholder is left in " << mail.title;
        EXPECT_EQ(mail.content.find("#OTHER_"), std::string::npos) << "a placeholder is left in " << mail.title;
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

TEST(MailSamples, EachBattleReportTellsWhoAttackedWhomAndWhoWonAlike)
{
    // "Kingdom battle won" said that the territory held against an attack from another kingdom, while the attacker was
    // the player himself, who lost food and iron; a raid that the walls held took food and iron from the city.
    constexpr int kKingdom = 7;
    int reports = 0;
    for (const auto& [body, content] : sampleBodies(MailType::BattleReport, "victory")) {
        ++reports;
        const int type = body["type"].asInt();
        const Json::Value& attacker = body["attack_side"];
        const Json::Value& defender = body["defend_side"];
        // An odd kind is the player's own attack, an even one his defence, of his city or of a territory.
        EXPECT_EQ(attacker["name"].asString() == "Aldric", type % 2 == 1) << content;
        const bool attackerWon = (type % 2 == 1) == body["victory"].asBool();
        const Json::Value& winner = attackerWon ? attacker : defender;
        const Json::Value& loser = attackerWon ? defender : attacker;
        EXPECT_LT(winner["loss"].asInt(), loser["loss"].asInt()) << content;
        // Only an attack that won takes anything.
        if (!attackerWon) {
            EXPECT_TRUE(body["resource"].empty()) << content;
        }
        // The kingdoms' battles: the opponent is of another kingdom.
        if (type == 16) {
            EXPECT_NE(attacker["server_id"].asInt(), kKingdom) << content;
        }
    }
    EXPECT_GE(reports, 10);
}

TEST(MailSamples, AHuntsPowerIsThatOfItsHeroAndHisSoldiers)
{
    // The sample's hunts of 200 soldiers read "Power: 1". Their hunter, Sir Aldric, leads soldiers of the first level.
    const HeroCfgInfo* const hunter = HeroConfig::singleton()->getHeroCfgInfoByID(1001);
    ASSERT_NE(hunter, nullptr);
    const SoldierLvCfg* const soldier = SoldierConfig::singleton()->getSoldierLvCfgInfo(hunter->Army, 1);
    ASSERT_NE(soldier, nullptr);
    int hunts = 0;
    for (const auto& [body, content] : sampleBodies(MailType::OtherReport, "nMonsterID")) {
        ++hunts;
        const int soldiers = body["army"].asInt();
        ASSERT_GT(soldiers, 0) << content;
        // The soldiers' own power, and the hero's besides.
        EXPECT_GT(body["battle"].asInt64(), soldiersTotal(soldier->Power, soldiers)) << content;
    }
    EXPECT_GE(hunts, 3);
}

} // namespace
} // namespace sandbox
