#include "data/dominion/CWorldTrendManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/city/science/OpenResearch.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "UI/pve/CPveFightResult.h"
#include "UI/pve/CPveWipeOutReward.h"
#include "app/load/CGameLoad.h"
#include "config/campaign/CPveConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpeatorBuilding.h"
#include "data/hero/HeroDataManager.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/worldTrend.h"
#include "playback/stage/VideoBattleManager.h"

namespace {

/// Offers to upgrade the foot soldiers' building, or to build it.
void visitFootSoldiers()
{
    constexpr BuildingType kType = BuildingType::WalkTroops;
    // A building that exists once stands on the slot of its type's number.
    constexpr int kSlot = static_cast<int>(kType);

    if (const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(kType)) {
        if (building->getLevel() != CBuildingLevelUpConfig::singleton()->getMaxLevel(kType))
            COpeatorBuilding::singleton()->command(OPERATE_UPGRADE, building->getIndex());
    } else if (CMainCityUI* city = CMainCityUI::_getDialog()) {
        city->moveScrollViewAndClick(kSlot, kType);
    }
}

/// Asks the main screen, the one that leads the player between the map and the city, to enter the city and then go
/// to the foot soldiers' building: a command it offers the rest of the game.
void enterCityToVisitFootSoldiers()
{
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->enterMainCity(visitFootSoldiers, nullptr);
}

void openFirstSoulSlot(uint32_t heroId)
{
    HeroSoulUI::showUI(false, {.listMode = 1, .itemId = 0, .heroId = static_cast<int32_t>(heroId), .slotIndex = 0});
}

void openHeroDetail(uint32_t heroId, LoseJump jump)
{
    using Page = HeroInfoUI::LabelType;
    const bool experience = jump == LoseJump::HeroExperience;
    HeroInfoUI::showUI(false, {.heroId = static_cast<int32_t>(heroId),
                               .viewMode = HeroInfoUI::kOwnHero,
                               .playerId = 0,
                               .heroIds = {},
                               .page = experience                     ? Page::None
                                       : jump == LoseJump::HeroDetail ? Page::FifthPage
                                                                      : Page::SecondPage,
                               .addExperience = experience});
}

} // namespace

void CWorldTrendManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CWorldTrendManager::onRevServerCountRefresh);
    hub->registerListener(this, &CWorldTrendManager::onRevPveWipeoutResult);
    hub->registerListener(this, &CWorldTrendManager::onRevPveNormalFightResult);
    CGameLoad::singleton()->RegListener(this);
    m_account.changed();
}

void CWorldTrendManager::onComplete()
{
    if (!m_account.changed())
        return;
    m_count = 0;
    m_fight = {};
    m_firstClearRewards.clear();
    m_normalRewards.clear();
    m_sweepResults.clear();
    m_monsterReport = {};
    m_fightType = FightResultType::Campaign;
    m_loseJumpIndex = 0;
}

void CWorldTrendManager::bindWorldTrendActionManager(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

void CWorldTrendManager::sendMsgToRequstWorldTrendInfo()
{
    sendMessage(CMSG_QUERY_ALL_DOMINION_BATTLE());
}

void CWorldTrendManager::sendMsgToRequestArriveTime(uint64_t battleId)
{
    CMSG_QUERY_BUILDUP_BATTLE_ATK_TIME request;
    request.battleId = battleId;
    sendMessage(request);
}

void CWorldTrendManager::sendMsgReqPveWipeOut(int stageId, uint32_t fights)
{
    CMSG_AUTO_PVE_FIGHT_REQUEST request;
    request.stageId = stageId;
    request.fights = fights;
    sendMessage(request);
}

void CWorldTrendManager::onShowResult(const std::function<void()>& done, const std::function<void()>& replay)
{
    using enum CPveFightResult::Kind;
    CPveFightResult::Kind kind = m_normalRewards.empty() ? Lost : Won;
    if (!m_firstClearRewards.empty())
        kind = FirstClear;
    // A battle of the game's own (the guide's first) is fought on the device alone: the server reports no result and
    // gives no rewards, and what is held belongs to another fight. Its card shows how the battle itself ended, with
    // the stars and figures that the server would have counted from it.
    if (const auto& own = VideoBattleManager::singleton()->ownBattleEnd()) {
        m_fight = {};
        m_fight.result = own->won ? 1 : 0;
        m_fight.figures = own->figures;
        m_fight.stars =
            static_cast<uint8_t>(CPveConfig::singleton()->getStars(own->won, own->figures[0], own->figures[2]));
        m_firstClearRewards.clear();
        m_normalRewards.clear();
        kind = own->won ? Won : Lost;
    }
    CPveFightResult::showUI(false, {.kind = kind, .done = done, .replay = replay});
}

void CWorldTrendManager::dealLoseLogic()
{
    switch (const auto jump = static_cast<LoseJump>(m_loseJumpIndex)) {
    case LoseJump::HeroDetail:
    case LoseJump::HeroSecondPage:
    case LoseJump::HeroExperience:
        HeroCampsite::showUI(false);
        jumpToHero(jump);
        break;
    case LoseJump::HeroSoul:
        jumpToHero(jump);
        break;
    case LoseJump::Equipment:
        HeroEquipPicture::showUI(false);
        break;
    case LoseJump::FootSoldiers:
        enterCityToVisitFootSoldiers();
        break;
    case LoseJump::Research:
        if (CScienceMainUI* research = openResearch())
            research->onClickScienceType(ScienceType::Defence);
        break;
    default:
        break;
    }
}

void CWorldTrendManager::jumpToHero(LoseJump jump)
{
    const auto& owned = HeroDataManager::singleton()->getActiveHeroID();
    if (owned.empty())
        m_loseJumpIndex = 0;
    else if (jump == LoseJump::HeroSoul)
        openFirstSoulSlot(owned.front());
    else
        openHeroDetail(owned.front(), jump);
}

void CWorldTrendManager::onRevServerCountRefresh(const CMSG_SYN_WORLD_TREND_COUNT& message)
{
    m_count = message.count;
    m_callbacks.notify();
}

void CWorldTrendManager::onRevPveNormalFightResult(const CMSG_PVE_FIGHT_RESULT& message)
{
    m_firstClearRewards = message.firstClearRewards;
    m_normalRewards = message.normalRewards;
    m_fight = {message.stageId, message.result, message.figures, message.heroExp, message.stars, message.heroGrowth};
    // The result is shown when the playback of this report ends.
    CMailManager::singleton()->requestBattleReport(message.reportName.c_str(), BattleReportFileType::Video);
}

void CWorldTrendManager::onRevPveWipeoutResult(const CMSG_SYN_AUTO_PVE_FIGHT& message)
{
    m_sweepResults = message.dropsByFight;
    CPveWipeOutReward::showUI(false);
}
