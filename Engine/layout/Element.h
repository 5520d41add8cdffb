#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::layout {

/// Unwinds the reading of a file; the loader turns it into a report.
struct Error {
    std::string message;
};

/// An XML element of a layout, a template or the theme, with the place it came from.
struct Element {
    using Attribute = std::pair<std::string, std::string>;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string file;
    int line = 0;
    /// The root of an included file, whose animations form a timeline of their own.
    bool isIncluded = false;

    /// The root element of a file. Throws Error.
    static Element read(const std::string& file);

    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    /// Fails when the attribute is absent.
    const std::string& require(std::string_view name) const;
    /// Replaces an earlier value. "size" is stored as "width" and "height", so that either can be overridden alone.
    void set(const std::string& name, std::string value);
    /// Removes an attribute and answers its value, empty if there was none.
    std::string take(std::string_view name);

    /// Throws an Error that names the file and line.
    [[noreturn]] void fail(const std::string& problem) const;
};

/// The non-empty pieces between separators.
std::vector<std::string> split(std::string_view text, char separator);

/// "ui/x.csb" gives "ui/x.layout".
std::string sourceFileOf(std::string_view path);

} // namespace engine::layout
