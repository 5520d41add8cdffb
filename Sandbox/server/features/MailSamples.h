#pragma once

#include "net/messages/MailInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

struct CastleTile;

/// The sample player's mailbox: mail of every kind and group, battle reports with and without a detail, scout
/// reports of every precision and outcome, gathering and monster reports, notices in plain words and typed by the
/// system-mail table, some with attachments, and two favourites. There are enough that a new device fetches them in
/// three requests. `now` is the server's clock in seconds; the player's own side stands at `castle` and bears his
/// name and his league's tag (empty for none); the monsters he hunted are in his `kingdom`.
std::vector<MailInfo> sampleMails(int64_t now, const CastleTile& castle, int kingdom, const std::string& ownName,
                                  const std::string& ownTag);

/// A mail of the server's own, signed by `sender`: the Council's for the sample mailbox and every report but the
/// scouts'.
MailInfo serverMail(MailType type, std::string title, std::string content, int64_t time,
                    std::string sender = "Council");

/// The battle mail that the sample league expedition's record opens, without an id.
MailInfo leagueExpeditionMail(int64_t now, const CastleTile& castle, const std::string& ownName,
                              const std::string& ownTag);

/// A sample text whose player's own side, written as the sample player's, bears `ownName` instead, and beside it the
/// tag of the player's own league in place of the sample league's.
std::string namedAsOwn(std::string text, const std::string& ownName, const std::string& ownTag);

/// A sample text with the place of the player's own side filled in: the tile of his castle.
std::string atCastle(std::string text, const CastleTile& castle);

/// A scout report body on a player's city as the scouts find it, with the league's short name ("" for none).
std::string scoutReportBody(const std::string& league, const std::string& name, int x, int y);

} // namespace sandbox
