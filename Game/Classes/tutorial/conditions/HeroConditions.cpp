// The conditions about heroes: "HeroCount", "GetHero", "TenDrawMade" and "CanPayTenDraw". Each class is registered
// under its script name and used only through it.

#include "UI/framework/UIManager.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/draw/HeroDraws.h"
#include "app/frame/CContinualRunner.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "net/messages/hero.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

namespace {

class TutCond_HeroCount : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "count"))
            return 0;
        const auto wanted = static_cast<unsigned>(tutorialIntAttribute(element, "count"));
        if (HeroDataManager::singleton()->getActiveHeroID().size() >= wanted) {
            stopWaiting();
            return 1;
        }
        // The count changes in the middle of the hero messages; the check waits for the next pass.
        HeroDataManager::singleton()->registerHeroCountChanged(this, [](unsigned, unsigned) {
            CContinualRunner::singleton()->PostUserEvent([] { recheck(); }, eEventPriority::Normal);
        });
        return 0;
    }
};

class TutCond_GetHero : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "HeroID"))
            return 0;
        const int heroId = tutorialIntAttribute(element, "HeroID");
        // It keeps listening even once it holds, until it is deleted: for the new hero's dialog, and for the hero's
        // record, which a hero that comes without that dialog (a reward, a reconnect) brings alone.
        UIManager::singleton()->setOnAddUIEvent("e_ui_drow_hero_y", this, [](engine::Node*) { recheck(); });
        recheckOnMessage(CMSG_HERO_INFO::kId);
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
        if (hero && hero->isOwned)
            return 1;
        const HeroShowUI* shown = HeroShowUI::_getDialog();
        return shown && shown->getHeroId() == heroId ? 1 : 0;
    }
};

/// Whether the player has made a ten draw for its price today, as the server counts them: a tutorial started again
/// after its ten draw was paid for and drawn leads past it, instead of asking for another.
class TutCond_TenDrawMade : public WaitingCondition {
public:
    int check(const TiXmlElement*) override
    {
        if (HeroDataManager::singleton()->getClientDrawInfo().tenDrawsToday >= 1) {
            stopWaiting();
            return 1;
        }
        recheckOnMessage(CMSG_HERO_DRAW_EXTRA_INFO::kId);
        return 0;
    }
};

/// Whether the tavern offers the player its ten draws for their price: he holds the price, and no ticket for ten
/// draws, whose own button would stand in place of the price's. A guide to ten draws that he cannot pay would lead
/// him to a refusal and then wait for draws that never come.
class TutCond_CanPayTenDraw : public WaitingCondition {
public:
    int check(const TiXmlElement*) override
    {
        const ClientDrawInfo& draws = HeroDataManager::singleton()->getClientDrawInfo();
        if (drawTicketsHeld(DrawSize::Ten) < 1 && !lacksPrice(draws.tenDrawCostType, draws.tenDrawCost)) {
            stopWaiting();
            return 1;
        }
        recheckOnMessage(CMSG_HERO_DRAW_INFO::kId);
        return 0;
    }
};

REGISTER_TUTORIAL_CONDITION("HeroCount", TutCond_HeroCount);
REGISTER_TUTORIAL_CONDITION("TenDrawMade", TutCond_TenDrawMade);
REGISTER_TUTORIAL_CONDITION("CanPayTenDraw", TutCond_CanPayTenDraw);
REGISTER_TUTORIAL_CONDITION("GetHero", TutCond_GetHero);

} // namespace
