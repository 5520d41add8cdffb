/*
 * Turns the text of an attribute into numbers, colours, lengths and the like. Compound forms are
 * split into smaller `Value`s that keep the element and the attribute's name, so an error deep
 * inside a list still names its attribute. Each reader either returns a complete result or ends in
 * `reject`, which does not return.
 */
#include "Engine/layout/Values.h"

#include "Engine/layout/Theme.h"

#include <charconv>
#include <cmath>

namespace engine::layout {

namespace {

template <class T, class... Format>
bool parseAll(std::string_view text, T& result, Format... format)
{
    // `from_chars` takes no leading plus, which "50%+8" needs for its second half. The whole text
    // must be used up, so "12px" and an empty text fail.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, result, format...);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

} // namespace

// Keeps a pointer to the element, which must outlive the value.
Value::Value(const Element& element, std::string_view name, std::string text)
    : m_element(&element), m_name(name), m_text(std::move(text))
{}

float Value::number() const
{
    float result = 0;
    // `from_chars` also reads "inf" and "nan", which no layout could work with.
    if (!parseAll(m_text, result) || !std::isfinite(result))
        reject();
    return result;
}

int Value::integer() const
{
    int result = 0;
    if (!parseAll(m_text, result))
        reject();
    return result;
}

bool Value::flag() const
{
    return choice<bool>({{"true", true}, {"false", false}});
}

Vec2 Value::pair() const
{
    const std::vector<Value> parts = pieces(',');
    if (parts.empty() || parts.size() > 2)
        reject();
    // With a single piece, front and back are the same: "7" gives 7 and 7.
    return {parts.front().number(), parts.back().number()};
}

Edges Value::edges() const
{
    const std::vector<Value> parts = pieces(',');
    if (parts.size() == 4)
        return {parts[0].number(), parts[1].number(), parts[2].number(), parts[3].number()};
    // "4,8" becomes 4, 8, 4, 8; three pieces are rejected by `pair`.
    const Vec2 both = pair();
    return {both.x, both.y, both.x, both.y};
}

Length Value::length() const
{
    const size_t sign = m_text.find('%');
    if (sign == std::string::npos)
        return {0, number()};
    // "100%-12" splits into the share 1.0 and the offset -12; "50%" has the offset 0.
    const float percent = Value(*m_element, m_name, m_text.substr(0, sign)).number();
    const std::string rest = m_text.substr(sign + 1);
    return {percent / 100, rest.empty() ? 0 : Value(*m_element, m_name, rest).number()};
}

Color Value::color(const Theme& theme) const
{
    // The theme is asked first, so its names win over the notation with digits.
    if (const Color* named = theme.findColor(m_text))
        return *named;
    uint32_t digits = 0;
    if (!m_text.starts_with('#') || !parseAll(std::string_view(m_text).substr(1), digits, 16))
        reject();
    // The length decides the form, so "#fff" is rejected although its digits parse.
    if (m_text.size() == std::string_view("#rrggbb").size())
        return Color::fromRgb(digits);
    if (m_text.size() == std::string_view("#rrggbbaa").size())
        return Color::fromRgb(digits >> 8).withAlpha(static_cast<uint8_t>(digits));
    reject();
}

std::vector<Value> Value::pieces(char separator) const
{
    std::vector<Value> result;
    for (std::string& piece : split(m_text, separator))
        result.emplace_back(*m_element, m_name, std::move(piece));
    return result;
}

void Value::reject() const
{
    m_element->fail("bad " + m_name + " \"" + m_text + "\"");
}

std::optional<Value> takeValue(Element& element, std::string_view name)
{
    if (!element.find(name))
        return std::nullopt;
    return Value(element, name, element.take(name));
}

void rejectOtherAttributes(const Element& element)
{
    // Call it after the known attributes have been taken; it names the first one left.
    if (!element.attributes.empty())
        element.fail("<" + element.tag + "> has no attribute \"" + element.attributes.front().first + "\"");
}

} // namespace engine::layout
