#include "Sandbox/server/features/MailSamples.h"

#include "config/dominion/CDominionConfig.h"

#include <string>

namespace sandbox {
namespace {

MailInfo mailOf(MailType type, std::string title, std::string content, int64_t time)
{
    MailInfo mail;
    mail.type = type;
    mail.title = std::move(title);
    mail.content = std::move(content);
    mail.time = static_cast<uint64_t>(time);
    mail.senderName = "Council";
    return mail;
}

std::string territoryId()
{
    const auto& territories = CDominionConfig::singleton()->getAll();
    return territories.empty() ? "1" : std::to_string(territories.begin()->first);
}

std::string scoutBody(const std::string& levelDiff, const std::string& sections)
{
    return R"({"type":1,"detect_type":0,"level_diff":)" + levelDiff +
           R"(,"target":{"league":"FEN","name":"Mira","head":2,"posx":318,"posy":655},)" + sections + "}";
}

const char* const kCityDefence =
    R"("resource":[{"type":3,"collected_count":48200,"uncollected_count":3100},)"
    R"({"type":4,"collected_count":36000,"uncollected_count":900},)"
    R"({"type":5,"collected_count":12500,"uncollected_count":0}],)"
    R"("defence_heros":{"heros":[{"id":1002,"star":2,"level":12,"army_level":3,"army_amount":1800,)"
    R"("max_army_amount":2400,"battle_value":15230},{"id":1003,"star":1,"level":9,"army_level":2,)"
    R"("army_amount":900,"max_army_amount":1600,"battle_value":8410}],"troop_amount":2,"amount":2700},)"
    R"("reserve_soldiers":5200,)"
    R"("defence":{"trap":[{"id":1,"count":120},{"id":2,"count":45}],"trap_amount":165,"tower_level":[4,6]})";

} // namespace

std::string scoutReportBody(const std::string& league, const std::string& name, int x, int y)
{
    return R"({"type":1,"detect_type":0,"target":{"league":")" + league + R"(","name":")" + name +
           R"(","head":1,"posx":)" + std::to_string(x) + R"(,"posy":)" + std::to_string(y) +
           R"(},"resource":[{"type":3,"collected_count":9000,"uncollected_count":1200}],)"
           R"("defence_heros":{"heros":[],"troop_amount":0,"amount":0}})";
}

std::vector<MailInfo> sampleReportMails(int64_t now)
{
    std::vector<MailInfo> mails;
    const std::string territory = territoryId();

    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report", scoutBody("0", kCityDefence), now - 2'300));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           scoutBody("2", R"("resource":[{"type":3,"collected_count":48200,"uncollected_count":3100}],)"
                                          R"("support_heros":{"supporter":[{"heros":{"id":1001,"star":1,"level":8,)"
                                          R"("army_level":2,"army_amount":700,"max_army_amount":1000,)"
                                          R"("battle_value":6100}}],"troop_amount":1,"amount":700},)"
                                          R"("defence":{"trap":[],"trap_amount":165})"),
                           now - 2'200));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           scoutBody("5", R"("resource":[{"type":3,"collected_count":48200,"uncollected_count":3100}],)"
                                          R"("defence_heros":{"heros":[],"troop_amount":2,"amount":2700},)"
                                          R"("battle_opaque":true)"),
                           now - 2'100));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           R"({"type":1,"detect_type":3,"target":{"league":"OAK","name":")" + territory +
                               R"("},"dominion_resource":[{"type":3,"id":3,"cnt":25000},{"type":2,"id":1001,"cnt":4}],)"
                               R"("dominion_defence_heros":{"defence":[],"troop_amount":0,"amount":0,)"
                               R"("dominion_level":1,"npc_heros":[{"id":1001,"star":1,"level":5,"army_level":1,)"
                               R"("army_amount":900,"troop_amount":3}],"npc_troop_amount":3,"npc_amount":900,)"
                               R"("reserve_soldiers":400}})",
                           now - 2'000));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           R"({"type":3,"reason":2,"detect_type":0,"target":{"name":"Mira","league":"FEN"}})",
                           now - 1'900));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouted",
                           R"({"type":2,"detect_type":0,"target":{"name":"Brenna","league":"OAK","head":3}})",
                           now - 1'800));

    mails.push_back(mailOf(MailType::GatherReport, "Gathering report",
                           R"({"nResourceID":302,"nValue":9600,"nResourcePosX":305,"nResourcePosY":612,"HeroExp":250,)"
                           R"("drop":[{"nItemID":1001,"nCount":2,"nType":2},{"nItemID":6,"nCount":300,"nType":1}]})",
                           now - 1'500));

    mails.push_back(mailOf(MailType::OtherReport, "Monster hunt",
                           R"({"nMonsterID":2,"nMonsterPosX":330,"nMonsterPosY":601,"server_id":1,"bWin":true,)"
                           R"("bFirstKill":true,"nExp":480,"battle":5200,"army":1200,"loss":35,"injured":60,)"
                           R"("survival":1105,"drop":[{"nType":2,"nItemID":1004,"nCount":1},)"
                           R"({"nType":1,"nItemID":3,"nCount":2000}],"first_kill_drop":[{"nType":2,"nItemID":1005,)"
                           R"("nCount":1},{"nType":3,"nItemID":1003,"nCount":1},{"nType":1,"nItemID":1,"nCount":50}]})",
                           now - 1'100));
    mails.push_back(mailOf(MailType::OtherReport, "Monster hunt",
                           R"({"nMonsterID":3,"nMonsterPosX":341,"nMonsterPosY":590,"server_id":1,"bWin":false,)"
                           R"("battle":2100,"army":600,"loss":280,"injured":190,"survival":130})",
                           now - 1'000));

    MailInfo welcome = mailOf(MailType::System, "", R"({"type":1,"value":""})", now - 900);
    welcome.accessory = {{.kind = 1, .id = 3, .count = 3'000}, {.kind = MailAccessory::kItem, .id = 1003, .count = 1}};
    mails.push_back(std::move(welcome));
    mails.push_back(
        mailOf(static_cast<MailType>(150), territory, R"({"type":31,"value":")" + territory + R"("})", now - 800));
    MailInfo news =
        mailOf(MailType::System, "FEN," + territory, R"({"type":17,"value":")" + territory + R"("})", now - 700);
    news.accessory = {{.kind = 1, .id = 6, .count = 500},
                      {.kind = MailAccessory::kItem, .id = 4001, .count = 3},
                      {.kind = MailAccessory::kHero, .id = 1002, .count = 1}};
    mails.push_back(std::move(news));
    return mails;
}

} // namespace sandbox
