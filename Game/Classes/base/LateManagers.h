#pragma once

#include <string>
#include <vector>

/// Whether every manager is made at the start, as the one list of them makes them: one that a screen makes later on
/// its first use has dropped whatever the server sent it before. The start marks the moment its managers are made;
/// a manager made after that is named, in the log and to the check that holds the list whole. Main thread only.
namespace lateManagers {

/// The start has made its managers: one made from now on comes late.
void startMadeItsManagers();
/// A manager was made; `mangledName` is its type's, as `typeid` gives it.
void made(const char* mangledName);
/// The managers that came late since the last call, by their types' names.
std::vector<std::string> take();

} // namespace lateManagers
