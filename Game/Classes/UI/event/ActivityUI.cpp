/*
 * Fills the event list dialog and opens whatever the tapped row stands for. A refresh request
 * waits for the frame's end, where initListView lifts the rows it can reuse out of the list, fills
 * them again and puts them back in the order of the manager's entries. Rows fill themselves from
 * config and server time, and a tap beside the picture is passed on to the picture. The guide
 * finds a row's widget by a path name; this carries out a waiting rebuild first, then moves the
 * row near the top.
 */
#include "UI/event/ActivityUI.h"

#include "Engine/scene/Scheduler.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/event/ActivityMobileDetailCell.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/NewBieActiveCellSignNormal.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/league/war/LeagueDominionWarActivityHelpUI.h"
#include "UI/league/war/LeagueDominionWarActivityUI.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/event/CActivityIconConfig.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CUrlConfig.h"
#include "data/event/CActivityManager.h"
#include "data/player/PlayerUser.h"

#include <charconv>
#include <map>

using namespace engine;

namespace {

// The id under which the manager's entries and the icon config know the league war. It is not
// kLeagueWarId, the -2 that the row reports as its action id and that a guide's path has to name.
constexpr int kLeagueWarRow = 51;
// The key of the waiting rebuild. Scheduling, cancelling and asking whether one waits must all use
// the same key.
constexpr const char* kRebuildRows = "rows";

/// Counts a label down from `seconds`, writing every part of the time into the text's "{1}".
void countDown(Text* label, const char* textId, uint32_t seconds)
{
    const auto from = static_cast<int>(seconds);
    CTimeTextCounterAction* counter =
        CTimeTextCounterAction::create(tableText(textId), from, 0, static_cast<unsigned>(from));
    if (!counter)
        return;
    setText(label, textId);
    // A row filled again may still run the counter of its last filling, and two counters would
    // write to one label. Stopping has to come before the new counter starts, or it would end that
    // one too.
    label->stopAllActions();
    label->runAction(counter);
}

/// A tap anywhere on a row does what a tap on its picture does, whatever the picture's click is at the time (the
/// league war's row binds its own): a player reads a row by its name and taps there. The help button keeps its own.
void opensFromTheWholeRow(IBaseUIComponent* row)
{
    if (!row)
        return;
    // The newcomer rows name their picture differently from the event, war and web page rows.
    const char* const picture = dynamic_cast<NewBieActiveCellSignNormal*>(row) ? "m_pimg_activity_icon" : "m_pImagePic";
    if (!row->findWidget(picture))
        return;
    // The picture and its click are looked up at the tap, so this may be set before or after the
    // picture's own click is bound or replaced.
    row->onClick([row, picture] {
        if (Widget* shown = row->findWidget(picture))
            callCopyOf(shown->getClickCallback(), shown);
    });
}

/// The second part of a guide's name as a number; false when the name has fewer than three parts.
bool guidePath(const std::string& name, int& id, std::string& widget)
{
    // For "newid/5/m_pimg_activity_icon" the slashes are at 5 and 7, which gives id 5 and the
    // widget "m_pimg_activity_icon". Further slashes would stay in the widget's name.
    const size_t first = name.find('/');
    const size_t second = first == std::string::npos ? first : name.find('/', first + 1);
    if (second == std::string::npos)
        return false;
    const std::string_view idText(name.data() + first + 1, second - first - 1);
    // from_chars leaves the id as it is when the text is no number, so the id is then 0 and the
    // path still counts as well formed. A minus sign is read, which lets "id/-2/..." reach the
    // league war's row.
    id = 0;
    std::from_chars(idText.data(), idText.data() + idText.size(), id);
    widget = name.substr(second + 1);
    return true;
}

} // namespace

ActivityInfoCellUI* ActivityInfoCellUI::createCell()
{
    auto* row = createFromFile<ActivityInfoCellUI>("ui/event_info_cell.csb");
    // Kept before the first filling, because initData puts this text back when an event has no
    // cycle to count.
    if (row && row->m_pTextTimetxt)
        row->m_timeAsLoaded = row->m_pTextTimetxt->getString();
    return row;
}

void ActivityInfoCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextActname, "m_pTextActname");
    find(m_pTextTimetxt, "m_pTextTimetxt");
    find(m_pImagePic, "m_pImagePic");
    find(m_pBtnActivityHelp, "m_pBtnActivityHelp");
    // These are the clicks of a cycle event's row; initAsLeagueWar binds others in their place.
    onClick("m_pImagePic", [this] { onClickActivityInfo(); });
    onClick("m_pBtnActivityHelp", [this] { onClickActivityHelp(); });
}

// Fills a new row or one kept from the last rebuild. It does not reset m_leagueWar or the war's
// clicks, so a row that was once the war's must not come here; initListView keeps the two kinds
// apart.
void ActivityInfoCellUI::initData(const SActionInfo& action)
{
    // The row holds its own copy, since later taps and the next rebuild read the action id from
    // it.
    m_action = action;
    m_actionId = static_cast<int>(action.actionId);
    if (const Stu_Activity_Cfg_Info* icon = CActivityIconConfig::singleton()->getActivityCfgInfo(action.actionId)) {
        fillText(m_pTextActname, tableText(icon->NameTid));
        setImageTexture(m_pImagePic, icon->ListIcon);
    }
    if (!m_pTextTimetxt)
        return;
    // The phase is worked out from the server's time, not the device's clock, and gives the
    // seconds that the label counts down.
    const CActivityManager::Phase phase = CActivityManager::phaseOf(action, SSTimer::getServerTime());
    switch (phase.kind) {
    case CActivityManager::Phase::NotOpened:
    case CActivityManager::Phase::Resting:
        countDown(m_pTextTimetxt, "activity_list_time_2", phase.seconds);
        break;
    case CActivityManager::Phase::Open:
        countDown(m_pTextTimetxt, "activity_list_time_1", phase.seconds);
        break;
    case CActivityManager::Phase::NoCycle:
        // A row filled again shows what a new one does.
        m_pTextTimetxt->stopAllActions();
        m_pTextTimetxt->setString(m_timeAsLoaded);
        break;
    }
}

void ActivityInfoCellUI::initAsLeagueWar()
{
    // m_action stays empty in this row, so its action id says nothing. Ask isLeagueWar() before
    // using getAction().
    m_actionId = kLeagueWarId;
    m_leagueWar = true;
    fillText(m_pTextActname);
    fillText(m_pTextTimetxt);
    if (const Stu_Activity_Cfg_Info* icon = CActivityIconConfig::singleton()->getActivityCfgInfo(kLeagueWarRow)) {
        setString(m_pTextActname, tableText(icon->NameTid));
        setImageTexture(m_pImagePic, icon->ListIcon);
    }
    uint32_t seconds = 0;
    const bool warOn = LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), seconds);
    const char* textId = warOn ? "guild_dominion_activity_3" : "guild_dominion_activity_4";
    if (m_pTextTimetxt) {
        setText(m_pTextTimetxt, textId, SSString(FormateDateTime(seconds)));
        m_pTextTimetxt->stopAllActions();
        // The action outlives this call, so it captures by value. Each step works from the full
        // time: with 90 seconds and 30.5 elapsed, 59.5 are left and 59 are shown. The floor at 0
        // matters because a negative double has no defined conversion to an unsigned number.
        m_pTextTimetxt->runAction(CCustomTextAction::create(seconds, [textId, seconds](double elapsed) {
            const auto left = static_cast<uint32_t>(std::max(0.0, seconds - elapsed));
            return tableText(textId, SSString(FormateDateTime(left)));
        }));
        runShowLongTextAction(m_pTextTimetxt);
    }
    // The war's own dialogs take the row's taps.
    if (m_pImagePic)
        m_pImagePic->onClick([] { LeagueDominionWarActivityUI::showUI(false); });
    if (m_pBtnActivityHelp)
        m_pBtnActivityHelp->onClick([] { LeagueDominionWarActivityHelpUI::showUI(false); });
}

void ActivityInfoCellUI::onClickActivityInfo()
{
    // The dialog is opened right after the request and does not wait for a reply.
    CActivityManager::singleton()->requestActivityInfoByID(m_action.actionId);
    ActivityRandDetailUI::showUI(false);
}

void ActivityInfoCellUI::onClickActivityHelp()
{
    if (const Stu_Activity_Cfg_Info* icon = CActivityIconConfig::singleton()->getActivityCfgInfo(m_action.actionId))
        callHelpUI(icon->HelpTid);
}

ActivityMobileCellUI* ActivityMobileCellUI::createCell()
{
    return createFromFile<ActivityMobileCellUI>("ui/event_info_cell_0.csb");
}

void ActivityMobileCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.optional<Text>("m_pTextActname"));
    onClick("m_pImagePic", [] { onClickMobileInfo(); });
}

void ActivityMobileCellUI::onClickMobileInfo()
{
    const std::string& address = CUrlConfig::singleton()->getActivityUrl();
    const PlayerUser* player = GetMainPlayer();
    // Without a configured address or a player the tap does nothing.
    if (address.empty() || !player)
        return;
    // The page needs the access key; it goes into this address alone and is never logged or shown.
    ActivityMobileDetailCell::showUI(false,
                                     {.url = SSString(address).format(SSString(player->getAccessKey())).AsStdString()});
}

void ActivityUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_pTextTitle = find.optional<Text>("m_pTextTitle");
    m_pListView_Info = find.optional<ListView>("m_pListView_Info");
}

void ActivityUI::initControls()
{
    initListView();
}

void ActivityUI::refreshAllCell()
{
    // The events, the newcomer events and the quests each ask for it, often several times a frame: the rows are
    // built again once, at the frame's end, before it is drawn.
    Scheduler::instance().scheduleFrameEndOnce(*this, kRebuildRows, [this] { rebuildRowsNow(); });
}

void ActivityUI::rebuildRowsNow()
{
    // A direct call from getWidgetAsync may come while a rebuild waits. Left scheduled, that one
    // would run at the frame's end and undo the place the guide's row was just given.
    unschedule(kRebuildRows);
    initListView();
}

void ActivityUI::initListView()
{
    setText(m_pTextTitle, "activity_list_title");
    if (!m_pListView_Info)
        return;
    // A row that the list shows already is filled again in place: reading a row's layout costs many times what
    // filling it does. Every place is set again, in the order of the events.
    std::map<int, Ref<NewBieActiveCellSignNormal>> newcomerRows;
    // The maps hold references, so the rows survive being taken out of the list. Newcomer rows are
    // found by their type, event rows by their action id.
    std::map<uint32_t, Ref<ActivityInfoCellUI>> eventRows;
    Ref<ActivityInfoCellUI> warRow;
    Ref<Node> webRow;
    for (const Ref<Node>& item : m_pListView_Info->getItems()) {
        if (auto* row = dynamic_cast<NewBieActiveCellSignNormal*>(item.get()))
            newcomerRows.emplace(row->getType(), row);
        else if (auto* event = dynamic_cast<ActivityInfoCellUI*>(item.get()))
            (event->isLeagueWar() ? warRow : eventRows[event->getAction().actionId]) = event;
        else if (dynamic_cast<ActivityMobileCellUI*>(item.get()))
            webRow = item;
    }
    // The rows that may be filled again leave the list with their actions; the rest are cleaned up.
    const auto lift = [this](const Node* row) {
        // The index is looked up anew for each row, because a removal shifts the rows behind it.
        // The null check covers a list without a war or web page row.
        if (row)
            m_pListView_Info->removeItem(m_pListView_Info->getIndex(row));
    };
    for (const auto& [type, row] : newcomerRows)
        lift(row.get());
    for (const auto& [id, row] : eventRows)
        lift(row.get());
    lift(warRow.get());
    lift(webRow.get());
    m_pListView_Info->removeAllItems();
    // Hands out a kept row and forgets it, or returns null when there is none. Because the entry
    // is erased, a second event with the same id gets a new row instead of the same node being
    // pushed twice.
    const auto take = [](auto& rows, const auto& key) {
        const auto found = rows.find(key);
        if (found == rows.end())
            return decltype(found->second){};
        auto row = std::move(found->second);
        rows.erase(found);
        return row;
    };

    // The web page's row comes first and needs no filling again. With the switch at 0 even a kept
    // one is left out and let go.
    if (m_activeFlag != 0 && webRow)
        m_pListView_Info->pushBackItem(webRow.get());
    else if (m_activeFlag != 0)
        m_pListView_Info->pushBackItem(ActivityMobileCellUI::createCell());
    CActivityManager& events = *CActivityManager::singleton();
    for (const auto& [priority, entry] : events.getActionInfo()) {
        // The entry's type decides what its id means: an action id for a server event, otherwise
        // the league war's row number or a newcomer type.
        if (entry.type == eActivePriority::ServerActivity) {
            const auto id = static_cast<uint32_t>(entry.id);
            Ref<ActivityInfoCellUI> row = take(eventRows, id);
            if (!row)
                row = ActivityInfoCellUI::createCell();
            row->initData(events.getActionInfoByActionID(id));
            m_pListView_Info->pushBackItem(row.get());
        } else if (entry.id == kLeagueWarRow) {
            Ref<ActivityInfoCellUI> row = std::exchange(warRow, nullptr);
            if (!row)
                row = ActivityInfoCellUI::createCell();
            row->initAsLeagueWar();
            m_pListView_Info->pushBackItem(row.get());
        } else if (const auto kept = newcomerRows.find(entry.id); kept != newcomerRows.end()) {
            kept->second->initByType();
            m_pListView_Info->pushBackItem(kept->second.get());
        } else if (NewBieActiveCellSignNormal* row = NewBieActiveCellSignNormal::createCell(entry.id)) {
            m_pListView_Info->pushBackItem(row);
        }
    }
    for (const Ref<Node>& item : m_pListView_Info->getItems())
        opensFromTheWholeRow(dynamic_cast<IBaseUIComponent*>(item.get()));
}

// "newid/" looks for a newcomer row by type, "id/" for an event row by action id, and other names
// go to the dialog's own lookup. A malformed path or an absent row returns false without calling
// back. A row that lacks the widget also returns false, but the callback has then been called with
// null.
bool ActivityUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    const bool newcomer = name.starts_with("newid/");
    if (!newcomer && !name.starts_with("id/"))
        return IUniqueDialog::getWidgetAsync(name, callback);
    int id = 0;
    std::string widget;
    if (!guidePath(name, id, widget) || !m_pListView_Info)
        return false;
    // The guide holds on to the row's widget: it must be a row that stays.
    if (isScheduled(kRebuildRows))
        rebuildRowsNow();
    for (const Ref<Node>& item : m_pListView_Info->getItems()) {
        if (newcomer) {
            if (auto* row = dynamic_cast<NewBieActiveCellSignNormal*>(item.get()); row && row->getType() == id)
                return handOver(row, widget, callback);
        } else if (auto* row = dynamic_cast<ActivityInfoCellUI*>(item.get()); row && row->getActionId() == id) {
            // Handing over changes the list that this loop runs through, so the loop must end
            // here.
            return handOver(row, widget, callback);
        }
    }
    return false;
}

bool ActivityUI::handOver(Node* row, const std::string& widgetName, const WidgetCallback& callback)
{
    // The list may hold the last reference to the row, which would then be destroyed between
    // removal and insertion.
    const Ref<Node> keep(row);
    m_pListView_Info->removeItem(m_pListView_Info->getIndex(row));
    m_pListView_Info->insertItem(row, 1);
    Widget* found = nullptr;
    if (auto* component = dynamic_cast<IBaseUIComponent*>(row))
        found = component->findWidget(widgetName);
    if (callback)
        callback(found);
    return found != nullptr;
}
