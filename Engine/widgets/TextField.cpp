/*
 * Shows typed text, or a placeholder, in one label, with a blinking cursor while the field has the
 * keyboard. A tap leads to openKeyboard, whose listener feeds insert and deleteLast; closeKeyboard
 * and onExit both end the typing through releaseKeyboard. A non-null m_input marks the field as
 * having the keyboard. Changes to text, look or size end in refresh, which fills the label first,
 * then places it by its measured size, and the cursor last by the placed label.
 */
#include "Engine/widgets/TextField.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/ColorLayer.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/Text.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kCursorWidth = 2;
constexpr double kCursorBlinkSeconds = 1;
/// Ahead of every widget, so that a field lets go of the keyboard before the touched control acts.
constexpr int kBeforeScene = -1;

// The second and later bytes of a UTF-8 character have the top bits 10: in "é" (C3 A9), A9 & C0 is
// 80, but C3 & C0 is C0.
bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

TextField::TextField(Size size) : Panel(size), m_label(addPart<Label>())
{
    setAnchorPoint(kAnchorCenter);
    setTouchEnabled(true);
    m_label->setAnchorPoint(kAnchorBottomLeft);
}

void TextField::setString(const std::string& text)
{
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& text)
{
    m_placeholder = text;
    refresh();
}

void TextField::setPlaceholderColor(Color color)
{
    m_placeholderColor = color;
    refresh();
}

void TextField::setFontName(std::string_view name)
{
    setFontByName(*m_label, name);
    refresh();
}

void TextField::setFontSize(float size)
{
    m_label->setFontSize(size);
    refresh();
}

void TextField::setTextColor(Color color)
{
    m_textColor = color;
    refresh();
}

void TextField::setHorizontalAlignment(TextAlign align)
{
    m_label->setAlignment(align, TextVAlign::Top);
    refresh();
}

void TextField::setPadding(float padding)
{
    m_padding = padding;
    refresh();
}

void TextField::setInputMode(InputMode mode)
{
    m_inputMode = mode;
    refresh();
}

void TextField::refresh()
{
    m_label->setTextColor(m_text.empty() ? m_placeholderColor : m_textColor);
    // Several lines get a width to wrap in, 180 for a field 200 wide with padding 10; 0 lets a
    // single line grow with its text.
    m_label->setArea({isMultiline() ? std::max(getContentSize().width - 2 * m_padding, 0.0f) : 0, 0});
    m_label->setString(m_text.empty() ? m_placeholder : m_text);
    placeLabel();
    if (m_cursor)
        placeCursor();
}

void TextField::placeLabel()
{
    const Size box = getContentSize();
    const Size text = m_label->getContentSize();
    const Size spare = box - text - Size(2 * m_padding, isMultiline() ? 2 * m_padding : 0);
    // A text too long for the field shows its end while it is typed, and its beginning otherwise.
    const bool showsEnd = hasKeyboard() && !m_text.empty();

    // In a field 200 wide with padding 10, a text of 250 has -70 to spare. While typed, it starts
    // at 10 - 70 = -60 and so ends at 190, at the right padding; otherwise it starts at 10.
    Vec2 position(m_padding, spare.height / 2);
    if (spare.width >= 0)
        position.x += spare.width * shareBefore(m_label->getHorizontalAlignment());
    else if (showsEnd)
        position.x += spare.width;
    // Several lines hang from the top: at height 100 and padding 10, a text 60 high gets y = 10 +
    // 20, so its top is at 90.
    if (isMultiline())
        position.y = m_padding + (spare.height < 0 && showsEnd ? 0 : spare.height);

    m_label->setPosition(position);
    setClippingEnabled(spare.width < 0 || (isMultiline() && spare.height < 0));
}

void TextField::placeCursor()
{
    const Size box = getContentSize();
    const float height = m_label->getFontSize() * 1.15f;
    Vec2 center;
    if (m_text.empty() || m_label->getLines().empty()) {
        // The label may hold the placeholder here, so the cursor goes by the alignment alone and
        // not behind the label's text.
        center.x = m_padding + (box.width - 2 * m_padding) * shareBefore(m_label->getHorizontalAlignment());
        center.y = isMultiline() ? box.height - m_padding - height / 2 : box.height / 2;
    } else {
        const auto& lines = m_label->getLines();
        // The label's position is its bottom left corner, so half a line above it is the middle of
        // the last line.
        const float lineHeight = m_label->getContentSize().height / static_cast<float>(lines.size());
        const float lineEnd = m_label->getLineOrigin(lines.size() - 1).x + lines.back().width;
        center = m_label->getPosition() + Vec2(lineEnd, lineHeight / 2);
    }
    m_cursor->setColor(m_textColor);
    m_cursor->setContentSize({kCursorWidth, height});
    m_cursor->setPosition(center.x, center.y - height / 2);
}

void TextField::openKeyboard()
{
    if (hasKeyboard() || !isRunning())
        return;

    // Each callback holds the field, because the event it fires may drop the last other reference
    // to it.
    const Ref<TextInputListener> input = makeRef<TextInputListener>();
    input->onText = [this](std::string_view typed) { Ref<TextField>(this)->insert(typed); };
    input->onBackspace = [this] { Ref<TextField>(this)->deleteLast(); };
    input->onEnter = [this] {
        const Ref<TextField> self = this;
        if (isMultiline())
            insert("\n");
        else
            onEnterTyped();
    };
    input->onFocusLost = [this] { Ref<TextField>(this)->closeKeyboard(); };
    EventDispatcher::instance().setTextFocus(input);
    m_input = input;
    showKeyboard(m_inputMode, m_returnType);

    const Ref<TouchListener> touches = makeRef<TouchListener>();
    touches->onBegan = [this](const Touch& touch) {
        if (!acceptsTouchAt(touch.location))
            Ref<TextField>(this)->closeKeyboard();
        // Leaves the touch unclaimed, so that the control under it still gets it.
        return false;
    };
    m_touchesElsewhere = EventDispatcher::instance().addListener(touches, kBeforeScene);

    m_cursor = addPart<ColorLayer>(0);
    m_cursor->runAction(act::repeatForever(act::blink(kCursorBlinkSeconds, 1)));
    refresh();
    notify(Event::AttachKeyboard);
}

void TextField::closeKeyboard()
{
    if (!hasKeyboard())
        return;
    releaseKeyboard();
    notify(Event::DetachKeyboard);
}

void TextField::releaseKeyboard()
{
    // The listener may be running one of its callbacks right now.
    ReleasePool::add(m_input);
    const TextInputListener* input = m_input;
    // Cleared before the focus is given up, so that a focus-lost callback raised by that finds
    // hasKeyboard false and fires no second DetachKeyboard.
    m_input.reset();
    if (EventDispatcher::instance().getTextFocus() == input)
        EventDispatcher::instance().setTextFocus(nullptr);
    // A field that took the keyboard from this one has already set it up for itself.
    if (!EventDispatcher::instance().getTextFocus())
        hideKeyboard();

    m_touchesElsewhere.reset();
    removeInternalChild(m_cursor);
    // Must be null before refresh, which would otherwise place the removed cursor.
    m_cursor = nullptr;
    refresh();
}

// The limit counts characters, not bytes: with a limit of 5 and "abc" in the field, typing "defg"
// adds "de". Characters below the space are dropped without counting, except a line break over
// several lines. One call fires one Insert event, or none if nothing was added.
void TextField::insert(std::string_view typed)
{
    const size_t oldSize = m_text.size();
    size_t length = countCharacters(m_text);
    for (size_t offset = 0; offset < typed.size();) {
        if (m_maxLength > 0 && length >= static_cast<size_t>(m_maxLength))
            break;
        const size_t start = offset;
        const char32_t character = nextCharacter(typed, offset);
        if (character >= U' ' || (character == U'\n' && isMultiline())) {
            m_text += typed.substr(start, offset - start);
            ++length;
        }
    }
    if (m_text.size() == oldSize)
        return;
    refresh();
    notify(Event::Insert);
}

void TextField::deleteLast()
{
    if (m_text.empty())
        return;
    // Walks back to the first byte of the last character: "aé" (61 C3 A9) is cut at index 1, so no
    // half character stays behind.
    size_t start = m_text.size() - 1;
    while (start > 0 && isContinuationByte(m_text[start]))
        --start;
    m_text.erase(start);
    refresh();
    notify(Event::Delete);
}

void TextField::notify(Event event)
{
    callCopyOf(m_onEvent, this, event);
}

void TextField::onEnterTyped()
{
    closeKeyboard();
}

void TextField::onClicked()
{
    // The click callbacks run first; if they take the field out of the scene, openKeyboard does
    // nothing.
    Panel::onClicked();
    openKeyboard();
}

void TextField::onExit()
{
    // Without an event: the owner is being taken down as well.
    if (hasKeyboard())
        releaseKeyboard();
    Panel::onExit();
}

void TextField::onSizeChanged()
{
    Panel::onSizeChanged();
    refresh();
}

Node* TextField::createBlank() const
{
    return create<TextField>();
}

void TextField::copyFrom(const Node& source)
{
    Panel::copyFrom(source);
    const auto& field = static_cast<const TextField&>(source);
    // The field keeps font, font size and alignment only in its label, hence the clone of it.
    // Keyboard and cursor are not copied, so the new field starts without them.
    replacePartWithClone(m_label, field.m_label);
    m_onEvent = field.m_onEvent;
    m_text = field.m_text;
    m_placeholder = field.m_placeholder;
    m_textColor = field.m_textColor;
    m_placeholderColor = field.m_placeholderColor;
    m_padding = field.m_padding;
    m_maxLength = field.m_maxLength;
    m_inputMode = field.m_inputMode;
    m_returnType = field.m_returnType;
    refresh();
}

} // namespace engine
