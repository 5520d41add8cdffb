// How the main screen finds its widgets and binds its taps.

#include "UI/city/main/CMainUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

using namespace engine;

namespace {

/// The names of the nine bottom-button nodes, by BottomButton.
constexpr const char* kBottomNodeNames[] = {
    "m_pLayerGuest_Node",   "m_pBtnGuest_Node",        "m_pLayerBag_Node",
    "m_pLayerMail_Node",    "m_pLayerUnion_Node",      "m_pLayerGuest_garrison_Node",
    "m_pLayerPageVip_Node", "m_pLayerPagRanking_Node", "m_pLayerPagSet_Node",
};

/// Room kept between the column of offers and the side list when the screen is too short for both.
constexpr float kSideColumnsGap = 8;
// What the world map points at for a guided player it centres on the screen, a monster standing a little above the
// middle; a march panel whose foot comes this near the middle stands in the way.
constexpr float kMarchPanelAboveMiddle = 120;
// The queue panel's tab, at the top of that panel, stays clear of the march panel lifted towards it.
constexpr float kQueueTabHeight = 76;

/// How far below a node's own box the children that it shows reach, in its own space (0 when none does).
float lowestShownChild(const Node& node)
{
    float lowest = 0;
    for (const Node* child : node.getChildren()) {
        if (child->isVisible())
            lowest = std::min(lowest, child->getBoundingBox().minY());
    }
    return lowest;
}

/// Scales a node so that the point `pivot` of its own space stays where it stands.
void scaleAbout(Node& node, Vec2 pivot, float scale)
{
    const Node& parent = *node.getParent();
    const Vec2 before = parent.convertToNodeSpace(node.convertToWorldSpace(pivot));
    node.setScale(scale);
    const Vec2 after = parent.convertToNodeSpace(node.convertToWorldSpace(pivot));
    node.setPosition(node.getPosition() + before - after);
}

} // namespace

void CMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pMainui, "m_pMainui");
    if (m_pMainui)
        m_pMainui->setTouchEnabled(true);
    safeVisible(m_pMainui, false);
    find(m_pLayerIn, "m_pLayerIn");
    find(m_pTextActivityIn, "m_pTextActivityIn");
    find(m_pLayerUnion, "m_pLayerUnion");
    bindClicks(onClick);
    bindLeagueButton(m_pLayerUnion);
    find(m_pPanelAll_ui, "m_pPanelAll_ui");
    if (m_pPanelAll_ui) {
        m_halfPanelNode = create<Node>();
        m_halfPanelNode->setPosition(m_pPanelAll_ui->getPosition() * 0.5f);
        m_pPanelAll_ui->addChild(m_halfPanelNode);
    }

    bindLordBar(find);
    bindSideButtons(find);
    bindBottomBar(find);
    bindPanelsAndTips(find);
    bindChatMailAndMap(find);

    find(m_pPageView, "m_pPageView");
    if (m_pPageView) {
        m_pPageView->setTurnCallback([this](PageView*) { onPageChangeByPageView(); });
        m_pPageView->setTouchLocked(true);
    }
    parkBottomButtons(find);
}

void CMainUI::bindClicks(const BindByName& onClick)
{
    static constexpr Tap<CMainUI> kTaps[] = {
        {"m_pLayerHead", &CMainUI::onClickPlayerHead},
        {"m_pLayerBag", &CMainUI::onClickPlayerBag},
        {"m_pLayerGuest", &CMainUI::onClickPlayerGuest},
        {"m_pLayerMail", &CMainUI::onClickPlayerMail},
        {"m_pLayerMap", &CMainUI::onClickPlayerMap},
        {"m_pMainui", &CMainUI::onClickPlayerMap},
        {"m_pLayerMall", &CMainUI::onClickMoneyMall},
        {"m_pLayerMall_two", &CMainUI::onClickPlayerMall},
        {"m_pBtnGuest", &CMainUI::onClickButtonGuest},
        {"m_pLayerworld", &CMainUI::onClickWorldTrend},
        {"m_pImageQueueIn", &CMainUI::onClickQueue},
        {"m_pImageQueueTo", &CMainUI::onClickQueue},
        {"m_pLayerVip", &CMainUI::onClickVip, true},
        {"m_pLayerPageVip", &CMainUI::onClickVip},
        {"m_pLayerPagRanking", &CMainUI::onClickRankUI},
        {"m_pLayerPagSet", &CMainUI::onClickSetUI},
        {"Image_4", &CMainUI::onClickWatchtowerUI},
        {"m_pLayerTask_Tips", &CMainUI::onTaskTipLayerClicked},
        {"m_pLayerBtn_Activity", &CMainUI::onClickActivity},
        {"m_playerFree_Help", &CMainUI::onClickLeagueHelp},
        {"m_pImgFire", &CMainUI::onClickCityDurable},
        {"m_pImageTask_Tips_Right", &CMainUI::onClickTaskQueue},
        {"m_pImageTask_Tips_Left", &CMainUI::onClickTaskTipAway},
        {"m_pImageHorseTo", &CMainUI::onClickMarchQueue},
        {"m_pImageHorseIn", &CMainUI::onClickMarchQueue},
        {"m_pBtnOptions", &CMainUI::onClickAllButtonQueue},
        {"m_pImageBuild", &CMainUI::onClickBuildBuffQueue},
        {"m_pBtnListView_close", &CMainUI::onClickBuildBuffQueue},
        {"m_pLayerGuest_garrison", &CMainUI::onClickCityDef},
        {"m_playerGuest_daily", &CMainUI::onClickDailyActivity},
        {"m_pChat", &CMainUI::onClickChat},
        {"m_pLayerPagPve_map", &CMainUI::onClickPve},
        {"m_pLayerIn", &CMainUI::onClickNewBieCharge},
        {"m_pBtnAccess", &CMainUI::onTaskTipButtonClicked},
        {"m_pBtnDraw", &CMainUI::onTaskTipButtonClicked},
        {"m_pLayerWarning", &CMainUI::clickMainTip},
        {"m_pBtnSave", &CMainUI::endEdit},
        {"m_pBtnCancel", &CMainUI::cancelEdit},
    };
    bindTaps(onClick, this, kTaps);
}

void CMainUI::saveLabelTemplate(const char* name, Node* label)
{
    m_labelTemplates[name] = saveString(label);
}

void CMainUI::bindLordBar(const Finder& find)
{
    find(m_pHeadImage, "icon_map_help_sol_3");
    find(m_pTextLevel, "m_pTextLevel");
    find(m_pTextFighting, "m_pTextFighting");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pNodeVipEffect, "m_pNodeVipEffect");
    find(m_pTextGoldnum, "m_pTextGoldnum");
    saveLabelTemplate("m_pTextGoldnum", m_pTextGoldnum);
    for (size_t i = 0; i < m_pTextResources.size(); ++i)
        find(m_pTextResources[i], "m_pTextMain_resource" + std::to_string(i + 1));
}

void CMainUI::bindSideButtons(const Finder& find)
{
    find(m_pWatchTower, "Image_4");
    find(m_pTextBtnwar, "m_pTextBtnwar");
    saveLabelTemplate("m_pTextBtnwar", m_pTextBtnwar);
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
    saveLabelTemplate("m_pTextGuest_daily", m_pTextGuest_daily);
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
    saveLabelTemplate("m_pTextworld", m_pTextworld);
    find(m_pLayerPagPve_map, "m_pLayerPagPve_map");
    find(m_pLayerworld, "m_pLayerworld");
}

void CMainUI::fitSideColumns()
{
    Node* const column = finder().optional<Node>("m_pPanelOffers");
    Node* const list = finder().optional<Node>("m_pPanelRight");
    if (!column || !list || !column->getParent() || column->getParent() != list->getParent())
        return;
    // The column hangs from the top bar, its last buttons a little below its own box, and the list stands above the
    // chat. On a short screen, a tablet's, they would overlap: both shrink, the column towards its top and the list
    // towards its foot, until they stand apart.
    const Size columnSize = column->getContentSize();
    const float columnHeight = columnSize.height - lowestShownChild(*column);
    const float listHeight = list->getContentSize().height;
    const float room = column->getBoundingBox().maxY() - list->getBoundingBox().minY() - kSideColumnsGap;
    if (columnHeight + listHeight <= room || room <= 0)
        return;
    const float scale = room / (columnHeight + listHeight);
    scaleAbout(*column, {columnSize.width, columnSize.height}, scale);
    scaleAbout(*list, {list->getContentSize().width, 0}, scale);
}

void CMainUI::fitMarchPanel()
{
    if (!m_pLayerLinedMarch || !m_pLayerLinedMarch->getParent() || !m_pLayerLined)
        return;
    // On a phone the march panel stands well above the middle of the screen; on a tablet's shorter screen, in the
    // same place, its foot and its tab would cover the upper-left corner of the field or the monster that the world
    // map centres there. It then rises to just below the queue panel's tab, which stays clear when the march panel is
    // out; the queue panel, when it is out, closes the march panel and covers its tab.
    const float middle = m_pLayerLinedMarch->getParent()->getContentSize().height / 2;
    const Rect box = m_pLayerLinedMarch->getBoundingBox();
    if (box.minY() >= middle + kMarchPanelAboveMiddle)
        return;
    const float lift = m_pLayerLined->getBoundingBox().maxY() - kQueueTabHeight - kSideColumnsGap - box.maxY();
    if (lift > 0)
        m_pLayerLinedMarch->setPositionY(m_pLayerLinedMarch->getPositionY() + lift);
}

void CMainUI::bindBottomBar(const Finder& find)
{
    find(m_pPage_1, "m_pPage_1");
    find(m_pPage_2, "m_pPage_2");
    find(m_pImgCrcleGuest, "m_pImgCrcleGuest");
    safeVisible(m_pImgCrcleGuest, false);
    find(m_pTextCircleGuest, "m_pTextCircleGuest");
    find(m_pImgCrcle_1, "m_pImgCrcle_1");
    find(m_pTextCircle_1, "m_pTextCircle_1");
    saveLabelTemplate("m_pTextCircle_1", m_pTextCircle_1);
    find(m_pImgCrcle_0, "m_pImgCrcle_0");
    find(m_pTextCircle_0, "m_pTextCircle_0");
    find(m_pImgCrcle, "m_pImgCrcle");
    find(m_pTextCircle, "m_pTextCircle");
    for (const char* caption : {"m_pTextGuest_garrison", "m_pTextPageVip", "m_pTextPagRanking", "m_pTextPagSet"})
        fillText(find.get<Text>(caption));
    find(m_pPanelOptionsArea, "Panel_1_0");
    find(m_pImageOptionsLeft, "m_pImageOptionsLeft");
    safeVisible(m_pImageOptionsLeft, false);
    find(m_pImageOptionsRight, "m_pImageOptionsRight");
    find(m_pPanelOptionsBadge, "Panel_12");
    safeVisible(m_pPanelOptionsBadge, false);
    find(m_pTextOptions, "m_pTextOptions");
}

void CMainUI::bindPanelsAndTips(const Finder& find)
{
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
    saveLabelTemplate("m_pTextTask_Tips", m_pTextTask_Tips);
    find(m_pBtnAccess, "m_pBtnAccess");
    fillText(m_pBtnAccess);
    find(m_pBtnDraw, "m_pBtnDraw");
    fillText(m_pBtnDraw);
    find(m_pImageTask_Tips_Left, "m_pImageTask_Tips_Left");
    safeVisible(m_pImageTask_Tips_Left, false);
    find(m_pImageTask_Tips_Right, "m_pImageTask_Tips_Right");
    find(m_pNodeEffect_quest, "m_pNodeEffect_quest");
    find(m_pNodeEffect_Help, "m_pNodeEffect_Help");
    find(m_pPanelWarning, "m_pPanelWarning");
    find(m_pTextWarning, "m_pTextWarning");
}

void CMainUI::bindChatMailAndMap(const Finder& find)
{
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
    saveLabelTemplate("m_pTextMail_title", m_pTextMail_title);
    fillText(find.get<Text>("m_pTextMail_content"));
    safeVisible(find.get("m_pLayerMail_Information"), true);
    find(m_pLayerMap, "m_pLayerMap");
    find(m_pTextMap, "m_pTextMap");
    saveLabelTemplate("m_pTextMap", m_pTextMap);
    find(m_pEarth, "m_pEarth");
    find(m_pRain, "m_pRain");
    find(m_pPanelSave, "m_pPanelSave");
    safeVisible(m_pPanelSave, false);
    fillText(find.get<Text>("m_pTextSave"));
    fillText(find.get<Text>("m_pTextMobile_Description"));
}

void CMainUI::parkBottomButtons(const Finder& find)
{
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
