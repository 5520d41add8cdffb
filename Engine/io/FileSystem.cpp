#include "Engine/io/FileSystem.h"

#include "Engine/core/Log.h"
#include "Engine/core/SaidOnce.h"
#include "Engine/io/ZipArchive.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::recursive_mutex stateMutex;

std::string asDirectory(const std::string& path)
{
    std::error_code ignored;
    const std::string full = fs::absolute(path, ignored);
    return full.ends_with('/') ? full : full + '/';
}

/// The files named as not saved. Never destroyed: a store's writer thread may still report a refused write while the
/// process ends.
SaidOnce& unsavedFiles()
{
    static auto& files = *new SaidOnce;
    return files;
}

/// The paths refused because they lead out of the content.
SaidOnce& refusedPaths()
{
    static SaidOnce paths;
    return paths;
}

/// Says once per path and run what could not be saved, and why.
void reportUnsaved(const std::string& path, const char* what, const char* why)
{
    if (unsavedFiles().first(path))
        log("could not %s %s: %s", what, path.c_str(), why);
}

void reportUnsaved(const std::string& path, const char* what, int error)
{
    reportUnsaved(path, what, std::strerror(error));
}

int systemOpen(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

constexpr FileSystem::DiskCalls kSystemCalls = {systemOpen, ::write, ::read, ::fsync, std::rename};
std::atomic<const FileSystem::DiskCalls*> diskCalls{&kSystemCalls};

const FileSystem::DiskCalls& disk()
{
    return *diskCalls.load();
}

/// The game's own files that were there and could not be read this run: none of them is saved over until a read of
/// it works, since whatever would be saved was made without what it holds.
struct Unreadable {
    std::mutex mutex;
    std::set<std::string, std::less<>> paths;
};

Unreadable& unreadable()
{
    static auto& files = *new Unreadable;
    return files;
}

bool isUnreadable(const std::string& path)
{
    Unreadable& files = unreadable();
    const std::lock_guard lock(files.mutex);
    return files.paths.contains(path);
}

void markReadable(const std::string& path, bool readable)
{
    Unreadable& files = unreadable();
    const std::lock_guard lock(files.mutex);
    if (readable)
        files.paths.erase(path);
    else
        files.paths.insert(path);
}

/// Writes all of `bytes`, going on after a write that took only part of them. False with errno set when one failed.
bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = disk().write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Brings to the disk the name that a rename put into the folder. False with errno set when it could not.
bool syncFolder(const std::string& folder)
{
    const int descriptor = disk().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    const bool synced = disk().fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return synced;
}

bool isFile(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFromDisk(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    struct stat status = {};
    std::string bytes(fstat(fileno(file), &status) == 0 ? static_cast<size_t>(status.st_size) : 0, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

/// Whether a relative path stays below the folder that it is looked up in: a ".." that climbs above it would lead
/// out of the content, to any file of the machine.
bool staysBelowItsFolder(std::string_view path)
{
    int depth = 0;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") {
            if (--depth < 0)
                return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return true;
}

/// The innermost content file of this thread that names the paths looked up: null when the program names them.
thread_local const FileSystem::NamedBy* namingFile = nullptr;

/// Says once per path, loader, file that named it and run that a path was refused because it leads out of the content.
void reportOutOfContent(std::string_view path, std::string_view askedBy, const std::string* namedBy)
{
    const std::string key =
        std::string(path) + '\0' + std::string(askedBy) + '\0' + (namedBy != nullptr ? *namedBy : "");
    if (!refusedPaths().first(key))
        return;
    std::string who;
    if (!askedBy.empty())
        who += ", asked for by " + std::string(askedBy);
    if (namedBy != nullptr)
        who += ", named by " + loggable(*namedBy);
    log("refused the path %s%s: it leads out of the content folders", loggable(path).c_str(), who.c_str());
}

} // namespace

FileSystem::NamedBy::NamedBy(std::string file) : m_file(std::move(file)), m_outer(namingFile)
{
    namingFile = this;
}

FileSystem::NamedBy::~NamedBy()
{
    namingFile = m_outer;
}

std::optional<std::string> FileSystem::NamedBy::current()
{
    return namingFile != nullptr ? std::optional(namingFile->m_file) : std::nullopt;
}

FileSystem::FileSystem() = default;
FileSystem::~FileSystem() = default;

FileSystem& FileSystem::instance()
{
    // Never destroyed: other singletons still save their files while the process exits.
    static auto* files = new FileSystem;
    return *files;
}

void FileSystem::setAssetRoots(std::vector<std::string> roots)
{
    for (std::string& root : roots)
        root = asDirectory(root);
    const std::lock_guard lock(stateMutex);
    m_roots = std::move(roots);
    resolveFolders();
}

std::vector<std::string> FileSystem::assetRoots() const
{
    const std::lock_guard lock(stateMutex);
    return m_roots;
}

void FileSystem::setSearchPaths(std::vector<std::string> paths)
{
    const std::lock_guard lock(stateMutex);
    m_searchPaths = std::move(paths);
    resolveFolders();
}

std::vector<std::string> FileSystem::searchPaths() const
{
    const std::lock_guard lock(stateMutex);
    return m_searchPaths;
}

bool FileSystem::mountZip(const std::string& zipPath)
{
    auto archive = ZipArchive::open(zipPath);
    if (!archive)
        return false;
    const std::lock_guard lock(stateMutex);
    m_archives.insert(m_archives.begin(), std::move(archive));
    return true;
}

void FileSystem::unmountZips()
{
    const std::lock_guard lock(stateMutex);
    m_archives.clear();
}

void FileSystem::setWritableDir(std::string directory)
{
    directory = asDirectory(directory);
    createDirectories(directory);
    const std::lock_guard lock(stateMutex);
    m_writableDir = std::move(directory);
    resolveFolders();
}

std::string FileSystem::writableDir() const
{
    const std::lock_guard lock(stateMutex);
    return m_writableDir;
}

std::string FileSystem::resolve(std::string_view path, std::string_view askedBy) const
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return {};
    // The content names its files by paths relative to its folders, and the expansion file's entries are looked for
    // by the same names: none of them may climb out. An absolute path names a file of the content too: the player's
    // own files are read by the code that owns them, never by a name that a table, layout or script gives.
    const std::lock_guard lock(stateMutex);
    const auto refuse = [&] {
        reportOutOfContent(path, askedBy, namingFile != nullptr ? &namingFile->m_file : nullptr);
        return std::string();
    };
    if (path.starts_with('/') ? !liesInTheContent(path) : !staysBelowItsFolder(path))
        return refuse();
    std::string found;
    if (!path.starts_with('/')) {
        for (std::string candidate : m_searchPaths) {
            if (!candidate.empty() && !candidate.ends_with('/'))
                candidate += '/';
            if (found = locate(candidate.append(path)); !found.empty())
                break;
        }
    }
    if (found.empty())
        found = locate(std::string(path));
    // A symbolic link inside a content folder may point anywhere: what counts is the file that it leads to.
    if (found.starts_with('/') && !liesInTheContent(found))
        return refuse();
    return found;
}

bool FileSystem::liesInTheContent(std::string_view absolutePath) const
{
    std::error_code unresolved;
    const std::string path = fs::weakly_canonical(fs::path(absolutePath), unresolved).string();
    const auto within = [&path](const std::string& folder) { return !folder.empty() && path.starts_with(folder); };
    return !unresolved && !path.empty() && !within(m_resolvedWritableDir) &&
           std::ranges::any_of(m_resolvedContentFolders, within);
}

void FileSystem::resolveFolders()
{
    // Each as the disk resolves it, its links followed, so that the file that a path leads to is weighed against the
    // folders as they really lie.
    const auto resolved = [](const std::string& folder) {
        std::error_code unresolved;
        const fs::path path = fs::weakly_canonical(fs::path(folder), unresolved);
        return unresolved ? std::string() : (path / "").lexically_normal().string();
    };
    m_resolvedContentFolders.clear();
    for (const auto* folders : {&m_roots, &m_searchPaths}) {
        for (const std::string& folder : *folders) {
            if (folder.starts_with('/'))
                if (std::string path = resolved(folder); !path.empty())
                    m_resolvedContentFolders.push_back(std::move(path));
        }
    }
    // The folder that no writable folder was named for ("./", as the tools that only read leave it) is not weighed: the
    // content may well lie below where they run, and every program that writes names its folder, in full.
    m_resolvedWritableDir.clear();
    if (m_writableDir.starts_with('/')) {
        m_resolvedWritableDir = resolved(m_writableDir);
        if (m_resolvedWritableDir.empty())
            m_resolvedWritableDir = m_writableDir;
    }
}

std::string FileSystem::locate(const std::string& path) const
{
    if (path.starts_with('/'))
        return isFile(path) ? path : std::string();
    if (archiveWith(path))
        return path;
    for (const std::string& root : m_roots) {
        if (isFile(root + path))
            return root + path;
    }
    return {};
}

const ZipArchive* FileSystem::archiveWith(const std::string& name) const
{
    for (const auto& archive : m_archives) {
        if (archive->contains(name))
            return archive.get();
    }
    return nullptr;
}

std::optional<std::string> FileSystem::read(std::string_view path, std::string_view askedBy) const
{
    const std::string found = resolve(path, askedBy);
    if (found.empty())
        return std::nullopt;
    if (found.starts_with('/'))
        return readFromDisk(found);
    const std::lock_guard lock(stateMutex);
    return archiveWith(found)->read(found);
}

std::optional<std::string> FileSystem::readFile(const std::string& fullPath, int* failure)
{
    if (failure)
        *failure = 0;
    const auto failed = [&](int error) -> std::optional<std::string> {
        if (error == ENOENT || error == ENOTDIR) {
            // Gone since: nothing is there to be replaced.
            markReadable(fullPath, true);
            return std::nullopt;
        }
        markReadable(fullPath, false);
        if (unsavedFiles().first(fullPath + '\0' + "read"))
            log("could not read %s: %s; it is left as it is, and not saved over this run until it can be read",
                fullPath.c_str(), std::strerror(error));
        if (failure)
            *failure = error;
        return std::nullopt;
    };
    const int descriptor = disk().open(fullPath.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return failed(errno);
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = disk().read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(descriptor);
            return failed(error);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(descriptor);
    markReadable(fullPath, true);
    return bytes;
}

bool FileSystem::write(const std::string& fullPath, std::string_view bytes)
{
    const std::string folder = fs::path(fullPath).parent_path();
    createDirectories(folder);
    if (isUnreadable(fullPath)) {
        engine::reportUnsaved(fullPath, "save",
                              "it could not be read this run, and what it holds is not replaced by what was made "
                              "without it");
        return false;
    }
    const std::string draftPath = fullPath + ".new";
    const int draft = disk().open(draftPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (draft < 0) {
        engine::reportUnsaved(fullPath, "save", errno);
        return false;
    }
    // The draft's bytes reach the disk before it takes the file's name: renamed first, a failing disk or a power cut
    // would leave the name on an empty file, and the old bytes gone too.
    bool saved = writeAll(draft, bytes) && disk().fsync(draft) == 0;
    int error = errno;
    if (::close(draft) != 0 && saved) {
        saved = false;
        error = errno;
    }
    if (saved && disk().rename(draftPath.c_str(), fullPath.c_str()) != 0) {
        saved = false;
        error = errno;
    }
    if (!saved) {
        engine::reportUnsaved(fullPath, "save", error);
        remove(draftPath);
        return false;
    }
    if (!syncFolder(folder.empty() ? "." : folder)) {
        engine::reportUnsaved(fullPath, "save", errno);
        return false;
    }
    return true;
}

bool FileSystem::remove(const std::string& fullPath)
{
    return unlink(fullPath.c_str()) == 0;
}

void FileSystem::setDiskCalls(const DiskCalls* calls)
{
    diskCalls = calls != nullptr ? calls : &kSystemCalls;
}

void FileSystem::reportUnsaved(const std::string& fullPath, const char* why)
{
    engine::reportUnsaved(fullPath, "save", why);
}

namespace {

/// Moves a file to a name that nothing holds, and never over one that appeared meanwhile. False with errno EEXIST
/// when the name is taken.
bool moveToFreeName(const std::string& from, const std::string& to)
{
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0)
            return true;
        unlink(to.c_str());
        return false;
    }
    if (errno == EEXIST)
        return false;
    // A folder, or a file system without links: the name was free a moment ago.
    if (access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

/// The names that copies of a file kept aside take, in the order tried: "x<kind>", "x<kind>-2", ... A name is taken
/// while the file or one of its companions is there.
constexpr int kMostAsideNames = 100'000;

std::string asideName(const std::string& fullPath, std::string_view kind, int number)
{
    std::string name = fullPath;
    name += kind;
    if (number > 1)
        name += "-" + std::to_string(number);
    return name;
}

bool companionTaken(const std::string& name, std::initializer_list<const char*> companions)
{
    return std::any_of(companions.begin(), companions.end(),
                       [&](const char* suffix) { return access((name + suffix).c_str(), F_OK) == 0; });
}

} // namespace

std::string FileSystem::makeAsideFile(const std::string& fullPath, std::string_view kind,
                                      std::initializer_list<const char*> companions)
{
    for (int number = 1; number <= kMostAsideNames; ++number) {
        const std::string aside = asideName(fullPath, kind, number);
        if (companionTaken(aside, companions))
            continue;
        // Made only where no file (nor a link) stands, so that nothing kept before is opened and written over.
        const int descriptor = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            ::close(descriptor);
            return aside;
        }
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

std::string FileSystem::keepAside(const std::string& fullPath, std::initializer_list<const char*> companions,
                                  std::string* unmoved)
{
    for (int number = 1; number <= kMostAsideNames; ++number) {
        const std::string aside = asideName(fullPath, ".damaged", number);
        if (companionTaken(aside, companions))
            continue;
        if (!moveToFreeName(fullPath, aside)) {
            if (errno == EEXIST)
                continue;
            if (unmoved)
                *unmoved = fullPath;
            return {};
        }
        std::vector<const char*> moved;
        const char* stuck = nullptr;
        for (const char* suffix : companions) {
            if (access((fullPath + suffix).c_str(), F_OK) != 0)
                continue;
            if (!moveToFreeName(fullPath + suffix, aside + suffix)) {
                stuck = suffix;
                break;
            }
            moved.push_back(suffix);
        }
        if (!stuck)
            return aside;
        // A log left behind would be played back into whatever new file takes the name, so the file and the logs
        // that went with it come back, and it stays damaged as it was, together with all of its logs.
        const int error = errno;
        for (const char* suffix : moved)
            moveToFreeName(aside + suffix, fullPath + suffix);
        moveToFreeName(aside, fullPath);
        errno = error;
        if (error == EEXIST)
            continue;
        if (unmoved)
            *unmoved = fullPath + stuck;
        return {};
    }
    if (unmoved)
        *unmoved = fullPath;
    return {};
}

bool FileSystem::createDirectories(const std::string& fullPath)
{
    std::error_code error;
    fs::create_directories(fullPath, error);
    if (isDirectory(fullPath))
        return true;
    engine::reportUnsaved(fullPath, "make the folder", error ? error.value() : ENOTDIR);
    return false;
}

bool FileSystem::isDirectory(const std::string& fullPath)
{
    std::error_code ignored;
    return fs::is_directory(fullPath, ignored);
}

} // namespace engine
