/*
 * Mirrors the player's research as the server reports it and asks the server for each change. The
 * full state replaces everything, while each action reply either updates the running study or ends
 * it; requests themselves alter nothing here. The end of the study is kept as a local time, from
 * which the remaining seconds, the notices and the finish timer are derived. Learned levels reach
 * the player's attributes through calculateState, so onChange follows when they are replaced.
 */
#include "data/science/CScienceManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "config/display/CImagePathConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"
#include "data/notify/NotifyMessage.h"
#include "data/player/CLogicStateManager.h"
#include "net/MessageSubject.h"
#include "net/messages/science.h"

namespace {

/// The finish timer is armed only for studies up to two days long; longer ones are finished by the screens that
/// see their time run out.
constexpr int kLongestTimedStudy = 172'800;
constexpr float kTipSeconds = 2.0f;

// Level rows are looked up by category as well as by id, so the research itself has to be found
// first. Callers must expect null for an unknown research.
const Science_Lv_Info* levelRow(int scienceId, int level)
{
    const ScienceConfig* table = ScienceConfig::singleton();
    const Science_Info* science = table->getScienceInfoByScienceId(scienceId);
    return science ? table->getScienceLvInfo(science->category(), scienceId, level) : nullptr;
}

void refreshResearchDisplays()
{
    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::Research);
    CMainTips::singleton()->refreshEvent();
}

} // namespace

void CScienceManager::init()
{
    // No study is running until the server's state arrives.
    m_endTime = 0;
    CLogicStateManager::singleton()->addLogicState(this);
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CScienceManager::onRevServerScienceInfo);
    hub->registerListener(this, &CScienceManager::onRevServerActionBack);
    // Created here, so init has to run before anything that starts or pauses the timer,
    // OnGameReloaded and endResearch included.
    m_finishCall = DelayCaller::create([](int) { CScienceManager::singleton()->sendMsgCompleteByTimeOver(); });
}

void CScienceManager::OnGameReloaded()
{
    // The research stays until the next login's state replaces it; only the timer goes with the old session.
    m_finishCall->pause();
}

// Looks up without inserting, so asking about a research that is not learned gives 0 and adds no
// entry for calculateState to walk through.
int CScienceManager::getScienceLvBySkillByID(int scienceId) const
{
    const auto found = m_state.learned.find(scienceId);
    return found != m_state.learned.end() ? found->second.level : 0;
}

// An end time of 0 stands for no study and is answered directly, not measured against the clock.
int CScienceManager::getEndingTime() const
{
    return m_endTime == 0 ? 0 : secondsUntil(m_endTime);
}

void CScienceManager::bindScienceActionBack(const CallbackOwner* owner, std::function<void(ScienceAction)> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

// Ids travel as 16-bit numbers. The running study is not touched here: it changes when the reply
// reaches applyAction.
void CScienceManager::sendStudy(int scienceId, bool withGold)
{
    if (withGold) {
        CMSG_SCIENCE_GOLD_STUDY_REQUEST request;
        request.scienceId = static_cast<int16_t>(scienceId);
        sendMessage(request);
    } else {
        CMSG_SCIENCE_NORMAL_STUDY_REQUEST request;
        request.scienceId = static_cast<int16_t>(scienceId);
        sendMessage(request);
    }
}

// Only tells the server that the time is up. The level is raised and the study cleared when the
// reply comes, so a screen calling this must not assume that the research is learned yet.
void CScienceManager::sendMsgCompleteByTimeOver()
{
    sendMessage(CMSG_SCIENCE_UPGRADE_OVER{});
}

void CScienceManager::sendItemSpeedUp(int itemId, int count)
{
    CMSG_SCIENCE_ITEM_SPEED request;
    request.itemId = itemId;
    request.count = count;
    sendMessage(request);
}

void CScienceManager::sendGoldSpeedUp()
{
    sendMessage(CMSG_SCIENCE_GOLD_SPEED{});
}

void CScienceManager::sendMsgToCancelScienceResearch()
{
    sendMessage(CMSG_SCIENCE_CANCEL_STUDY_REQUEST{});
}

void CScienceManager::setListViewRecordPostion(engine::Vec2 position)
{
    if (position.y != 0)
        m_listPosition = position;
}

// Moves the end and its notice only; the finish timer and the duration in the state keep their
// values.
void CScienceManager::setEndingTime(int seconds)
{
    m_endTime = endAfterSeconds(seconds);
    if (m_state.currentId >= 1)
        msgToNotify();
}

// The upper limit also keeps the milliseconds within an int: 172,800 seconds are 172,800,000 ms,
// well below 2,147,483,647.
void CScienceManager::runTimeOverSendMsg(int seconds)
{
    if (seconds < 1 || seconds > kLongestTimedStudy)
        return;
    // Stops the earlier countdown, so that a shortened study is not followed by a second
    // completion request at its old end.
    m_finishCall->pause();
    m_finishCall->start(seconds * 1000);
}

// Needs the current id and m_endTime to be set already. The entry is keyed by research, so a new
// end for the same study overwrites the old one.
void CScienceManager::msgToNotify()
{
    if (m_state.currentId < 1)
        return;
    // The notices are planned from the seconds left, not from the local clock's reading.
    noticeEntries[m_state.currentId] = getEndingTime();
    NotifyMessage::singleton()->onNotifyChanged(NoticeKind::Research);
}

void CScienceManager::ClearUpgradeData()
{
    // The id is the key of the notice and must still be there at this point; resetting it first
    // would leave the notice of an ended study behind.
    if (noticeEntries.erase(m_state.currentId) != 0)
        NotifyMessage::singleton()->onNotifyChanged(NoticeKind::Research);
    m_endTime = 0;
    m_state.currentId = 0;
    m_state.currentLevel = 0;
    m_state.duration = 0;
}

// Contributes one effect id for each learned research, that of the level reached; lower levels are
// not added. A level without a row in the tables contributes nothing.
void CScienceManager::calculateState()
{
    std::vector<int>& effectIds = getClearVec();
    for (const auto& [scienceId, learned] : m_state.learned) {
        if (const Science_Lv_Info* row = levelRow(scienceId, learned.level))
            effectIds.push_back(row->EffectID);
    }
}

void CScienceManager::onRevServerScienceInfo(const CMSG_SCIENCE_INFO& message)
{
    m_listPosition = {};
    m_state.currentId = message.currentId;
    m_state.duration = message.remainingSeconds;
    m_state.lastId = message.lastId;
    m_state.learned.clear();
    for (const MSG_SCIENCE_INFO& entry : message.learned)
        m_state.learned[entry.scienceId] = {entry.scienceId, entry.level};
    // A study of a research not learned yet starts from level 0.
    m_state.currentLevel = getScienceLvBySkillByID(m_state.currentId);
    onChange();

    m_endTime = endAfterSeconds(message.remainingSeconds);
    // The state replaces whatever was announced before, an ended study included.
    noticeEntries.clear();
    // Taken from m_endTime, which therefore has to be set before the notices are filled.
    if (m_state.currentId >= 1)
        noticeEntries[m_state.currentId] = getEndingTime();
    NotifyMessage::singleton()->onNotifyChanged(NoticeKind::Research);
    refreshResearchDisplays();
}

// Serves a new study as well as a shortened one. If help cuts 3,600 seconds to 3,000, the end, the
// notice and the timer all move to the new time. The id and the end come before msgToNotify, which
// reads both.
void CScienceManager::updateRunningResearch(const CMSG_SCIENCE_ACTION_RETURN& reply)
{
    m_state.currentId = reply.scienceId;
    m_state.currentLevel = reply.level;
    m_state.duration = reply.remainingSeconds;
    m_state.lastId = reply.lastId;
    m_endTime = endAfterSeconds(reply.remainingSeconds);
    msgToNotify();
    runTimeOverSendMsg(reply.remainingSeconds);
}

// Used for cancelled studies too, so the level is taken from the reply and not counted up here.
void CScienceManager::endResearch(const CMSG_SCIENCE_ACTION_RETURN& reply)
{
    m_state.learned[reply.scienceId] = {reply.scienceId, reply.level};
    m_state.lastId = reply.lastId;
    ClearUpgradeData();
    // Without this the timer would still ask the server to complete a study that is over.
    m_finishCall->pause();
}

void CScienceManager::applyAction(const CMSG_SCIENCE_ACTION_RETURN& reply)
{
    // Captures the reply by reference, which is sound because it is called only while applyAction
    // runs. It shows nothing without a level row or an open main screen.
    const auto showPower = [&reply] {
        const Science_Lv_Info* row = levelRow(reply.scienceId, reply.level);
        CMainUI* mainScreen = CMainUI::_getDialog();
        if (row && mainScreen)
            mainScreen->showBattleValueEffect(row->Power);
    };

    switch (reply.action) {
    case ScienceAction::Started:
        updateRunningResearch(reply);
        refreshResearchDisplays();
        break;
    case ScienceAction::LearnedAtOnce:
    case ScienceAction::Finished:
        endResearch(reply);
        // The study is gone, so a dialog that offers to shorten it is closed; after SpedUp and
        // Helped it is merely updated, as the study goes on.
        if (CItemSpeedUpUI* speedUp = CItemSpeedUpUI::_getDialog())
            speedUp->destoryCloseUI(itemSpeedUpType::Research, 0);
        refreshResearchDisplays();
        onChange();
        showReserchCompleteTip(reply.scienceId);
        showPower();
        break;
    case ScienceAction::Cancelled:
    case ScienceAction::FinishedWithGold:
        endResearch(reply);
        onChange();
        refreshResearchDisplays();
        // Both cases end the study, but a cancelled one gained no level, so it gets its own tip
        // and no power effect.
        if (reply.action == ScienceAction::Cancelled) {
            showCancelResearchTip(reply.scienceId);
        } else {
            showReserchCompleteTip(reply.scienceId);
            showPower();
        }
        break;
    case ScienceAction::SpedUp:
    case ScienceAction::Helped:
        updateRunningResearch(reply);
        if (CItemSpeedUpUI* speedUp = CItemSpeedUpUI::_getDialog())
            speedUp->updateUI(itemSpeedUpType::Research, 0, false);
        refreshResearchDisplays();
        break;
    // An unknown action leaves the state alone, yet onRevServerActionBack still tells the bound
    // callbacks about it.
    default:
        break;
    }
}

// The reply is applied first, so that the dialog, the main screen and the callbacks see the new
// state. The speed-up wish holds for one reply, whatever its action.
void CScienceManager::onRevServerActionBack(const CMSG_SCIENCE_ACTION_RETURN& reply)
{
    applyAction(reply);
    if (m_speedUpAfterReply) {
        CItemSpeedUpUI::showUI(false, {0, false, itemSpeedUpType::Research, nullptr});
        m_speedUpAfterReply = false;
    }
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->showWorkers();
    m_callbacks.notify(reply.action);
}

void CScienceManager::showReserchCompleteTip(int scienceId) const
{
    const Science_Info* science = ScienceConfig::singleton()->getScienceInfoByScienceId(scienceId);
    if (!science)
        return;
    TextConfigManager* texts = TextConfigManager::singleton();
    const std::string& image = CImagePathConfig::singleton()->getPath("build_btn_10");
    const SSString title = texts->getText("build_note_study_title");
    const SSString body = texts->getConfig("build_note_study_text").filled(texts->getText(science->Tid));
    // The title and the body are passed by address and live only until this method returns.
    CSystemTip::show({image.c_str(), &title, &body, kTipSeconds});
}

void CScienceManager::showCancelResearchTip(int scienceId) const
{
    const Science_Info* science = ScienceConfig::singleton()->getScienceInfoByScienceId(scienceId);
    if (!science)
        return;
    // The figure comes from the research's own row, not from a level row, so it does not vary with
    // the level reached.
    CHelpUI::showUI(false, {.keys = "tip_queue_cancelled", .arguments = {SSString(FormateNumber(science->Return))}});
}
