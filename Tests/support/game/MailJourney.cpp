/*
 * Works the mailbox by taps and finds its rows through the open dialog's tables, one for a level:
 * 0 holds the groups, 1 the mails of a group, and 2 is the report page. openGroup, openReport and
 * openMail go down these levels and assert the one they reach, so a tap that leads nowhere fails
 * there. openMail picks its mail from CMailManager's records and uses the mail's index in its
 * group as the row on level 1.
 */
#include "Tests/support/game/MailJourney.h"

#include "Tests/support/game/MapJourney.h"
#include "Tests/support/game/TutorialPlay.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/mail/cells/CMailMainCell.h"
#include "data/mail/CMailManager.h"

#include <type_traits>

using namespace std::chrono_literals;

template <class Base>
void MailJourneyOf<Base>::SetUp()
{
    Base::SetUp();
    // A tutorial's player chooses his account and enters when the test says so.
    if constexpr (std::is_base_of_v<TutorialPlay, Base>)
        return;
    // A video journey is in the city already.
    if constexpr (!std::is_base_of_v<VideoJourney, Base>)
        this->enterCity();
    // The login's mail comes in three fetches, 20 frames apart.
    this->advance(2s);
    this->awaitReplies();
}

// Throws where the void helpers assert, because a gtest ASSERT cannot leave a function that
// returns a reference.
template <class Base>
CMailAllUI& MailJourneyOf<Base>::mailbox()
{
    CMailAllUI* const open = CMailAllUI::_getDialog();
    if (!open)
        throw std::runtime_error("the mailbox is not open");
    return *open;
}

template <class Base>
void MailJourneyOf<Base>::openMailbox()
{
    this->tap("m_pLayerMail");
    this->settle();
    ASSERT_TRUE(this->template isOpen<CMailAllUI>());
}

// The dialog is looked up before each press, so no back key reaches the screen beneath once the
// mailbox has closed. Five presses cover the deepest case and the sixth is to spare.
template <class Base>
void MailJourneyOf<Base>::leaveMailbox()
{
    // A tip and a pop-up over the page, then the three levels.
    for (int press = 0; press < 6 && this->template isOpen<CMailAllUI>(); ++press) {
        this->pressBack();
        this->settle();
    }
    ASSERT_FALSE(this->template isOpen<CMailAllUI>());
}

// The mail cell is the first child of the table's own cell. Null stands for a missing table, a
// missing or empty cell, and a first child of another type alike.
template <class Base>
IBaseMailCell* MailJourneyOf<Base>::rowAt(int level, int row)
{
    engine::TableView* const table = mailbox().getTableView(level);
    engine::TableViewCell* const cell = table ? table->cellAtIndex(row) : nullptr;
    if (!cell || cell->getChildren().empty())
        return nullptr;
    return dynamic_cast<IBaseMailCell*>(cell->getChildren().front().get());
}

template <class Base>
CMailMainCell* MailJourneyOf<Base>::mailRowAt(int level, int row)
{
    return dynamic_cast<CMailMainCell*>(rowAt(level, row));
}

template <class Base>
int MailJourneyOf<Base>::groupRow(MailType type)
{
    const int rows = mailbox().getNumberOfCell(E_MAIL_LIST_TYPE::Main);
    for (int row = 0; row < rows; ++row) {
        // Rows without a mail cell are passed over, so they never count as a match.
        if (IBaseMailCell* const cell = rowAt(0, row); cell && cell->getCellMailType() == static_cast<int>(type))
            return row;
    }
    return -1;
}

template <class Base>
void MailJourneyOf<Base>::tapRow(int level, int row)
{
    engine::TableView* const table = mailbox().getTableView(level);
    ASSERT_NE(table, nullptr) << "no table on level " << level;
    table->scrollToRow(row);
    this->settle();
    // Looked up only after the scroll has settled, since scrolling can change which cell shows the
    // row.
    IBaseMailCell* const cell = rowAt(level, row);
    ASSERT_NE(cell, nullptr) << "no row " << row << " on level " << level;
    this->tap(cell->getRootNode());
    this->settle();
}

template <class Base>
void MailJourneyOf<Base>::tapInRow(int level, int row, const char* control)
{
    IBaseMailCell* const cell = rowAt(level, row);
    ASSERT_NE(cell, nullptr) << "no row " << row << " on level " << level;
    this->tap(cell->findWidget(control));
    this->settle();
}

template <class Base>
void MailJourneyOf<Base>::openGroup(MailType type)
{
    openMailbox();
    // If the mailbox did not open, groupRow throws here through mailbox(), as a failed ASSERT
    // leaves only the function it stands in.
    const int row = groupRow(type);
    ASSERT_GE(row, 0) << "no group of mail type " << static_cast<int>(type);
    tapRow(0, row);
    ASSERT_EQ(mailbox().getCurLevel(), 1);
}

template <class Base>
void MailJourneyOf<Base>::openReport(MailType type, int index)
{
    openGroup(type);
    tapRow(1, index);
    ASSERT_EQ(mailbox().getCurLevel(), 2);
}

// The list on level 1 must be that of the same type, because the row number comes from that type's
// group.
template <class Base>
void MailJourneyOf<Base>::openMail(MailType type, const std::function<bool(const MailInfo&)>& wanted)
{
    const CMail* const mail = newestMail(type, wanted);
    ASSERT_NE(mail, nullptr) << "no such mail";
    // Needs no null check: newestMail found a mail, so the group exists.
    const CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
    tapRow(1, group->getMailIndex(mail));
    ASSERT_EQ(mailbox().getCurLevel(), 2);
}

template <class Base>
CMail* MailJourneyOf<Base>::newestMail(MailType type, const std::function<bool(const MailInfo&)>& wanted)
{
    // The group runs newest first, so the first match is the newest. A null group skips the loop
    // and gives null.
    const CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, E_MAIL_SHOW_TYPE::Mailbox);
    for (size_t index = 0; group && index < group->getSize(); ++index) {
        if (wanted(group->getMailByIndex(index)->getData()))
            return group->getMailByIndex(index);
    }
    return nullptr;
}

template <class Base>
engine::ListView* MailJourneyOf<Base>::reportPage()
{
    engine::Widget* const container = mailbox().getPageContainer(2);
    if (!container)
        return nullptr;
    // Looks at direct children only and takes the first list among them.
    for (const auto& child : container->getChildren()) {
        if (auto* list = dynamic_cast<engine::ListView*>(child.get()))
            return list;
    }
    return nullptr;
}

// The member bodies stand in this source file, so a journey on another base needs its own line
// here, or its tests do not link.
template class MailJourneyOf<Journey>;
template class MailJourneyOf<VideoJourney>;
template class MailJourneyOf<MapJourney>;
template class MailJourneyOf<TutorialPlay>;
