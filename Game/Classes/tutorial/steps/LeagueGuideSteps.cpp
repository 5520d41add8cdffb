// The league guides: joining a league ("JoinLeague"), launching an expedition ("DoExpedition") and attacking a
// territory with the league ("DominionAttack"). Like the building guides they run the children written for what the
// player sees and look again when that changes; their clear drops every watch they set, the world map's hooks too.

#include "Engine/scene/Director.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "base/SSTimer.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/league/LeagueDataManager.h"
#include "map/model/CDominionCastleModel.h"
#include "map/world/MapObjectRegistry.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/league.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/CityWatches.h"
#include "tutorial/steps/DialogGuide.h"

namespace {

constexpr int kDockSlot = 13;

constexpr const char* kLeagueSearch = "alliance_create_1";
constexpr const char* kLeagueInfo = "alliance_information";
constexpr const char* kMatching = "expedition_matching";
constexpr const char* kWarDeclare = "guild_masswar";
constexpr const char* kMarchQueue = "hero_gust";
constexpr const char* kProvinceMap = "main_list_2";

/// A guide whose watches all end when the runner clears it.
using LeagueGuide = DialogGuide;

/// Leads the player to a league's page, until the player belongs to a league or the league answers.
class TutFunc_JoinLeague : public LeagueGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        MessageSubject& hub = *MessageSubject::singleton();
        hub.registerListener<CMSG_NOTIFY_OWNER_LEAGUE_INFO>(this, [this](const auto&) { answered(); });
        hub.registerListener<CMSG_LEAGUE_ERROR>(this, [this](const auto&) { answered(); });
        LeagueGuide::execute(element);
    }

protected:
    int doNext() override
    {
        if (LeagueDataManager::singleton()->isSelfInLeague() || _findDialog(kLeagueInfo))
            return done();
        if (IBaseDialog* search = _findDialog(kLeagueSearch)) {
            advanceOnExit(*search);
            advanceOnOpen(kLeagueInfo);
            return runStep("ToSelect");
        }
        advanceOnOpen(kLeagueSearch);
        return runStep("AtFirst");
    }

private:
    void answered()
    {
        if (!isFinished())
            done();
    }
};

/// Leads the player from the dock to an expedition, until one has been matched.
class TutFunc_DoExpedition : public LeagueGuide, public IExpeditionEventListener {
public:
    void execute(const TiXmlElement* element) override
    {
        CLaunchExpedition& expeditions = *CLaunchExpedition::singleton();
        if (!expeditions.hasListener(this))
            expeditions.RegListener(this);
        LeagueGuide::execute(element);
    }

    void clear() override
    {
        CLaunchExpedition::singleton()->UnRegListener(this);
        LeagueGuide::clear();
    }

    void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) override
    {
        if (event == E_EXPEDITION_EVENT_MARCH)
            markFinished();
        if (!_findDialog(kMatching) || CLaunchExpedition::singleton()->isValidExpeditionInfo())
            tutorialAdvance();
    }

protected:
    int doNext() override
    {
        if (IBaseDialog* matching = _findDialog(kMatching)) {
            advanceOnExit(*matching);
            if (CLaunchExpedition::singleton()->isValidExpeditionInfo())
                return done();
            return runStep("ToSearch");
        }
        if (selectedCitySlot() == kDockSlot)
            return runStep("AtMenu");
        watchCityMenu(*this);
        return runStep("AtMain");
    }
};

/// Whether the node's middle stands on the screen, edges excluded.
bool standsOnScreen(const engine::Node& node)
{
    const engine::Node* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return false;
    const engine::Size size = node.getContentSize();
    const engine::Vec2 world = node.convertToWorldSpace({size.width / 2, size.height / 2});
    const engine::Vec2 point = scene->convertToNodeSpace(world);
    const engine::Size screen = scene->getContentSize();
    return point.x > 0 && point.x < screen.width && point.y > 0 && point.y < screen.height;
}

/// Whether the player's rank lets him declare a war, and the league war season is on: else the territory's menu
/// offers its rally greyed, and a guide to it would go round for ever.
bool mayDeclareWarNow()
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    uint32_t remaining = 0;
    return LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::DeclareWar, league.getSelfRank()) &&
           LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), remaining);
}

/// Leads the player over the world map to a territory of another league and into the league war declaration.
class TutFunc_DominionAttack : public LeagueGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        m_sawMassWar = 0;
        LeagueGuide::execute(element);
    }

protected:
    int doNext() override
    {
        if (!LeagueDataManager::singleton()->isSelfInLeague() || !mayDeclareWarNow())
            return done();
        if (IBaseDialog* war = _findDialog(kWarDeclare)) {
            m_sawMassWar = 1;
            advanceOnExit(*war);
            return runStep("AtSelectTime");
        }
        // Reached only in an advance, which the 0 reported ends.
        if (_findDialog(kMarchQueue) && m_sawMassWar >= 1) {
            markFinished();
            return 0;
        }
        RurerevMap& map = *RurerevMap::getInstance();
        if (!map.isVisible()) {
            lookAgainAfterQuery(map);
            return runStep("AtMain");
        }
        if (map.isQueryPending())
            lookAgainAfterQuery(map);
        if (isAttackableTerritory(map, map.getSelectedObjectID())) {
            lookAgainOnSelection(map);
            return runStep("AtPopMenu");
        }
        if (const engine::Node* seat = map.findDominionModel(); seat && standsOnScreen(*seat)) {
            lookAgainOnSelection(map);
            return runStep("ToSelDominion");
        }
        map.setOnSelectionChanged(nullptr);
        if (IBaseDialog* province = _findDialog(kProvinceMap)) {
            advanceOnExit(*province);
            return runStep("AtProvinceMap");
        }
        advanceOnOpen(kProvinceMap);
        return runStep("AtBigMap");
    }

private:
    static bool isAttackableTerritory(const RurerevMap& map, uint64_t id)
    {
        const RurerevMap::ObjInfo* object = id != 0 ? map.getObject(id) : nullptr;
        if (!object || object->type != RurerevMap::kObjDominion)
            return false;
        const auto* seat = dynamic_cast<const CDominionCastleModel*>(object->model.get());
        return seat && LeagueDataManager::singleton()->checkDominionAttackable(
                           static_cast<int>(seat->getData().dominionId), false);
    }

    /// The hooks empty themselves as they fire.
    void lookAgainAfterQuery(RurerevMap& map)
    {
        map.setOnQueryResult(guarded([] {
            RurerevMap::getInstance()->setOnQueryResult(nullptr);
            tutorialAdvance();
        }));
    }
    void lookAgainOnSelection(RurerevMap& map)
    {
        map.setOnSelectionChanged(guarded([](uint64_t) {
            RurerevMap::getInstance()->setOnSelectionChanged(nullptr);
            tutorialAdvance();
        }));
    }

    int m_sawMassWar = 0;
};

REGISTER_TUTORIAL_FUNCTION("JoinLeague", TutFunc_JoinLeague);
REGISTER_TUTORIAL_FUNCTION("DoExpedition", TutFunc_DoExpedition);
REGISTER_TUTORIAL_FUNCTION("DominionAttack", TutFunc_DominionAttack);

} // namespace
