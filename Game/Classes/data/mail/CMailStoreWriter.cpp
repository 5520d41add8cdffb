#include "data/mail/CMailStoreWriter.h"

#include "Engine/io/FileSystem.h"
#include "data/mail/CMailDBUtil.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct CMailStoreWriter::State {
    struct Write {
        std::string path;
        Use use;
    };

    /// Guards the queue.
    mutable std::mutex mutex;
    /// Held while the store is in use, by the writer or by a read.
    std::mutex storeMutex;
    std::condition_variable_any changed;
    std::deque<Write> waiting;
    /// Writes queued or running.
    size_t unfinished = 0;
    std::jthread thread;

    static void runOn(const std::string& path, const Use& use)
    {
        CMailDBUtil& store = *CMailDBUtil::singleton();
        store.openPath(path);
        use(store);
        store.closeDB();
    }

    void loop(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, stop, [this] { return !waiting.empty(); });
            // Whatever is still queued when the game ends is written first.
            if (waiting.empty())
                return;
            Write write = std::move(waiting.front());
            waiting.pop_front();
            // The store stays this thread's until the write is done; the queue is free meanwhile, so that a frame
            // that asks for another write does not wait.
            std::unique_lock store(storeMutex);
            lock.unlock();
            runOn(write.path, write.use);
            store.unlock();
            lock.lock();
            --unfinished;
            changed.notify_all();
        }
    }
};

CMailStoreWriter::CMailStoreWriter() : m_state(std::make_unique<State>())
{
    m_state->thread = std::jthread([state = m_state.get()](const std::stop_token& stop) { state->loop(stop); });
}

CMailStoreWriter::~CMailStoreWriter()
{
    m_state->thread.request_stop();
    m_state->thread.join();
}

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
    const std::lock_guard lock(m_state->mutex);
    m_state->waiting.push_back({std::move(path), std::move(use)});
    ++m_state->unfinished;
    m_state->changed.notify_all();
}

void CMailStoreWriter::read(const char* file, const Use& use)
{
    const std::string path = engine::FileSystem::instance().writableDir() + file;
    waitUntilWritten();
    const std::lock_guard store(m_state->storeMutex);
    State::runOn(path, use);
}

void CMailStoreWriter::waitUntilWritten()
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->unfinished == 0; });
}

size_t CMailStoreWriter::pending() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->unfinished;
}
