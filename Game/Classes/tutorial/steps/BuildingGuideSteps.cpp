// The guides that start at a city building: "DoViewBuildInfo", "DoNewBuild", "DoWishPool", "DoTechResearch",
// "DoMakeTrap" and "DoAccelerate". Each looks at what the player sees (an open dialog, a building's ring menu) and runs
// the children that the script writes for that sight, and watches for what changes it, until its task is done.
// Their clear drops every watch they set, so that a guide left by a skip never advances a later step.

#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "base/Logging.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/science/ScienceConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/item/ItemManager.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CTrapManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/science.h"
#include "net/messages/traps.h"
#include "net/messages/wishPool.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/CityWatches.h"
#include "tutorial/steps/DialogGuide.h"

#include <tinyxml.h>

namespace {

constexpr int kWishingPoolSlot = 24;
constexpr int kAcademySlot = 21;
constexpr int kTrapWorksSlot = 23;

constexpr const char* kInfoPage = "building_message";
constexpr const char* kInfo = "buildinginfo";
constexpr const char* kArmyInfo = "buildinginfo_army";
constexpr const char* kBuildDialog = "building";
constexpr const char* kWishingPool = "city_wishingpool";
constexpr const char* kResearchTree = "science_school_1";
constexpr const char* kResearchCheck = "science_check2";
constexpr const char* kTrapList = "trap_list_2";
constexpr const char* kSpeedUp = "props_accelerate";

MessageSubject& hub()
{
    return *MessageSubject::singleton();
}

/// A guide of the city's buildings, which also watches the city screen.
class CityGuide : public DialogGuide {
protected:
    /// Every 0.3 s on the city screen: the selection of `slot` advances the step, unless the player stands at its
    /// menu already; another selection leads back to the first children.
    void startSelectionPoll(const std::string& key, int slot, bool quietAtWishingPool)
    {
        startCityPoll(key, *this, [this, slot, quietAtWishingPool] {
            if (quietAtWishingPool && _findDialog(kWishingPool))
                return;
            if (selectedCitySlot() == slot) {
                if (childName() != "AtMenu")
                    tutorialAdvance();
            } else if (childName() != "AtFirst") {
                runStep("AtFirst");
            }
        });
    }
};

/// Leads the player to a building's information page.
class TutFunc_DoViewBuildInfo : public CityGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        m_buildSlot = tutorialIntAttribute(element, "buildid");
        CityGuide::execute(element);
    }

    void clear() override
    {
        stopCityPoll(kPoll);
        stopWatchingCityOpen();
        CityGuide::clear();
    }

protected:
    int doNext() override
    {
        if (_findDialog(kInfoPage))
            return done();
        IBaseDialog* info = _findDialog(kArmyInfo);
        if (!info)
            info = _findDialog(kInfo);
        if (info) {
            setListenUI(info, kInfoPage);
            stopCityPoll(kPoll);
            return runStep("AtBuildUI");
        }
        if (selectedCitySlot() != 0 && selectedCitySlot() == m_buildSlot) {
            setListenUI(nullptr, kInfo);
            setListenUI(nullptr, kArmyInfo);
            return runStep("AtMenu");
        }
        startSelectionPoll(kPoll, m_buildSlot, false);
        watchCityOpen(*this);
        return runStep("AtFirst");
    }

private:
    static constexpr const char* kPoll = "DoViewBuildInfo";
    int m_buildSlot = 0;
};

/// Leads the player to build in an empty slot, until the slot holds a building.
class TutFunc_DoNewBuild : public CityGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        m_buildSlot = tutorialIntAttribute(element, "buildid");
        CityGuide::execute(element);
        hub().registerListener<CMSG_BUILDING_OPERAT_RETURN>(this, [this](const CMSG_BUILDING_OPERAT_RETURN& reply) {
            using enum BuildingRequest;
            const BuildingRequest operation = reply.operation;
            const bool built = operation == Build || operation == BuildWithGold || operation == FinishBuild ||
                               operation == FinishUpgrade;
            if (built && reply.building.slot == m_buildSlot)
                tutorialAdvance();
        });
    }

protected:
    int doNext() override
    {
        if (const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_buildSlot);
            building && building->getLevel() > 0)
            return done();
        auto* dialog = dynamic_cast<CNewBuildingDetail*>(_findDialog(kBuildDialog));
        if (dialog && dialog->getIndex() == m_buildSlot) {
            setListenUI(dialog, {});
            return runStep("AtBuilding");
        }
        setListenUI(dialog, kBuildDialog);
        return runStep("AtFirst");
    }

private:
    int m_buildSlot = 0;
};

/// Leads the player to the wishing pool, until a wish has been made.
class TutFunc_DoWishPool : public CityGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        CityGuide::execute(element);
        hub().registerListener<CMSG_WISHING_RETURN>(this, [this](const CMSG_WISHING_RETURN&) {
            if (!isFinished())
                done();
        });
    }

    void clear() override
    {
        stopCityPoll(kPoll);
        stopWatchingCityOpen();
        CityGuide::clear();
    }

protected:
    int doNext() override
    {
        if (_findDialog(kWishingPool))
            return runStep("AtWishPool");
        if (selectedCitySlot() == kWishingPoolSlot) {
            setListenUI(nullptr, kWishingPool);
            stopCityPoll(kPoll);
            return runStep("AtMenu");
        }
        startSelectionPoll(kPoll, kWishingPoolSlot, true);
        watchCityOpen(*this);
        return runStep("AtFirst");
    }

private:
    static constexpr const char* kPoll = "DoWishPool";
};

/// Leads the player through the research tree, until a research runs or has been learned.
class TutFunc_DoTechResearch : public CityGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        m_techId = tutorialIntAttribute(element, "techid");
        m_techType = tutorialIntAttribute(element, "techtype");
        CityGuide::execute(element);
    }

    void clear() override
    {
        stopWatchingCityOpen();
        if (auto* tree = dynamic_cast<CScienceMainUI*>(_findDialog(kResearchTree)))
            tree->setOnClickScienceTypeCallback(nullptr);
        CityGuide::clear();
    }

    void onMessage() { tutorialAdvance(); }

protected:
    int doNext() override
    {
        if (isUnderWayOrLearned())
            return done();
        if (IBaseDialog* check = _findDialog(kResearchCheck)) {
            advanceOnExit(*check);
            hub().registerListener<CMSG_SCIENCE_INFO>(this, [this](const CMSG_SCIENCE_INFO&) { onMessage(); });
            hub().registerListener<CMSG_SCIENCE_ACTION_RETURN>(
                this, [this](const CMSG_SCIENCE_ACTION_RETURN&) { onMessage(); });
            return runStep("AtCheckUI");
        }
        if (auto* tree = dynamic_cast<CScienceMainUI*>(_findDialog(kResearchTree))) {
            tree->setOnExitCallback(guarded([this] {
                UIManager::singleton()->removeEvent(this);
                tutorialAdvance();
            }));
            advanceOnOpen(kResearchCheck);
            tree->setOnClickScienceTypeCallback(guarded([](ScienceType) { tutorialAdvance(); }));
            switch (static_cast<int>(tree->getCurReserchType())) {
            case 0:
                return runStep("AtTechUI_Assist");
            case 1:
                return runStep("AtTechUI_Build");
            case 2:
                return runStep("AtTechUI_Defend");
            case 3:
                return runStep("AtTechUI_Military");
            default:
                return runStep("AtTechUI");
            }
        }
        advanceOnOpen(kResearchTree);
        if (selectedCitySlot() == kAcademySlot)
            return runStep("AtMenu");
        watchCityMenu(*this);
        watchCityOpen(*this);
        return runStep("AtFirst");
    }

private:
    bool isUnderWayOrLearned() const
    {
        const CScienceManager& research = *CScienceManager::singleton();
        // The academy studies one science at a time: while another runs, the one named cannot be begun, and a guide
        // to it would lead the player round its confirm for nothing. He has begun a research, which is what it
        // teaches.
        if (research.isResearchScienceNow())
            return true;
        const ScienceState& state = *research.getAllScienceInfo();
        const auto learnedOrRunning = [&](int id) {
            const auto learned = state.learned.find(id);
            return id == state.currentId || (learned != state.learned.end() && learned->second.level > 0);
        };
        if (m_techId != 0)
            return learnedOrRunning(m_techId);
        if (m_techType == 0) {
            for (const auto& [id, science] : state.learned)
                if (science.level > 0)
                    return true;
            return false;
        }
        // The script names a type by the research tree's own index (0 to 3), as its tabs number them.
        const auto type = static_cast<ScienceType>(m_techType);
        if (const auto* sciences = ScienceConfig::singleton()->getScienceInfoByType(type))
            for (const auto& [id, science] : *sciences)
                if (learnedOrRunning(id))
                    return true;
        return false;
    }

    int m_techId = 0;
    int m_techType = 0;
};

/// Leads the player to the trap works, until traps are owned or being built.
class TutFunc_DoMakeTrap : public CityGuide {
public:
    void onMessage() { tutorialAdvance(); }

protected:
    int doNext() override
    {
        const CTrapManager& traps = *CTrapManager::singleton();
        if (traps.getAllTrapNum() > 0 || traps.getNowCreateNum() >= 1)
            return done();
        if (IBaseDialog* list = _findDialog(kTrapList)) {
            advanceOnExit(*list);
            hub().registerListener<CMSG_TRAP_CONSTRUCTOR_INFO>(
                this, [this](const CMSG_TRAP_CONSTRUCTOR_INFO&) { onMessage(); });
            return runStep("AtTrapUI");
        }
        if (selectedCitySlot() == kTrapWorksSlot) {
            advanceOnOpen(kTrapList);
            return runStep("AtMenu");
        }
        watchCityMenu(*this);
        return runStep("AtFirst");
    }
};

/// Leads the player to speed up a building's upgrade with items, until the building passes a level.
class TutFunc_DoAccelerate : public CityGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        if (element->QueryIntAttribute("build", &m_buildType) != TIXML_SUCCESS) {
            LOG_SERIOUS("Tutorial DoAccelerate: lost attribute 'build'");
            m_buildType = 0;
        }
        if (element->QueryIntAttribute("lv", &m_passLevel) != TIXML_SUCCESS) {
            LOG_SERIOUS("Tutorial DoAccelerate: lost attribute 'lv'");
            m_passLevel = 0;
        }
        const CMainCityBuilding* building =
            CBuildingDataManager::singleton()->getBuildingByType(static_cast<BuildingType>(m_buildType));
        m_buildSlot = building ? building->getIndex() : 0;
        m_ringLetGo = false;
        if (!building)
            LOG_SERIOUS("Tutorial DoAccelerate: invalid build type");
        CityGuide::execute(element);
    }

    void clear() override
    {
        if (CItemSpeedUpUI* open = CItemSpeedUpUI::_getDialog())
            open->m_afterUse = nullptr;
        CityGuide::clear();
    }

protected:
    int doNext() override
    {
        // Without a building of the type there is nothing to guide to.
        if (m_buildSlot == 0)
            return done();
        if (CBuildingDataManager::singleton()->getHighestLvl(static_cast<BuildingType>(m_buildType)) > m_passLevel)
            return done();
        if (const itemSpeedUpData* items = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Building);
            items && !ItemManager::singleton()->isHaveItem(items->ItemId))
            return done();
        if (IBaseDialog* dialog = _findDialog(kSpeedUp)) {
            if (CItemSpeedUpUI* speedUp = CItemSpeedUpUI::_getDialog()) {
                speedUp->m_afterUse = guarded([this] {
                    markFinished();
                    if (CItemSpeedUpUI* open = CItemSpeedUpUI::_getDialog())
                        open->m_afterUse = nullptr;
                });
            }
            advanceOnExit(*dialog);
            hub().registerListener<CMSG_BUILDING_OPERAT_RETURN>(
                this, [](const CMSG_BUILDING_OPERAT_RETURN&) { tutorialAdvance(); });
            return runStep("AtPropAcc");
        }
        // The upgrade may end while the guide leads to its speed-up, by its own time or by the free finish (a guide
        // started again after a dropped connection finds it nearly over): the guide looks again once the building
        // stands above the level, where it kept pointing at the building under the news of its new level.
        hub().registerListener<CMSG_BUILDING_OPERAT_RETURN>(
            this, [slot = m_buildSlot, level = m_passLevel](const CMSG_BUILDING_OPERAT_RETURN& reply) {
                if (reply.building.slot == slot && reply.building.level > level)
                    tutorialAdvance();
            });
        if (selectedCitySlot() == m_buildSlot) {
            // A ring that the player opened on the building before the server had answered its upgrade offers what
            // the building offered then, and no speed-up, for as long as it stays: the guide lets it go once and
            // points at the building again, whose next ring holds the speed-up. A building that still has no work
            // when he opens it again has none to come: the guide points into that ring, as for one that works, and a
            // speed-up that is not there ends the tutorial as any guided tap whose control never comes does, rather
            // than sending him round from the building to its ring and back for good.
            if (buildingWorks(m_buildSlot) || std::exchange(m_ringLetGo, true))
                return runStep("AtMenu");
            closeCityMenu();
        }
        watchCityMenu(*this);
        return runStep("AtMain");
    }

    /// Whether the building has work under way that a speed-up shortens.
    static bool buildingWorks(int slot)
    {
        const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
        return building && building->getNowStatus() != BuildingState::Idle;
    }

private:
    int m_buildType = 0;
    int m_passLevel = 0;
    int m_buildSlot = 0;
    /// The guide has let go of a ring of the building that offered no speed-up.
    bool m_ringLetGo = false;
};

REGISTER_TUTORIAL_FUNCTION("DoViewBuildInfo", TutFunc_DoViewBuildInfo);
REGISTER_TUTORIAL_FUNCTION("DoNewBuild", TutFunc_DoNewBuild);
REGISTER_TUTORIAL_FUNCTION("DoWishPool", TutFunc_DoWishPool);
REGISTER_TUTORIAL_FUNCTION("DoTechResearch", TutFunc_DoTechResearch);
REGISTER_TUTORIAL_FUNCTION("DoMakeTrap", TutFunc_DoMakeTrap);
REGISTER_TUTORIAL_FUNCTION("DoAccelerate", TutFunc_DoAccelerate);

} // namespace
