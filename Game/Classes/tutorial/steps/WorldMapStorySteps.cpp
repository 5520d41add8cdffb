// The steps that stage the opening story on the world map and take the player back to the city: "StoryShowKindomMap"
// opens the map behind the clouds with the castles and territories of a story map, "StoryMoveKindomMap" moves the
// view to a tile, "StorySetMapMarch" puts scripted marches on the map, "StoryFollowMapMarch" keeps the view on one,
// "EnterMainCity" returns to the city and "MoveMainCityMap" moves or zooms the city's view. Each does its work at
// once; the ones that move the view may wait for it. Those that report their end name themselves, so that they take
// effect only as steps of a tutorial. A step that cannot act (no map or city to move, a tile or march id missing
// from the script) is passed over, so that the tutorial goes on instead of waiting for ever.

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "app/screens/SceneChangeUI.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/model/MapBaseModel.h"
#include "map/province/ProvinceMap.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/StoryScene.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

/// The story zoom is given for a screen of this height.
constexpr float kStoryDesignHeight = 720;
/// How many queued objects and marches a story scene shows at once.
constexpr int kStoryObjects = 300;
constexpr int kStoryMarches = 100;
constexpr double kDefaultFollowRatio = 0.667;

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

/// A step of the story that does its work at once and reports its end naming itself.
class StoryStep : public TutFunc_BaseFunc {
public:
    /// A view still moving or clouds still drifting for a step that has gone no longer end it.
    void clear() override { dropCallbacks(); }

protected:
    /// The step has done its work, or found nothing to act on.
    int finish()
    {
        markFinished();
        runner().Next(this);
        return 0;
    }
};

/// The content offset that puts the tile at the middle of the view at its zoom.
engine::Vec2 centringOffset(RurerevMap& map, const engine::ScrollView& view, StoryTile tile)
{
    const engine::Vec2 point =
        map.convertTileCoordToNodeCoord({static_cast<float>(tile.x), static_cast<float>(tile.y)});
    const float zoom = view.getZoomScale();
    const engine::Size half{view.getViewSize().width / 2, view.getViewSize().height / 2};
    return {half.width - point.x * zoom, half.height - point.y * zoom};
}

/// Moves the world map's view to a tile, at once, behind the clouds or over a time.
class TutFunc_StoryMoveKindomMap : public StoryStep {
public:
    void clear() override
    {
        if (s_tutorialUI)
            s_tutorialUI->unschedule(kMoveKey);
        StoryStep::clear();
    }

protected:
    static constexpr const char* kMoveKey = "storymove";

    int doNext() override
    {
        RurerevMap* map = RurerevMap::getInstance();
        engine::ScrollView* view = map->getScrollView();
        if (!view)
            return finish();
        view->getContainer()->stopActionByTag(RurerevMap::kFollowTag);
        const std::optional<StoryTile> tile = storyTile(tutorialAttribute(stepElement(), "pos"));
        if (!tile)
            return finish();
        const int wait = tutorialIntAttribute(stepElement(), "wait", 1);
        const double duration = tutorialDoubleAttribute(stepElement(), "duration", 1);

        const engine::Vec2 offset = centringOffset(*map, *view, *tile);
        // What stands on the tile (the realm's seat) is what the story shows there, among the castles around it.
        if (s_tutorialUI) {
            std::vector<engine::WeakRef<engine::Node>> parts;
            const RurerevMap::ObjInfo* seat = map->getObjectAtTile(tile->x, tile->y);
            if (seat && seat->model)
                parts.emplace_back(seat->model.get());
            std::vector<engine::WeakRef<engine::Node>> around;
            for (const auto& [id, object] : map->getObjects())
                if (&object != seat && object.model)
                    around.emplace_back(object.model.get());
            s_tutorialUI->setShownParts(std::move(parts), std::move(around));
        }

        markFinished();
        if (duration >= 0.0001) {
            view->setContentOffsetInDuration(offset, static_cast<float>(duration));
            if (wait == 0) {
                finish();
            } else if (s_tutorialUI) {
                // Timed on the mask rather than on the view, whose actions a touch on the map stops: the tutorial
                // went no further once the player had dragged the map while the story moved it. The view then
                // stands where the story leads, whatever the drag did to it.
                const StoryTile target = *tile;
                s_tutorialUI->scheduleOnce(kMoveKey, duration, guarded([this, target] {
                                               RurerevMap* shown = RurerevMap::getInstance();
                                               if (engine::ScrollView* moved = shown->getScrollView()) {
                                                   moved->stopScrolling();
                                                   moved->setContentOffset(centringOffset(*shown, *moved, target));
                                               }
                                               runner().Next(this);
                                           }));
            } else {
                view->runAction(engine::act::sequence(engine::act::delay(duration),
                                                      engine::act::call(guarded([this] { runner().Next(this); }))));
            }
        } else if (wait != 0) {
            SceneChangeUI::showUI(
                [offset] {
                    if (engine::ScrollView* shown = RurerevMap::getInstance()->getScrollView())
                        shown->setContentOffset(offset);
                },
                guarded([this] { runner().Next(this); }), true);
        } else {
            view->setContentOffset(offset);
            finish();
        }
        return 0;
    }
};

/// Puts the marches of its "march" elements on the world map, as if the server had sent them.
class TutFunc_StorySetMapMarch : public StoryStep {
protected:
    int doNext() override
    {
        CMSG_SYNC_MARCH message;
        for (const TiXmlElement* element = stepElement()->FirstChildElement("march"); element;
             element = element->NextSiblingElement("march")) {
            if (std::optional<StoryMarch> march = storyMarch(*element, ownId())) {
                message.marches.push_back(march->record);
                message.marchArmies.push_back(std::move(march->armies));
            }
        }
        if (!message.marches.empty()) {
            RurerevMap* map = RurerevMap::getInstance();
            map->onSyncMarch(message);
            map->processAllSyncInfo(kStoryMarches, true);
            for (const SMarchSyncInfo& march : message.marches)
                map->setMarchHidden(march.marchId, march.showFlag == 0);
        }
        return finish();
    }

private:
    static uint64_t ownId()
    {
        const PlayerUser* player = GetMainPlayer();
        return player ? static_cast<uint64_t>(player->getJovID()) : 0;
    }
};

/// Keeps the world map's view on a march.
class TutFunc_StoryFollowMapMarch : public StoryStep {
protected:
    int doNext() override
    {
        int id = 0;
        if (stepElement()->QueryIntAttribute("id", &id) != TIXML_SUCCESS)
            return finish();
        double ratio = kDefaultFollowRatio;
        if (stepElement()->QueryDoubleAttribute("ratio", &ratio) == TIXML_SUCCESS)
            ratio = std::clamp(ratio, 0.01, 1.0);
        RurerevMap* map = RurerevMap::getInstance();
        const auto marchId = static_cast<uint64_t>(static_cast<int64_t>(id));
        if (map->followMarch(marchId, static_cast<float>(ratio)))
            showTheArrival(*map, marchId);
        return finish();
    }

private:
    /// What stands on the tile, else on a tile beside it: a march to a castle ends at the edge of the castle's
    /// ground, a tile off the one it stands on.
    static const RurerevMap::ObjInfo* objectAround(const RurerevMap& map, int x, int y)
    {
        if (const RurerevMap::ObjInfo* onIt = map.getObjectAtTile(x, y))
            return onIt;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (const RurerevMap::ObjInfo* beside = map.getObjectAtTile(x + dx, y + dy))
                    return beside;
        return nullptr;
    }

    /// The words speak of the march and of the castle it heads for, which the view brings to the march as it
    /// arrives: they keep off both, and off the other castles in sight where they can.
    static void showTheArrival(RurerevMap& map, uint64_t marchId)
    {
        const MarchDisplay::Entry* march = map.getMarchById(marchId);
        if (!s_tutorialUI || !march || !march->model)
            return;
        const uint32_t target = march->model->getMarchInfo().targetTile;
        const RurerevMap::ObjInfo* goal =
            objectAround(map, static_cast<int>(target & 0xFFFF), static_cast<int>(target >> 16));
        std::vector<engine::WeakRef<engine::Node>> parts{march->model.get()};
        if (goal && goal->model)
            parts.emplace_back(goal->model.get());
        std::vector<engine::WeakRef<engine::Node>> around;
        for (const auto& [objectId, object] : map.getObjects())
            if (&object != goal && object.model)
                around.emplace_back(object.model.get());
        s_tutorialUI->setShownParts(std::move(parts), std::move(around));
        if (goal && goal->model)
            s_tutorialUI->setShownArrival(march->model.get(), goal->model.get());
    }
};

/// Leaves the world map for the city.
class TutFunc_EnterMainCity : public StoryStep {
protected:
    int doNext() override
    {
        markFinished();
        CMainUI* screen = CMainUI::_getDialog();
        if (!screen)
            return finish();
        screen->beforeEnterBigMap();
        if (SceneChangeUI::_getDialog()) {
            screen->enterMainCity({}, {});
            finish();
        } else {
            screen->enterMainCity({}, guarded([this] { runner().Next(this); }));
        }
        return 0;
    }
};

/// Moves or zooms the city's view, to a point or to a building's slot.
class TutFunc_MoveMainCityMap : public TutFunc_BaseFunc {
protected:
    int doNext() override
    {
        CMainCityUI* city = CMainCityUI::_getDialog();
        if (!city)
            return done();
        const TiXmlElement* element = stepElement();
        float time = static_cast<float>(tutorialDoubleAttribute(element, "time", 0));
        double zoom = 0;
        if (element->QueryDoubleAttribute("zoom", &zoom) == TIXML_SUCCESS)
            city->setScrollZoomScale(static_cast<float>(zoom), time);
        int index = 0;
        if (const char* pos = element->Attribute("pos")) {
            const std::vector<std::string> parts = splitStoryList(pos);
            if (parts.size() >= 2)
                city->moveScrollViewTo(std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr));
        } else if (element->QueryIntAttribute("index", &index) == TIXML_SUCCESS) {
            if (time < 0.001F)
                city->moveScrollViewToBuidlingWithOutAction(index);
            else
                city->moveScrollViewToBuidling(time, index, true);
            // The building the view is brought to is what the guide's words that follow speak of, until a step
            // points at a control.
            if (engine::Widget* building = city->getBuildingLay(index); building && s_tutorialUI)
                s_tutorialUI->setShownParts({building});
        }
        return done();
    }
};

/// Opens the world map behind the clouds at a tile, with the castles and territories of a story map, and leaves
/// the player under the mask to watch the story that follows.
class TutFunc_StoryShowKindomMap : public StoryStep {
protected:
    int doNext() override
    {
        markFinished();
        // Already there, the step has nothing to wait for.
        if (RurerevMap::getInstance()->isVisible()) {
            finish();
            return 1;
        }
        const TiXmlElement* element = stepElement();
        int mapId = 0;
        if (element->QueryIntAttribute("map", &mapId) != TIXML_SUCCESS)
            return 0;
        const std::optional<StoryTile> tile = storyTile(tutorialAttribute(element, "pos"));
        if (!tile)
            return 0;
        const auto scale = static_cast<float>(tutorialDoubleAttribute(element, "scale", 0));
        SceneChangeUI::showUI(guarded([mapId, tile = *tile, scale] { onCovered(mapId, tile, scale); }), guarded([this] {
                                  if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog())
                                      hud->setVisible(false);
                                  finish();
                              }),
                              true);
        return 1;
    }

private:
    static void onCovered(int mapId, StoryTile tile, float scale)
    {
        if (CMainCityUI::_getDialog())
            CMainCityUI::closeUI(true);
        if (ProvinceMap::_getDialog())
            ProvinceMap::closeUI();
        UIManager::singleton()->closeAllAutoCloseDialog(false);

        RurerevMap* map = RurerevMap::getInstance();
        map->show();
        map->initForTutorial();
        map->present();
        map->focusPos(-1, {static_cast<float>(tile.x), static_cast<float>(tile.y)});
        map->enableObjSyncInfoProcess();
        if (scale > 0.001F) {
            if (engine::ScrollView* view = map->getScrollView()) {
                view->stopAllActions();
                view->setZoomScale(scale * engine::Director::instance().getWinSize().height / kStoryDesignHeight);
            }
        }

        const std::optional<StoryObjects> objects = loadStoryMap(mapId);
        if (!objects)
            return;
        if (!objects->castles.castles.empty())
            map->onCastleEnterScene(objects->castles);
        if (!objects->dominions.dominions.empty())
            map->onDominionSync(objects->dominions);
        map->processAllSyncInfo(kStoryObjects, true);

        showStoryMask();
        if (CMainUI* screen = CMainUI::_getDialog()) {
            screen->showMainUI();
            screen->onClickShowOrCloseMainUI();
            CTutorialManager::singleton()->storyHidTheMainScreen();
        }
        if (CMapSwitchUI::_getDialog())
            CMapSwitchUI::closeUI();
    }
};

REGISTER_TUTORIAL_FUNCTION("StoryMoveKindomMap", TutFunc_StoryMoveKindomMap);
REGISTER_TUTORIAL_FUNCTION("StorySetMapMarch", TutFunc_StorySetMapMarch);
REGISTER_TUTORIAL_FUNCTION("StoryFollowMapMarch", TutFunc_StoryFollowMapMarch);
REGISTER_TUTORIAL_FUNCTION("EnterMainCity", TutFunc_EnterMainCity);
REGISTER_TUTORIAL_FUNCTION("MoveMainCityMap", TutFunc_MoveMainCityMap);
REGISTER_TUTORIAL_FUNCTION("StoryShowKindomMap", TutFunc_StoryShowKindomMap);

} // namespace
