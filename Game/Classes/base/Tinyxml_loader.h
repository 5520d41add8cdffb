#pragma once

#include <cstddef>
#include <memory>
#include <string>

class TiXmlDocument;

/// Parses UTF-8 XML from a file or from memory. A missing or empty file gives null; a document that fails to
/// parse is still returned and carries the error. With `notify`, a missing file is recorded as a missing resource.
class Tinyxml_loader {
public:
    using Document = std::unique_ptr<TiXmlDocument>;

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
