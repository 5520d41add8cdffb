#pragma once

#include "base/SSBaseString.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The game's text: one pointer to a shared UTF-8 body that is copied on write.
///
/// Positions and counts are in characters unless they are called bytes. Text is cut at its first NUL or bad lead
/// byte, so binary data belongs in a std::string. Copies of one string must stay on one thread.
class SSString {
public:
    /// As a count: up to the end.
    static constexpr unsigned npos = SSBaseString::kWholeText;
    static constexpr int kNotFound = -1;
    static constexpr int kNoSplitLimit = 0x7fffffff;

    SSString() = default;
    SSString(const char* text, unsigned bytes = npos);
    SSString(const std::string& text) : SSString(std::string_view(text)) {}
    explicit SSString(std::string_view text) : SSString(text.data(), static_cast<unsigned>(text.size())) {}
    /// Encodes each unit by itself: surrogate pairs are not combined.
    explicit SSString(const char16_t* units, unsigned count = npos);
    SSString(const SSString& source, unsigned pos, unsigned count) : SSString(source.substr(pos, count)) {}
    SSString(const SSString& other) : m_body(other.m_body)
    {
        if (m_body != nullptr)
            m_body->AddRef();
    }
    SSString(SSString&& other) noexcept : m_body(std::exchange(other.m_body, nullptr)) {}
    ~SSString() { clear(); }

    SSString& operator=(const SSString& other) { return *this = SSString(other); }
    SSString& operator=(SSString&& other) noexcept
    {
        swap(other);
        return *this;
    }
    /// These two are templates only so that `text = {}` empties the string.
    template <std::same_as<char16_t> Unit>
    SSString& operator=(const Unit* units)
    {
        return *this = SSString(units);
    }
    template <std::same_as<int> Int>
    SSString& operator=(Int number)
    {
        return fromInteger(number);
    }

    SSString& assign(const SSString& other) { return *this = other; }
    SSString& assign(const char* text, unsigned bytes = npos) { return *this = SSString(text, bytes); }
    SSString& assign(const SSString& source, unsigned pos, unsigned count) { return *this = source.substr(pos, count); }
    void swap(SSString& other) noexcept { std::swap(m_body, other.m_body); }
    void clear()
    {
        if (m_body != nullptr)
            std::exchange(m_body, nullptr)->Release();
    }

    /// The text that format() would write for a value: `SSString::of(42)`.
    template <class Value>
    static SSString of(const Value& value)
    {
        SSString text;
        if constexpr (std::is_enum_v<Value>)
            text.fromVariant(static_cast<long long>(value));
        else
            text.fromVariant(value);
        return text;
    }
    static SSString fromInteger64(long long number);
    SSString& fromInteger(int number) { return *this = fromInteger64(number); }
    SSString& fromUInteger(unsigned number) { return fromUInteger64(number); }
    SSString& fromUInteger64(unsigned long long number);
    SSString& fromVariant(int number) { return fromInteger(number); }
    SSString& fromVariant(long number) { return *this = fromInteger64(number); }
    SSString& fromVariant(long long number) { return *this = fromInteger64(number); }
    SSString& fromVariant(unsigned number) { return fromUInteger64(number); }
    SSString& fromVariant(unsigned long number) { return fromUInteger64(number); }
    SSString& fromVariant(unsigned long long number) { return fromUInteger64(number); }
    /// A whole number without a point, any other with two decimals.
    SSString& fromVariant(float number);
    SSString& fromVariant(double number) { return fromVariant(static_cast<float>(number)); }
    SSString& fromVariant(const char* text) { return *this = text; }
    SSString& fromVariant(const std::string& text) { return *this = text; }
    SSString& fromVariant(std::string_view text) { return *this = SSString(text); }
    SSString& fromVariant(const SSString& text) { return *this = text; }

    const char* c_str() const { return m_body != nullptr ? m_body->text() : ""; }
    std::string_view view() const { return {c_str(), size()}; }
    std::string AsStdString() const { return std::string(view()); }
    /// Lies in a buffer that the next call overwrites.
    const char16_t* c_wstr(unsigned maxCharacters = npos) const;
    /// In bytes.
    unsigned size() const { return m_body != nullptr ? m_body->size() : 0; }
    /// In characters.
    unsigned length() const { return m_body != nullptr ? m_body->length() : 0; }
    bool empty() const { return size() == 0; }
    /// The code point cut to 16 bits; 0 past the end.
    char16_t at(unsigned index) const;
    char16_t operator[](unsigned index) const { return at(index); }
    uint32_t getHashCode() const;

    bool operator==(const SSString& other) const { return m_body == other.m_body || view() == other.view(); }
    bool operator==(const char* text) const { return view() == (text != nullptr ? text : ""); }
    bool operator==(const std::string& text) const { return view() == text; }
    bool operator<(const SSString& other) const { return view() < other.view(); }
    bool operator>(const SSString& other) const { return other < *this; }
    /// As strcmp, except that two empty strings give 1.
    int compare(const SSString& other) const;
    int compare(const char* text, unsigned bytes = npos) const { return compare(SSString(text, bytes)); }
    int compare(unsigned, unsigned, const char* text, unsigned bytes) const { return compare(text, bytes); }
    int compare(unsigned pos, unsigned bytes, const SSString& other, unsigned otherPos, unsigned otherBytes) const;
    /// Unless `exact`, the case of ASCII letters is ignored.
    bool beginsWith(const SSString& prefix, bool exact = true) const;
    bool endsWith(const SSString& suffix, bool exact = true) const;

    int find(const SSString& needle, unsigned start = 0) const;
    int find(const char* text, unsigned start, unsigned bytes) const { return find(SSString(text, bytes), start); }
    int find(char16_t character, unsigned start = 0) const { return find(SSString(&character, 1), start); }
    /// The last occurrence that begins at or after `start`.
    int rfind(const SSString& needle, unsigned start = 0) const;
    int rfind(const char* text, unsigned start, unsigned bytes) const { return rfind(SSString(text, bytes), start); }
    int rfind(char16_t character, unsigned start = 0) const { return rfind(SSString(&character, 1), start); }

    SSString& operator+=(const SSString& text) { return append(text); }
    SSString& operator+=(const char* text) { return append(text); }
    /// Appends the number's digits; append(int) appends a character.
    SSString& operator+=(int number) { return append(of(number)); }
    SSString& operator+=(char character) = delete;
    SSString& operator*=(unsigned times) { return *this = *this * times; }
    SSString& append(const SSString& text);
    SSString& append(const char* text, unsigned bytes = npos);
    SSString& append(const SSString& source, unsigned pos, unsigned bytes);
    SSString& append(int codePoint);
    void push_back(int codePoint) { append(codePoint); }
    void AppendBaseString(const char* text, int bytes) { append(text, static_cast<unsigned>(bytes)); }
    SSString& insert(unsigned pos, const SSString& text);
    SSString& insert(unsigned pos, const char* text, unsigned bytes) { return insert(pos, SSString(text, bytes)); }
    SSString& insert(unsigned pos, const SSString& source, unsigned sourcePos, unsigned bytes);
    SSString& erase(unsigned pos, unsigned count = npos);
    SSString& lower();
    SSString& upper();

    /// Gives the string a body of its own and returns its text.
    char* Independ();
    /// A buffer for `bytes` and a terminator. The caller fills both in and then calls FixSize().
    char* AllocBufferUnsafe(unsigned bytes);
    void FixSize();

    friend SSString operator+(const SSString& first, const SSString& second);
    SSString operator*(unsigned times) const;
    SSString substr(unsigned pos, unsigned count = npos) const;
    [[nodiscard]] SSString replace(const SSString& what, const SSString& with, bool all = true) const;
    SSString getLower() const { return SSString(*this).lower(); }
    SSString getUpper() const { return SSString(*this).upper(); }
    /// Without the given byte at either end; -1 stands for white space.
    [[nodiscard]] SSString strip(int byte = -1) const;

    /// As atoi; values beyond 32 bits clamp.
    int toInteger() const { return toInteger(c_str()); }
    static int toInteger(const char* text);
    long long toInteger64() const { return toInteger64(c_str()); }
    static long long toInteger64(const char* text);
    /// Leading digits only; wraps on overflow.
    static unsigned long long toUInteger64(const char* text);
    uint32_t toLongFormRadix(int base) const;
    double toFloat() const { return toDouble(); }
    double toDouble() const;

    /// Splits at no more than `limit` separators. Empty pieces count; an empty string has none.
    void splitTo(const std::function<void(const SSString&)>& take, char separator, int limit = kNoSplitLimit) const;
    /// These append to `out`.
    void splitTo(std::vector<SSString>& out, char separator, int limit = kNoSplitLimit) const;
    void splitTo(std::vector<int>& out, char separator, int limit = kNoSplitLimit) const;
    /// Here an empty text has one empty piece.
    static void splitTo(const std::string& text, std::vector<std::string>& out, char separator,
                        int limit = kNoSplitLimit);

    /// Fills the first "{1}", then the first "{2}" of the result, and so on.
    template <class... Values>
    [[nodiscard]] SSString format(const Values&... values) const
    {
        return _format(1, values...);
    }
    [[nodiscard]] SSString format(const std::vector<SSString>& values) const;
    template <class... Values>
    [[nodiscard]] SSString _format([[maybe_unused]] int index, const Values&... values) const
    {
        SSString result = *this;
        ((result = format_helper(&result, index++, of(values))), ...);
        return result;
    }
    /// Fills the first placeholder whose name starts with the number `index`: "{1}", "{01}", "{1:note}".
    static SSString format_helper(const SSString* format, int index, const SSString& value);

protected:
    explicit SSString(SSBaseString& body) : m_body(&body) {}
    void referToConstant(const char* text);

private:
    /// Where a character starts; the size when it is past the end.
    unsigned byteOffset(unsigned index) const;
    int characterIndex(size_t offset) const;
    SSString& shiftLetters(char first, char last, int shift);

    SSBaseString* m_body = nullptr;
};

SSString operator+(const SSString& first, const SSString& second);
SSString operator+(const SSString& first, const char* second);
SSString operator+(const char* first, const SSString& second);
SSString operator+(const SSString& text, int number);
SSString operator+(int number, const SSString& text);
std::ostream& operator<<(std::ostream& out, const SSString& text);

/// A string that refers to constant text without copying it. The text must outlive every copy.
class SSConstString : public SSString {
public:
    explicit SSConstString(const char* text) { referToConstant(text); }
};

template <>
struct std::hash<SSString> {
    size_t operator()(const SSString& text) const { return text.getHashCode(); }
};
