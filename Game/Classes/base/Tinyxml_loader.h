#pragma once

#include "Engine/io/XmlReader.h"

#include <cstddef>
#include <memory>
#include <string>

class TiXmlDocument;

/// Parses UTF-8 XML from a file or from memory. A missing or empty file gives null; a document that fails to
/// parse is still returned and carries the error. With `notify`, a missing file is recorded as a missing resource.
/// Every XML that the game reads with this library goes through parse(). TinyXML's own parser recurses once a level
/// with no limit, and a file nested a few hundred thousand deep would overflow the stack: so it parses nothing here.
/// The text is read by the engine's XmlReader, which refuses elements nested deeper than kMaxDepth as it parses, and
/// the tree that it built is copied into the document.
class Tinyxml_loader {
public:
    using Document = std::unique_ptr<TiXmlDocument>;

    static constexpr int kMaxDepth = engine::XmlReader::kMaxDepth;

    /// Parses `text` into `document`; true when it parsed. One that does not parse, or nests too deeply, leaves the
    /// document with an error, and the log says so in one line, naming `what` and why.
    static bool parse(TiXmlDocument& document, const char* text, const char* what = "xml");
    /// As above, without a word in the log: `why` says in a few words, with the line, why the text did not parse.
    static bool parse(TiXmlDocument& document, const char* text, std::string& why);

    /// A file that the game writes itself, by its full path: null when it is missing or empty. One that does not
    /// parse, or nests too deeply, is damaged: it is kept aside under its name with a suffix, the log says so once,
    /// and the caller gets null, so that it starts again from its defaults.
    static Document loadOwnFile(const std::string& fullPath);

    /// From the search paths, or from an absolute path.
    static Document LoadTiXmlCodument(const char* path, bool notify = true);
    /// From the writable directory's "tmp/" folder; only the file name of `path` counts.
    static Document LoadTiXmlCodumentOnTmp(const char* path, bool notify = true);
    static Document LoadTiXmlCodumentOnData(const char* text);
    /// A thread's entry point: takes a path and returns a TiXmlDocument that the joiner owns.
    static void* LoadTiXmlCodumentThread2(void* path);

    /// A document with a declaration and an empty root element, to be filled and saved.
    static Document newDocument(const char* rootName);
    /// Replaces the file in one step.
    static bool save(const TiXmlDocument& document, const std::string& fullPath);

    /// Despite its name, deciphers the whole 8-byte blocks of `data` in place.
    static void EncryptXML(char* data, size_t size);
};
