#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// One SQLite file of the device, as the chat and mail stores use it. Values always travel as bound parameters;
/// only table names, column names and decimal ids that the program itself formed go into a statement's text.
/// A file that SQLite finds damaged (cut short, overwritten, failing its check, a directory in its place), or whose
/// tables are not the store's, is moved aside under its name with a suffix that no earlier one has, with its journal
/// beside it, and a new store is made in its place; when the file or one of its logs cannot be moved, all of them
/// stay as they were and no store opens, for a log left beside a new file would be played back into it, and the log
/// names the file that would not move. A file that cannot be opened for any other cause, such as a full
/// disk, an I/O error, a read-only folder or a missing permission, is left as it is: every statement fails, and the
/// log says why once a run, as it names a write that the file refuses.
class LocalDatabase {
public:
    /// A prepared statement. Bind positions count from 1.
    class Statement {
    public:
        Statement(LocalDatabase& database, const std::string& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        bool isValid() const { return m_statement != nullptr; }
        void bind(int position, int64_t value);
        void bind(int position, uint64_t value) { bind(position, static_cast<int64_t>(value)); }
        void bind(int position, std::string_view text);
        /// Steps while the file is busy, at most four times. True when the statement ran to its end or gave a row.
        bool step();
        /// True while there is a row to read. False at the end of the rows and when a step failed, which failed()
        /// tells apart.
        bool next();
        /// Whether the statement could not be prepared or one of its steps failed: what it read is not all there is.
        bool failed() const { return m_failed; }
        /// SQLite's extended result of the step that failed; 0 while none has.
        int failure() const { return m_failure; }
        /// Makes the statement ready to run again, with no values bound and no failure.
        void reset();

        int64_t columnInt(int column) const;
        std::string columnText(int column) const;

    private:
        /// Steps while the file is busy, at most four times; a result other than a row or the end marks a failure.
        int stepOnce();

        LocalDatabase& m_database;
        sqlite3_stmt* m_statement = nullptr;
        bool m_failed = false;
        int m_failure = 0;
    };

    LocalDatabase() = default;
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    /// Closes an earlier connection first. `vfs` names the SQLite file layer to open it through; none is the
    /// default one.
    bool open(const std::string& path, const char* vfs = nullptr);
    /// Creates the table unless it is there with these columns: "(name type, name type primary key, ...)". One of that
    /// name with other columns moves the store aside, and the new store has every table ensured since the open.
    bool ensureTable(const std::string& name, const std::string& columns);
    void close();
    bool isOpen() const { return m_connection != nullptr; }

    /// Runs a statement without values. False when it failed.
    bool execute(const std::string& sql);
    /// Whether the file holds a table of that name.
    bool hasTable(const std::string& name);
    /// The first column of the first row, as an integer, and 0 when there is no row; none when the query failed.
    std::optional<int64_t> queryInteger(const std::string& sql);

    /// SQLite's extended result of the last statement that the file refused because it takes no writes or cannot
    /// be read (a full disk, an I/O error, a file that may only be read), and 0 since none has or since the last
    /// call: a store asks after a write whether it reached the file.
    int takeRefusal() { return std::exchange(m_refusal, 0); }
    /// SQLite's extended result of the last statement that failed, for whatever cause; 0 while none has.
    int lastFailure() const { return m_lastFailure; }
    /// Why SQLite failed with `result`, in the words of a line that names the file.
    std::string causeOf(int result) const;

    /// "1,2,3", for the "in(...)" lists.
    template <class Ids, class IdOf>
    static std::string joinIds(const Ids& ids, IdOf idOf, size_t most = SIZE_MAX)
    {
        std::string text;
        size_t count = 0;
        for (const auto& element : ids) {
            if (count++ == most)
                break;
            if (!text.empty())
                text += ',';
            text += std::to_string(idOf(element));
        }
        return text;
    }

private:
    enum class Opened { Whole, Busy, Damaged, Refused };
    /// Opens the file and checks that SQLite can read it all. A busy file stays open; a damaged one, or one that
    /// could not be opened (why goes to `cause`), closed.
    Opened openReadable(std::string& cause);
    /// Closes a file that could not be opened, and tells SQLite's damage from any other cause, which goes to `cause`.
    Opened judge(int result, std::string& cause);
    /// Moves the file aside, with its journal, and opens a new one; says so in the log.
    bool replaceDamaged(const char* why);
    bool createTable(const std::string& name, const std::string& columns);
    /// A write that the file cannot take is named in the log, once a run, as the game's other files are, and kept
    /// for takeRefusal().
    void noteResult(int result);
    std::vector<std::string> columnNames(const std::string& table);

    sqlite3* m_connection = nullptr;
    std::string m_path;
    std::string m_vfs;
    int m_refusal = 0;
    int m_lastFailure = 0;
    /// The tables ensured since the open, which a new store is given again.
    std::vector<std::pair<std::string, std::string>> m_tables;
};
