#include "base/Ini.h"

#include "Engine/io/FileSystem.h"
#include "base/SSString.h"
#include "base/Utilities.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr size_t kMaxTextBytes = 1023;
constexpr size_t kMaxKeyBytes = 63;
constexpr const char* kTextEnds = "\t\r;]";
constexpr const char* kKeyEnds = "=;\r";

void copyOut(char* out, int size, const char* text)
{
    if (out != nullptr && size > 0)
        strcpy_s(out, size, text);
}

bool isOneOf(char byte, std::string_view bytes)
{
    return bytes.find(byte) != std::string_view::npos;
}

} // namespace

bool Ini::Open(const char* path)
{
    m_path = path != nullptr ? path : "";
    std::ifstream file(m_path, std::ios::binary);
    m_document.clear();
    for (char byte = 0; file.get(byte);)
        m_document += byte;
    InitIndex();
    return !m_document.empty();
}

bool Ini::Save(const char* path) const
{
    return engine::FileSystem::write(path != nullptr ? path : m_path, m_document);
}

void Ini::Close()
{
    m_document.clear();
    m_sections.clear();
}

void Ini::InitIndex()
{
    m_sections.clear();
    for (int line = 0; line < size(); line = GotoNextLine(line)) {
        if (m_document[line] == '[')
            m_sections.push_back(line + 1);
    }
}

std::string_view Ini::upTo(int position, const char* delimiters) const
{
    const std::string_view rest = std::string_view(m_document).substr(std::clamp(position, 0, size()));
    return rest.substr(0, rest.find_first_of(delimiters));
}

std::string Ini::textAt(int position) const
{
    return std::string(upTo(position, kTextEnds).substr(0, kMaxTextBytes));
}

int Ini::FindIndex(const char* section) const
{
    const auto found =
        std::find_if(m_sections.begin(), m_sections.end(), [&](int position) { return textAt(position) == section; });
    return found != m_sections.end() ? *found : kMissing;
}

int Ini::FindData(int position, const char* key) const
{
    for (int line = GotoNextLine(position); line < size() && m_document[line] != '['; line = GotoNextLine(line)) {
        int value = line;
        const std::string name = ReadDataName(value);
        if (!name.empty() && name == key && value != line)
            return value;
    }
    return kMissing;
}

int Ini::findValue(const char* section, const char* key) const
{
    const int position = FindIndex(section);
    return position != kMissing ? FindData(position, key) : kMissing;
}

int Ini::findLine(const char* section, int line) const
{
    int position = FindIndex(section);
    if (position == kMissing || line < 0)
        return kMissing;
    for (; line >= 0 && position < size(); --line)
        position = GotoNextLine(position);
    return position < size() ? position : kMissing;
}

int Ini::findValue(const char* section, int line) const
{
    const int position = findLine(section, line);
    const size_t equals = position != kMissing ? upTo(position, "\r").find('=') : std::string_view::npos;
    return equals != std::string_view::npos ? position + static_cast<int>(equals) + 1 : kMissing;
}

const char* Ini::deliver(int position, char* out, int size)
{
    if (position == kMissing)
        return nullptr;
    copyOut(out, size, ReadText(position));
    return m_text.c_str();
}

const char* Ini::ReadText(int position)
{
    m_text = textAt(position);
    return m_text.c_str();
}

const char* Ini::ReadText(const char* section, const char* key, char* out, int size)
{
    return deliver(findValue(section, key), out, size);
}

const char* Ini::ReadText(const char* section, const char* key, char* out, int size, const char* fallback)
{
    if (const char* const text = ReadText(section, key, out, size))
        return text;
    copyOut(out, size, fallback);
    return out;
}

const char* Ini::ReadText(const char* section, int line, char* out, int size)
{
    return deliver(findValue(section, line), out, size);
}

bool Ini::ReadTextIfExist(const char* section, const char* key, char* out, int size)
{
    return ReadText(section, key, out, size) != nullptr;
}

int Ini::ReadInt(const char* section, const char* key, int fallback) const
{
    ReadIntIfExist(section, key, fallback);
    return fallback;
}

bool Ini::ReadIntIfExist(const char* section, const char* key, int& value) const
{
    const int position = findValue(section, key);
    if (position != kMissing)
        value = SSString::toInteger(textAt(position).c_str());
    return position != kMissing;
}

int Ini::ReadInt(const char* section, int line) const
{
    const int position = findValue(section, line);
    return position != kMissing ? SSString::toInteger(textAt(position).c_str()) : kMissingNumber;
}

std::string Ini::ReadCaption(const char* section, int line, char* out, int size) const
{
    int position = findLine(section, line);
    std::string caption = position != kMissing ? ReadDataName(position) : "";
    copyOut(out, size, caption.c_str());
    return caption;
}

std::string Ini::ReadDataName(int& position) const
{
    const std::string_view key = upTo(position, kKeyEnds);
    if (const int end = position + static_cast<int>(key.size()); end < size())
        position = end + 1;
    return std::string(key.substr(0, kMaxKeyBytes));
}

int Ini::GotoLastLine(const char* section) const
{
    const int header = FindIndex(section);
    if (header == kMissing)
        return kMissing;
    int line = GotoNextLine(header);
    while (line < size() && !isOneOf(m_document[line], "\t\n\r /"))
        line = GotoNextLine(line);
    return line;
}

int Ini::GetContinueDataNum(const char* section) const
{
    const int end = GotoLastLine(section);
    return end != kMissing ? GetLines(end - 1) - GetLines(FindIndex(section)) : 0;
}

int Ini::ReturnLineNum(const char* section) const
{
    return GetLines(FindIndex(section)) - 1;
}

int Ini::GetLines(int bytes) const
{
    return 1 +
           static_cast<int>(std::count(m_document.begin(), m_document.begin() + std::clamp(bytes, 0, size()), '\n'));
}

int Ini::FindOneLine(int line) const
{
    if (line < 1 || line > GetLines())
        return kMissing;
    int position = 0;
    for (; line > 1; --line)
        position = GotoNextLine(position);
    return position;
}

const char* Ini::ReadOneLine(int line)
{
    const int position = FindOneLine(line);
    const size_t end = m_document.find_first_of(std::string_view("\n\0", 2), position);
    if (position == kMissing || end == std::string::npos)
        return nullptr;
    m_line = m_document.substr(position, std::min(end - position, kMaxTextBytes));
    return m_line.c_str();
}

int Ini::GotoNextLine(int position) const
{
    const size_t lineFeed = m_document.find('\n', std::max(position, 0));
    return lineFeed != std::string::npos ? static_cast<int>(lineFeed) + 1 : size();
}

bool Ini::AddIndex(const char* section)
{
    if (FindIndex(section) != kMissing)
        return false;
    m_document += std::string("\r\n[") + section + ']';
    InitIndex();
    return true;
}

bool Ini::AddData(int position, const char* key, const char* value)
{
    const size_t lineEnd = std::min(m_document.find_first_of("\r\n", position), m_document.size());
    m_document.insert(lineEnd, std::string("\r\n") + key + '=' + value);
    InitIndex();
    return true;
}

bool Ini::ModityData(int position, const char* key, const char* value)
{
    const int start = FindData(position, key);
    if (start == kMissing)
        return false;
    m_document.replace(start, upTo(start, kTextEnds).size(), value);
    InitIndex();
    return true;
}

/// The section's last line that is not blank, which may be its header.
int Ini::lastLineOf(int sectionPosition) const
{
    int last = sectionPosition;
    for (int line = GotoNextLine(last); line < size() && m_document[line] != '['; line = GotoNextLine(line)) {
        if (!isOneOf(m_document[line], "\r\n"))
            last = line;
    }
    return last;
}

bool Ini::Write(const char* section, const char* key, const char* value)
{
    AddIndex(section);
    const int position = FindIndex(section);
    if (position == kMissing)
        return false;
    return ModityData(position, key, value) || AddData(lastLineOf(position), key, value);
}

bool Ini::Write(const char* section, const char* key, int value)
{
    return Write(section, key, std::to_string(value).c_str());
}
