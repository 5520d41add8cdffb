/*
 * Keeps the mails of one list sorted by time and translates between positions in the vector, which
 * start at the oldest mail, and the indexes that callers use, which start at the newest. An unread
 * count is held beside the entries, so code that adds, reads or removes a mail has to adjust it as
 * well. The batch methods append the ids concerned to the caller's list and do not touch the
 * store, while readAllMail() writes to it itself.
 */
#include "data/mail/CMailGroup.h"

#include "config/mail/CMailConfig.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailDBUtil.h"
#include "data/mail/CMailManager.h"
#include "data/mail/CMailStoreWriter.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

namespace {

uint32_t timeKey(const CMail& mail)
{
    return static_cast<uint32_t>(mail.getData().time);
}

void sendBatch(std::vector<uint64_t> ids, MailOperationType operation)
{
    if (ids.empty())
        return;
    CMSG_MAILBOX_MAIL_OPERATION message;
    message.ids = std::move(ids);
    message.operation = operation;
    MessageSubject::singleton()->sendMessage(message);
}

} // namespace

CMailGroup::CMailGroup() = default;
CMailGroup::~CMailGroup() = default;

void CMailGroup::init(MailType type)
{
    m_config = CMailConfig::singleton()->getGroupInfo(type);
}

CMail* CMailGroup::pushInfo(MailInfo info)
{
    auto mail = std::make_unique<CMail>();
    mail->setInfo(std::move(info));
    // Taken before the entry receives the ownership. The address stays valid when the vector grows
    // or shifts, because only the pointers to the mail move.
    CMail* const held = mail.get();
    insert({held, std::move(mail)});
    return held;
}

void CMailGroup::pushInfo(CMail* mail)
{
    if (mail != nullptr)
        insert({mail, nullptr});
}

void CMailGroup::insert(Entry entry)
{
    // The count is taken from the flag at this moment, so the record has to be complete before it
    // is inserted.
    if (!entry.mail->isRead())
        ++m_unreadCount;
    // After every mail of the same key, so that it shows before them.
    const uint32_t key = timeKey(*entry.mail);
    // Walks back from the newest end past later keys. With the keys 10, 20, 20, 30 a new 20 lands
    // just before the 30, which gives it index 1.
    auto place = m_entries.end();
    while (place != m_entries.begin() && timeKey(*std::prev(place)->mail) > key)
        --place;
    m_entries.insert(place, std::move(entry));
}

CMail* CMailGroup::getMailByIndex(size_t index) const
{
    // With 3 mails, index 0 is position 2. The bound is tested first, since the unsigned
    // subtraction would wrap for a larger index.
    return index < m_entries.size() ? m_entries[m_entries.size() - 1 - index].mail : nullptr;
}

int CMailGroup::getMailIndex(const CMail* mail) const
{
    for (size_t position = 0; position < m_entries.size(); ++position) {
        if (m_entries[position].mail == mail)
            return static_cast<int>(m_entries.size() - 1 - position);
    }
    return -1;
}

CMail* CMailGroup::getPreMail(const CMail* mail) const
{
    const int index = getMailIndex(mail);
    // Leaves out both the newest mail, at 0, and a mail that is not in the group, at -1.
    return index > 0 ? getMailByIndex(static_cast<size_t>(index) - 1) : nullptr;
}

CMail* CMailGroup::getNextMail(const CMail* mail) const
{
    const int index = getMailIndex(mail);
    // -1 has to be stopped here, since adding 1 would name the newest mail. Past the oldest one
    // getMailByIndex() gives null.
    return index >= 0 ? getMailByIndex(static_cast<size_t>(index) + 1) : nullptr;
}

CMail* CMailGroup::findMail(uint64_t id) const
{
    for (const Entry& entry : m_entries) {
        if (entry.mail->getData().id == id)
            return entry.mail;
    }
    return nullptr;
}

void CMailGroup::readMail()
{
    // Only the count changes here; the mail's own flag is the caller's task.
    m_unreadCount = std::max(m_unreadCount - 1, 0);
    CMailManager::singleton()->dispathEvent(E_MAIL_EVENT_TYPE::ReadChanged);
}

void CMailGroup::readAllMail()
{
    if (m_unreadCount == 0)
        return;
    // readMailEx() passes over mails that are read already and leaves the store and the count
    // alone, so both are settled below.
    for (const Entry& entry : m_entries)
        entry.mail->readMailEx();
    if (m_config != nullptr) {
        // One update covers the stored rows of the type. The type is captured by value, so the
        // task does not depend on this group when the writer runs it.
        CMailStoreWriter::singleton().write(
            "mail.db", [type = m_config->id](CMailDBUtil& store) { store.updateOrData(type, "flag"); });
    }
    m_unreadCount = 0;
    // A favourite read here is read in its favourites group too.
    if (!m_isFavorites && !m_entries.empty())
        CMailManager::singleton()->recountUnread(m_entries.front().mail->getData().type);
    CMailManager::singleton()->dispathEvent(E_MAIL_EVENT_TYPE::ReadChanged);
}

bool CMailGroup::isSelected(const MailSelection* selection, size_t position) const
{
    if (selection == nullptr)
        return true;
    // The selection counts from the newest mail: with 5 mails, position 0 is bit 4.
    const size_t index = m_entries.size() - 1 - position;
    return index < selection->size() && selection->test(index);
}

void CMailGroup::readBatchMail(const MailSelection* selection, std::vector<uint64_t>& ids)
{
    // Kept apart from `ids`, because this list is moved into the group's own message, while `ids`
    // may already hold those of other groups.
    std::vector<uint64_t> batch;
    for (size_t position = 0; position < m_entries.size(); ++position) {
        CMail* const mail = m_entries[position].mail;
        if (mail->isRead() || !isSelected(selection, position))
            continue;
        mail->readMailEx();
        batch.push_back(mail->getData().id);
        ids.push_back(mail->getData().id);
        --m_unreadCount;
    }
    m_unreadCount = std::max(m_unreadCount, 0);
    sendBatch(std::move(batch), MailOperationType::Read);
}

void CMailGroup::recountUnread()
{
    m_unreadCount = 0;
    for (const Entry& entry : m_entries)
        m_unreadCount += entry.mail->isRead() ? 0 : 1;
}

size_t CMailGroup::deleteMail(const CMail* mail)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [mail](const Entry& entry) { return entry.mail == mail; });
    if (found == m_entries.end())
        return m_entries.size();
    // Done before the erase, which may destroy the mail and leave nothing to ask. Listeners told
    // by readMail() still find the mail in the group.
    if (!mail->isRead())
        readMail();
    m_entries.erase(found);
    return m_entries.size();
}

void CMailGroup::deleteBatchMail(const MailSelection* selection, std::vector<uint64_t>& ids)
{
    std::vector<uint64_t> batch;
    std::vector<Entry> kept;
    for (size_t position = 0; position < m_entries.size(); ++position) {
        Entry& entry = m_entries[position];
        // Kept entries move over in their old order, so no sorting is needed. m_entries keeps its
        // size until the loop ends, which isSelected() needs to turn positions into indexes.
        if (entry.mail->isFavorite() || !isSelected(selection, position)) {
            kept.push_back(std::move(entry));
            continue;
        }
        if (!entry.mail->isRead())
            --m_unreadCount;
        batch.push_back(entry.mail->getData().id);
        // A favourites group owns no mails, so taking one out of it destroys nothing and its id is
        // not reported.
        if (!m_isFavorites)
            ids.push_back(entry.mail->getData().id);
    }
    // Destroys the owned mails that were not kept; their ids were copied out above.
    m_entries = std::move(kept);
    m_unreadCount = std::max(m_unreadCount, 0);
    sendBatch(std::move(batch), MailOperationType::Delete);
}

void CMailGroup::getCanDeleteIndex(MailSelection& selection) const
{
    // The loop sets only the rows that the group has, so ticks left from a longer list would
    // otherwise remain.
    selection.reset();
    for (size_t index = 0; index < m_entries.size() && index < selection.size(); ++index)
        selection.set(index, !getMailByIndex(index)->isFavorite());
}
