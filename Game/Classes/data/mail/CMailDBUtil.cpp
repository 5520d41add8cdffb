/*
 * Keeps mails in a SQLite table, one row per mail, with the attachments packed into one binary
 * column. The file has to be opened and createTable() has to name the table before rows can be
 * read or written. Inserts and value updates run in a transaction of their own, or join the one
 * that a Batch holds. The first failure is kept until the caller takes it, so a run of writes can
 * be checked once at its end.
 */
#include "data/mail/CMailDBUtil.h"

#include "Engine/io/FileSystem.h"

#include <sqlite3.h>

#include <cstring>

namespace {

constexpr size_t kBlockHeader = 8;
constexpr size_t kRecordBytes = 12;

// Puts the lowest byte first, whatever the byte order of the device: 300 becomes the bytes 44, 1,
// 0, 0.
void putWord(std::string& block, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<char>(value >> shift & 0xFF));
}

// Reads byte by byte, since the offset need not be aligned, and as unsigned, so that a byte of 200
// does not turn negative. The caller makes sure that four bytes are there.
uint32_t wordAt(std::string_view block, size_t offset)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data() + offset);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

// The order of the columns is a contract: insertData() binds them by position from 1 to 10, and
// getDataInfo() reads them by position from 0 to 9. A change here has to be made in both.
std::string mailColumns()
{
    return "(id integer primary key ,senderID integer,senderName text,receiverID integer,type integer,flag "
           "integer,title text,content text,time integer,accessory text)";
}

} // namespace

CMailDBUtil* CMailDBUtil::singleton()
{
    static CMailDBUtil* const instance = new CMailDBUtil;
    return instance;
}

void CMailDBUtil::openDB(const char* name)
{
    openPath(engine::FileSystem::instance().writableDir() + name);
}

void CMailDBUtil::openPath(const std::string& path)
{
    m_database.open(path);
}

void CMailDBUtil::closeDB()
{
    // The table name stays set, so after the next opening the writes go to the same table until
    // createTable() names another.
    m_database.close();
}

bool CMailDBUtil::tableIsExist(const char* name)
{
    return name != nullptr && isVolid() && m_database.hasTable(name);
}

void CMailDBUtil::createTable(const char* name)
{
    if (name == nullptr || !isVolid())
        return;
    if (!m_database.ensureTable(name, mailColumns())) {
        failed(m_database.lastFailure());
        return;
    }
    // Set only once the table exists, because a name that is not empty is what isReady() goes by.
    // After a failure the earlier name stays.
    m_tableName = name;
}

void CMailDBUtil::deleteTable(const char* name)
{
    if (tableIsExist(name))
        m_database.execute(std::string("drop table ") + name);
}

std::string CMailDBUtil::packAccessories(const std::vector<MailAccessory>& accessories)
{
    std::string block;
    block.reserve(kBlockHeader + kRecordBytes * accessories.size());
    // Holds the place of the total length, which is filled in once the records are written. Two
    // attachments give 8 + 2 * 12 = 32 bytes, which begin with the words 32 and 2.
    putWord(block, 0);
    putWord(block, static_cast<uint32_t>(accessories.size()));
    for (const MailAccessory& accessory : accessories) {
        putWord(block, accessory.id);
        putWord(block, accessory.kind);
        putWord(block, accessory.count);
    }
    const auto length = static_cast<uint32_t>(block.size());
    std::string head;
    putWord(head, length);
    block.replace(0, 4, head);
    return block;
}

std::vector<MailAccessory> CMailDBUtil::unpackAccessories(std::string_view block)
{
    std::vector<MailAccessory> accessories;
    // The column's own size bounds the read, whatever the block says of itself.
    if (block.size() < kBlockHeader)
        return accessories;
    const size_t announced = wordAt(block, 0);
    const size_t readable = std::min(announced, block.size());
    // Counts only whole records that are really there: a block of 32 bytes that claims 5 records
    // yields (32 - 8) / 12 = 2. The inner minimum keeps the unsigned subtraction from wrapping
    // when the announced length is below 8.
    const size_t count =
        std::min<size_t>(wordAt(block, 4), (readable - std::min(readable, kBlockHeader)) / kRecordBytes);
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = kBlockHeader + i * kRecordBytes;
        accessories.push_back(
            {.kind = wordAt(block, offset + 4), .id = wordAt(block, offset), .count = wordAt(block, offset + 8)});
    }
    return accessories;
}

CMailDBUtil::Batch::Batch(CMailDBUtil& store) : m_store(store)
{
    // A constructor has no result to return, so a batch that could not begin notes the failure and
    // leaves m_inBatch false; commit() then reports it.
    if (!m_store.isVolid())
        m_store.failed(SQLITE_CANTOPEN);
    else if (m_store.run("begin;"))
        m_store.m_inBatch = true;
}

CMailDBUtil::Batch::~Batch()
{
    // The mark is cleared as it is read, so after commit() nothing is rolled back here.
    if (std::exchange(m_store.m_inBatch, false))
        m_store.m_database.execute("rollback;");
}

int CMailDBUtil::Batch::commit() const
{
    const bool began = std::exchange(m_store.m_inBatch, false);
    // Any failure not yet taken prevents the commit, one from before the batch included.
    if (began && m_store.m_failure == 0 && m_store.run("commit;"))
        return 0;
    if (began)
        m_store.m_database.execute("rollback;");
    // 0 has to mean committed, so a batch that is no longer open and has no failure on record
    // answers SQLITE_ERROR.
    return m_store.m_failure != 0 ? m_store.m_failure : SQLITE_ERROR;
}

void CMailDBUtil::failed(int result)
{
    // A result of 0 is stored as SQLITE_ERROR, since 0 in m_failure stands for no failure.
    if (m_failure == 0)
        m_failure = result != 0 ? result : SQLITE_ERROR;
}

bool CMailDBUtil::readyToWrite()
{
    if (!isVolid())
        failed(SQLITE_CANTOPEN);
    // An open store without a named table gives false here, but no failure is noted for it.
    return isReady();
}

bool CMailDBUtil::run(const std::string& sql)
{
    if (m_database.execute(sql))
        return true;
    failed(m_database.lastFailure());
    return false;
}

bool CMailDBUtil::insertData(const std::vector<MailInfo>& mails)
{
    if (!readyToWrite())
        return false;
    // SQLite does not nest "begin", so inside a batch the rows join its transaction, and ending it
    // is left to the batch.
    const bool own = !m_inBatch;
    if (own && !run("begin;"))
        return false;
    bool written = true;
    {
        // One statement serves the whole list, bound anew for each mail. The block around it ends
        // its life before the commit or the rollback below.
        LocalDatabase::Statement insert(m_database, "insert into " + m_tableName + " values (?,?,?,?,?,?,?,?,?,?)");
        if (insert.failed()) {
            written = false;
            failed(insert.failure());
        }
        for (size_t i = 0; written && i < mails.size(); ++i) {
            const MailInfo& mail = mails[i];
            insert.bind(1, mail.id);
            insert.bind(2, mail.senderID);
            insert.bind(3, mail.senderName);
            insert.bind(4, mail.receiverID);
            insert.bind(5, int64_t{static_cast<int32_t>(mail.type)});
            insert.bind(6, int64_t{mail.flag});
            insert.bind(7, mail.title);
            insert.bind(8, mail.content);
            insert.bind(9, mail.time);
            insert.bind(10, packAccessories(mail.accessory));
            // A mail stored already stays as it was stored; any other failure leaves the whole list unwritten.
            if (!insert.step() && (insert.failure() & 0xff) != SQLITE_CONSTRAINT) {
                // A duplicate id does not get here: its extended result is 1555, whose low byte is
                // 19, SQLITE_CONSTRAINT. Clearing the flag also ends the loop.
                written = false;
                failed(insert.failure());
            }
            insert.reset();
        }
    }
    // Inside a batch a failure has been noted by now, which makes the batch's commit() roll
    // everything back.
    if (!own)
        return written;
    if (written && run("commit;"))
        return true;
    // A commit that failed may leave the transaction open, and every later write of the run inside it.
    m_database.execute("rollback;");
    return false;
}

void CMailDBUtil::deleteData(uint64_t id)
{
    if (readyToWrite())
        run("delete from " + m_tableName + " where id = " + std::to_string(id));
}

void CMailDBUtil::deleteData(const std::vector<uint64_t>& ids)
{
    if (!readyToWrite())
        return;
    const std::string list = LocalDatabase::joinIds(
        ids, [](uint64_t id) { return id; }, kMostDeletedAtOnce);
    // An empty list gives "in()", which SQLite refuses: nothing is to be written then.
    if (!list.empty())
        run("delete from " + m_tableName + " where id in(" + list + ")");
}

bool CMailDBUtil::update(const std::string& where, const char* column, const std::string& value, bool numeric)
{
    if (!readyToWrite() || column == nullptr)
        return false;
    const bool own = !m_inBatch;
    if (own && !run("begin;"))
        return false;
    bool written = false;
    {
        // A column name and a condition cannot be bound as values, so both go into the SQL text as
        // they are and must come from the code. Only the value is bound.
        LocalDatabase::Statement statement(m_database,
                                           "update " + m_tableName + " set " + column + " = ? where " + where);
        // The text is read as a decimal number up to the first character that does not fit: "12x"
        // gives 12, and text without a number gives 0.
        if (numeric)
            statement.bind(1, static_cast<int64_t>(std::strtoll(value.c_str(), nullptr, 10)));
        else
            statement.bind(1, value);
        written = statement.step();
        if (!written)
            failed(statement.failure());
    }
    if (!own)
        return written;
    if (written && run("commit;"))
        return true;
    m_database.execute("rollback;");
    return false;
}

bool CMailDBUtil::updateData(uint64_t id, const char* column, const std::string& value, bool numeric)
{
    return update("id = " + std::to_string(id), column, value, numeric);
}

bool CMailDBUtil::updateDataByType(MailType type, const char* column, const std::string& value, bool numeric)
{
    return update("type = " + std::to_string(static_cast<int32_t>(type)), column, value, numeric);
}

void CMailDBUtil::updateOrData(const std::vector<uint64_t>& ids, const char* column)
{
    if (!readyToWrite() || column == nullptr)
        return;
    const std::string list = LocalDatabase::joinIds(ids, [](uint64_t id) { return id; });
    // The other bits of the column are kept: 4 becomes 5, and 5 stays 5.
    if (!list.empty())
        run("update " + m_tableName + " set " + column + " = (" + column + " | 1) where id in(" + list + ")");
}

void CMailDBUtil::updateOrData(MailType type, const char* column)
{
    if (!readyToWrite() || column == nullptr)
        return;
    run("update " + m_tableName + " set " + column + " = (" + column +
        " | 1) where type = " + std::to_string(static_cast<int32_t>(type)));
}

int CMailDBUtil::getDataCount()
{
    if (!isReady())
        return -1;
    return static_cast<int>(m_database.queryInteger("select count(*) from " + m_tableName).value_or(-1));
}

bool CMailDBUtil::getDataInfo(Records& mails)
{
    if (!isReady())
        return false;
    // The columns come in the order of mailColumns(), which the positions below rely on.
    LocalDatabase::Statement query(m_database, "select * from " + m_tableName);
    while (query.next()) {
        auto mail = std::make_unique<MailInfo>();
        mail->id = static_cast<uint64_t>(query.columnInt(0));
        mail->senderID = static_cast<uint64_t>(query.columnInt(1));
        mail->senderName = query.columnText(2);
        mail->receiverID = static_cast<uint64_t>(query.columnInt(3));
        mail->type = static_cast<MailType>(query.columnInt(4));
        mail->flag = static_cast<uint32_t>(query.columnInt(5));
        mail->title = query.columnText(6);
        mail->content = query.columnText(7);
        mail->time = static_cast<uint64_t>(query.columnInt(8));
        mail->accessory = unpackAccessories(query.columnText(9));
        const uint64_t id = mail->id;
        // Replaces an entry of the same id. The map is not cleared first, so other entries that
        // the caller had in it stay.
        mails[id] = std::move(mail);
    }
    // The loop ends at the last row and on an error alike; this tells the two apart.
    return !query.failed();
}
