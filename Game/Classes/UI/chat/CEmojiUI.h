#pragma once

#include "UI/chat/CEmojiCellUI.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>
#include <map>

/// The emoji picker that the chat input dialogs place beside their input line. Its layout holds one slot for each
/// emoji of the table, the slot of emoji i named "m_pNode<i>"; a tap on an emoji hands its text to the pick callback.
/// The toggle callback is the host's own show-and-hide, handed on to the cells; the picker never calls it.
class CEmojiUI : public IBaseUIComponent {
public:
    using PickCallback = std::function<void(const char* text)>;
    using CloseCallback = std::function<void()>;

    /// Loads the layout and finds its slots; they stay empty until `refreshUI`.
    static CEmojiUI* create(PickCallback pick, CloseCallback toggle);

    /// Puts one cell into every slot that the layout has.
    void refreshUI();

    /// The slots by emoji number, in ascending order.
    const std::map<int, engine::Node*>& getSlots() const { return m_slots; }
    const PickCallback& getPickCallback() const { return m_pick; }
    const CloseCallback& getToggleCallback() const { return m_toggle; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::map<int, engine::Node*> m_slots;
    PickCallback m_pick;
    CloseCallback m_toggle;
};
