#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

#include <array>
#include <string>
#include <vector>

/// The goods of a scouted league expedition target, in up to three slots.
class CMailSpyLeagueExpeditionUI : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_9.csb";
    static constexpr size_t kSlots = 3;

    static CMailSpyLeagueExpeditionUI* create();
    /// Goods past the third are not shown.
    void initUI(std::vector<LeagueExpeditionResource> goods);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    struct Slot {
        engine::Widget* panel = nullptr;
        engine::ImageView* image = nullptr;
        engine::Text* text = nullptr;
    };
    std::array<Slot, kSlots> m_slots{};
    std::string m_itemTextId;
};
