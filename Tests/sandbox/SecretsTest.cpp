/*
 * Holds the salted digest to known SHA-256 values, and checks random secrets by shape and by
 * difference, since their value cannot be foretold.
 */
#include "Sandbox/server/Secrets.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

TEST(Secrets, TheDigestIsSha256OfTheSaltAndTheSecret)
{
    // The standard's own examples, the second across two blocks; a salt goes before the secret.
    EXPECT_EQ(saltedDigest("", ""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(saltedDigest("a", "bc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(saltedDigest("", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes split evenly between salt and secret, so both parts must run on as one
    // stream over many blocks.
    EXPECT_EQ(saltedDigest(std::string(500'000, 'a'), std::string(500'000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Secrets, RandomSecretsAreHexOfTheirLengthAndDiffer)
{
    const std::string first = randomSecret();
    EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(first, randomSecret());
    // The argument counts bytes, at two digits each: 32 give 64 digits, and the 32 digits above
    // stand for 16 bytes.
    EXPECT_EQ(randomSecret(32).size(), 64U);
}

TEST(Secrets, OnlyTheSameNonEmptySecretMatches)
{
    EXPECT_TRUE(sameSecret("abc123", "abc123"));
    // A last character that differs, then a secret one short and one long: a shared beginning is
    // not enough.
    EXPECT_FALSE(sameSecret("abc124", "abc123"));
    EXPECT_FALSE(sameSecret("abc12", "abc123"));
    EXPECT_FALSE(sameSecret("abc1234", "abc123"));
    EXPECT_FALSE(sameSecret("", ""));
}

} // namespace
} // namespace sandbox
