/*
 * Requests a territory's latest news, keeps the reply and shows it, and tracks when the player may
 * share again. Ordinary shares and shares of territories have separate end times, but both go
 * through the same two static helpers. The ends are absolute seconds on the SSTimer clock, so the
 * time left is worked out when asked for and nothing has to tick. The server's cool-down message
 * sets the ordinary ends only.
 */
#include "data/dominion/DominionInfomationManager.h"

#include "UI/dominion/news/DominionInfomationUI.h"
#include "base/ClampToInt.h"
#include "base/Countdown.h"
#include "base/SSTimer.h"
#include "config/settings/CGlobalConfig.h"
#include "net/MessageSubject.h"

void DominionInfomationManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(CMSG_DOMINION_LATEST_RETURN::kId, this, [this](const char* frame) { revReqMsgBack(frame); });
    hub->registerListener(CMSG_SHARE_COOL_DOWN::kId, this, [this](const char* frame) { revLoginSetSpeekTime(frame); });
}

void DominionInfomationManager::reqDominionInfomaion(int dominionId)
{
    // The reply handler stores only the news, so this remembers which territory was asked for
    // last.
    m_dominionId = dominionId;
    CMSG_DOMINION_LATEST_REQUEST request;
    request.dominionId = static_cast<uint16_t>(dominionId);
    sendMessage(request);
}

void DominionInfomationManager::restart(ShareEnds& ends, ChatChannel channel)
{
    const auto& coolDowns = CGlobalConfig::singleton()->ShareCd;
    if (channel == ChatChannel::League)
        ends.league = endAfterSeconds(coolDowns.share_union_cd);
    else if (channel == ChatChannel::World)
        ends.world = endAfterSeconds(coolDowns.share_rurerev_cd);
}

int DominionInfomationManager::secondsLeft(const ShareEnds& ends, ChatChannel channel)
{
    // A share's end already past reads as the seconds since it, below 0, as the chat's rules count them; only the
    // difference is cut to an int's range.
    const int64_t now = SSTimer::getTimeCountSEC();
    // With an end of 100 and a clock at 130 this gives -30, which allows sharing, as does an end
    // still at its initial 0.
    if (channel == ChatChannel::League)
        return clampToInt(int64_t{ends.league} - now);
    if (channel == ChatChannel::World)
        return clampToInt(int64_t{ends.world} - now);
    // The other channels have no cool-down.
    return 0;
}

void DominionInfomationManager::setSpeekTimeLimit(ChatChannel channel)
{
    restart(m_shareEnds, channel);
}

int DominionInfomationManager::getTalkLeftTime(ChatChannel channel) const
{
    return secondsLeft(m_shareEnds, channel);
}

void DominionInfomationManager::setDominitionSpeekTimeLimit(ChatChannel channel)
{
    restart(m_dominionShareEnds, channel);
}

int DominionInfomationManager::getDominionTalkLeftTime(ChatChannel channel) const
{
    return secondsLeft(m_dominionShareEnds, channel);
}

void DominionInfomationManager::revReqMsgBack(const char* frame)
{
    if (!frame)
        return;
    m_news = CMSG_DOMINION_LATEST_RETURN::fromFrame(frame).news;
    // An open dialog keeps the list that it was built with.
    DominionInfomationUI::showUI(false);
}

void DominionInfomationManager::revLoginSetSpeekTime(const char* frame)
{
    if (!frame)
        return;
    const CMSG_SHARE_COOL_DOWN message = CMSG_SHARE_COOL_DOWN::fromFrame(frame);
    // Both ends count from this one reading, and the sums are made in 64 bits so that they cannot
    // overflow before the clamp.
    const int now = SSTimer::getTimeCountSEC();
    // A cool-down past the clock's range ends at its last second.
    m_shareEnds.world = clampToInt(int64_t{now} + message.worldSeconds);
    m_shareEnds.league = clampToInt(int64_t{now} + message.leagueSeconds);
}
