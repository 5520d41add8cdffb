#pragma once

#include "Sandbox/server/Frame.h"
#include "base/IdKind.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

/// One shape of frames of a server that means harm, for one message: every 4- and 8-byte number never sent before,
/// kinds never sent before, texts as long as the frame lets them be, or the tables' ids under key ids never sent
/// before.
struct LevelSweepShape {
    std::string name;
    /// The next frame, each as full as the shape makes it; `next` is the first number not yet sent.
    std::function<sandbox::Frame(uint64_t& next)> frame;
    /// What the game holds after the last frame, against the bound its rules give; nothing when the memory bound says
    /// it all.
    std::function<void(const sandbox::Frame& last)> check;
};

/// A message of the headers, with the shapes of frames that the level sweep sends it in: those that its field list
/// gives (every list full of never-repeating ids, with known kinds and, where it holds a kind, with never-repeating
/// ones; with the tables' ids in every field that names them, where it names any; every text at the message's largest
/// size, where it holds a text), and those written for it.
struct SweptMessage {
    /// The header's name: the messages of one feature are swept together.
    const char* group;
    const char* name;
    uint16_t id;
    /// Made on first use, once the game has its tables.
    const std::vector<LevelSweepShape>& (*shapes)();
    /// The kinds of ids that its fields name (`idOf`), whose frames of known ids take them from their tables.
    std::set<IdKind> (*idKinds)();
};

/// Every message of the headers, in their order: the level sweep sends those that the game handles.
const std::vector<SweptMessage>& levelSweepMessages();
/// The headers' names, each once.
std::vector<std::string> levelSweepGroups();
/// The group's messages whose id is among `handled` (ascending, as the hub gives them).
std::vector<const SweptMessage*> handledMessagesOf(const std::string& group, const std::vector<uint16_t>& handled);

/// How many frames the sweep's test sends of each shape: 300, or what LEVEL_SWEEP_FRAMES says.
int levelSweepFramesAShape();
