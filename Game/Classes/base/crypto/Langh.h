#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// DES (FIPS 46-3), one block at a time, keyed by the operator's settings. It keeps the last result for the
/// getters, so calls must not interleave.
class Langh {
public:
    static constexpr size_t kBlockSize = 8;

    static Langh* Instance();
    static void Release();
    void Init() {}

    /// A key shorter than a block is padded with zero bytes.
    void InitializeK(const char* key, size_t size);

    /// Enciphers one block.
    void ELangh(const char* block);
    const char* GetCiphertextInBytes() const { return m_cipherBytes; }
    const char* GetCiphertextInHex() const { return m_cipherHex; }
    const char* GetCiphertextInBinary() const { return m_cipherBinary; }

    /// Deciphers one block.
    void DLangh(const char* block);
    const char* GetPlaintext() const { return m_plaintext; }

    // The steps, on arrays of one bit a byte, most significant first.
    using Bit = uint8_t;
    static void Bytes2Bits(const char* bytes, Bit* bits, size_t bitCount);
    static void Bits2Bytes(char* bytes, const Bit* bits, size_t bitCount);
    /// The low four bits of `value`.
    static void Int2Bits(unsigned value, Bit* bits);
    static void Bits2Hex(char* hex, const Bit* bits, size_t bitCount);
    static void Hex2Bits(const char* hex, Bit* bits, size_t bitCount);
    static void XOR(const Bit* first, const Bit* second, size_t bitCount, Bit* out);
    static void InitialPermuteData(const Bit* in64, Bit* out64);
    static void ExpansionR(const Bit* in32, Bit* out48);
    static void CompressFuncS(const Bit* in48, Bit* out32);
    static void PermutationP(const Bit* in32, Bit* out32);
    /// One round over the two halves of a block.
    void FunctionF(Bit* left32, Bit* right32, size_t round) const;

private:
    static constexpr size_t kBlockBits = 64;
    static constexpr size_t kRounds = 16;
    using Block = std::array<Bit, kBlockBits>;

    Langh();
    void CreateSubK(Bit* key56);
    Block run(const char* block, bool decipher) const;

    static Langh* m_This;

    Bit m_roundKeys[kRounds][48] = {};
    char m_cipherBytes[kBlockSize] = {};
    char m_cipherHex[2 * kBlockSize + 1] = {};
    char m_cipherBinary[kBlockBits + 1] = {};
    char m_plaintext[kBlockSize + 1] = {};
};
