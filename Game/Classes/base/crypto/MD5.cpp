/*
 * Computes MD5 digests piece by piece and writes them as lowercase hex. Input enters a 64-byte
 * block one byte at a time, and each full block is mixed into a state of four words. A context
 * needs MD5Init() first, then any number of updates, then MD5Final(), which wipes it, so it must
 * be initialised again before reuse. The other functions wrap that sequence for data that is
 * already complete.
 */
#include "base/crypto/MD5.h"

#include <algorithm>
#include <bit>

namespace base {

namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kCountSize = 8;

/// The integer part of 2^32 * |sin(i + 1)|.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// One row serves sixteen steps and its columns repeat every four: step 17 uses row 1, column 1, a
// rotation by 9.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// MD5 reads words with the low byte first. Building them by shifts gives the same result whatever
// the byte order of the processor.
uint32_t wordAt(const MD5Context& context, size_t index)
{
    const uint8_t* const bytes = &context.block[index % 16 * 4];
    return bytes[0] | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

// Each group of sixteen steps has its own function and its own order of message words. wordAt()
// reduces the index modulo 16, so step 17 reads word 5 * 17 + 1 = 86, which is word 6.
uint32_t mix(const MD5Context& context, size_t step, uint32_t b, uint32_t c, uint32_t d)
{
    switch (step / 16) {
    case 0:
        return ((b & c) | (~b & d)) + wordAt(context, step);
    case 1:
        return ((b & d) | (c & ~d)) + wordAt(context, 5 * step + 1);
    case 2:
        return (b ^ c ^ d) + wordAt(context, 3 * step + 5);
    default:
        return (c ^ (b | ~d)) + wordAt(context, 7 * step);
    }
}

void transform(MD5Context& context)
{
    std::array<uint32_t, 4> words = context.state;
    for (size_t step = 0; step < std::size(kSines); ++step) {
        const auto [a, b, c, d] = words;
        const uint32_t sum = a + mix(context, step, b, c, d) + kSines[step];
        // Only one word is new in each step; the other three move along by one place.
        words = {d, b + std::rotl(sum, kShifts[step / 16][step % 4]), b, c};
    }
    // The state from before the block is added to the mixed words, which chains the blocks.
    // Overflow wraps modulo 2^32, as MD5 requires.
    for (size_t i = 0; i < words.size(); ++i)
        context.state[i] += words[i];
}

void addByte(MD5Context& context, uint8_t byte)
{
    // The running total also gives the position in the block, so it is not reset when a block
    // fills.
    context.block[context.byteCount % kBlockSize] = byte;
    if (++context.byteCount % kBlockSize == 0)
        transform(context);
}

} // namespace

void MD5Init(MD5Context* context)
{
    *context = {};
    context->state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void MD5Update(MD5Context* context, std::string_view bytes)
{
    for (const char byte : bytes)
        addByte(*context, static_cast<uint8_t>(byte));
}

void MD5Final(MD5Digest* digest, MD5Context* context)
{
    // Taken before the padding, because addByte() counts padding bytes too.
    const uint64_t bitCount = context->byteCount * 8;
    addByte(*context, 0x80);
    // Zeros run up to byte 56 of a block, leaving eight for the length. A 3-byte message takes 52
    // of them; one of 60 bytes has no room left, so its padding runs on into a second block.
    while (context->byteCount % kBlockSize != kBlockSize - kCountSize)
        addByte(*context, 0);
    // The low byte goes first. The eighth byte fills the block and triggers the last transform, so
    // the state is final only after this loop.
    for (size_t i = 0; i < kCountSize; ++i)
        addByte(*context, static_cast<uint8_t>(bitCount >> (8 * i)));

    for (size_t i = 0; i < digest->size(); ++i)
        (*digest)[i] = static_cast<uint8_t>(context->state[i / 4] >> (8 * (i % 4)));
    *context = {};
}

void MD5Sum(const void* data, size_t size, MD5Digest* digest)
{
    MD5Context context;
    MD5Init(&context);
    MD5Update(&context, {static_cast<const char*>(data), size});
    MD5Final(digest, &context);
}

std::string MD5DigestToBase16(const MD5Digest& digest)
{
    unsigned char hex[CMD5::kHexSize];
    CMD5::ToHex(hex, digest.data(), digest.size());
    return {std::begin(hex), std::end(hex)};
}

std::string MD5String(std::string_view bytes)
{
    MD5Digest digest;
    MD5Sum(bytes.data(), bytes.size(), &digest);
    return MD5DigestToBase16(digest);
}

} // namespace base

void CMD5::MDString(const unsigned char* bytes, unsigned char* out, int size)
{
    base::MD5Digest digest;
    // A negative size counts as empty input. `out` receives 32 characters and no terminator.
    base::MD5Sum(bytes, std::max(size, 0), &digest);
    ToHex(out, digest.data(), digest.size());
}

const char* CMD5::MDString(const char* text)
{
    // One buffer serves all calls, so copy the result before calling again. Static storage starts
    // as zeros and copy() adds no terminator, so the extra last character ends the string.
    static char buffer[kHexSize + 1];
    base::MD5String(text).copy(buffer, kHexSize);
    return buffer;
}

// `out` needs room for twice `size` characters. The high half of a byte comes first: 0x3F becomes
// "3f".
void CMD5::ToHex(unsigned char* out, const unsigned char* bytes, size_t size)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (size_t i = 0; i < size; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
}
