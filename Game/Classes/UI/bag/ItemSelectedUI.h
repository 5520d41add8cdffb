#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The item view: an owned item's name and description, and the button that uses it.
class ItemSelectedUI : public IBaseUIComponent {
public:
    /// Null when the view cannot be made.
    static ItemSelectedUI* createSelectedUI();

    /// Nothing for an item that the player does not own.
    void setItemID(int itemId);
    void onUseButtonClicked();
};
