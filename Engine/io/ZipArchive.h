#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

/// A zip file opened for reading. One thread at a time.
class ZipArchive {
public:
    /// Null if the file is missing or not a zip file.
    static std::unique_ptr<ZipArchive> open(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;

private:
    explicit ZipArchive(zip* archive) : m_archive(archive) {}

    zip* m_archive;
};

} // namespace engine
