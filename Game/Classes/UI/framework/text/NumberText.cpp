/*
 * Shows a number inside a text-table pattern, with its digits grouped in threes, and saves work
 * when a widget gets the same id again. The first call looks the entry up, applies its style and
 * stores id and pattern in a component on the widget; later calls just fill the pattern in stack
 * buffers. What this cannot handle goes to `setText`: a widget that is not a `Text`, an unknown
 * id, or a result of more than 256 characters.
 */
#include "UI/framework/text/NumberText.h"

#include "Engine/scene/Component.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"

#include <array>
#include <charconv>
#include <string>

using namespace engine;

namespace {

constexpr char kStyledComponent[] = "number_text";

/// The entry that a text was last styled with, and that entry's text.
class StyledEntry : public Component {
public:
    StyledEntry() : Component(kStyledComponent) {}

    // The stored entry is not handed on to a clone, so a clone's first number goes through the
    // full lookup.
    Component* clone() const override { return nullptr; }

    std::string id;
    std::string pattern;
};

/// "-1,234,567" into `out`; the length written.
size_t groupedDigits(int64_t number, std::array<char, 32>& out)
{
    std::array<char, 24> digits{};
    // Negating as unsigned also works for the lowest `int64_t`, whose magnitude does not fit the
    // signed type.
    const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    const auto count = static_cast<size_t>(end - digits.data());
    size_t length = 0;
    if (number < 0)
        out[length++] = '-';
    for (size_t i = 0; i < count; ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one at i = 1
        // with six left and at i = 4 with three left. The longest result has 19 digits, 6 commas
        // and a sign, 26 characters in all, so `out` has room.
        if (i > 0 && (count - i) % 3 == 0)
            out[length++] = ',';
        out[length++] = digits[i];
    }
    return length;
}

/// The pattern with its first "{1}" replaced by `value`, as the text table fills it; false when it does not fit.
template <size_t N>
bool fill(std::string_view pattern, std::string_view value, std::array<char, N>& out, size_t& length)
{
    size_t at = std::string_view::npos;
    size_t close = 0;
    for (size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{', open + 1)) {
        size_t digitsEnd = open + 1;
        int index = 0;
        while (digitsEnd < pattern.size() && pattern[digitsEnd] >= '0' && pattern[digitsEnd] <= '9')
            index = index * 10 + (pattern[digitsEnd++] - '0');
        // Passes over a brace without digits, such as "{name}", and other numbers, such as "{2}".
        if (digitsEnd == open + 1 || index != 1)
            continue;
        // Whatever stands between the 1 and the closing brace is replaced along with them.
        close = pattern.find('}', open);
        if (close != std::string_view::npos)
            at = open;
        break;
    }
    // Without a complete placeholder the pattern is shown as it stands and the value is left out.
    const std::string_view before = at == std::string_view::npos ? pattern : pattern.substr(0, at);
    const std::string_view after = at == std::string_view::npos ? std::string_view() : pattern.substr(close + 1);
    const std::string_view middle = at == std::string_view::npos ? std::string_view() : value;
    // "Gold: {1}!" with "1,500" needs 6 + 5 + 1 = 12 characters.
    length = before.size() + middle.size() + after.size();
    if (length > out.size())
        return false;
    before.copy(out.data(), before.size());
    middle.copy(out.data() + before.size(), middle.size());
    after.copy(out.data() + before.size() + middle.size(), after.size());
    return true;
}

} // namespace

void setNumberText(Node* widget, std::string_view textId, int64_t number)
{
    if (widget == nullptr)
        return;
    auto* const text = dynamic_cast<Text*>(widget);
    auto* styled = text != nullptr ? dynamic_cast<StyledEntry*>(widget->getComponent(kStyledComponent)) : nullptr;
    std::array<char, 32> digits{};
    const size_t digitCount = groupedDigits(number, digits);
    std::array<char, 256> shown{};
    size_t length = 0;
    // A filled pattern that is too long fails here too and goes on to the full lookup.
    if (styled != nullptr && styled->id == textId &&
        fill(styled->pattern, std::string_view(digits.data(), digitCount), shown, length)) {
        text->setString(std::string_view(shown.data(), length));
        return;
    }
    const TextInfo* const entry = TextConfigManager::singleton()->tryGetConfig(textId);
    if (text == nullptr || entry == nullptr) {
        setText(widget, SSString(textId), number);
        return;
    }
    // Another entry: its style goes on, and both are kept in the room the last ones had.
    if (styled == nullptr) {
        styled = create<StyledEntry>();
        widget->addComponent(styled);
    }
    // The empty string is only there to get the style applied; the number is set after it.
    applyTextStyle(*text, *entry, SSString());
    // Stored before the filling, so that the next call with this id can skip the lookup.
    styled->id.assign(textId);
    styled->pattern.assign(entry->text.view());
    if (fill(styled->pattern, std::string_view(digits.data(), digitCount), shown, length))
        text->setString(std::string_view(shown.data(), length));
    else
        setText(widget, SSString(textId), number);
}
