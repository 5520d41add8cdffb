#include "data/mail/CMailStoreWriter.h"

#include "Engine/io/FileSystem.h"
#include "Engine/platform/WorkerQueue.h"
#include "data/mail/CMailDBUtil.h"

#include <mutex>
#include <string>

struct CMailStoreWriter::State {
    /// Held while the store is in use, by a write on the worker or by a read.
    std::mutex storeMutex;
    /// Whatever is still queued when the game ends is written first.
    engine::WorkerQueue queue{engine::WorkerQueue::AtEnd::Drain};

    void runOn(const std::string& path, const Use& use)
    {
        const std::lock_guard store(storeMutex);
        CMailDBUtil& db = *CMailDBUtil::singleton();
        db.openPath(path);
        use(db);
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
        [state = m_state.get(), path = std::move(path), use = std::move(use)] { state->runOn(path, use); });
}

void CMailStoreWriter::read(const char* file, const Use& use)
{
    const std::string path = engine::FileSystem::instance().writableDir() + file;
    waitUntilWritten();
    m_state->runOn(path, use);
}

void CMailStoreWriter::waitUntilWritten()
{
    m_state->queue.waitUntilIdle();
}

size_t CMailStoreWriter::pending() const
{
    return m_state->queue.pending();
}
