#pragma once

#include "UI/mail/scout/CMailDefendHeroCell.h"

/// The heroes that other players sent to help the scouted target, or a territory's defenders.
class CMailAidHeroCell : public CMailDefendHeroCell {
public:
    static CMailAidHeroCell* create(const std::vector<HeroData>& heroes) { return make<CMailAidHeroCell>(heroes); }

    std::string getTitleTid() const override { return "mail_spy_aid"; }
};
