#pragma once

#include <cstddef>
#include <functional>
#include <memory>

class CMailDBUtil;

/// Runs the mail store's writes on a thread of their own, one after another in the order they were asked for, so
/// that no frame waits for the disk. A read runs on the thread that asks, once every write asked for before it has
/// run, and so sees them all. Each use opens the store's file and closes it after.
class CMailStoreWriter {
public:
    using Use = std::function<void(CMailDBUtil&)>;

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

private:
    struct State;

    CMailStoreWriter();

    std::unique_ptr<State> m_state;
};
