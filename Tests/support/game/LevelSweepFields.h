#pragma once

#include "Tests/support/NeverRepeatingFrames.h"
#include "Tests/support/game/LevelSweepShapes.h"
#include "base/IdKind.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The shapes of the level sweep that a message's field list gives, for any message: those of the headers, and one
// that a test plants.

namespace levelsweep {

using Check = std::function<void(const sandbox::Frame&)>;

/// An eighth of the largest frame: a store that keeps what such frames bring, at least a few bytes of every number,
/// grows by tens of megabytes over the sweep all the same, and the game takes them eight times as fast.
constexpr size_t kFrameBytes = 8 * 1024;

/// A few ids of the table registered for the kind, spread over the ids that it holds: the rows that the frames of
/// known ids name by turns. Empty when no table holds the kind, or the one that does holds none; each kind's table is
/// asked once, when a frame first needs its ids, as the tables are read once the game has its content.
const std::vector<int64_t>& knownIdsOf(IdKind kind);

/// What is wrong with the kinds of ids that a message's fields name, a line each: a kind that no registered table
/// holds, or whose table holds no ids to name.
std::vector<std::string> kindsWithoutIds(const std::string& message, const std::set<IdKind>& kinds);

/// Frames of an eighth of the largest frame, or of the whole frame for a message whose smallest is larger; with
/// `knownIds`, every field that names a table's ids takes them from it.
template <class Message>
std::function<sandbox::Frame(uint64_t&)> fullFrames(Kinds kinds, KnownIds knownIds = {})
{
    return [eighth = FullFrames<Message>(kinds, kFrameBytes, knownIds),
            whole = FullFrames<Message>(kinds, wire::kMaxFrameSize, knownIds)](uint64_t& next) {
        sandbox::Frame frame = eighth(next);
        return frame.empty() ? whole(next) : frame;
    };
}

/// The ids of the registered tables, each kind's by turns from the first frame to the last: so a message of one
/// record names another row each frame, and a store keyed by the server's ids meets every row under new keys.
inline KnownIds tablesIdsByTurns()
{
    auto turns = std::make_shared<std::map<IdKind, size_t>>();
    return [turns](IdKind kind) -> std::optional<int64_t> {
        const std::vector<int64_t>& ids = knownIdsOf(kind);
        if (ids.empty())
            return std::nullopt;
        return ids[(*turns)[kind]++ % ids.size()];
    };
}

/// The frames of every text as long as the frame lets them be, each beginning with a number never sent before, and
/// every list with one element: a store that keeps its records' texts whole grows by a frame's bytes a record.
template <class Message>
class LongTextFrames {
public:
    sandbox::Frame operator()(uint64_t& next) const
    {
        if (m_bytes == 0)
            m_bytes = longestText();
        return filled(next, m_bytes);
    }

    /// Whether the message holds a text that its field list fills.
    static bool holdsAText()
    {
        uint64_t scratch = kScratchIds;
        return filled(scratch, 1).size() != filled(scratch, 64).size();
    }

private:
    static sandbox::Frame filled(uint64_t& next, size_t textBytes)
    {
        Message message;
        NeverRepeatingFiller filler(next, 1, Kinds::Known, textBytes);
        message.fields(filler);
        return message.toFrame();
    }

    /// The longest text that every text of the message may have for the frame to fit.
    static size_t longestText()
    {
        uint64_t scratch = kScratchIds;
        size_t fits = 1, fails = wire::kMaxFrameSize;
        while (fails - fits > 1) {
            const size_t middle = (fits + fails) / 2;
            (filled(scratch, middle).empty() ? fails : fits) = middle;
        }
        return fits;
    }

    static constexpr uint64_t kScratchIds = 3'000'000'000;
    mutable size_t m_bytes = 0;
};

/// Every shape that the message's field list gives: every list full of never-repeating ids with known kinds; again
/// with never-repeating kinds where it holds a kind; again with every field that names a table's ids (`idOf`) given
/// that table's ids, where it names any, the check then failing by name for a kind that no registered table holds;
/// and every text at the message's largest size, where it holds a text. `check` runs after each shape's last frame.
template <class Message>
std::vector<LevelSweepShape> fieldShapes(const std::string& name, const Check& check = {})
{
    std::vector<LevelSweepShape> all{{name, fullFrames<Message>(Kinds::Known), check}};
    if (FullFrames<Message>::namesKinds())
        all.push_back({name + "_NewKinds", fullFrames<Message>(Kinds::NeverRepeating), check});
    if (const std::set<IdKind> kinds = FullFrames<Message>::kindsNamed(); !kinds.empty()) {
        all.push_back({name + "_KnownIds", fullFrames<Message>(Kinds::Known, tablesIdsByTurns()),
                       [name, kinds, check](const sandbox::Frame& last) {
                           for (const std::string& wrong : kindsWithoutIds(name, kinds))
                               ADD_FAILURE() << wrong;
                           if (check)
                               check(last);
                       }});
    }
    if (LongTextFrames<Message>::holdsAText())
        all.push_back({name + "_LongTexts", LongTextFrames<Message>{}, check});
    return all;
}

} // namespace levelsweep
