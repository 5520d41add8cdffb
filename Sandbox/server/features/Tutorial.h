#pragma once

#include "Sandbox/server/StateBag.h"

#include <optional>
#include <set>

namespace sandbox {

class Server;

/// The tutorials that a player has finished or passed over: only tutorials of the script.
struct TutorialsDone {
    static constexpr KeptName kKeptName{"tutorials done", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::set<int> ids;

    void fields(auto& io) { io(kept(ids)); }
};

/// The ids of the tutorials in the script that the game plays, read from the sample content when first asked for.
/// A test that gives the game a script of its own gives the server its ids here too.
struct TutorialScript {
    static constexpr bool kKept = false;

    std::optional<std::set<int>> ids;
};

/// The ids of the script's tutorials; none when the script cannot be read.
const std::set<int>& tutorialScriptIds(Server& server);

} // namespace sandbox
