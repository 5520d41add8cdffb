#pragma once

#include "Tests/support/game/Journey.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// What opening one dialog class showed.
struct DialogVisit {
    std::string name;
    /// It may decline its sample data and close at once.
    bool opened = false;
    /// From the show to the end of its first frame on the wall clock, without the stand-ins' polls before the frame:
    /// what the player waits, the game's waits (a sleep, a file's write) counted with its work.
    double seconds = 0;
    /// The same on the main thread's own processor clock, without the stand-ins' polls before the frame: what the
    /// game spent, which a busy machine does not stretch.
    double processorSeconds = 0;
    /// Of `seconds`, what the main thread spent in the disk's calls of the game's reads and writes (opening, writing,
    /// reading, flushing to the disk and renaming a file): a wait that a busy machine's disk stretches.
    double diskSeconds = 0;
    /// Nodes on screen after it closed beyond those before it opened.
    long nodesLeft = 0;
    /// Layouts, controls, pictures or texts that it looked for in vain.
    std::vector<std::string> missing;
};

/// Openers, by class name, for dialogs whose plain sample data cannot show them. Those whose layout is named in their
/// data have theirs already.
using DialogSamples = std::map<std::string, std::function<bool()>>;

/// Called while a dialog of the visit is open, after its first frame, with the nodes that its opening put on the
/// screen: each the top of a tree that was not there before.
using WhileOpen = std::function<void(const DialogVisit& visit, const std::vector<engine::Node*>& shown)>;

/// Opens every dialog class of the game in turn, each with plain sample data (as `DialogClass::openWithSample`
/// gives), draws its first frame and closes it, with whatever it opened in its turn. A new dialog joins by itself.
/// Those open before the visit, as the city's own screens, are not touched.
std::vector<DialogVisit> visitEveryDialog(Journey& journey, const DialogSamples& samples = {},
                                          const WhileOpen& whileOpen = {});

/// The nodes in the tree below `root`, itself included.
long countNodes(const engine::Node* root);
