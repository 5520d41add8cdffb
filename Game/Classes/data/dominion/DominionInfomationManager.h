#pragma once

#include "config/enums/ChatChannel.h"
#include "data/Manager.h"
#include "net/messages/dominionDetail.h"

#include <vector>

/// A territory's latest news, and when the player may share to the world and the league again. Both survive a soft
/// restart until the server sends them anew.
class DominionInfomationManager : public Manager<DominionInfomationManager> {
public:
    /// Asks for a territory's news, which opens the news dialog when it arrives.
    void reqDominionInfomaion(int dominionId);
    /// The manager itself, which holds the news.
    const DominionInfomationManager* getDominionInfo() const { return this; }
    const std::vector<DominionLatestInfo>& getNews() const { return m_news; }
    int getDominionId() const { return m_dominionId; }

    /// Starts a channel's cool-down after a share. Only the world and the league have one.
    void setSpeekTimeLimit(ChatChannel channel);
    /// Seconds until the next share; 0 or less when sharing is allowed.
    int getTalkLeftTime(ChatChannel channel) const;
    /// The same for shares of territories.
    void setDominitionSpeekTimeLimit(ChatChannel channel);
    int getDominionTalkLeftTime(ChatChannel channel) const;

    void revReqMsgBack(const char* frame);
    void revLoginSetSpeekTime(const char* frame);

private:
    struct ShareEnds {
        int world = 0;
        int league = 0;
    };

    void init() override;
    static void restart(ShareEnds& ends, ChatChannel channel);
    static int secondsLeft(const ShareEnds& ends, ChatChannel channel);

    std::vector<DominionLatestInfo> m_news;
    int m_dominionId = 0;
    /// Seconds of the monotonic clock.
    ShareEnds m_dominionShareEnds;
    ShareEnds m_shareEnds;
};
