#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <array>
#include <functional>

struct SettingUIValue;

/// A row of up to three entries of the settings. An entry left unfilled stays hidden.
class CSettingCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/system_bug_list.csb";
    static constexpr int kSlots = 3;

    /// Never null: a row whose layout did not load is empty.
    static CSettingCell* create();

    /// Shows the entry in a slot; a click runs `action`. Slots past the last are ignored.
    void addBtnClick(int slot, const SettingUIValue& entry, std::function<void()> action);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    struct Slot {
        engine::Widget* panel = nullptr;
        engine::Text* text = nullptr;
        engine::ImageView* icon = nullptr;
        /// Marks the particle switch while effects are off.
        engine::ImageView* off = nullptr;
        std::function<void()> action;
        int entryId = 0;
    };

    void onSlotClicked(int slot);

    std::array<Slot, kSlots> m_slots;
};
