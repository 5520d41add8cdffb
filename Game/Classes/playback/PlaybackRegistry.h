#pragma once

#include "base/core/DancerManager.h"

/// The tables that the battle video installs into the dancer manager: which components each dancer type gets, in
/// order, and how each component is made. The playback channel installs both when it is built.
void dancersInfoReginster(Core::DancerManager::DancerTypes& table);
void componentInfoRegister(Core::ComponentFactory& factory);
