#include "base/OperatorSettings.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "base/Tinyxml_loader.h"

#include <tinyxml.h>

namespace {

constexpr const char* kSettingsFile = "resource/local/settings.xml";

const engine::ContentLoaders::Registration settings({
    .name = "the operator's settings",
    .file = [] { return std::string(kSettingsFile); },
    .load = [] { OperatorSettings::singleton().readAgain(); },
});

} // namespace

OperatorSettings& OperatorSettings::singleton()
{
    static OperatorSettings settings;
    return settings;
}

OperatorSettings::OperatorSettings()
{
    readAgain();
}

void OperatorSettings::readAgain()
{
    m_values.clear();
    const auto document = Tinyxml_loader::LoadTiXmlCodument(kSettingsFile);
    const TiXmlElement* const root = document ? document->RootElement() : nullptr;
    if (root == nullptr)
        return;
    for (auto* entry = root->FirstChildElement("Setting"); entry; entry = entry->NextSiblingElement("Setting")) {
        const char* const name = entry->Attribute("name");
        const char* const value = entry->Attribute("value");
        if (name != nullptr && value != nullptr)
            set(name, value);
    }
}

std::string OperatorSettings::get(std::string_view name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? found->second : std::string();
}

void OperatorSettings::set(std::string_view name, std::string value)
{
    m_values.insert_or_assign(std::string(name), std::move(value));
}

std::string OperatorSettings::externalStorageDir() const
{
    std::string root = get(kExternalStorageRoot);
    if (!root.starts_with('/'))
        root.insert(0, engine::FileSystem::instance().writableDir());
    return root.ends_with('/') ? root : root + '/';
}
