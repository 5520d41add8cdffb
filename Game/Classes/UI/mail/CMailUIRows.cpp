/*
 * Feeds the dialog's tables with rows. Each table callback turns its table into a level, the level
 * into a list type, and the list type and row into a cell kind, which decides both the size and
 * the widget. Row counts and cell kinds are worked out separately but share one row layout, so an
 * extra row added to one must be added to the other. Models come from a registry and may be cached
 * in m_templates, while filled rows are refreshed in place by the timer and the chat count.
 */
#include "UI/mail/CMailUI.h"

#include "Engine/core/Object.h"
#include "UI/mail/cells/IBaseMailCell.h"
#include "base/SSAutoRegistry.h"
#include "data/mail/CMailManager.h"

using namespace engine;

namespace {

using List = E_MAIL_LIST_TYPE;
using Kind = E_TEMPLET_CELL;

bool isMailList(List list)
{
    switch (list) {
    case List::Announcement:
    case List::Notification:
    case List::Unassigned:
    case List::Detect:
    case List::Battle:
    case List::MonsterEx:
        return true;
    default:
        return false;
    }
}

} // namespace

// Gives -1 for a null table or one that belongs to no level; the callers answer that with no rows,
// an empty size or a blank cell.
int CMailUI::levelOfTable(const TableView* table) const
{
    for (int level = 0; level < kLevelCount; ++level) {
        if (table && m_slots[static_cast<size_t>(level)].table.get() == table)
            return level;
    }
    return -1;
}

int CMailUI::numberOfCellsInTableView(TableView* table)
{
    const int level = levelOfTable(table);
    return level < 0 ? 0 : getNumberOfCell(getListType(level));
}

Size CMailUI::tableCellSizeForIndex(TableView* table, int index)
{
    const int level = levelOfTable(table);
    if (level < 0 || index < 0)
        return {};
    return getCellSize(getListType(level), static_cast<unsigned>(index));
}

int CMailUI::getNumberOfCell(E_MAIL_LIST_TYPE list)
{
    CMailManager* const mail = CMailManager::singleton();
    if (static_cast<int>(list) > static_cast<int>(List::Gather))
        return 0;
    if (isMailList(list)) {
        const MailType type = mailTypeOfList(list);
        CMailGroup* const group = type == MailType::None ? nullptr : mail->getMailGroup(type, m_showType);
        return group ? static_cast<int>(group->getSize()) : 0;
    }
    // These lists begin with a title row, so 3 mails make 4 rows, and a missing group still shows
    // the title alone.
    if (list == List::Monster || list == List::Gather) {
        CMailGroup* const group = mail->getMailGroup(mailTypeOfList(list), m_showType);
        return group ? static_cast<int>(group->getSize()) + 1 : 1;
    }
    if (list == List::Main) {
        // The mailbox has two rows more than its groups, and a separating line takes another: 5
        // groups with a line make 5 + 2 + 1 = 8 rows.
        int rows = static_cast<int>(mail->getMailGroupCount(m_showType));
        if (m_showType == E_MAIL_SHOW_TYPE::Mailbox)
            rows += 2;
        if (mail->getMailLineIndex(m_showType) >= 0)
            ++rows;
        return rows;
    }
    return 0;
}

E_TEMPLET_CELL CMailUI::getCellTypeByListType(E_MAIL_LIST_TYPE list, unsigned row)
{
    if (list == List::Main) {
        const int line = CMailManager::singleton()->getMailLineIndex(m_showType);
        // The line's index does not count the mailbox's two extra rows, so index 3 is row 5 there
        // and row 3 elsewhere.
        if (line >= 0) {
            const int lineRow = m_showType == E_MAIL_SHOW_TYPE::Mailbox ? line + 2 : line;
            if (static_cast<int>(row) == lineRow)
                return Kind::Line;
        }
        return Kind::Group;
    }
    if (isMailList(list))
        return Kind::Mail;
    if (list == List::Monster)
        return row == 0 ? Kind::MonsterTitle : Kind::Monster;
    if (list == List::Gather)
        return row == 0 ? Kind::ResourceTitle : Kind::Resource;
    return Kind::None;
}

Size CMailUI::getCellSize(E_MAIL_LIST_TYPE list, unsigned row)
{
    const Kind kind = getCellTypeByListType(list, row);
    if (kind == Kind::None)
        return {};
    IBaseMailCell* const model = getCell(kind);
    return model ? model->getSize(row) : Size();
}

// Only a cell that calls itself a template is cached; for other kinds each call creates a new one.
// Null means the registry has no product for the kind.
IBaseMailCell* CMailUI::getCell(E_TEMPLET_CELL kind)
{
    if (const auto found = m_templates.find(static_cast<int>(kind)); found != m_templates.end())
        return found->second.get();
    IBaseMailCell* const cell = SSAutoProduct<E_TEMPLET_CELL, IBaseMailCell>::CreateProduct(kind);
    if (!cell)
        return nullptr;
    cell->initUI();
    cell->setShowType(m_showType);
    if (cell->isTemplet())
        m_templates[static_cast<int>(kind)] = cell;
    return cell;
}

// A cached model keeps the show type it was created under; after this, getCell builds new ones
// with the current m_showType.
void CMailUI::freeTemplet()
{
    m_templates.clear();
}

TableViewCell* CMailUI::tableCellAtIndex(TableView* table, int index)
{
    TableViewCell* const cell = table->dequeueOrCreateCell();
    const int level = levelOfTable(table);
    if (level < 0 || index < 0)
        return cell;
    const auto row = static_cast<unsigned>(index);
    const List list = getListType(level);
    const Kind kind = getCellTypeByListType(list, row);
    // The row widget is tagged with its kind, so a recycled cell that last held the same kind is
    // only refilled. Another kind empties the cell and attaches a new widget.
    auto* rowCell = dynamic_cast<IBaseMailCell*>(cell->getChildByTag(static_cast<int>(kind)));
    if (!rowCell) {
        cell->removeAllChildren();
        IBaseMailCell* const model = kind == Kind::None ? nullptr : getCell(kind);
        if (!model)
            return cell;
        rowCell = model->getUI();
        if (!rowCell)
            return cell;
        // Holds a reference across the move, since leaving the old parent could otherwise release
        // the row before the new cell owns it.
        const Ref<IBaseMailCell> keep = rowCell;
        rowCell->removeFromParent(false);
        cell->addChild(rowCell, static_cast<int>(kind), static_cast<int>(kind));
        rowCell->setOwner(this);
        rowCell->setInterceptScrollView(table);
        if (Node* const root = rowCell->getRootNode()) {
            if (auto* widget = dynamic_cast<Widget*>(root)) {
                widget->setTouchEnabled(true);
                widget->onClick([rowCell] { rowCell->onTouch(); });
            }
        }
    }
    cell->setContentSize(getCellSize(list, row));
    rowCell->updateUI(list, row);
    // While the selection panel is open the tick comes from isRowSelected, as a recycled row may
    // still show another mail's tick. With it closed, a row left in operating state is taken out
    // of it.
    if (m_pPanelChange && m_pPanelChange->isVisible())
        rowCell->setSelect(isRowSelected(row));
    else if (rowCell->isOperate())
        rowCell->setOperate(false);
    return cell;
}

void CMailUI::keepAgesCurrent(Node* root)
{
    // A row's age is worked out when the row is filled: a list left open would go on saying "1 min ago" of a mail
    // that a row or report opened later calls five minutes old.
    constexpr const char* kAgesKey = "mail.ages";
    constexpr double kAgesSeconds = 5;
    // The callback uses the dialog through this, so the node must not go on running it after the
    // dialog is gone.
    if (root)
        root->schedule(kAgesKey, kAgesSeconds, [this](float) { refillShownRows(); });
}

void CMailUI::refillShownRows()
{
    // The group list and a group's list: the mail page above them keeps its own lines.
    for (int level = 0; level < kLevelCount - 1; ++level) {
        TableView* const table = getTableView(level);
        if (!table)
            continue;
        const List list = getListType(level);
        for (const Ref<TableViewCell>& cell : table->getVisibleCells()) {
            if (cell->getIndex() < 0)
                continue;
            const auto row = static_cast<unsigned>(cell->getIndex());
            const Kind kind = getCellTypeByListType(list, row);
            // A row whose kind has changed since the cell was built finds no child under the new
            // tag and is left as it is.
            if (auto* rowCell = dynamic_cast<IBaseMailCell*>(cell->getChildByTag(static_cast<int>(kind))))
                rowCell->updateUI(list, row);
        }
    }
}

void CMailUI::onChatCountUpdate()
{
    if (m_showType != E_MAIL_SHOW_TYPE::Mailbox || m_level != 0)
        return;
    TableView* const table = getTableView(0);
    if (!table)
        return;
    // Row 1 is one of the mailbox's two extra rows, so only the mailbox's top level has it; a cell
    // the table does not currently hold is skipped.
    constexpr int kChatRow = 1;
    TableViewCell* const cell = table->cellAtIndex(kChatRow);
    if (!cell)
        return;
    const Kind kind = getCellTypeByListType(getListType(0), kChatRow);
    if (auto* row = dynamic_cast<IBaseMailCell*>(cell->getChildByTag(static_cast<int>(kind))))
        row->updateUI(getListType(0), kChatRow);
}
