#include "playback/events/ShowReport.h"

#include "Engine/core/SmallBlocks.h"
#include "playback/stage/VideoBattleManager.h"

ShowReport::ShowReport(uint8_t flag)
{
    if (flag == 0)
        return;
    // Made in place: a temporary State would report as it goes. A promise is made for most events, so it comes from
    // the block pool.
    m_state = std::allocate_shared<State>(engine::BlockAllocator<State>());
    m_state->batch = VideoBattleManager::singleton()->batchSerial();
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
