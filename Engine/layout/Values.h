#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/layout/Element.h"
#include "Engine/layout/Placement.h"

#include <initializer_list>

namespace engine::layout {

class Theme;

/// The text of an attribute, to be read as one type or another. A text that does not fit fails the element.
class Value {
public:
    Value(const Element& element, std::string_view name, std::string text);

    const std::string& text() const { return m_text; }
    float number() const;
    int integer() const;
    bool flag() const;
    /// "x,y", or one number for both.
    Vec2 pair() const;
    /// One number for all, "sides,top and bottom", or "left,top,right,bottom".
    Edges edges() const;
    /// "12", "50%" or "100%-12".
    Length length() const;
    /// "#rrggbb", "#rrggbbaa" or a colour of the theme.
    Color color(const Theme& theme) const;
    std::vector<Value> pieces(char separator) const;

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> options) const
    {
        for (const auto& [word, meaning] : options) {
            if (word == m_text)
                return meaning;
        }
        reject();
    }

    [[noreturn]] void reject() const;

private:
    const Element* m_element;
    std::string m_name;
    std::string m_text;
};

/// Removes the attribute from the element, so that those left in the end are known to be misspelt.
std::optional<Value> takeValue(Element& element, std::string_view name);
void rejectOtherAttributes(const Element& element);

} // namespace engine::layout
