#pragma once

#include "Engine/widgets/EditBox.h"

/// The edit box of the chat and naming dialogs.
class EditBoxEx : public engine::EditBox {
public:
    using EditBox::EditBox;

    /// The background is a picture file or a sprite frame, or empty for none.
    static EditBoxEx* createEx(engine::Size size, const std::string& background)
    {
        return engine::create<EditBoxEx>(size, background);
    }

protected:
    Node* createBlank() const override { return engine::create<EditBoxEx>(); }
};
