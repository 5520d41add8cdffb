/*
 * Reads the chat's emoji table into a map by number at construction and serves the texts from
 * there.
 */
#include "config/chat/CEmojiConfig.h"

#include "config/TableReader.h"

void CEmojiConfig::init()
{
    const TableFile file("resource/xml/chat_emoji.xml");
    for (const TableRow row : file.rows()) {
        row.read("emoji", m_emoji[row.integer("id")]);
    }
}

const char* CEmojiConfig::getEmoji(int number) const
{
    const std::string* emoji = findRow(m_emoji, number);
    return emoji ? emoji->c_str() : nullptr;
}
