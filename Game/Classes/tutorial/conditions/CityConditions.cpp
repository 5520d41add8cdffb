// The conditions about the city and the player's progress: "BuildLV", "ItemExist", "JoinLeague", "ShowNewBuildUI" and
// "MonsterKill". Each class is registered under its script name and used only through it.

#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/framework/UIManager.h"
#include "base/Logging.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/city.h"
#include "net/messages/item.h"
#include "net/messages/league.h"
#include "net/messages/player.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

namespace {

constexpr uint16_t kWorkerInfo = CMSG_WORKER_INFO::kId;
constexpr uint16_t kBuildingUpdate = 156;
constexpr uint16_t kBuildingInfo = CMSG_BUILDING_INFO::kId;
constexpr uint16_t kBuildingReply = CMSG_BUILDING_OPERAT_RETURN::kId;
constexpr uint16_t kItemInfo = CMSG_ITEM_INFO::kId;
constexpr uint16_t kOwnLeagueNotice = CMSG_NOTIFY_OWNER_LEAGUE_INFO::kId;
constexpr uint16_t kExtraAttributeChange = CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE::kId;
constexpr uint16_t kExtraAttributeList = CMSG_EXTRA_ATTRIBUTE_INFO::kId;
// The `montype` value that selects the elite record; any other value selects the record for
// ordinary monsters.
constexpr int kEliteMonsters = 2;

/// The highest level of a building type, counting a level-1 building under construction as none.
int builtLevel(BuildingType type)
{
    CBuildingDataManager& buildings = *CBuildingDataManager::singleton();
    int level = buildings.getHighestLvl(type);
    // A first construction already reads as level 1, so `lv="1"` would hold before the building
    // stands. Its status tells the two apart, and it is looked up only at this level.
    if (level == 1) {
        const CMainCityBuilding* first = buildings.getBuildingByType(type);
        if (first && first->getNowStatus() == BuildingState::Building)
            level = 0;
    }
    return level;
}

// Holds when the highest building of type `build` has reached `lv`. With `upgrading` set to a
// non-zero number, the step beyond `lv` must at least have begun.
class TutCond_BuildLV : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "build"))
            LOG_ERROR("Tutorial BuildLV: lost attribute 'build'");
        if (!tutorialAttribute(element, "lv"))
            LOG_ERROR("Tutorial BuildLV: lost attribute 'lv'");
        const auto type = static_cast<BuildingType>(tutorialIntAttribute(element, "build"));
        const int wanted = tutorialIntAttribute(element, "lv");
        const bool upgrading = tutorialIntAttribute(element, "upgrading") != 0;

        const int level = builtLevel(type);
        bool holds = level >= wanted;
        if (upgrading) {
            const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(type);
            // For `lv="3"`, a level 4 building holds, and so does a level 3 one with a second or
            // more left on its timer, but an idle level 3 one does not. With `lv="0"`, a first
            // construction under way counts too, because builtLevel() reports it as 0.
            holds = level > wanted || (building && level == wanted && building->getBuildingRemainTime() >= 1);
        }
        if (holds) {
            // The condition is settled, so the listeners set by earlier failed checks have nothing
            // left to report.
            stopWaiting();
            return 1;
        }
        // Reached only while the condition fails. The level and the remaining time are both read
        // from the building data, so the answer can change only after messages that alter it.
        for (const uint16_t id : {kWorkerInfo, kBuildingUpdate, kBuildingInfo, kBuildingReply})
            recheckOnMessage(id);
        return 0;
    }
};

// Holds while the player has at least one of the item.
class TutCond_ItemExist : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "item")) {
            LOG_ERROR("ItemExist: lost attribute 'item'");
            return 0;
        }
        const ClientItem* item = ItemManager::singleton()->getItemByID(tutorialIntAttribute(element, "item"));
        // A record may exist with a count of 0, so finding one is not enough.
        if (item && item->count > 0) {
            stopWaiting();
            return 1;
        }
        recheckOnMessage(kItemInfo);
        return 0;
    }
};

// Takes no attributes: the answer depends only on the league data, and the notice about the
// player's own league prompts another look.
class TutCond_JoinLeague : public WaitingCondition {
public:
    int check(const TiXmlElement*) override
    {
        if (LeagueDataManager::singleton()->isSelfInLeague()) {
            stopWaiting();
            return 1;
        }
        recheckOnMessage(kOwnLeagueNotice);
        return 0;
    }
};

// Holds while the building dialog is open for the slot `buildidx`. A dialog open for another slot
// does not count, neither in the direct look nor in the listener.
class TutCond_ShowNewBuildUI : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "buildidx")) {
            LOG_ERROR("ShowNewBuildUI: lost attribute 'buildidx'");
            return 0;
        }
        const int slot = tutorialIntAttribute(element, "buildidx");
        if (const CNewBuildingDetail* open = CNewBuildingDetail::_getDialog(); open && open->getIndex() == slot) {
            stopWaiting();
            return 1;
        }
        // `slot` is captured by value because the listener runs after this check has returned. The
        // index is compared before recheck(), so opening another slot's dialog causes no needless
        // look.
        UIManager::singleton()->setOnAddUIEvent("building", this, [slot](engine::Node* dialog) {
            if (auto* detail = dynamic_cast<CNewBuildingDetail*>(dialog); detail && detail->getIndex() == slot)
                recheck();
        });
        return 0;
    }
};

// Compares `monlv` with the highest level killed, not with a number of kills: a record of 5
// satisfies `monlv="3"` without a level 3 kill. Both attributes default to 1, so a bare condition
// asks for any ordinary monster of level 1 or more.
class TutCond_MonsterKill : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        m_monsterType = tutorialIntAttribute(element, "montype", 1);
        m_monsterLevel = tutorialIntAttribute(element, "monlv", 1);
        // The two kinds keep separate records, so an elite kill does not satisfy a condition on
        // ordinary monsters, nor the reverse.
        const ExtraAttributeNumber record = m_monsterType == kEliteMonsters
                                                ? ExtraAttributeNumber::HighestEliteKilled
                                                : ExtraAttributeNumber::HighestMonsterKilled;
        if (GetMainPlayer()->getExtraAttr(record) >= m_monsterLevel) {
            stopWaiting();
            return 1;
        }
        // The whole list comes after a reconnect, which may come after the runner has looked again.
        recheckOnMessage(kExtraAttributeChange);
        recheckOnMessage(kExtraAttributeList);
        return 0;
    }

private:
    // Both fields are overwritten at the start of check(), before anything reads them, so these
    // zeros never reach the comparison.
    int m_monsterType = 0;
    int m_monsterLevel = 0;
};

// The quoted name is what a script writes in `cond`. Renaming one here without the scripts leaves
// them naming a condition that cannot be created.
REGISTER_TUTORIAL_CONDITION("BuildLV", TutCond_BuildLV);
REGISTER_TUTORIAL_CONDITION("ItemExist", TutCond_ItemExist);
REGISTER_TUTORIAL_CONDITION("JoinLeague", TutCond_JoinLeague);
REGISTER_TUTORIAL_CONDITION("ShowNewBuildUI", TutCond_ShowNewBuildUI);
REGISTER_TUTORIAL_CONDITION("MonsterKill", TutCond_MonsterKill);

} // namespace
