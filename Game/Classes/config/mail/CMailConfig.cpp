/*
 * Reads the mailbox groups in file order and finds one by its mail type with a linear search.
 */
#include "config/mail/CMailConfig.h"

#include "config/TableReader.h"

namespace {
constexpr const char* MAIL_CONFIG_PATH = "resource/xml/mail.xml";
}

void CMailConfig::loadConfig()
{
    const TableFile file(MAIL_CONFIG_PATH);
    for (const TableRow row : file.rows()) {
        // The size is taken before the row is added, so the first group gets index 0.
        m_groups.push_back({
            .id = row.get<MailType>("id"),
            .index = static_cast<int>(m_groups.size()),
            .name = row.text("name"),
            .icon = row.text("icon"),
        });
    }
}

const MailGroupInfo* CMailConfig::getGroupInfo(MailType type) const
{
    for (const MailGroupInfo& group : m_groups) {
        if (group.id == type) {
            return &group;
        }
    }
    return nullptr;
}
