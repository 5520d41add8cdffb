/*
 * Counts a shown time at real speed by making the action last as many seconds as lie between the
 * two times. Updates turn the progress into whole seconds, and the text is rebuilt only when that
 * number changes.
 */
#include "UI/framework/actions/CTimeTextCounterAction.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/actions/RollingValue.h"
#include "base/Formatting.h"

#include <cmath>

// From 90 to 30 lasts 60 seconds. Subtracting as double keeps ends that are far apart from
// overflowing an int.
CTimeTextCounterAction::CTimeTextCounterAction(SSString textTemplate, int fromSeconds, int toSeconds, unsigned parts)
    : Action(std::abs(static_cast<double>(toSeconds) - fromSeconds)), m_template(std::move(textTemplate)),
      m_from(fromSeconds), m_to(toSeconds), m_parts(parts), m_shown(fromSeconds)
{}

CTimeTextCounterAction* CTimeTextCounterAction::create(int fromSeconds, int toSeconds, unsigned parts)
{
    return create(SSString(), fromSeconds, toSeconds, parts);
}

CTimeTextCounterAction* CTimeTextCounterAction::create(const SSString& textTemplate, int fromSeconds, int toSeconds,
                                                       unsigned parts)
{
    return engine::create<CTimeTextCounterAction>(textTemplate, fromSeconds, toSeconds, parts);
}

void CTimeTextCounterAction::onStart()
{
    // Written without the comparison in update, which would skip it: the constructor has already
    // set m_shown to this value.
    show(m_from);
}

void CTimeTextCounterAction::update(float progress)
{
    const auto seconds = static_cast<int>(rollingValue(m_from, m_to, progress));
    if (seconds != m_shown)
        show(seconds);
}

void CTimeTextCounterAction::show(int seconds)
{
    m_shown = seconds;
    if (auto* text = dynamic_cast<engine::Text*>(getTarget())) {
        const SSString time = FormatTimeString(seconds, m_parts);
        text->setString((m_template.empty() ? time : m_template.format(time)).AsStdString());
    }
}
