#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <array>

/// A row of up to three link buttons. A slot's text and picture follow its place in the row.
class CButtonListCell : public IBaseUIComponent {
public:
    enum SETING_TYPE : unsigned char {
        SETING_TYPE_FACEBOOK = 0,
        SETING_TYPE_FORUM = 1,
    };

    static constexpr const char* SC_UI_FILE_PATH = "ui/system_bug_list.csb";
    static constexpr int kSlots = 3;

    /// Never null: a row whose layout did not load is empty.
    static CButtonListCell* create();

    /// Slots past the last are ignored.
    void addBtnClick(int slot, unsigned char entry);
    /// Opens the page of an entry kind in the browser; an unknown kind opens nothing.
    static void onLinkUrl(unsigned char entry);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    struct Slot {
        engine::Widget* button = nullptr;
        engine::Text* text = nullptr;
        engine::ImageView* image = nullptr;
        unsigned char entry = 0;
    };

    std::array<Slot, kSlots> m_slots;
};
