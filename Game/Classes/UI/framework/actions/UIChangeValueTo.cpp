/*
 * Rolls a number in a text widget and writes it only when the whole value differs from the last
 * one written. That memory is cleared on start, so a repeated run writes its first value again.
 */
#include "UI/framework/actions/UIChangeValueTo.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/actions/RollingValue.h"
#include "config/text/SSStringForUI.h"

// A std::string must not be built from a null pointer, so no suffix becomes an empty one.
UIChangeValueTo::UIChangeValueTo(double seconds, int from, int to, const char* suffix)
    : Action(seconds), m_from(from), m_to(to), m_suffix(suffix ? suffix : "")
{}

UIChangeValueTo* UIChangeValueTo::create(double seconds, int from, int to, const char* suffix)
{
    return engine::create<UIChangeValueTo>(seconds, from, to, suffix);
}

void UIChangeValueTo::update(float progress)
{
    auto* const text = dynamic_cast<engine::Text*>(getTarget());
    const int64_t value = rollingValue(m_from, m_to, progress);
    // Rolling from 0 to 3 over 60 frames builds at most four texts.
    if (!text || m_shown == value)
        return;
    m_shown = value;
    text->setString(std::to_string(value) + m_suffix);
}

UIChangeValueThousandTo* UIChangeValueThousandTo::create(double seconds, int64_t from, int64_t to)
{
    return engine::create<UIChangeValueThousandTo>(seconds, from, to);
}

void UIChangeValueThousandTo::update(float progress)
{
    auto* const text = dynamic_cast<engine::Text*>(getTarget());
    const int64_t value = rollingValue(m_from, m_to, progress);
    if (!text || m_shown == value)
        return;
    m_shown = value;
    text->setString(SSStringForUI::fromVariant(value).c_str());
}
