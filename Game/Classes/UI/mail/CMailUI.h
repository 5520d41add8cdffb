#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/WidgetTypes.h"
#include "config/enums/MailType.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/CMailManager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

class CMail;
class Finder;
class BindByName;
class IBaseMailCell;

/// What a page of the mailbox shows. A mail list's detail page is always that list plus one.
enum class E_MAIL_LIST_TYPE : int32_t {
    None = 0,
    Main = 1,
    Announcement = 2,
    AnnouncementDetail = 3,
    Notification = 4,
    NotificationDetail = 5,
    /// Counts as a mail list with the select panel, but has no mail type, builder or rows.
    Unassigned = 6,
    Detect = 8,
    DetectDetail = 9,
    Battle = 10,
    BattleDetail = 11,
    MonsterEx = 12,
    MonsterExDetail = 13,
    Monster = 14,
    Gather = 15,
};

/// The template a table row is made from.
enum class E_TEMPLET_CELL : int32_t {
    None = 0,
    Group = 1,
    Mail = 2,
    MonsterTitle = 3,
    Monster = 4,
    ResourceTitle = 5,
    Resource = 6,
    Line = 7,
};

/// Which operations the panel under a mail list offers.
enum class E_OPERATE_SHOW_TYPE : int32_t {
    None = 0,
    /// Select all, mark read, delete the selected.
    Select = 1,
    DeleteAll = 2,
};

/// The list engine of the mailbox windows. It shows mail on three stacked pages, the levels: 0 lists the mail
/// groups, 1 the mails of one group, 2 one mail. A fixed table maps each list type to the level that shows it and
/// to the builder that fills its page; the windows derive from it, bind its controls from their layout and let it
/// be the source of their tables.
///
/// A page is entered through `onCallBack` (a row's touch), rebuilt in place by `preMail` and `nextMail`, and left
/// by `onBtnBack` (the back key and the window's back button), one level at a time; on level 0 that closes the
/// window. A builder fills the container of its level and nothing else; everything it may use is under "Building a
/// page" below.
class CMailUI : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/mail.csb";
    static constexpr int kLevelCount = 3;
    /// Rows at this index and beyond cannot be ticked.
    static constexpr unsigned kSelectableRows = MailSelection().size();

    /// One entry of the handler table.
    struct ListUpdate {
        E_MAIL_LIST_TYPE type = E_MAIL_LIST_TYPE::None;
        int level = 0;
        std::function<void(ListUpdate&, CMail*)> handler;
    };

    CMailUI();
    ~CMailUI() override;
    CMailUI(const CMailUI&) = delete;
    CMailUI& operator=(const CMailUI&) = delete;

    /// Shows the window's start page.
    virtual void showInfo() = 0;
    virtual void closeDlg() = 0;
    /// Closes every dialog that may be closed all at once.
    virtual void closeAllUI() = 0;

    /// Puts the window on its group list, reading the mail set of `show`.
    void showInfo(E_MAIL_SHOW_TYPE show);
    /// Opens a list type: builds its page, turns to it and titles it.
    void onCallBack(E_MAIL_LIST_TYPE list, CMail* mail);
    /// Builds the page of `list` from `mail` without turning to it.
    void updatePage(E_MAIL_LIST_TYPE list, CMail* mail);
    void onTurnPageByType(E_MAIL_LIST_TYPE list);
    void onTurnPage(int level);
    /// One level back; on level 0 the window closes.
    void onBtnBack();
    /// Rebuild the detail page in place with the newer or older mail of the same group.
    void preMail(CMail* mail);
    void nextMail(CMail* mail);
    void setTitleByEvent(E_MAIL_LIST_TYPE list);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    int getNumberOfCell(E_MAIL_LIST_TYPE list);
    E_TEMPLET_CELL getCellTypeByListType(E_MAIL_LIST_TYPE list, unsigned row);
    engine::Size getCellSize(E_MAIL_LIST_TYPE list, unsigned row);
    /// The template of a kind, made on first use; null for a kind without a maker.
    IBaseMailCell* getCell(E_TEMPLET_CELL kind);
    void freeTemplet();
    /// Reloads the table in front where it stands, and decides the operation panel for it.
    void updateCurTableView();
    /// Keeps the ages that the list rows show ("5 min ago") moving with the clock while the window is open.
    void keepAgesCurrent(engine::Node* root);
    /// Fills the rows in sight of the lists again from their mails, where they stand.
    void refillShownRows();
    /// Redraws the personal-chat row of the group list.
    void onChatCountUpdate();

    void onBtnMore(bool show, E_OPERATE_SHOW_TYPE operate);
    /// A row was ticked or unticked.
    void onSelect(unsigned row, bool selected);
    bool isRowSelected(unsigned row) const;
    void onBtnAll();
    /// Marks the selected mails read.
    void onBtnNoAttention();
    void onBtnDelete();
    /// Deletes every mail of the group in front that is no favourite.
    void onBtnDelAll();
    void onBtnFavorite();
    void onBtnDetail();
    void onBtnRecord();
    void onBtnRevenge();

    E_MAIL_SHOW_TYPE getShowType() const { return m_showType; }
    int getCurLevel() const { return m_level; }
    E_MAIL_LIST_TYPE getListType(int level) const;
    /// Null while the page of that level is no table.
    engine::TableView* getTableView(int level) const;
    engine::Widget* getPageContainer(int level) const;

    /// Centres the world map on a tile; server 0 is the player's own.
    static void onMapFocus(float x, float y, int serverId);
    /// The one-line title of a scout, battle or monster battle report, worded from the report's JSON body (a mail's
    /// content, or a mail shared in chat). Empty for any other kind of mail, and for a body that cannot be read: no
    /// JSON, no object, or a value of the wrong type.
    static std::string getMailTitle(const std::string& body);
    /// The detail page of a mail, or None for a kind that has none.
    static E_MAIL_LIST_TYPE getTypeByMail(const CMail& mail);
    /// How exactly a scout report shows its numbers for a level difference: 2 about, 1 maybe, 0 exact.
    static int getDetectNumberType(int levelDiff);
    /// The mail type a list shows, or None.
    static MailType mailTypeOfList(E_MAIL_LIST_TYPE list);
    /// The list a group of that mail type opens, or None.
    static E_MAIL_LIST_TYPE listOfMailType(MailType type);
    static E_OPERATE_SHOW_TYPE operateOfList(E_MAIL_LIST_TYPE list);

protected:
    /// The placement frames a page may take, captured from the layout at binding.
    enum class PageFrame { Level1 = 0, Level2 = 1, Layer2_1 = 2, Layer3_1 = 3 };

    /// The controls every window binds; the mark-read and delete buttons only with `batchButtons`. Also captures
    /// the placement frames and hides their placeholders.
    void bindListControls(const Finder& find, bool batchButtons);
    /// The detail, revenge and replay buttons, and the revenge cost.
    void bindReportBar(const BindByName& onClick);
    /// The start state of the mailbox and the favourites: the group list in front, the panel and the bar hidden.
    void showGroupLevel();
    /// The start of a window that shows one mail: its detail page is built on level 2, which is the one shown.
    void showMail(E_MAIL_SHOW_TYPE show, CMail* mail);
    /// The back key steps back a level instead of closing the window.
    void listenToBackKey(engine::Node* root);
    bool hasBackKey() const { return m_backKey; }

    // Building a page. A builder is called with its own table entry and the mail to show (null for a list page
    // opened without one), after its level's container has been emptied. It fills that container and nothing else.

    /// Moves the level's container to a frame and gives it the frame's size.
    void placePage(int level, PageFrame frame);
    /// A table page for the entry: a table the size of the level's container, filled by this list engine, stored
    /// in the level's slot and loaded.
    engine::TableView* addTablePage(const ListUpdate& entry);

    // The bar under a report: what the detail, replay and revenge buttons use. A builder sets all three.
    std::string m_detailId;
    std::string m_replayId;
    uint64_t m_revengeTarget = 0;

    engine::Widget* m_pPanelChange = nullptr;
    engine::Widget* m_pButtonInfo = nullptr;
    engine::Widget* m_pButtonTwo = nullptr;
    engine::Widget* m_pImage49 = nullptr;
    engine::Widget* m_pButton1 = nullptr;
    engine::Widget* m_pButtonThree = nullptr;
    engine::Widget* m_pButtonDelall = nullptr;
    engine::Text* m_pTextAll = nullptr;
    /// The report bar: detail, revenge and replay.
    engine::Widget* m_pPanel1 = nullptr;
    engine::Widget* m_pPanelCost = nullptr;
    engine::Text* m_pTextFight = nullptr;
    engine::Widget* m_pButton2 = nullptr;
    engine::Widget* m_pButton3 = nullptr;
    engine::Text* m_pTextCost = nullptr;
    std::array<engine::Widget*, kLevelCount> m_pListLayer{};
    engine::Text* m_pTextTitle = nullptr;

    // ---- Report pages -------------------------------------------------------------------------------------------
    // Each report page has its builder here, bound in the handler table, with its body in a file of its own. What a
    // page keeps between its builds is declared beside its builder.

    // System announcements and notifications, level 2.
    void onAnnouncementDetail(ListUpdate& entry, CMail* mail);

    // Scout reports, level 2.
    void onDetectReportDetail(ListUpdate& entry, CMail* mail);

    // Battle reports, level 2.
    void onBattleReportDetail(ListUpdate& entry, CMail* mail);

    // Monster battle reports, level 2.
    void onMonsterExReportDetail(ListUpdate& entry, CMail* mail);

    // Monster reports, a list on level 1.
    void onMonsterReport(ListUpdate& entry, CMail* mail);

    // Gathering reports, a list on level 1.
    void onResourceReport(ListUpdate& entry, CMail* mail);

    // ---- End of the report pages --------------------------------------------------------------------------------

private:
    struct Slot {
        E_MAIL_LIST_TYPE list = E_MAIL_LIST_TYPE::None;
        engine::Ref<engine::TableView> table;
    };
    struct Frame {
        engine::Vec2 position;
        engine::Size size;
    };

    void regListFunction();
    void runBuilder(E_MAIL_LIST_TYPE list, CMail* mail);
    void onMainList(ListUpdate& entry, CMail* mail);
    void onDefaultSecondReport(ListUpdate& entry, CMail* mail);
    /// The slot's level, or -1.
    int levelOfTable(const engine::TableView* table) const;
    /// The group a level-1 list shows, or null.
    CMailGroup* shownGroup() const;
    /// Hides the panel and forgets the selection.
    void resetPanel();
    void clearSelection();
    /// After a batch operation: nothing ticked, and the table redrawn.
    void resetPanelTicks();
    /// The ticks as the bits the mail manager takes, from the mails now in the group.
    MailSelection selectionBits() const;

    E_MAIL_SHOW_TYPE m_showType = E_MAIL_SHOW_TYPE::Mailbox;
    int m_level = 0;
    std::unordered_map<int, ListUpdate> m_handlers;
    std::unordered_map<int, engine::Ref<IBaseMailCell>> m_templates;
    std::array<Slot, kLevelCount> m_slots{};
    /// Ticks follow their mails, so a reload that moves rows keeps them on the mails that were ticked.
    std::unordered_set<uint64_t> m_selectedMails;
    /// Ticked group positions of the group list, which has no mails of its own.
    MailSelection m_selectedRows;
    bool m_selectAll = true;
    std::array<Frame, 4> m_frames{};
    bool m_backKey = false;
};
