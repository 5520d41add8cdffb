/*
 * Tells the manager at most once that a batch's show has ended, however many copies share the
 * State.
 */
#include "playback/ShowReport.h"

#include "playback/VideoBattleManager.h"

ShowReport::ShowReport(uint8_t flag)
{
    if (flag == 0)
        return;
    // Made in place: a temporary State would report as it goes.
    m_state = std::make_shared<State>();
    m_state->batch = VideoBattleManager::singleton()->batchSerial();
}

void ShowReport::State::report()
{
    if (reported)
        return;
    // Set before the call, so a nested report returns early.
    reported = true;
    VideoBattleManager::singleton()->onMessageProgressEnd(batch);
}

void ShowReport::done() const
{
    if (m_state)
        m_state->report();
}

bool ShowReport::pending() const
{
    return m_state && !m_state->reported;
}
