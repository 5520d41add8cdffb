/*
 * Loads the XML rule tables through tinyxml2. loadTable() reads and parses a file, checks the name
 * of its root and hands the root to a reader, which walks down with readChildren() and
 * readFirstChild(). A false from a reader travels back up through these calls and ends the load.
 * Each TableElement only refers to a node of the document that loadTable() holds, so readers must
 * copy whatever they want to keep.
 */
#include "battle/tables/TableElement.h"

#include "Engine/core/Log.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "battle/tables/BattleEnv.h"

#include <tinyxml2.h>

namespace {

// The reader accepts the root without looking at its rows, so this load stores nothing. It still
// parses the file and logs a failure when the text is malformed or the root is not <Root>.
const engine::ContentLoaders::Registration battleTables({
    .name = "the battle rules' tables",
    .file = [] { return std::string("resource/xml/battle_sweep.xml"); },
    .load = [] { battle::loadTable("battle_sweep.xml", "Root", [](const battle::TableElement&) { return true; }); },
});

} // namespace

namespace battle {

std::string_view TableElement::name() const
{
    return m_element.Name();
}

const char* TableElement::text(const char* attribute) const
{
    return m_element.Attribute(attribute);
}

bool TableElement::query(const char* attribute, uint32_t& out) const
{
    // On failure tinyxml2 leaves out untouched, so a default set by the caller survives.
    return m_element.QueryUnsignedAttribute(attribute, &out) == tinyxml2::XML_SUCCESS;
}

bool TableElement::query(const char* attribute, int32_t& out) const
{
    return m_element.QueryIntAttribute(attribute, &out) == tinyxml2::XML_SUCCESS;
}

bool TableElement::query(const char* attribute, float& out) const
{
    return m_element.QueryFloatAttribute(attribute, &out) == tinyxml2::XML_SUCCESS;
}

uint32_t TableElement::getUnsigned(const char* attribute) const
{
    return m_element.UnsignedAttribute(attribute);
}

int32_t TableElement::getInt(const char* attribute) const
{
    return m_element.IntAttribute(attribute);
}

float TableElement::getFloat(const char* attribute) const
{
    return m_element.FloatAttribute(attribute);
}

bool TableElement::readOptional(const char* attribute, std::vector<int32_t>& out) const
{
    const char* list = text(attribute);
    // Only an absent attribute is skipped. One that is present but empty still goes to the parser,
    // which decides whether that is valid.
    return list == nullptr || BattleEnv::parseValue(list, out);
}

bool TableElement::readOptional(const char* attribute, IdList& out) const
{
    const char* list = text(attribute);
    return list == nullptr || BattleEnv::parseStringToUintVec(list, out);
}

bool TableElement::readOptional(const char* attribute, IntPairs& out) const
{
    const char* list = text(attribute);
    return list == nullptr || BattleEnv::parseString(list, out);
}

bool TableElement::readOptional(const char* attribute, UintPairs& out) const
{
    const char* list = text(attribute);
    return list == nullptr || BattleEnv::parseString(list, out);
}

bool TableElement::readOptional(const char* attribute, StatusLimits& out) const
{
    // Collected in a local list first, so a malformed attribute leaves out unchanged. A pair (2,
    // 3) sets ArmyType to 3, and a later pair of the same kind replaces an earlier one.
    IntPairs pairs;
    if (!readOptional(attribute, pairs)) {
        return false;
    }
    for (const auto& [kind, value] : pairs) {
        out[static_cast<StatusLimitType>(kind)] = value;
    }
    return true;
}

bool TableElement::readChildren(const char* childName, const Reader& read) const
{
    for (const tinyxml2::XMLElement* child = m_element.FirstChildElement(childName); child != nullptr;
         child = child->NextSiblingElement(childName)) {
        // With nested calls the innermost element is logged first, then each element around it.
        // Whatever the reader stored for earlier children stays stored.
        if (!read(TableElement(*child))) {
            engine::log("Battle rules: bad <%s> on line %d", child->Name(), child->GetLineNum());
            return false;
        }
    }
    return true;
}

bool TableElement::readFirstChild(const char* childName, const Reader& read) const
{
    const tinyxml2::XMLElement* child = m_element.FirstChildElement(childName);
    // Unlike readChildren(), a failure is not logged here, so the message comes from the caller
    // further up.
    return child == nullptr || read(TableElement(*child));
}

bool loadTable(const char* fileName, const char* rootName, const TableElement::Reader& readRoot)
{
    const std::string path = std::string("resource/xml/") + fileName;
    // An unreadable file becomes empty text, which has no root element and so ends in one of the
    // failures below.
    const std::string content = engine::FileSystem::instance().read(path).value_or("");

    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!engine::XmlReader::parse(document, content)) {
        engine::log("Battle rules: cannot load %s: %s", path.c_str(), engine::XmlReader::reason(document).c_str());
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // The null test must come first, because the name is read through the pointer.
    if (root == nullptr || std::string_view(root->Name()) != rootName) {
        engine::log("Battle rules: cannot load %s: it holds no <%s> element", path.c_str(), rootName);
        return false;
    }
    if (!readRoot(TableElement(*root))) {
        engine::log("Battle rules: cannot load %s: its <%s> cannot be read", path.c_str(), rootName);
        return false;
    }
    return true;
}

bool loadRows(const char* fileName, const char* rootName, const char* rowName, const TableElement::Reader& readRow)
{
    // Children with another name are passed over without an error, and a root without any rows
    // loads successfully.
    return loadTable(fileName, rootName, [&](const TableElement& root) { return root.readChildren(rowName, readRow); });
}

} // namespace battle
