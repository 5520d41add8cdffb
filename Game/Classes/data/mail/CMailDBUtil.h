#pragma once

#include "data/chat/LocalDatabase.h"
#include "net/messages/MailInfo.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// The player's mails on the device, one table per player in one SQLite file. The game uses it through
/// `CMailStoreWriter`, which opens it before each use and closes it after. Until a table is named every operation does
/// nothing. One object is used by one thread at a time: a store of its own can be made anywhere, while the game's
/// one instance is reached through its writer alone, which hands it to one use at a time.
class CMailDBUtil {
public:
    using Records = std::unordered_map<uint64_t, std::unique_ptr<MailInfo>>;

    /// While one lives, the store's writes go into one transaction, which commit() ends; ended otherwise, it is
    /// rolled back. A write that fails in it fails the whole.
    class Batch {
    public:
        explicit Batch(CMailDBUtil& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// Commits what the writes since the start did, unless one failed: then, or when the commit fails, all of
        /// it is rolled back. 0 when it was committed, else SQLite's extended result of the first failure.
        int commit() const;

    private:
        CMailDBUtil& m_store;
    };

    /// At most this many stale mails leave the store in one delete.
    static constexpr size_t kMostDeletedAtOnce = 51;

    /// A file of the writable directory.
    void openDB(const char* name);
    /// A file by its whole path.
    void openPath(const std::string& path);
    void closeDB();
    bool isVolid() const { return m_database.isOpen(); }

    bool tableIsExist(const char* name);
    void createTable(const char* name);
    void deleteTable(const char* name);

    /// A mail that is stored already stays as it is. All of the list, or none of it: false, with the file as it
    /// was, when a step or the commit failed (a full or failing disk, a file held elsewhere); see takeFailure().
    bool insertData(const std::vector<MailInfo>& mails);
    void deleteData(uint64_t id);
    /// Only the first 51 ids.
    void deleteData(const std::vector<uint64_t>& ids);
    bool updateData(uint64_t id, const char* column, const std::string& value, bool numeric);
    bool updateDataByType(MailType type, const char* column, const std::string& value, bool numeric);
    /// Sets the lowest bit of the column.
    void updateOrData(const std::vector<uint64_t>& ids, const char* column);
    void updateOrData(MailType type, const char* column);
    /// -1 while there is no table, and when the count could not be read.
    int getDataCount();
    /// False when the mails could not all be read (what was read is in `mails`): a store that cannot be read is not
    /// an empty one.
    bool getDataInfo(Records& mails);

    /// SQLite's extended result of the first write that did not reach the file since the last call, and 0 when
    /// every one did: a write asked of a store that is not open counts as one (SQLITE_CANTOPEN).
    int takeFailure() { return std::exchange(m_failure, 0); }
    /// Whether a write has failed since the last takeFailure().
    bool failedSoFar() const { return m_failure != 0; }
    /// Why a write failed with that result, in the words of a line that names the file.
    std::string causeOf(int failure) const { return m_database.causeOf(failure); }

    /// The attachment column: total length, count, then id, kind and count of each.
    static std::string packAccessories(const std::vector<MailAccessory>& accessories);
    static std::vector<MailAccessory> unpackAccessories(std::string_view block);

private:
    friend class CMailStoreWriter;

    /// The game's store, which its writer's thread opens, uses and closes: whoever used it beside the writer would
    /// close the connection under a write of the writer, and free it a second time.
    static CMailDBUtil* singleton();

    bool isReady() const { return isVolid() && !m_tableName.empty(); }
    /// Whether a write can be made; one that cannot, for want of an open file, counts as failed.
    bool readyToWrite();
    bool update(const std::string& where, const char* column, const std::string& value, bool numeric);
    /// Runs a statement without values, noting its failure.
    bool run(const std::string& sql);
    /// Keeps the first failure until it is taken.
    void failed(int result);

    LocalDatabase m_database;
    std::string m_tableName;
    int m_failure = 0;
    /// Whether a batch holds the transaction: the writes then neither begin nor commit one of their own.
    mutable bool m_inBatch = false;
};
