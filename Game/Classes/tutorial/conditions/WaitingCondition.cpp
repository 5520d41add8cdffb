/*
 * Ties a waiting condition to the game's event sources and cuts it loose again. Listeners are
 * keyed by the condition's address, and their events reach the runner through the static recheck,
 * which needs no object. The destructor calls stopWaiting, so these sources keep no key to a
 * deleted condition.
 */
#include "tutorial/conditions/WaitingCondition.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "data/daily/TaskDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "playback/stage/DancerManagerChannel.h"
#include "tutorial/CTutorialManager.h"

WaitingCondition::~WaitingCondition()
{
    stopWaiting();
}

void WaitingCondition::recheck()
{
    CTutorialManager::singleton()->CheckAndLaunch();
}

void WaitingCondition::recheckOnMessage(uint16_t id)
{
    MessageSubject::singleton()->registerListener(id, this, [](const char*) { recheck(); });
}

void WaitingCondition::recheckOnDialog(const std::string& uiName)
{
    UIManager::singleton()->setOnAddUIEvent(uiName, this, [uiName](engine::Node* dialog) {
        if (auto* added = dynamic_cast<IBaseDialog*>(dialog); added && added->getUIName() == uiName)
            recheck();
    });
}

void WaitingCondition::stopWaiting()
{
    // Drops all five without tracking which were used; a subclass that registers with another
    // source needs it added here.
    MessageSubject::singleton()->unregisterListener(this);
    UIManager::singleton()->removeEvent(this);
    TaskDataManager::singleton()->onUnregisterCallback(this);
    HeroDataManager::singleton()->unRegisterHeroCountChanged(this);
    DancerManagerChannel::singleton()->unRegisterTutorialEvent(this);
}
