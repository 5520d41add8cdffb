#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sandbox {

/// `bytes` bytes from the system's secure random source, as lowercase hex: what no client can guess.
std::string randomSecret(size_t bytes = 16);

/// The SHA-256 digest of the salt followed by the secret, as lowercase hex. A secret is kept only as this, beside
/// its own random salt, so that the store never holds it in the clear.
std::string saltedDigest(std::string_view salt, std::string_view secret);

/// Compares in a time that does not tell how much of a guess was right. False when either is empty.
bool sameSecret(std::string_view given, std::string_view secret);

} // namespace sandbox
