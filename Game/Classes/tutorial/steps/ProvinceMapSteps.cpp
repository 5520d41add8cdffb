// The steps that tell a story on the province map: "StoryShowProvinceMap" opens it behind the clouds with a scene of
// the story file, "StoryMoveProvinceMap" scrolls to a territory, "StoryZoomProvinceMap" zooms,
// "StorySetProvinceMapName" names a territory or shows and hides all names, and "StorySetProvinceMapBanner" puts a
// banner on a territory. The player watches under the mask; a step that changes the picture over a time may hold the
// story until it is done.

#include "Engine/actions/Actions.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/TextureCache.h"
#include "UI/framework/WidgetUtils.h"
#include "app/screens/SceneChangeUI.h"
#include "base/SSString.h"
#include "config/dominion/CDominionConfig.h"
#include "config/text/TextConfigManager.h"
#include "map/province/ProvinceMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/StoryScene.h"

#include <tinyxml.h>

namespace {

/// The key under which a step's wait is scheduled on the mask.
constexpr const char* kDelayKey = "delay";
/// Names and banners change over their own fade; the story waits this long for them.
constexpr double kFadeWait = 0.5;

/// The territory's icon, name and banner, which the guide's words keep off once the story has moved the view there
/// or changed its banner or name; `besides` keeps what the story showed before in sight too.
void showTerritory(const ProvinceMap& map, int id, bool besides = false)
{
    CTutorialUI* mask = CTutorialUI::_getDialog();
    if (!mask)
        return;
    std::vector<engine::WeakRef<engine::Node>> parts;
    if (besides)
        parts = mask->getShownParts();
    if (engine::Node* icons = map.getIconLayer())
        if (engine::Node* icon = icons->getChildByTag(id))
            parts.emplace_back(icon);
    if (const auto found = map.getDominionNodes().find(id); found != map.getDominionNodes().end())
        for (engine::Node* part : {found->second.name, found->second.banner})
            if (part)
                parts.emplace_back(part);
    mask->setShownParts(std::move(parts));
}

/// A step on the province map that ends at once or, when asked to wait, after its change has played.
class ProvinceStoryStep : public TutFunc_BaseFunc {
public:
    void clear() override
    {
        if (CTutorialUI* mask = CTutorialUI::_getDialog())
            mask->unschedule(kDelayKey);
    }

protected:
    /// Ends the step after `delay` seconds when the change takes longer than `threshold` and the step waits for it.
    int finishAfter(double time, double threshold, int wait, double delay)
    {
        markFinished();
        CTutorialUI* mask = CTutorialUI::_getDialog();
        if (time > threshold && wait != 0 && mask) {
            mask->scheduleOnce(kDelayKey, delay, guarded([this] { CTutorialManager::singleton()->Next(this); }));
            return 1;
        }
        CTutorialManager::singleton()->Next(this);
        return 0;
    }
};

/// Opens the province map behind the clouds, bare but for a scene of the story, centred on a territory.
class TutFunc_StoryShowProvinceMap : public TutFunc_BaseFunc {
protected:
    int doNext() override
    {
        int scene = 0;
        int id = 0;
        if (stepElement()->QueryIntAttribute("scene", &scene) != TIXML_SUCCESS ||
            stepElement()->QueryIntAttribute("id", &id) != TIXML_SUCCESS)
            return 0;
        if (ProvinceMap* shown = ProvinceMap::_getDialog()) {
            shown->initDominionInfo(scene);
            shown->moveDominionToCenter(static_cast<unsigned>(id), 0);
            showTerritory(*shown, id);
            // Already open, there is nothing to wait for.
            markFinished();
            CTutorialManager::singleton()->Next(this);
            return 1;
        }
        // The whole picture is loaded before the clouds open on it.
        engine::TextureCache::instance().setLoadASync(false);
        SceneChangeUI::showEndUI(guarded([this] {
            engine::TextureCache::instance().setLoadASync(true);
            CTutorialManager::singleton()->Next(this);
        }));
        const auto scale = static_cast<float>(tutorialDoubleAttribute(stepElement(), "scale", 1));
        showStoryMask();
        const ProvinceMap::Story story{.scale = scale, .scene = scene, .dominion = static_cast<unsigned>(id)};
        if (!ProvinceMap::showUI(false, {.storyFlag = 0, .story = story}))
            return 0;
        showTerritory(*ProvinceMap::_getDialog(), id);
        markFinished();
        return 0;
    }
};

class TutFunc_StoryMoveProvinceMap : public ProvinceStoryStep {
protected:
    int doNext() override
    {
        ProvinceMap* map = ProvinceMap::_getDialog();
        int id = 0;
        if (!map || stepElement()->QueryIntAttribute("id", &id) != TIXML_SUCCESS)
            return 0;
        const double duration = tutorialDoubleAttribute(stepElement(), "duration", 1);
        map->moveDominionToCenter(static_cast<unsigned>(id), static_cast<float>(duration));
        showTerritory(*map, id);
        return finishAfter(duration, 0.00001, tutorialIntAttribute(stepElement(), "wait", 0), duration);
    }
};

class TutFunc_StoryZoomProvinceMap : public ProvinceStoryStep {
protected:
    int doNext() override
    {
        ProvinceMap* map = ProvinceMap::_getDialog();
        double scale = 0;
        if (!map || stepElement()->QueryDoubleAttribute("scale", &scale) != TIXML_SUCCESS)
            return 0;
        const double duration = tutorialDoubleAttribute(stepElement(), "duration", 1);
        map->setZoomScale(static_cast<float>(scale), static_cast<float>(duration));
        return finishAfter(duration, 0.00001, tutorialIntAttribute(stepElement(), "wait", 0), duration);
    }
};

/// Names one territory, with a league's short name before it, or shows or hides every name.
class TutFunc_StorySetProvinceMapName : public ProvinceStoryStep {
protected:
    int doNext() override
    {
        ProvinceMap* map = ProvinceMap::_getDialog();
        if (!map)
            return 0;
        const TiXmlElement* element = stepElement();
        const double fade = tutorialDoubleAttribute(element, "fade", 0.5);
        const char* id = element->Attribute("id");
        const char* shortName = element->Attribute("shortname");
        if (id && shortName) {
            const DominionInfo* row = CDominionConfig::singleton()->getConfig(SSString::toInteger(id));
            std::string name = row ? TextConfigManager::singleton()->getText(row->TID).AsStdString() : std::string();
            if (*shortName)
                name = SSStringForUI("({1})").format(shortName).AsStdString() + name;
            map->getWidgetAsync(std::string("name/") + id, [name](engine::Node* label) {
                if (label)
                    setString(label, name);
            });
            showTerritory(*map, SSString::toInteger(id), true);
        } else {
            map->setNameVisible(tutorialIntAttribute(element, "visible", 1) != 0, static_cast<float>(fade));
        }
        return finishAfter(fade, 0.0001, tutorialIntAttribute(element, "wait", 1), kFadeWait);
    }
};

/// Puts a banner on a territory, in place of what it showed, at once or cross-faded.
class TutFunc_StorySetProvinceMapBanner : public ProvinceStoryStep {
protected:
    int doNext() override
    {
        ProvinceMap* map = ProvinceMap::_getDialog();
        const char* id = stepElement()->Attribute("id");
        const char* banner = stepElement()->Attribute("banner");
        if (!map || !id || !banner)
            return 0;
        const double fade = tutorialDoubleAttribute(stepElement(), "fade", 0);
        showTerritory(*map, SSString::toInteger(id), true);
        map->getWidgetAsync(std::string("banner/") + id, [fade, picture = std::string(banner)](engine::Node* holder) {
            if (!holder)
                return;
            if (fade > 0.0001) {
                if (!holder->getChildren().empty())
                    holder->getChildren().front()->runAction(
                        engine::act::sequence(engine::act::fadeOut(fade), engine::act::removeSelf()));
            } else {
                holder->removeAllChildren();
            }
            auto* sprite = engine::create<engine::Sprite>(picture);
            if (!sprite)
                return;
            holder->addChild(sprite);
            if (fade > 0.0001) {
                sprite->setOpacity(0);
                sprite->runAction(engine::act::fadeIn(fade));
            }
        });
        return finishAfter(fade, 0.0001, tutorialIntAttribute(stepElement(), "wait", 0), kFadeWait);
    }
};

REGISTER_TUTORIAL_FUNCTION("StoryShowProvinceMap", TutFunc_StoryShowProvinceMap);
REGISTER_TUTORIAL_FUNCTION("StoryMoveProvinceMap", TutFunc_StoryMoveProvinceMap);
REGISTER_TUTORIAL_FUNCTION("StoryZoomProvinceMap", TutFunc_StoryZoomProvinceMap);
REGISTER_TUTORIAL_FUNCTION("StorySetProvinceMapName", TutFunc_StorySetProvinceMapName);
REGISTER_TUTORIAL_FUNCTION("StorySetProvinceMapBanner", TutFunc_StorySetProvinceMapBanner);

} // namespace
