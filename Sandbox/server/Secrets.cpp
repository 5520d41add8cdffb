/*
 * Makes secrets from OpenSSL's random bytes, digests them with SHA-256 and compares them; both
 * kinds of result leave as text through one hex helper.
 */
#include "Sandbox/server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace sandbox {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string hex(const unsigned char* bytes, size_t size)
{
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first: 0x3A gives "3a".
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace

std::string randomSecret(size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    // Zero bytes skip the call and give an empty text. A failure throws, as the zeros the vector
    // starts with would otherwise be returned.
    if (bytes > 0 && RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("sandbox server: the system gives no random bytes");
    return hex(random.data(), random.size());
}

std::string saltedDigest(std::string_view salt, std::string_view secret)
{
    std::string message(salt);
    message += secret;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(message.data(), message.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("sandbox server: the crypto library gives no SHA-256 digest");
    // Only the 32 bytes written are turned to hex, giving 64 digits.
    return hex(digest, size);
}

bool sameSecret(std::string_view given, std::string_view secret)
{
    // The comparison below reads secret.size() bytes of both, so the lengths must agree first.
    if (secret.empty() || given.size() != secret.size())
        return false;
    return CRYPTO_memcmp(given.data(), secret.data(), secret.size()) == 0;
}

} // namespace sandbox
