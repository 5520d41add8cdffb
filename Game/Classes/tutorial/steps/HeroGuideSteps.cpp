// The guides through the hero screens: a hero's soul ("DoGuideHeroSoul"), the draws ("DoOneDraw", "DoTenDraw"), a
// hero's skill and soldier skill ("DoUpgradeHeroSkill", "DoUpgradeHeroTalent") and the roster until a hero is owned
// ("DoActivateHero"). Each looks at the open hero dialog, runs the children that the script writes for it, and looks
// again when the player opens or closes the next one.

#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/HeroShowUI.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/ClientSoldierInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/troops/CTrapManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/TutFunc_BaseFunc.h"
#include "tutorial/steps/CityWatches.h"

#include <tinyxml.h>

#include <memory>

namespace {

constexpr int kTavernSlot = 6;
constexpr double kPollSeconds = 0.1;
constexpr const char* kPollKey = "tut_check";

constexpr const char* kRoster = "hero_campsite";
constexpr const char* kDetail = "hero_interface";
constexpr const char* kSoul = "ui5_dragon";
constexpr const char* kSoulCheck = "ui5_dragon_5";
constexpr const char* kDrawResult = "e_ui_drow_hero_01";
constexpr const char* kDraw = "hero_draw";
constexpr const char* kSkillUpgrade = "hero_arms_up_1";
constexpr const char* kSoldierSkillUpgrade = "hero_arms_up_5";
constexpr const char* kNewHero = "e_ui_drow_hero_y";

/// The control that the dialog hands over while it is asked; null when it has none yet. A later answer is ignored.
engine::Widget* controlNow(IBaseDialog& dialog, const std::string& name)
{
    auto found = std::make_shared<engine::Widget*>(nullptr);
    auto asking = std::make_shared<bool>(true);
    dialog.getWidgetAsync(name, [found, asking](engine::Widget* widget) {
        if (*asking)
            *found = widget;
    });
    *asking = false;
    return *found;
}

bool isReady(const engine::Widget* control)
{
    return control->isVisible() && control->isEnabled();
}

/// Every 0.1 s until the control is visible and enabled; then the step goes on. The poll ends with the control.
void pollUntilReady(engine::Widget& control)
{
    control.schedule(kPollKey, kPollSeconds, [&control](float) {
        if (isReady(&control)) {
            control.unschedule(kPollKey);
            tutorialAdvance();
        }
    });
}

/// The owned heroes that have a record.
template <class Visit>
bool anyOwnedHero(Visit visit)
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    for (const int id : heroes.getActiveHeroID())
        if (const ClientHeroInfo* hero = heroes.getHeroInfoByID(id); hero && visit(*hero))
            return true;
    return false;
}

/// A hero guide that looks again whenever a hero's record comes from the server.
template <class Step>
class HeroRecordGuide : public Step {
public:
    void execute(const TiXmlElement* element) override
    {
        Step::execute(element);
        MessageSubject::singleton()->registerListener<CMSG_HERO_INFO>(this,
                                                                      [](const CMSG_HERO_INFO&) { tutorialAdvance(); });
    }

    void clear() override
    {
        Step::clear();
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
    }
};

/// Leads the player to give a hero a soul, until the heroes hold more than one.
class TutFunc_DoGuideHeroSoul : public HeroRecordGuide<TutFunc_BaseFunc> {
protected:
    int doNext() override
    {
        int souls = 0;
        anyOwnedHero([&](const ClientHeroInfo& hero) {
            souls += hero.embeddedSoulCount;
            return false;
        });
        if (souls > 1)
            return done();
        if (IBaseDialog* check = _findDialog(kSoulCheck)) {
            setListenUI(check, {});
            return runStep("AtSoulCheckUI");
        }
        if (IBaseDialog* soul = _findDialog(kSoul)) {
            engine::Widget* button = controlNow(*soul, "m_pBtnDetermine");
            if (button && isReady(button)) {
                setListenUI(soul, kDrawResult);
                return runStep("AtSoulUIButton");
            }
            if (button)
                pollUntilReady(*button);
            setListenUI(soul, kSoulCheck);
            return runStep("AtSoulUI");
        }
        if (IBaseDialog* detail = _findDialog(kDetail)) {
            engine::Widget* page = controlNow(*detail, "m_pLayerPage_3");
            if (page && isReady(page)) {
                setListenUI(detail, kSoul);
                return runStep("AtSelectSoul");
            }
            if (page)
                pollUntilReady(*page);
            setListenUI(detail, {});
            return runStep("AtHeroUI");
        }
        if (IBaseDialog* roster = _findDialog(kRoster)) {
            setListenUI(roster, kDetail);
            return runStep("AtGarrisonUI");
        }
        setListenUI(nullptr, kRoster);
        return runStep("AtFirst");
    }
};

/// Leads the player to a single hero draw at the tavern.
class TutFunc_DoOneDraw : public TutFunc_BaseFunc {
public:
    void clear() override
    {
        stopWatchingCityOpen();
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
    }

protected:
    int doNext() override
    {
        if (IBaseDialog* result = _findDialog(kDrawResult)) {
            setListenUI(result, {});
            return runStep("AtDrawResult");
        }
        // The fourth value of the draw state: the time of the next free gold draw, set once one has been drawn.
        if (HeroDataManager::singleton()->getClientDrawInfo().freeGoldDrawReadyTime >= 1)
            return done();
        if (IBaseDialog* draw = _findDialog(kDraw)) {
            setListenUI(draw, kDrawResult);
            return runStep("AtDrawUI");
        }
        if (selectedCitySlot() == kTavernSlot) {
            setListenUI(nullptr, kDraw);
            return runStep("AtMenu");
        }
        watchCityMenu(*this);
        watchCityOpen(*this);
        return runStep("AtFirst");
    }
};

/// Runs its children until the player owns or builds a trap; then it ends.
class TutFunc_DoTenDraw : public TutFunc_BaseFunc {
protected:
    int doNext() override
    {
        const CTrapManager& traps = *CTrapManager::singleton();
        if (traps.getAllTrapNum() > 0 || traps.getNowCreateNum() > 0)
            return done();
        return runStep("AtFirst");
    }
};

/// Leads the player to upgrade a hero's skill, until some hero's skill has grown.
class TutFunc_DoUpgradeHeroSkill : public TutFunc_BaseFunc {
public:
    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        ItemManager::singleton()->unBindCallback(this);
    }

protected:
    int doNext() override
    {
        if (anyOwnedHero([](const ClientHeroInfo& hero) { return hero.skillLevel > 1 || hero.skillExp > 0; }))
            return done();
        if (IBaseDialog* upgrade = _findDialog(kSkillUpgrade)) {
            setListenUI(upgrade, {});
            engine::Widget* ok = controlNow(*upgrade, "m_pBtnOk");
            if (ok && isReady(ok)) {
                ItemManager::singleton()->bindItemUseResultCallback(
                    this, [](const std::vector<int>&, const std::vector<int>&) { tutorialAdvance(); });
                return runStep("AtButtonOK");
            }
            if (ok)
                pollUntilReady(*ok);
            return runStep("AtSkillUI");
        }
        if (IBaseDialog* detail = _findDialog(kDetail)) {
            setListenUI(detail, kSkillUpgrade);
            return runDetailStep(*detail, "AtButtonSkill");
        }
        if (IBaseDialog* roster = _findDialog(kRoster)) {
            setListenUI(roster, kDetail);
            return runStep("AtGarrisonUI");
        }
        setListenUI(nullptr, kRoster);
        return runStep("AtMain");
    }

    /// The detail's skill page: its children when the page is ready, else the detail's, polling the page.
    int runDetailStep(IBaseDialog& detail, const char* whenReady)
    {
        engine::Widget* page = controlNow(detail, "m_pLayerPage_2");
        if (page && isReady(page))
            return runStep(whenReady);
        if (page)
            pollUntilReady(*page);
        return runStep("AtHeroUI");
    }
};

/// Leads the player to upgrade a hero's soldier skill, until one has passed level 1.
class TutFunc_DoUpgradeHeroTalent : public HeroRecordGuide<TutFunc_DoUpgradeHeroSkill> {
protected:
    int doNext() override
    {
        const bool grown = anyOwnedHero([](const ClientHeroInfo& hero) {
            for (const int level : hero.getSoldierInfo()->skillLevels)
                if (level > 1)
                    return true;
            return false;
        });
        if (grown)
            return done();
        if (IBaseDialog* upgrade = _findDialog(kSoldierSkillUpgrade)) {
            setListenUI(upgrade, {});
            return runStep("AtUpgradeTalent");
        }
        if (IBaseDialog* detail = _findDialog(kDetail)) {
            if (const auto* shown = dynamic_cast<const HeroInfoUI*>(detail); shown && !shown->canGrowASoldierSkill()) {
                // The player opened, before the guide began, the screen of a hero whose soldiers' skills cannot grow
                // yet (a hero of too few stars, whose upgrade button stays hidden, or one whose soldiers' building
                // stands too low, whose button only tells so): the guide closes it and leads him to the hero that it
                // is written for.
                setListenUI(detail, {});
                HeroInfoUI::closeUI();
                return 1;
            }
            setListenUI(detail, kSoldierSkillUpgrade);
            return runDetailStep(*detail, "AtButtonClick");
        }
        if (IBaseDialog* roster = _findDialog(kRoster)) {
            setListenUI(roster, kDetail);
            return runStep("AtGarrisonUI");
        }
        setListenUI(nullptr, kRoster);
        return runStep("AtMain");
    }
};

/// Leads the player to the roster until a given hero is owned.
class TutFunc_DoActivateHero : public TutFunc_BaseFunc {
public:
    void execute(const TiXmlElement* element) override
    {
        m_heroId = 0;
        element->QueryIntAttribute("HeroID", &m_heroId);
        TutFunc_BaseFunc::execute(element);
    }

    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        dropCallbacks();
        clearChild();
    }

protected:
    int doNext() override
    {
        if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId); hero && hero->isOwned)
            return done();
        if (const HeroShowUI* shown = HeroShowUI::_getDialog(); shown && shown->getHeroId() == m_heroId)
            return done();
        // The camp's children lead to the hero's call, but the player may call him in, or leave the camp, in his own
        // way (a tap that came before the guide's hand): the hero's show, or the camp's closing, has the step look
        // again, where it would wait for ever on a tap already made.
        if (IBaseDialog* roster = _findDialog(kRoster)) {
            setListenUI(roster, kNewHero);
            return runStep("AtHeroCamp");
        }
        UIManager::singleton()->setOnAddUIEvent(kNewHero, this, [](engine::Node* added) {
            if (dynamic_cast<IBaseDialog*>(added))
                CTutorialManager::singleton()->CheckAndLaunch();
        });
        return runStep("AtMain");
    }

private:
    int m_heroId = 0;
};

REGISTER_TUTORIAL_FUNCTION("DoGuideHeroSoul", TutFunc_DoGuideHeroSoul);
REGISTER_TUTORIAL_FUNCTION("DoOneDraw", TutFunc_DoOneDraw);
REGISTER_TUTORIAL_FUNCTION("DoTenDraw", TutFunc_DoTenDraw);
REGISTER_TUTORIAL_FUNCTION("DoUpgradeHeroSkill", TutFunc_DoUpgradeHeroSkill);
REGISTER_TUTORIAL_FUNCTION("DoUpgradeHeroTalent", TutFunc_DoUpgradeHeroTalent);
REGISTER_TUTORIAL_FUNCTION("DoActivateHero", TutFunc_DoActivateHero);

} // namespace
