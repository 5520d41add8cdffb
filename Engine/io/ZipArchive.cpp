/*
 * Wraps libzip for reading: open() hands the archive handle to an object that owns it until its
 * destructor, and contains() and read() look entries up by name in it.
 */
#include "Engine/io/ZipArchive.h"

#include <zip.h>

namespace engine {

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path)
{
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return std::unique_ptr<ZipArchive>(archive ? new ZipArchive(archive) : nullptr);
}

ZipArchive::~ZipArchive()
{
    // Closes the handle without writing anything back.
    zip_discard(m_archive);
}

bool ZipArchive::contains(const std::string& name) const
{
    return zip_name_locate(m_archive, name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::read(const std::string& name) const
{
    zip_file_t* entry = zip_fopen(m_archive, name.c_str(), 0);
    if (!entry)
        return std::nullopt;

    // Read to the end rather than trust the size that the archive states.
    std::string bytes;
    char chunk[16384];
    zip_int64_t count = 0;
    while ((count = zip_fread(entry, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<size_t>(count));
    // Closed on success and failure alike. A negative count means that reading broke off, and then
    // the part read so far is dropped.
    zip_fclose(entry);
    if (count < 0)
        return std::nullopt;
    return bytes;
}

} // namespace engine
