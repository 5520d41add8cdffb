#pragma once

#include "Engine/layout/Element.h"

#include <functional>
#include <unordered_map>

namespace engine::layout {

/// Reads a layout file and spells out its templates, repeats, conditions and includes.
class Expander {
public:
    /// A tag for which `isBuiltIn` answers false names a template.
    explicit Expander(std::function<bool(const std::string& tag)> isBuiltIn);

    /// Throws Error, also once the file spells out more elements than a layout may, however its repeats nest.
    Element expandFile(const std::string& file);

private:
    struct Scope;
    using Elements = std::vector<Element>;

    Element expandFile(const std::string& file, int depth);
    void expand(const Element& source, const Scope& scope, Elements& out);
    Elements expandChildren(const Element& source, const Scope& scope);
    Element expandSingle(const Element& source, const Scope& scope);
    void expandRepeat(Element& repeat, const Element& source, const Scope& scope, Elements& out);
    Element expandInclude(Element& include, const Scope& scope);
    Element expandTemplate(Element& use, const Scope& scope);
    const Element& findTemplate(const Element& use, const Scope& scope);
    void fillSlot(const Element& slot, const Elements& content, Elements& out);
    /// Counts the elements spelt out for the file being read, and fails at `where` past the bound.
    void countSpelt(size_t nodes, const Element& where);

    std::function<bool(const std::string&)> m_isBuiltIn;
    std::unordered_map<std::string, Element> m_sharedTemplates;
    /// The files read for the layout being spelt out, by name.
    std::unordered_map<std::string, Element> m_filesRead;
    size_t m_elementsSpelt = 0;
};

} // namespace engine::layout
