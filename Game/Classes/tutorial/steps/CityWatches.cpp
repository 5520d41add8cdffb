/*
 * Ties guide steps to the city screen by wrapping their callbacks in the calling step's
 * `CallbackOwner`. The screen is looked up afresh on each call; without one, queries give 0 or
 * false, and menu and poll calls do nothing. The open watch is set on the class, so it needs no
 * city yet.
 */
#include "tutorial/steps/CityWatches.h"

#include "Engine/scene/Director.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "base/CallbackOwner.h"
#include "tutorial/CTutorialManager.h"

namespace {

constexpr double kPollSeconds = 0.3;

} // namespace

void tutorialAdvance()
{
    CTutorialManager::singleton()->Next(nullptr);
}

int selectedCitySlot()
{
    const CMainCityUI* city = CMainCityUI::_getDialog();
    return city ? city->getSelectedBuilding() : 0;
}

void closeCityMenu()
{
    if (CMainCityUI* city = CMainCityUI::_getDialog())
        city->closeMenu();
}

bool cityShowsAMark()
{
    const engine::Node* scene = engine::Director::instance().getRunningScene();
    // Searches the whole running scene, so a mark outside the city's own nodes counts too.
    return CMainCityUI::_getDialog() && scene && scene->findDescendant(kGuideMarkName) != nullptr;
}

void watchCityMenu(const CallbackOwner& owner)
{
    CMainCityUI* city = CMainCityUI::_getDialog();
    if (!city)
        return;
    city->setPopMenuShownCallback(owner.guarded([&owner](ModelPopMenu* menu) {
        if (menu && !menu->getChildren().empty())
            menu->getChildren().front()->setOnExitCallback(owner.guarded([] { tutorialAdvance(); }));
        // Cleared before the advance, so that a menu watch set during the advance is not wiped.
        if (CMainCityUI* shown = CMainCityUI::_getDialog())
            shown->setPopMenuShownCallback(nullptr);
        tutorialAdvance();
    }));
}

void watchCityOpen(const CallbackOwner& owner)
{
    CMainCityUI::regOnOpenEvent(owner.guarded([] { tutorialAdvance(); }));
}

void stopWatchingCityOpen()
{
    CMainCityUI::regOnOpenEvent(nullptr);
}

void startCityPoll(const std::string& key, const CallbackOwner& owner, std::function<void()> poll)
{
    CMainCityUI* city = CMainCityUI::_getDialog();
    // A key already running keeps its first `poll`; the new one is dropped.
    if (!city || city->isScheduled(key))
        return;
    city->schedule(key, kPollSeconds, owner.guarded([poll = std::move(poll)](float) { poll(); }));
}

void stopCityPoll(const std::string& key)
{
    if (CMainCityUI* city = CMainCityUI::_getDialog())
        city->unschedule(key);
}
