#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class SSString;
class TiXmlDocument;
class TiXmlElement;
struct NumberValue;

class TableRows;

/// One element of a table file, valid while its TableFile lives. A row may be missing (a file that
/// did not load, a section that is not there); it then has no attributes and no children, so a
/// reader only tests for it where the format says that reading stops.
///
/// Data files rely on the difference between the two ways of reading an attribute:
///   row.read("Lv", info.level);        absent or not a number: the field keeps its value
///   info.level = row.integer("Lv");    absent or not a number: 0
class TableRow {
public:
    TableRow() = default;
    explicit TableRow(const TiXmlElement* element) : m_element(element) {}

    explicit operator bool() const { return m_element != nullptr; }
    bool operator==(const TableRow&) const = default;

    /// The first child element, or the first one of that name.
    TableRow child(const char* name = nullptr) const;
    /// The next sibling element, or the next one of that name.
    TableRow next(const char* name = nullptr) const;
    /// Every child element, or only those of that name.
    TableRows children(const char* name = nullptr) const;
    /// The first child of that name and every element after it, whatever it is called.
    TableRows childrenFrom(const char* name) const;

    bool isNamed(const char* name) const;

    /// The attribute as written; null when absent.
    const char* attribute(const char* name) const;
    bool has(const char* name) const { return attribute(name) != nullptr; }
    /// Every attribute's name and value, in document order.
    std::vector<std::pair<std::string, std::string>> attributes() const;

    /// Each `read` leaves `out` alone and answers false when the attribute is absent or, for a
    /// number, does not start with one.
    bool read(const char* name, int& out) const;
    bool read(const char* name, int64_t& out) const;
    bool read(const char* name, double& out) const;
    bool read(const char* name, float& out) const;
    bool read(const char* name, std::string& out) const;
    bool read(const char* name, SSString& out) const;
    /// Only exactly two ','-separated numbers count.
    bool read(const char* name, NumberValue& out) const;
    /// Replaces the list with `integers(name)`.
    bool read(const char* name, std::vector<int>& out) const;
    /// Replaces the list with `pairs(name)`.
    bool read(const char* name, std::vector<NumberValue>& out) const;
    /// Enumerations and narrower or unsigned integers keep the low bits of the number.
    template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) bool read(const char* name,
                                                                                          T& out) const
    {
        int64_t value = 0;
        if (!read(name, value)) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }

    /// What `read` gives for a field that starts as `fallback`.
    template <class T>
    T get(const char* name, T fallback = T{}) const
    {
        read(name, fallback);
        return fallback;
    }
    int integer(const char* name) const { return get<int>(name); }
    double decimal(const char* name) const { return get<double>(name); }
    std::string text(const char* name) const;

    /// The pieces between separators, empty ones included; none for an absent or empty attribute.
    std::vector<std::string> pieces(const char* name, char separator = ',') const;
    /// The same pieces as numbers; one that is not a number reads 0.
    std::vector<int> integers(const char* name, char separator = ',') const;
    /// "1,100;3,50": groups that are not exactly two numbers are skipped.
    std::vector<NumberValue> pairs(const char* name) const;
    /// "1,2,3;4,5": the numbers of every group, however many they are.
    std::vector<std::vector<int>> groups(const char* name) const;

    const TiXmlElement* element() const { return m_element; }

private:
    const TiXmlElement* m_element = nullptr;
};

/// A run of sibling elements, for a range-based for.
class TableRows {
public:
    struct Iterator {
        TableRow row;
        const char* name = nullptr;

        TableRow operator*() const { return row; }
        void operator++() { row = row.next(name); }
        bool operator==(const Iterator& other) const { return row == other.row; }
    };

    TableRows(TableRow first, const char* name) : m_first{first, name} {}

    Iterator begin() const { return m_first; }
    Iterator end() const { return {}; }

private:
    Iterator m_first;
};

/// A parsed table file, found through the engine's search paths.
class TableFile {
public:
    /// With an `alertTitle`, a file that is missing or not well-formed is reported to the player.
    explicit TableFile(const std::string& path, const char* alertTitle = nullptr);
    ~TableFile();

    /// False when the file is missing or not well-formed.
    explicit operator bool() const { return m_document != nullptr; }

    /// The first top-level element, or the first of that name; missing when the file did not load.
    TableRow root(const char* name = nullptr) const&;
    /// The root's children: all of them, or only those of that name.
    TableRows rows(const char* name = nullptr) const& { return root().children(name); }

    // A temporary file would be gone before its rows are read.
    TableRow root(const char* name = nullptr) const&& = delete;
    TableRows rows(const char* name = nullptr) const&& = delete;

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

/// Shows the host's native alert, for a reader whose message is not the usual one.
void showTableAlert(const std::string& message, const std::string& title);

/// Assigns the attribute's text to `out` when the element and the attribute are there.
void readString(const TiXmlElement* element, std::string& out, const char* name);
