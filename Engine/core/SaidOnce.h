#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// What the log names once a run, however often it is met: a file that could not be saved, a path refused, a
/// message that nothing handles. Safe on any thread.
///
///     static SaidOnce named;
///     if (named.first(path)) log("cannot read %s", path.c_str());
///
/// forgetAll() has every one of them meet each key anew, as a new run does. The game never calls it; tests that run
/// one after another in one process do between tests, so that each test's log names what that test met.
class SaidOnce {
public:
    SaidOnce();
    ~SaidOnce();
    SaidOnce(const SaidOnce&) = delete;
    SaidOnce& operator=(const SaidOnce&) = delete;

    /// True the first time this run that the key is met.
    bool first(std::string_view key);

    static void forgetAll();

private:
    std::mutex m_mutex;
    std::set<std::string, std::less<>> m_said;
};

} // namespace engine
