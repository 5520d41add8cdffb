/*
 * Converts between hexadecimal text and raw bytes, and builds whole frames whose body is decoded
 * through bytesOf.
 */
#include "Tests/support/Bytes.h"

#include <cctype>

std::string bytesOf(std::string_view hex)
{
    std::string bytes;
    std::string pair;
    for (const char digit : hex) {
        if (std::isxdigit(static_cast<unsigned char>(digit)) != 0)
            pair += digit;
        // Digits pair up across whatever was skipped, so "0 6" gives the byte 0x06; a last digit
        // without a partner is dropped.
        if (pair.size() == 2) {
            bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
            pair.clear();
        }
    }
    return bytes;
}

std::string hexOf(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return hex;
}

std::string frameOf(unsigned id, std::string_view bodyHex)
{
    const std::string body = bytesOf(bodyHex);
    const auto littleEndian = [](size_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8)};
    };
    // The length counts both two-byte header fields: id 0x21 with body "ff01" gives 06 00 21 00 ff
    // 01.
    return littleEndian(body.size() + 4) + littleEndian(id) + body;
}
