#pragma once

#include "net/messages/MailInfo.h"

#include <cstdint>
#include <vector>

namespace sandbox {

/// The sample player's reports and notices beside the first few mails: scout reports of every precision and outcome,
/// gathering and monster reports, and system mail typed by the system-mail table, some with attachments. With the
/// first few they fit one fetch of twenty at login. `now` is the server's clock in seconds.
std::vector<MailInfo> sampleReportMails(int64_t now);

/// A scout report body on a player's city as the scouts find it, with the league's short name ("" for none).
std::string scoutReportBody(const std::string& league, const std::string& name, int x, int y);

} // namespace sandbox
