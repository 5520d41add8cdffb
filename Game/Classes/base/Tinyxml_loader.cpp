/*
 * Loads XML into TinyXML documents while TinyXML-2, behind the engine's reader, does the parsing.
 * The loaders fetch the text, and parse() or loadOwnFile() hands it to parseWithinDepth(), which
 * reads it into a temporary tree and has copyChildren() rebuild that tree from TinyXML nodes. Line
 * numbers and error ids are carried over too, so callers need only TinyXML's interface. New
 * documents are built and saved with TinyXML alone, and a separate helper deciphers a buffer in
 * place.
 */
#include "base/Tinyxml_loader.h"

#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "base/crypto/Langh.h"

#include <tinyxml.h>
#include <tinyxml2.h>

#include <cstring>
#include <string>

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodument(const char* path, bool notify)
{
    if (path == nullptr)
        return nullptr;
    const auto text = engine::FileSystem::instance().read(path, "the XML loader");
    // Only a failed read is reported; an empty file gives null below without a report.
    if (!text && notify)
        engine::MissingResources::report("file", path);
    if (!text || text->empty())
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    parse(*document, text->c_str(), path);
    return document;
}

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodumentOnTmp(const char* path, bool notify)
{
    constexpr size_t kMaxPathBytes = 255;
    if (path == nullptr)
        return nullptr;
    // Keeps what follows the last slash: "a/b/c.xml" is looked up as "tmp/c.xml" in the writable
    // directory.
    const char* const slash = std::strrchr(path, '/');
    const std::string fullPath =
        engine::FileSystem::instance().writableDir() + "tmp/" + (slash != nullptr ? slash + 1 : path);
    // The limit applies to the full path, writable directory included; a longer one gives null
    // before any read and is not reported.
    if (fullPath.size() > kMaxPathBytes)
        return nullptr;
    const auto text = engine::FileSystem::readFile(fullPath);
    if (!text && notify)
        engine::MissingResources::report("file", fullPath);
    if (!text || text->empty())
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    parse(*document, text->c_str(), fullPath.c_str());
    return document;
}

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodumentOnData(const char* text)
{
    if (text == nullptr)
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    parse(*document, text);
    return document;
}

namespace {

/// Reaches the line that TinyXML keeps for each node, which it sets only in a parse of its own.
struct Positions : TiXmlDocument {
    // `location` is a protected member of TiXmlBase, so its address can be taken only by naming it
    // through a derived class. The pointer's type is still that of a TiXmlBase member, which lets
    // setLine() apply it to a node of any kind.
    static constexpr auto kWhere = &Positions::location;
};

void setLine(TiXmlBase& node, int line)
{
    (node.*Positions::kWhere).row = line - 1;
}

/// TinyXML's own number for the kind of fault that the reader met, so that its description reads as before.
int errorIdOf(tinyxml2::XMLError error)
{
    switch (error) {
    case tinyxml2::XML_ERROR_EMPTY_DOCUMENT:
        return TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY;
    case tinyxml2::XML_ERROR_PARSING_ATTRIBUTE:
        return TiXmlBase::TIXML_ERROR_READING_ATTRIBUTES;
    case tinyxml2::XML_ERROR_MISMATCHED_ELEMENT:
        return TiXmlBase::TIXML_ERROR_READING_END_TAG;
    case tinyxml2::XML_ERROR_PARSING_COMMENT:
        return TiXmlBase::TIXML_ERROR_PARSING_COMMENT;
    case tinyxml2::XML_ERROR_PARSING_DECLARATION:
        return TiXmlBase::TIXML_ERROR_PARSING_DECLARATION;
    case tinyxml2::XML_ERROR_PARSING_CDATA:
        return TiXmlBase::TIXML_ERROR_PARSING_CDATA;
    case tinyxml2::XML_ERROR_PARSING_UNKNOWN:
        return TiXmlBase::TIXML_ERROR_PARSING_UNKNOWN;
    // Faults without a counterpart above, such as one in parsing text, are given as an element
    // error; the exact reason is in the `why` text.
    default:
        return TiXmlBase::TIXML_ERROR_PARSING_ELEMENT;
    }
}

/// Copies the nodes under `from` to the end of `to`. The reader has bounded the tree's depth, and so the recursion.
void copyChildren(const tinyxml2::XMLNode& from, TiXmlNode& to)
{
    for (const tinyxml2::XMLNode* child = from.FirstChild(); child != nullptr; child = child->NextSibling()) {
        TiXmlNode* copy = nullptr;
        if (const tinyxml2::XMLElement* element = child->ToElement()) {
            auto* copied = new TiXmlElement(element->Name());
            for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
                 attribute = attribute->Next())
                copied->SetAttribute(attribute->Name(), attribute->Value());
            // Recurses once for each level of elements, so the depth limit of the reader must hold
            // before this runs.
            copyChildren(*element, *copied);
            copy = copied;
        } else if (const tinyxml2::XMLText* text = child->ToText()) {
            auto* copied = new TiXmlText(text->Value());
            // Without the flag, a CDATA section would be saved as ordinary escaped text.
            copied->SetCDATA(text->CData());
            copy = copied;
        } else if (const tinyxml2::XMLComment* comment = child->ToComment()) {
            copy = new TiXmlComment(comment->Value());
        } else {
            // A declaration or a construct that neither library reads: kept as its text, for a copy to be saved whole.
            auto* copied = new TiXmlUnknown;
            // TinyXML prints an unknown node as its value between angle brackets. The value of a
            // declaration lacks its question marks, so they are put back: `xml version="1.0"` is
            // stored as `?xml version="1.0"?`. Such a node answers ToUnknown(), not
            // ToDeclaration().
            copied->SetValue(child->ToDeclaration() != nullptr ? std::string("?") + child->Value() + "?"
                                                               : std::string(child->Value()));
            copy = copied;
        }
        setLine(*copy, child->GetLineNum());
        // The parent takes ownership of the node, which is why the nodes are made with a bare
        // `new` and never deleted here.
        to.LinkEndChild(copy);
    }
}

/// As Tinyxml_loader::parse, without a word in the log: the text is read once, by the engine's reader, whose parser
/// bounds the depth as it goes, and its tree is copied.
void parseWithinDepth(TiXmlDocument& document, const char* text, std::string& why)
{
    // Clear() removes the nodes but not an earlier error. SetError() keeps the first error it is
    // given, so a reused document needs both calls.
    document.Clear();
    document.ClearError();
    // Entities are decoded, and runs of white space in text shrink to one space with the ends
    // trimmed, as TinyXML does by default: "  a   b " becomes "a b". The copied nodes hold their
    // own strings, so this tree may die on return.
    tinyxml2::XMLDocument read(true, tinyxml2::COLLAPSE_WHITESPACE);
    if (!engine::XmlReader::parse(read, text != nullptr ? std::string_view(text) : std::string_view())) {
        // With no data pointer TinyXML records no position, so ErrorRow() gives 0 and the line is
        // found only in `why`. The return comes before any copying, so a failed document has no
        // nodes.
        document.SetError(errorIdOf(read.ErrorID()), nullptr, nullptr, TIXML_ENCODING_UTF8);
        why = engine::XmlReader::reason(read);
        return;
    }
    copyChildren(read, document);
}

} // namespace

bool Tinyxml_loader::parse(TiXmlDocument& document, const char* text, const char* what)
{
    std::string why;
    parseWithinDepth(document, text, why);
    if (document.Error())
        engine::log("%s could not be read: %s", what, why.c_str());
    return !document.Error();
}

bool Tinyxml_loader::parse(TiXmlDocument& document, const char* text, std::string& why)
{
    parseWithinDepth(document, text, why);
    return !document.Error();
}

Tinyxml_loader::Document Tinyxml_loader::loadOwnFile(const std::string& fullPath)
{
    const auto text = engine::FileSystem::readFile(fullPath);
    if (!text || text->empty())
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    std::string why;
    parseWithinDepth(*document, text->c_str(), why);
    // A text that parses but holds no element, such as a lone comment, counts as damaged too.
    if (!document->Error() && document->RootElement() != nullptr)
        return document;
    // The parse succeeded in this case and left `why` empty, so the log needs a reason of its own.
    if (!document->Error())
        why = "no root element";
    // An empty result means that the file could not be moved and is still under its own name. Null
    // is returned either way.
    const std::string aside = engine::FileSystem::keepAside(fullPath);
    engine::log("%s is damaged (%s); %s, and the defaults are used", fullPath.c_str(), why.c_str(),
                aside.empty() ? "it cannot be moved" : ("kept as " + aside).c_str());
    return nullptr;
}

void* Tinyxml_loader::LoadTiXmlCodumentThread2(void* path)
{
    // release() gives up ownership, since a thread's result is a bare pointer: the joiner must
    // cast it back to TiXmlDocument before deleting it. It may be null, and a missing file is not
    // reported.
    return LoadTiXmlCodument(static_cast<const char*>(path), false).release();
}

Tinyxml_loader::Document Tinyxml_loader::newDocument(const char* rootName)
{
    auto document = std::make_unique<TiXmlDocument>();
    // InsertEndChild() stores a clone, so temporaries will do here, unlike with LinkEndChild(),
    // which keeps the very node it is given.
    document->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    document->InsertEndChild(TiXmlElement(rootName));
    return document;
}

bool Tinyxml_loader::save(const TiXmlDocument& document, const std::string& fullPath)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return engine::FileSystem::write(fullPath, printer.CStr());
}

void Tinyxml_loader::EncryptXML(char* data, size_t size)
{
    Langh* const cipher = Langh::Instance();
    // Bytes after the last whole block stay as they are: of 20 bytes, the blocks at 0 and 8 are
    // deciphered and the last four are left.
    for (size_t offset = 0; offset + Langh::kBlockSize <= size; offset += Langh::kBlockSize) {
        cipher->DLangh(data + offset);
        // The cipher object holds the result, so it is copied out before the next block is
        // deciphered.
        std::memcpy(data + offset, cipher->GetPlaintext(), Langh::kBlockSize);
    }
}
