/*
 * Keeps the player's mailbox in step with the server while reusing what the device has stored.
 * Stored records are read into m_localMails; when the server's list of ids comes, confirmed
 * records move into the mailbox groups, ids without a record are queued and fetched in batches,
 * and stored records that the list leaves out are removed, a limited number at a time. The
 * favourites groups point at mails that live in the mailbox groups. Changes to the store are
 * handed to CMailStoreWriter as jobs that carry their own copies of the data, and deferred calls
 * check m_fetchChain so that a reset cancels them.
 */
#include "data/mail/CMailManager.h"

#include "Engine/core/Log.h"
#include "app/frame/CContinualRunner.h"
#include "app/logic/CGameLogic.h"
#include "base/ServerStores.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/item/ItemConfig.h"
#include "config/mail/CMailConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailStoreWriter.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

#include <algorithm>
#include <limits>

namespace {

// The most ids that one request carries: 45 pending ids go out as 20, 20 and 5, each request
// kFetchDelayFrames after the one before.
constexpr size_t kFetchBatch = 20;
constexpr int kFetchDelayFrames = 20;
/// Stale mails beyond these wait for later logins.
constexpr size_t kStaleRemovedAtOnce = 30;
/// New mails go to the store together, this many frames after the first of them came.
constexpr int kSaveDelayFrames = 30;
const char* const kStoreFile = "mail.db";

} // namespace

// Connects the server's answers to their handlers. The last two registrations bring in the outcome
// of replay downloads, which ends in onFinish, and the events of the game logic.
void CMailManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CMailManager::onMailList);
    hub->registerListener(this, &CMailManager::onMailDetail);
    hub->registerListener(this, &CMailManager::onMailView);
    hub->registerListener(this, &CMailManager::onMailViewByRecord);
    hub->registerListener(this, &CMailManager::onMailBattleReportDetail);
    CBattleReport::singleton()->RegListener(this);
    CGameLogic::singleton()->RegListener(this);
}

// Empties the mailbox for a soft restart. saveNewMails looks the unsaved ids up in the mailbox, so
// it has to run while the groups still hold their mails; it also empties m_unsaved, which lets the
// next saveLater schedule a save of its own.
void CMailManager::reset()
{
    // What came since the last save is on the device before the mailbox empties.
    saveNewMails();
    // The favourites refer to mails of the mailbox, so they go first.
    m_favorites.inOrder.clear();
    // inOrder holds plain pointers into byType, so in both sets the pointers are dropped before
    // the groups they point to.
    m_favorites.byType.clear();
    m_mailbox.inOrder.clear();
    m_mailbox.byType.clear();
    m_pendingIds.clear();
    m_queuedIds.clear();
    m_fetching = false;
    // Fetches and saves that are already scheduled captured the old number and do nothing when
    // their frame comes. Without this, an old fetch could run beside the one that the next list
    // starts.
    ++m_fetchChain;
    m_reportRequestCount = 0;
    // Once these ids are forgotten, the next list can bring the same mails into the emptied
    // mailbox; otherwise addMail would skip them as duplicates.
    m_knownIds.clear();
}

// Enters the ids of the mails already held, with no record. The list that follows then finds them
// in m_localMails and neither fetches nor places them again, and clearLocal does not take them for
// stale, since it picks only entries that have a record.
void CMailManager::onQuickLogin()
{
    m_localMails.clear();
    for (const auto& [type, group] : m_mailbox.byType) {
        for (size_t index = 0; index < group.getSize(); ++index)
            m_localMails.try_emplace(group.getMailByIndex(index)->getData().id);
    }
}

void CMailManager::loadLocalData()
{
    PlayerUser* const player = GetMainPlayer();
    if (player == nullptr)
        return;
    // The table name ends in the player's id, such as "record42" for id 42, so players who share a
    // device keep their mails apart.
    const std::string table = "record" + std::to_string(player->getJovID());
    CMailStoreWriter::singleton().read(kStoreFile, [&](CMailDBUtil& store) {
        store.createTable(table.c_str());
        // A store that cannot be read is not an empty one: what the server lists is fetched, and what the store
        // holds stays in it for a run that can read it.
        if (!store.getDataInfo(m_localMails))
            engine::log("mail store %s: the player's mails could not be read; the mailbox is fetched from the "
                        "server, and the store is left as it is",
                        kStoreFile);
    });
}

void CMailManager::dispathEvent(E_MAIL_EVENT_TYPE event)
{
    notifyListeners(&IMailEventListener::onMailEvent, event);
}

// Sorts the server's list into three cases: an id that is not in m_localMails is queued for
// fetching, an id with no record is a mail already placed, and an id with a record is confirmed
// and moves to the mailbox. Whatever still has a record afterwards was not named by the server,
// and clearLocal treats it as stale.
void CMailManager::onMailList(const CMSG_MAILBOX_MAIL_IDS& message)
{
    std::vector<MailInfo> stored;
    for (const MailIdFlag& entry : message.mails) {
        const auto local = m_localMails.find(entry.id);
        if (local == m_localMails.end()) {
            queueFetch(entry.id);
            continue;
        }
        if (!local->second)
            continue;
        // The server's flag wins over the stored one, and the store is corrected at once, because
        // stored mails are not passed to saveLater.
        if (local->second->flag != entry.flag) {
            local->second->flag = entry.flag;
            updateData(*local->second);
        }
        stored.push_back(std::move(*local->second));
        // Moving from the optional leaves it engaged, so it is reset by hand. Otherwise clearLocal
        // would count the mail as stale and delete it from the store, and an id listed twice would
        // be placed from an emptied record.
        local->second.reset();
    }
    // A running fetch picks up the ids just queued from m_pendingIds, so a second chain of calls
    // is not started.
    if (!m_pendingIds.empty() && !m_fetching) {
        m_fetching = true;
        scheduleFetch();
    }
    addMail(std::move(stored));
    clearLocal(true);
    dispathEvent(E_MAIL_EVENT_TYPE::Arrived);
}

void CMailManager::queueFetch(uint64_t id)
{
    // A server that sends the list again while mails are pending, or pads it with empty entries, adds nothing; one
    // that names more new mails than a mailbox holds has the rest fetched at a later login.
    if (id == 0 || m_knownIds.contains(id) || !takesRecord(m_queuedIds, id) || !m_queuedIds.insert(id).second)
        return;
    m_pendingIds.push_back(id);
}

// Runs the next batch after a pause. The chain number is captured by value, so the call can tell
// whether a reset came in between.
void CMailManager::scheduleFetch()
{
    CContinualRunner::singleton()->DelayFrameCall(guarded([this, chain = m_fetchChain] {
                                                      if (chain == m_fetchChain)
                                                          delayGetMail();
                                                  }),
                                                  kFetchDelayFrames);
}

// Sends one batch and schedules the next while ids remain. The fetch counts as finished when the
// last request is sent, not when its answer arrives.
void CMailManager::delayGetMail()
{
    CMSG_MAILBOX_MAIL_REQUEST request;
    while (!m_pendingIds.empty() && request.ids.size() < kFetchBatch) {
        request.ids.push_back(m_pendingIds.front());
        m_pendingIds.pop_front();
    }
    if (!request.ids.empty())
        requestMail(request);
    if (!m_pendingIds.empty()) {
        scheduleFetch();
        return;
    }
    m_fetching = false;
    // From here a repeated list may queue an id whose answer is still on its way. The second copy
    // does no harm, as addMail skips ids that m_knownIds holds.
    m_queuedIds.clear();
}

void CMailManager::requestMail(const CMSG_MAILBOX_MAIL_REQUEST& request)
{
    MessageSubject::singleton()->sendMessage(request);
}

// Takes in a batch of fetched mails. Only this path passes ids to saveLater, since the mails that
// onMailList places came from the store.
void CMailManager::onMailDetail(const CMSG_MAILBOX_MAIL& message)
{
    std::vector<uint64_t> added;
    CMail* const newest = addMail(message.mails, &added);
    saveLater(added);
    if (newest != nullptr)
        m_newMail.notify(*newest);
    dispathEvent(E_MAIL_EVENT_TYPE::Arrived);
}

bool isKnownAttachment(const MailAccessory& attachment)
{
    // Ids are unsigned 32-bit values and the tables take an int, so a larger id is held at the int
    // maximum instead of turning negative.
    const auto id = static_cast<int>(std::min<uint32_t>(attachment.id, std::numeric_limits<int>::max()));
    // The division drops the last three digits, so an item id of 12034 that the item table lacks
    // is looked up as equipment 12.
    if (attachment.kind == MailAccessory::kItem)
        return ItemConfig::singleton()->getItemInofByID(id) || HeroEquipConfig::singleton()->getEquipConfig(id / 1000);
    if (attachment.kind == MailAccessory::kHero)
        return HeroConfig::singleton()->getHeroCfgInfoByID(id);
    return CClientGlobalConfig::singleton()->getUICommonIcon(id) != nullptr;
}

size_t dropUnknownAttachments(std::vector<MailAccessory>& attachments)
{
    return std::erase_if(attachments, [](const MailAccessory& attachment) {
        const bool resource = attachment.kind != MailAccessory::kItem && attachment.kind != MailAccessory::kHero;
        return !resource && !isKnownAttachment(attachment);
    });
}

// Places each mail in the group of its kind and skips those already known, of an unlisted kind or
// beyond a full group. The mails are taken by value because their records are moved into the
// groups. The result is the last unread system mail in the order given, not the one with the
// latest time.
CMail* CMailManager::addMail(std::vector<MailInfo> mails, std::vector<uint64_t>* added)
{
    CMail* newestSystem = nullptr;
    size_t refused = 0;
    size_t unknown = 0;
    for (MailInfo& info : mails) {
        if (m_knownIds.contains(info.id))
            continue;
        // The group is chosen by the kind before the record is handed over; a kind that the table lists no group for
        // is dropped here, so that no kind opens a group of its own.
        const MailType kind = analyzeMailType(info.type);
        if (!CMailConfig::singleton()->getGroupInfo(kind)) {
            ++unknown;
            continue;
        }
        CMailGroup& group = awardMailGroup(kind, E_MAIL_SHOW_TYPE::Mailbox);
        if (group.getSize() >= CMailGroup::kMostMails) {
            ++refused;
            continue;
        }
        unknown += dropUnknownAttachments(info.accessory);
        // The id is recorded only after the checks above, so a mail that was refused does not
        // count as known and a later list can queue it again. It also has to be read before the
        // record is moved away below.
        m_knownIds.insert(info.id);
        if (added)
            added->push_back(info.id);
        CMail* const mail = group.pushInfo(std::move(info));
        // A mail that arrives with its favourite flag set joins the favourites group here, which
        // is how that set is rebuilt after a reset.
        if (mail->isFavorite())
            favoriteMail(mail);
        if (mail->isSystemMail() && !mail->isRead())
            newestSystem = mail;
    }
    if (refused > 0)
        engine::log("mail: %zu mails left out of groups that hold the most of %zu", refused, CMailGroup::kMostMails);
    if (unknown > 0)
        engine::log("mail: %zu mails or attachments that the tables do not list are dropped", unknown);
    return newestSystem;
}

// Collects ids for one common save. A list that is not empty means a save is already scheduled, so
// only the first batch schedules one: batches that come 0, 10 and 25 frames after it are all
// written at frame 30.
void CMailManager::saveLater(const std::vector<uint64_t>& ids)
{
    if (ids.empty())
        return;
    const bool scheduled = !m_unsaved.empty();
    m_unsaved.insert(m_unsaved.end(), ids.begin(), ids.end());
    if (scheduled)
        return;
    CContinualRunner::singleton()->DelayFrameCall(guarded([this, chain = m_fetchChain] {
                                                      if (chain == m_fetchChain)
                                                          saveNewMails();
                                                  }),
                                                  kSaveDelayFrames);
}

void CMailManager::saveNewMails()
{
    // What the mails are now: one read or deleted meanwhile is saved as it is, or not at all.
    std::vector<MailInfo> mails;
    for (const uint64_t id : m_unsaved) {
        if (const CMail* mail = findMail(id))
            mails.push_back(mail->getData());
    }
    m_unsaved.clear();
    storageData(std::move(mails));
}

CMail* CMailManager::findMail(uint64_t id)
{
    for (auto& [type, group] : m_mailbox.byType) {
        if (CMail* mail = group.findMail(id))
            return mail;
    }
    return nullptr;
}

// Drops the stored records that were not confirmed and, if asked, removes some of them from the
// store. With 75 stale mails, three such passes after fresh loads remove 30, 30 and 15.
void CMailManager::clearLocal(bool removeFromStore)
{
    std::vector<uint64_t> stale;
    for (const auto& [id, record] : m_localMails) {
        if (record && removeFromStore && stale.size() < kStaleRemovedAtOnce)
            stale.push_back(id);
    }
    m_localMails.clear();
    clearFromDB(stale);
}

CMailGroup* CMailManager::getMailGroup(MailType type, E_MAIL_SHOW_TYPE show)
{
    GroupsByType& groups = groupsOf(show).byType;
    const auto found = groups.find(type);
    return found != groups.end() ? &found->second : nullptr;
}

// The index is a place in the list, not the key of the map: with groups at keys 1, 4 and 7, index
// 2 is the group at key 7.
CMailGroup* CMailManager::getMailGroupByIndex(size_t index, E_MAIL_SHOW_TYPE show)
{
    const GroupsInOrder& order = getTypeMap(show);
    if (index >= order.size())
        return nullptr;
    return std::next(order.begin(), static_cast<ptrdiff_t>(index))->second;
}

// Finds the first group of either report type in list order. With keys 1, 4 and 7, where 7 is the
// gather reports, the answer is 2.
int CMailManager::getMailLineIndex(E_MAIL_SHOW_TYPE show)
{
    int position = 0;
    for (const auto& [order, group] : getTypeMap(show)) {
        // getConfig needs no null check here, because awardMailGroup enters only groups with a
        // table row into inOrder.
        const MailType type = group->getConfig()->id;
        if (type == MailType::OtherReport || type == MailType::GatherReport)
            return position;
        ++position;
    }
    return -1;
}

// Finds or creates a group and lists it by the index of its table row. A group without a row stays
// in byType alone and is not listed.
CMailGroup& CMailManager::awardMailGroup(MailType type, E_MAIL_SHOW_TYPE show)
{
    GroupSet& set = groupsOf(show);
    const auto [found, isNew] = set.byType.try_emplace(type);
    CMailGroup& group = found->second;
    if (isNew) {
        group.setFavorite(show == E_MAIL_SHOW_TYPE::Favorites);
        group.init(type);
        // Storing the address is sound because an unordered_map does not move its elements when it
        // grows; the pointer holds until the group is erased from byType.
        if (const MailGroupInfo* const row = group.getConfig())
            set.inOrder[row->index] = &group;
    }
    return group;
}

void CMailManager::deleteGroupIfEmpty(MailType type, E_MAIL_SHOW_TYPE show)
{
    GroupSet& set = groupsOf(show);
    const auto found = set.byType.find(type);
    if (found == set.byType.end() || !found->second.empty())
        return;
    // The row is reached through the group and inOrder points at it, so the listing goes before
    // the group itself.
    if (const MailGroupInfo* const row = found->second.getConfig())
        set.inOrder.erase(row->index);
    set.byType.erase(found);
}

// Removes a mailbox group without looking at what it holds. The callers here check first that it
// is empty.
void CMailManager::deleteGroup(MailType type)
{
    const auto found = m_mailbox.byType.find(type);
    if (found == m_mailbox.byType.end() || found->second.getConfig() == nullptr)
        return;
    m_mailbox.inOrder.erase(found->second.getConfig()->index);
    m_mailbox.byType.erase(found);
}

// Adds up the mailbox groups only; the favourites are the same mails and would be counted twice.
int CMailManager::getUnreadCount() const
{
    int unread = ChatManager::getInstance()->getUnreadPersonalNum();
    for (const auto& [type, group] : m_mailbox.byType)
        unread += group.getUnreadCount();
    return unread;
}

size_t CMailManager::getFavoriteMailCount() const
{
    size_t count = 0;
    for (const auto& [type, group] : m_favorites.byType)
        count += group.getSize();
    return count;
}

// Bit n of the selection stands for the nth group listed in the mailbox: bits 0 and 2 over keys 1,
// 4 and 7 pick the groups at 1 and 7. Positions beyond the selection's size count as not ticked.
// Types are returned instead of pointers, so the caller can delete groups while it walks the
// result.
std::vector<MailType> CMailManager::selectedGroups(const MailSelection& selection) const
{
    std::vector<MailType> types;
    size_t position = 0;
    for (const auto& [order, group] : m_mailbox.inOrder) {
        if (position < selection.size() && selection.test(position))
            types.push_back(group->getConfig()->id);
        ++position;
    }
    return types;
}

// Stores the changed flag and, with updateGroups, tells both groups that may show the mail, since
// the mailbox and the favourites keep separate unread counts.
void CMailManager::readMail(CMail* mail, bool updateGroups)
{
    if (mail == nullptr)
        return;
    updateData(mail->getData());
    if (!updateGroups)
        return;
    const MailType type = mail->getData().type;
    if (CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox))
        group->readMail();
    if (mail->isFavorite()) {
        if (CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Favorites))
            group->readMail();
    }
}

// Stores the flag and adds the mail to its favourites group, creating the group if this is the
// first. The group gets the pointer, so both sets show one and the same mail.
void CMailManager::favoriteMail(CMail* mail)
{
    if (mail == nullptr)
        return;
    updateData(mail->getData());
    awardMailGroup(mail->getData().type, E_MAIL_SHOW_TYPE::Favorites).pushInfo(mail);
}

void CMailManager::cancelFavoriteMail(CMail* mail)
{
    if (mail == nullptr)
        return;
    updateData(mail->getData());
    const MailType type = mail->getData().type;
    if (CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Favorites)) {
        group->deleteMail(mail);
        deleteGroupIfEmpty(type, E_MAIL_SHOW_TYPE::Favorites);
    }
}

// The type and id are read before the group removes the mail, and the pointer is not used after
// that.
void CMailManager::deleteMail(CMail* mail)
{
    if (mail == nullptr)
        return;
    const MailType type = mail->getData().type;
    clearFromDB({mail->getData().id});
    if (CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox)) {
        group->deleteMail(mail);
        deleteGroupIfEmpty(type, E_MAIL_SHOW_TYPE::Mailbox);
    }
    dispathEvent(E_MAIL_EVENT_TYPE::Deleted);
}

void CMailManager::onGroupRead(const CMailGroup& group)
{
    if (const MailGroupInfo* const row = group.getConfig())
        recountUnread(row->id);
}

void CMailManager::recountUnread(MailType type)
{
    if (CMailGroup* const favorites = getMailGroup(type, E_MAIL_SHOW_TYPE::Favorites))
        favorites->recountUnread();
}

// Marks mails as read in the groups, which append the affected ids to `ids`, then repeats the
// change in the store. A null selection stands for the whole group.
void CMailManager::readBatchMail(const MailSelection& selection, bool byGroup, MailType type)
{
    std::vector<uint64_t> ids;
    bool byType = false;
    std::vector<MailType> touched;
    if (byGroup) {
        touched = selectedGroups(selection);
        for (const MailType selected : touched)
            getMailGroup(selected, E_MAIL_SHOW_TYPE::Mailbox)->readBatchMail(nullptr, ids);
    } else if (CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox)) {
        group->readBatchMail(&selection, ids);
        // With every bit ticked, the store is updated by type in one step instead of by a list of
        // ids.
        byType = selection.all();
        touched.push_back(type);
    }
    // A favourite read here is read in its favourites group too.
    for (const MailType read : touched)
        recountUnread(read);
    if (ids.empty())
        return;
    CMailStoreWriter::singleton().write(kStoreFile, [byType, type, ids](CMailDBUtil& store) {
        if (byType)
            store.updateOrData(type, "flag");
        else
            store.updateOrData(ids, "flag");
    });
    dispathEvent(E_MAIL_EVENT_TYPE::ReadChanged);
}

// Deletes the chosen mails and then any group left empty. A group can survive a full selection,
// because favourites are not deleted. Listeners are told only if something was removed.
void CMailManager::deleteBatchMail(const MailSelection& selection, bool byGroup, MailType type)
{
    std::vector<uint64_t> ids;
    if (byGroup) {
        for (const MailType selected : selectedGroups(selection)) {
            CMailGroup* const group = getMailGroup(selected, E_MAIL_SHOW_TYPE::Mailbox);
            group->deleteBatchMail(nullptr, ids);
            if (group->empty())
                deleteGroup(selected);
        }
    } else if (CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox)) {
        group->deleteBatchMail(&selection, ids);
        if (group->empty())
            deleteGroup(type);
    }
    if (ids.empty())
        return;
    clearFromDB(ids);
    dispathEvent(E_MAIL_EVENT_TYPE::Deleted);
}

void CMailManager::deleteAllMail(MailType type)
{
    CMailGroup* const group = getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
    if (!group)
        return;
    std::vector<uint64_t> ids;
    group->deleteBatchMail(nullptr, ids);
    if (group->empty())
        deleteGroup(type);
    if (ids.empty())
        return;
    clearFromDB(ids);
    dispathEvent(E_MAIL_EVENT_TYPE::Deleted);
}

void CMailManager::updateData(const MailInfo& mail)
{
    // The id and the flag's text are copied into the job, so it does not depend on the mail still
    // existing when the writer runs it.
    CMailStoreWriter::singleton().write(kStoreFile,
                                        [id = mail.id, flag = std::to_string(mail.flag)](CMailDBUtil& store) {
                                            store.updateData(id, "flag", flag, true);
                                        });
}

void CMailManager::storageData(std::vector<MailInfo> mails)
{
    if (mails.empty())
        return;
    CMailStoreWriter::singleton().write(kStoreFile,
                                        [mails = std::move(mails)](CMailDBUtil& store) { store.insertData(mails); });
}

void CMailManager::clearFromDB(const std::vector<uint64_t>& ids)
{
    if (ids.empty())
        return;
    CMailStoreWriter::singleton().write(kStoreFile, [ids](CMailDBUtil& store) { store.deleteData(ids); });
}

void CMailManager::setFormDBByKey(MailType type, const char* key)
{
    if (key == nullptr)
        return;
    // The column name is copied into a string because the caller's pointer need not outlive this
    // call.
    CMailStoreWriter::singleton().write(kStoreFile, [type, column = std::string(key)](CMailDBUtil& store) {
        store.updateOrData(type, column.c_str());
    });
}

void CMailManager::setFormDBByKey(const std::vector<uint64_t>& ids, const char* key)
{
    if (key == nullptr || ids.empty())
        return;
    CMailStoreWriter::singleton().write(
        kStoreFile, [ids, column = std::string(key)](CMailDBUtil& store) { store.updateOrData(ids, column.c_str()); });
}
