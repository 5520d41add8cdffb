/*
 * Runs the frame of the main screen over the city or the world map: it subscribes to the data
 * managers, fills the controls, keeps the lord's figures current and answers the buttons. News
 * arrives either as manager callbacks that refresh one part of the screen, or as attribute changes
 * that a table of member functions turns into label updates. The constructor subscribes;
 * initControls later records where the movable panels rest, builds that table through Init and
 * fills the badges and rows. Until Init has run the table is empty, so a refresh through it does
 * nothing. Guides reach the controls through getWidgetAsync, which brings a hidden target into
 * view before handing it over.
 */
#include "UI/city/main/CMainUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/daily/COnlineReward.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/daily/TaskUI.h"
#include "UI/defence/CCityDurableUI.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/defence/WallUI.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/FloatingChange.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/role/CSetingUI.h"
#include "UI/role/RankEnterUI.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/vip/CVipUI.h"
#include "app/audio/AudioManager.h"
#include "app/frame/Stage.h"
#include "app/load/CGameLoad.h"
#include "app/settings/CGlobalControl.h"
#include "base/Formatting.h"
#include "config/display/CLordHeadConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CVipCfg.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"
#include "data/daily/DailyActivityManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/defence/CCityDurableManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/mail/CMailManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "data/shop/CGiftPackManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/ChatHistory.h"

#include <cstdlib>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kVipEffectTag = 1154815;
constexpr double kLeagueLongTouchSeconds = 1.0;
// Names the one-shot timer on the league button, so that a later touch phase can cancel the timer
// that the first one started.
constexpr const char* kLongTouchKey = "LongTouch";
constexpr int kSoundMapSwitch = 39;
constexpr int kSoundPowerLost = 87;

/// The label that a rising change of an attribute appears over; null for attributes without one.
const char* changeLabelName(AttributeNumber attribute)
{
    // The label numbers do not follow the order of the resources: wood is resource1 and food is
    // resource2. Swapping them would make a change of food rise over the wood label.
    switch (attribute) {
    case AttributeNumber::Food:
        return "m_pTextMain_resource2";
    case AttributeNumber::Wood:
        return "m_pTextMain_resource1";
    case AttributeNumber::Iron:
        return "m_pTextMain_resource3";
    case AttributeNumber::Silver:
        return "m_pTextMain_resource4";
    case AttributeNumber::BattlePower:
        return "m_pTextFighting";
    default:
        return nullptr;
    }
}

} // namespace

int mainOptionsCount(int unreadMail, int leagueNumber, int questsToTake, int readyHeroes)
{
    // Each comparison adds 0 or 1, so a kind of news counts once however much of it waits: 3
    // unread mails, no league news, 2 quests and 1 ready hero give 1 + 0 + 1 + 1 = 3.
    return (unreadMail > 0) + (leagueNumber > 0) + (questsToTake > 0) + (readyHeroes != 0);
}

CMainUI::CMainUI()
{
    // The screen passes itself as the key of its subscriptions, and the destructor's calls name
    // the same pointer. The callbacks capture this pointer too, so they are valid only while the
    // screen exists. They may run before initControls has filled the controls.
    CGameLoad::singleton()->RegListener(this, 0);
    LeagueHelpDataManager::singlton()->registerListener(this);
    CWorldTrendManager::singleton()->bindWorldTrendActionManager(this, [this] { updateWorldTrendNum(); });
    CMailManager::singleton()->RegListener(this);
    CWatchTowerManager::singleton()->bindWatchTowerServerUpdate(this, [this] { updateWatchTowerLayer(); });
    TaskDataManager::singleton()->onRegisterCallback(this, [this] { onTaskDataChanged(); });
    CBuildingDataManager::singleton()->bindBuildingDataManager(this, [this] { setEngryInfo(); });
    CBuildingDataManager::singleton()->bindCityArrived(this, [this] {
        setEngryInfo();
        setLordsName();
    });
    CUserManager::singleton()->RegListener(this);
    CCityDurableManager::singleton()->bindPutOutFireLogic(this, [this] { onPlayerAttrChangeFireCD(); });
    CCityDurableManager::singleton()->bindPutOutFireServerCallBack(this, [this] { onPlayerAttrChangeFireCD(); });
    CMailManager::singleton()->bindNewMail(this, [this](CMail& mail) { onNewMail(&mail); });
    ChatManager::getInstance()->bindUnreadChanged(this, [this] {
        updateChatNum();
        onMailEvent(E_MAIL_EVENT_TYPE::None);
    });
    // Acts only while this object is the current main screen, as the notice may also reach one
    // that is not.
    ChatManager::getInstance()->notices().unreadMarked.bind(this, [this] {
        if (_getDialog() == this)
            updateChatRed(ChatManager::getInstance()->isUnread());
    });
    CMainTips::singleton()->bindTipChanged(this, [this] {
        // A change to no tip at all is not passed on here; onMainTipEvent hears only of a tip that
        // is shown.
        if (const std::optional<MainTipType> tip = CMainTips::singleton()->shownTip())
            onMainTipEvent(static_cast<int>(*tip));
    });
    Stage::singleton()->registerMainUIEvent([this](uint32_t idleMs) { laskTouchTime(idleMs); });
    DailyActivityManager::singleton()->bindDailyActivityFun(this, [this] { updateDailyActivityNum(); });
    HeroDataManager::singleton()->registerReadnessHeroCountChanged(
        this, [this](unsigned count) { updateSecondOpinionNum(static_cast<int>(count)); });
    OwnMarchManager::singleton()->bindRowsChanged(this, [this] { showMarchRows(); });
    // The system tip stands where the march rows come out.
    CSystemTip::setKeptClear([] {
        // Looks the screen up at each call instead of capturing it, so the function stays valid
        // after the screen is destroyed and then reports an empty area.
        const CMainUI* main = _getDialog();
        return main ? main->getSlidOutPanelsBox() : engine::Rect();
    });
}

CMainUI::~CMainUI()
{
    // This listener is added at the end of initControls, not in the constructor, so the call also
    // runs for a screen that left initControls early for want of a player.
    LeagueDataManager::singleton()->unregisterListener(this);
    LeagueHelpDataManager::singlton()->unRegisterListener(this);
    CWorldTrendManager::singleton()->unBindWorldTrendActionManager(this);
    CMailManager::singleton()->UnRegListener(this);
    CWatchTowerManager::singleton()->unBindWatchTowerServerUpdate(this);
    TaskDataManager::singleton()->onUnregisterCallback(this);
    CBuildingDataManager::singleton()->unBindBuildingDataManager(this);
    CUserManager::singleton()->UnRegListener(this);
    CCityDurableManager::singleton()->unBindPutOutFireLogic(this);
    // setVisible(false) removes the idle hint as well, so a screen destroyed while hidden comes
    // here with it already gone.
    Stage::singleton()->unregisterMainUIEvent();
    CGameLoad::singleton()->UnRegListener(this);
    DailyActivityManager::singleton()->unBindDailyActivityFun(this);
    HeroDataManager::singleton()->unregisterReadnessHeroCountChanged(this);
    // The overlay and the power effect hang on the effect layer, which outlives the screen.
    if (m_redOverlay)
        m_redOverlay->removeFromParent();
    if (m_battleValueEffect)
        m_battleValueEffect->removeFromParent();
}

void CMainUI::initControls()
{
    // Both fittings come before the start positions are read below, so that the panels later slide
    // from and to their fitted places. They also run when there is no player yet, in which case
    // nothing else here does.
    fitSideColumns();
    fitMarchPanel();
    if (!GetMainPlayer())
        return;

    if (m_pWatchTower)
        m_watchTowerStart = m_pWatchTower->getPosition();
    if (m_pImgFire)
        m_fireStart = m_pImgFire->getPosition();
    if (m_pLayerLined)
        m_queuePanelStart = m_pLayerLined->getPosition();
    if (m_pLayerLinedMarch)
        m_marchPanelStart = m_pLayerLinedMarch->getPosition();
    if (m_pPanelBg)
        m_boostPanelStart = m_pPanelBg->getPosition();

    // Init, further down, writes the same number again through the battle power refresher, which
    // is also the way that later changes take.
    setText(m_pTextFighting, "main_fighting_value",
            FormateNumber(GetMainPlayer()->getValue(AttributeNumber::BattlePower)));

    for (const char* caption : {"m_pTextBag", "m_pTextGuest", "m_pTextMail", "m_pTextUnion", "m_pGuest"})
        fillText(finder().get<Text>(caption));
    setText(m_pTextMap, m_labelTemplates["m_pTextMap"]);

    if (m_pTextworld && m_pImgworld) {
        const int count = CWorldTrendManager::singleton()->getCount();
        // With no world trends the whole badge is hidden and its text is left alone, so a 0 is
        // never written here.
        safeVisible(m_pImgworld, count != 0);
        if (count != 0)
            setText(m_pTextworld, m_labelTemplates["m_pTextworld"], count);
    }

    // Has to come after the labels are bound and the player is known: it fills the refresher table
    // and runs it once at once.
    Init();
    setEngryInfo();

    showWorkers();
    showMarchRows();
    updateOnlineReward();
    updateLeagueNumUI();
    updateMailCount();
    safeVisible(m_pTalk, false);
    updateWatchtowerInfo();
    onTaskDataChanged();
    // m_taskTipOut starts as false, so this call, the same as a tap on the tip's arrow, brings the
    // quest tip out.
    onClickTaskQueue();
    updateOpinionNum();

    // Leaving the league or a change of its members alters the league badge, while a change of
    // counts goes to the help button. Other events are ignored.
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        using Event = LeagueDataManager::eEvent;
        if (event == Event::Left || event == Event::MembersChanged)
            updateLeagueNumUI();
        else if (event == Event::CountsChanged)
            onHelpDataChange();
    });

    showMallEffect();
    ChatManager::getInstance()->recordLeagueNewsIdForMainUI();
    ChatManager::getInstance()->recordWorldNewsIdForMainUI();

    updateDailyActivity();

    initBottomButton({static_cast<int>(BottomButton::Bag), static_cast<int>(BottomButton::Settings)});
    refreshActiveNum();
    listenToBackWhileEditing();
}

void CMainUI::Init()
{
    // The table ties an attribute to the method that redraws it, so a new display needs one more
    // row here. Food, wood and iron have no row; their changes go on to the base class.
    m_refreshers = {
        {AttributeNumber::Gold, &CMainUI::onPlayerAttrChangeGold},
        {AttributeNumber::Reserved2, &CMainUI::onPlayerAttrChangSilver},
        {AttributeNumber::Energy, &CMainUI::onPlayerAttrChangeEntry},
        {AttributeNumber::LordLevel, &CMainUI::onPlayerAttrChangeLevel},
        {AttributeNumber::HeadId, &CMainUI::onPlayerAttrChangeHead},
        {AttributeNumber::BattlePower, &CMainUI::onPlayerAttrChangeBattlePower},
        {AttributeNumber::VipLevel, &CMainUI::onPlayerAttrChangeVip},
    };
    updataAllAttr();
    // Lets touches that hit none of the screen's controls pass through the root to the city or the
    // map beneath.
    if (auto* root = dynamic_cast<Widget*>(getRootNode()))
        root->setSwallowTouches(false);
}

void CMainUI::initData()
{
    updataAllAttr();
}

void CMainUI::updataAllAttr()
{
    // Runs in the order of the attribute keys, not in the order in which Init lists them, so no
    // refresher may rely on another having run first.
    for (const auto& [attribute, refresher] : m_refreshers)
        (this->*refresher)();
}

void CMainUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // All is the highest value handled. Anything above it is dropped before the base class sees
    // it.
    if (attribute > AttributeNumber::All)
        return;
    if (attribute == AttributeNumber::All) {
        updataAllAttr();
        // The full record also brings new resource amounts, which the bar would otherwise show late.
        IUniqueDialog::onMainPlayerAttrChange(attribute);
        return;
    }
    // An attribute without a row is no error: the base class is told of it all the same.
    if (const auto found = m_refreshers.find(attribute); found != m_refreshers.end())
        (this->*found->second)();
    IUniqueDialog::onMainPlayerAttrChange(attribute);
}

void CMainUI::onMainPlayerAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue)
{
    const char* labelName = changeLabelName(attribute);
    Node* label = labelName ? finder().optional<Node>(labelName) : nullptr;
    // Leaving here also skips the sound, so a loss of battle power is heard only when its label is
    // found.
    if (!label)
        return;

    showFloatingChangeUnder(label, oldValue, newValue);

    // Only a loss sounds: a fall from 500 to 450 plays the effect, while a rise from 450 to 500
    // just shows the number.
    if (attribute == AttributeNumber::BattlePower && newValue < oldValue)
        AudioManager::singleton()->PlayEffect(kSoundPowerLost, false);
}

void CMainUI::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    if (attribute == ExtraAttributeNumber::VipEndTime)
        (void)GetMainPlayer()->getExtraAttr(attribute);
}

void CMainUI::setLordsName()
{
    (void)GetMainPlayer();
}

void CMainUI::onPlayerAttrChangeGold()
{
    if (!GetMainPlayer() || !m_pTextGoldnum)
        return;
    // The label's own text id, kept in m_labelTemplates, serves to look up its style, so that the
    // amount is drawn in the look the layout gave the label.
    const TextInfo& style = TextConfigManager::singleton()->getConfig(m_labelTemplates["m_pTextGoldnum"].AsStdString());
    setStyledText(m_pTextGoldnum, style, FormateNumber(GetMainPlayer()->getValue(AttributeNumber::Gold)));
}

void CMainUI::onPlayerAttrChangeEntry()
{
    if (!GetMainPlayer() || !m_pLoadingBar)
        return;
    const double most = CGlobalConfig::singleton()->getMaxVigour();
    const double energy = static_cast<double>(GetMainPlayer()->getValue(AttributeNumber::Energy));
    // Energy 50 of at most 200 fills the bar to 25 percent. The check of the maximum avoids a
    // division by zero and shows an empty bar instead.
    m_pLoadingBar->setPercent(most > 0 ? static_cast<float>(energy / most * 100) : 0.f);
}

void CMainUI::onPlayerAttrChangeHead()
{
    if (!GetMainPlayer() || !m_pHeadImage)
        return;
    const auto head = static_cast<int>(GetMainPlayer()->getValue(AttributeNumber::HeadId));
    // A head id without a row in the config leaves the picture that is already there.
    if (const LordHeadInfo* row = CLordHeadConfig::singleton()->getHeadInfo(head))
        setImageTexture(m_pHeadImage, row->squareIcon);
}

void CMainUI::onPlayerAttrChangeBattlePower()
{
    if (!GetMainPlayer() || !m_pTextFighting)
        return;
    setString(m_pTextFighting, FormateNumber(GetMainPlayer()->getValue(AttributeNumber::BattlePower)));
}

void CMainUI::onPlayerAttrChangeVip()
{
    if (!GetMainPlayer() || !m_pNodeVipEffect)
        return;
    const auto level = static_cast<int>(GetMainPlayer()->getValue(AttributeNumber::VipLevel));
    if (level <= 0)
        return;
    // The old effect goes first, or a new level would stack its effect on the last one. Level 0
    // has returned before this and leaves the node as it is, while a level without a config row
    // leaves it empty.
    m_pNodeVipEffect->removeAllChildren();
    const Vip_Cfg_Info* row = CVipCfg::singleton()->getVipCfgInfo(level);
    if (!row)
        return;
    IEffect* effect = IEffect::createFromID(row->Effect, m_pNodeVipEffect);
    if (!effect)
        return;
    effect->setTag(kVipEffectTag);
    setText(effect->findController<Text>("m_pTextVip"), row->Txt, level);
}

// Hands a named control to a guide. The callback runs before this returns true; when the control
// is not found it returns false and the callback does not run at all. The steps between finding
// and handing over bring the control into view, so that the caller measures it where the player
// will see it.
bool CMainUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    // The reward button belongs to the online reward's own cell rather than to this screen's
    // layout, so it is asked for there under a name of its own.
    if (name == "m_pRewardCell") {
        Widget* button = m_onlineReward ? m_onlineReward->findWidget("m_pBtn") : nullptr;
        if (!button)
            return false;
        callback(button);
        return true;
    }
    auto* widget = finder().optional<Widget>(name);
    if (!widget)
        return false;
    // The quest tip that the player slid away shows no more than its arrow at the screen's edge: a guide that points
    // at it brings it out, and the hole follows it.
    if (widget == m_pLayerTask_Tips && !m_taskTipOut)
        onClickTaskQueue();
    // The bars that the player hid over the world map (its Controls button) come back for a guide that points at a
    // control on them, as they would for his own tap on that button.
    if (m_pPanelAll_ui && !m_pPanelAll_ui->isVisible() && widget->isDescendantOf(m_pPanelAll_ui))
        onClickShowOrCloseMainUI();
    if (m_pPageView) {
        // Climbs from the control until the parent is the page view; the node reached is then the
        // page that holds it. For a button on the second page this is pages[1], so the bar jumps
        // to page 1. A control outside the bar reaches the root without a match and turns nothing.
        for (Node* node = widget; node && node->getParent(); node = node->getParent()) {
            if (node->getParent() == m_pPageView) {
                const auto& pages = m_pPageView->getPages();
                for (size_t i = 0; i < pages.size(); ++i) {
                    if (pages[i].get() == node)
                        m_pPageView->jumpToPage(static_cast<int>(i));
                }
                break;
            }
        }
    }
    callback(widget);
    return true;
}

void CMainUI::setVisible(bool visible)
{
    // The idle hint runs only while the screen is seen. Showing a screen that is shown already changes nothing.
    if (visible && !isVisible())
        Stage::singleton()->registerMainUIEvent([this](uint32_t idleMs) { laskTouchTime(idleMs); });
    else if (!visible && isVisible())
        Stage::singleton()->unregisterMainUIEvent();
    // Comes last because both tests above compare the request with the state before the change.
    IUniqueDialog::setVisible(visible);
}

bool CMainUI::isCanShowMall() const
{
    // The mall is offered over the city only, not while the world map is shown.
    return !RurerevMap::getInstance()->isVisible();
}

void CMainUI::endEdit()
{
    CBuildingDataManager::singleton()->endEdit();
    safeVisible(m_pPanelAll_ui, true);
    safeVisible(m_pPanelSave, false);
}

void CMainUI::cancelEdit()
{
    CBuildingDataManager* buildings = CBuildingDataManager::singleton();
    // Buildings are put back only if a rearrangement is under way, but the normal controls return
    // in either case.
    if (buildings->isInEditStatus())
        buildings->errorEdit();
    showNormalUI();
}

void CMainUI::listenToBackWhileEditing()
{
    Node* root = getRootNode();
    if (!root)
        return;
    // The screen closes on no key; only the rearranging of buildings takes the back key from the game's quit box.
    root->listenToKeys([this](engine::KeyCode key) {
        UIManager* manager = UIManager::singleton();
        // The press counts only while the manager's back flag is still set and buildings are being
        // moved; otherwise it is left to the game.
        if (key == engine::KeyCode::Back && manager->isKeyBack() &&
            CBuildingDataManager::singleton()->isInEditStatus()) {
            cancelEdit();
            // Clearing the flag marks the press as used, so that the quit box does not answer it
            // too.
            manager->setKeyBack(false);
        }
        return false;
    });
}

// Buttons

void CMainUI::onClickPlayerHead()
{
    // Opens nothing here; it only asks for the player's own record.
    CUserManager::singleton()->requestSelfInfo();
}

void CMainUI::onClickPlayerBag()
{
    AllBagShopUI::showUI(false);
}

void CMainUI::onClickPlayerGuest()
{
    HeroCampsite::showUI(false);
}

void CMainUI::onClickPlayerMail()
{
    CMailAllUI::showUI(false);
}

void CMainUI::openLeague()
{
    // A league id of 0 means that the player is in no league, and the search for one opens
    // instead.
    if (LeagueDataManager::singleton()->getLeagueId() != 0)
        LeagueMainUI::showUI(false);
    else
        LeagueJoinSearchUI::showUI(false);
}

void CMainUI::onClickPlayerUnion()
{
    openLeague();
}

void CMainUI::bindLeagueButton(Widget* button)
{
    if (!button)
        return;
    // A tap opens the league; holding for a second also opens the rallies over it.
    button->setTouchCallback([this](Widget* sender, TouchPhase phase) {
        switch (phase) {
        case TouchPhase::Began:
            sender->scheduleOnce(kLongTouchKey, kLeagueLongTouchSeconds, [this] {
                // Cleared before the dialogs open, so that the release which follows does not open
                // the league a second time.
                m_leagueTouchMarked = false;
                onLeagueLongTouch();
            });
            m_leagueTouchMarked = true;
            break;
        case TouchPhase::Moved:
            // Sliding off the button stops the timer but keeps the mark, and sliding back does not
            // start the timer again. The next phase settles it: Ended opens the league, Cancelled
            // just clears the mark.
            if (!sender->isHighlighted())
                sender->unschedule(kLongTouchKey);
            break;
        case TouchPhase::Ended:
            if (m_leagueTouchMarked) {
                sender->unschedule(kLongTouchKey);
                m_leagueTouchMarked = false;
                openLeague();
            }
            break;
        case TouchPhase::Cancelled:
            sender->unschedule(kLongTouchKey);
            m_leagueTouchMarked = false;
            break;
        }
    });
}

void CMainUI::onLeagueLongTouch()
{
    openLeague();
    // Without a league openLeague has shown the search instead, so there is no league dialog and
    // the rallies stay closed.
    if (LeagueMainUI::_getDialog())
        LeagueWarRallyUI::showUI(false);
}

void CMainUI::onClickPlayerMap()
{
    AudioManager::singleton()->PlayEffect(kSoundMapSwitch, false);
    // The same button works both ways: over the map it leads back to the city, with nothing to run
    // on arrival.
    if (RurerevMap::getInstance()->isVisible()) {
        enterMainCity({}, {});
        return;
    }
    // The caption turns to "City" once the map has opened (onEnterBigMap), not when it is only asked for.
    RurerevMap::getInstance()->enterBigMap({}, {});
}

void CMainUI::onClickMoneyMall()
{
    if (!CGiftPackManager::singleton()->getAllInfo().empty())
        CGiftPackUI::showUI(false);
}

void CMainUI::onClickPlayerMall()
{
    const auto& categories = CGiftPackManager::singleton()->getAllInfo();
    // The check for an empty list must stay ahead of begin() below, which may not be read when
    // there are no packs.
    if (categories.empty() || RurerevMap::getInstance()->isVisible())
        return;
    // Opens the details of the first category in the list, where onClickMoneyMall shows the
    // overview of the packs.
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(categories.begin()->second)});
}

void CMainUI::onClickButtonGuest()
{
    TaskUI::showUI(false);
}

void CMainUI::onClickWorldTrend()
{
    CWorldTrendUI::showUI(false);
}

void CMainUI::onClickVip()
{
    CVipUI::showUI(false);
}

void CMainUI::onClickRankUI()
{
    RankEnterUI::showUI(false);
}

void CMainUI::onClickSetUI()
{
    CSetingUI::showUI(false);
}

void CMainUI::onClickWatchtowerUI()
{
    CWatchTowerUI::showUI(false);
}

void CMainUI::onClickActivity()
{
    ActivityUI::showUI(false, {.activeFlag = CGlobalControl::singleton()->getActiveFlag() ? 1 : 0});
}

void CMainUI::onClickLeagueHelp()
{
    // Membership is read again at the tap, so a button left over from a league that the player is
    // no longer in disappears.
    safeVisible(m_playerFree_Help, LeagueDataManager::singleton()->isSelfInLeague());
    LeagueHelpDataManager::singlton()->sendHelpAll();
}

void CMainUI::onClickCityDurable()
{
    CCityDurableUI::showUI(false);
}

void CMainUI::onClickCityDef()
{
    WallUI::showUI(false);
}

void CMainUI::onClickDailyActivity()
{
    DailyActivityUI::showUI(false);
}

void CMainUI::onClickChat()
{
    const auto& history = ChatManager::getInstance()->getHistoryForMainUI();
    // The chat opens on the channel of the first line in the main screen's history. With no lines
    // there is no channel to take, and front() may not be called, so the chat opens with its
    // defaults.
    if (history.empty())
        ChatMainUI::showUI(false);
    else
        ChatMainUI::showUI(false, {.channel = history.front().eChannel});
}

void CMainUI::onClickPve()
{
    // Sends the request for the data and opens no dialog itself.
    CPveManager::singleton()->requestInfo();
}

void CMainUI::onClickNewBieCharge()
{
    NewBieChargeUI::showUI(false);
}

void CMainUI::clickMainTip()
{
    CMainTips::singleton()->clickEvent(static_cast<MainTipType>(m_mainTipEvent));
}
