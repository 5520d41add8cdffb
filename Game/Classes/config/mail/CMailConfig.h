#pragma once

#include "config/Table.h"
#include "config/enums/MailType.h"

#include <cstddef>
#include <string>
#include <vector>

/// The mails that one group of the mailbox holds, about twice what its rows can tick: the game leaves out a mail that
/// comes to a full group, and the server keeps of each group no more than that.
inline constexpr size_t kMostMailsOfAGroup = 1'000;

struct MailGroupInfo {
    MailType id = MailType::None;
    /// The group's position in the mailbox, from 0.
    int index = 0;
    /// A text id.
    std::string name;
    std::string icon;
};

/// The groups of the mailbox, in the order shown.
class CMailConfig : public Table<CMailConfig> {
public:
    CMailConfig() { loadConfig(); }

    const MailGroupInfo* getGroupInfo(MailType type) const;
    const MailGroupInfo* getGroupInfoEx(int type) const { return getGroupInfo(static_cast<MailType>(type)); }
    const std::vector<MailGroupInfo>& getData() const { return m_groups; }
    /// The groups hold nothing of the player's, so there is nothing to reset.
    void reset() {}

private:
    void loadConfig();

    std::vector<MailGroupInfo> m_groups;
};
