#pragma once

#include "config/enums/MailType.h"
#include "config/mail/CMailConfig.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class CMail;
struct MailGroupInfo;
struct MailInfo;

/// Ticked rows of a list: mails by their index in a group, or groups by their place in the mailbox.
/// Rows past the last bit cannot be ticked.
using MailSelection = std::bitset<512>;

/// The mails of one type, by time. Indexes count from the newest.
/// A mailbox group owns its mails; a favourites group only refers to some of them.
class CMailGroup {
public:
    /// A mail that comes to a full group is left out.
    static constexpr size_t kMostMails = kMostMailsOfAGroup;

    CMailGroup();
    ~CMailGroup();

    void init(MailType type);
    /// Null for a type that the mailbox does not list.
    const MailGroupInfo* getConfig() const { return m_config; }
    void setFavorite(bool isFavorites) { m_isFavorites = isFavorites; }

    size_t getSize() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    int getUnreadCount() const { return m_unreadCount; }

    /// Makes a mail that the group owns.
    CMail* pushInfo(MailInfo info);
    /// Lists a mail that another group owns.
    void pushInfo(CMail* mail);

    CMail* getTopData() const { return getMailByIndex(0); }
    CMail* getMailByIndex(size_t index) const;
    /// -1 for a mail that is not in the group.
    int getMailIndex(const CMail* mail) const;
    /// The next newer mail, or null.
    CMail* getPreMail(const CMail* mail) const;
    /// The next older mail, or null.
    CMail* getNextMail(const CMail* mail) const;
    CMail* findMail(uint64_t id) const;

    /// Counts one mail as read and tells the mail listeners.
    void readMail();
    void readAllMail();
    /// Reads the selected mails, or all with no selection, and appends the ids of those that were unread.
    void readBatchMail(const MailSelection* selection, std::vector<uint64_t>& ids);
    /// Counts the unread mails afresh, after some were read through another group.
    void recountUnread();

    /// Takes the mail out, which destroys it if the group owns it. Returns the new size.
    size_t deleteMail(const CMail* mail);
    /// Deletes the selected mails, or all with no selection, except favourites. Appends the ids of those destroyed.
    void deleteBatchMail(const MailSelection* selection, std::vector<uint64_t>& ids);
    /// Ticks exactly the mails that are no favourites.
    void getCanDeleteIndex(MailSelection& selection) const;

private:
    struct Entry {
        CMail* mail = nullptr;
        std::unique_ptr<CMail> owned;
    };

    void insert(Entry entry);
    bool isSelected(const MailSelection* selection, size_t position) const;

    /// Oldest first.
    std::vector<Entry> m_entries;
    int m_unreadCount = 0;
    const MailGroupInfo* m_config = nullptr;
    bool m_isFavorites = false;
};
