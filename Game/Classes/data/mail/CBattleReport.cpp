/*
 * Gets battle replays by name, stores them in the download folder and hands their uncompressed
 * text to the listeners. A request tries the stored file first and then the network; downloads and
 * content passed in directly are also written to disk and read back by requestReadVideo(). Reading
 * runs on a background worker, and readDone() brings the result to the listeners through
 * dispathFinish(). m_currentName and m_readSerial mark the newest request, so that results of
 * overtaken ones are not announced.
 */
#include "data/mail/CBattleReport.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/BackgroundWork.h"
#include "Engine/platform/HttpClient.h"
#include "base/OperatorSettings.h"
#include "base/SSString.h"
#include "config/settings/CUrlConfig.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Applies to the whole path, folder included, and counts bytes rather than characters.
constexpr size_t kMaxPathBytes = 255;
constexpr size_t kLengthBytes = 4;
/// A body this short cannot be a replay file.
constexpr size_t kShortestBody = 9;
constexpr size_t kFilesKept = 5;
// Spreads a large clean-up over several runs: 50 leftover files go in steps of 20, 20 and 10.
constexpr size_t kUploadsRemovedAtOnce = 20;
/// No zlib stream expands by more than this factor.
constexpr uint64_t kMostInflation = 1032;
constexpr double kConnectTimeoutSeconds = 3;
constexpr double kReadTimeoutSeconds = 10;

const char* const kUploadFolder = "UP";
const char* const kDownloadFolder = "DOWN";

std::string folderPath(const char* name)
{
    return engine::FileSystem::instance().writableDir() + name;
}

// The names come in the system's listing order, which is not sorted. A folder that cannot be
// opened gives an empty list, so cleaning it does nothing.
std::vector<std::string> plainFiles(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* const directory = opendir(folder.c_str());
    if (directory == nullptr)
        return names;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_type != DT_DIR)
            names.emplace_back(entry->d_name);
    }
    closedir(directory);
    return names;
}

bool fileExists(const std::string& path)
{
    // A folder that bears the name does not count as a stored file.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeFile(const std::string& path, const std::string& bytes)
{
    return engine::FileSystem::write(path, bytes);
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

size_t settingOr(std::string_view name, size_t usual)
{
    const std::string value = OperatorSettings::singleton().get(name);
    size_t parsed = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, parsed);
    // The whole value has to be a positive number: "4096" is taken, while "12k" stops before its
    // end and falls back to the usual value, as do "0", an empty value and a number too large for
    // the type.
    return error == std::errc() && stop == end && parsed > 0 ? parsed : usual;
}

} // namespace

bool isPlainReplayName(std::string_view name)
{
    // The explicit length of 3 keeps the zero byte in the set, which a plain literal would lose.
    // Two dots are refused anywhere, so "a..b" fails as well.
    if (name.empty() || name == "." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    // A line feed or another control byte would make a file name that no listing or log shows as it is.
    if (std::any_of(name.begin(), name.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f; }))
        return false;
    // With a folder path of 100 bytes and the slash, a name may have up to 154 bytes.
    return folderPath(kDownloadFolder).size() + 1 + name.size() <= kMaxPathBytes;
}

std::optional<std::string> uncompressReplay(std::string_view file, size_t mostTextBytes)
{
    if (file.size() < kLengthBytes)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // The length is stored lowest byte first: 00 01 00 00 means 256. The last byte is widened to
    // unsigned before the shift, since a value from 0x80 up would run into the sign bit of an int.
    const uint32_t length = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    const std::string_view body = file.substr(kLengthBytes);
    // A body containing this word is taken for an error answer, not a replay.
    if (body.find("errmsg") != std::string_view::npos)
        return std::nullopt;
    // The length comes from outside: it sizes the buffer only when the body could really produce it.
    if (length > kMostInflation * body.size())
        return std::nullopt;
    // The ratio alone leaves much room: a body of 1,000,000 bytes could announce 1,032,000,000, so
    // the caller's limit applies too.
    if (length > mostTextBytes) {
        engine::log("A replay file that announces %u bytes of text is refused: the most is %zu.", length,
                    mostTextBytes);
        return std::nullopt;
    }

    std::string text(length, '\0');
    // Goes in as the room in the buffer and comes out as the number of bytes written. A stream
    // longer than announced makes uncompress() fail; a shorter one is accepted, and the resize
    // below drops the unused rest.
    uLongf produced = length;
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &produced,
                                  reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()));
    if (result != Z_OK) {
        engine::log("uncompress fail.");
        return std::nullopt;
    }
    text.resize(produced);
    return text;
}

std::string CBattleReport::downloadDir()
{
    // Ends in a slash, unlike folderPath(), so callers append the name directly.
    return folderPath(kDownloadFolder) + "/";
}

size_t CBattleReport::mostFileBytes()
{
    return settingOr("replay_file_most_bytes", kUsualMostFileBytes);
}

size_t CBattleReport::mostTextBytes()
{
    return settingOr("replay_text_most_bytes", kUsualMostTextBytes);
}

void CBattleReport::init()
{
    createFolder(kUploadFolder);
    cleanFolder(kUploadFolder, true);
    createFolder(kDownloadFolder);
    cleanFolder(kDownloadFolder, false);
}

void CBattleReport::createFolder(const char* name)
{
    engine::FileSystem::createDirectories(folderPath(name));
}

void CBattleReport::cleanFolder(const char* name, bool all)
{
    const std::string folder = folderPath(name);
    const std::vector<std::string> files = plainFiles(folder);
    // Of 8 downloads 3 are removed, and of 5 or fewer none; of 30 uploads 20 are removed.
    size_t toRemove = 0;
    if (all)
        toRemove = std::min(files.size(), kUploadsRemovedAtOnce);
    else if (files.size() > kFilesKept)
        toRemove = files.size() - kFilesKept;
    for (size_t i = 0; i < toRemove; ++i)
        std::remove((folder + "/" + files[i]).c_str());
}

void CBattleReport::requestDownload(const char* name, BattleReportFileType kind)
{
    m_kind = kind;
    // Raised before any check, so that a read still running for an earlier request is dropped even
    // if this one fails at once. From 4, this request makes it 5 and its read 6; the next request
    // makes it 7, and the result numbered 6 is ignored.
    ++m_readSerial;
    if (name == nullptr) {
        dispathFinish(false, IBattleReportListener::kCodeGeneral);
        return;
    }
    // Has to be set before the request starts, because requestReadVideo() refuses any name but the
    // current one.
    m_currentName = name;
    if (m_currentName.empty() || !requestDownloadFile(m_currentName))
        dispathFinish(false, IBattleReportListener::kCodeGeneral);
}

// True means that a read or download is under way and will report by itself; on false the caller
// announces the failure.
bool CBattleReport::requestDownloadFile(const std::string& name)
{
    const std::string& url = CUrlConfig::singleton()->getBattleFileUrl();
    if (url.empty() || !isPlainReplayName(name))
        return false;
    // A stored file that cannot be read is downloaded again.
    if (fileExists(downloadDir() + name) && requestReadVideo(name, [this, name] {
            // Runs after this method has returned true, so a download that cannot start has to be
            // announced here.
            if (!sendDownload(name))
                dispathFinish(false, IBattleReportListener::kCodeGeneral);
        }))
        return true;
    return sendDownload(name);
}

bool CBattleReport::sendDownload(const std::string& name)
{
    const std::string& url = CUrlConfig::singleton()->getBattleFileUrl();
    // taskRequest() is asked last, so it is not called when there is no address;
    // _downloadComplete() makes the matching taskCompleted() call.
    if (url.empty() || !taskRequest(name))
        return false;

    engine::HttpRequest request;
    // The name comes from the server or from another player's share: it is one piece of the path, never more.
    request.url = SSString(url)
                      .format(engine::percentEncode(name), OperatorSettings::singleton().get("file_service_game_id"))
                      .AsStdString();
    // The name travels with the request, because m_currentName may have changed by the time the
    // response arrives.
    request.tag = name;
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    request.readTimeoutSeconds = kReadTimeoutSeconds;
    request.mostBodyBytes = mostFileBytes();
    engine::HttpClient::instance().send(
        std::move(request), guarded([this](const engine::HttpResponse& response) { _downloadComplete(response); }));
    return true;
}

void CBattleReport::_downloadComplete(const engine::HttpResponse& response)
{
    const std::string& name = response.tag;
    // Comes before the early returns, so the task is closed after a failed download too.
    taskCompleted(name);
    // A download that a newer request has overtaken is kept for later, and its listeners have moved on.
    const bool isCurrent = name == m_currentName;
    if (response.tooLarge)
        engine::log("The replay file %s is refused: it is larger than %zu bytes.", engine::loggable(name).c_str(),
                    mostFileBytes());
    if (!response.succeeded()) {
        if (isCurrent)
            dispathFinish(false, IBattleReportListener::kCodeGeneral);
        return;
    }
    if (response.body.size() > kShortestBody && writeFile(downloadDir() + name, response.body)) {
        // An overtaken download ends here, stored but unread. For the current one, a read that
        // starts reports its own outcome; only one that cannot start falls through to the failure
        // below.
        if (!isCurrent || requestReadVideo(name, [this] { dispathFinish(false, IBattleReportListener::kCodeBadFile); }))
            return;
    } else if (!isCurrent) {
        return;
    }
    dispathFinish(false, IBattleReportListener::kCodeBadFile);
}

void CBattleReport::readFileFromContent(const std::string& name, const std::string& content, BattleReportFileType kind)
{
    m_kind = kind;
    if (!name.empty()) {
        // Changed before the content is checked, so an earlier read is dropped even when this
        // content is refused.
        ++m_readSerial;
        m_currentName = name;
        if (content.size() > mostFileBytes()) {
            engine::log("The replay file %s is refused: it is larger than %zu bytes.", engine::loggable(name).c_str(),
                        mostFileBytes());
        } else if (content.size() > kShortestBody && isPlainReplayName(name) &&
                   writeFile(downloadDir() + name, content) &&
                   requestReadVideo(name, [this] { dispathFinish(false, IBattleReportListener::kCodeGeneral); })) {
            return;
        }
    }
    dispathFinish(false, IBattleReportListener::kCodeGeneral);
}

// On false nothing was started and the callback is not called. On true the outcome comes later
// through readDone(), or not at all if a newer request takes over.
bool CBattleReport::requestReadVideo(const std::string& name, std::function<void()> failed)
{
    if (name != m_currentName || !isPlainReplayName(name))
        return false;
    const std::string path = downloadDir() + name;
    if (!fileExists(path))
        return false;
    // Reading and uncompressing take long for a large file: the worker does them, and the main thread hears the text.
    auto text = std::make_shared<std::optional<std::string>>();
    // The worker's part captures values only, with both limits read beforehand, so it touches no
    // member of this object. The shared text carries its result to the second part; whenever the
    // worker returns early it stays empty, which readDone() treats as failure.
    engine::BackgroundWork::instance().run(
        [text, path, mostFile = mostFileBytes(), mostText = mostTextBytes()] {
            // The size is checked before reading, so an oversized file is never loaded into
            // memory.
            struct stat status {};
            if (stat(path.c_str(), &status) == 0 && static_cast<uint64_t>(status.st_size) > mostFile) {
                engine::log("The replay file %s is refused: it is larger than %zu bytes.",
                            engine::loggable(path).c_str(), mostFile);
                return;
            }
            const std::optional<std::string> file = readFile(path);
            if (!file || file->size() <= 3) {
                engine::log("read file[%s] fail.", engine::loggable(path).c_str());
                return;
            }
            *text = uncompressReplay(*file, mostText);
        },
        guarded([this, name, serial = ++m_readSerial, text, failed = std::move(failed)] {
            // A newer request has taken over meanwhile: its own outcome is what the listeners wait for.
            if (serial == m_readSerial && name == m_currentName)
                readDone(*text, failed);
        }));
    return true;
}

void CBattleReport::readDone(const std::optional<std::string>& text, const std::function<void()>& failed)
{
    // What a failure leads to is the starter's choice: a stored file is downloaded again, while a
    // fresh one is reported as failed.
    if (!text) {
        if (failed)
            failed();
        return;
    }
    // Points into a text that is gone soon after this call, so listeners must copy what they need
    // during onFinish; the pointer is reset right afterwards.
    m_source = text->c_str();
    dispathFinish(true, IBattleReportListener::kCodeGeneral);
    m_source = nullptr;
}

void CBattleReport::dispathFinish(bool ok, int code)
{
    // The kind is read at this moment, so it is that of the latest request.
    notifyListeners(&IBattleReportListener::onFinish, m_kind, ok, code);
}
