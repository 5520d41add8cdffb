/*
 * Runs the mailbox dialog on top of the list handling it inherits from CMailUI. Binding connects
 * the buttons to the inherited operations, initControls opens the group level, and mail events
 * from the manager refresh the list and the unread count while the object lives. It also resolves
 * names such as "cell/BattleReport" to the widget of a row, reading the tables as they stand at
 * that moment.
 */
#include "UI/mail/CMailAllUI.h"

#include "Engine/widgets/TableView.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/mail/cells/IBaseMailCell.h"
#include "data/mail/CMailManager.h"

#include <map>

using namespace engine;

// Registration lasts as long as the object, and the destructor ends it, so the manager keeps no
// pointer to a destroyed dialog.
CMailAllUI::CMailAllUI()
{
    CMailManager::singleton()->RegListener(static_cast<IMailEventListener*>(this));
}

CMailAllUI::~CMailAllUI()
{
    CMailManager::singleton()->UnRegListener(this);
}

void CMailAllUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    bindListControls(find, true);
    onClick("m_pBtnClose", [this] { onBtnBack(); });
    onClick.optional("m_pBtnAllClose", [this] { closeAllUI(); });
    onClick("m_pButtonTwo", [this] { onBtnAll(); });
    onClick("m_pButton1", [this] { onBtnNoAttention(); });
    onClick("m_pButtonThree", [this] { onBtnDelete(); });
    onClick("m_pButtonDelall", [this] { onBtnDelAll(); });
    bindReportBar(onClick);
    // The main screen may not be open, so its dialog is tested before the new-mail tip is hidden.
    if (CMainUI* const main = CMainUI::_getDialog())
        main->hideNewMailTip();
}

void CMailAllUI::initControls()
{
    showGroupLevel();
    listenToBackKey(getRootNode());
    keepAgesCurrent(getRootNode());
    safeVisible(m_pPanel1, false);
}

void CMailAllUI::showInfo()
{
    CMailUI::showInfo(E_MAIL_SHOW_TYPE::Mailbox);
}

void CMailAllUI::closeDlg()
{
    closeUI(false);
}

void CMailAllUI::closeAllUI()
{
    UIManager::singleton()->closeAllAutoCloseDialog(false);
}

void CMailAllUI::onMailEvent(E_MAIL_EVENT_TYPE event)
{
    // Only these two events refresh the table here; the unread count below is updated for every
    // event.
    if (event == E_MAIL_EVENT_TYPE::Arrived || event == E_MAIL_EVENT_TYPE::Deleted)
        updateCurTableView();
    // The main screen counts the unread mail again at every mail event; the chat row counts with it.
    onChatCountUpdate();
}

// Translates a fixed set of keys into mail type numbers: "BattleReport" gives 22, "GatherReport"
// 41. A key outside the table gives 0, which getWidgetAsync treats as no match. The match is
// exact, including case.
int CMailAllUI::mailTypeOfKey(const std::string& key)
{
    static const std::map<std::string, int> kTypes = {
        {"Announcement", 1},           {"DetectReport", 21},
        {"BattleReport", 22},          {"MonsterReport", 31},
        {"MonsterExReport", 32},       {"GatherReport", 41},
        {"SystemNotification", 100},   {"WoundedOverflow", 101},
        {"CircleActionValue", 102},    {"CircleActionRank", 103},
        {"CityLevelUpgrade", 104},     {"ChargeSelf", 105},
        {"ChargeLeagueMember", 106},   {"BattleLossCompensation", 106},
        {"DominionEffectChange", 107}, {"ReflushCastle", 108},
        {"CityDefenseEmpty", 109},     {"AttackCastleMove", 110},
        {"RefuseLeagueApply", 111},    {"CastleGridError", 112},
        {"NewbieQuestSection", 113},   {"LeagueQuestValue", 114},
        {"LeagueQuestCount", 115},     {"LeagueQuestRank", 116},
        {"LeagueWarRank", 117},        {"LeagueSpecialty", 118},
    };
    const auto found = kTypes.find(key);
    return found != kTypes.end() ? found->second : 0;
}

bool CMailAllUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    // The name is cut at its first slash: "cell/BattleReport" becomes prefix "cell" and key
    // "BattleReport". A name without a slash is an ordinary widget name and goes to the base
    // dialog.
    const size_t slash = name.find('/');
    if (slash == std::string::npos)
        return IBaseDialog::getWidgetAsync(name, callback);
    const std::string prefix = name.substr(0, slash);
    const std::string key = name.substr(slash + 1);
    if (prefix == "cell") {
        const int type = mailTypeOfKey(key);
        TableView* const table = getTableView(0);
        // Without a table the row count is 0, so the loop body, which uses the table unchecked,
        // does not run.
        const int rows = table ? getNumberOfCell(getListType(0)) : 0;
        for (int row = 0; row < rows; ++row) {
            // A row may have no cell at the moment; it is skipped, and so is one whose child with
            // tag 1 is not a mail cell.
            TableViewCell* const cell = table->cellAtIndex(row);
            auto* group = cell ? dynamic_cast<IBaseMailCell*>(cell->getChildByTag(1)) : nullptr;
            // The test for 0 keeps an unknown key from matching a group that itself reports type
            // 0.
            if (group && group->getCellMailType() == type && type != 0) {
                callback(dynamic_cast<Widget*>(group->getRootNode()));
                return true;
            }
        }
    } else if (prefix == "idx") {
        // Here the key is a row number in the second table: "idx/3" asks for the cell at index 3.
        // The mail cell is taken as the first child, not by tag as in the group list.
        const int row = SSString::toInteger(key.c_str());
        TableView* const table = getTableView(1);
        TableViewCell* const cell = table ? table->cellAtIndex(row) : nullptr;
        if (cell && !cell->getChildren().empty()) {
            if (auto* mail = dynamic_cast<IBaseMailCell*>(cell->getChildren().front().get())) {
                callback(dynamic_cast<Widget*>(mail->getRootNode()));
                return true;
            }
        }
    }
    // Reached for an unknown prefix as well as for a row that was not found, so the base dialog
    // answers in both cases.
    return IBaseDialog::getWidgetAsync(name, callback);
}
