#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/mail/scout/ScoutRecords.h"

#include <string>

class CMail;
class CMailUI;
enum class E_MAIL_SHOW_TYPE;

/// The precision of a scout report's numbers for its level difference: 1 to 3 about, 4 to 6 maybe, else exact.
E_SPY_SHOW_NUM scoutPrecision(int levelDiff);
/// What a report names its target by: "(short name)name", or the name alone without a league.
std::string scoutTargetLine(const std::string& league, const std::string& name);
/// The text id of a report without content: why the scouts brought nothing back.
std::string scoutLostTextId(int type, int reason, int detectType);
/// The text id of the head's title; empty for a kind of target that has none.
std::string scoutTitleTextId(int type, int detectType);

/// Appends the rows of a scout report to the page, top to bottom: the head, then either why there is nothing to
/// show or the sections that the body holds. A body that is no JSON object, or holds a value of the wrong type,
/// appends nothing.
void buildScoutReportPage(engine::ListView& page, CMail* mail, CMailUI* owner, E_MAIL_SHOW_TYPE show);
