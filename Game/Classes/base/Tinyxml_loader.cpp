#include "base/Tinyxml_loader.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "base/crypto/Langh.h"

#include <tinyxml.h>

#include <cstring>

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodument(const char* path, bool notify)
{
    if (path == nullptr)
        return nullptr;
    const auto text = engine::FileSystem::instance().read(path);
    if (!text && notify)
        engine::MissingResources::report("file", path);
    return text && !text->empty() ? LoadTiXmlCodumentOnData(text->c_str()) : nullptr;
}

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodumentOnTmp(const char* path, bool notify)
{
    constexpr size_t kMaxPathBytes = 255;
    if (path == nullptr)
        return nullptr;
    const char* const slash = std::strrchr(path, '/');
    const std::string fullPath =
        engine::FileSystem::instance().writableDir() + "tmp/" + (slash != nullptr ? slash + 1 : path);
    return fullPath.size() <= kMaxPathBytes ? LoadTiXmlCodument(fullPath.c_str(), notify) : nullptr;
}

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodumentOnData(const char* text)
{
    if (text == nullptr)
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text, nullptr, TIXML_ENCODING_UTF8);
    return document;
}

void* Tinyxml_loader::LoadTiXmlCodumentThread2(void* path)
{
    return LoadTiXmlCodument(static_cast<const char*>(path), false).release();
}

Tinyxml_loader::Document Tinyxml_loader::newDocument(const char* rootName)
{
    auto document = std::make_unique<TiXmlDocument>();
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
    for (size_t offset = 0; offset + Langh::kBlockSize <= size; offset += Langh::kBlockSize) {
        cipher->DLangh(data + offset);
        std::memcpy(data + offset, cipher->GetPlaintext(), Langh::kBlockSize);
    }
}
