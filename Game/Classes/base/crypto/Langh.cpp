/*
 * Enciphers and deciphers single 64-bit blocks with DES, holding each bit in a byte of its own so
 * that the standard's tables work as plain indexes. The constructor turns the configured key into
 * sixteen round keys. run() then takes a block through the initial permutation, sixteen rounds and
 * the inverse permutation, using the keys in reverse order to decipher. ELangh() and DLangh()
 * leave their results in buffers of the shared instance, and the next call of the same kind
 * overwrites them. Splitting longer data into blocks and padding it is up to the caller.
 */
#include "base/crypto/Langh.h"

#include "base/OperatorSettings.h"

#include <algorithm>
#include <charconv>

namespace {

using Bit = Langh::Bit;

// The tables of FIPS 46-3. Bit positions count from 1.
// clang-format off
constexpr uint8_t kInitialPermutation[] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
// Widens 32 bits to 48 by repeating those at the edges of each group of four. The first six
// outputs are bits 32, 1, 2, 3, 4, 5 and the next six start again at bit 4.
constexpr uint8_t kExpansion[] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr uint8_t kPermutationP[] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
// Positions 8, 16 and so on up to 64 are absent, so the lowest bit of each key byte has no effect:
// the key bytes 0x62 and 0x63 act alike. The first 28 entries form one half of the key, the other
// 28 the second half.
constexpr uint8_t kPermutedChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr uint8_t kPermutedChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The rotations add up to 28, the length of a half, so both halves are back where they began after
// the last round.
constexpr uint8_t kKeyRotations[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr size_t kHalfBits = 32;
constexpr size_t kRoundKeyBits = 48;
constexpr size_t kKeyBits = 56;

// The table's length sets how many bits are written, and an entry of 58 reads in[57]. `in` and
// `out` must not overlap, because inputs are still read after outputs have been written.
template <size_t Size>
void permute(const uint8_t (&table)[Size], const Bit* in, Bit* out)
{
    for (size_t i = 0; i < Size; ++i)
        out[i] = in[table[i] - 1];
}

// Reads the bits most significant first, so 1, 0, 1, 1 gives 11.
unsigned valueOf(const Bit* bits, size_t count)
{
    unsigned value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 1 | bits[i];
    return value;
}

} // namespace

Langh* Langh::m_This = nullptr;

Langh* Langh::Instance()
{
    if (m_This == nullptr)
        m_This = new Langh;
    return m_This;
}

// The next Instance() call builds a new object and reads the key setting again. Pointers obtained
// from the old object or its getters are dead after this.
void Langh::Release()
{
    delete m_This;
    m_This = nullptr;
}

Langh::Langh()
{
    const std::string key = OperatorSettings::singleton().get(OperatorSettings::kCipherKey);
    InitializeK(key.data(), key.size());
}

void Langh::InitializeK(const char* key, size_t size)
{
    Block bits{};
    // Only the first eight bytes of the key count. The limit also keeps a longer key from writing
    // past the 64 entries of `bits`.
    Bytes2Bits(key, bits.data(), std::min(size, kBlockSize) * 8);
    Bit chosen[kKeyBits];
    permute(kPermutedChoice1, bits.data(), chosen);
    CreateSubK(chosen);
}

void Langh::CreateSubK(Bit* key56)
{
    // The halves rotate in place and separately, and the rotations accumulate: the third round key
    // comes from halves turned by 1 + 1 + 2 = 4 places. The rounds must therefore be derived in
    // order, and the caller's array is changed.
    for (size_t round = 0; round < kRounds; ++round) {
        for (Bit* half : {key56, key56 + kKeyBits / 2})
            std::rotate(half, half + kKeyRotations[round], half + kKeyBits / 2);
        permute(kPermutedChoice2, key56, m_roundKeys[round]);
    }
}

// `block` carries no length, so eight bytes must be readable there. The hex and binary buffers
// have one more character than is written, which stays zero and ends the string. The byte buffer
// has no such end and can contain zero bytes, so read it by its size.
void Langh::ELangh(const char* block)
{
    const Block bits = run(block, false);
    Bits2Bytes(m_cipherBytes, bits.data(), kBlockBits);
    Bits2Hex(m_cipherHex, bits.data(), kBlockBits);
    std::transform(bits.begin(), bits.end(), m_cipherBinary, [](Bit bit) { return bit != 0 ? '1' : '0'; });
}

void Langh::DLangh(const char* block)
{
    // The temporary block that run() returns lives until the end of this statement, so its data
    // stays valid during the conversion.
    Bits2Bytes(m_plaintext, run(block, true).data(), kBlockBits);
}

Langh::Block Langh::run(const char* block, bool decipher) const
{
    Block bits;
    Block state;
    Bytes2Bits(block, bits.data(), kBlockBits);
    InitialPermuteData(bits.data(), state.data());
    // Deciphering is the same loop with the round keys taken from 15 down to 0, each round undoing
    // its counterpart.
    for (size_t round = 0; round < kRounds; ++round)
        FunctionF(state.data(), state.data() + kHalfBits, decipher ? kRounds - 1 - round : round);
    // Every round ends by swapping the halves, but DES does not swap after the last. Rotating by
    // 32 takes that swap back, and without it deciphering would not restore the block.
    std::rotate(state.begin(), state.begin() + kHalfBits, state.end());

    // The final permutation is the inverse of the initial one.
    for (size_t i = 0; i < kBlockBits; ++i)
        bits[kInitialPermutation[i] - 1] = state[i];
    return bits;
}

// Turns (left, right) into (right, left XOR f(right)), where f is the expansion, key, S-box and
// permutation steps. f itself need not be reversible: the right half survives unchanged, so the
// same f can be computed again and XORed away.
void Langh::FunctionF(Bit* left32, Bit* right32, size_t round) const
{
    Bit expanded[kRoundKeyBits];
    Bit compressed[kHalfBits];
    Bit mixed[kHalfBits];
    ExpansionR(right32, expanded);
    // Writing over the first operand is fine, since XOR() reads and writes one index at a time.
    XOR(expanded, m_roundKeys[round], kRoundKeyBits, expanded);
    CompressFuncS(expanded, compressed);
    PermutationP(compressed, mixed);
    XOR(left32, mixed, kHalfBits, left32);
    std::swap_ranges(left32, left32 + kHalfBits, right32);
}

void Langh::InitialPermuteData(const Bit* in64, Bit* out64)
{
    permute(kInitialPermutation, in64, out64);
}

void Langh::ExpansionR(const Bit* in32, Bit* out48)
{
    permute(kExpansion, in32, out48);
}

void Langh::PermutationP(const Bit* in32, Bit* out32)
{
    permute(kPermutationP, in32, out32);
}

void Langh::CompressFuncS(const Bit* in48, Bit* out32)
{
    for (const auto& box : kSBoxes) {
        // The outer two of six bits pick the row, the inner four the column. For 011011 in the
        // first box, the row is 01 = 1 and the column 1101 = 13, which holds 5, so 0101 is
        // written.
        const unsigned row = in48[0] * 2U + in48[5];
        Int2Bits(box[row][valueOf(in48 + 1, 4)], out32);
        in48 += 6;
        out32 += 4;
    }
}

void Langh::XOR(const Bit* first, const Bit* second, size_t bitCount, Bit* out)
{
    for (size_t i = 0; i < bitCount; ++i)
        out[i] = first[i] ^ second[i];
}

void Langh::Bytes2Bits(const char* bytes, Bit* bits, size_t bitCount)
{
    // The first bit out is the top bit of the first byte: 0x41 becomes 0, 1, 0, 0, 0, 0, 0, 1.
    for (size_t i = 0; i < bitCount; ++i)
        bits[i] = static_cast<uint8_t>(bytes[i / 8]) >> (7 - i % 8) & 1;
}

void Langh::Bits2Bytes(char* bytes, const Bit* bits, size_t bitCount)
{
    for (size_t i = 0; i < bitCount / 8; ++i)
        bytes[i] = static_cast<char>(valueOf(bits + i * 8, 8));
}

void Langh::Int2Bits(unsigned value, Bit* bits)
{
    for (int i = 0; i < 4; ++i)
        bits[i] = value >> (3 - i) & 1;
}

void Langh::Bits2Hex(char* hex, const Bit* bits, size_t bitCount)
{
    // Writes one digit per four bits and no terminator.
    for (size_t i = 0; i < bitCount / 4; ++i)
        hex[i] = "0123456789ABCDEF"[valueOf(bits + i * 4, 4)];
}

void Langh::Hex2Bits(const char* hex, Bit* bits, size_t bitCount)
{
    for (size_t i = 0; i < bitCount / 4; ++i) {
        unsigned digit = 0;
        // Each digit is parsed alone, in either letter case. A character that is not a hex digit
        // leaves `digit` at 0, so "7G" gives 0111 0000 and no error is reported.
        std::from_chars(hex + i, hex + i + 1, digit, 16);
        Int2Bits(digit, bits + i * 4);
    }
}
