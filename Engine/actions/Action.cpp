/*
 * Keeps an action's target and time: `start` resets both, `step` turns frame times into a progress
 * for `seek`, and `stop` takes effect once per start.
 */
#include "Engine/actions/Action.h"

#include <utility>

namespace engine {

void Action::start(Node* target)
{
    m_target = target;
    m_elapsed = 0;
    m_firstStep = true;
    m_finished = false;
    onStart();
}

void Action::stop()
{
    if (!m_target)
        return;
    onStop();
    m_target = nullptr;
}

void Action::step(double dt)
{
    advance(dt);
    // A duration of 0 finishes here at once and so never reaches the division.
    m_finished = m_elapsed + kTimeTolerance >= m_duration;
    seek(m_finished ? 1 : m_elapsed / m_duration);
}

double Action::advance(double dt)
{
    const double counted = std::exchange(m_firstStep, false) ? 0 : dt;
    m_elapsed += counted;
    return counted;
}

} // namespace engine
