#pragma once

#include "UI/mail/battle/MailBattleRecords.h"
#include "data/mail/ReportRecords.h"

#include <optional>
#include <vector>

struct MailInfo;

/// What a monster battle report's page shows, worked out from the report and its mail without a widget.
struct MonsterBattleView {
    BattleTitleData title;
    /// The monster's level, for the defeat hint.
    int level = 0;
    std::vector<MailBattleREsourceData> firstKillRewards;
    std::vector<MailBattleREsourceData> drops;
    PlayerData attacker;
    PlayerData defender;
    /// The note on troops saved from death, when the attacker had any wounded.
    std::optional<TextInfo> saved;
};

MonsterBattleView readMonsterBattleView(const MonsterExBattleReport& report, const MailInfo& mail);
