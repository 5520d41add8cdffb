// The steps that pace a tutorial: a tune, a stop for good, closing a dialog, waiting for a dialog to open or close,
// for the world map or the city, closing the city's building menu, a building's stored amount, and a guided upgrade
// that ends when the server reports it finished: "BGM", "Halt", "CloseUI", "WaitForUI", "WaitForUIClose",
// "WaitForEnterMap", "WaitForEnterCity", "CloseCityMenu", "SetBuildStorage" and "ListenForBuildDone". Each class is
// registered under its script name and used only through it.
//
// A waiting step's watches are wrapped by its own lifetime and dropped in clear(), so that a step the runner has
// dropped (after a skip or a reset) never goes on with whatever step runs later.

#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "app/audio/AudioManager.h"
#include "base/Logging.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/CityWatches.h"

#include <tinyxml.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kCityDialog = "maincity";
constexpr const char* kCityMusicKey = "playbgm";

void advance()
{
    CTutorialManager::singleton()->Next(nullptr);
}

bool isDialogNamed(engine::Node* node, const std::string& name)
{
    const auto* dialog = dynamic_cast<IBaseDialog*>(node);
    return dialog && dialog->getUIName() == name;
}

/// A step that watches the rest of the game and ends its watches when the runner drops it.
class WatchingStep : public ITutorialFunction, public CallbackOwner {
public:
    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        dropCallbacks();
    }
};

/// Makes a tune of the sound list the background music; the city stops choosing its own.
class TutFunc_BGM : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        int id = 0;
        element->Attribute("id", &id);
        if (CMainCityUI* city = CMainCityUI::_getDialog()) {
            city->ignoreBGM();
            city->unschedule(kCityMusicKey);
        }
        AudioManager::singleton()->PlayBackground(static_cast<uint16_t>(id), true);
        advance();
    }
    void clear() override {}
};

/// Holds the tutorial where it is, until the runner is reset, skips or restarts.
class TutFunc_Halt : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override {}
    void clear() override {}
    int next() override { return 1; }
};

class TutFunc_CloseUI : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* name = element->Attribute("ui");
        if (!name) {
            LOG_SERIOUS("CloseUI: lost attribute 'ui'");
            return;
        }
        if (IBaseDialog* dialog = _findDialog(name))
            UIManager::singleton()->closeUI(dialog, false);
        advance();
    }
    void clear() override {}
};

/// Waits until one of the named dialogs is open.
class TutFunc_WaitForUI : public WatchingStep {
public:
    void execute(const TiXmlElement* element) override
    {
        m_uiNames.clear();
        const char* names = element->Attribute("ui");
        if (!names) {
            LOG_SERIOUS("Tutorial-WaitForUI: lost attribute 'ui'");
            return;
        }
        // The pieces are kept exactly as written, spaces and empty ones included.
        std::string_view rest = names;
        for (;;) {
            const size_t comma = rest.find(',');
            m_uiNames.emplace_back(rest.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        // A dialog that is open already ends the wait at once.
        if (next() == 0)
            advance();
    }

    int next() override
    {
        if (m_uiNames.empty())
            return 0;
        for (const std::string& name : m_uiNames) {
            if (_findDialog(name)) {
                UIManager::singleton()->removeEvent(this);
                return 0;
            }
            UIManager::singleton()->setOnAddUIEvent(name, this, [this](engine::Node* node) {
                if (std::ranges::any_of(m_uiNames,
                                        [node](const std::string& name) { return isDialogNamed(node, name); }))
                    advance();
            });
        }
        return 1;
    }

private:
    std::vector<std::string> m_uiNames;
};

/// Waits until the named dialog, open as the step starts, has left the screen.
class TutFunc_WaitForUIClose : public WatchingStep {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* name = element->Attribute("ui");
        m_uiName = name ? name : "";
        if (!name) {
            LOG_SERIOUS("Tutorial-WaitForUI: lost attribute 'ui'");
            return;
        }
        // A dialog that is closed already ends the wait at once.
        if (next() == 0)
            advance();
    }

    int next() override
    {
        if (m_uiName.empty())
            return 0;
        IBaseDialog* dialog = _findDialog(m_uiName);
        if (!dialog)
            return 0;
        dialog->setOnExitCallback(guarded([] { advance(); }));
        return 1;
    }

private:
    std::string m_uiName;
};

class TutFunc_WaitForEnterMap : public WatchingStep {
public:
    void execute(const TiXmlElement*) override
    {
        RurerevMap* map = RurerevMap::getInstance();
        if (map->isVisible()) {
            advance();
            return;
        }
        map->setAfterEnter(guarded([] { advance(); }));
    }
    void clear() override
    {
        RurerevMap::getInstance()->setAfterEnter(nullptr);
        WatchingStep::clear();
    }
};

class TutFunc_WaitForEnterCity : public WatchingStep {
public:
    void execute(const TiXmlElement*) override
    {
        // The city open already ends the wait at once.
        if (_findDialog(kCityDialog)) {
            advance();
            return;
        }
        UIManager::singleton()->setOnAddUIEvent(kCityDialog, this, [](engine::Node* node) {
            if (isDialogNamed(node, kCityDialog))
                advance();
        });
    }
};

class TutFunc_CloseCityMenu : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        if (CMainCityUI* city = CMainCityUI::_getDialog())
            city->closeMenu();
        advance();
    }
    void clear() override {}
};

/// Gives a resource building a stored amount, as if it had produced it.
class TutFunc_SetBuildStorage : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        int value = 0;
        if (!element->Attribute("value", &value))
            LOG_SERIOUS("Tutorial SetBuildStorage: lost attribute 'value'");
        int slot = 0;
        if (!element->Attribute("build", &slot))
            LOG_SERIOUS("Tutorial SetBuildStorage: lost attribute 'build'");
        CBuildingDataManager* buildings = CBuildingDataManager::singleton();
        if (CMainCityBuilding* building = buildings->getBuilding(slot)) {
            building->setStorage(value);
            buildings->showBuilding(slot);
        }
        advance();
    }
    void clear() override {}
};

/// Guides the upgrade of one building with its "Step" children until the server reports the upgrade finished.
class TutFunc_ListenForBuildDone : public TutFunc_BaseFunc {
public:
    void execute(const TiXmlElement* element) override
    {
        if (element->QueryIntAttribute("idx", &m_slotIndex) != TIXML_SUCCESS) {
            LOG_SERIOUS("ListenForBuildDone: lost attribute 'idx'");
            return;
        }
        if (element->QueryIntAttribute("lv", &m_targetLevel) != TIXML_SUCCESS) {
            LOG_SERIOUS("ListenForBuildDone: lost attribute 'lv'");
            return;
        }
        TutFunc_BaseFunc::execute(element);
    }

    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
        stopCityPoll(kMarkPoll);
    }

protected:
    int doNext() override
    {
        const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slotIndex);
        if (!building)
            return 0;
        if (building->getLevel() < m_targetLevel) {
            MessageSubject::singleton()->registerListener<CMSG_BUILDING_OPERAT_RETURN>(
                this, [this](const CMSG_BUILDING_OPERAT_RETURN& reply) { onBuildingReply(reply); });
            // The city is made anew each time the player comes back to it from the world map, without what the
            // children put on the old one (the mark on the free finish): they run again on the new city.
            setListenUI(nullptr, kCityDialog);
            // The city also draws a building anew while the player stays (a reconnect brings every building again,
            // a reply or its builder's work its own), and what the children marked on it goes with the old drawing:
            // once the mark has gone they run again.
            m_marked = false;
            startCityPoll(kMarkPoll, *this, [this] { lookForTheMark(); });
            return runStep("Step");
        }
        // Reached, also when the guide looks again after its children: the step ends, and the runner goes on.
        return done();
    }

private:
    static constexpr const char* kMarkPoll = "ListenForBuildDone";

    void lookForTheMark()
    {

        if (cityShowsAMark()) {
            m_marked = true;
        } else if (std::exchange(m_marked, false)) {
            advance();
        }
    }

    void onBuildingReply(const CMSG_BUILDING_OPERAT_RETURN& reply)
    {
        if (reply.operation != BuildingRequest::FinishUpgrade)
            return;
        if (m_slotIndex != 0 && reply.building.slot != m_slotIndex)
            return;
        // Whatever this guide's children started on the stack above it ends with it.
        CTutorialManager::singleton()->unwindCallStackTo(this);
        done();
    }

    int m_slotIndex = 0;
    int m_targetLevel = 0;
    /// The city has shown what the children marked since they last ran.
    bool m_marked = false;
};

REGISTER_TUTORIAL_FUNCTION("BGM", TutFunc_BGM);
REGISTER_TUTORIAL_FUNCTION("Halt", TutFunc_Halt);
REGISTER_TUTORIAL_FUNCTION("CloseUI", TutFunc_CloseUI);
REGISTER_TUTORIAL_FUNCTION("WaitForUI", TutFunc_WaitForUI);
REGISTER_TUTORIAL_FUNCTION("WaitForUIClose", TutFunc_WaitForUIClose);
REGISTER_TUTORIAL_FUNCTION("WaitForEnterMap", TutFunc_WaitForEnterMap);
REGISTER_TUTORIAL_FUNCTION("WaitForEnterCity", TutFunc_WaitForEnterCity);
REGISTER_TUTORIAL_FUNCTION("CloseCityMenu", TutFunc_CloseCityMenu);
REGISTER_TUTORIAL_FUNCTION("SetBuildStorage", TutFunc_SetBuildStorage);
REGISTER_TUTORIAL_FUNCTION("ListenForBuildDone", TutFunc_ListenForBuildDone);

} // namespace
