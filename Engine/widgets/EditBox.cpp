/*
 * Turns the text field's events into delegate calls, after the base class has handled each event.
 * Enter is reported before the base handles it.
 */
#include "Engine/widgets/EditBox.h"

namespace engine {

namespace {

constexpr float kPadding = 14;

} // namespace

EditBox::EditBox(Size size, const std::string& background) : TextField(size)
{
    setPadding(kPadding);
    // The mode is chosen before the picture is loaded.
    getBackground()->setMode(PictureMode::Sliced);
    setBackgroundPicture(background);
}

void EditBox::notify(Event event)
{
    TextField::notify(event);
    if (!m_delegate)
        return;

    switch (event) {
    case Event::AttachKeyboard:
        m_delegate->editBoxEditingDidBegin(this);
        break;
    case Event::Insert:
    case Event::Delete:
        // A copy, since the delegate may set another text.
        m_delegate->editBoxTextChanged(this, std::string(getString()));
        break;
    case Event::DetachKeyboard:
        m_delegate->editBoxEditingDidEnd(this);
        // The call just made may have cleared the delegate or taken the box out of the scene, so
        // both are checked again.
        if (m_delegate && isRunning())
            m_delegate->editBoxReturn(this);
        break;
    }
}

void EditBox::onEnterTyped()
{
    if (m_delegate)
        m_delegate->editBoxEnter(this);
    TextField::onEnterTyped();
}

// The delegate is not carried over to a clone, which needs one set.
Node* EditBox::createBlank() const
{
    return create<EditBox>();
}

} // namespace engine
