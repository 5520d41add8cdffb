#pragma once

#include <cstddef>
#include <string_view>

/// The shared body of an SSString: terminated UTF-8 text, inline when short.
///
/// Text is stored in whole characters, up to the first NUL, bad lead byte or character that would pass the given
/// length. The owner count is a plain integer: a body and its strings stay on one thread at a time.
class SSBaseString {
public:
    static constexpr unsigned kInlineSize = 104;
    static constexpr unsigned kWholeText = 0xFFFFFFFF;

    /// An empty body with one owner.
    static SSBaseString* GetFreeBaseString();
    static void RecycleUnusedBaseString(SSBaseString* body);

    /// A body holding both texts, or null when both are empty. A body joined to nothing is shared.
    static SSBaseString* JoinString(const char* first, const char* second);
    static SSBaseString* JoinString(SSBaseString* first, SSBaseString* second);
    static SSBaseString* JoinString(SSBaseString* first, const char* second);

    static unsigned GetUTF8CharSize(char leadByte);
    static unsigned utflen(const char* text);
    /// Copies at most `maxBytes` and a terminator; returns the number of characters.
    static unsigned strcpy_maxsize(char* out, const char* text, unsigned maxBytes);

    void AddRef() { ++m_extraOwners; }
    void Release()
    {
        if (m_extraOwners == 0)
            RecycleUnusedBaseString(this);
        else
            --m_extraOwners;
    }
    /// The owners beyond the first.
    int GetRefCount() const { return m_extraOwners; }
    /// Whether its one owner may write into it.
    bool isWritable() const { return m_extraOwners == 0 && (m_longBuffer == nullptr || m_ownsBuffer); }
    void lock() {}
    void unlock() {}

    /// `text` must not lie in this body.
    void SetString(const char* text, unsigned bytes);
    void SetStringSafe(const char* text, unsigned bytes);
    /// `text` may lie in this body.
    void Append(const char* text, unsigned bytes);
    /// Refers to text that outlives the body, without copying it.
    void setConstantText(const char* text);
    /// Makes room for `bytes` and a terminator. The caller fills both in and then calls FixSize().
    char* resizeUninitialized(unsigned bytes);
    /// Recounts the bytes and characters after the text was written directly.
    void FixSize();

    char* text() { return m_longBuffer != nullptr ? m_longBuffer : m_inline; }
    const char* text() const { return m_longBuffer != nullptr ? m_longBuffer : m_inline; }
    unsigned size() const { return m_size; }
    unsigned length() const { return m_length; }
    /// The bytes that fit without growing, terminator included.
    unsigned capacity() const;

private:
    static SSBaseString* join(std::string_view first, std::string_view second);
    void reserve(unsigned bytes);
    void dropLongBuffer();

    unsigned m_length = 0;
    unsigned m_size = 0;
    int m_extraOwners = 0;
    bool m_ownsBuffer = false;
    char* m_longBuffer = nullptr;
    char m_inline[kInlineSize] = {};
};

/// The allocator of long texts, which keeps each buffer's capacity in a header in front of it.
char* SSLongStr_malloc(size_t bytes);
char* SSLongStr_realloc(char* text, size_t bytes);
void SSLongStr_free(char* text);
inline char* SSLongStr_lock(char* text)
{
    return text;
}
inline char* SSLongStr_unlock(char* text)
{
    return text;
}
/// Called when a long text cannot be allocated. There is no recovery.
inline void SSThrowStringAllocError() {}
