/*
 * Keeps one account's settings in memory as text by key and rewrites the whole file after each
 * change. The file name is worked out from the main player's id at every load and save. After a
 * change of player, load must therefore run before anything is set, or the former player's values
 * would be written to the new player's file.
 */
#include "app/settings/CUserEnvironment.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "base/SSString.h"
#include "base/Tinyxml_loader.h"
#include "data/player/PlayerUser.h"

#include <tinyxml.h>

namespace {

std::string filePath()
{
    const SSString name = SSString("user_{1}.tmp").format(GetMainPlayer()->getJovID());
    return engine::FileSystem::instance().writableDir() + name.c_str();
}

const engine::ContentLoaders::Registration playerSettings({
    .name = "the player's settings",
    .file = filePath,
    .load = [] { CUserEnvironment::getInstance()->load(); },
});

} // namespace

CUserEnvironment* CUserEnvironment::getInstance()
{
    static CUserEnvironment environment;
    return &environment;
}

bool CUserEnvironment::load()
{
    // Emptied before the file is tried, so a failed load leaves no values of an earlier player
    // behind.
    m_values.clear();
    const auto document = Tinyxml_loader::loadOwnFile(filePath());
    if (!document || document->Error() || document->RootElement() == nullptr)
        return false;
    for (auto* item = document->RootElement()->FirstChildElement(); item; item = item->NextSiblingElement()) {
        const char* const key = item->Attribute("Key");
        const char* const value = item->Attribute("Value");
        // Items lacking either attribute are skipped; of two with the same key, the later wins.
        if (key != nullptr && value != nullptr)
            m_values[key] = value;
    }
    return true;
}

void CUserEnvironment::save() const
{
    const auto document = Tinyxml_loader::newDocument("User");
    for (const auto& [key, value] : m_values) {
        TiXmlElement item("Item");
        item.SetAttribute("Key", key.c_str());
        item.SetAttribute("Value", value.c_str());
        document->RootElement()->InsertEndChild(item);
    }
    Tinyxml_loader::save(*document, filePath());
}

int CUserEnvironment::getUserValue(const std::string& key, int fallback) const
{
    const auto found = m_values.find(key);
    // Only a missing key gives the fallback; a stored 0 is returned as 0.
    return found != m_values.end() ? SSString::toInteger(found->second.c_str()) : fallback;
}

void CUserEnvironment::setUserValue(const std::string& key, int value)
{
    m_values[key] = std::to_string(value);
    save();
}

bool CUserEnvironment::removeUserValue(const std::string& key)
{
    // An unknown key changes nothing, so the file is not rewritten.
    if (m_values.erase(key) == 0)
        return false;
    save();
    return true;
}
