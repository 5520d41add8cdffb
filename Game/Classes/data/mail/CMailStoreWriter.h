#pragma once

#include <cstddef>
#include <functional>
#include <memory>

class CMailDBUtil;

/// Runs the mail store's writes on a thread of their own, one after another in the order they were asked for, so
/// that no frame waits for the disk. A read runs on the thread that asks, once every write asked for before it has
/// run, and so sees them all. Each use opens the store's file and closes it after.
///
/// A write that the file refuses (a full or failing disk, a file that may only be read) waits, with those refused
/// after it, and they go first, in their order, at the next use of the file: the newest kMostWaiting of them are
/// kept. The log says once when writing begins to fail, with why, and once when it works again, with how many
/// waited and how many of the oldest went unwritten.
class CMailStoreWriter {
public:
    using Use = std::function<void(CMailDBUtil&)>;

    /// At most this many refused writes wait for the disk; the oldest go first.
    static constexpr size_t kMostWaiting = 1'000;

    static CMailStoreWriter& singleton();
    /// Runs the writes still waiting before the thread ends.
    ~CMailStoreWriter();
    CMailStoreWriter(const CMailStoreWriter&) = delete;
    CMailStoreWriter& operator=(const CMailStoreWriter&) = delete;

    /// `use` runs later on the writer, with the store open on `file` of the writable directory.
    void write(const char* file, Use use);
    /// Runs `use` now, with the store open on `file`, after the writes asked for before.
    void read(const char* file, const Use& use);
    /// Blocks until every write asked for so far has run.
    void waitUntilWritten();
    /// Writes asked for and not yet finished.
    size_t pending() const;
    /// Writes that the file refused and that wait for it to take writes again.
    size_t waiting() const;

private:
    struct State;

    CMailStoreWriter();

    std::unique_ptr<State> m_state;
};
