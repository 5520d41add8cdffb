/*
 * Draws the phase on widgets that a subclass has bound beforehand, each of which may be null. The
 * schedule gives the seconds left at the server time, and that one number drives the countdown,
 * the moving bar and the timer for the next drawing.
 */
#include "UI/league/war/LeagueDominionWarActivityBaseInfo.h"

#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "base/SSTimer.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/text/TextConfigManager.h"

void LeagueDominionWarActivityBaseInfo::refreshInfo(engine::Node* host)
{
    const LeagueWarConfigManager* war = LeagueWarConfigManager::singleton();
    uint32_t left = 0;
    const bool battle = war->getActiveRemainTime(SSTimer::getServerTime(), left);
    if (m_phaseTime) {
        const char* textId = battle ? "guild_dominion_help_activity_1" : "guild_dominion_help_activity_2";
        m_phaseTime->stopAllActions();
        setText(m_phaseTime, textId, "");
        m_phaseTime->runAction(CTimeTextCounterAction::create(TextConfigManager::singleton()->getText(textId),
                                                              static_cast<int>(left), 0, 3));
    }
    // Both bars stop first, or the one that ran in the last phase would keep moving over the fixed
    // value set below.
    for (engine::LoadingBar* bar : {m_battleBar, m_peaceBar})
        if (bar)
            bar->stopAllActions();
    const auto moving = [left](engine::LoadingBar* bar, int length) {
        if (!bar)
            return;
        // The share already passed: with 900 of 3600 seconds left the bar starts at 100 - 25 = 75
        // and fills in those 900 seconds. A length of 0 gives a full bar instead of a division by
        // zero.
        const float from =
            length > 0 ? 100.0f - static_cast<float>(left) * 100.0f / static_cast<float>(length) : 100.0f;
        bar->runAction(CLoadingBarProgressAction::create(from, 100, left));
    };
    if (battle) {
        moving(m_battleBar, war->cycle.activeLength);
        setProgress(m_peaceBar, 0);
    } else {
        // A battle that is over leaves its bar full, while during a battle the other bar is empty,
        // so the two read as one line with the battle first.
        setProgress(m_battleBar, 100);
        moving(m_peaceBar, war->cycle.restLength);
    }
    // One second past the end, so that the next drawing falls in the new phase. Without a host the
    // display is drawn once and does not renew itself.
    if (host)
        host->scheduleOnce("refresh", static_cast<double>(left) + 1, [this, host] { refreshInfo(host); });
}
