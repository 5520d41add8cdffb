#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/StateStore.h"
#include "Tests/data/ChatStoreLine.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/FaultyDisk.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/settings/CUserEnvironment.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/LocalDatabase.h"
#include "data/mail/CMailDBUtil.h"
#include "data/mail/CMailStoreWriter.h"
#include "data/player/PlayerUser.h"

#include "Engine/core/SaidOnce.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

// Every file that the program keeps, read as a new run reads it, against every fault a disk or a device can give:
// what is kept, what is said, and a new save once the disk is whole again. One row a kept file; each row is run
// against every fault, and the test prints the table of what it met.

namespace {

using engine::FileSystem;

/// What a read of a kept file gave: the saves it holds, or that it could not be read.
struct Read {
    std::set<int64_t> values;
    bool failed = false;
};

enum class Keeps {
    /// A store keeps every save (a mail, a chat line, a player's state), also one that the disk refused: it waits.
    EverySave,
    /// Each save writes the whole file, from what this start read of it and made since.
    TheLastSave,
    /// A file that each start rewrites whole, with what it read and made, and a start that cannot save says so.
    EachSaveThatReachedTheDisk,
};

/// A file that the program keeps, with the way the program saves to it and reads it back.
struct KeptFile {
    const char* name;
    /// In the writable folder.
    const char* file;
    Keeps keeps;
    /// Saves the value `n` as the program does.
    std::function<void(int64_t n)> save;
    /// Reads what a run that starts now finds.
    std::function<Read()> read;
    /// Whether a run that starts now refuses a file on a disk that takes no new file or no write at all (full, read
    /// only, failing), with its line, and so reads nothing of it: a store that must make its log beside it first.
    bool refusedAtStart = false;
};

std::string writable(const char* file)
{
    return FileSystem::instance().writableDir() + file;
}

MailInfo mail(int64_t id)
{
    MailInfo info;
    info.id = static_cast<uint64_t>(id);
    info.type = MailType::BattleReport;
    info.title = "report " + std::to_string(id);
    return info;
}

constexpr int64_t kPlayer = 7;

/// The file that the settings of the device or of a player are in was read, or was there and could not be.
Read settingsRead(const char* file, bool opened, std::optional<int64_t> value)
{
    Read read;
    if (opened && value)
        read.values.insert(*value);
    std::error_code unknown;
    // A file of which even the name cannot be read is there as far as anyone knows.
    read.failed = !opened && (std::filesystem::exists(writable(file), unknown) || unknown);
    return read;
}

/// The program that starts the host over its account file, beside this test's own; empty where it is not built.
std::string accountsCheck()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto program = self.parent_path() / "accounts_check";
    return std::filesystem::exists(program) ? program.string() : "";
}

/// Starts the host over its account file, on a disk that fails as the fault layer does now: what it says goes to the
/// log, and the rest of its output is given back.
std::string startHost(const std::string& arguments)
{
    const std::string command = accountsCheck() + " '" + writable("host.properties") + "' " +
                                std::to_string(FaultyDisk::faults()) + " " + arguments + " 2>&1";
    std::string output;
    FILE* const host = popen(command.c_str(), "r");
    if (host == nullptr)
        return output;
    char line[4096];
    while (std::fgets(line, sizeof line, host) != nullptr) {
        std::string text(line);
        if (text.ends_with('\n'))
            text.pop_back();
        if (text.starts_with("host: "))
            engine::log("%s", text.c_str());
        else
            output += text + '\n';
    }
    pclose(host);
    return output;
}

/// A run of the sandbox server that saves an account's states: it starts over the store, makes the account, saves
/// and stops, as each start of its program does; a start that cannot keep the store says its one line and stops.
void sandboxSave(int64_t account)
{
    sandbox::Server server;
    if (!server.keepStateIn(writable("server.sqlite"))) {
        engine::log("sandbox-server: %s", server.stateFailure().c_str());
        return;
    }
    server.player(account);
    server.saveState();
}

/// What a start of the server finds: the accounts the store holds, or its one line of why it cannot keep them.
Read sandboxRead()
{
    Read read;
    sandbox::StateStore store;
    const auto rows = store.open(writable("server.sqlite")) ? store.rows() : std::nullopt;
    if (!rows) {
        engine::log("sandbox-server: %s", store.failure().c_str());
        read.failed = true;
        return read;
    }
    for (const auto& [row, body] : *rows) {
        if (row.first != sandbox::StateStore::kShared)
            read.values.insert(row.first);
    }
    return read;
}

const KeptFile kKeptFiles[] = {
    // While it runs, the server keeps what the disk refuses and saves it once it takes writes (WireSaves); here each
    // run starts and stops, so that the faults meet its starts and its stops, and a damage is found at a start.
    {"the sandbox server's store", "server.sqlite", Keeps::EachSaveThatReachedTheDisk, sandboxSave, sandboxRead, true},
    {"the host's account file", "host.properties", Keeps::EachSaveThatReachedTheDisk,
     [](int64_t n) { startHost("save " + std::to_string(n)); },
     [] {
         Read read;
         const std::string output = startHost("read");
         read.failed = !output.starts_with("read") || output.starts_with("read failed");
         std::istringstream numbers(output.substr(std::min<size_t>(output.size(), 4)));
         for (int64_t n = 0; numbers >> n;)
             read.values.insert(n);
         return read;
     }},
    {"the mail store", "mail.db", Keeps::EverySave,
     [](int64_t id) {
         CMailStoreWriter::singleton().write("mail.db", [id](CMailDBUtil& store) {
             store.createTable("record7");
             store.insertData({mail(id)});
         });
         CMailStoreWriter::singleton().waitUntilWritten();
     },
     [] {
         Read read;
         CMailDBUtil::Records records;
         CMailStoreWriter::singleton().read("mail.db", [&](CMailDBUtil& store) {
             store.createTable("record7");
             read.failed = !store.getDataInfo(records);
         });
         for (const auto& [id, record] : records)
             read.values.insert(static_cast<int64_t>(id));
         return read;
     }},
    {"the chat store", "chat.db", Keeps::EverySave, [](int64_t id) { saveChatLine(id, "line " + std::to_string(id)); },
     [] {
         Read read;
         // As the chat store reads it: its table is made where there is none.
         LocalDatabase reader;
         if (!reader.open(writable("chat.db")) ||
             !reader.ensureTable("chat7", "(senderID integer , chatid integer primary key, content text )")) {
             read.failed = true;
             return read;
         }
         LocalDatabase::Statement query(reader, "select chatid from chat7");
         while (query.next())
             read.values.insert(query.columnInt(0));
         read.failed = query.failed();
         return read;
     }},
    {"the device's settings", "user.tmp", Keeps::TheLastSave,
     [](int64_t n) { CSystemEnvironment().setRurerevMapZoom(static_cast<float>(n)); },
     [] {
         CSystemEnvironment environment;
         const bool opened = environment.openLacolFile({});
         const float zoom = environment.getRurerevMapZoom();
         return settingsRead("user.tmp", opened, zoom > 0 ? std::optional(std::lround(zoom)) : std::nullopt);
     }},
    {"the player's settings", "user_7.tmp", Keeps::TheLastSave,
     [](int64_t n) {
         GetMainPlayer()->setJOVID(kPlayer);
         CUserEnvironment& settings = *CUserEnvironment::getInstance();
         settings.load();
         settings.setUserValue("n", static_cast<int>(n));
     },
     [] {
         GetMainPlayer()->setJOVID(kPlayer);
         CUserEnvironment& settings = *CUserEnvironment::getInstance();
         const bool opened = settings.load();
         const int n = settings.getUserValue("n", -1);
         return settingsRead("user_7.tmp", opened, n >= 0 ? std::optional<int64_t>(n) : std::nullopt);
     }},
};

enum class Kind { Disk, Damage, Clock };

struct Fault {
    const char* name;
    Kind kind;
    /// The fault layer's faults, for a disk that fails.
    unsigned disk = 0;
    /// How often the file is found damaged.
    int damages = 0;
};

const Fault kFaults[] = {
    {"full disk", Kind::Disk, FaultyDisk::kFullDisk},
    {"write error", Kind::Disk, FaultyDisk::kWriteError},
    {"sync error", Kind::Disk, FaultyDisk::kSyncError},
    {"read error", Kind::Disk, FaultyDisk::kReadError},
    {"read-only file", Kind::Disk, FaultyDisk::kReadOnlyFiles},
    {"read-only folder", Kind::Disk, FaultyDisk::kReadOnlyFolder},
    {"damaged", Kind::Damage, 0, 1},
    {"damaged twice", Kind::Damage, 0, 2},
    {"clock back", Kind::Clock},
};

/// Bytes that no kept file can read: the n-th damage of a test.
std::string damage(int n)
{
    return std::string(8192, static_cast<char>('\x70' + n));
}

std::string shown(const Read& read)
{
    if (read.failed)
        return "cannot be read";
    std::string text;
    for (const int64_t value : read.values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text.empty() ? "nothing" : text;
}

/// What a kept file met under one fault.
struct Cell {
    Read during;
    Read healed;
    Read after;
    std::vector<std::string> said;
};

/// How a disk that fails is made to fail and to heal.
struct FailingDisk {
    std::function<void(const Fault&)> fail;
    std::function<void()> heal;
    /// Before a read that must see what is on the disk, not what a cache of the system holds.
    std::function<void()> settle = [] {};
};

const FailingDisk kFaultLayer = {[](const Fault& fault) { FaultyDisk::fail(fault.disk); }, [] { FaultyDisk::heal(); }};

/// The file holds save 1; the fault comes; a run reads the file and saves 2 and 3 (a file damaged twice is found
/// damaged again before 3); the disk heals; a run reads what is kept, saves 4 and reads again.
Cell meet(const KeptFile& file, const Fault& fault, const FailingDisk& disk)
{
    Cell cell;
    const std::string path = writable(file.file);
    const auto damageIt = [&](int n) {
        // Nothing but the file is touched: what is beside it stays.
        ASSERT_TRUE(FileSystem::write(path, damage(n)));
    };
    file.save(1);
    engine::setLogSink([&](std::string_view line) { cell.said.emplace_back(line); });
    switch (fault.kind) {
    case Kind::Disk:
        disk.fail(fault);
        break;
    case Kind::Damage:
        damageIt(1);
        break;
    case Kind::Clock:
        engine::Clock::setCalendarSeconds(engine::Clock::calendarSeconds() - 3600);
        break;
    }
    cell.during = file.read();
    file.save(2);
    if (fault.damages == 2) {
        damageIt(2);
        file.read();
    }
    file.save(3);
    disk.heal();
    disk.settle();
    cell.healed = file.read();
    file.save(4);
    disk.settle();
    cell.after = file.read();
    engine::setLogSink(nullptr);
    return cell;
}

bool anyLine(const std::vector<std::string>& lines, const std::string& part)
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

/// The table's row of a cell.
std::string row(const KeptFile& file, const Fault& fault, const Cell& cell)
{
    std::string said;
    for (const std::string& line : cell.said)
        said += (said.empty() ? "" : " / ") + line;
    return std::string("| ") + file.name + " | " + fault.name + " | " + shown(cell.during) + " | " +
           shown(cell.healed) + " | " + shown(cell.after) + " | " + said + " |\n";
}

const char* const kTableHead = "| kept file | fault | read during it | kept after healing | after a new save | said |\n"
                               "|---|---|---|---|---|---|\n";

/// What every kept file must have kept and said under a fault. Through the fault layer a read fails with EIO; on a
/// real device the system gives the cause that its layers give (a failing device gives ENOMEM for an inode it cannot
/// read), and the line must say that the file could not be read.
void judge(const KeptFile& file, const Fault& fault, const Cell& cell, bool realDevice = false)
{
    const std::string path = writable(file.file);
    const bool readError = fault.disk == FaultyDisk::kReadError;
    // What is kept.
    if (fault.kind == Kind::Disk) {
        const bool refused =
            file.refusedAtStart && (fault.disk & (FaultyDisk::kWriteError | FaultyDisk::kSyncError)) == 0;
        EXPECT_EQ(cell.during.failed, readError || refused) << "a read that failed was taken for what the file holds";
        if (!readError && !refused) {
            EXPECT_TRUE(cell.during.values.contains(1)) << "what the file held is not read";
        }
    }
    // One found damaged begins again, and what it held stays in the file kept aside.
    const std::set<int64_t> every = fault.damages == 0   ? std::set<int64_t>{1, 2, 3, 4}
                                    : fault.damages == 1 ? std::set<int64_t>{2, 3, 4}
                                                         : std::set<int64_t>{3, 4};
    if (file.keeps == Keeps::EverySave) {
        // A store keeps every save, also those made while the disk failed: they waited, and went in once it took
        // writes.
        EXPECT_EQ(cell.after.values, every);
    } else if (file.keeps == Keeps::EachSaveThatReachedTheDisk) {
        // The starts whose saves the disk refused said so, and the file stayed as it was.
        const bool refused = fault.kind == Kind::Disk;
        EXPECT_EQ(cell.healed.values,
                  refused ? std::set<int64_t>{1} : std::set<int64_t>(every.begin(), std::prev(every.end())));
        EXPECT_EQ(cell.after.values, refused ? (std::set<int64_t>{1, 4}) : every);
    } else {
        // A settings file holds its last save that reached the disk: one that failed, or that would have been made
        // over a file that could not be read, leaves the file whole as it was.
        const int64_t kept = fault.kind == Kind::Disk ? 1 : 3;
        EXPECT_EQ(cell.healed.values, std::set<int64_t>{kept}) << "the file after the fault";
        EXPECT_EQ(cell.after.values, std::set<int64_t>{4});
    }
    EXPECT_FALSE(cell.healed.failed || cell.after.failed);
    EXPECT_FALSE(std::filesystem::exists(path + ".new")) << "a draft was left beside the file";

    // What is kept aside.
    for (int n = 1; n <= 2; ++n) {
        const std::string aside = path + ".damaged" + (n > 1 ? "-" + std::to_string(n) : "");
        if (n <= fault.damages) {
            EXPECT_TRUE(FileSystem::readFile(aside) == damage(n)) << aside << " does not hold damage " << n;
        } else {
            EXPECT_FALSE(std::filesystem::exists(aside)) << aside << ": no damage was met";
        }
    }

    // What is said.
    switch (fault.kind) {
    case Kind::Disk:
        EXPECT_TRUE(anyLine(cell.said, path)) << "the fault was not said";
        EXPECT_FALSE(anyLine(cell.said, "damaged") || anyLine(cell.said, "malformed"))
            << "a failing disk was taken for damage";
        if (readError && !realDevice) {
            EXPECT_TRUE(anyLine(cell.said, "I/O error") || anyLine(cell.said, "Input/output error"))
                << "a read error was not said as one";
        }
        if (readError && realDevice) {
            EXPECT_TRUE(anyLine(cell.said, "could not read") || anyLine(cell.said, "cannot read") ||
                        anyLine(cell.said, "cannot open it"))
                << "a read error was not said as one";
        }
        if (file.keeps == Keeps::EverySave) {
            EXPECT_TRUE(anyLine(cell.said, "works again")) << "the end of the fault was not said";
        }
        break;
    case Kind::Damage:
        EXPECT_TRUE(anyLine(cell.said, "kept as " + path + ".damaged")) << "the damage was not said";
        break;
    case Kind::Clock:
        EXPECT_FALSE(anyLine(cell.said, path)) << "a clock moved back was taken for a fault of the file";
        break;
    }
}

bool skipped(const KeptFile& file)
{
    if (file.keeps != Keeps::EachSaveThatReachedTheDisk || !accountsCheck().empty())
        return false;
    std::printf("skipped %s: this build has no accounts_check\n", file.name);
    return true;
}

TEST(KeptFiles, EveryKeptFileMeetsEveryFaultAndKeepsWhatItHeldSaysWhyAndSavesAgainOnceHealed)
{
    const FaultyDisk::AsDefault faulty;
    engine::Clock::useVirtual();
    std::string table = kTableHead;
    for (const KeptFile& file : kKeptFiles) {
        if (skipped(file))
            continue;
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(file.name) + ", " + fault.name);
            const Cell cell = meet(file, fault, kFaultLayer);
            table += row(file, fault, cell);
            judge(file, fault, cell);
            CMailStoreWriter::singleton().waitUntilWritten();
            TestFiles::forgetTestsFiles();
        }
    }
    std::printf("%s", table.c_str());
}

/// Runs a command of the system; false, with what it said in `output`, when it failed.
bool run(const std::string& command, std::string* output = nullptr)
{
    FILE* const pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return false;
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        said += buffer;
    const int status = pclose(pipe);
    if (output)
        *output = said;
    return status == 0;
}

/// A real disk that fails: an ext2 file system on a loop device over a file. With the device's size cut to its first
/// block, every read and write of the file system beyond it fails below the file system with an I/O error, as on a
/// failing disk, and its size given back, it heals. The file system itself filled is a full disk; mounted again
/// read-only, a read-only one; a file or folder made immutable, one that may only be read.
class LoopDisk {
public:
    LoopDisk()
    {
        char pattern[] = "/tmp/kept-files-device-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            m_why = "no folder for it";
            return;
        }
        m_root = pattern;
        m_mount = m_root + "/mount";
        std::filesystem::create_directories(m_mount);
        std::string output;
        if (!run("truncate -s 32M " + m_root + "/disk.img && mkfs.ext2 -q -F " + m_root + "/disk.img", &output)) {
            m_why = "cannot make the file system: " + output;
            return;
        }
        if (!run("losetup -f --show " + m_root + "/disk.img", &output)) {
            m_why = "cannot set up a loop device: " + output;
            return;
        }
        m_device = output.substr(0, output.find('\n'));
        if (!mount()) {
            m_why = "cannot mount the loop device";
            return;
        }
        std::filesystem::create_directories(folder());
        ::sync();
        m_ready = true;
    }

    ~LoopDisk()
    {
        heal();
        if (m_mounted)
            run("umount " + m_mount);
        if (!m_device.empty())
            run("losetup -d " + m_device);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    bool ready() const { return m_ready; }
    const std::string& whyNot() const { return m_why; }
    /// The game's writable folder on it.
    std::string folder() const { return m_mount + "/data"; }

    /// Every read and write of the file system fails, of what no cache holds: the device is mounted anew first.
    void fail()
    {
        remount();
        setSize(4096);
    }
    /// Each last block, too: a write of a block more than it holds is refused, and a smaller one goes on.
    void fill()
    {
        run("dd if=/dev/zero of=" + m_mount + "/filler bs=1M conv=fsync");
        run("dd if=/dev/zero of=" + m_mount + "/filler-blocks bs=1k conv=fsync");
    }
    void readOnly() { run("mount -o remount,ro " + m_mount); }
    void immutable(const std::string& path) { run("chattr +i " + path); }

    void heal()
    {
        setSize(0);
        if (m_mounted) {
            run("mount -o remount,rw " + m_mount);
            run("chattr -R -i " + folder());
            run("rm -f " + m_mount + "/filler " + m_mount + "/filler-blocks");
        }
    }

    /// Mounted anew: what is read then is on the device.
    void remount()
    {
        if (m_mounted && run("umount " + m_mount))
            m_mounted = false;
        mount();
    }

private:
    bool mount()
    {
        m_mounted = run("mount -o errors=continue " + m_device + " " + m_mount);
        return m_mounted;
    }

    /// The device's size, from its start; 0 for all of its file.
    void setSize(uint64_t bytes)
    {
        const int device = ::open(m_device.c_str(), O_RDWR | O_CLOEXEC);
        if (device < 0)
            return;
        loop_info64 status = {};
        if (ioctl(device, LOOP_GET_STATUS64, &status) == 0 && status.lo_sizelimit != bytes) {
            status.lo_sizelimit = bytes;
            EXPECT_EQ(ioctl(device, LOOP_SET_STATUS64, &status), 0) << "the device's size did not change";
        }
        ::close(device);
    }

    std::string m_root;
    std::string m_mount;
    std::string m_device;
    std::string m_why;
    bool m_mounted = false;
    bool m_ready = false;
};

TEST(KeptFiles, OnARealDeviceThatFailsEveryKeptFileKeepsWhatReachedItSaysWhyAndSavesAgainOnceHealed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "skipped: mounting a loop device over a failing file needs root";
    LoopDisk device;
    if (!device.ready())
        GTEST_SKIP() << "skipped: no loop device to be had here (" << device.whyNot() << ")";
    const auto useTheDevice = [&] {
        FileSystem::instance().setWritableDir(device.folder());
        engine::SaidOnce::forgetAll();
    };
    useTheDevice();
    // What a kept file's own path is on the device, when a fault is laid on it.
    std::string file;
    const struct {
        Fault fault;
        std::function<void()> fail;
    } faults[] = {
        // Its reads fail as its writes do, and the file's reads are the game's first.
        {{"failing device", Kind::Disk, FaultyDisk::kReadError}, [&] { device.fail(); }},
        {{"full disk", Kind::Disk}, [&] { device.fill(); }},
        {{"read-only file system", Kind::Disk}, [&] { device.readOnly(); }},
        {{"read-only folder", Kind::Disk}, [&] { device.immutable(device.folder()); }},
        {{"read-only file", Kind::Disk}, [&] { device.immutable(file); }},
    };
    std::string table = kTableHead;
    for (const KeptFile& kept : kKeptFiles) {
        if (skipped(kept))
            continue;
        for (const auto& [fault, fail] : faults) {
            SCOPED_TRACE(std::string(kept.name) + ", " + fault.name);
            file = writable(kept.file);
            const FailingDisk disk = {[&fail](const Fault&) { fail(); }, [&] { device.heal(); },
                                      [&] {
                                          CMailStoreWriter::singleton().waitUntilWritten();
                                          device.remount();
                                      }};
            const Cell cell = meet(kept, fault, disk);
            table += row(kept, fault, cell);
            judge(kept, fault, cell, true);
            CMailStoreWriter::singleton().waitUntilWritten();
            device.heal();
            for (const auto& entry : std::filesystem::directory_iterator(device.folder()))
                std::filesystem::remove_all(entry.path());
            ::sync();
            useTheDevice();
        }
    }
    TestFiles::forgetTestsFiles();
    std::printf("%s", table.c_str());
}

} // namespace
