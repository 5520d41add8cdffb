// The steps that put the tutorial's own layouts on the overlay, change and animate them, wait and take them away
// again: "LoadFile", "PlayFile", "Delay" and "ClosePlay". Each class is registered under its script name and used
// only through it.

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/text/BBRichText.h"
#include "base/Logging.h"
#include "config/text/TextConfigManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScriptAttributes.h"

#include <tinyxml.h>

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

using UIParam = CTutorialOverlay::UIParam;

/// Changes shorter than this are made at once.
constexpr double kLeastAnimatedTime = 0.0001;
constexpr const char* kDelayKey = "delay";

void advance()
{
    CTutorialManager::singleton()->Next(nullptr);
}

void openMask()
{
    if (!s_tutorialUI)
        CTutorialUI::showUI(true);
}

/// A text goes to the control's rich-text child once the control has one; the first text with mark-up makes it.
void setTextOnControl(const std::string& textId, engine::Node* control)
{
    auto* label = dynamic_cast<engine::Text*>(control);
    if (!label)
        return;
    const TextInfo& entry = TextConfigManager::singleton()->getConfig(textId);
    auto* rich = dynamic_cast<BBRichText*>(label->getChildByTag(CTutorialOverlay::kRichTextTag));
    if (!rich) {
        if (entry.text.AsStdString().find('[') == std::string::npos) {
            entry.applyTo(label);
            label->setVisible(true);
            return;
        }
        rich = BBRichText::create();
        const engine::Vec2 anchor = label->getAnchorPoint();
        const engine::Size size = label->getContentSize();
        // It starts in the label's own look, which the text's style and mark-up then change.
        rich->setFontName(label->getFontName());
        rich->setFontSize(label->getFontSize());
        rich->setFontColor(label->getTextColor());
        rich->setSizeFollowsContent(false);
        rich->setAnchorPoint(anchor);
        rich->setPosition(anchor.x * size.width, anchor.y * size.height);
        label->addChild(rich, 0, CTutorialOverlay::kRichTextTag);
        label->setString("");
        // A layout label passes its colour on to its children, which would darken every colour of the mark-up with
        // it; the rich text has taken that colour as its own.
        label->setTextColor(engine::kWhite);
    }
    applyTextStyle(*rich, entry, entry.text);
    rich->setContentSize(label->getContentSize());
    label->setVisible(true);
}

/// Six hexadecimal digits, red, green and blue; digits that are missing count as 0.
engine::Color parseColor(const char* text)
{
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    std::sscanf(text, "%2X%2X%2X", &red, &green, &blue); // NOLINT(cert-err34-c): a short colour leaves zeros
    return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

/// The colour, opacity and position changes of a "SetControl" command, in that order.
void addControlChanges(const TiXmlElement* command, const std::string& name, std::vector<UIParam>& changes)
{
    double seconds = 0;
    command->QueryDoubleAttribute("time", &seconds);
    const bool animated = seconds > kLeastAnimatedTime;
    if (const char* color = command->Attribute("color")) {
        changes.push_back(
            {name, color, [seconds, animated](const std::string&, const std::string& value, engine::Node* control) {
                 const engine::Color tint = parseColor(value.c_str());
                 if (animated)
                     control->runAction(engine::act::tintTo(seconds, tint));
                 else
                     control->setColor(tint);
             }});
    }
    if (command->Attribute("opacity")) {
        // Taken modulo 256, as an 8-bit opacity wraps.
        const auto opacity = static_cast<uint8_t>(tutorialIntAttribute(command, "opacity"));
        changes.push_back(
            {name, {}, [seconds, animated, opacity](const std::string&, const std::string&, engine::Node* control) {
                 if (animated)
                     control->runAction(engine::act::fadeTo(seconds, opacity));
                 else
                     control->setOpacity(opacity);
             }});
    }
    if (const char* pos = command->Attribute("pos")) {
        float x = 0;
        float y = 0;
        if (std::sscanf(pos, "%f,%f", &x, &y) == 2) { // NOLINT(cert-err34-c): fewer than two numbers do nothing
            changes.push_back(
                {name, pos, [seconds, animated, x, y](const std::string&, const std::string&, engine::Node* control) {
                     if (animated)
                         control->runAction(engine::act::moveTo(seconds, {x, y}));
                     else
                         control->setPosition(x, y);
                 }});
        }
    }
}

/// The changes that a "PlayFile" step's command children ask for, in document order. The elements stay with the
/// loaded script, so a change may keep one.
std::vector<UIParam> buildChanges(const TiXmlElement* step, int id)
{
    std::vector<UIParam> changes;
    for (const TiXmlElement* command = step->FirstChildElement(); command; command = command->NextSiblingElement()) {
        const std::string_view kind = command->Value();
        const char* ctrl = command->Attribute("ctrl");
        if (kind == "SetText") {
            const char* tid = command->Attribute("tid");
            if (tid && ctrl)
                changes.push_back({ctrl, tid, [](const std::string&, const std::string& value, engine::Node* control) {
                                       setTextOnControl(value, control);
                                   }});
        } else if (kind == "SetVisible") {
            if (ctrl)
                changes.push_back({ctrl, std::to_string(tutorialIntAttribute(command, "visible", 1)),
                                   [](const std::string&, const std::string& value, engine::Node* control) {
                                       control->setVisible(value != "0");
                                   }});
        } else if (kind == "SetImage") {
            const char* tid = command->Attribute("tid");
            if (tid && ctrl)
                changes.push_back({ctrl, tid, [](const std::string&, const std::string& value, engine::Node* control) {
                                       if (auto* image = dynamic_cast<engine::ImageView*>(control))
                                           image->setPicture(value);
                                   }});
        } else if (kind == "Clear") {
            if (ctrl)
                changes.push_back({ctrl, {}, [](const std::string&, const std::string&, engine::Node* control) {
                                       control->removeChildByTag(CTutorialOverlay::kModelTag);
                                   }});
        } else if (kind == "LoadModel") {
            if (const char* parent = command->Attribute("parent"))
                changes.push_back(
                    {parent, {}, [command, id](const std::string&, const std::string&, engine::Node* control) {
                         control->removeChildByTag(CTutorialOverlay::kModelTag);
                         if (CTutorialOverlay* overlay = CTutorialOverlay::_getDialog())
                             overlay->loadModel(command, id);
                     }});
        } else if (kind == "SetControl") {
            if (ctrl)
                addControlChanges(command, ctrl, changes);
        }
    }
    return changes;
}

/// A step whose callbacks may come after the runner has dropped it. Each use gets a new number; a callback of an
/// earlier use finds the number changed and does nothing.
class WatchingStep : public ITutorialFunction {
protected:
    unsigned beginUse() { return ++m_use; }
    void endUse() { ++m_use; }
    bool isCurrent(unsigned use) const { return use == m_use; }

private:
    unsigned m_use = 0;
};

/// Puts a tutorial layout, and the models of its "Model" children, on the overlay.
class TutFunc_LoadFile : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* file = element->Attribute("file");
        if (!file) {
            LOG_ERROR("Tutorial LoadFile: lost attribute 'file'");
            return;
        }
        CTutorialOverlay::showUI(true, {.id = tutorialIntAttribute(element, "id"), .file = file, .models = element});
        advance();
    }
    void clear() override {}
};

/// Changes a loaded file's controls and plays one of its animations; it may wait for the animation's end or a tap.
class TutFunc_PlayFile : public WatchingStep {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* timeline = element->Attribute("timeline");
        const int id = tutorialIntAttribute(element, "id");
        std::vector<UIParam> changes = buildChanges(element, id);
        // A use that a guide left waiting (it looked again, or ended, and ran this step anew) takes its tap and end
        // with it: its tap would go on with nothing, and the overlay would take every touch.
        leaveUse();
        m_waitForTouch = tutorialIntAttribute(element, "wait_for_touch");
        m_waitForDone = tutorialIntAttribute(element, "wait_for_done");
        // Whichever comes first of the animation's end and a tap ends the step and disarms the other.
        const unsigned use = beginUse();
        const auto finish = [this, use, id] {
            if (!isCurrent(use))
                return;
            m_waitForTouch = 0;
            m_armed = false;
            advance();
            disarm(id);
        };
        CTutorialOverlay::ShowData play{.id = id, .play = true, .animation = timeline, .changes = std::move(changes)};
        if (m_waitForDone != 0)
            play.done = finish;
        if (m_waitForTouch != 0)
            play.onTap = finish;
        m_armedId = id;
        m_armed = m_waitForDone != 0 || m_waitForTouch != 0;
        if (!CTutorialOverlay::showUI(true, play))
            return;
        // The advance is posted, so the animation starts before the next step runs.
        if (m_waitForDone == 0 && m_waitForTouch == 0)
            advance();
    }

    /// A step that waits for a tap holds only while the mask is up.
    int next() override { return s_tutorialUI && m_waitForTouch != 0 ? 1 : 0; }

    void clear() override
    {
        // A dropped step's tap and end no longer go on with whatever step comes after it.
        leaveUse();
        endUse();
    }

    void leave() override
    {
        leaveUse();
        m_waitForTouch = 0;
    }

private:
    void leaveUse()
    {
        if (std::exchange(m_armed, false))
            disarm(m_armedId);
    }

    static void disarm(int id)
    {
        if (CTutorialOverlay* overlay = CTutorialOverlay::_getDialog()) {
            overlay->setTouchUpFunc(nullptr);
            overlay->clearPlayDoneEvent(id);
        }
    }

    int m_waitForTouch = 0;
    int m_waitForDone = 0;
    int m_armedId = 0;
    /// The tap or the end that the current use waits for is still set on the overlay.
    bool m_armed = false;
};

/// Waits a number of seconds under the mask.
class TutFunc_Delay : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        openMask();
        double seconds = 0;
        if (element->QueryDoubleAttribute("time", &seconds) != TIXML_SUCCESS) {
            LOG_ERROR("Tutorial-Delay: lost attribute 'time'");
            return;
        }
        m_waiting = true;
        if (s_tutorialUI)
            s_tutorialUI->scheduleOnce(kDelayKey, seconds, [this] {
                m_waiting = false;
                advance();
            });
    }
    int next() override { return m_waiting ? 1 : 0; }
    void clear() override
    {
        if (s_tutorialUI)
            s_tutorialUI->unschedule(kDelayKey);
        m_waiting = false;
    }

private:
    bool m_waiting = false;
};

/// Takes a file off the overlay, after its closing animation when it names one.
class TutFunc_ClosePlay : public WatchingStep {
public:
    void execute(const TiXmlElement* element) override
    {
        openMask();
        const int id = tutorialIntAttribute(element, "id");
        CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
        if (const char* timeline = element->Attribute("timeline")) {
            if (!overlay)
                return;
            const unsigned use = beginUse();
            overlay->playFile(
                timeline, {},
                [this, use, id] {
                    if (CTutorialOverlay* open = CTutorialOverlay::_getDialog()) {
                        open->setTouchUpFunc(nullptr);
                        open->closePlay(id);
                    }
                    if (isCurrent(use))
                        advance();
                },
                id);
            return;
        }
        if (overlay)
            overlay->closePlay(id);
        advance();
    }
    void clear() override { endUse(); }
};

REGISTER_TUTORIAL_FUNCTION("LoadFile", TutFunc_LoadFile);
REGISTER_TUTORIAL_FUNCTION("PlayFile", TutFunc_PlayFile);
REGISTER_TUTORIAL_FUNCTION("Delay", TutFunc_Delay);
REGISTER_TUTORIAL_FUNCTION("ClosePlay", TutFunc_ClosePlay);

} // namespace
