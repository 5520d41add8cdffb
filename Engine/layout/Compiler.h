#pragma once

#include "Engine/layout/Expander.h"
#include "Engine/layout/LayoutRecord.h"
#include "Engine/layout/Theme.h"

namespace engine {
class LayoutLoader;
}

namespace engine::layout {

/// Turns layout files into records. It keeps the theme and the shared templates once it has read them.
class Compiler {
public:
    explicit Compiler(const LayoutLoader& readers);

    /// Throws Error.
    LayoutRecord compile(const std::string& file);

private:
    LayoutRecord compileElement(Element& element, const Placement* parent, int order);
    void takeProperties(Element& element, LayoutRecord& record) const;

    Expander m_expander;
    std::optional<Theme> m_theme;
};

} // namespace engine::layout
