#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "app/load/IGameLoadListener.h"
#include "data/league/LeagueHelpDataListener.h"
#include "data/mail/IMailEventListener.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CMail;
class COnlineReward;
class IEffect;
class SSString;
enum class ChatChannel : int32_t;
enum class E_MAIL_EVENT_TYPE : int32_t;

/// The side buttons of the right list, in the order in which they take its places.
enum class MainShowButton { WatchTower = 0, OnlineReward = 1, LeagueHelp = 2, CityFire = 3, DailyActivity = 4 };

/// The buttons of the bottom bar. Only the bag and the settings are there from the start; the tutorial adds the rest.
enum class BottomButton {
    Heroes = 0,
    Tasks = 1,
    Bag = 2,
    Mail = 3,
    League = 4,
    Wall = 5,
    Vip = 6,
    Rankings = 7,
    Settings = 8
};

/// The main screen: resource bar, queues, buttons and chat strip, over the city or the world map.
/// Callers go through `_getDialog()`, which is null until the game has loaded. The class is split by concern:
/// CMainUI.cpp (frame, bindings, buttons), CMainUIQueues.cpp (displays and the city/map switch) and
/// CMainUICounters.cpp (badges, side list, bottom bar and sliding panels).
class CMainUI : public IUniqueDialog<CMainUI>,
                public LeagueHelpDataListener,
                public IMailEventListener,
                public IGameLoadListener {
public:
    using Callback = std::function<void()>;
    using MarchRows = std::map<uint16_t, engine::Widget*>;

    static constexpr const char* SC_CCB_FILE_PATH = "ui/main.csb";
    static constexpr int QUEST_EFFECT_ID = 1095;
    /// The town hall's main-tip event that stands for "no tip".
    static constexpr int kNoMainTip = 12;
    static constexpr int kBottomPageSize = 5;

    CMainUI();
    ~CMainUI() override;

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }
    UILevel getUILevel() const override { return UILevel::MainScreen; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;
    void setVisible(bool visible) override;

    // The lord
    void initData();
    void updataAllAttr();
    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    /// Shows a change rising over the label of a resource or of the battle power.
    void onMainPlayerAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue) override;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;
    void onMainPlayerNameChange() override {}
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
    void clearSound();
    bool isOnWorldMap() const { return m_onWorldMap; }

    // Showing and hiding the screen's controls
    void showMainUI();
    void closeMainUI();
    void onClickShowOrCloseMainUI();
    bool isNormainUIVisabal() const;
    /// Whether the march panel is slid out, or on its way out.
    bool isMarchPanelOut() const { return m_marchOut; }
    /// The part of the screen, in world space, that the top bar, the panels along the bottom, the columns of side
    /// buttons and what stands along the left edge leave free.
    engine::Rect getUncoveredArea() const;
    /// Where the march and work panels stand once slid out from the left edge, in world space: the rows they show
    /// there, including those still on their way out. Empty while both are in.
    engine::Rect getSlidOutPanelsBox() const;
    /// Where the city boosts' button stands at the left edge, in world space; empty while it is hidden.
    engine::Rect getBoostButtonBox() const;
    /// Adds the world boxes of the side buttons, of the tabs that slide the march and work panels, of the rows they
    /// show once out and of the chat, which stand over the world map and which its name plates keep from.
    void addBoxesOverTheMap(std::vector<engine::Rect>& boxes) const;
    /// While buildings are being moved, a save bar stands in for all other controls.
    void enterEdit();
    void endEdit();
    /// Puts every building back where it stood and sends nothing; the back key does the same.
    void cancelEdit();
    void showNormalUI();

    // Queues, marches and boosts
    /// Refills the queue rows and recounts the jobs that wait for a tap.
    void showWorkers();
    void updateQueueInfo();
    void setQueueCount(unsigned count);
    /// Shows the rows of the given queues in the march panel, in their keys' order; the empty row for none.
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
    void showMallEffect();

    // The side buttons
    void updateWatchTowerLayer();
    void updateWatchtowerInfo();
    void showWatchTowerEffect();
    void closeWatchTowerEffect();
    void closeRedNodeEffect();
    void updateOnlineReward();
    void onHelpDataChange() override;
    void onPlayerAttrChangeFireCD();
    void updateDailyActivity();
    void onComplete() override;
    void resetRightList();
    void dealMainShowButtonLogic();
    void addRightButton(const std::string& name, bool show);

    // The bottom bar; ids are those of BottomButton
    void initBottomButton(const std::vector<int>& ids);
    void addBottomButton(int id, bool turnPage);
    /// Adds several bottom buttons and builds the bar once; `turnPage` turns it to the page of the last.
    void addBottomButtons(const std::vector<int>& ids, bool turnPage);
    void refreshBottomButton();
    bool hasBottomButton(BottomButton id) const { return m_bottomIds.contains(static_cast<int>(id)); }

    // The tip strip: a warning or the recommended quest
    void onMainTipEvent(int event);
    void refreshMainTip();
    void onTaskDataChanged();
    bool isNeedTaskTipEffect() const;
    /// Points at the recommended quest once the player has been idle long enough.
    void laskTouchTime(unsigned idleMilliseconds);

    // Chat and mail
    void updateChatForAll();
    /// Fills a line of a chat preview, which may be another screen's.
    static void updateChat(const SSString& league, const SSString& sender, const SSString& text, engine::Text* nameText,
                           engine::Text* lineText, ChatChannel channel, engine::Color color, int kind);
    void updateChatNum();
    void updateChatRed(bool on);
    void onNewMail(CMail* mail);
    void hideNewMailTip();
    void onMailEvent(E_MAIL_EVENT_TYPE event) override;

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
    void onClickChat();
    void onClickNewBieCharge();
    void onClickQueue();
    void onClickMarchQueue();
    void onClickTaskQueue();
    /// The quest tip's arrow that slides it away, which leaves it out while a guide points at it.
    void onClickTaskTipAway();
    void onClickBuildBuffQueue();
    /// Closes the list of the city's boosts when it is open.
    void closeBoostList();
    /// Slides the work and march panels in when they are out.
    void slidePanelsIn();
    void onClickAllButtonQueue();
    void onTaskTipLayerClicked();
    /// The tip's Go and Claim, which are taps on the tip.
    void onTaskTipButtonClicked();
    void clickMainTip();

    // Changes that the screen may be told of, and has nothing to show for
    void updateChat(ChatChannel) {}
    void setVipInfo(int) {}
    void setLordsName();
    void updateActivityFun() {}
    void updateLeagueButton() {}
    void updateWorldButton() {}
    void earthEffect() {}
    void worldTrendEffect() {}
    void initRunEffect() {}
    void onPlayerAttrChangeFood() {}
    void onPlayerAttrChangeWood() {}
    void onPlayerAttrChangeIronMine() {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    using Refresher = void (CMainUI::*)();

    void Init();
    /// The march panel's rows, made from the player's own marches as they were last made.
    void showMarchRows();
    /// The screen's taps, by widget name.
    void bindClicks(const BindByName& onClick);
    /// Keeps a label's own text id, the format that later fills it.
    void saveLabelTemplate(const char* name, engine::Node* label);
    void bindLordBar(const Finder& find);
    void bindSideButtons(const Finder& find);
    /// Shrinks the two columns of side buttons on a screen too short to hold them one above the other.
    void fitSideColumns();
    /// Lifts the march panel on a short screen, clear of what the world map centres for a guided player.
    void fitMarchPanel();
    void bindBottomBar(const Finder& find);
    void bindPanelsAndTips(const Finder& find);
    void bindChatMailAndMap(const Finder& find);
    /// Moves the bottom-bar buttons to a hidden holder until the bar is laid out.
    void parkBottomButtons(const Finder& find);
    /// The bar's pages turn only from code; a turn needs nothing more.
    void onPageChangeByPageView() {}
    void bindLeagueButton(engine::Widget* button);
    void openLeague();
    void onLeagueLongTouch();
    void listenToBackWhileEditing();
    /// Moves the power rise below a note that is on screen where it would stand, so that both can be read.
    static void standClearOfNote(engine::Node& effect, std::initializer_list<const engine::Node*> parts);
    /// Moves the banner whose texts are `parts` off the tutorial's hole, should the guide point where it stands.
    static void standClearOfTheGuide(engine::Node& effect, std::initializer_list<const engine::Node*> parts);
    void rectifyLayer();
    /// Slides a panel to `target` in 0.3 s, easing in at `rate`, after stopping what it did.
    static void slidePanel(engine::Node* panel, engine::Vec2 target, float rate);
    static void fitMapMenuBesidePanels();
    /// The world map's own list of troops out gives way to the march panel while it is out.
    void standMapRowsAside() const;
    void resizePanel(engine::Widget* panel, engine::Size remembered, float listHeight, float sum, bool shrink);
    void writeChatLine(size_t index, engine::Text* nameText, engine::Text* lineText);
    void setRightButton(MainShowButton key, engine::Node* node);
    void eraseRightButton(MainShowButton key);
    int leagueCount() const;

    void onPlayerAttrChangeGold();
    void onPlayerAttrChangSilver() {}
    void onPlayerAttrChangeEntry();
    void onPlayerAttrChangeLevel() {}
    void onPlayerAttrChangeHead();
    void onPlayerAttrChangeBattlePower();
    void onPlayerAttrChangeVip();

    std::map<AttributeNumber, Refresher> m_refreshers;

    // The lord, resources and power
    engine::ImageView* m_pHeadImage = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextFighting = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pNodeVipEffect = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
    std::array<engine::Text*, 4> m_pTextResources{};

    // The right list and side buttons
    engine::ImageView* m_pWatchTower = nullptr;
    engine::Text* m_pTextBtnwar = nullptr;
    engine::Widget* m_pLayerBtn = nullptr;
    engine::Widget* m_pTower = nullptr;
    engine::Widget* m_pReward = nullptr;
    engine::Widget* m_playerFree_Help = nullptr;
    engine::Text* m_pTextFree_Help = nullptr;
    engine::ImageView* m_pImgFire = nullptr;
    engine::Widget* m_playerGuest_daily = nullptr;
    engine::ImageView* m_pImgGuest_daily = nullptr;
    engine::Text* m_pTextGuest_daily = nullptr;
    engine::Widget* m_pLayerBtn_Activity = nullptr;
    engine::Node* m_pImgActivity = nullptr;
    engine::Text* m_pTextActivity = nullptr;
    engine::Node* m_pLayerIn = nullptr;
    engine::Text* m_pTextActivityIn = nullptr;
    engine::Node* m_pLayerMall_two = nullptr;
    engine::Node* m_pNodeMall_two_effict = nullptr;
    engine::Text* m_pTextShopTime = nullptr;
    engine::Node* m_pLayerMall = nullptr;
    engine::ImageView* m_pImgworld = nullptr;
    engine::Text* m_pTextworld = nullptr;
    engine::Node* m_pLayerPagPve_map = nullptr;

    // The bottom bar
    engine::PageView* m_pPageView = nullptr;
    engine::Widget* m_pPage_1 = nullptr;
    engine::Widget* m_pPage_2 = nullptr;
    engine::Widget* m_pLayerUnion = nullptr;
    engine::ImageView* m_pImgCrcleGuest = nullptr;
    engine::Text* m_pTextCircleGuest = nullptr;
    engine::Node* m_pImgCrcle_1 = nullptr;
    engine::Text* m_pTextCircle_1 = nullptr;
    engine::ImageView* m_pImgCrcle_0 = nullptr;
    engine::Text* m_pTextCircle_0 = nullptr;
    engine::ImageView* m_pImgCrcle = nullptr;
    engine::Text* m_pTextCircle = nullptr;
    engine::Widget* m_pPanelOptionsArea = nullptr;
    engine::Node* m_pBtnOptions = nullptr;
    engine::ImageView* m_pImageOptionsLeft = nullptr;
    engine::ImageView* m_pImageOptionsRight = nullptr;
    engine::Widget* m_pPanelOptionsBadge = nullptr;
    engine::Text* m_pTextOptions = nullptr;

    // Panels and tips
    engine::Node* m_pLayerLined = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::ImageView* m_pImageQueueIn = nullptr;
    engine::ImageView* m_pImageQueueTo = nullptr;
    engine::Widget* m_pPanelQueue = nullptr;
    engine::Text* m_pTextQueue = nullptr;
    engine::Widget* m_pLayerBtn_two = nullptr;
    engine::Widget* m_pLayerLinedMarch = nullptr;
    engine::ListView* m_pListViewMarch = nullptr;
    engine::Text* m_pTextHorse = nullptr;
    engine::Widget* m_pLayerBtnsb = nullptr;
    engine::ImageView* m_pImageHorseIn = nullptr;
    engine::ImageView* m_pImageHorseTo = nullptr;
    engine::Widget* m_pLayerLinedAura = nullptr;
    engine::ListView* m_pListViewAura = nullptr;
    engine::Widget* m_pLayersa = nullptr;
    engine::Widget* m_pPanelBg = nullptr;
    engine::Node* m_pLayerTask_Tips = nullptr;
    engine::Text* m_pTextTask_Tips = nullptr;
    engine::Button* m_pBtnAccess = nullptr;
    engine::Button* m_pBtnDraw = nullptr;
    engine::ImageView* m_pImageTask_Tips_Left = nullptr;
    engine::ImageView* m_pImageTask_Tips_Right = nullptr;
    engine::Node* m_pNodeEffect_quest = nullptr;
    engine::Node* m_pNodeEffect_Help = nullptr;
    engine::Node* m_pPanelWarning = nullptr;
    engine::Text* m_pTextWarning = nullptr;

    // Chat, mail, the map switch and the edit bar
    engine::Text* m_pChatName_1 = nullptr;
    engine::Text* m_pTextTalk_1 = nullptr;
    engine::Text* m_pChatName_2 = nullptr;
    engine::Text* m_pTextTalk_2 = nullptr;
    engine::ImageView* m_pTalk = nullptr;
    engine::ImageView* m_pImgYellow = nullptr;
    engine::ImageView* m_pImgNone_red = nullptr;
    engine::Node* m_pMainLayerMail = nullptr;
    engine::Text* m_pTextMail_title = nullptr;
    engine::Widget* m_pLayerMap = nullptr;
    engine::Text* m_pTextMap = nullptr;
    engine::Widget* m_pMainui = nullptr;
    engine::Widget* m_pEarth = nullptr;
    engine::Node* m_pRain = nullptr;
    engine::Widget* m_pPanelAll_ui = nullptr;
    engine::Widget* m_pPanelSave = nullptr;
    engine::Widget* m_pLayerworld = nullptr;

    // The text ids that labels carry in the layout, so that numbers keep the label's style
    std::map<std::string, SSString> m_labelTemplates;

    // The right list and the bottom bar
    std::map<MainShowButton, engine::Node*> m_rightList;
    std::map<int, engine::Node*> m_bottomNodes;
    std::map<int, engine::Vec2> m_bottomSlots;
    std::map<int, int> m_bottomIds;
    engine::Node* m_newTipNode = nullptr;

    // Where things start, before anything moves
    engine::Vec2 m_watchTowerStart;
    engine::Vec2 m_fireStart;
    engine::Vec2 m_queuePanelStart;
    engine::Vec2 m_marchPanelStart;
    engine::Vec2 m_boostPanelStart;
    engine::Vec2 m_chatLineStarts[2];

    bool m_queueOut = false;
    bool m_taskTipOut = false;
    bool m_optionsExpanded = false;
    bool m_marchOut = false;
    /// The march panel was slid out by the world map's guide rule rather than by the player.
    bool m_marchOutForTheMap = false;
    bool m_boostListShown = false;
    bool m_chatRed = false;
    /// A touch on the league button that neither moved off it nor was held long enough to open the rallies.
    bool m_leagueTouchMarked = false;
    bool m_onWorldMap = false;
    int m_mainTipEvent = -1;

    int m_optionsCount = 0;
    int m_readyHeroes = 0;
    int m_idleQueues = 0;
    int m_marchCount = 0;
    int m_activeBoosts = 0;
    int64_t m_lastTaskTap = 0;

    engine::Node* m_noMarchRow = nullptr;
    int m_noMarchRowsMade = 0;
    engine::Ref<engine::Node> m_redOverlay;
    engine::Ref<engine::Node> m_battleValueEffect;

    COnlineReward* m_onlineReward = nullptr;
    engine::Node* m_halfPanelNode = nullptr;
};

/// The options badge of the bottom bar's second page: how many of the four kinds of news wait (unread mail, league
/// news, quest rewards, heroes ready), 0 to 4.
int mainOptionsCount(int unreadMail, int leagueNumber, int questsToTake, int readyHeroes);
