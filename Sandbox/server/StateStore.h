#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;

namespace sandbox {

/// The SQLite file in which the sandbox server keeps its states between runs: one row for each owner (an account,
/// or kShared for what all players share) and kind of state, holding the state's fields as they would be sent.
class StateStore {
public:
    static constexpr int64_t kShared = 0;

    StateStore() = default;
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    /// A file that is not a sound database is moved aside, with one line in the log, and a new one begun in its
    /// place. False when no file can be opened there at all.
    bool open(const std::string& path);
    bool isOpen() const { return m_connection != nullptr; }

    /// None when nothing of that kind was kept for the owner.
    std::optional<std::string> load(int64_t owner, std::string_view kind);
    /// Whether anything at all was kept for the owner.
    bool holdsAnyOf(int64_t owner);
    bool save(int64_t owner, std::string_view kind, std::string_view body);
    /// Every row, by owner and kind: what a restart would read back.
    std::map<std::pair<int64_t, std::string>, std::string> everything();

    /// Saves between the two go to the file together.
    void begin();
    void commit();

private:
    /// Null when the file at `path` is a sound store; else what is wrong with it.
    const char* openSound(const std::string& path);
    bool execute(const char* sql);
    void close();

    sqlite3* m_connection = nullptr;
};

} // namespace sandbox
