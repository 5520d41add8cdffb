#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <array>
#include <functional>

namespace engine {
class CheckBox;
}

/// The tabs of the battle detail: slot 0 the whole battle, slots 1 to 5 its first rounds. One is always checked.
class CBattleDetailTab : public IBaseUIComponent {
public:
    static constexpr unsigned kSlots = 6;
    using Listener = std::function<void(unsigned slot)>;

    static CBattleDetailTab* create(unsigned count);

    /// Shows `count` tabs at most and checks the first.
    void initUI(unsigned count);
    /// What the check box of a slot reported: it chooses the slot, and a second tap on the chosen one changes nothing.
    void onCheck(unsigned slot, engine::CheckBox* sender, int event);
    bool getChecked(int slot) const;
    void addListener(Listener listener) { m_listener = std::move(listener); }

    unsigned getCurrent() const { return m_current; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Slot {
        const char* button;
        const char* highlight;
        unsigned slot;
    };

    engine::CheckBox* box(unsigned slot) const { return slot < kSlots ? m_boxes[slot] : nullptr; }
    void choose(unsigned slot);

    std::array<engine::CheckBox*, kSlots> m_boxes{};
    unsigned m_current = 0;
    Listener m_listener;
    TabBar<Slot> m_tabs;
};
