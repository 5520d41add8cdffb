/*
 * Stores the published switches behind plain setters and getters; none of them acts on a change,
 * so readers must ask again after a new list. Several accessors are named differently from the
 * field they reach, and the field tells what the switch governs.
 */
#pragma once

#include <cstdint>
#include <string>

/// The switches and the maintenance window that the operators publish with the server list. A value lasts until a
/// later list overwrites it.
class CGlobalControl {
public:
    // The pointer holds until the registered deletion runs, so ask for it again instead of keeping
    // it.
    static CGlobalControl* singleton();

    void setCashShowFlag(bool on) { m_cashShown = on; }
    bool getCashShowFlag() const { return m_cashShown; }
    // Governs the rating quest; its reward has a switch of its own, setTaskGiftFlag.
    void setShowGooglePraise(bool on) { m_ratingQuestShown = on; }
    bool getShowGooglePraise() const { return m_ratingQuestShown; }
    void setOfferShowFlag(bool on) { m_offerShown = on; }
    bool getOfferShowFlag() const { return m_offerShown; }
    void setTutorialFlag(bool on) { m_tutorialEnabled = on; }
    bool getTutorialFlag() const { return m_tutorialEnabled; }
    void setLinkShowFlag(bool on) { m_linkShown = on; }
    bool getLinkShowFlag() const { return m_linkShown; }
    void setEventShowFlag(bool on) { m_eventsPageShown = on; }
    bool getEventShowFlag() const { return m_eventsPageShown; }
    // Kept as the switch for statistics, not for the login.
    void setLoginShowFlag(bool on) { m_statisticsEnabled = on; }
    bool getLoginShowFlag() const { return m_statisticsEnabled; }
    void setBulletinShowFlag(bool on) { m_bulletinShown = on; }
    bool getBulletinShowFlag() const { return m_bulletinShown; }
    // Governs the like quest, while setFbGiftFlag governs its reward.
    void setFbLikeShowFlag(bool on) { m_likeQuestShown = on; }
    bool getFbLikeShowFlag() const { return m_likeQuestShown; }
    // Stands for the event centre, apart from the events page of setEventShowFlag.
    void setActiveFlag(bool on) { m_eventCentreShown = on; }
    bool getActiveFlag() const { return m_eventCentreShown; }
    void setTaskGiftFlag(bool on) { m_ratingRewardShown = on; }
    bool getTaskGiftFlag() const { return m_ratingRewardShown; }
    void setFbGiftFlag(bool on) { m_likeRewardShown = on; }
    bool getFbGiftFlag() const { return m_likeRewardShown; }
    void setEventTipFlag(int tip) { m_eventTip = tip; }
    int getEventTipFlag() const { return m_eventTip; }

    /// Both in the form "2016-07-01 08:30:00".
    void setMaintainStartTime(std::string time) { m_maintainStartTime = std::move(time); }
    // Stored unchecked; a malformed text shows only when getMaintainEndTimeInt parses it.
    void setMaintainEndTime(std::string time) { m_maintainEndTime = std::move(time); }
    /// The end, read as local time, in seconds since the epoch; 0 when it has another form.
    int64_t getMaintainEndTimeInt() const;

private:
    bool m_cashShown = false;
    bool m_ratingQuestShown = false;
    bool m_offerShown = false;
    // The one switch that starts on, so the tutorial runs until a list turns it off.
    bool m_tutorialEnabled = true;
    bool m_linkShown = false;
    bool m_eventsPageShown = false;
    bool m_statisticsEnabled = false;
    bool m_bulletinShown = false;
    bool m_likeQuestShown = false;
    bool m_eventCentreShown = false;
    bool m_ratingRewardShown = false;
    bool m_likeRewardShown = false;
    int m_eventTip = 0;
    std::string m_maintainStartTime;
    std::string m_maintainEndTime;
};
