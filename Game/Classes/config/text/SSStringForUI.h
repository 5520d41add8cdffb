#pragma once

#include "base/SSString.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

/// A text for the player's eyes: a value in display form ("1,234", "2.50"), or a text whose
/// placeholders "{1}", "{2}" ... are filled with such values.
class SSStringForUI {
public:
    SSStringForUI() = default;
    explicit SSStringForUI(const SSString& text) : m_text(text) {}

    /// Digits in groups of three.
    template <std::integral Integer>
    static SSStringForUI fromVariant(Integer value)
    {
        const auto bits = static_cast<uint64_t>(value);
        if constexpr (std::is_signed_v<Integer>) {
            if (value < 0) {
                return fromMagnitude(0 - bits, true);
            }
        }
        return fromMagnitude(bits, false);
    }
    /// Two decimals, and none for a whole number.
    static SSStringForUI fromVariant(float value);
    static SSStringForUI fromVariant(const char* text) { return SSStringForUI(SSString(text)); }
    static SSStringForUI fromVariant(const std::string& text) { return SSStringForUI(SSString(text)); }
    static SSStringForUI fromVariant(const SSString& text) { return SSStringForUI(text); }
    static SSStringForUI fromVariant(const SSStringForUI& text) { return text; }

    /// Fills placeholder `first` with the first argument, the next one with the second, and so on.
    template <class... Args>
    SSString _format([[maybe_unused]] int first, const Args&... args) const
    {
        SSString filled = m_text;
        ((filled = SSString::format_helper(&filled, first++, fromVariant(args).text())), ...);
        return filled;
    }

    template <class... Args>
    SSString format(const Args&... args) const
    {
        return _format(1, args...);
    }

    const SSString& text() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }

private:
    static SSStringForUI fromMagnitude(uint64_t magnitude, bool negative);

    SSString m_text;
};
