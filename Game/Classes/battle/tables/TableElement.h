#pragma once

#include "battle/tables/StatusLimits.h"
#include "battle/tables/TableTypes.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace tinyxml2 {
class XMLElement;
}

namespace battle {

/// An element of a rule table while it is being loaded.
class TableElement {
public:
    /// Answers false for an element that is malformed, which ends the load.
    using Reader = std::function<bool(const TableElement&)>;

    /// Skills and soldiers count their levels in eight bits.
    static constexpr size_t kMostByteLevels = 255;

    explicit TableElement(const tinyxml2::XMLElement& element) : m_element(element) {}

    std::string_view name() const;
    /// Null when the attribute is absent.
    const char* text(const char* attribute) const;

    /// False when the attribute is absent or not a number.
    bool query(const char* attribute, uint32_t& out) const;
    bool query(const char* attribute, int32_t& out) const;
    bool query(const char* attribute, float& out) const;

    /// 0 when the attribute is absent or not a number.
    uint32_t getUnsigned(const char* attribute) const;
    int32_t getInt(const char* attribute) const;
    float getFloat(const char* attribute) const;

    /// Append a list that may be absent; false when it is malformed.
    bool readOptional(const char* attribute, std::vector<int32_t>& out) const;
    bool readOptional(const char* attribute, IdList& out) const;
    bool readOptional(const char* attribute, IntPairs& out) const;
    bool readOptional(const char* attribute, UintPairs& out) const;
    bool readOptional(const char* attribute, StatusLimits& out) const;

    /// Reads the children of that name (all of them for null) until one fails.
    bool readChildren(const char* childName, const Reader& read) const;
    /// Reads the first child of that name; succeeds when there is none.
    bool readFirstChild(const char* childName, const Reader& read) const;

    /// Reads children whose `levelAttribute` must count 1, 2, 3 ... into one entry each.
    template <typename Entry, typename ReadEntry>
    bool readLevels(const char* childName, const char* levelAttribute, std::vector<Entry>& entries, ReadEntry readEntry,
                    size_t mostLevels = SIZE_MAX) const
    {
        return readChildren(childName, [&](const TableElement& child) {
            const bool inSequence = child.getUnsigned(levelAttribute) == entries.size() + 1;
            return inSequence && entries.size() < mostLevels && readEntry(child, entries.emplace_back());
        });
    }

private:
    const tinyxml2::XMLElement& m_element;
};

/// Parses a file of resource/xml and hands over its root element. Logs the file when anything fails.
bool loadTable(const char* fileName, const char* rootName, const TableElement::Reader& readRoot);

/// Loads a table whose rows are the children of the root.
bool loadRows(const char* fileName, const char* rootName, const char* rowName, const TableElement::Reader& readRow);

/// A reader that stores each row under its id once it has been read whole.
template <typename Table>
TableElement::Reader storeIn(Table& table, bool (*readRow)(const TableElement&, typename Table::mapped_type&))
{
    return [&table, readRow](const TableElement& element) {
        typename Table::mapped_type row;
        if (!readRow(element, row)) {
            return false;
        }
        const uint32_t id = row.id;
        table[id] = std::move(row);
        return true;
    };
}

} // namespace battle
