#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

/// The emoji picker that the chat input dialogs hold: a tap on an emoji hands its text to the first callback, the
/// close button calls the second.
class CEmojiUI : public IBaseUIComponent {
public:
    using PickCallback = std::function<void(const char* text)>;
    using CloseCallback = std::function<void()>;

    /// Null until the picker is built.
    static CEmojiUI* create(PickCallback pick, CloseCallback close);
    /// The holders of the emoji, in slot order.
    int getSlotCount() const;
    engine::Node* getSlot(int slot) const;
};

/// One emoji of the picker.
class CEmojiCellUI : public IBaseUIComponent {
public:
    /// Null until the picker is built.
    static CEmojiCellUI* create(int slot, CEmojiUI::PickCallback pick, CEmojiUI::CloseCallback close);
};
