#pragma once

#include <set>

namespace sandbox {

/// The tutorials that a player has finished or passed over.
struct TutorialsDone {
    std::set<int> ids;
};

} // namespace sandbox
