#include "UI/common/CountStepper.h"

#include "Engine/widgets/Slider.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/touch/RepeatClick.h"

#include <algorithm>
#include <limits>

void CountStepper::bind(const Finder& find, const BindByName& onClick, const Names& names, Style style,
                        std::function<void()> changed)
{
    m_style = style;
    m_changed = std::move(changed);
    find(m_pSlider, names.slider);
    find(m_pField, names.field);
    if (m_pSlider) {
        m_pSlider->setMaxPercent(static_cast<int>(std::clamp<int64_t>(m_most, 0, std::numeric_limits<int>::max())));
        m_pSlider->setEventCallback([this](engine::Slider*, engine::Slider::Event) { onSlider(); });
    }
    if (m_pField) {
        m_pField->setEventCallback([this](engine::TextField*, engine::TextField::Event event) {
            onField(event == engine::TextField::Event::AttachKeyboard,
                    event == engine::TextField::Event::DetachKeyboard);
        });
    }
    if (style == Style::Batch) {
        onClick(names.plus, [this] { onPlus(); });
        onClick(names.minus, [this] { onMinus(); });
    } else {
        AddRepeatClickEventTo(find.get(names.plus), [this](float step) { onPlus(step); });
        AddRepeatClickEventTo(find.get(names.minus), [this](float) { onMinus(); });
    }
}

void CountStepper::setCount(int count, bool moveSliderToo)
{
    m_count = count;
    if (moveSliderToo)
        moveSlider();
}

void CountStepper::setMost(int64_t most)
{
    m_most = most;
    if (m_pSlider)
        m_pSlider->setMaxPercent(static_cast<int>(most));
}

void CountStepper::moveSlider()
{
    if (m_pSlider)
        m_pSlider->setPercent(m_count);
}

void CountStepper::onPlus(float heldStep)
{
    if (m_style == Style::Batch) {
        if (m_count >= m_most)
            return;
        m_count = static_cast<int>(std::min<int64_t>(int64_t{m_count} + 1, m_most));
    } else {
        const int level = static_cast<int>(heldStep);
        const int most = static_cast<int>(m_most);
        if (level <= 1 || !m_pSlider)
            m_count = heldPlusCount(m_count, m_count, 0, most);
        else
            m_count = heldPlusCount(m_count, m_pSlider->getPercent(), level, m_pSlider->getMaxPercent());
    }
    moveSlider();
    m_changed();
}

void CountStepper::onMinus()
{
    if (m_style == Style::Batch) {
        if (m_count <= least())
            return;
        --m_count;
    } else {
        // A held minus takes one at a time, however long it is held.
        m_count = static_cast<int>(std::clamp<int64_t>(int64_t{m_count} - 1, 0, std::max<int64_t>(m_most, 0)));
    }
    moveSlider();
    m_changed();
}

void CountStepper::onSlider()
{
    if (!m_pSlider)
        return;
    if (m_style == Style::Batch) {
        m_count = static_cast<int>(std::max<int64_t>(std::min<int64_t>(m_pSlider->getPercent(), m_most), 1));
        moveSlider();
    } else {
        m_count = m_pSlider->getPercent();
    }
    m_changed();
}

void CountStepper::onField(bool startedTyping, bool stoppedTyping)
{
    if (!m_pField)
        return;
    if (m_style == Style::Hold) {
        if (!m_pSlider)
            return;
        m_count = typedCount(m_pField->getString(), static_cast<int>(m_most));
        moveSlider();
        m_changed();
        return;
    }
    if (startedTyping) {
        m_textBeforeTyping = m_pField->getString();
        m_pField->setString({});
        return;
    }
    std::string typed = m_pField->getString();
    if (stoppedTyping && typed.empty())
        typed = m_textBeforeTyping;
    m_count = typedBatchCount(typed, m_most);
    moveSlider();
    m_changed();
}
