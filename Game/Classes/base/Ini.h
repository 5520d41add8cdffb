#pragma once

#include <string>
#include <string_view>
#include <vector>

/// An INI document in memory: "[section]" lines, "key=value" lines, ';' comments and CR LF line ends.
///
/// Nothing is trimmed and case matters. A text ends at a tab, carriage return, ';' or ']', but not at a bare line
/// feed. Positions are byte offsets, and kMissing stands for none. Returned pointers last until the next read.
class Ini {
public:
    static constexpr int kMissing = -1;
    static constexpr int kMissingNumber = -99'999'999;

    Ini() = default;
    explicit Ini(const char* path) { Open(path); }

    /// False, with an empty document, when the file is missing or empty.
    bool Open(const char* path);
    /// To the opened path unless another is given.
    bool Save(const char* path = nullptr) const;
    void Close();
    void reset() { *this = Ini(); }
    void InitIndex();
    const std::string& GetData() const { return m_document; }

    /// The position of a section's name.
    int FindIndex(const char* section) const;
    /// The position of the key's value, in the lines after `position` and before the next section.
    int FindData(int position, const char* key) const;

    /// The forms with `out` copy at most `size` bytes there, terminator included.
    const char* ReadText(const char* section, const char* key, char* out, int size);
    const char* ReadText(const char* section, const char* key, char* out, int size, const char* fallback);
    bool ReadTextIfExist(const char* section, const char* key, char* out, int size);
    int ReadInt(const char* section, const char* key, int fallback = 0) const;
    bool ReadIntIfExist(const char* section, const char* key, int& value) const;

    /// By line, counted from 0 after the section's header.
    const char* ReadText(const char* section, int line, char* out, int size);
    int ReadInt(const char* section, int line) const;
    std::string ReadCaption(const char* section, int line, char* out, int size) const;
    /// The lines after the header up to one that starts with white space or '/'; another header does not end them.
    int GetContinueDataNum(const char* section) const;
    /// Where the walk of GetContinueDataNum stops.
    int GotoLastLine(const char* section) const;
    /// The header's line, counted from 0.
    int ReturnLineNum(const char* section) const;

    int GetLines() const { return GetLines(size()); }
    /// The lines that the first `bytes` touch.
    int GetLines(int bytes) const;
    /// These two count the document's lines from 1.
    int FindOneLine(int line) const;
    const char* ReadOneLine(int line);
    int GotoNextLine(int position) const;
    const char* ReadText(int position);
    /// The key at `position`, which moves on to its value.
    std::string ReadDataName(int& position) const;

    /// False when the section exists.
    bool AddIndex(const char* section);
    /// Adds a line after the one at `position`.
    bool AddData(int position, const char* key, const char* value);
    bool ModityData(int position, const char* key, const char* value);
    /// Sets a key, adding it at the end of its section, and the section too, if need be.
    bool Write(const char* section, const char* key, const char* value);
    bool Write(const char* section, const char* key, int value);

private:
    int size() const { return static_cast<int>(m_document.size()); }
    std::string_view upTo(int position, const char* delimiters) const;
    std::string textAt(int position) const;
    const char* deliver(int position, char* out, int size);
    int findValue(const char* section, const char* key) const;
    int findLine(const char* section, int line) const;
    int findValue(const char* section, int line) const;
    int lastLineOf(int sectionPosition) const;

    std::string m_path;
    std::string m_document;
    std::vector<int> m_sections;
    std::string m_text;
    std::string m_line;
};
