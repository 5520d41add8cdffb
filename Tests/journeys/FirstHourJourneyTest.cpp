#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/MailJourney.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/tech/CLeagueTechUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/pve/CBanditFight.h"
#include "UI/pve/CBanditLoseUI.h"
#include "UI/role/CLanguageUI.h"
#include "UI/role/CRoleOther.h"
#include "app/logic/CGameLogic.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/league.h"
#include "net/messages/mail.h"
#include "net/messages/map.h"
#include "net/messages/march.h"
#include "playback/stage/VideoBattleManager.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

/// A player's first hour through the whole program, with the tutorial off: a hunt, its report and replay, a
/// gathering, a league joined and given to, a lord's card from the chat, and the game again in another language.
struct FirstHour : MailJourneyOf<MapJourney> {
    void SetUp() override
    {
        // The content holds the game's texts in English and in French, each whole.
        TestFiles::putMarkedLanguage("fr", "FR ");
        MailJourneyOf<MapJourney>::SetUp();
        // A new lord belongs to no league yet.
        player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
        CGameLogic::singleton()->reloadGame();
        enterCity();
    }

    static void toTheCity(FirstHour& self)
    {
        self.tap("m_pMainui");
        self.awaitReplies();
        self.advance(3s);
        self.settle();
    }
};

} // namespace

TEST_F(FirstHour, ANewLordHuntsGathersJoinsALeagueMeetsAnotherAndPlaysOnInFrench)
{
    EXPECT_FALSE(LeagueDataManager::singleton()->isSelfInLeague());
    shot("first-hour-city");

    // A hunt on the weakest monster nearby, from the map's search.
    openMap();
    shot("first-hour-map");
    dispatchOnTheWeakestMonster();
    chooseHeroes(2);
    shot("first-hour-dispatch-hunt");
    const int64_t stamina = GetMainPlayer()->getValue(AttributeNumber::Energy);
    const int64_t cost = std::stoll(textOf("m_pTextStamina"));
    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    ASSERT_EQ(server.last<CMSG_START_MARCH>().marchType, 2);
    awaitMarchEnd();
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Energy), stamina - cost) << "the stamina that it showed";
    advance(2s);
    awaitReplies();
    awaitMarchEnd();
    awaitReplies();
    settle();

    // Its report, newest of the monster reports, holds the lord's own side and its replay.
    const auto ownHunt = [](const MailInfo& mail) { return mail.content.find("\"battle_") != std::string::npos; };
    openGroup(MailType::MonsterReport);
    openMail(MailType::MonsterReport, ownHunt);
    const MonsterExBattleReport report = CWorldTrendManager::singleton()->getMonsterExBattleReport();
    EXPECT_EQ(report.attack_side.name, std::string(GetMainPlayer()->getName()));
    EXPECT_GT(report.attack_side.power, 0);
    EXPECT_TRUE(shows(std::string(GetMainPlayer()->getName())));
    advance(3s);
    shot("first-hour-hunt-report");

    server.forgetReceived();
    tap("Button_3");
    // The replay takes the frames its fight shows, each of which waits for the fight's thread.
    ASSERT_TRUE(stepUntil([] { return isOpen<CBanditFight>() || isOpen<CBanditLoseUI>(); }, 5min))
        << "the video ends in its result";
    EXPECT_EQ(server.last<CMSG_BATTLE_DETAIL_REPORT_REQUEST>().name, report.record_id);
    EXPECT_EQ(isOpen<CBanditFight>(), report.bWin);
    ASSERT_TRUE(stepUntil([] { return !VideoBattleManager::singleton()->isWorkerRunning(); }, 5min));
    advance(6s);
    shot("first-hour-replay-result");
    tap("m_pButton_2");
    advance(3s);
    EXPECT_EQ(VideoBattleManager::singleton()->getBattle(), nullptr) << "done leaves the playback";
    settle();

    // A gathering on the nearest free field of food.
    if (!map().isVisible())
        openMap();
    const uint64_t fieldId = freeFoodField();
    ASSERT_NE(fieldId, 0U);
    const SResourceSyncInfoBase field = realm().resourceFields.at(fieldId);
    show(fieldId, field.x, field.y);
    tapObject(fieldId);
    tapEntry(eMapOperation::Gather);
    chooseHeroes(2);
    shot("first-hour-dispatch-gather");
    tap("m_pButtonGo");
    awaitReplies();
    ASSERT_TRUE(waitFor([&] { return !map().getCollectInfos().empty(); }, 600s)) << "the troops gather";
    EXPECT_EQ(realm().resourceFields.at(fieldId).occupantId, static_cast<uint64_t>(player().accountId()));
    advance(3s);
    EXPECT_TRUE(shows(text("map_march_buff_1"))) << "the march's row says so";
    shot("first-hour-gathering");
    toTheCity(*this);

    // A league from the search, which takes the lord in.
    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    shot("first-hour-league-search");
    const SLeagueInfo first = LeagueJoinSearchUI::_getDialog()->leagues().front();
    tap(findAll("m_pList/m_pBtnJoin").front());
    awaitReplies();
    ASSERT_TRUE(LeagueDataManager::singleton()->isSelfInLeague());
    EXPECT_EQ(LeagueDataManager::singleton()->getLeagueId(), first.id);
    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    EXPECT_TRUE(shows(first.name)) << "the league's home";
    shot("first-hour-league-home");

    // A gift to its funds.
    tap("m_pBtnLeagueTech");
    settle();
    ASSERT_TRUE(isOpen<CLeagueTechUI>());
    const int64_t funds = LeagueDataManager::singleton()->getLeagueInfo().money;
    tap("m_pButtonDonate");
    settle();
    ASSERT_TRUE(isOpen<CLeagueDonateUI>());
    tap("m_pButtonNomal_One");
    awaitReplies();
    EXPECT_GT(LeagueDataManager::singleton()->getLeagueInfo().money, funds);
    shot("first-hour-league-donated");
    for (int press = 0; press < 4 && !CMainUI::_getDialog()->isVisible(); ++press) {
        pressBack();
        settle();
    }
    while (isOpen<CLeagueDonateUI>() || isOpen<CLeagueTechUI>()) {
        pressBack();
        settle();
    }

    // A lord's card from the world chat.
    tap("m_pChat");
    settle();
    ASSERT_TRUE(isOpen<ChatMainUI>());
    tap("m_pButtonQuality");
    settle();
    auto& lines = control<engine::ListView>("m_pListViewAll");
    ChatCell_Global* line = nullptr;
    for (int i = 0; i < lines.getItemCount() && !line; ++i) {
        if (auto* const each = lines.getItem<ChatCell_Global>(i); each && sandbox::samplePerson(each->getSenderId()))
            line = each;
    }
    ASSERT_NE(line, nullptr) << "a sample lord speaks in the world chat";
    const sandbox::SamplePerson& lord = *sandbox::samplePerson(line->getSenderId());
    lines.scrollToItem(lines.getIndex(line));
    step();
    shot("first-hour-world-chat");
    tap(line->findDescendant("m_pImageIcon"));
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<CRoleOther>());
    EXPECT_TRUE(shows(lord.name));
    shot("first-hour-lord-card");
    while (isOpen<CRoleOther>() || isOpen<ChatMainUI>()) {
        pressBack();
        settle();
    }

    // French, and the game again after its restart, with what the lord did kept.
    openSettings();
    tapSettingsEntry("setting_info_btn_2");
    ASSERT_TRUE(isOpen<CLanguageUI>());
    shot("first-hour-languages");
    tap(findAll("m_pTextsetting_lang").back()->getParent());
    tap("m_pButtonConfirm");
    step(2);
    enterCity();
    EXPECT_TRUE(shows("FR Heroes"));
    EXPECT_THAT(visibleTexts(), Not(Contains("Heroes"))) << "no English is left on the main screen";
    EXPECT_TRUE(LeagueDataManager::singleton()->isSelfInLeague()) << "the league is kept";
    EXPECT_EQ(LeagueDataManager::singleton()->getLeagueId(), first.id);
    shot("first-hour-city-in-french");
    openMap();
    EXPECT_FALSE(map().getCollectInfos().empty()) << "the troops still gather";
    shot("first-hour-map-in-french");
}
