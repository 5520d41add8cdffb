#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs slow work (reading and unpacking files) off the main thread, one piece after another, and hands each piece's
/// ending back to the main thread, so that no frame waits for it.
class BackgroundWork {
public:
    static BackgroundWork& instance();
    ~BackgroundWork();

    /// `work` runs on the worker; `done` runs afterwards on the main thread, in a later frame. The two share nothing
    /// but what `work` hands over through its own captures.
    void run(std::function<void()> work, std::function<void()> done);
    /// Blocks until every piece of work has run and its ending waits for the next frame; for runs on the virtual clock.
    void waitUntilIdle();

private:
    struct State;

    BackgroundWork();

    std::unique_ptr<State> m_state;
};

} // namespace engine
