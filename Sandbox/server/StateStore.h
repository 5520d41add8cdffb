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

    /// A file that SQLite finds damaged (no database, or failing its check) is moved aside to a name that never
    /// replaces an earlier one, with its log files beside it and one line in the log, and a new one is begun in its
    /// place. Anything else that keeps the file from opening, such as a full disk, an I/O error, a lock held
    /// elsewhere, a read-only folder or a missing permission, leaves it as it is: false, and failure() says why.
    /// `vfs` names the SQLite file layer to open it through; none is the default one.
    bool open(const std::string& path, const char* vfs = nullptr);
    bool isOpen() const { return m_connection != nullptr; }
    /// Why the last open failed, in one line that names the cause and the file; empty after one that worked.
    const std::string& failure() const { return m_failure; }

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
    enum class Opened { Sound, Damaged, Refused };
    /// Opens the file at `path` and checks it. What is wrong with a damaged file goes to `why`; why a refused one
    /// could not be opened goes to m_failure.
    Opened openSound(const std::string& path, const char* vfs, std::string& why);
    /// Tells SQLite's damage from a file that could not be opened for some other cause.
    Opened judge(const std::string& path, int result, std::string& why);
    bool execute(const char* sql);
    /// Whether closing the file leaves its write-ahead log in place, as it is, rather than removing it.
    void keepLogOnClose(bool keep);
    void close();

    sqlite3* m_connection = nullptr;
    std::string m_failure;
};

} // namespace sandbox
