// The steps that hold the tutorial until something happens in the world: "WaitForBuildDone" until a building's work
// is finished, and "WaitForMapResource", which finds a resource field on the world map, points the mask at it and
// waits for the player's tap. Both hold every other touch while they wait.

#include "tutorial/steps/WaitSteps.h"

#include "Engine/scene/Director.h"
#include "app/frame/CContinualRunner.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapResourceModel.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ITutorialFunction.h"
#include "tutorial/ScriptAttributes.h"

#include <tinyxml.h>

#include <cstdlib>
#include <string>

namespace {

constexpr float kNudgeTiles = 8;
/// How far from the player's castle the search for a field goes: six nudges. Beyond it the world may hold no field
/// within a long walk, and a first march should not go that far either.
constexpr float kFieldSearchReach = 6 * kNudgeTiles;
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

/// Closes the map's monster search while the guide points at a field: the field is brought to the middle of the
/// map, where on a tablet the search's panel stands, so that the player's tap would reach the search, and the mask
/// keeps him from closing it himself. The guide to the search has him open it again.
void closeMonsterSearch()
{
    if (CMapSwitchUI* controls = CMapSwitchUI::_getDialog(); controls && controls->isMonsterFindShown())
        controls->showMonsterFindForNow(false);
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

/// Whether a control lies wholly on the screen.
bool liesOnScreen(const engine::Widget& control)
{
    const engine::Size size = control.getContentSize();
    const engine::Vec2 lowerLeft = control.convertToWorldSpace({0, 0});
    const engine::Vec2 upperRight = control.convertToWorldSpace({size.width, size.height});
    const engine::Size screen = engine::winSize();
    return lowerLeft.x >= 0 && lowerLeft.y >= 0 && upperRight.x <= screen.width && upperRight.y <= screen.height;
}

/// The resource field that a node of the map belongs to; null for none.
const MapResourceModel* fieldOf(engine::Node& node)
{
    for (engine::Node* walk = &node; walk; walk = walk->getParent())
        if (const auto* field = dynamic_cast<const MapResourceModel*>(walk))
            return field;
    return nullptr;
}

/// Waits until the building in a slot (any slot for 0) has finished its work.
class TutFunc_WaitForBuildDone : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement* element) override
    {
        const int slot = tutorialIntAttribute(element, "idx");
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
        holdTouches();
        closeMonsterSearch();
        // Shared by all runs: a field has been found and focused in the current one.
        static bool success = false;
        success = false;
        const Search search{
            .run = ++s_runs,
            .type = tutorialIntAttribute(element, "type"),
            .force = tutorialIntAttribute(element, "force", 1),
            .file = file ? file : "",
            .mask = mask ? mask : "",
        };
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

    /// Also ends what a run left on the map: a search that waits for the map's answer, a move of the map still to
    /// come, and the focused field's tap, which then only does what the field does.
    void clear() override
    {
        ++s_runs;
        RurerevMap::getInstance()->setOnQueryResult(nullptr);
    }

private:
    /// Counts the runs, so that what a run left behind knows when it is no longer the current one.
    static inline int s_runs = 0;

    static bool isCurrent(int run) { return run == s_runs; }

    /// Centres the world map on a tile once the current pass is over, which asks the server for the objects there.
    static void lookAt(int run, engine::Vec2 tile)
    {
        CContinualRunner::singleton()->PostUserEvent(
            [run, tile] {
                if (isCurrent(run))
                    RurerevMap::getInstance()->focusPos(0, tile);
            },
            eEventPriority::Normal);
    }

    struct Search {
        int run = 0;
        int type = 0;
        int force = 1;
        std::string file;
        std::string mask;

        /// True once a field has been focused.
        bool operator()() const
        {
            if (!isCurrent(run))
                return false;
            RurerevMap& map = *RurerevMap::getInstance();
            engine::Node* found = map.findResourceModel(type);
            for (const int kind : kFallbackKinds)
                if (!found)
                    found = map.findResourceModel(kind);
            if (!found) {
                CContinualRunner::singleton()->PostUserEvent(
                    [run = run] {
                        if (!isCurrent(run))
                            return;
                        RurerevMap& shown = *RurerevMap::getInstance();
                        const long first = lrand48();
                        const long second = lrand48();
                        shown.focusPos(0, nextFieldLook(shown.getCenterPos(), shown.getOwnCastlePos(),
                                                        kFieldSearchReach, first, second));
                    },
                    eEventPriority::Normal);
                return false;
            }
            engine::Widget* field = tapTargetOf(*found);
            if (!field) {
                finish();
                return false;
            }
            // The nearest field known may lie beyond the edge of the screen, where the player can neither see nor
            // tap it: the map is centred on it, and the search runs again once the objects there have come.
            if (const MapResourceModel* model = fieldOf(*found); model && !liesOnScreen(*field)) {
                lookAt(run, {static_cast<float>(model->getData().x), static_cast<float>(model->getData().y)});
                return false;
            }
            if (s_tutorialUI)
                s_tutorialUI->setCtrlFocus(field, file.c_str(), mask.c_str(), 0, 0, force != 0);
            map.setKeepMenuOnUpdate(true);
            field->setClickCallback([run = run, saved = field->getClickCallback()](engine::Widget* sender) {
                // Copied first: putting the saved callback back destroys this one.
                const engine::Widget::ClickCallback own = saved;
                sender->setClickCallback(own);
                own(sender);
                if (!isCurrent(run))
                    return;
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

engine::Vec2 nextFieldLook(engine::Vec2 centre, engine::Vec2 home, float reach, long first, long second)
{
    const engine::Vec2 nudged = nudgedMapCentre(centre, first, second);
    return nudged.distance(home) > reach ? home : nudged;
}
