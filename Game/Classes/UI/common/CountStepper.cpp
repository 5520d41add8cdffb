/*
 * Keeps one count in step with a slider, a text field and two buttons. A handler notes the count
 * before the change, works out the new one by style, lets the owner's stop rule alter it, moves
 * the slider and calls `m_changed` last, so the owner draws from a settled state. `setCount` and
 * `setMost` stay outside that path: they neither apply the rule nor tell the owner.
 */
#include "UI/common/CountStepper.h"

#include "Engine/widgets/Slider.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/touch/RepeatClick.h"

#include <algorithm>
#include <limits>

// The callbacks capture `this`, so the stepper must stay at its address for as long as the
// controls can fire. `changed` is called without a check and must not be empty.
void CountStepper::bind(const Finder& find, const BindByName& onClick, const Names& names, Style style,
                        std::function<void()> changed)
{
    m_style = style;
    m_changed = std::move(changed);
    if (names.slider)
        find(m_pSlider, names.slider);
    if (names.field)
        find(m_pField, names.field);
    if (m_pSlider) {
        // Read before the next line overwrites the layout's range. Until the owner calls
        // `setMost`, the most is 0 and so is the slider's range.
        m_layoutMost = m_pSlider->getMaxPercent();
        m_pSlider->setMaxPercent(static_cast<int>(std::clamp<int64_t>(m_most, 0, std::numeric_limits<int>::max())));
        m_pSlider->setEventCallback([this](engine::Slider*, engine::Slider::Event) { onSlider(); });
    }
    if (m_pField) {
        m_pField->setEventCallback([this](engine::TextField*, engine::TextField::Event event) {
            onField(event == engine::TextField::Event::AttachKeyboard,
                    event == engine::TextField::Event::DetachKeyboard);
        });
    }
    if (style == Style::Steps) {
        // Without a step function from the owner, each repeat moves the count by 1.
        const auto step = [this](float held) { return m_heldSteps ? m_heldSteps(held) : 1; };
        if (names.plus)
            AddRepeatClickEventTo(find.get(names.plus), [this, step](float held) { stepBy(step(held)); });
        if (names.minus)
            AddRepeatClickEventTo(find.get(names.minus), [this, step](float held) { stepBy(-step(held)); });
        return;
    }
    if (style == Style::Hold) {
        if (names.plus)
            AddRepeatClickEventTo(find.get(names.plus), [this](float step) { onPlus(step); });
        if (names.minus)
            AddRepeatClickEventTo(find.get(names.minus), [this](float) { onMinus(); });
        return;
    }
    if (names.plus)
        onClick(names.plus, [this] { onPlus(); });
    if (names.minus)
        onClick(names.minus, [this] { onMinus(); });
}

void CountStepper::setCount(int count, bool moveSliderToo)
{
    m_count = count;
    if (moveSliderToo)
        moveSlider();
}

int CountStepper::sliderCount() const
{
    return m_pSlider ? m_pSlider->getPercent() : 0;
}

void CountStepper::setMost(int64_t most)
{
    m_most = most;
    if (m_pSlider)
        m_pSlider->setMaxPercent(static_cast<int>(most));
}

int CountStepper::held(int64_t count) const
{
    // The least is applied last and wins when the most lies below it: in Batch style with a most
    // of 0, a wanted 5 becomes 0 and then 1. A plain clamp would be undefined with such bounds.
    return static_cast<int>(std::max<int64_t>(std::min<int64_t>(count, m_most), least()));
}

bool CountStepper::applyStop(int from)
{
    if (!m_stop)
        return false;
    // The rule's answer is taken as it is, with no second check against the least and the most.
    const int stopped = m_stop(from, m_count);
    if (stopped == m_count)
        return false;
    m_count = stopped;
    return true;
}

void CountStepper::moveSlider()
{
    if (m_pSlider)
        m_pSlider->setPercent(m_count);
}

void CountStepper::onPlus(float heldStep)
{
    const int from = m_count;
    if (m_style != Style::Hold) {
        // At the most, a tap ends here without telling the owner; the Hold style reports even when
        // the count stays the same.
        if (m_count >= m_most)
            return;
        m_count = static_cast<int>(std::min<int64_t>(int64_t{m_count} + 1, m_most));
    } else {
        const int level = static_cast<int>(heldStep);
        const int most = static_cast<int>(m_most);
        // A tap and the first steps add one to the count. Later ones start from the slider's
        // position and are bounded by its range: level 4 with the slider at 20 gives 36.
        if (level <= 1 || !m_pSlider)
            m_count = heldPlusCount(m_count, m_count, 0, most);
        else
            m_count = heldPlusCount(m_count, m_pSlider->getPercent(), level, m_pSlider->getMaxPercent());
    }
    applyStop(from);
    moveSlider();
    m_changed();
}

void CountStepper::onMinus()
{
    const int from = m_count;
    if (m_style != Style::Hold) {
        if (m_count <= least())
            return;
        --m_count;
    } else {
        // A held minus takes one at a time, however long it is held.
        m_count = static_cast<int>(std::clamp<int64_t>(int64_t{m_count} - 1, 0, std::max<int64_t>(m_most, 0)));
    }
    applyStop(from);
    moveSlider();
    m_changed();
}

void CountStepper::onSlider()
{
    if (!m_pSlider)
        return;
    const int from = m_count;
    if (m_style != Style::Hold) {
        m_count = held(m_pSlider->getPercent());
        applyStop(from);
        // Moves the slider back when the count was held: with a least of 5, a drag to 2 ends with
        // both at 5.
        moveSlider();
    } else {
        m_count = m_pSlider->getPercent();
        // The slider stays where the player put it, unless the owner's rule stops it elsewhere.
        if (applyStop(from))
            moveSlider();
    }
    m_changed();
}

void CountStepper::onField(bool startedTyping, bool stoppedTyping)
{
    if (!m_pField)
        return;
    const int from = m_count;
    if (m_style == Style::Hold) {
        if (!m_pSlider)
            return;
        // Reads the field on every event, without looking at whether typing started or stopped.
        m_count = typedCount(m_pField->getString(), static_cast<int>(m_most));
        applyStop(from);
        moveSlider();
        m_changed();
        return;
    }
    if (m_style == Style::Target) {
        if (!stoppedTyping)
            return;
        m_count = held(typedNumber(m_pField->getString()));
        applyStop(from);
        moveSlider();
        m_changed();
        return;
    }
    // The old text is kept before the field is emptied, so that leaving it blank can bring back
    // the former count. Text cleared in the middle of typing is not restored and reads as 1.
    if (startedTyping) {
        m_textBeforeTyping = m_pField->getString();
        m_pField->setString({});
        return;
    }
    std::string typed = m_pField->getString();
    if (stoppedTyping && typed.empty())
        typed = m_textBeforeTyping;
    m_count = typedBatchCount(typed, m_most);
    applyStop(from);
    moveSlider();
    m_changed();
}

void CountStepper::stepBy(int by)
{
    const int from = m_count;
    // The sum is made in 64 bits, so a large step cannot overflow before it is held to the bounds.
    m_count = held(int64_t{m_count} + by);
    applyStop(from);
    moveSlider();
    m_changed();
}
