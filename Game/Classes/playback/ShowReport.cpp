#include "playback/ShowReport.h"

#include "playback/VideoBattleManager.h"

ShowReport::ShowReport(uint8_t flag)
{
    if (flag != 0)
        m_state = std::make_shared<State>(State{VideoBattleManager::singleton()->batchSerial(), false});
}

void ShowReport::State::report()
{
    if (reported)
        return;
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
