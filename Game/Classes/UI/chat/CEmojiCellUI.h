#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

/// One emoji of the picker: shows the emoji's text and hands it to the pick callback when tapped.
class CEmojiCellUI : public IBaseUIComponent {
public:
    using PickCallback = std::function<void(const char* text)>;
    using ToggleCallback = std::function<void()>;

    /// A number without an emoji in the table gives a cell that keeps its layout's text and ignores taps.
    static CEmojiCellUI* create(int number, PickCallback pick, ToggleCallback toggle);

    void refreshUI();
    int getNumber() const { return m_number; }

    /// What the emoji of a number shows and inserts: its text-table text, or the table's string itself when the
    /// text table has no entry of that name. Null when the emoji table has no such number.
    static const char* emojiText(int number);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onClick();

    int m_number = 0;
    PickCallback m_pick;
    ToggleCallback m_toggle;
    engine::Text* m_pTextExpress = nullptr;
};
