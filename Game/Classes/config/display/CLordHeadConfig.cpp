#include "config/display/CLordHeadConfig.h"

#include "config/TableReader.h"

namespace {
constexpr const char* LORD_CONFIG_PATH = "resource/xml/lord_head.xml";
}

void CLordHeadConfig::loadConfig()
{
    const TableFile file(LORD_CONFIG_PATH);
    // A row repeats what it leaves out from the row before it.
    int number = 0;
    LordHeadInfo head;
    for (const TableRow row : file.rows()) {
        row.read("ID", number);
        row.read("SmallIcon", head.smallIcon);
        row.read("BigIcon", head.bigIcon);
        row.read("SquareIcon", head.squareIcon);
        m_heads.try_emplace(number, head);
    }
}
