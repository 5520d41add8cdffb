#pragma once

#include "Sandbox/server/StateBag.h"

#include <set>

namespace sandbox {

/// The tutorials that a player has finished or passed over.
struct TutorialsDone {
    std::set<int> ids;

    void fields(auto& io) { io(kept(ids)); }
};

} // namespace sandbox
