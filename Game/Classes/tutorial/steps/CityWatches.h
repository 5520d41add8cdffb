#pragma once

#include <functional>
#include <string>

class CallbackOwner;

// What the guide steps watch on the city screen. Every callback is kept under its step's lifetime, so that a step
// that has been cleared (and dropped its callbacks) is never advanced by a watch it left behind.

/// The name of what "FocusControl" lays over a control that the player may use in his own time.
inline constexpr const char* kGuideMarkName = "__focus_node";

/// Asks the runner for an advance.
void tutorialAdvance();
/// The slot whose ring menu the city shows; 0 when none is open or there is no city screen.
int selectedCitySlot();
/// Closes the ring menu that the city shows, if any.
void closeCityMenu();
/// When the player opens a building's ring menu the step looks again, and again when that menu goes. Without a city
/// screen nothing is watched.
void watchCityMenu(const CallbackOwner& owner);
/// The step looks again each time the city screen is shown.
void watchCityOpen(const CallbackOwner& owner);
/// Forgets the open watch.
void stopWatchingCityOpen();
/// Whether the city screen holds a control that a guide has marked.
bool cityShowsAMark();
/// Runs `poll` on the city screen every 0.3 s under `key`, unless that key already runs there.
void startCityPoll(const std::string& key, const CallbackOwner& owner, std::function<void()> poll);
void stopCityPoll(const std::string& key);
