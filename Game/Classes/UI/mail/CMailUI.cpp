/*
 * Builds, turns and tears down the pages of the mailbox windows. A list type is looked up in a
 * handler table that gives its level and its builder; the level's old table is detached, its
 * container emptied, and the builder fills it again. Building and turning are separate steps:
 * opening a row does both, while stepping to a neighbouring mail only rebuilds the page in front.
 * The slots record which list and table each level holds, and the show type picks the mail set
 * that groups are read from. Controls and frames must be bound before any page is built.
 */
#include "UI/mail/CMailUI.h"

#include "Engine/core/Object.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/mail/cells/IBaseMailCell.h"
#include "config/expedition/CRevengeConfig.h"
#include "config/mail/CMailConfig.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"

#include <map>

using namespace engine;

namespace {

using List = E_MAIL_LIST_TYPE;

const std::map<List, MailType>& mailTypes()
{
    static const std::map<List, MailType> types = {
        // A notice's own page (lists 3 and 5) has no mail type: opened alone, it keeps the title it has.
        {List::Announcement, MailType::SystemNotice}, {List::Notification, MailType::System},
        {List::Detect, MailType::ScoutReport},        {List::DetectDetail, MailType::ScoutReport},
        {List::Battle, MailType::BattleReport},       {List::BattleDetail, MailType::BattleReport},
        {List::MonsterEx, MailType::MonsterReport},   {List::MonsterExDetail, MailType::MonsterReport},
        {List::Monster, MailType::OtherReport},       {List::Gather, MailType::GatherReport},
    };
    return types;
}

// Not a plain inverse of mailTypes(): there a list and its detail page share one type, here a type
// leads only to its level 1 list. BattleReport gives Battle, never BattleDetail.
const std::map<MailType, List>& listsOfMailType()
{
    static const std::map<MailType, List> lists = {
        {MailType::SystemNotice, List::Announcement}, {MailType::System, List::Notification},
        {MailType::ScoutReport, List::Detect},        {MailType::BattleReport, List::Battle},
        {MailType::OtherReport, List::Monster},       {MailType::GatherReport, List::Gather},
        {MailType::MonsterReport, List::MonsterEx},
    };
    return lists;
}

} // namespace

CMailUI::CMailUI()
{
    regListFunction();
}

CMailUI::~CMailUI()
{
    // A table that outlives its window must not call back into it.
    for (Slot& slot : m_slots) {
        if (slot.table) {
            slot.table->setDataSource(static_cast<TableViewDataSource*>(nullptr));
            slot.table->setDelegate(nullptr);
        }
    }
    freeTemplet();
}

void CMailUI::regListFunction()
{
    using Builder = void (CMailUI::*)(ListUpdate&, CMail*);
    struct Entry {
        List list;
        int level;
        Builder builder;
    };
    // A type without an entry, such as Unassigned, is ignored by runBuilder() and
    // onTurnPageByType(). The level must suit the builder, because the level's container is what
    // gets emptied for it.
    static constexpr Entry kEntries[] = {
        {List::Main, 0, &CMailUI::onMainList},
        {List::Announcement, 1, &CMailUI::onDefaultSecondReport},
        {List::AnnouncementDetail, 2, &CMailUI::onAnnouncementDetail},
        {List::Notification, 1, &CMailUI::onDefaultSecondReport},
        {List::NotificationDetail, 2, &CMailUI::onAnnouncementDetail},
        {List::Detect, 1, &CMailUI::onDefaultSecondReport},
        {List::DetectDetail, 2, &CMailUI::onDetectReportDetail},
        {List::Battle, 1, &CMailUI::onDefaultSecondReport},
        {List::BattleDetail, 2, &CMailUI::onBattleReportDetail},
        {List::MonsterEx, 1, &CMailUI::onDefaultSecondReport},
        {List::MonsterExDetail, 2, &CMailUI::onMonsterExReportDetail},
        {List::Monster, 1, &CMailUI::onMonsterReport},
        {List::Gather, 1, &CMailUI::onResourceReport},
    };
    for (const Entry& entry : kEntries) {
        // Each handler holds this window's pointer, which stays right because the class can be
        // neither copied nor assigned.
        m_handlers[static_cast<int>(entry.list)] = {
            .type = entry.list,
            .level = entry.level,
            .handler = [this, builder = entry.builder](ListUpdate& update,
                                                       CMail* mail) { (this->*builder)(update, mail); },
        };
    }
}

MailType CMailUI::mailTypeOfList(E_MAIL_LIST_TYPE list)
{
    const auto found = mailTypes().find(list);
    return found != mailTypes().end() ? found->second : MailType::None;
}

E_MAIL_LIST_TYPE CMailUI::listOfMailType(MailType type)
{
    const auto found = listsOfMailType().find(type);
    return found != listsOfMailType().end() ? found->second : List::None;
}

// The group list and the detail pages fall to None, so only level 1 lists offer operations.
E_OPERATE_SHOW_TYPE CMailUI::operateOfList(E_MAIL_LIST_TYPE list)
{
    switch (list) {
    case List::Announcement:
    case List::Notification:
    case List::Unassigned:
    case List::Detect:
    case List::Battle:
    case List::MonsterEx:
        return E_OPERATE_SHOW_TYPE::Select;
    case List::Monster:
    case List::Gather:
        return E_OPERATE_SHOW_TYPE::DeleteAll;
    default:
        return E_OPERATE_SHOW_TYPE::None;
    }
}

// Monster and gathering reports are read in their level 1 lists and have no page of their own, so
// they give None, for which runBuilder() builds nothing.
E_MAIL_LIST_TYPE CMailUI::getTypeByMail(const CMail& mail)
{
    switch (mail.getData().type) {
    case MailType::SystemNotice:
        return List::AnnouncementDetail;
    case MailType::ScoutReport:
        return List::DetectDetail;
    case MailType::BattleReport:
        return List::BattleDetail;
    case MailType::System:
        return List::NotificationDetail;
    case MailType::MonsterReport:
        return List::MonsterExDetail;
    default:
        return List::None;
    }
}

// A difference of 2 gives 2 and one of 5 gives 1. Zero, negative differences and anything from 7
// up give 0.
int CMailUI::getDetectNumberType(int levelDiff)
{
    if (levelDiff >= 1 && levelDiff <= 3)
        return 2;
    if (levelDiff >= 4 && levelDiff <= 6)
        return 1;
    return 0;
}

E_MAIL_LIST_TYPE CMailUI::getListType(int level) const
{
    // The range is checked before the cast, since a negative level would turn into a huge index.
    return level >= 0 && level < kLevelCount ? m_slots[static_cast<size_t>(level)].list : List::None;
}

TableView* CMailUI::getTableView(int level) const
{
    return level >= 0 && level < kLevelCount ? m_slots[static_cast<size_t>(level)].table.get() : nullptr;
}

Widget* CMailUI::getPageContainer(int level) const
{
    return level >= 0 && level < kLevelCount ? m_pListLayer[static_cast<size_t>(level)] : nullptr;
}

void CMailUI::bindListControls(const Finder& find, bool batchButtons)
{
    find(m_pPanelChange, "m_pPanelChange");
    // The layout counts from one, so level 0 is bound to "m_pListLayer1" and level 2 to
    // "m_pListLayer3".
    for (size_t level = 0; level < m_pListLayer.size(); ++level)
        find(m_pListLayer[level], "m_pListLayer" + std::to_string(level + 1));
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pButtonInfo, "m_pButtonInfo");
    find(m_pButtonTwo, "m_pButtonTwo");
    find(m_pImage49, "Image_49");
    find(m_pTextAll, "m_pTextAll");
    find(m_pPanel1, "Panel_1");
    find(m_pPanelCost, "m_pPanelCost");
    find(m_pTextFight, "m_pTextFight");
    find(m_pTextCost, "m_pTextCost");
    find(m_pButton2, "Button_2");
    find(m_pButton3, "Button_3");
    // Without the batch buttons these three members stay null, so code shared by the windows has
    // to allow for that.
    if (batchButtons) {
        find(m_pButton1, "m_pButton1");
        find(m_pButtonThree, "m_pButtonThree");
        find(m_pButtonDelall, "m_pButtonDelall");
    }

    // The frames are read at binding, before placePage() first moves these same containers; read
    // later, Level1 and Level2 could hold a frame that a page was moved to. A node that is not in
    // the layout gives a default frame.
    auto capture = [](Node* node) { return node ? Frame{node->getPosition(), node->getContentSize()} : Frame{}; };
    m_frames[static_cast<size_t>(PageFrame::Level1)] = capture(m_pListLayer[1]);
    m_frames[static_cast<size_t>(PageFrame::Level2)] = capture(m_pListLayer[2]);
    Widget* const layer21 = find.get("m_pListLayer2_1");
    Widget* const layer31 = find.get("m_pListLayer3_1");
    m_frames[static_cast<size_t>(PageFrame::Layer2_1)] = capture(layer21);
    m_frames[static_cast<size_t>(PageFrame::Layer3_1)] = capture(layer31);
    safeVisible(layer21, false);
    safeVisible(layer31, false);
}

void CMailUI::bindReportBar(const BindByName& onClick)
{
    onClick("m_pButtonInfo", [this] { onBtnDetail(); });
    onClick.optional("Button_1", [this] { onBtnDetail(); });
    onClick("Button_2", [this] { onBtnRevenge(); });
    onClick("Button_3", [this] { onBtnRecord(); });
    // Fills a control that bindListControls() looks up, so that call has to come first.
    fillText(m_pTextCost, CRevengeConfig::singleton()->getResourceCost().second);
}

void CMailUI::showGroupLevel()
{
    safeVisible(m_pPanelChange, false);
    for (size_t level = 0; level < m_pListLayer.size(); ++level)
        safeVisible(m_pListLayer[level], level == 0);
    setText(m_pTextTitle, "mail_list_title");
}

void CMailUI::listenToBackKey(Node* root)
{
    if (!root)
        return;
    root->listenToKeys([this](KeyCode key) {
        UIManager* const manager = UIManager::singleton();
        if (manager->isKeyBack() && key == KeyCode::Back) {
            // Clearing the flag uses up the key press, so another listener that tests isKeyBack()
            // does not step back for the same press. It comes before onBtnBack(), which may close
            // this window.
            manager->setKeyBack(false);
            onBtnBack();
        }
        return false;
    });
    m_backKey = true;
}

// Rebuilds the group list on level 0 but does not turn to it: m_level and the visible container
// stay as they are. The show type is stored first because builders and group lookups read it.
void CMailUI::showInfo(E_MAIL_SHOW_TYPE show)
{
    m_showType = show;
    if (m_pButtonInfo && m_pButtonInfo->isVisible())
        m_pButtonInfo->setVisible(false);
    if (m_pPanelChange) {
        safeVisible(m_pButtonTwo, false);
        safeVisible(m_pTextAll, false);
        if (m_pPanelChange->isVisible())
            resetPanel();
    }
    runBuilder(List::Main, nullptr);
}

void CMailUI::showMail(E_MAIL_SHOW_TYPE show, CMail* mail)
{
    m_showType = show;
    if (m_pPanelChange) {
        safeVisible(m_pButtonTwo, false);
        safeVisible(m_pTextAll, false);
        if (m_pPanelChange->isVisible())
            resetPanel();
    }
    if (m_pButtonInfo && m_pButtonInfo->isVisible())
        m_pButtonInfo->setVisible(false);
    // With no mail the panel and the detail button are already hidden, but the page and the title
    // stay as they were.
    if (!mail)
        return;
    const E_MAIL_LIST_TYPE list = getTypeByMail(*mail);
    setTitleByEvent(list);
    // Nothing turns the page here, so the window itself must have made the level 2 container
    // visible.
    runBuilder(list, mail);
}

// The page is built before the turn because onTurnPage() ends by refreshing the table in front,
// which has to be the new one. The title comes last; for Main, which has no mail type, it leaves
// the text that the builder and the turn have set.
void CMailUI::onCallBack(E_MAIL_LIST_TYPE list, CMail* mail)
{
    updatePage(list, mail);
    onTurnPageByType(list);
    setTitleByEvent(list);
}

void CMailUI::updatePage(E_MAIL_LIST_TYPE list, CMail* mail)
{
    runBuilder(list, mail);
}

// An unknown list or an unbound container returns before anything is torn down, so the old page
// survives. Otherwise the order is fixed: detach the table, empty the slot, empty the container,
// then build, or the clean-up would remove the new page.
void CMailUI::runBuilder(E_MAIL_LIST_TYPE list, CMail* mail)
{
    const auto found = m_handlers.find(static_cast<int>(list));
    if (found == m_handlers.end())
        return;
    ListUpdate& entry = found->second;
    Widget* const container = getPageContainer(entry.level);
    if (!container)
        return;
    Slot& slot = m_slots[static_cast<size_t>(entry.level)];
    // The page that was here goes; a builder that makes no table leaves the slot empty.
    if (slot.table) {
        // Detached before it is let go, so a table still held elsewhere cannot ask this window for
        // rows of the page that replaces it.
        slot.table->setDataSource(static_cast<TableViewDataSource*>(nullptr));
        slot.table->setDelegate(nullptr);
    }
    slot = {};
    container->removeAllChildren();
    entry.handler(entry, mail);
}

void CMailUI::onTurnPageByType(E_MAIL_LIST_TYPE list)
{
    const auto found = m_handlers.find(static_cast<int>(list));
    if (found != m_handlers.end())
        onTurnPage(found->second.level);
}

void CMailUI::onTurnPage(int level)
{
    if (level < 0 || level >= kLevelCount)
        return;
    // Hiding comes before showing so that a turn to the level already in front, where both calls
    // hit the same container, leaves it visible.
    safeVisible(getPageContainer(m_level), false);
    safeVisible(getPageContainer(level), true);
    m_level = level;
    if (m_pPanelChange && m_pPanelChange->isVisible()) {
        safeVisible(m_pButtonTwo, false);
        safeVisible(m_pTextAll, false);
        resetPanel();
    }
    // Needs the new m_level and the panel already reset, since it decides the panel afresh for the
    // table now in front.
    updateCurTableView();
    // Going from level 2 to level 1 needs no new title, as a detail page with a mail type shares
    // it with its list: BattleDetail and Battle both map to BattleReport.
    if (level == 0)
        setText(m_pTextTitle, "mail_list_title");
}

void CMailUI::onBtnBack()
{
    if (m_pButtonInfo && m_pButtonInfo->isVisible()) {
        m_pButtonInfo->setVisible(false);
        m_detailId.clear();
        m_replayId.clear();
    }
    safeVisible(m_pPanel1, false);
    if (m_level == 0) {
        closeDlg();
        // Leaves at once, as closeDlg() may end this window.
        return;
    }
    // Only the page being left is torn down. Going back from level 2 empties slot 2, while the
    // level 1 table was kept all along and is merely refreshed by onTurnPage().
    if (Widget* const container = getPageContainer(m_level)) {
        Slot& slot = m_slots[static_cast<size_t>(m_level)];
        if (slot.table) {
            slot.table->setDataSource(static_cast<TableViewDataSource*>(nullptr));
            slot.table->setDelegate(nullptr);
        }
        slot = {};
        container->removeAllChildren();
    }
    onTurnPage(m_level - 1);
}

void CMailUI::preMail(CMail* mail)
{
    if (!mail)
        return;
    // The group comes from the set this window shows, so in the favourites the step goes from
    // favourite to favourite.
    CMailGroup* const group = CMailManager::singleton()->getMailGroup(mail->getData().type, m_showType);
    if (!group)
        return;
    // At the newest mail there is nothing to step to and the page stays as it is.
    if (CMail* const newer = group->getPreMail(mail)) {
        // Comes before the build, so the page is made from the mail as this call leaves it.
        newer->readMail(true);
        const List list = getTypeByMail(*newer);
        setTitleByEvent(list);
        runBuilder(list, newer);
    }
}

void CMailUI::nextMail(CMail* mail)
{
    if (!mail)
        return;
    CMailGroup* const group = CMailManager::singleton()->getMailGroup(mail->getData().type, m_showType);
    if (!group)
        return;
    // Mirrors preMail() towards the older mails. No page is turned, because the rebuilt detail
    // page is on the level already in front.
    if (CMail* const older = group->getNextMail(mail)) {
        older->readMail(true);
        const List list = getTypeByMail(*older);
        setTitleByEvent(list);
        runBuilder(list, older);
    }
}

// A list without a mail type, or a type without a group row, keeps the title now shown.
void CMailUI::setTitleByEvent(E_MAIL_LIST_TYPE list)
{
    const MailType type = mailTypeOfList(list);
    if (type == MailType::None)
        return;
    const MailGroupInfo* const row = CMailConfig::singleton()->getGroupInfo(type);
    if (!row || !m_pTextTitle)
        return;
    setStyledText(m_pTextTitle, TextConfigManager::singleton()->getConfig("mail_list_title"), tableText(row->name));
}

// Must run before a table or list is added to the container, because those take its size once,
// when they are created.
void CMailUI::placePage(int level, PageFrame frame)
{
    Widget* const container = getPageContainer(level);
    if (!container)
        return;
    const Frame& place = m_frames[static_cast<size_t>(frame)];
    container->setPosition(place.position);
    container->setContentSize(place.size);
}

TableView* CMailUI::addTablePage(const ListUpdate& entry)
{
    Widget* const container = getPageContainer(entry.level);
    if (!container)
        return nullptr;
    auto* table = create<TableView>(container->getContentSize(), this);
    // Stored before reloadData(), whose callbacks bring only the table pointer, so that the
    // table's level can be found from the slots.
    m_slots[static_cast<size_t>(entry.level)] = {entry.type, table};
    container->addChild(table);
    table->setDelegate(this);
    table->setDirection(ScrollDirection::Vertical);
    table->setAnchorPoint({0, 0});
    table->setPosition({0, 0});
    table->reloadData();
    return table;
}

void CMailUI::onMainList(ListUpdate& entry, CMail*)
{
    setText(m_pTextTitle, "mail_list_title");
    addTablePage(entry);
}

void CMailUI::onDefaultSecondReport(ListUpdate& entry, CMail*)
{
    if (!getPageContainer(entry.level))
        return;
    // The favourites take the frame of the hidden m_pListLayer3_1 placeholder, other windows the
    // level 1 container's own. It is set on every build, ahead of the table that copies the size.
    placePage(entry.level, m_showType == E_MAIL_SHOW_TYPE::Favorites ? PageFrame::Layer3_1 : PageFrame::Level1);
    addTablePage(entry);
}
