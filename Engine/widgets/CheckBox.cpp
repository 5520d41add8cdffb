/*
 * Stacks a mark on a box and toggles the mark when clicked. The mark's visibility is itself the
 * selected state, so there is no separate flag to keep in step, and hiding the mark by other means
 * also unselects the box.
 */
#include "Engine/widgets/CheckBox.h"

namespace engine {

namespace {

constexpr Color kDimmedTint{190, 190, 190};

} // namespace

CheckBox::CheckBox(const std::string& boxPicture, const std::string& markPicture)
    : m_box(addPart<WidgetPicture>(-2)), m_mark(addPart<WidgetPicture>(-1))
{
    setTouchEnabled(true);
    m_mark->setMode(PictureMode::Fit);
    m_mark->setVisible(false);
    setBoxPicture(boxPicture);
    setMarkPicture(markPicture);
}

void CheckBox::setBoxPicture(const std::string& picture)
{
    m_box->load(picture);
    // In the other picture modes the picture is fitted to the widget, so its size must not
    // override the one that was set.
    if (m_box->getMode() == PictureMode::Natural)
        setContentSize(m_box->getPictureSize());
}

void CheckBox::setMarkPicture(const std::string& picture)
{
    m_mark->load(picture);
}

void CheckBox::onClicked()
{
    Widget::onClicked();
    setSelected(!isSelected());
    // The state is read after the toggle, so a click on an unmarked box reports Selected.
    callCopyOf(m_onEvent, this, isSelected() ? Event::Selected : Event::Unselected);
}

void CheckBox::onSizeChanged()
{
    m_box->fillWidget(getContentSize());
    m_mark->fillWidget(getContentSize());
}

void CheckBox::onLookChanged()
{
    // Being pressed and being disabled look the same here.
    const Color tint = isBright() && !isHighlighted() ? kWhite : kDimmedTint;
    m_box->setColor(tint);
    m_mark->setColor(tint);
}

Node* CheckBox::createBlank() const
{
    return create<CheckBox>();
}

void CheckBox::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    const auto& checkBox = static_cast<const CheckBox&>(source);
    m_box->copyLookFrom(*checkBox.m_box);
    m_mark->copyLookFrom(*checkBox.m_mark);
    m_onEvent = checkBox.m_onEvent;
}

} // namespace engine
