#pragma once

#include "Engine/core/Color.h"
#include "unbuilt/UnbuiltDialog.h"

#include <map>
#include <memory>

class CMail;
class SSString;
enum class ChatChannel : int32_t;
enum class E_MAIL_EVENT_TYPE : int32_t;

/// The main screen: resource bar, queues, buttons and chat strip, over the city or the world map.
/// Callers go through `_getDialog()`, which is null until the game has loaded.
class CMainUI : public UnbuiltDialog<CMainUI> {
public:
    using Callback = std::function<void()>;
    using MarchRows = std::map<uint16_t, engine::Widget*>;

    static constexpr const char* SC_CCB_FILE_PATH = "ui/main.csb";
    static constexpr int QUEST_EFFECT_ID = 1095;

    // The lord
    void initData();
    void updataAllAttr();
    /// Shows the lord's level, which is the town hall's.
    void setEngryInfo();
    /// Counts the battle power up to its present value, which already includes `change`.
    void showBattleValueEffect(int64_t change);
    void removeBattleValueEffect();

    // Between the city and the world map
    void beforeEnterBigMap();
    void onEnterBigMap();
    /// Runs `first` once the city is there, and `then` when the clouds have gone. In the city `then` is dropped.
    void enterMainCity(const Callback& first, const Callback& then = {});
    void onEnterCity();
    bool isCanShowMall() const;

    // Showing and hiding the screen's controls
    void showMainUI();
    void closeMainUI();
    void onClickShowOrCloseMainUI();
    bool isNormainUIVisabal() const;
    /// While buildings are being moved, a save bar stands in for all other controls.
    void enterEdit();
    void endEdit();
    void showNormalUI();

    // Queues, marches and boosts
    /// Refills the queue rows and recounts the jobs that wait for a tap.
    void showWorkers();
    void updateQueueInfo();
    void setQueueCount(unsigned count);
    void updateMarchQueueInfo(const MarchRows& rows);
    void updateBuildBuffInfo();
    void runOutQueueAction();
    void runOutMarchQueueAction();

    // Badges
    void updateSecondOpinionNum(int readyHeroes);
    void updateOpinionNum();
    void updateMailCount();
    void updateLeagueNumUI();
    void updateDailyActivityNum();
    void updateWorldTrendNum();
    void refreshActiveNum();
    /// From now on the events button stays, whatever the top-up offer has waiting.
    void setChargeOfferSeen();
    void showMallEffect();

    // The side buttons
    void updateWatchTowerLayer();
    void updateWatchtowerInfo();
    void showWatchTowerEffect();
    void closeWatchTowerEffect();
    void closeRedNodeEffect();
    void updateOnlineReward();
    void onHelpDataChange();
    void onPlayerAttrChangeFireCD();
    void updateDailyActivity();
    void resetRightList();
    void dealMainShowButtonLogic();
    void addRightButton(const std::string& name, bool show);

    // The bottom bar; ids are those of BottomButton
    void initBottomButton(const std::vector<int>& ids);
    void addBottomButton(int id, bool turnPage);
    void refreshBottomButton();

    // The tip strip: a warning or the recommended quest
    void onMainTipEvent(int event);
    void onTaskDataChanged();
    bool isNeedTaskTipEffect() const;
    /// Points at the recommended quest once the player has been idle long enough.
    void laskTouchTime(unsigned idleMilliseconds);

    // Chat and mail
    void updateChatForAll();
    /// Fills a line of a chat preview, which may be another screen's.
    void updateChat(const SSString& league, const SSString& sender, const SSString& text, engine::Text* nameText,
                    engine::Text* lineText, ChatChannel channel, engine::Color color, int kind);
    void updateChatNum();
    void updateChatRed(bool on);
    void onNewMail(CMail* mail);
    void hideNewMailTip();
    void onMailEvent(E_MAIL_EVENT_TYPE event);

    // Buttons
    void onClickPlayerHead();
    void onClickPlayerBag();
    void onClickPlayerGuest();
    void onClickPlayerMail();
    void onClickPlayerUnion();
    void onClickPlayerMap();
    void onClickMoneyMall();
    void onClickPlayerMall();
    void onClickButtonGuest();
    void onClickWorldTrend();
    void onClickVip();
    void onClickRankUI();
    void onClickSetUI();
    void onClickWatchtowerUI();
    void onClickActivity();
    void onClickLeagueHelp();
    void onClickCityDurable();
    void onClickCityDef();
    void onClickDailyActivity();
    void onClickPve();
    void onClickQueue();
    void onClickMarchQueue();
    void onClickTaskQueue();
    void onClickBuildBuffQueue();
    void onClickAllButtonQueue();
    void onTaskTipLayerClicked();
    void clickMainTip();

    // Changes that the screen may be told of, and has nothing to show for
    void updateChat(ChatChannel) {}
    void setVipInfo(int) {}
    void setLordsName() {}
    void updateActivityFun() {}
    void updateLeagueButton() {}
    void updateWorldButton() {}
    void earthEffect() {}
    void worldTrendEffect() {}
    void initRunEffect() {}
    void onPlayerAttrChangeFood() {}
    void onPlayerAttrChangeWood() {}
    void onPlayerAttrChangeIronMine() {}
};
