#include "data/mail/CMailStoreWriter.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/WorkerQueue.h"
#include "data/mail/CMailDBUtil.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

struct CMailStoreWriter::State {
    /// Held while the store is in use, by a write on the worker or by a read.
    std::mutex storeMutex;
    /// The writes that the file refused, by file, oldest first.
    std::map<std::string, std::deque<Use>> waiting;
    /// The oldest refused writes that made room for newer ones since writing began to fail.
    std::map<std::string, size_t> dropped;
    /// Whatever is still queued when the game ends is written first.
    engine::WorkerQueue queue{engine::WorkerQueue::AtEnd::Drain};

    /// Runs `use` on the store open on `path`, after the writes that wait for that file; a write that is refused
    /// waits in its turn.
    void runOn(const std::string& path, const Use& use, bool writes)
    {
        const std::lock_guard store(storeMutex);
        CMailDBUtil& db = *CMailDBUtil::singleton();
        db.openPath(path);
        std::deque<Use>& refused = waiting[path];
        const bool wasFailing = !refused.empty();
        const size_t caughtUp = refused.size();
        int failure = 0;
        if (!refused.empty()) {
            // In one transaction: each on its own would wait for the disk once a write, and a read of the main
            // thread waits for them.
            db.takeFailure();
            const CMailDBUtil::Batch batch(db);
            for (const Use& earlier : refused) {
                earlier(db);
                if (db.failedSoFar())
                    break;
            }
            if ((failure = batch.commit()) == 0)
                refused.clear();
        }
        if (refused.empty() || !writes) {
            db.takeFailure();
            use(db);
            const int failed = db.takeFailure();
            if (writes && failed != 0) {
                refused.push_back(use);
                failure = failed;
            }
        } else {
            refused.push_back(use);
        }
        if (refused.size() > kMostWaiting) {
            refused.pop_front();
            ++dropped[path];
        }
        if (!wasFailing && !refused.empty()) {
            engine::log("mail store %s: writing fails (%s); the mails and changes that it refuses wait, at most %zu "
                        "of them, the newest kept, and are written once the disk takes writes",
                        path.c_str(), db.causeOf(failure).c_str(), kMostWaiting);
        } else if (wasFailing && refused.empty()) {
            const size_t lost = std::exchange(dropped[path], 0);
            engine::log("mail store %s: writing works again; the %zu writes that waited are written%s", path.c_str(),
                        caughtUp,
                        lost == 0 ? "" : (", and " + std::to_string(lost) + " older ones went unwritten").c_str());
        }
        db.closeDB();
    }
};

CMailStoreWriter::CMailStoreWriter() : m_state(std::make_unique<State>()) {}

CMailStoreWriter::~CMailStoreWriter() = default;

CMailStoreWriter& CMailStoreWriter::singleton()
{
    // Destroyed at exit, after its thread has written what was left.
    static CMailStoreWriter writer;
    return writer;
}

void CMailStoreWriter::write(const char* file, Use use)
{
    // The directory is looked up here, on the thread that owns the file system's settings.
    std::string path = engine::FileSystem::instance().writableDir() + file;
    m_state->queue.post(
        [state = m_state.get(), path = std::move(path), use = std::move(use)] { state->runOn(path, use, true); });
}

void CMailStoreWriter::read(const char* file, const Use& use)
{
    const std::string path = engine::FileSystem::instance().writableDir() + file;
    waitUntilWritten();
    m_state->runOn(path, use, false);
}

void CMailStoreWriter::waitUntilWritten()
{
    m_state->queue.waitUntilIdle();
}

size_t CMailStoreWriter::pending() const
{
    return m_state->queue.pending();
}

size_t CMailStoreWriter::waiting() const
{
    const std::lock_guard store(m_state->storeMutex);
    size_t count = 0;
    for (const auto& [path, writes] : m_state->waiting)
        count += writes.size();
    return count;
}
