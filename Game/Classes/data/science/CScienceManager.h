#pragma once

#include "Engine/core/Geometry.h"
#include "base/CallbackList.h"
#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"
#include "data/player/ILogicState.h"

#include <map>

enum class ScienceAction : int8_t;
struct CMSG_SCIENCE_ACTION_RETURN;
struct CMSG_SCIENCE_INFO;

struct Client_Science_Info {
    int scienceId = 0;
    int level = 0;
};

struct ScienceState {
    /// The research being studied; 0 for none.
    int currentId = 0;
    /// Its level so far: the study leads to the next one.
    int currentLevel = 0;
    /// The seconds that were left when the server last told.
    int duration = 0;
    /// The research studied last; it outlives the study.
    int lastId = 0;
    std::map<int, Client_Science_Info> learned;
};

/// The player's research: the levels learned, and the one study that runs at a time.
class CScienceManager : public Manager<CScienceManager>,
                        public ILogicState,
                        public IGameReloaded,
                        public INotifyMsgListioner {
public:
    CScienceManager() : INotifyMsgListioner(NoticeKind::Research) {}

    /// Never null.
    const ScienceState* getAllScienceInfo() const { return &m_state; }
    int getScienceLvBySkillByID(int scienceId) const;
    /// The seconds left.
    int getEndingTime() const;
    /// False once the time is over, even before the server has confirmed the end.
    bool isResearchScienceNow() const { return m_state.currentId > 0 && getEndingTime() > 0; }

    /// Called after the reply to any research request.
    void bindScienceActionBack(const CallbackOwner* owner, std::function<void(ScienceAction)> callback);
    void unBindScienceActionBack(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    /// Asks for the next level. With gold it is learned at once.
    void sendStudy(int scienceId, bool withGold = false);
    /// A study found running at login has no finish timer: the screens that see its time run out call this.
    void sendMsgCompleteByTimeOver();
    void sendItemSpeedUp(int itemId, int count);
    void sendGoldSpeedUp();
    void sendMsgToCancelScienceResearch();
    /// Has the next reply open the item speed-up dialog.
    void setReseachBeSpeed(bool speedUp) { m_speedUpAfterReply = speedUp; }
    bool getReseachBeSpeed() const { return m_speedUpAfterReply; }

    /// Where the research tree was scrolled to. A position with a y of 0 is ignored.
    void setListViewRecordPostion(engine::Vec2 position);
    engine::Vec2 getListViewRecordPosition() const { return m_listPosition; }

    void setEndingTime(int seconds);
    /// Starts the finish timer, for durations from a second to two days.
    void runTimeOverSendMsg(int seconds);
    void msgToNotify();
    /// Forgets the running study.
    void ClearUpgradeData();
    void showReserchCompleteTip(int scienceId) const;
    void showCancelResearchTip(int scienceId) const;

    LogicStateType getType() const override { return LogicStateType::Research; }
    void calculateState() override;
    void OnGameReloaded() override;

private:
    void init() override;
    void onRevServerScienceInfo(const CMSG_SCIENCE_INFO& message);
    void onRevServerActionBack(const CMSG_SCIENCE_ACTION_RETURN& reply);
    void applyAction(const CMSG_SCIENCE_ACTION_RETURN& reply);
    void updateRunningResearch(const CMSG_SCIENCE_ACTION_RETURN& reply);
    void endResearch(const CMSG_SCIENCE_ACTION_RETURN& reply);

    ScienceState m_state;
    int m_endTime = 0;
    DelayCallerPtr m_finishCall;
    CallbackList<ScienceAction> m_callbacks;
    engine::Vec2 m_listPosition;
    bool m_speedUpAfterReply = false;
};
