#pragma once

#include "app/logic/IGameLogicListener.h"
#include "base/CallbackList.h"
#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailDBUtil.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/IBattleReportListener.h"
#include "data/mail/IMailEventListener.h"

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct CMSG_BATTLE_DETAIL_REPORT;
struct CMSG_CHAT_READ_SHARE_MAIL_RESULT;
struct CMSG_MAILBOX_MAIL;
struct CMSG_MAILBOX_MAIL_IDS;
struct CMSG_MAILBOX_MAIL_REQUEST;
struct CMSG_SYNC_LEAGUE_EXPEDITION_MAIL;

/// Which set of mail a window reads: the favourites, or the mailbox for any other. `Other` is one mail opened from
/// outside the mailbox.
enum class E_MAIL_SHOW_TYPE { Mailbox = 0, Favorites = 1, Other = 2 };

/// The player's mail, in groups by type. The server announces which mails exist; those that the device has stored
/// are reused and the rest fetched a few at a time. It also opens mails and battle details from outside the mailbox.
class CMailManager : public Manager<CMailManager>,
                     public VectorRegister<IMailEventListener>,
                     public IGameReloaded,
                     public IBattleReportListener,
                     public IGameLogicListener {
public:
    using GroupsByType = std::unordered_map<MailType, CMailGroup>;
    /// The groups that the mailbox lists, by their place in it.
    using GroupsInOrder = std::map<int, CMailGroup*>;

    static constexpr size_t kMaxFavorites = 50;

    /// Reads the player's stored mails, which wait for the server to confirm them.
    void loadLocalData();

    CMailGroup* getMailGroup(MailType type, E_MAIL_SHOW_TYPE show);
    GroupsByType& getMap(E_MAIL_SHOW_TYPE show) { return groupsOf(show).byType; }
    const GroupsInOrder& getTypeMap(E_MAIL_SHOW_TYPE show) { return groupsOf(show).inOrder; }
    size_t getMailGroupCount(E_MAIL_SHOW_TYPE show) { return getTypeMap(show).size(); }
    CMailGroup* getMailGroupByIndex(size_t index, E_MAIL_SHOW_TYPE show);
    /// The index of the group above which the mailbox draws its dividing line, or -1.
    int getMailLineIndex(E_MAIL_SHOW_TYPE show);

    /// Called with the newest unread system mail that the server's mails brought, before the listeners hear that
    /// mail arrived.
    void bindNewMail(const CallbackOwner* owner, std::function<void(CMail&)> callback)
    {
        m_newMail.bind(owner, std::move(callback));
    }

    /// Unread personal chat included.
    int getUnreadCount() const;
    size_t getFavoriteMailCount() const;
    bool isFavoriteMailFull() const { return getFavoriteMailCount() >= kMaxFavorites; }

    /// With `byGroup` the selection ticks whole groups of the mailbox; without, mails in the group of `type`.
    void readBatchMail(const MailSelection& selection, bool byGroup, MailType type);
    void deleteBatchMail(const MailSelection& selection, bool byGroup, MailType type);
    /// Deletes every mail of the group that is no favourite, however many there are.
    void deleteAllMail(MailType type);

    /// Opens the mail that a chat message shares.
    void requestViewMail(uint64_t chatMessageId, uint64_t sharerId, uint32_t serverId, ChatChannel channel,
                         uint64_t mailId);
    /// Opens the mail of a league expedition's record.
    void requestViewMailByRecord(uint64_t recordId);
    /// Opens a battle report of the mailbox. False if there is none with that id.
    bool openMailById(uint64_t id);
    /// The mail opened last by one of these three.
    CMail* getViewMail() { return &m_viewMail; }

    /// Opens the battle detail dialog and gets its report. `time` is the battle's, or 0 when it is not known.
    void requestDetailBattle(const char* name, uint32_t time);
    /// Asks the server for a replay file. The outcome reaches the listeners of CBattleReport.
    void requestBattleReport(const char* name, BattleReportFileType fileType);

    void OnGameReloaded() override { reset(); }
    void onQuickLogin() override;
    void onFinish(BattleReportFileType fileType, bool ok, int reason) override;

private:
    friend class CMail;
    friend class CMailGroup;

    struct GroupSet {
        GroupsByType byType;
        GroupsInOrder inOrder;
    };

    void init() override;
    void reset();
    void dispathEvent(E_MAIL_EVENT_TYPE event);

    void onMailList(const CMSG_MAILBOX_MAIL_IDS& message);
    void queueFetch(uint64_t id);
    void scheduleFetch();
    void delayGetMail();
    void requestMail(const CMSG_MAILBOX_MAIL_REQUEST& request);
    void onMailDetail(const CMSG_MAILBOX_MAIL& message);
    /// Returns the last unread system mail among those added, or null.
    /// Places the mails that are new and fit their groups; `added`, when given, is told their ids.
    CMail* addMail(std::vector<MailInfo> mails, std::vector<uint64_t>* added = nullptr);
    void clearLocal(bool removeFromStore);

    GroupSet& groupsOf(E_MAIL_SHOW_TYPE show) { return show == E_MAIL_SHOW_TYPE::Favorites ? m_favorites : m_mailbox; }
    /// Creates the group if it is missing.
    CMailGroup& awardMailGroup(MailType type, E_MAIL_SHOW_TYPE show);
    void deleteGroupIfEmpty(MailType type, E_MAIL_SHOW_TYPE show);
    void deleteGroup(MailType type);
    std::vector<MailType> selectedGroups(const MailSelection& selection) const;

    /// A mail calls these once it has changed its flag and told the server.
    void readMail(CMail* mail, bool updateGroups);
    void favoriteMail(CMail* mail);
    void cancelFavoriteMail(CMail* mail);
    void deleteMail(CMail* mail);
    /// A group calls this once it has read all its mails.
    void onGroupRead(const CMailGroup& group);
    void recountUnread(MailType type);

    void updateData(const MailInfo& mail);
    void storageData(std::vector<MailInfo> mails);
    /// New mails are saved a moment after they came, together, rather than each in its own frame; the store's writer
    /// puts them on the disk off the frame.
    void saveLater(const std::vector<uint64_t>& ids);
    void saveNewMails();
    /// The mailbox's mail of an id, or null.
    CMail* findMail(uint64_t id);
    void clearFromDB(const std::vector<uint64_t>& ids);
    /// These set the lowest bit of a column.
    void setFormDBByKey(MailType type, const char* key);
    void setFormDBByKey(const std::vector<uint64_t>& ids, const char* key);

    void onMailView(const CMSG_CHAT_READ_SHARE_MAIL_RESULT& message);
    void onMailViewByRecord(const CMSG_SYNC_LEAGUE_EXPEDITION_MAIL& message);
    void showViewMail(MailInfo mail);
    void onMailBattleReportDetail(const CMSG_BATTLE_DETAIL_REPORT& message);
    void sendBattleReportRequest(const std::string& name, BattleReportFileType fileType);

    GroupSet m_mailbox;
    GroupSet m_favorites;
    /// Stored mails that the server has not confirmed yet.
    /// An entry whose record has been placed keeps its id with no record.
    CMailDBUtil::Records m_localMails;
    /// Every mail that has been in the mailbox since the login, so that none comes in twice.
    std::unordered_set<uint64_t> m_knownIds;
    /// Mails named by the server that are neither held nor asked for yet, in the server's order.
    std::deque<uint64_t> m_pendingIds;
    /// The pending ids and those that the running fetch has asked for, so that a list sent again adds none twice.
    std::unordered_set<uint64_t> m_queuedIds;
    /// One fetch runs at a time. Its number tells a call scheduled before a soft restart from the running one.
    bool m_fetching = false;
    unsigned m_fetchChain = 0;
    /// New mails that the store does not hold yet, oldest first.
    std::vector<uint64_t> m_unsaved;

    CMail m_viewMail;
    CallbackList<CMail&> m_newMail;
    /// The server's answers since a replay file was last asked for.
    uint16_t m_reportRequestCount = 0;
};

/// Drops, as a mail arrives, the attachments that its page could show nothing of: an item or a hero that
/// `isKnownAttachment` does not know. Any other kind is a resource read by its key, and stays. Answers how many were
/// dropped.
size_t dropUnknownAttachments(std::vector<MailAccessory>& attachments);
/// Whether the tables know what a line of a mail's attachments would show: an item that the item table or, by its
/// id / 1000, the equipment table holds, a hero of the hero table, or a resource that has an icon. Every list of a
/// mail's attachments shows these and leaves the rest out, rather than draw a blank line.
bool isKnownAttachment(const MailAccessory& attachment);
