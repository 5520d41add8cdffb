#include "base/SSBaseString.h"

#include "base/CBSHeap.h"
#include "base/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using CapacityHeader = uint32_t;
constexpr size_t kSpareBytes = 16;
constexpr size_t kDoublingLimit = 4'000'000;

CapacityHeader capacityOf(const char* text)
{
    CapacityHeader capacity = 0;
    std::memcpy(&capacity, text - sizeof capacity, sizeof capacity);
    return capacity;
}

char* reallocate(char* text, size_t capacity)
{
    const auto header = static_cast<CapacityHeader>(capacity);
    char* const oldBlock = text != nullptr ? text - sizeof header : nullptr;
    auto* const block = static_cast<char*>(std::realloc(oldBlock, capacity + sizeof header));
    if (block == nullptr) {
        SSThrowStringAllocError();
        std::abort();
    }
    std::memcpy(block, &header, sizeof header);
    return block + sizeof header;
}

struct Extent {
    unsigned bytes = 0;
    unsigned characters = 0;
};

/// The whole characters at the start of `text`, within `maxBytes` and before its terminator.
Extent measure(const char* text, unsigned maxBytes)
{
    const size_t available = maxBytes == SSBaseString::kWholeText ? std::strlen(text) : strnlen(text, maxBytes);
    Extent extent;
    while (extent.bytes < available) {
        const unsigned size = utf8CharSize(text[extent.bytes]);
        if (size == 0 || size > available - extent.bytes)
            break;
        extent.bytes += size;
        ++extent.characters;
    }
    return extent;
}

std::string_view viewOf(const char* text)
{
    return text != nullptr ? text : "";
}

std::string_view viewOf(const SSBaseString* body)
{
    return body != nullptr ? std::string_view(body->text(), body->size()) : std::string_view();
}

SSBaseString* shared(SSBaseString* body)
{
    if (viewOf(body).empty())
        return nullptr;
    body->AddRef();
    return body;
}

} // namespace

char* SSLongStr_malloc(size_t bytes)
{
    return reallocate(nullptr, bytes + kSpareBytes);
}

char* SSLongStr_realloc(char* text, size_t bytes)
{
    if (text == nullptr)
        return SSLongStr_malloc(bytes);
    if (capacityOf(text) >= bytes)
        return text;
    return reallocate(text, bytes < kDoublingLimit ? bytes * 2 : bytes + kDoublingLimit);
}

void SSLongStr_free(char* text)
{
    if (text != nullptr)
        std::free(text - sizeof(CapacityHeader));
}

SSBaseString* SSBaseString::GetFreeBaseString()
{
    SSBaseString* const body = CBSHeap::instance().get();
    body->m_length = 0;
    body->m_size = 0;
    body->m_extraOwners = 0;
    body->m_inline[0] = '\0';
    return body;
}

void SSBaseString::RecycleUnusedBaseString(SSBaseString* body)
{
    body->dropLongBuffer();
    CBSHeap::instance().put(body);
}

SSBaseString* SSBaseString::join(std::string_view first, std::string_view second)
{
    if (first.empty() && second.empty())
        return nullptr;
    SSBaseString* const body = GetFreeBaseString();
    body->reserve(static_cast<unsigned>(first.size() + second.size()));
    body->Append(first.data(), static_cast<unsigned>(first.size()));
    body->Append(second.data(), static_cast<unsigned>(second.size()));
    return body;
}

SSBaseString* SSBaseString::JoinString(const char* first, const char* second)
{
    return join(viewOf(first), viewOf(second));
}

SSBaseString* SSBaseString::JoinString(SSBaseString* first, SSBaseString* second)
{
    if (viewOf(first).empty())
        return shared(second);
    return viewOf(second).empty() ? shared(first) : join(viewOf(first), viewOf(second));
}

SSBaseString* SSBaseString::JoinString(SSBaseString* first, const char* second)
{
    return viewOf(second).empty() ? shared(first) : join(viewOf(first), second);
}

unsigned SSBaseString::GetUTF8CharSize(char leadByte)
{
    return utf8CharSize(leadByte);
}

unsigned SSBaseString::utflen(const char* text)
{
    return measure(text, kWholeText).characters;
}

unsigned SSBaseString::strcpy_maxsize(char* out, const char* text, unsigned maxBytes)
{
    const Extent kept = measure(text, maxBytes);
    std::memcpy(out, text, kept.bytes);
    out[kept.bytes] = '\0';
    return kept.characters;
}

void SSBaseString::SetString(const char* text, unsigned bytes)
{
    dropLongBuffer();
    m_length = 0;
    m_size = 0;
    m_inline[0] = '\0';
    Append(text, bytes);
}

void SSBaseString::SetStringSafe(const char* text, unsigned bytes)
{
    SetString(text, bytes);
}

void SSBaseString::Append(const char* source, unsigned bytes)
{
    if (source == nullptr)
        return;
    const Extent kept = measure(source, bytes);
    const bool isOwnText = std::less_equal<>()(text(), source) && std::less<>()(source, text() + m_size);
    const ptrdiff_t ownOffset = isOwnText ? source - text() : 0;
    reserve(m_size + kept.bytes);
    std::memcpy(text() + m_size, isOwnText ? text() + ownOffset : source, kept.bytes);
    m_size += kept.bytes;
    m_length += kept.characters;
    text()[m_size] = '\0';
}

void SSBaseString::setConstantText(const char* text)
{
    dropLongBuffer();
    m_longBuffer = const_cast<char*>(text);
    m_size = static_cast<unsigned>(std::strlen(text));
    m_length = utflen(text);
}

char* SSBaseString::resizeUninitialized(unsigned bytes)
{
    reserve(bytes);
    m_size = bytes;
    return text();
}

void SSBaseString::FixSize()
{
    const Extent kept = measure(text(), kWholeText);
    m_size = kept.bytes;
    m_length = kept.characters;
    if (m_size == 0)
        dropLongBuffer();
    text()[m_size] = '\0';
}

unsigned SSBaseString::capacity() const
{
    if (m_longBuffer == nullptr)
        return kInlineSize;
    return m_ownsBuffer ? capacityOf(m_longBuffer) : 0;
}

void SSBaseString::reserve(unsigned bytes)
{
    if (bytes < capacity())
        return;
    if (m_ownsBuffer) {
        m_longBuffer = SSLongStr_realloc(m_longBuffer, size_t{bytes} + 1);
        return;
    }
    char* const buffer = SSLongStr_malloc(size_t{bytes > m_size ? bytes : m_size} + 1);
    std::memcpy(buffer, text(), size_t{m_size} + 1);
    m_longBuffer = buffer;
    m_ownsBuffer = true;
}

void SSBaseString::dropLongBuffer()
{
    if (m_ownsBuffer)
        SSLongStr_free(m_longBuffer);
    m_longBuffer = nullptr;
    m_ownsBuffer = false;
}
