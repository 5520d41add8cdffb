#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/battle/MailBattleRecords.h"

#include <array>
#include <vector>

/// What a league expedition's battle took from or cost the league: up to three items or resources.
class CMailBattleLeagueExpeditionUI : public IBaseUIComponent {
public:
    static constexpr size_t kSlots = 3;

    static CMailBattleLeagueExpeditionUI* create();

    void initUI(bool attacker, const std::vector<LeagueExpeditionResource>& entries);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Slot {
        engine::Widget* panel = nullptr;
        engine::ImageView* image = nullptr;
        engine::Text* value = nullptr;
    };

    engine::Text* m_pText14 = nullptr;
    std::array<Slot, kSlots> m_slots;
};
