// The steps that hold the tutorial until something happens in the world: "WaitForBuildDone" until a building's work
// is finished, and "WaitForMapResource", which finds a resource field on the world map, points the mask at it and
// waits for the player's tap. Both hold every other touch while they wait.

#include "tutorial/steps/WaitSteps.h"

#include "app/frame/CContinualRunner.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "map/model/MapBaseModel.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ITutorialFunction.h"

#include <tinyxml.h>

#include <cstdlib>
#include <string>

namespace {

constexpr float kNudgeTiles = 8;
/// Tried after the asked type, in this order, when the map shows none of it.
constexpr int kFallbackKinds[] = {4, 3};

void finish()
{
    CTutorialManager::singleton()->Next(nullptr);
}

/// Opens the mask when it is closed, and lets it hold the touch.
void holdTouches()
{
    if (!s_tutorialUI)
        IUniqueDialog<CTutorialUI>::showUI(true);
    if (s_tutorialUI)
        s_tutorialUI->setTouchEnabled(true);
}

/// The control of a field of the map that takes its taps: the model, or the target in it that it hands them to.
engine::Widget* tapTargetOf(engine::Node& field)
{
    if (const auto* model = dynamic_cast<MapBaseModel*>(&field)) {
        for (engine::Widget* target : model->getTouchTargets())
            if (target->getClickCallback())
                return target;
        return nullptr;
    }
    auto* widget = dynamic_cast<engine::Widget*>(&field);
    return widget && widget->getClickCallback() ? widget : nullptr;
}

/// A missing number reads as 0.
int intAttribute(const TiXmlElement* element, const char* name, int absent = 0)
{
    int value = absent;
    element->QueryIntAttribute(name, &value);
    return value;
}

/// Waits until the building in a slot (any slot for 0) has finished its work.
class TutFunc_WaitForBuildDone : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement* element) override
    {
        const int slot = intAttribute(element, "idx");
        holdTouches();
        if (const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
            building && building->getNowStatus() == BuildingState::Idle) {
            CContinualRunner::singleton()->PostUserEvent([] { finish(); }, eEventPriority::Normal);
            return;
        }
        MessageSubject::singleton()->registerListener<CMSG_BUILDING_OPERAT_RETURN>(
            this, [slot](const CMSG_BUILDING_OPERAT_RETURN& reply) {
                if (reply.operation == BuildingRequest::FinishBuild && (slot == 0 || reply.building.slot == slot))
                    finish();
            });
    }

    void clear() override { MessageSubject::singleton()->unregisterListener(this); }
};

/// Finds a resource field of a type on the world map, focuses it and waits for the player's tap on it.
class TutFunc_WaitForMapResource : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* file = element->Attribute("file");
        const char* mask = element->Attribute("mask");
        const Search search{
            .type = intAttribute(element, "type"),
            .force = intAttribute(element, "force", 1),
            .file = file ? file : "",
            .mask = mask ? mask : "",
        };
        holdTouches();
        // Shared by all runs: a field has been found and focused in the current one.
        static bool success = false;
        success = false;
        RurerevMap& map = *RurerevMap::getInstance();
        const auto run = [search] { success = search(); };
        if (map.isQueryPending()) {
            map.setOnQueryResult(run);
            return;
        }
        run();
        if (!success)
            map.setOnQueryResult(run);
    }

    void clear() override { RurerevMap::getInstance()->setOnQueryResult(nullptr); }

private:
    struct Search {
        int type = 0;
        int force = 1;
        std::string file;
        std::string mask;

        /// True once a field has been focused.
        bool operator()() const
        {
            RurerevMap& map = *RurerevMap::getInstance();
            engine::Node* found = map.findResourceModel(type);
            for (const int kind : kFallbackKinds)
                if (!found)
                    found = map.findResourceModel(kind);
            if (!found) {
                CContinualRunner::singleton()->PostUserEvent(
                    [] {
                        RurerevMap& shown = *RurerevMap::getInstance();
                        const long first = lrand48();
                        const long second = lrand48();
                        shown.focusPos(0, nudgedMapCentre(shown.getCenterPos(), first, second));
                    },
                    eEventPriority::Normal);
                return false;
            }
            engine::Widget* field = tapTargetOf(*found);
            if (!field) {
                finish();
                return false;
            }
            if (s_tutorialUI)
                s_tutorialUI->setCtrlFocus(field, file.c_str(), mask.c_str(), 0, 0, force != 0);
            map.setKeepMenuOnUpdate(true);
            field->setClickCallback([saved = field->getClickCallback()](engine::Widget* sender) {
                // Copied first: putting the saved callback back destroys this one.
                const engine::Widget::ClickCallback own = saved;
                sender->setClickCallback(own);
                own(sender);
                if (s_tutorialUI) {
                    s_tutorialUI->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, false);
                    CTutorialUI::closeUI(true);
                }
                finish();
            });
            map.setOnQueryResult(nullptr);
            return true;
        }
    };
};

REGISTER_TUTORIAL_FUNCTION("WaitForBuildDone", TutFunc_WaitForBuildDone);
REGISTER_TUTORIAL_FUNCTION("WaitForMapResource", TutFunc_WaitForMapResource);

} // namespace

engine::Vec2 nudgedMapCentre(engine::Vec2 centre, long first, long second)
{
    const float step = second % 2 == 0 ? kNudgeTiles : -kNudgeTiles;
    if (first % 2 == 0)
        centre.y += step;
    else
        centre.x += step;
    return centre;
}
