/*
 * Loads the text ids of system mail, keyed by mail type.
 */
#include "config/mail/CSystemMailConfig.h"

#include "config/TableReader.h"

namespace {
constexpr const char* SYS_MAIL_PATH = "resource/xml/system_mail.xml";
}

void CSystemMailConfig::loadConfig()
{
    const TableFile file(SYS_MAIL_PATH);
    for (const TableRow row : file.rows()) {
        // A later row with the same type replaces the earlier one.
        m_mails[row.integer("Type")] = {
            .accessoryShow = row.integer("Accessory_Show"),
            .titleTid = row.text("Title_Tid"),
            .mainTid = row.text("Main_Tid"),
        };
    }
}
