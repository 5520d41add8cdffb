#pragma once

#include "Tests/support/TestFiles.h"
#include "base/NumberValue.h"
#include "config/text/TextConfigManager.h"

#include <map>
#include <string>
#include <vector>

using Pairs = std::vector<NumberValue>;

/// Replaces the sample "resource/xml/<name>.xml" for this test.
inline void putTable(const std::string& name, const std::string& xml)
{
    TestFiles::putAsset("resource/xml/" + name + ".xml", xml);
}

/// Adds texts, by id, to the text table.
inline void putTexts(const std::map<std::string, std::string>& texts)
{
    std::string xml = "<Texts><Group>";
    for (const auto& [id, text] : texts) {
        xml += "<Text Id=\"" + id + "\" t=\"" + text + "\"/>";
    }
    TestFiles::putAsset("resource/test_texts.xml", xml + "</Group></Texts>");
    TextConfigManager::singleton()->loadConfigFile("resource/test_texts.xml");
}
