#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

class ZipArchive;

/// Finds and reads assets, and knows the directory that the game may write to. Safe on any thread.
///
/// A relative path is tried under each search path and then as it stands; each of those is looked for in the
/// mounted archives and then in the asset roots. An absolute path names the disk directly. Whatever its form, a path
/// that is looked up stays inside the content folders (the asset roots and search paths): a relative one whose ".."
/// climbs above its own start, an absolute one elsewhere, and one in the writable folder are refused, and the line
/// that refuses it names the loader that asked and the content file that named it (see NamedBy). What counts is the
/// file that a path leads to on the disk: a symbolic link in a content folder that points out of it is refused too.
/// Names that content gives reach the disk through these look-ups alone. The game's own files in the writable folder,
/// and a file that an operator names anywhere, are read by their full paths with readFile().
class FileSystem {
public:
    static FileSystem& instance();

    /// While one lives, the paths that this thread looks up are named by the content file `file`, such as a script
    /// or a layout: none may lead out of the content folders, and the line that refuses one names `file`.
    class NamedBy {
    public:
        explicit NamedBy(std::string file);
        ~NamedBy();
        NamedBy(const NamedBy&) = delete;
        NamedBy& operator=(const NamedBy&) = delete;

        /// The file that names this thread's paths now, for work that it hands on to a later pass; none when the
        /// program names them.
        static std::optional<std::string> current();

    private:
        std::string m_file;
        const NamedBy* m_outer;
        friend class FileSystem;
    };

    /// The directories that hold the shipped assets, first match first.
    void setAssetRoots(std::vector<std::string> roots);
    std::vector<std::string> assetRoots() const;

    void setSearchPaths(std::vector<std::string> paths);
    std::vector<std::string> searchPaths() const;

    /// Puts a zip file's entries in front of all other assets. False if it cannot be opened.
    bool mountZip(const std::string& zipPath);
    /// Takes every mounted archive away again. The game never calls it; tests that run one after another in one
    /// process do between tests, so that each meets the assets that a new run meets.
    void unmountZips();

    /// Creates the directory if need be.
    void setWritableDir(std::string directory);
    /// Ends in '/'.
    std::string writableDir() const;

    /// The absolute path of a file on disk, or the name of an archive's entry; read() takes either.
    /// Empty if there is no such file, or if the path leads out of the content. `askedBy` names the loader in the line
    /// that refuses a path, such as "the texture cache".
    std::string resolve(std::string_view path, std::string_view askedBy = {}) const;
    bool exists(std::string_view path, std::string_view askedBy = {}) const { return !resolve(path, askedBy).empty(); }
    std::optional<std::string> read(std::string_view path, std::string_view askedBy = {}) const;

    /// A file of the game's own, or one that an operator names, by its full path, read as it stands: nothing is
    /// looked up, and no content file names it. None when there is no such file, and none when it is there and
    /// cannot be read (an I/O error, no permission): then the log names it once a run with the cause, and write()
    /// leaves it as it is until a read of it works, so that what it holds is never replaced by what a caller made
    /// without it. `failure` gets the error of such a read, and 0 when the file was read or is not there.
    static std::optional<std::string> readFile(const std::string& fullPath, int* failure = nullptr);
    /// Replaces a file in one step, so that a process killed meanwhile leaves the old bytes or the new: the new bytes
    /// go to a draft beside it, which reaches the disk before it takes the file's name, and the folder that holds
    /// the name after. False, with the draft gone and the file as it was, when any of that fails, or when the file
    /// was there and could not be read this run. Creates the directories above it. A file or folder that cannot be
    /// saved is named in the log, once a run.
    static bool write(const std::string& fullPath, std::string_view bytes);

    /// The system's calls through which write() and readFile() reach the disk. Tests put calls in their place that
    /// fail as a failing disk would; the game keeps the system's own.
    struct DiskCalls {
        int (*open)(const char* path, int flags, mode_t mode);
        ssize_t (*write)(int descriptor, const void* bytes, size_t size);
        ssize_t (*read)(int descriptor, void* bytes, size_t size);
        int (*fsync)(int descriptor);
        int (*rename)(const char* from, const char* to);
    };
    /// Null puts the system's own back.
    static void setDiskCalls(const DiskCalls* calls);
    static bool remove(const std::string& fullPath);
    /// Names in the log, once per path and run, a file that could not be saved and why (see SaidOnce): for stores that
    /// write their files themselves.
    static void reportUnsaved(const std::string& fullPath, const char* why);
    /// Moves a damaged file out of the way, to the first free name of the form "x.damaged", "x.damaged-2", ...,
    /// never over a file kept so before. Its companions, such as a database's "-wal", go beside it under the same
    /// name with the same suffix. Returns that name, or an empty one, with errno saying why and `unmoved` naming the
    /// file, when the file or one of its companions cannot be moved: then every one of them is where it was.
    static std::string keepAside(const std::string& fullPath, std::initializer_list<const char*> companions = {},
                                 std::string* unmoved = nullptr);
    /// Makes an empty file for a copy kept beside `fullPath`, by the rule that names what `keepAside` moves: the
    /// first free name of the form "x<kind>", "x<kind>-2", ..., made so that it never replaces a file there before,
    /// and skipping a name that one of its companions holds. Returns that name, or an empty one with errno saying why.
    static std::string makeAsideFile(const std::string& fullPath, std::string_view kind,
                                     std::initializer_list<const char*> companions = {});
    static bool createDirectories(const std::string& fullPath);
    static bool isDirectory(const std::string& fullPath);

private:
    FileSystem();
    ~FileSystem();

    std::string locate(const std::string& path) const;
    /// Whether the file that an absolute path leads to, once its links and ".." are resolved on the disk, lies inside
    /// an asset root or a search path, and outside the writable folder.
    bool liesInTheContent(std::string_view absolutePath) const;
    void resolveFolders();
    const ZipArchive* archiveWith(const std::string& name) const;

    std::vector<std::string> m_roots;
    std::vector<std::string> m_searchPaths;
    std::vector<std::unique_ptr<ZipArchive>> m_archives;
    std::string m_writableDir = "./";
    std::vector<std::string> m_resolvedContentFolders;
    std::string m_resolvedWritableDir = "./";
};

} // namespace engine
