#pragma once

#include "Engine/core/Color.h"
#include "Engine/layout/Element.h"

#include <unordered_map>

namespace engine::layout {

/// The named colours and styles that all layouts share.
class Theme {
public:
    /// Reads "ui/theme.layout"; without that file the theme is empty. Throws Error.
    static Theme read();

    const Color* findColor(const std::string& name) const;
    /// Puts under the element's own attributes those of the styles it names, and under those its tag's style.
    void applyTo(Element& element) const;

private:
    void addNamedStyles(Element& target, const std::string& names) const;

    std::unordered_map<std::string, Color> m_colors;
    std::unordered_map<std::string, std::vector<Element::Attribute>> m_styles;
};

} // namespace engine::layout
