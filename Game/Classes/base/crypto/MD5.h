#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// MD5 (RFC 1321).
namespace base {

using MD5Digest = std::array<uint8_t, 16>;

struct MD5Context {
    std::array<uint32_t, 4> state{};
    uint64_t byteCount = 0;
    std::array<uint8_t, 64> block{};
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, std::string_view bytes);
/// Leaves the context zero-filled.
void MD5Final(MD5Digest* digest, MD5Context* context);
void MD5Sum(const void* data, size_t size, MD5Digest* digest);

/// 32 lower-case digits.
std::string MD5DigestToBase16(const MD5Digest& digest);
std::string MD5String(std::string_view bytes);

} // namespace base

/// The same digests, written into plain buffers.
class CMD5 {
public:
    static constexpr size_t kHexSize = 32;

    /// Writes kHexSize digits and no terminator.
    static void MDString(const unsigned char* bytes, unsigned char* out, int size);
    /// Lies in a buffer that the next call overwrites.
    static const char* MDString(const char* text);
    /// Writes two digits for each byte and no terminator.
    static void ToHex(unsigned char* out, const unsigned char* bytes, size_t size);
};
