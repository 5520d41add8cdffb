#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/battle/MailBattleRecords.h"

#include <array>
#include <utility>

/// One row of the plunder cell: two entries side by side; the second slot may stay empty.
class CMailBattleResourceItem : public IBaseUIComponent {
public:
    using Pair = std::pair<const MailBattleREsourceData*, const MailBattleREsourceData*>;

    static CMailBattleResourceItem* create(const Pair& entries);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Slot {
        engine::ImageView* image = nullptr;
        engine::Text* value = nullptr;
        engine::Widget* panel = nullptr;
    };

    /// False when the row stops filling.
    bool fill(Slot& slot, const MailBattleREsourceData* entry);

    std::array<Slot, 2> m_slots;
    SSString m_valueText;
};
