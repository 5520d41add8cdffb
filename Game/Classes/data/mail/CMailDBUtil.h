#pragma once

#include "data/chat/LocalDatabase.h"
#include "net/messages/MailInfo.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// The player's mails on the device, one table per player in one SQLite file. The game uses it through
/// `CMailStoreWriter`, which opens it before each use and closes it after. Until a table is named every operation does
/// nothing. One object is used by one thread at a time: a store of its own can be made anywhere, while the game's
/// one instance is reached through its writer alone, which hands it to one use at a time.
class CMailDBUtil {
public:
    using Records = std::unordered_map<uint64_t, std::unique_ptr<MailInfo>>;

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

    /// A mail that is stored already stays as it is.
    void insertData(const std::vector<MailInfo>& mails);
    void deleteData(uint64_t id);
    /// Only the first 51 ids.
    void deleteData(const std::vector<uint64_t>& ids);
    void updateData(uint64_t id, const char* column, const std::string& value, bool numeric);
    void updateDataByType(MailType type, const char* column, const std::string& value, bool numeric);
    /// Sets the lowest bit of the column.
    void updateOrData(const std::vector<uint64_t>& ids, const char* column);
    void updateOrData(MailType type, const char* column);
    /// -1 while there is no table.
    int getDataCount();
    void getDataInfo(Records& mails);

    /// The attachment column: total length, count, then id, kind and count of each.
    static std::string packAccessories(const std::vector<MailAccessory>& accessories);
    static std::vector<MailAccessory> unpackAccessories(std::string_view block);

private:
    friend class CMailStoreWriter;

    /// The game's store, which its writer's thread opens, uses and closes: whoever used it beside the writer would
    /// close the connection under a write of the writer, and free it a second time.
    static CMailDBUtil* singleton();

    bool isReady() const { return isVolid() && !m_tableName.empty(); }
    void update(const std::string& where, const char* column, const std::string& value, bool numeric);

    LocalDatabase m_database;
    std::string m_tableName;
};
