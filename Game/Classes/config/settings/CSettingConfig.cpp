#include "config/settings/CSettingConfig.h"

#include "config/TableReader.h"

namespace {
constexpr const char* SETTING_PATH = "resource/xml/settingUI.xml";
}

void CSettingConfig::loadConfig()
{
    const TableFile file(SETTING_PATH);
    SettingUIValue button; // A row repeats what it leaves out from the row before it.
    for (const TableRow row : file.rows()) {
        row.read("Id", button.id);
        row.read("Icon", button.icon);
        row.read("Tid", button.tid);
        m_buttons.push_back(button);
    }
}
