#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

/// The SQLite file in which the sandbox server keeps its states between runs: one row for each owner (an account,
/// or kShared for what all players share) and kind of state, holding the version of the state's layout and its
/// fields as they would be sent. A body that this build cannot read is never dropped: it goes to the table
/// `set_aside`, with why.
class StateStore {
public:
    static constexpr int64_t kShared = 0;
    /// The layout of the file, kept as its user_version. A store of an older layout is brought to this one by a
    /// step of this class, after a copy of it is kept beside it; one of a newer layout is not opened.
    static constexpr int kLayout = 1;

    struct Row {
        int version = 1;
        std::string body;
    };

    StateStore() = default;
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    /// A file that SQLite finds damaged (no database, or failing its check) is moved aside to a name that never
    /// replaces an earlier one, with its log files beside it and one line in the log, and a new one is begun in its
    /// place. Anything else that keeps the file from opening, such as a full disk, an I/O error, a lock held
    /// elsewhere, a read-only folder or a missing permission, leaves it as it is: false, and failure() says why.
    /// So does a store of a layout that this server cannot bring to its own: a newer one, or one whose states
    /// table has other columns. `vfs` names the SQLite file layer to open it through; none is the default one.
    bool open(const std::string& path, const char* vfs = nullptr);
    bool isOpen() const { return m_connection != nullptr; }
    /// Why the last open failed, in one line that names the cause and the file; empty after one that worked. After
    /// a failed begin(), commit(), write or read, why, in SQLite's words with the kind of I/O error and the system's
    /// cause where there is one.
    const std::string& failure() const { return m_failure; }

    /// What a read found. A read that fails (a lock held past the busy wait, an I/O error) is never taken for one
    /// that found nothing: failure() then says why.
    enum class Lookup { Found, Missing, Failed };
    /// Fills `row` when something of that kind was kept for the owner.
    Lookup load(int64_t owner, std::string_view kind, Row& row);
    /// Whether anything at all was kept for the owner; none when the read failed.
    std::optional<bool> holdsAnyOf(int64_t owner);
    bool save(int64_t owner, std::string_view kind, int version, std::string_view body);
    /// Keeps a body that could not be read in `set_aside`, with why, for whoever can read it.
    bool setAside(int64_t owner, std::string_view kind, const Row& row, std::string_view why);
    /// Every row, by owner and kind: what a restart would read back. None when the read failed.
    std::optional<std::map<std::pair<int64_t, std::string>, Row>> rows();
    /// The same, the bodies alone.
    std::optional<std::map<std::pair<int64_t, std::string>, std::string>> everything();
    /// How many bodies were set aside, of every owner and kind; none when the read failed.
    std::optional<int> setAsideCount();

    /// Saves between begin() and commit() go to the file together, and only when commit() is true. After a failure
    /// of either, rollback() ends the transaction, and failure() says why.
    bool begin();
    bool commit();
    void rollback();

    /// The copy of the store that the last step kept before it rewrote the file; empty when none was needed.
    const std::string& copyBeforeStep() const { return m_copyBeforeStep; }
    /// A state was read at an older version than its own: the next save writes it at its new one.
    void noteOlderVersion(std::string_view kind, int version, int today);
    /// Before the first save of a run that writes a state at a new version, the store is copied beside itself, as
    /// before a step of its layout, and the log says where. Called before begin(); false when the copy cannot be
    /// made, and failure() says why: nothing is to be written then.
    bool copyBeforeVersionStep();
    /// Whether a state was read at an older version since the last copy: it is not to be written until the next.
    bool isVersionStepPending() const { return !m_versionStep.empty(); }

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
    /// Copies the store, through SQLite's backup, beside it under a name of the time that no earlier copy has: the
    /// copy's name, or empty with why.
    std::string copyBeside(const std::string& path, std::string& why);
    /// Keeps a copy of the store before a step of its layout.
    bool keepCopy(const std::string& path, int layout);
    /// Brings a store of an older layout to kLayout. False when it cannot: the file is then as it was.
    bool upgradeLayout(const std::string& path);
    /// From layout 0, where each state was kept under its C++ type's name, to its own name at version 1.
    bool stepFromTypeNames(const std::string& path);
    /// Notes the connection's last error as the failure, and is false.
    bool failed();
    /// The statement of `sql`, a literal, prepared once while the file is open: a save writes a row for every
    /// changed state, and preparing each again took most of its time. Null when it cannot be prepared.
    sqlite3_stmt* kept(const char* sql);
    void close();

    sqlite3* m_connection = nullptr;
    std::map<const char*, sqlite3_stmt*> m_kept;
    std::string m_failure;
    std::string m_copyBeforeStep;
    std::string m_path;
    /// A state read at an older version, for the line of the copy made before it is written at its new one.
    std::string m_versionStep;
    bool m_copiedForVersions = false;
};

} // namespace sandbox
