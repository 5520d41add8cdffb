// The steps that reveal the main screen's buttons, open a city area, cover the screen with clouds, and let the player
// leave a tutorial by opening or closing a dialog: "DoOpenNewArea", "ShowMainButton", "ShowMainSideButton",
// "CloudBegin", "CloudEnd", "SkipWhenUIOpen" and "SkipWhenUIClose". Each class is registered under its script name
// and used only through it.

#include "UI/city/main/CMainUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "app/screens/SceneChangeUI.h"
#include "base/Logging.h"
#include "data/city/COpenAreaManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/TutFunc_BaseFunc.h"

#include <tinyxml.h>

#include <string_view>

namespace {

constexpr int kDefaultArea = 2;
constexpr const char* kOpenAreaDialog = "put_up";

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

void advance()
{
    runner().Next(nullptr);
}

/// Guides the opening of a city area, until it is open.
class TutFunc_DoOpenNewArea : public TutFunc_BaseFunc {
public:
    void execute(const TiXmlElement* element) override
    {
        m_areaId = kDefaultArea;
        element->Attribute("area_id", &m_areaId);
        TutFunc_BaseFunc::execute(element);
        MessageSubject::singleton()->registerListener<CMSG_OPEN_AREA_RETURN>(
            this, [](const CMSG_OPEN_AREA_RETURN&) { advance(); });
    }

    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
    }

protected:
    int doNext() override
    {
        if (COpenAreaManager::singleton()->isAreaOpened(m_areaId))
            return done();
        if (IBaseDialog* dialog = _findDialog(kOpenAreaDialog)) {
            setListenUI(dialog, {});
            return runStep("AtOpenNewArea");
        }
        setListenUI(nullptr, kOpenAreaDialog);
        return runStep("AtFirst");
    }

private:
    int m_areaId = kDefaultArea;
};

/// Adds a button to the bottom bar. While the game loads the bar keeps its page.
class TutFunc_ShowMainButton : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        int id = 0;
        if (element->QueryIntAttribute("id", &id) != TIXML_SUCCESS)
            return;
        runner().showBottomButton(id);
        advance();
    }
    void clear() override {}
};

/// Shows a side button by name; while the game loads it is only looked up.
class TutFunc_ShowMainSideButton : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* name = element->Attribute("btn_name");
        if (!name)
            return;
        if (CMainUI* screen = CMainUI::_getDialog())
            screen->addRightButton(name, !runner().isLoadPass());
        advance();
    }
    void clear() override {}
};

/// Closes the clouds over the screen and goes on once they are closed; advances stop waiting for them.
class TutFunc_CloudBegin : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        SceneChangeUI::showUI(
            [] {
                runner().setIgnoreSceneChange(true);
                advance();
            },
            [] {}, false);
    }
    void clear() override {}
};

class TutFunc_CloudEnd : public ITutorialFunction {
public:
    void execute(const TiXmlElement*) override
    {
        SceneChangeUI::closeUI();
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        runner().setIgnoreSceneChange(false);
        advance();
    }
    void clear() override {}
};

/// Ends the running tutorial when one of the named dialogs opens, until the runner's next event.
class TutFunc_SkipWhenUIOpen : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* names = element->Attribute("ui");
        if (!names || !*names) {
            stopWatching();
            advance();
            return;
        }
        std::string_view rest = names;
        for (;;) {
            const size_t comma = rest.find(',');
            const std::string name(rest.substr(0, comma));
            UIManager::singleton()->setOnAddUIEvent(name, this, [this](engine::Node*) {
                stopWatching();
                runner().SkipStep(0);
            });
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        runner().registerListener(this, [this](CTutorialManager::eEvent, const void*) { stopWatching(); });
        advance();
    }
    void clear() override {}

private:
    void stopWatching()
    {
        runner().unregisterListener(this);
        UIManager::singleton()->removeEvent(this);
    }
};

/// Ends the enclosing tutorial when the dialog leaves the screen; "disble" cancels such a watch.
class TutFunc_SkipWhenUIClose : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override
    {
        const char* name = element->Attribute("ui");
        if (!name) {
            LOG_ERROR("SkipWhenUIClose: lost argument 'ui'");
            return;
        }
        IBaseDialog* dialog = _findDialog(name);
        if (dialog) {
            int disable = 0;
            element->Attribute("disble", &disable);
            if (disable != 0) {
                dialog->setOnExitCallback(nullptr);
            } else {
                int id = 0;
                for (const TiXmlNode* parent = element->Parent(); parent; parent = parent->Parent()) {
                    if (const TiXmlElement* enclosing = parent->ToElement();
                        enclosing && std::string_view(enclosing->Value()) == "Tutorial") {
                        enclosing->Attribute("id", &id);
                        break;
                    }
                }
                dialog->setOnExitCallback([id] { runner().SkipStep(id); });
            }
        }
        advance();
    }
    void clear() override {}
};

REGISTER_TUTORIAL_FUNCTION("DoOpenNewArea", TutFunc_DoOpenNewArea);
REGISTER_TUTORIAL_FUNCTION("ShowMainButton", TutFunc_ShowMainButton);
REGISTER_TUTORIAL_FUNCTION("ShowMainSideButton", TutFunc_ShowMainSideButton);
REGISTER_TUTORIAL_FUNCTION("CloudBegin", TutFunc_CloudBegin);
REGISTER_TUTORIAL_FUNCTION("CloudEnd", TutFunc_CloudEnd);
REGISTER_TUTORIAL_FUNCTION("SkipWhenUIOpen", TutFunc_SkipWhenUIOpen);
REGISTER_TUTORIAL_FUNCTION("SkipWhenUIClose", TutFunc_SkipWhenUIClose);

} // namespace
