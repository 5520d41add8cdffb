#pragma once

#include "Engine/widgets/TextField.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    /// The keyboard's enter key; the keyboard closes afterwards.
    virtual void editBoxEnter(EditBox*) {}
    /// The keyboard closed, for whatever reason; `editBoxReturn` follows.
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxReturn(EditBox*) {}
};

/// A text field on a sliced background that reports to a delegate. It holds a single line unless given another
/// input mode.
class EditBox : public TextField {
public:
    explicit EditBox(Size size = {}, const std::string& background = {});

    /// Not owned. It is not called once the box has left the scene.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

protected:
    void notify(Event event) override;
    void onEnterTyped() override;
    Node* createBlank() const override;

private:
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine
