/*
 * The main screen's setup, mode switches, counters, button lists and click handlers all end here.
 * Each body logs through UNBUILT() and returns, and the queries answer false. Nothing is carried
 * from one call to the next, so a switch such as enterEdit() has no effect on what a later call
 * does. The macro arrives through the dialog's header.
 */
#include "UI/city/main/CMainUI.h"

void CMainUI::initData()
{
    UNBUILT();
}

void CMainUI::updataAllAttr()
{
    UNBUILT();
}

void CMainUI::setEngryInfo()
{
    UNBUILT();
}

void CMainUI::showBattleValueEffect(int64_t)
{
    UNBUILT();
}

// There is no effect to take down, whether or not showBattleValueEffect() ran first.
void CMainUI::removeBattleValueEffect()
{
    UNBUILT();
}

void CMainUI::beforeEnterBigMap()
{
    UNBUILT();
}

void CMainUI::onEnterBigMap()
{
    UNBUILT();
}

// Neither callback is run or kept, so steps a caller puts in them do not happen through this call.
void CMainUI::enterMainCity(const Callback&, const Callback&)
{
    UNBUILT();
}

void CMainUI::onEnterCity()
{
    UNBUILT();
}

// False for every player, so a caller that asks first keeps the mall hidden.
bool CMainUI::isCanShowMall() const
{
    UNBUILT();
    return false;
}

void CMainUI::showMainUI()
{
    UNBUILT();
}

void CMainUI::closeMainUI()
{
    UNBUILT();
}

// No open or closed flag is flipped, so two clicks in a row do the same thing.
void CMainUI::onClickShowOrCloseMainUI()
{
    UNBUILT();
}

// The answer is false even straight after showNormalUI() or showMainUI(), since neither records a
// mode.
bool CMainUI::isNormainUIVisabal() const
{
    UNBUILT();
    return false;
}

void CMainUI::enterEdit()
{
    UNBUILT();
}

void CMainUI::endEdit()
{
    UNBUILT();
}

void CMainUI::showNormalUI()
{
    UNBUILT();
}

void CMainUI::showWorkers()
{
    UNBUILT();
}

void CMainUI::updateQueueInfo()
{
    UNBUILT();
}

// The count is dropped; updateQueueInfo() does not see it.
void CMainUI::setQueueCount(unsigned)
{
    UNBUILT();
}

void CMainUI::updateMarchQueueInfo(const MarchRows&)
{
    UNBUILT();
}

void CMainUI::updateBuildBuffInfo()
{
    UNBUILT();
}

void CMainUI::runOutQueueAction()
{
    UNBUILT();
}

void CMainUI::runOutMarchQueueAction()
{
    UNBUILT();
}

void CMainUI::updateSecondOpinionNum(int)
{
    UNBUILT();
}

void CMainUI::updateOpinionNum()
{
    UNBUILT();
}

void CMainUI::updateMailCount()
{
    UNBUILT();
}

void CMainUI::updateLeagueNumUI()
{
    UNBUILT();
}

void CMainUI::updateDailyActivityNum()
{
    UNBUILT();
}

void CMainUI::updateWorldTrendNum()
{
    UNBUILT();
}

void CMainUI::refreshActiveNum()
{
    UNBUILT();
}

// No seen mark is stored, so nothing survives this call.
void CMainUI::setChargeOfferSeen()
{
    UNBUILT();
}

void CMainUI::showMallEffect()
{
    UNBUILT();
}

void CMainUI::updateWatchTowerLayer()
{
    UNBUILT();
}

void CMainUI::updateWatchtowerInfo()
{
    UNBUILT();
}

void CMainUI::showWatchTowerEffect()
{
    UNBUILT();
}

void CMainUI::closeWatchTowerEffect()
{
    UNBUILT();
}

void CMainUI::closeRedNodeEffect()
{
    UNBUILT();
}

void CMainUI::updateOnlineReward()
{
    UNBUILT();
}

void CMainUI::onHelpDataChange()
{
    UNBUILT();
}

void CMainUI::onPlayerAttrChangeFireCD()
{
    UNBUILT();
}

void CMainUI::updateDailyActivity()
{
    UNBUILT();
}

void CMainUI::resetRightList()
{
    UNBUILT();
}

void CMainUI::dealMainShowButtonLogic()
{
    UNBUILT();
}

// Nothing is added to a list, so a repeated name cannot produce a second button, and
// resetRightList() has none to clear.
void CMainUI::addRightButton(const std::string&, bool)
{
    UNBUILT();
}

void CMainUI::initBottomButton(const std::vector<int>&)
{
    UNBUILT();
}

void CMainUI::addBottomButton(int, bool)
{
    UNBUILT();
}

void CMainUI::refreshBottomButton()
{
    UNBUILT();
}

void CMainUI::onMainTipEvent(int)
{
    UNBUILT();
}

void CMainUI::onTaskDataChanged()
{
    UNBUILT();
}

// False whatever onTaskDataChanged() was told before.
bool CMainUI::isNeedTaskTipEffect() const
{
    UNBUILT();
    return false;
}

void CMainUI::laskTouchTime(unsigned)
{
    UNBUILT();
}

void CMainUI::updateChatForAll()
{
    UNBUILT();
}

// The text widgets are not dereferenced, so null for either of them does no harm in this body.
void CMainUI::updateChat(const SSString&, const SSString&, const SSString&, engine::Text*, engine::Text*, ChatChannel,
                         engine::Color, int)
{
    UNBUILT();
}

void CMainUI::updateChatNum()
{
    UNBUILT();
}

void CMainUI::updateChatRed(bool)
{
    UNBUILT();
}

// The mail is neither kept nor freed here; ownership stays where it was.
void CMainUI::onNewMail(CMail*)
{
    UNBUILT();
}

void CMainUI::hideNewMailTip()
{
    UNBUILT();
}

void CMainUI::onMailEvent(E_MAIL_EVENT_TYPE)
{
    UNBUILT();
}

// This and the click handlers below take no arguments and open no dialog.
void CMainUI::onClickPlayerHead()
{
    UNBUILT();
}

void CMainUI::onClickPlayerBag()
{
    UNBUILT();
}

void CMainUI::onClickPlayerGuest()
{
    UNBUILT();
}

void CMainUI::onClickPlayerMail()
{
    UNBUILT();
}

void CMainUI::onClickPlayerUnion()
{
    UNBUILT();
}

void CMainUI::onClickPlayerMap()
{
    UNBUILT();
}

void CMainUI::onClickMoneyMall()
{
    UNBUILT();
}

void CMainUI::onClickPlayerMall()
{
    UNBUILT();
}

void CMainUI::onClickButtonGuest()
{
    UNBUILT();
}

void CMainUI::onClickWorldTrend()
{
    UNBUILT();
}

void CMainUI::onClickVip()
{
    UNBUILT();
}

void CMainUI::onClickRankUI()
{
    UNBUILT();
}

void CMainUI::onClickSetUI()
{
    UNBUILT();
}

void CMainUI::onClickWatchtowerUI()
{
    UNBUILT();
}

void CMainUI::onClickActivity()
{
    UNBUILT();
}

void CMainUI::onClickLeagueHelp()
{
    UNBUILT();
}

void CMainUI::onClickCityDurable()
{
    UNBUILT();
}

void CMainUI::onClickCityDef()
{
    UNBUILT();
}

void CMainUI::onClickDailyActivity()
{
    UNBUILT();
}

void CMainUI::onClickPve()
{
    UNBUILT();
}

void CMainUI::onClickQueue()
{
    UNBUILT();
}

void CMainUI::onClickMarchQueue()
{
    UNBUILT();
}

void CMainUI::onClickTaskQueue()
{
    UNBUILT();
}

void CMainUI::onClickBuildBuffQueue()
{
    UNBUILT();
}

void CMainUI::onClickAllButtonQueue()
{
    UNBUILT();
}

void CMainUI::onTaskTipLayerClicked()
{
    UNBUILT();
}

// Works alone: no tip is remembered from onMainTipEvent(), so there is none to act on.
void CMainUI::clickMainTip()
{
    UNBUILT();
}
