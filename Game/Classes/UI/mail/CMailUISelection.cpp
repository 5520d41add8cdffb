/*
 * Keeps track of which rows are ticked and runs the batch actions on them. On the group list
 * (level 0) ticks are row bits in m_selectedRows; inside a group they are mail ids in
 * m_selectedMails, so they follow their mails when rows shift. The batch calls take row bits, so
 * selectionBits translates ids back just before each call. m_selectAll tells what the next tap on
 * the select-all button does, and m_pImage49 shows its opposite, so the two change together.
 */
#include "UI/mail/CMailUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"

using namespace engine;

// Null on the group list, for a list without a mail type, and when the manager has no such group.
CMailGroup* CMailUI::shownGroup() const
{
    if (m_level == 0)
        return nullptr;
    const MailType type = mailTypeOfList(getListType(m_level));
    return type == MailType::None ? nullptr : CMailManager::singleton()->getMailGroup(type, m_showType);
}

bool CMailUI::isRowSelected(unsigned row) const
{
    // Checked first because rows past the limit have no bit to test; they never show as ticked.
    if (row >= kSelectableRows)
        return false;
    if (m_level == 0)
        return m_selectedRows.test(row);
    const CMailGroup* const group = shownGroup();
    const CMail* const mail = group ? group->getMailByIndex(row) : nullptr;
    return mail && m_selectedMails.contains(mail->getData().id);
}

MailSelection CMailUI::selectionBits() const
{
    if (m_level == 0)
        return m_selectedRows;
    // Ticked mails now at rows 0 and 2 give bits 0 and 2. The bits hold only for the group's
    // present order, so they should be used at once and not stored.
    MailSelection bits;
    if (const CMailGroup* const group = shownGroup()) {
        const size_t rows = std::min<size_t>(group->getSize(), kSelectableRows);
        for (size_t row = 0; row < rows; ++row)
            bits.set(row, m_selectedMails.contains(group->getMailByIndex(row)->getData().id));
    }
    return bits;
}

void CMailUI::clearSelection()
{
    m_selectedMails.clear();
    m_selectedRows.reset();
}

void CMailUI::resetPanel()
{
    safeVisible(m_pPanelChange, false);
    clearSelection();
    // True means that the next tap on the select-all button ticks everything; false means that it
    // clears.
    m_selectAll = true;
    safeVisible(m_pImage49, false);
}

void CMailUI::updateCurTableView()
{
    TableView* const table = getTableView(m_level);
    if (!table)
        return;
    if (m_showType == E_MAIL_SHOW_TYPE::Mailbox) {
        const E_OPERATE_SHOW_TYPE operate = operateOfList(getListType(m_level));
        // Runs before the ticks are pruned, because opening or closing the panel clears them all.
        onBtnMore(operate != E_OPERATE_SHOW_TYPE::None, operate);
    }
    // Ticks stay with their mails; a tick whose mail has gone is dropped, and "everything" no longer holds once the
    // list has changed under it.
    if (m_level != 0 && !m_selectedMails.empty()) {
        const CMailGroup* const group = shownGroup();
        std::unordered_set<uint64_t> kept;
        const size_t rows = group ? std::min<size_t>(group->getSize(), kSelectableRows) : 0;
        for (size_t row = 0; row < rows; ++row) {
            const uint64_t id = group->getMailByIndex(row)->getData().id;
            if (m_selectedMails.contains(id))
                kept.insert(id);
        }
        // With 3 of 3 mails ticked, the arrival of a fourth gives 3 kept against 4 rows, so the
        // button goes back to offering "select all".
        if (!m_selectAll && kept.size() != rows) {
            m_selectAll = true;
            safeVisible(m_pImage49, false);
        }
        m_selectedMails = std::move(kept);
    }
    table->reloadDataInPlace();
}

void CMailUI::onBtnMore(bool show, E_OPERATE_SHOW_TYPE operate)
{
    if (!m_pPanelChange)
        return;
    const bool select = show && operate == E_OPERATE_SHOW_TYPE::Select;
    safeVisible(m_pButtonTwo, select);
    safeVisible(m_pTextAll, select);
    // updateCurTableView calls this at each mailbox refresh; returning when the visibility is
    // unchanged is what lets the ticks survive a reload.
    if (m_pPanelChange->isVisible() == show)
        return;
    m_pPanelChange->setVisible(show);
    clearSelection();
    m_selectAll = true;
    safeVisible(m_pImage49, false);
    if (show) {
        safeVisible(m_pButton1, select);
        safeVisible(m_pButtonThree, select);
        safeVisible(m_pButtonDelall, operate == E_OPERATE_SHOW_TYPE::DeleteAll);
    }
}

void CMailUI::onSelect(unsigned row, bool selected)
{
    // The selection holds only the first rows of a list.
    if (row >= kSelectableRows)
        return;
    if (m_level == 0) {
        m_selectedRows.set(row, selected);
    } else if (const CMailGroup* const group = shownGroup()) {
        if (const CMail* const mail = group->getMailByIndex(row)) {
            if (selected)
                m_selectedMails.insert(mail->getData().id);
            else
                m_selectedMails.erase(mail->getData().id);
        }
    }
    // Outside the mailbox updateCurTableView leaves the panel alone, so this prunes the ticks and
    // redraws the rows.
    if (m_showType == E_MAIL_SHOW_TYPE::Favorites)
        updateCurTableView();
}

void CMailUI::onBtnAll()
{
    if (m_selectAll) {
        if (m_level == 0) {
            // Sets every bit, however many groups are listed; inside a group only existing rows
            // are ticked.
            m_selectedRows.set();
        } else if (const CMailGroup* const group = shownGroup()) {
            const size_t rows = std::min<size_t>(group->getSize(), kSelectableRows);
            for (size_t row = 0; row < rows; ++row)
                m_selectedMails.insert(group->getMailByIndex(row)->getData().id);
        }
        m_selectAll = false;
    } else {
        clearSelection();
        m_selectAll = true;
    }
    safeVisible(m_pImage49, !m_selectAll);
    updateCurTableView();
}

void CMailUI::onBtnNoAttention()
{
    const MailSelection bits = selectionBits();
    if (bits.none()) {
        CSystemTip::showTid("mail_msg_btn_unfollow");
        return;
    }
    const E_MAIL_LIST_TYPE list = getListType(m_level);
    if (list == E_MAIL_LIST_TYPE::None)
        return;
    // At level 0 the bits stand for rows of the group list and not for mails, so no single type
    // applies and the flag beside it tells the manager which is meant.
    const MailType type = m_level == 0 ? MailType::None : mailTypeOfList(list);
    CMailManager::singleton()->readBatchMail(bits, m_level == 0, type);
    resetPanelTicks();
}

void CMailUI::onBtnDelete()
{
    const MailSelection bits = selectionBits();
    if (bits.none()) {
        CSystemTip::showTid("mail_msg_btn_del");
        return;
    }
    const E_MAIL_LIST_TYPE list = getListType(m_level);
    if (list == E_MAIL_LIST_TYPE::None)
        return;
    const MailType type = m_level == 0 ? MailType::None : mailTypeOfList(list);
    CMailManager::singleton()->deleteBatchMail(bits, m_level == 0, type);
    resetPanelTicks();
}

// Unlike resetPanel, this does not hide the panel itself, and it reloads the table. It runs after
// the batch call, which needs the ticks.
void CMailUI::resetPanelTicks()
{
    clearSelection();
    m_selectAll = true;
    safeVisible(m_pImage49, false);
    updateCurTableView();
}

void CMailUI::onBtnDelAll()
{
    const E_MAIL_LIST_TYPE list = getListType(m_level);
    if (list == E_MAIL_LIST_TYPE::None)
        return;
    // Every mail of the group that is no favourite, however long the list.
    CMailManager::singleton()->deleteAllMail(mailTypeOfList(list));
    clearSelection();
    updateCurTableView();
}
