/*
 * Checks the digest and the block cipher against known results, then the deciphering of a whole
 * buffer. The cipher is one shared object that holds the current key and the last result, so a key
 * must be set before a block is processed, and the result fetched before the next call.
 */
#include "Tests/support/Bytes.h"
#include "base/OperatorSettings.h"
#include "base/Tinyxml_loader.h"
#include "base/crypto/Langh.h"
#include "base/crypto/MD5.h"

#include <gtest/gtest.h>

namespace {

TEST(MD5, GivesTheDigestsOfRfc1321)
{
    // The last two texts, of 62 and 80 bytes, need a second 64-byte block: 62 bytes leave no room
    // for the padding and the eight-byte length.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_STREQ(CMD5::MDString(text), digest);
}

TEST(DES, GivesThePublishedVectors)
{
    const struct {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"133457799BBCDFF1", "0123456789abcdef", "85E813540F0AB405"},
        {"0123456789ABCDEF", "4e6f772069732074", "3FA40E8A984D4815"},
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"7CA110454A1A6E57", "01a1d6d039776742", "690F5B0D9A26939B"},
    };
    Langh& cipher = *Langh::Instance();
    for (const auto& vector : cases) {
        cipher.InitializeK(bytesOf(vector.key).data(), Langh::kBlockSize);
        cipher.ELangh(bytesOf(vector.plain).data());
        // The cipher writes upper-case hex and hexOf() lower-case, hence the different case of the
        // columns in the table.
        EXPECT_STREQ(cipher.GetCiphertextInHex(), vector.cipher);
        cipher.DLangh(cipher.GetCiphertextInBytes());
        EXPECT_EQ(hexOf({cipher.GetPlaintext(), Langh::kBlockSize}), vector.plain);
    }
}

/// Rivest's test: each block is the key of the next, which finds any single fault in the tables.
TEST(DES, PassesTheChainedTest)
{
    Langh& cipher = *Langh::Instance();
    std::string block = bytesOf("9474B8E8C73BCA7D");
    for (int round = 0; round < 8; ++round) {
        cipher.InitializeK(block.data(), block.size());
        cipher.ELangh(block.data());
        // The length is given because a block may contain a zero byte, which would end a plain C
        // string early.
        block.assign(cipher.GetCiphertextInBytes(), Langh::kBlockSize);
        cipher.InitializeK(block.data(), block.size());
        cipher.DLangh(block.data());
        block.assign(cipher.GetPlaintext(), Langh::kBlockSize);
    }
    EXPECT_EQ(hexOf(block), "1b1a2ddb4c642438");
}

TEST(DES, DeciphersWholeBlocksWithTheConfiguredKey)
{
    OperatorSettings::singleton().set(OperatorSettings::kCipherKey, bytesOf("0123456789ABCDEF"));
    // The cipher takes the setting's key when it is made; the tests above gave the one made before other keys.
    Langh::Release();
    // Two whole blocks of eight bytes and four bytes over: the blocks are deciphered in place and
    // the remainder stays as it was.
    std::string data = bytesOf("3FA40E8A984D4815 6A271787AB8883F9") + "tail";
    // Despite its name, this call turns ciphertext into plain text.
    Tinyxml_loader::EncryptXML(data.data(), data.size());
    EXPECT_EQ(data, "Now is the time tail");
}

} // namespace
