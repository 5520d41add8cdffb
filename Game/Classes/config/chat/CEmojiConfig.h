#pragma once

#include "config/Table.h"

#include <map>
#include <string>

/// The texts that the chat's emoji picker inserts, by number.
class CEmojiConfig : public Table<CEmojiConfig> {
public:
    CEmojiConfig() { init(); }

    /// Null when there is no such emoji.
    const char* getEmoji(int number) const;
    int getEmojiNums() const { return static_cast<int>(m_emoji.size()); }

private:
    void init();

    std::map<int, std::string> m_emoji;
};
