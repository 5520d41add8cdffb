/*
 * Fills a map keyed by announcement kind while the table is constructed. A row without a readable
 * ID is skipped, and a repeated ID writes into the same entry.
 */
#include "config/notice/NoctiveGetConfig.h"

#include "config/TableReader.h"

namespace {
constexpr const char* XML_NOTICE_GET = "resource/xml/notice_get.xml";
}

void NoctiveGetConfig::loadConfig()
{
    const TableFile file(XML_NOTICE_GET);
    for (const TableRow row : file.root().childrenFrom("List")) {
        NoticeGetType kind{};
        if (row.read("ID", kind)) {
            Stu_NoticeGet& notice = m_notices[kind];
            notice.ID = kind;
            row.read("ContentTid", notice.ContentTid);
            row.read("ThingID", notice.ThingID);
        }
    }
}
