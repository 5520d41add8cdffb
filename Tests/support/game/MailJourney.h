#pragma once

#include "Tests/support/game/Journey.h"
#include "Tests/support/game/VideoJourney.h"
#include "net/messages/MailInfo.h"

#include <functional>

class CMail;
class CMailAllUI;
class CMailMainCell;
class IBaseMailCell;

namespace engine {
class ListView;
}

/// The mailbox as a player works it, in the city of the journey `Base`: the main screen's mail button, the rows of
/// the group list and of a group's list, the controls inside a row, and the report page a mail opens on.
///
///     openGroup(MailType::BattleReport);     // the mail button, then the group's row
///     tapInRow(1, 0, "m_pButtonCollection");  // the star of the newest mail
///     openReport(MailType::BattleReport, 2);  // the third mail's report page
template <class Base>
class MailJourneyOf : public Base {
public:
    using Base::Base;

    /// In the city, with the mail of the login fetched.
    void SetUp() override;

    /// The open mailbox; the test fails when none is open.
    static CMailAllUI& mailbox();
    /// Opens the mailbox from the main screen's mail button.
    void openMailbox();
    /// Presses the back key until the mailbox and what stands over it have closed.
    void leaveMailbox();

    /// The row that a level's table shows at `row`; null when there is none.
    static IBaseMailCell* rowAt(int level, int row);
    /// The same, as a group or mail row.
    static CMailMainCell* mailRowAt(int level, int row);
    /// The group list's row of a mail type; -1 when the list has none.
    static int groupRow(MailType type);
    /// Scrolls the row into sight and taps it.
    void tapRow(int level, int row);
    /// Taps a control of a row that is in sight.
    void tapInRow(int level, int row, const char* control);

    /// Opens the mailbox on the list of a group.
    void openGroup(MailType type);
    /// Opens the mailbox on the mail at `index` of a group, newest first.
    void openReport(MailType type, int index);
    /// From the open list of a group, opens the newest mail whose record passes the test.
    void openMail(MailType type, const std::function<bool(const MailInfo&)>& wanted);
    /// The newest mail of the mailbox's group whose record passes the test; null when none does.
    static CMail* newestMail(MailType type, const std::function<bool(const MailInfo&)>& wanted);
    /// The list of the report page that level 2 shows; null when it shows none.
    static engine::ListView* reportPage();
};

using MailJourney = MailJourneyOf<Journey>;
/// The same, where battle videos play and their results are counted.
using MailVideoJourney = MailJourneyOf<VideoJourney>;
// MailJourneyOf<MapJourney>, the same on the world map's journey, and MailJourneyOf<TutorialPlay>, the mailbox while a
// guide holds it, are made in MailJourney.cpp too.

extern template class MailJourneyOf<Journey>;
extern template class MailJourneyOf<VideoJourney>;
