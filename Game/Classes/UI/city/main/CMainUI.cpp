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
#include "UI/dominion/CWorldTrendUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueWarRallyUI.h"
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
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "data/shop/CGiftPackManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/ChatHistory.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kVipEffectTag = 1154815;
constexpr double kLeagueLongTouchSeconds = 1.0;
constexpr const char* kLongTouchKey = "LongTouch";
constexpr int kSoundMapSwitch = 39;
constexpr int kSoundPowerLost = 87;

/// The names of the nine bottom-button nodes, by BottomButton.
constexpr const char* kBottomNodeNames[] = {
    "m_pLayerGuest_Node",   "m_pBtnGuest_Node",        "m_pLayerBag_Node",
    "m_pLayerMail_Node",    "m_pLayerUnion_Node",      "m_pLayerGuest_garrison_Node",
    "m_pLayerPageVip_Node", "m_pLayerPagRanking_Node", "m_pLayerPagSet_Node",
};

/// The label that a rising change of an attribute appears over; null for attributes without one.
const char* changeLabelName(AttributeNumber attribute)
{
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
    return (unreadMail > 0) + (leagueNumber > 0) + (questsToTake > 0) + (readyHeroes != 0);
}

CMainUI::CMainUI()
{
    CGameLoad::singleton()->RegListener(this, 0);
    LeagueHelpDataManager::singlton()->registerListener(this);
    CWorldTrendManager::singleton()->bindWorldTrendActionManager(this, [this] { updateWorldTrendNum(); });
    CMailManager::singleton()->RegListener(this);
    CWatchTowerManager::singleton()->bindWatchTowerServerUpdate(this, [this] { updateWatchTowerLayer(); });
    TaskDataManager::singleton()->onRegisterCallback(this, [this] { onTaskDataChanged(); });
    CBuildingDataManager::singleton()->bindBuildingDataManager(this, [this] { setEngryInfo(); });
    CUserManager::singleton()->RegListener(this);
    CCityDurableManager::singleton()->bindPutOutFireLogic(this, [this] { onPlayerAttrChangeFireCD(); });
    Stage::singleton()->registerMainUIEvent([this](uint32_t idleMs) { laskTouchTime(idleMs); });
    DailyActivityManager::singleton()->bindDailyActivityFun(this, [this] { updateDailyActivityNum(); });
    HeroDataManager::singleton()->registerReadnessHeroCountChanged(
        this, [this](unsigned count) { updateSecondOpinionNum(static_cast<int>(count)); });
}

CMainUI::~CMainUI()
{
    LeagueDataManager::singleton()->unregisterListener(this);
    LeagueHelpDataManager::singlton()->unRegisterListener(this);
    CWorldTrendManager::singleton()->unBindWorldTrendActionManager(this);
    CMailManager::singleton()->UnRegListener(this);
    CWatchTowerManager::singleton()->unBindWatchTowerServerUpdate(this);
    TaskDataManager::singleton()->onUnregisterCallback(this);
    CBuildingDataManager::singleton()->unBindBuildingDataManager(this);
    CUserManager::singleton()->UnRegListener(this);
    CCityDurableManager::singleton()->unBindPutOutFireLogic(this);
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

void CMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    const auto saveTemplate = [this](const char* name, Node* label) {
        if (!label) {
            std::puts("saveString ,pLabel is a nil value");
            m_labelTemplates[name] = SSString();
            return;
        }
        m_labelTemplates[name] = ownTextId(label);
    };
    const auto translate = [](Node* widget) { fillText(widget); };

    find(m_pMainui, "m_pMainui");
    if (m_pMainui)
        m_pMainui->setTouchEnabled(true);
    find(m_pLayerIn, "m_pLayerIn");
    find(m_pTextActivityIn, "m_pTextActivityIn");

    onClick("m_pLayerHead", [this] { onClickPlayerHead(); });
    onClick("m_pLayerBag", [this] { onClickPlayerBag(); });
    onClick("m_pLayerGuest", [this] { onClickPlayerGuest(); });
    onClick("m_pLayerMail", [this] { onClickPlayerMail(); });
    find(m_pLayerUnion, "m_pLayerUnion");
    bindLeagueButton(m_pLayerUnion);
    onClick("m_pLayerMap", [this] { onClickPlayerMap(); });
    onClick("m_pMainui", [this] { onClickPlayerMap(); });
    onClick("m_pLayerMall", [this] { onClickMoneyMall(); });
    onClick("m_pLayerMall_two", [this] { onClickPlayerMall(); });
    onClick("m_pBtnGuest", [this] { onClickButtonGuest(); });
    onClick("m_pLayerworld", [this] { onClickWorldTrend(); });
    onClick("m_pImageQueueIn", [this] { onClickQueue(); });
    onClick("m_pImageQueueTo", [this] { onClickQueue(); });
    onClick.optional("m_pLayerVip", [this] { onClickVip(); });
    onClick("m_pLayerPageVip", [this] { onClickVip(); });
    onClick("m_pLayerPagRanking", [this] { onClickRankUI(); });
    onClick("m_pLayerPagSet", [this] { onClickSetUI(); });
    onClick("Image_4", [this] { onClickWatchtowerUI(); });
    onClick("m_pLayerTask_Tips", [this] { onTaskTipLayerClicked(); });
    onClick("m_pLayerBtn_Activity", [this] { onClickActivity(); });
    onClick("m_playerFree_Help", [this] { onClickLeagueHelp(); });
    onClick("m_pImgFire", [this] { onClickCityDurable(); });
    onClick("m_pImageTask_Tips_Right", [this] { onClickTaskQueue(); });
    onClick("m_pImageTask_Tips_Left", [this] { onClickTaskQueue(); });
    onClick("m_pImageHorseTo", [this] { onClickMarchQueue(); });
    onClick("m_pImageHorseIn", [this] { onClickMarchQueue(); });
    onClick("m_pBtnOptions", [this] { onClickAllButtonQueue(); });
    onClick("m_pImageBuild", [this] { onClickBuildBuffQueue(); });
    onClick("m_pBtnListView_close", [this] { onClickBuildBuffQueue(); });
    onClick("m_pLayerGuest_garrison", [this] { onClickCityDef(); });
    onClick("m_playerGuest_daily", [this] { onClickDailyActivity(); });
    onClick("m_pChat", [this] { onClickChat(); });
    onClick("m_pLayerPagPve_map", [this] { onClickPve(); });
    onClick("m_pLayerIn", [this] { onClickNewBieCharge(); });
    find(m_pPanelAll_ui, "m_pPanelAll_ui");
    if (m_pPanelAll_ui) {
        m_halfPanelNode = create<Node>();
        m_halfPanelNode->setPosition(m_pPanelAll_ui->getPosition() * 0.5f);
        m_pPanelAll_ui->addChild(m_halfPanelNode);
    }

    // The lord, resources and power
    find(m_pHeadImage, "icon_map_help_sol_3");
    find(m_pTextLevel, "m_pTextLevel");
    find(m_pTextFighting, "m_pTextFighting");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pNodeVipEffect, "m_pNodeVipEffect");
    find(m_pTextGoldnum, "m_pTextGoldnum");
    saveTemplate("m_pTextGoldnum", m_pTextGoldnum);
    for (size_t i = 0; i < m_pTextResources.size(); ++i)
        find(m_pTextResources[i], "m_pTextMain_resource" + std::to_string(i + 1));

    // The right list and side buttons
    find(m_pWatchTower, "Image_4");
    find(m_pTextBtnwar, "m_pTextBtnwar");
    saveTemplate("m_pTextBtnwar", m_pTextBtnwar);
    find(m_pLayerBtn, "m_pLayerBtn");
    find(m_pTower, "m_pTower");
    find(m_pReward, "m_pReward");
    find(m_playerFree_Help, "m_playerFree_Help");
    find(m_pTextFree_Help, "m_pTextFree_Help");
    find(m_pImgFire, "m_pImgFire");
    safeVisible(m_pImgFire, false);
    find(m_playerGuest_daily, "m_playerGuest_daily");
    find(m_pImgGuest_daily, "m_pImgGuest_daily");
    safeVisible(m_pImgGuest_daily, false);
    find(m_pTextGuest_daily, "m_pTextGuest_daily");
    saveTemplate("m_pTextGuest_daily", m_pTextGuest_daily);
    find(m_pLayerBtn_Activity, "m_pLayerBtn_Activity");
    find(m_pImgActivity, "m_pImgActivity");
    find(m_pTextActivity, "m_pTextActivity");
    find(m_pLayerMall_two, "m_pLayerMall_two");
    find(m_pNodeMall_two_effict, "m_pNodeMall_two_effict");
    find(m_pTextShopTime, "m_pTextShopTime");
    setText(m_pTextShopTime, "main_package_time");
    safeVisible(m_pTextShopTime, false);
    find(m_pLayerMall, "m_pLayerMall");
    find(m_pImgworld, "m_pImgworld");
    find(m_pTextworld, "m_pTextworld");
    saveTemplate("m_pTextworld", m_pTextworld);
    find(m_pLayerPagPve_map, "m_pLayerPagPve_map");
    find(m_pLayerworld, "m_pLayerworld");

    // The bottom bar
    find(m_pPage_1, "m_pPage_1");
    find(m_pPage_2, "m_pPage_2");
    find(m_pImgCrcleGuest, "m_pImgCrcleGuest");
    safeVisible(m_pImgCrcleGuest, false);
    find(m_pTextCircleGuest, "m_pTextCircleGuest");
    find(m_pImgCrcle_1, "m_pImgCrcle_1");
    find(m_pTextCircle_1, "m_pTextCircle_1");
    saveTemplate("m_pTextCircle_1", m_pTextCircle_1);
    find(m_pImgCrcle_0, "m_pImgCrcle_0");
    find(m_pTextCircle_0, "m_pTextCircle_0");
    find(m_pImgCrcle, "m_pImgCrcle");
    find(m_pTextCircle, "m_pTextCircle");
    for (const char* caption : {"m_pTextGuest_garrison", "m_pTextPageVip", "m_pTextPagRanking", "m_pTextPagSet"})
        translate(find.get<Text>(caption));
    find(m_pPanelOptionsArea, "Panel_1_0");
    find(m_pImageOptionsLeft, "m_pImageOptionsLeft");
    safeVisible(m_pImageOptionsLeft, false);
    find(m_pImageOptionsRight, "m_pImageOptionsRight");
    find(m_pPanelOptionsBadge, "Panel_12");
    safeVisible(m_pPanelOptionsBadge, false);
    find(m_pTextOptions, "m_pTextOptions");

    // Panels and tips
    find(m_pLayerLined, "m_pLayerLined");
    find(m_pListView, "m_pListView");
    find(m_pImageQueueIn, "m_pImageQueueIn");
    find(m_pImageQueueTo, "m_pImageQueueTo");
    safeVisible(m_pImageQueueTo, false);
    find(m_pPanelQueue, "m_pPanelQueue");
    safeVisible(m_pPanelQueue, false);
    find(m_pTextQueue, "m_pTextQueue");
    find(m_pLayerBtn_two, "m_pLayerBtn_two");
    find(m_pLayerLinedMarch, "m_pLayerLinedMarch");
    find(m_pListViewMarch, "m_pListViewMarch");
    find(m_pTextHorse, "m_pTextHorse");
    find(m_pLayerBtnsb, "m_pLayerBtnsb");
    find(m_pImageHorseIn, "m_pImageHorseIn");
    find(m_pImageHorseTo, "m_pImageHorseTo");
    safeVisible(m_pImageHorseTo, false);
    safeVisible(find.get("m_pPanelHorse"), false);
    find(m_pLayerLinedAura, "m_pLayerLinedAura");
    safeVisible(m_pLayerLinedAura, false);
    find(m_pListViewAura, "m_pListViewAura");
    find(m_pLayersa, "m_pLayersa");
    find(m_pPanelBg, "m_pPanelBg");
    find(m_pLayerTask_Tips, "m_pLayerTask_Tips");
    find(m_pTextTask_Tips, "m_pTextTask_Tips");
    saveTemplate("m_pTextTask_Tips", m_pTextTask_Tips);
    find(m_pBtnAccess, "m_pBtnAccess");
    translate(m_pBtnAccess);
    onClick("m_pBtnAccess", [this] { onTaskTipLayerClicked(); });
    find(m_pBtnDraw, "m_pBtnDraw");
    translate(m_pBtnDraw);
    onClick("m_pBtnDraw", [this] { onTaskTipLayerClicked(); });
    find(m_pImageTask_Tips_Left, "m_pImageTask_Tips_Left");
    safeVisible(m_pImageTask_Tips_Left, false);
    find(m_pImageTask_Tips_Right, "m_pImageTask_Tips_Right");
    find(m_pNodeEffect_quest, "m_pNodeEffect_quest");
    find(m_pNodeEffect_Help, "m_pNodeEffect_Help");
    find(m_pPanelWarning, "m_pPanelWarning");
    find(m_pTextWarning, "m_pTextWarning");
    onClick("m_pLayerWarning", [this] { clickMainTip(); });

    // Chat, mail, the map switch and the edit bar
    find(m_pChatName_1, "m_pChatName_1");
    find(m_pTextTalk_1, "m_pTextTalk_1");
    find(m_pChatName_2, "m_pChatName_2");
    find(m_pTextTalk_2, "m_pTextTalk_2");
    for (Node* line : std::initializer_list<Node*>{m_pChatName_1, m_pTextTalk_1, m_pChatName_2, m_pTextTalk_2})
        safeVisible(line, false);
    if (m_pTextTalk_1)
        m_chatLineStarts[0] = m_pTextTalk_1->getPosition();
    if (m_pTextTalk_2)
        m_chatLineStarts[1] = m_pTextTalk_2->getPosition();
    find(m_pTalk, "m_pTalk");
    find(m_pImgYellow, "m_pImgYellow");
    safeVisible(m_pImgYellow, false);
    find(m_pImgNone_red, "m_pImgNone_red");
    safeVisible(m_pImgNone_red, false);
    find(m_pMainLayerMail, "m_pMainLayerMail");
    safeVisible(m_pMainLayerMail, false);
    find(m_pTextMail_title, "m_pTextMail_title");
    saveTemplate("m_pTextMail_title", m_pTextMail_title);
    translate(find.get<Text>("m_pTextMail_content"));
    safeVisible(find.get("m_pLayerMail_Information"), true);
    find(m_pLayerMap, "m_pLayerMap");
    find(m_pTextMap, "m_pTextMap");
    saveTemplate("m_pTextMap", m_pTextMap);
    safeVisible(m_pMainui, false);
    find(m_pEarth, "m_pEarth");
    find(m_pRain, "m_pRain");
    find(m_pPanelSave, "m_pPanelSave");
    safeVisible(m_pPanelSave, false);
    translate(find.get<Text>("m_pTextSave"));
    translate(find.get<Text>("m_pTextMobile_Description"));
    onClick("m_pBtnSave", [this] { endEdit(); });

    find(m_pPageView, "m_pPageView");
    if (m_pPageView) {
        m_pPageView->setTurnCallback([this](PageView*) { onPageChangeByPageView(); });
        m_pPageView->setTouchLocked(true);
    }

    for (int id = 0; id < static_cast<int>(std::size(kBottomNodeNames)); ++id) {
        if (Node* node = find.get<Node>(kBottomNodeNames[id]))
            m_bottomNodes[id] = node;
    }
    find(m_pBtnOptions, "m_pBtnOptions");

    // Until the bottom bar is laid out, every button waits out of sight.
    m_newTipNode = create<Node>();
    m_newTipNode->setVisible(false);
    addChild(m_newTipNode, 0, "newTipNode");
    for (const auto& [id, node] : m_bottomNodes) {
        m_bottomSlots[id] = node->getPosition();
        Ref<Node> keep(node);
        node->removeFromParent(false);
        m_newTipNode->addChild(node);
    }
}

void CMainUI::initControls()
{
    if (!GetMainPlayer())
        return;

    if (m_pWatchTower)
        m_watchTowerStart = m_pWatchTower->getPosition();
    if (m_playerFree_Help)
        m_leagueHelpStart = m_playerFree_Help->getPosition();
    if (m_pImgFire)
        m_fireStart = m_pImgFire->getPosition();
    if (m_pLayerLined)
        m_queuePanelStart = m_pLayerLined->getPosition();
    if (m_pLayerLinedMarch)
        m_marchPanelStart = m_pLayerLinedMarch->getPosition();
    if (m_pPanelBg)
        m_boostPanelStart = m_pPanelBg->getPosition();

    setText(m_pTextFighting, "main_fighting_value",
            FormateNumber(GetMainPlayer()->getValue(AttributeNumber::BattlePower)));

    for (const char* caption : {"m_pTextBag", "m_pTextGuest", "m_pTextMail", "m_pTextUnion", "m_pGuest"})
        fillText(finder().get<Text>(caption));
    setText(m_pTextMap, m_labelTemplates["m_pTextMap"]);

    if (m_pTextworld && m_pImgworld) {
        const int count = CWorldTrendManager::singleton()->getCount();
        safeVisible(m_pImgworld, count != 0);
        if (count != 0)
            setText(m_pTextworld, m_labelTemplates["m_pTextworld"], count);
    }

    Init();
    setEngryInfo();

    showWorkers();
    updateOnlineReward();
    updateLeagueNumUI();
    updateMailCount();
    safeVisible(m_pTalk, false);
    updateWatchtowerInfo();
    onTaskDataChanged();
    onClickTaskQueue();
    updateOpinionNum();

    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent(2) || event == LeagueDataManager::eEvent(4))
            updateLeagueNumUI();
    });

    showMallEffect();
    ChatManager::getInstance()->recordLeagueNewsIdForMainUI();
    ChatManager::getInstance()->recordWorldNewsIdForMainUI();

    updateDailyActivity();

    initBottomButton({static_cast<int>(BottomButton::Bag), static_cast<int>(BottomButton::Settings)});
    refreshActiveNum();
}

void CMainUI::Init()
{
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
    if (auto* root = dynamic_cast<Widget*>(getRootNode()))
        root->setSwallowTouches(false);
}

void CMainUI::initData()
{
    updataAllAttr();
}

void CMainUI::updataAllAttr()
{
    for (const auto& [attribute, refresher] : m_refreshers)
        (this->*refresher)();
}

void CMainUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute > AttributeNumber::All)
        return;
    if (attribute == AttributeNumber::All) {
        updataAllAttr();
        // The full record also brings new resource amounts, which the bar would otherwise show late.
        IUniqueDialog::onMainPlayerAttrChange(attribute);
        return;
    }
    if (const auto found = m_refreshers.find(attribute); found != m_refreshers.end())
        (this->*found->second)();
    IUniqueDialog::onMainPlayerAttrChange(attribute);
}

void CMainUI::onMainPlayerAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue)
{
    const char* labelName = changeLabelName(attribute);
    Node* label = labelName ? finder().optional<Node>(labelName) : nullptr;
    if (!label)
        return;

    auto* change = create<Text>();
    setText(change, newValue > oldValue ? "main_ui_res_add" : "main_ui_res_reduce",
            newValue > oldValue ? newValue - oldValue : oldValue - newValue);
    const Size size = label->getContentSize();
    change->setAnchorPoint({0.5f, 1.3f});
    change->setPosition({size.width / 2, size.height / 2});
    label->addChild(change);
    change->runAction(sequence(moveTo(0.6, {size.width / 2, 1.3f * size.height}), fadeOut(0.6), removeSelf()));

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
    const TextInfo& style = TextConfigManager::singleton()->getConfig(m_labelTemplates["m_pTextGoldnum"].AsStdString());
    setStyledText(m_pTextGoldnum, style, FormateNumber(GetMainPlayer()->getValue(AttributeNumber::Gold)));
}

void CMainUI::onPlayerAttrChangeEntry()
{
    if (!GetMainPlayer() || !m_pLoadingBar)
        return;
    const double most = CGlobalConfig::singleton()->getMaxVigour();
    const double energy = static_cast<double>(GetMainPlayer()->getValue(AttributeNumber::Energy));
    m_pLoadingBar->setPercent(most > 0 ? static_cast<float>(energy / most * 100) : 0.f);
}

void CMainUI::onPlayerAttrChangeHead()
{
    if (!GetMainPlayer() || !m_pHeadImage)
        return;
    const auto head = static_cast<int>(GetMainPlayer()->getValue(AttributeNumber::HeadId));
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

bool CMainUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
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
    if (m_pPageView) {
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
    IUniqueDialog::setVisible(visible);
}

bool CMainUI::isCanShowMall() const
{
    return !RurerevMap::getInstance()->isVisible();
}

void CMainUI::endEdit()
{
    CBuildingDataManager::singleton()->endEdit();
    safeVisible(m_pPanelAll_ui, true);
    safeVisible(m_pPanelSave, false);
}

// Buttons

void CMainUI::onClickPlayerHead()
{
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
    if (CMailAllUI* mail = CMailAllUI::_getDialog())
        mail->showInfo();
}

void CMainUI::openLeague()
{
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
                m_leagueTouchMarked = false;
                onLeagueLongTouch();
            });
            m_leagueTouchMarked = true;
            break;
        case TouchPhase::Moved:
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
    if (LeagueMainUI::_getDialog())
        LeagueWarRallyUI::showUI(false);
}

void CMainUI::onClickPlayerMap()
{
    AudioManager::singleton()->PlayEffect(kSoundMapSwitch, false);
    if (RurerevMap::getInstance()->isVisible()) {
        enterMainCity({}, {});
        return;
    }
    RurerevMap::getInstance()->enterBigMap({}, {});
    setText(m_pTextMap, "main_btn_city");
}

void CMainUI::onClickMoneyMall()
{
    if (!CGiftPackManager::singleton()->getAllInfo().empty())
        CGiftPackUI::showUI(false);
}

void CMainUI::onClickPlayerMall()
{
    const auto& categories = CGiftPackManager::singleton()->getAllInfo();
    if (categories.empty() || RurerevMap::getInstance()->isVisible())
        return;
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
    if (history.empty())
        ChatMainUI::showUI(false);
    else
        ChatMainUI::showUI(false, {.channel = history.front().eChannel});
}

void CMainUI::onClickPve()
{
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
