#pragma once

#include "base/SSString.h"

#include <memory>
#include <string>
#include <vector>

/// Collects many small appends in a chain of chunks, and joins them only when the text is asked for.
class SSStringBuilder {
public:
    SSStringBuilder() : SSStringBuilder(kDefaultCapacity) {}
    explicit SSStringBuilder(int capacity) : SSStringBuilder(capacity > 0 ? capacity : kSmallCapacity, kNoMaximum) {}
    SSStringBuilder(int capacity, int maximum) { InitWithCapacity(capacity, maximum); }
    /// Starts with a copy of the other's text.
    explicit SSStringBuilder(const SSStringBuilder* other);

    /// Empties the builder. `maximum` only sizes the first chunk when `capacity` is 0; it limits nothing.
    void InitWithCapacity(int capacity, int maximum);

    SSStringBuilder& Append(const char* text);
    SSStringBuilder& Append(const char* text, int maxBytes);
    SSStringBuilder& Append(char byte) { return UnsafeAppend(&byte, 1); }
    SSStringBuilder& Append(bool value) { return Append(value ? "true" : "false"); }
    SSStringBuilder& Append(int number) { return Append(SSString::of(number)); }
    SSStringBuilder& Append(float number);
    SSStringBuilder& Append(const std::string& text) { return append(text); }
    SSStringBuilder& Append(const SSString& text) { return append(text.view()); }
    /// Takes the bytes as they are, without looking for a terminator.
    SSStringBuilder& UnsafeAppend(const char* bytes, int count);

    /// Closes the current chunk and returns a new one of at least `bytes`.
    char* ExpandByABlock(int bytes);
    /// In bytes.
    int Length() const { return m_length; }
    SSString AsString();
    /// Valid until the builder changes.
    const char* c_str() { return AsString().c_str(); }
    void Clear();

private:
    static constexpr int kDefaultCapacity = 64;
    static constexpr int kSmallCapacity = 16;
    static constexpr int kLargestUsualChunk = 8000;
    static constexpr int kNoMaximum = 0x7fffffff;

    struct Chunk {
        std::unique_ptr<char[]> bytes;
        int capacity = 0;
        int used = 0;
    };

    SSStringBuilder& append(std::string_view text) { return UnsafeAppend(text.data(), static_cast<int>(text.size())); }
    char* addChunk(int capacity);

    std::vector<Chunk> m_chunks;
    int m_length = 0;
    bool m_dirty = false;
    SSString m_result;
};
