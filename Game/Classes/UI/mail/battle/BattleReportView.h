#pragma once

#include "UI/mail/battle/MailBattleRecords.h"
#include "data/mail/ReportRecords.h"

#include <optional>
#include <vector>

struct MailInfo;

/// What a battle report's page shows, worked out from the report and its mail without a widget.
struct BattleReportView {
    BattleTitleData title;
    /// A league expedition's report, with the revenge points it brought.
    bool expedition = false;
    uint16_t revengeValue = 0;
    std::vector<MailBattleREsourceData> plunder;
    std::vector<LeagueExpeditionResource> leagueResources;
    bool leagueAttacker = false;
    /// The attack that left no survivor and hardly a kill shows a line instead of both sides.
    bool allDied = false;
    PlayerData attacker;
    PlayerData defender;
    /// The line on wounded troops, when the reader's side had any.
    std::optional<TextInfo> wounded;
};

BattleReportView readBattleReportView(const BattleReport& report, const MailInfo& mail);

/// A side's position, power and troop figures as the player cell shows them, for the battle and the monster battle
/// reports alike. Its name, picture and traps are each report's own.
PlayerData sideFigures(const BattleReport::SideInfo& side);

/// The line on wounded troops of a battle report: how many were wounded and how many the protection saved.
TextInfo woundedTroopsText(const BattleReport& report);
