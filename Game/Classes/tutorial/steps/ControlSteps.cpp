// The steps that change a control of another screen without asking the player for anything: "SetVisible",
// "TouchEnable", "SetControl" (visibility, colour, opacity and place, at once or over time) and "PlayEffect". Each
// class is registered under its script name and used only through it.

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Widget.h"
#include "UI/framework/effects/IEffect.h"
#include "base/Logging.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/WidgetFinder.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using engine::Widget;

namespace {

/// Changes shorter than this are made at once.
constexpr double kShortestAnimation = 0.0001;

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

/// The control's screen and name, logged by the step's name when either is missing.
bool readTarget(const TiXmlElement* element, const char* step, std::string& ui, std::string& node)
{
    const char* uiName = element->Attribute("ui");
    const char* nodeName = element->Attribute("node");
    if (!uiName)
        LOG_SERIOUS("Tutorial %s: lost attribute 'ui'", step);
    if (!nodeName)
        LOG_SERIOUS("Tutorial %s: lost attribute 'node'", step);
    if (!uiName || !nodeName)
        return false;
    ui = uiName;
    node = nodeName;
    return true;
}

/// Shows or hides a control, once it is found; the step goes on at once.
class TutFunc_SetVisible : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        std::string ui;
        std::string node;
        if (readTarget(element, "SetVisible", ui, node)) {
            const bool visible = tutorialIntAttribute(element, "visible", 1) != 0;
            findWidgetAsync(ui, node, [visible](Widget* control) {
                if (control)
                    control->setVisible(visible);
            });
        }
        runner().Next(nullptr);
    }
    void clear() override {}
};

/// Switches a control's touch handling, and goes on once the control is found.
class TutFunc_TouchEnable : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        std::string ui;
        std::string node;
        if (!readTarget(element, "TouchEnable", ui, node)) {
            runner().Next(nullptr);
            return;
        }
        const bool enable = tutorialIntAttribute(element, "enable", 1) != 0;
        findWidgetAsync(ui, node, [enable](Widget* control) {
            if (control)
                control->setTouchEnabled(enable);
            runner().Next(nullptr);
        });
    }
    void clear() override {}
};

/// Reads "RRGGBB"; a component that is not there reads as 0.
engine::Color parseColor(const char* text)
{
    unsigned int channels[3] = {0, 0, 0};
    // NOLINTNEXTLINE(cert-err34-c): a short text leaves the components it lacks at 0
    std::sscanf(text, "%2X%2X%2X", &channels[0], &channels[1], &channels[2]);
    return {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2])};
}

/// Sets a control's visibility, colour, opacity and place, at once or over "time" seconds.
class TutFunc_SetControl : public TutFunc_BaseFunc {
protected:
    int doNext() override
    {
        using namespace engine::act;
        const TiXmlElement* element = stepElement();
        std::string ui;
        std::string node;
        if (!readTarget(element, "SetControl", ui, node))
            return done();
        // Only a control handed over while the finder runs counts: the answer is used right here.
        auto found = std::make_shared<engine::WeakRef<Widget>>();
        auto open = std::make_shared<bool>(true);
        findWidgetAsync(ui, node, [found, open](Widget* control) {
            if (*open)
                *found = control;
        });
        *open = false;
        Widget* control = found->get();
        if (!control)
            return 0;

        double seconds = 0;
        element->Attribute("time", &seconds);
        const bool animated = seconds > kShortestAnimation;
        int visible = 0;
        if (element->Attribute("visible", &visible))
            control->setVisible(visible != 0);
        if (const char* color = element->Attribute("color")) {
            const engine::Color tint = parseColor(color);
            if (animated)
                control->runAction(tintTo(seconds, tint));
            else
                control->setColor(tint);
        }
        int opacity = 0;
        if (element->Attribute("opacity", &opacity)) {
            const auto value = static_cast<uint8_t>(opacity & 0xFF);
            if (animated)
                control->runAction(fadeTo(seconds, value));
            else
                control->setOpacity(value);
        }
        if (const char* pos = element->Attribute("pos"); pos && std::strchr(pos, ',')) {
            const engine::Vec2 place(std::strtof(pos, nullptr), std::strtof(std::strchr(pos, ',') + 1, nullptr));
            if (animated)
                control->runAction(moveTo(seconds, place));
            else
                control->setPosition(place);
        }
        return done();
    }
};

/// Plays an effect on a control: a row of the effect table, a layout file, or both; "wait" goes on when it ends.
class TutFunc_PlayEffect : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        std::string ui;
        std::string node;
        const bool target = readTarget(element, "PlayEffect", ui, node);
        const int wait = tutorialIntAttribute(element, "wait", 0);
        const std::string timeline = element->Attribute("timeline") ? element->Attribute("timeline") : "";
        // The first effect to end finishes the step, when both are given.
        auto ended = std::make_shared<bool>(false);
        const auto onEnd = [wait, ended](IEffect*) {
            if (!wait || *ended)
                return;
            *ended = true;
            runner().Next(nullptr);
        };
        int effectId = 0;
        if (target && element->Attribute("effid", &effectId)) {
            findWidgetAsync(ui, node, [effectId, timeline, onEnd](Widget* control) {
                IEffect* effect =
                    IEffect::createFromID(effectId, control, timeline.empty() ? nullptr : timeline.c_str(), onEnd);
                if (control)
                    runner().keepGuideEffect(effect);
            });
        }
        if (const char* file = element->Attribute("file"); target && file) {
            findWidgetAsync(ui, node, [path = std::string(file), timeline, onEnd](Widget* control) {
                IEffect* effect = IEffect::create();
                effect->initFromFile(path, control);
                effect->doAutoPlay(timeline.empty() ? nullptr : timeline.c_str(), onEnd);
                if (control)
                    runner().keepGuideEffect(effect);
            });
        }
        if (!wait || !target)
            runner().Next(nullptr);
    }
    void clear() override {}
};

REGISTER_TUTORIAL_FUNCTION("SetVisible", TutFunc_SetVisible);
REGISTER_TUTORIAL_FUNCTION("TouchEnable", TutFunc_TouchEnable);
REGISTER_TUTORIAL_FUNCTION("SetControl", TutFunc_SetControl);
REGISTER_TUTORIAL_FUNCTION("PlayEffect", TutFunc_PlayEffect);

} // namespace
