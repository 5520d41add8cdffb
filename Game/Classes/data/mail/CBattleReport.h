#pragma once

#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/mail/IBattleReportListener.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

/// Whether a name from a server message or a chat share may become a file of the download folder: a plain file name,
/// not ".", without control bytes, whose path stays within 255 bytes.
bool isPlainReplayName(std::string_view name);

/// The text of a replay file: a 4-byte little-endian length, then a zlib stream. None for a file that is too short,
/// holds the service's error answer, announces a length its body cannot yield or longer than `mostTextBytes`, or does
/// not uncompress.
std::optional<std::string> uncompressReplay(std::string_view file, size_t mostTextBytes);

/// Fetches replay files, keeps a few of them in the writable directory and hands their text to its listeners.
/// Only the file of the latest request is read. A file is read and uncompressed off the main thread, so its listeners
/// hear of it in a later frame, and files and texts larger than the operator's settings allow are refused.
class CBattleReport : public Manager<CBattleReport>, public VectorRegister<IBattleReportListener> {
public:
    /// Reads the stored file, or downloads it. A null name reports a failure.
    void requestDownload(const char* name, BattleReportFileType kind);
    /// Stores a file that came inside a server message, and reads it.
    void readFileFromContent(const std::string& name, const std::string& content, BattleReportFileType kind);

    /// The uncompressed text while listeners are told of a success; null at any other time.
    const char* getSource() const { return m_source; }

    /// The folder of the stored files, in the writable directory; ends in '/'.
    static std::string downloadDir();

    /// The largest replay file that is downloaded or stored, and the largest text that one may uncompress to: the
    /// settings "replay_file_most_bytes" and "replay_text_most_bytes", or these when the settings lack them. Both lie
    /// far above the largest record of a battle, which the battle's own limits bound.
    static constexpr size_t kUsualMostFileBytes = size_t{1} << 20;
    static constexpr size_t kUsualMostTextBytes = size_t{2} << 20;
    static size_t mostFileBytes();
    static size_t mostTextBytes();

private:
    void init() override;
    static void createFolder(const char* name);
    static void cleanFolder(const char* name, bool all);

    bool requestDownloadFile(const std::string& name);
    bool sendDownload(const std::string& name);
    void _downloadComplete(const engine::HttpResponse& response);
    /// Starts reading the stored file of the current name. Its success is told to the listeners; `failed` runs when
    /// it fails while the name is still the current one. False when the name is not current or has no file.
    bool requestReadVideo(const std::string& name, std::function<void()> failed);
    void readDone(const std::optional<std::string>& text, const std::function<void()>& failed);
    /// False when the name is being downloaded already.
    bool taskRequest(const std::string& name) { return m_downloading.insert(name).second; }
    void taskCompleted(const std::string& name) { m_downloading.erase(name); }
    void dispathFinish(bool ok, int code);

    std::set<std::string> m_downloading;
    std::string m_currentName;
    /// Changes with every request, so that only the latest read is told.
    uint64_t m_readSerial = 0;
    const char* m_source = nullptr;
    BattleReportFileType m_kind = BattleReportFileType::None;
};
