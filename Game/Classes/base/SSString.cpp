#include "base/SSString.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <strings.h>

namespace {

bool sameBytes(const char* first, const SSString& second, bool exact)
{
    return (exact ? std::strncmp : strncasecmp)(first, second.c_str(), second.size()) == 0;
}

template <class Take>
void forEachPiece(std::string_view text, char separator, int limit, const Take& take)
{
    // A limit below 1 still splits once.
    for (int splitsLeft = std::max(limit, 1); splitsLeft > 0; --splitsLeft) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        take(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    take(text);
}

} // namespace

SSString::SSString(const char* text, unsigned bytes)
{
    append(text, bytes);
}

SSString::SSString(const char16_t* units, unsigned count)
{
    for (unsigned i = 0; units != nullptr && i < count && units[i] != 0; ++i)
        append(units[i]);
}

void SSString::referToConstant(const char* text)
{
    clear();
    if (text == nullptr || *text == '\0')
        return;
    m_body = SSBaseString::GetFreeBaseString();
    m_body->setConstantText(text);
}

char* SSString::Independ()
{
    if (m_body == nullptr || !m_body->isWritable()) {
        SSString copy(*SSBaseString::GetFreeBaseString());
        copy.m_body->SetString(c_str(), size());
        swap(copy);
    }
    return m_body->text();
}

char* SSString::AllocBufferUnsafe(unsigned bytes)
{
    if (m_body == nullptr || !m_body->isWritable())
        *this = SSString(*SSBaseString::GetFreeBaseString());
    return m_body->resizeUninitialized(bytes);
}

void SSString::FixSize()
{
    Independ();
    m_body->FixSize();
}

unsigned SSString::byteOffset(unsigned index) const
{
    if (index >= length())
        return size();
    if (length() == size())
        return index;
    unsigned offset = 0;
    for (; index > 0; --index)
        offset += utf8CharSize(c_str()[offset]);
    return offset;
}

int SSString::characterIndex(size_t offset) const
{
    if (offset == std::string_view::npos)
        return kNotFound;
    unsigned index = 0;
    for (size_t walked = 0; walked < offset && index < length(); ++index)
        walked += utf8CharSize(c_str()[walked]);
    return static_cast<int>(index);
}

char16_t SSString::at(unsigned index) const
{
    uint32_t codePoint = 0;
    utf8_decode(c_str() + byteOffset(index), codePoint);
    return static_cast<char16_t>(codePoint);
}

const char16_t* SSString::c_wstr(unsigned maxCharacters) const
{
    if (empty())
        return u"";
    static std::u16string buffer;
    buffer.clear();
    uint32_t codePoint = 0;
    for (const char* next = c_str(); buffer.size() < maxCharacters;) {
        const int bytes = utf8_decode(next, codePoint);
        if (bytes == 0)
            break;
        buffer.push_back(static_cast<char16_t>(codePoint));
        next += bytes;
    }
    return buffer.c_str();
}

uint32_t SSString::getHashCode() const
{
    constexpr uint32_t kFactor = 19938;
    uint32_t hash = 0;
    for (const char byte : view())
        hash = hash * kFactor + static_cast<unsigned char>(byte);
    return hash;
}

int SSString::compare(const SSString& other) const
{
    if (other.empty())
        return 1;
    return empty() ? -1 : std::strcmp(c_str(), other.c_str());
}

int SSString::compare(unsigned pos, unsigned bytes, const SSString& other, unsigned otherPos, unsigned otherBytes) const
{
    if (empty() || other.empty())
        return compare(other);
    return std::strncmp(c_str() + byteOffset(pos), other.c_str() + other.byteOffset(otherPos),
                        std::max(bytes, otherBytes));
}

bool SSString::beginsWith(const SSString& prefix, bool exact) const
{
    return prefix.size() <= size() && sameBytes(c_str(), prefix, exact);
}

bool SSString::endsWith(const SSString& suffix, bool exact) const
{
    return suffix.size() <= size() && sameBytes(c_str() + size() - suffix.size(), suffix, exact);
}

int SSString::find(const SSString& needle, unsigned start) const
{
    return needle.empty() ? kNotFound : characterIndex(view().find(needle.view(), byteOffset(start)));
}

int SSString::rfind(const SSString& needle, unsigned start) const
{
    const size_t offset = view().rfind(needle.view());
    return needle.empty() || offset < byteOffset(start) ? kNotFound : characterIndex(offset);
}

SSString& SSString::append(const SSString& text)
{
    return empty() ? *this = text : append(text.c_str(), text.size());
}

SSString& SSString::append(const char* text, unsigned bytes)
{
    if (text == nullptr || bytes == 0 || *text == '\0')
        return *this;
    Independ();
    m_body->Append(text, bytes);
    return *this;
}

SSString& SSString::append(const SSString& source, unsigned pos, unsigned bytes)
{
    return append(source.c_str() + source.byteOffset(pos), bytes);
}

SSString& SSString::append(int codePoint)
{
    char encoded[kMaxUtf8Bytes + 1] = {};
    utf8_encode(static_cast<uint32_t>(codePoint), encoded);
    return append(encoded);
}

SSString& SSString::insert(unsigned pos, const SSString& text)
{
    return *this = substr(0, pos).append(text).append(*this, pos, npos);
}

SSString& SSString::insert(unsigned pos, const SSString& source, unsigned sourcePos, unsigned bytes)
{
    return insert(pos, SSString().append(source, sourcePos, bytes));
}

SSString& SSString::erase(unsigned pos, unsigned count)
{
    if (count == 0 || pos >= length())
        return *this;
    return *this = substr(0, pos).append(*this, pos + std::min(count, length() - pos), npos);
}

SSString& SSString::shiftLetters(char first, char last, int shift)
{
    if (empty())
        return *this;
    for (char* byte = Independ(); *byte != '\0'; ++byte) {
        if (*byte >= first && *byte <= last)
            *byte = static_cast<char>(*byte + shift);
    }
    return *this;
}

SSString& SSString::lower()
{
    return shiftLetters('A', 'Z', 'a' - 'A');
}

SSString& SSString::upper()
{
    return shiftLetters('a', 'z', 'A' - 'a');
}

SSString SSString::operator*(unsigned times) const
{
    SSString result;
    for (unsigned i = 0; i < times && !empty(); ++i)
        result += *this;
    return result;
}

SSString SSString::substr(unsigned pos, unsigned count) const
{
    if (pos >= length())
        return {};
    if (pos == 0 && count >= length())
        return *this;
    const unsigned begin = byteOffset(pos);
    return {c_str() + begin, byteOffset(pos + std::min(count, length() - pos)) - begin};
}

SSString SSString::replace(const SSString& what, const SSString& with, bool all) const
{
    if (what.empty())
        return *this;
    SSString result;
    std::string_view rest = view();
    for (size_t found = rest.find(what.view()); found != std::string_view::npos; found = rest.find(what.view())) {
        result.append(rest.data(), static_cast<unsigned>(found)).append(with);
        rest.remove_prefix(found + what.size());
        if (!all)
            break;
    }
    return result.append(rest.data());
}

SSString SSString::strip(int byte) const
{
    const auto single = static_cast<char>(byte);
    const std::string_view unwanted = byte == -1 ? "\t\n\r " : std::string_view(&single, 1);
    const size_t first = view().find_first_not_of(unwanted);
    if (first == std::string_view::npos)
        return {};
    return SSString(view().substr(first, view().find_last_not_of(unwanted) - first + 1));
}

void SSString::splitTo(const std::function<void(const SSString&)>& take, char separator, int limit) const
{
    // The callback may change this string, or move it by growing the vector that holds it.
    const SSString text = *this;
    if (!text.empty())
        forEachPiece(text.view(), separator, limit, [&](std::string_view piece) { take(SSString(piece)); });
}

void SSString::splitTo(std::vector<SSString>& out, char separator, int limit) const
{
    splitTo([&](const SSString& piece) { out.push_back(piece); }, separator, limit);
}

void SSString::splitTo(std::vector<int>& out, char separator, int limit) const
{
    splitTo([&](const SSString& piece) { out.push_back(piece.toInteger()); }, separator, limit);
}

void SSString::splitTo(const std::string& text, std::vector<std::string>& out, char separator, int limit)
{
    forEachPiece(text, separator, limit, [&](std::string_view piece) { out.emplace_back(piece); });
}

SSString operator+(const SSString& first, const SSString& second)
{
    SSString result;
    result.m_body = SSBaseString::JoinString(first.m_body, second.m_body);
    return result;
}

SSString operator+(const SSString& first, const char* second)
{
    return SSString(first).append(second);
}

SSString operator+(const char* first, const SSString& second)
{
    return SSString(first).append(second);
}

SSString operator+(const SSString& text, int number)
{
    return text + SSString::of(number);
}

SSString operator+(int number, const SSString& text)
{
    return SSString::of(number).append(text);
}

std::ostream& operator<<(std::ostream& out, const SSString& text)
{
    return out << text.view();
}
