#pragma once

#include "UI/mail/LeagueExpeditionResource.h"
#include "config/text/TextInfo.h"

#include <cstdint>
#include <string>

/// How exactly a scout report shows its numbers: the nearer the scouts' level to the target's, the finer.
enum E_SPY_SHOW_NUM { SPY_NUM_EXACT = 0, SPY_NUM_MAYBE = 1, SPY_NUM_ABOUT = 2 };

/// One resource of a scouted target.
struct MailSpyREsourceData {
    /// An `AttributeNumber`: the common icon and how the amounts are shortened.
    int32_t type = 0;
    int64_t collected_count = 0;
    int64_t uncollected_count = 0;
};

/// One hero of a scouted army.
struct HeroData {
    int32_t id = 0;
    int32_t level = 0;
    int32_t star = 0;
    int32_t army_level = 0;
    int32_t army_amount = 0;
    int32_t max_army_amount = 0;
    int32_t battle_value = 0;
    /// How many copies of a computer hero stand; 0 for a player's hero.
    int32_t troop_amount = 0;
    /// Shown under the hero; empty for a plain hero row.
    std::string explanation;
};

struct MailTrapData {
    int32_t id = 0;
    int32_t count = 0;
};

struct MailTxtTitleCellData {
    TextInfo title;
    TextInfo content;
};
