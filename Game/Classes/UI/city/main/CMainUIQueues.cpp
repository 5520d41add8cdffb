// The main screen's displays that other parts drive: the city/map switch, the queue, march and boost panels, the
// chat preview, the new-mail tip, the side list, the bottom bar and the effects over the screen.

#include "UI/city/main/CMainUI.h"
#include "UI/city/main/MainBuildBuffQueueCellUI.h"
#include "UI/city/main/MainQueueCellUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/UIChangeValueTo.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/lists/CNoneCellText.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "app/frame/CContinualRunner.h"
#include "app/screens/SceneChangeUI.h"
#include "base/JsonDocument.h"
#include "base/SSTimer.h"
#include "config/city/CMainTipsConfig.h"
#include "config/city/QueueConfig.h"
#include "config/mail/CSystemMailConfig.h"
#include "config/quest/QuestConfig.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatPreview.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/daily/TaskDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/mail/CMail.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/MarchRowWidget.h"
#include "map/world/RurerevMap.h"
#include "net/messages/ChatHistory.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/GuideHole.h"

#include <optional>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kSoundMainCity = 1;
// Must equal the constant of the same name in CMainUICounters.cpp, where laskTouchTime puts the
// hint up under this tag.
constexpr int kIdleHintTag = 1144;
constexpr int kGreenWarningEffect = 1122;
constexpr int kRedWarningEffect = 1027;
constexpr int kRedOverlayEffect = 1008;
constexpr int kBattlePowerEffect = 1158;
/// How far the power rise's ribbon reaches beyond its texts, and the room kept between it and a note above.
constexpr float kBannerRim = 24;
constexpr float kBannerGap = 8;
// Records of this kind bring their own colour for the line. updateChat ignores the colour for all
// other kinds.
constexpr int kShareKindColoured = 17;

// This table also decides which channels the preview can show: updateChat leaves the line empty
// for a channel without an entry.
const std::map<ChatChannel, const char*> kChannelColours = {
    {ChatChannel::World, "tid_chat_rurerev_color"},
    {ChatChannel::League, "tid_chat_clan_color"},
    {ChatChannel::Personal, "tid_chat_private_color"},
};

/// The sizes that each panel has in the layout, taken the first time it is filled and kept for the whole run.
struct RememberedSizes {
    std::optional<Size> list;
    std::optional<Size> panel;
};
RememberedSizes s_queueSizes;
RememberedSizes s_marchSizes;
RememberedSizes s_boostSizes;

// The first size measured wins, and later calls change nothing. It must therefore run before
// resizePanel touches the node, or a grown size would become the base for further growth. With a
// missing node the slot stays empty and a later call can fill it.
void remember(std::optional<Size>& slot, const Node* node)
{
    if (!slot && node)
        slot = node->getContentSize();
}

// The point is in the node's own coordinates, so it suits children of the node and not the node
// itself.
Vec2 centreOf(const Node& node)
{
    return {node.getContentSize().width / 2, node.getContentSize().height / 2};
}

/// A boost's record now, or a zero record of its type.
CCityPlusDetail::ShowData boostDetail(int boostType)
{
    const CityPlusData* record = CCityPlusManager::singleton()->getDataByCityPlusType(boostType);
    if (!record)
        return {.type = boostType, .secondsLeft = 0, .totalSeconds = 0};
    // A record that has run out may still be there. Its remaining time is held at 0, so -5 is
    // shown as 0.
    return {.type = boostType, .secondsLeft = std::max(0, record->secondsLeft()), .totalSeconds = record->totalTime};
}

/// The box on the screen that the given parts of a banner cover together; none when every part is missing.
std::optional<Rect> worldBoxOf(std::initializer_list<const Node*> parts)
{
    std::optional<Rect> box;
    for (const Node* part : parts) {
        if (part)
            box = box ? box->united(part->getWorldBoundingBox()) : part->getWorldBoundingBox();
    }
    return box;
}

} // namespace

// Between the city and the world map

void CMainUI::beforeEnterBigMap()
{
    // Set before the refresh calls of the switch. onTaskDataChanged and refreshMainTip read this
    // flag to keep the quest tip and the tip strip off the map.
    m_onWorldMap = true;
    updateOnlineReward();
    if (CMainCityUI* city = CMainCityUI::_getDialog())
        city->onLeaveScroll();
}

void CMainUI::onEnterBigMap()
{
    setText(m_pTextMap, "main_btn_city");
    safeVisible(m_pLayerMap, false);
    safeVisible(m_pImageTask_Tips_Left, false);
    safeVisible(m_pImageTask_Tips_Right, false);
    safeVisible(m_pMainui, true);
    for (Node* node :
         std::initializer_list<Node*>{m_pEarth, m_pRain, m_pNodeMall_two_effict, m_pLayerMall_two, m_pLayerPagPve_map})
        safeVisible(node, false);
    // Hides the quest tip, provided that beforeEnterBigMap has already set m_onWorldMap.
    onTaskDataChanged();
    refreshMainTip();
    CMainCityUI::closeUI(true);
    rectifyLayer();
}

void CMainUI::clearSound()
{
    AudioManager::singleton()->StopAllEffectAudio();
    AudioManager::singleton()->unloadAllAudio();
}

// Leads from the map back to the city behind the scene change. The swap of the scenes is done in
// "cover", while "then" is handed on to run at the end of the change.
void CMainUI::enterMainCity(const Callback& first, const Callback& then)
{
    // Already in the city there is no scene change: "first" runs at once and "then" isn't called.
    if (!m_onWorldMap) {
        if (first)
            first();
        return;
    }

    // The order matters to the caller: the map is closed, the city is up and the main screen has
    // its city look before "first" runs, so "first" may use the city.
    const auto cover = [this, first] {
        clearSound();
        RurerevMap::getInstance()->close();
        CMainCityUI::showUI(false);
        onEnterCity();
        if (first)
            first();
    };
    // If the covering screen is already up, there is nothing to wait for. The swap happens now,
    // and the screen is then told to end by itself.
    if (SceneChangeUI::_getDialog()) {
        cover();
        SceneChangeUI::IUniqueDialog::showUI(true, {.onCovered = SceneChangeUI::Callback{},
                                                    .onFinished = std::nullopt,
                                                    .autoEnd = true,
                                                    .beforeFinished = {},
                                                    .afterFinished = then});
    } else {
        SceneChangeUI::showUI(guarded(cover), then, true);
    }

    // Set at once, without waiting for the cover. A second call in the meantime takes the short
    // way at the top and doesn't start another change.
    m_onWorldMap = false;
    // Flipping the flag and then toggling leaves it as it was but runs the slide and the arrows
    // again. With the tip out: true, false, then true once more. This brings back the arrow that
    // onEnterBigMap hid.
    m_taskTipOut = !m_taskTipOut;
    onClickTaskQueue();
    setText(m_pTextMap, m_labelTemplates["m_pTextMap"]);
    if (m_pNodeEffect_Help) {
        if (auto* hint = dynamic_cast<IEffect*>(m_pNodeEffect_Help->getChildByTag(kIdleHintTag)))
            hint->removeFromParent();
    }
    RurerevMap::getInstance()->onLeaveScroll();
}

void CMainUI::onEnterCity()
{
    // Must be cleared before onTaskDataChanged and refreshMainTip below, which would otherwise
    // keep the quest tip and the strip hidden.
    m_onWorldMap = false;
    // Also for a return that passes by the clouds' way back, as a reconnect's: the button names the world again.
    setText(m_pTextMap, m_labelTemplates["m_pTextMap"]);
    safeVisible(m_pMainui, false);
    for (Node* node : std::initializer_list<Node*>{m_pLayerMap, m_pEarth, m_pRain, m_pNodeMall_two_effict,
                                                   m_pLayerMall_two, m_pLayerPagPve_map, m_pPanelAll_ui})
        safeVisible(node, true);
    // The panel that came out to show the guided player his troops on the map would stand over the city's buildings.
    if (m_marchOut && m_marchOutForTheMap)
        onClickMarchQueue();
    rectifyLayer();
    // Sets the quest tip for the city again, after a march panel that was opened for the guide has
    // been sent back.
    onTaskDataChanged();
    refreshMainTip();
    AudioManager::singleton()->PlayBackground(kSoundMainCity, true);
}

void CMainUI::rectifyLayer()
{
    // Posted to run later, so the root is looked up when the event runs and may be gone by then.
    // Going through 0 makes the second call a real change even when the root already has that
    // order.
    CContinualRunner::singleton()->PostUserEvent(guarded([this] {
        if (Node* root = getRootNode()) {
            root->setLocalZOrder(0);
            root->setLocalZOrder(static_cast<int>(getUILevel()));
        }
    }));
}

// The tip strip

void CMainUI::onMainTipEvent(int event)
{
    m_mainTipEvent = event;
    refreshMainTip();
}

void CMainUI::refreshMainTip()
{
    // The strip belongs to the city. On the map it is hidden, but m_mainTipEvent is kept, so the
    // message returns when the player does.
    if (m_onWorldMap || m_mainTipEvent == kNoMainTip) {
        safeVisible(m_pPanelWarning, false);
    } else if (const MainTipsData* row = CMainTipsConfig::singleton()->getData(m_mainTipEvent)) {
        safeVisible(m_pPanelWarning, true);
        setText(m_pTextWarning, row->NoteTid);
    }
    // The quest tip gives way while the strip has a message, so every change of the strip has to
    // settle the quest tip again.
    onTaskDataChanged();
}

// The build queue, marches and boosts

void CMainUI::updateQueueInfo()
{
    if (!m_pListView || !m_pLayerBtn_two)
        return;
    // Both sizes are taken while the layout's own values still stand, before any row can make the
    // panel grow.
    remember(s_queueSizes.list, m_pListView);
    remember(s_queueSizes.panel, m_pLayerBtn_two);
    const auto& rows = QueueConfig::singleton()->getQueueConfig();
    if (rows.empty())
        return;

    const auto itemCount = static_cast<size_t>(m_pListView->getItemCount());
    // A short list is built anew. Rows of buildings that the player lacks are left out, so with 5
    // table rows and one such building the list holds 4 and is rebuilt at each call. That is how
    // the row appears once the building stands.
    if (itemCount < rows.size()) {
        m_pListView->removeAllItems();
        float sum = 0;
        for (const auto& [type, row] : rows) {
            const bool worker =
                type == Stu_QueueCfg::QueueType::FirstWorker || type == Stu_QueueCfg::QueueType::SecondWorker;
            // The two workers have no building of their own, so they are let through without a
            // look at the building level.
            if (!worker && CBuildingDataManager::singleton()->getHighestLvl(row.BuildType) <= 0)
                continue;
            MainQueueCellUI* cell = MainQueueCellUI::createCell();
            cell->initData(row);
            m_pListView->pushBackItem(cell);
            sum += cell->getContentSize().height;
        }
        resizePanel(m_pLayerBtn_two, *s_queueSizes.panel, s_queueSizes.list->height, sum, false);
    } else if (itemCount == rows.size()) {
        // A full list is refilled in place. The look-up counts ids up from 1 and moves on only
        // after a cell was filled, so it relies on the table's ids running from 1 without a gap,
        // in the order of the cells.
        int key = 1;
        for (int i = 0; i < m_pListView->getItemCount(); ++i) {
            auto* cell = m_pListView->getItem<MainQueueCellUI>(i);
            if (!cell)
                continue;
            const Stu_QueueCfg* row = QueueConfig::singleton()->getConfigByID(key);
            if (!row)
                continue;
            cell->initData(*row);
            ++key;
        }
    }
}

// The new height is worked out from the remembered size, not the present one, so repeated calls
// don't add up. With a remembered height of 400, a list of 250 and rows of 320, the panel becomes
// 470 high.
void CMainUI::resizePanel(Widget* panel, Size remembered, float listHeight, float sum, bool shrink)
{
    if (sum > listHeight)
        panel->setContentSize({remembered.width, remembered.height + sum - listHeight});
    else if (shrink)
        panel->setContentSize(remembered);
    else
        return;
    // The panel's children are placed again for its new size. When nothing was resized, the method
    // has already returned.
    layOut(panel);
}

void CMainUI::setQueueCount(unsigned count)
{
    // The number is kept and written even while the badge is hidden, so it is up to date as soon
    // as the work panel slides back.
    m_idleQueues = static_cast<int>(count);
    setText(m_pTextQueue, "war_guild_btn_num", count);
    safeVisible(m_pPanelQueue, count != 0 && !m_queueOut);
}

// Turns the player's marches into widgets by queue id. A march for which no widget could be made
// is left out, and so is missing from the count on the button too.
void CMainUI::showMarchRows()
{
    MarchRows rows;
    for (const auto& [queueId, row] : OwnMarchManager::singleton()->rows()) {
        if (engine::Widget* widget = makeMarchRowWidget(row))
            rows[queueId] = widget;
    }
    updateMarchQueueInfo(rows);
}

void CMainUI::updateMarchQueueInfo(const MarchRows& rows)
{
    if (!m_pListViewMarch || !m_pLayerBtnsb)
        return;
    // The rows are handed over ready made, so the list is emptied and filled again at every change
    // instead of being compared.
    m_pListViewMarch->removeAllItems();
    remember(s_marchSizes.list, m_pListViewMarch);
    remember(s_marchSizes.panel, m_pLayerBtnsb);

    m_marchCount = static_cast<int>(rows.size());
    setText(m_pTextHorse, "war_guild_btn_num", m_marchCount);

    float sum = 0;
    if (!rows.empty()) {
        safeVisible(m_noMarchRow, false);
        // During the tutorial the panel comes out by itself when there are marches and the map is
        // on the screen.
        if (!m_marchOut && CTutorialManager::singleton()->isInTutorial() && RurerevMap::getInstance()->isVisible()) {
            onClickMarchQueue();
            // Must follow the call, because onClickMarchQueue clears this flag. onEnterCity uses
            // it to slide back just the panel that was opened this way and not one the player
            // opened.
            m_marchOutForTheMap = true;
        }
        for (const auto& [key, row] : rows) {
            m_pListViewMarch->pushBackItem(row);
            sum += row->getContentSize().height;
        }
    } else {
        safeVisible(m_noMarchRow, true);
        // The counter rises whether or not the cell could be made, so making it is tried a single
        // time. Later calls only show or hide the cell they have.
        if (m_noMarchRowsMade == 0) {
            if (CNoneCellText* none =
                    CNoneCellText::createCell({}, "map_march_not_team", "ui/none_march_queue.csb", true)) {
                m_pLayerBtnsb->addChild(none);
                none->setPostionCell(none->getPosition() + Vec2{-140, 25});
                m_noMarchRow = none;
            }
            ++m_noMarchRowsMade;
        }
    }
    // Allowed to shrink, unlike the work panel: when marches end, the panel goes back to the size
    // it has in the layout.
    resizePanel(m_pLayerBtnsb, *s_marchSizes.panel, s_marchSizes.list->height, sum, true);
}

void CMainUI::standMapRowsAside() const
{
    // The map's collect rows and the march panel take turns: the rows are hidden for as long as
    // the panel is out.
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog())
        hud->setCollectRowsShown(!m_marchOut);
}

void CMainUI::updateBuildBuffInfo()
{
    if (!m_pLayersa)
        return;
    const std::vector<Stu_BuildBuffCfg>& rows = QueueConfig::singleton()->getBuildBuffQueueConfig();
    // The rows follow the table, one a kind: those the list shows already are filled again, as reading a row's
    // layout costs many times what filling it does.
    std::vector<engine::Ref<MainBuildBuffQueueCellUI>> shown;
    if (m_pListViewAura) {
        for (const engine::Ref<Node>& item : m_pListViewAura->getItems()) {
            if (auto* cell = dynamic_cast<MainBuildBuffQueueCellUI*>(item.get()))
                shown.emplace_back(cell);
        }
        // Refilling by index works only if the list holds one boost cell for each table row and
        // nothing else. Otherwise it is emptied and all the cells are made again.
        if (shown.size() != rows.size() || shown.size() != m_pListViewAura->getItems().size()) {
            shown.clear();
            m_pListViewAura->removeAllItems();
        }
        remember(s_boostSizes.list, m_pListViewAura);
    }
    // Counted afresh on each call: a boost is active while it has at least 1 second left.
    m_activeBoosts = 0;

    float sum = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        const Stu_BuildBuffCfg& row = rows[index];
        // Cells below this limit are in the list already and must not be pushed a second time.
        const bool refilled = index < shown.size();
        MainBuildBuffQueueCellUI* cell = refilled ? shown[index].get() : MainBuildBuffQueueCellUI::createCell();
        const CCityPlusDetail::ShowData record = boostDetail(row.PlusType);
        if (record.secondsLeft >= 1)
            ++m_activeBoosts;
        // The tap reads the boost again instead of using the figures captured here, so a dialog
        // opened a minute later shows the time left then. Just the type is captured, by value.
        cell->initData(row, record.secondsLeft, record.totalSeconds,
                       [boostType = row.PlusType] { CCityPlusDetail::showUI(false, boostDetail(boostType)); });
        if (m_pListViewAura && !refilled)
            m_pListViewAura->pushBackItem(cell);
        sum += cell->getContentSize().height;
    }
    if (s_boostSizes.list && sum > s_boostSizes.list->height) {
        // The panel is measured right before it can grow for the first time. Later calls find the
        // slot filled and keep the first size.
        remember(s_boostSizes.panel, m_pLayersa);
        resizePanel(m_pLayersa, *s_boostSizes.panel, s_boostSizes.list->height, sum, false);
    }
}

// Does the same as slide in CMainUICounters.cpp: older actions on the panel are dropped, then it
// moves from where it stands in 0.3 seconds. The panel must not be null.
void CMainUI::slidePanel(Node* panel, Vec2 target, float rate)
{
    panel->stopAllActions();
    panel->runAction(easeIn(moveTo(0.3, target), rate));
}

void CMainUI::runOutQueueAction()
{
    // Moves the panel and swaps its arrows but leaves m_queueOut alone. onClickQueue and
    // getSlidOutPanelsBox go by that flag, not by where the panel stands.
    if (m_pLayerLined)
        slidePanel(m_pLayerLined, {0, m_queuePanelStart.y}, 0.1f);
    safeVisible(m_pImageQueueTo, true);
    safeVisible(m_pImageQueueIn, false);
}

void CMainUI::runOutMarchQueueAction()
{
    if (m_pLayerLinedMarch)
        slidePanel(m_pLayerLinedMarch, {0, m_marchPanelStart.y}, 0.1f);
    safeVisible(m_pImageHorseIn, false);
    safeVisible(m_pImageHorseTo, true);
}

// Showing and hiding the screen's controls

void CMainUI::onClickShowOrCloseMainUI()
{
    // A missing panel counts as hidden.
    const bool shown = m_pPanelAll_ui && m_pPanelAll_ui->isVisible();
    safeVisible(m_pPanelAll_ui, !shown);
    // The save panel goes away together with the controls but doesn't come back with them;
    // enterEdit is what shows it.
    if (shown)
        safeVisible(m_pPanelSave, false);
    if (CMapSwitchUI* panel = CMapSwitchUI::_getDialog())
        panel->setUIVisible(!shown);
}

void CMainUI::closeMainUI()
{
    safeVisible(m_pPanelAll_ui, false);
    safeVisible(m_pPanelSave, false);
}

void CMainUI::showMainUI()
{
    safeVisible(m_pPanelAll_ui, true);
}

bool CMainUI::isNormainUIVisabal() const
{
    return m_pPanelAll_ui && m_pPanelAll_ui->isVisible();
}

// Starts with the whole screen and moves each edge inwards past what stands there. With the top
// bar's lower edge at 1000, the chat's upper edge at 200, and free columns from x = 80 to 560, the
// result starts at (80, 200) and is 480 wide and 800 high.
Rect CMainUI::getUncoveredArea() const
{
    const Size screen = getContentSize();
    float top = screen.height;
    float bottom = 0;
    const Finder find = finder();
    // The names are made once: a bubble over the city asks for this area in every frame, which must not allocate.
    static const std::string topBar = "m_pPanelTop";
    static const std::string bottomPanels[] = {"m_pPanelBottom", "m_pChat", "m_pLayerTask_Tips", "m_pPanelWarning",
                                               "m_pPanelSave"};
    static const std::string sideColumns[] = {"m_pPanelOffers", "m_pPanelRight"};
    // Asks for visibility in the whole tree, because a bar whose parent is hidden covers nothing
    // although its own flag is set.
    if (const Node* bar = find.optional<Node>(topBar); bar && bar->isVisibleInTree())
        top = std::min(top, bar->getWorldBoundingBox().minY());
    for (const std::string& name : bottomPanels) {
        const Node* panel = find.optional<Node>(name);
        if (!panel || !panel->isVisibleInTree())
            continue;
        // A panel slid away to the side covers nothing.
        const Rect box = panel->getWorldBoundingBox();
        if (box.maxX() > 0 && box.minX() < screen.width)
            bottom = std::max(bottom, box.maxY());
    }
    // The columns of side buttons stand along the right edge.
    float right = screen.width;
    for (const std::string& name : sideColumns) {
        if (const Node* column = find.optional<Node>(name); column && column->isVisibleInTree())
            right = std::min(right, column->getWorldBoundingBox().minX());
    }
    // Along the left edge stand the city boosts' button and the tabs of the work and march panels slid in.
    float left = 0;
    if (const Rect boosts = getBoostButtonBox(); !boosts.isEmpty())
        left = boosts.maxX();
    const Node* const tabbed[] = {m_pLayerLined, m_pLayerLinedMarch};
    for (const Node* panel : tabbed) {
        if (!panel || !panel->isVisibleInTree())
            continue;
        // Catches a panel that is slid in: most of it lies beyond the left edge and its tab
        // reaches onto the screen. A panel fully out starts at x = 0 and fails this test;
        // getSlidOutPanelsBox reports that one.
        if (const Rect box = panel->getWorldBoundingBox(); box.minX() < 0 && box.maxX() > 0)
            left = std::max(left, box.maxX());
    }
    // On a narrow screen the two sides could cross. Held to the right edge, the width becomes 0
    // and not negative; the height is kept from going below 0 in the same way.
    left = std::min(left, right);
    return {{left, bottom}, {right - left, std::max(0.f, top - bottom)}};
}

// Gives the screen box that the panels marked as out will cover, together with their tabs. It goes
// by the flags and by the end of the slide, so the answer is the same during the slide as after
// it. With no panel out the box is empty.
Rect CMainUI::getSlidOutPanelsBox() const
{
    std::optional<Rect> box;
    const auto add = [&box](const Node* panel, const Node* rows, Vec2 out) {
        const Node* parent = panel ? panel->getParent() : nullptr;
        if (!parent || !rows || !rows->isVisibleInTree())
            return;
        // A panel on its way out is measured where it stops.
        const Vec2 shift = parent->convertToWorldSpace(out) - parent->convertToWorldSpace(panel->getPosition());
        Rect shown = rows->getWorldBoundingBox();
        // The shift is the way the panel still has to go. A panel at x = -150 that slides to 0 has
        // its rows moved by 150 here, and one that has arrived by 0.
        shown.origin += shift;
        box = box ? box->united(shown) : shown;
    };
    // Each panel's tab, which slides it back, comes out with it.
    if (m_marchOut) {
        add(m_pLayerLinedMarch, m_pLayerBtnsb, {0, m_marchPanelStart.y});
        add(m_pLayerLinedMarch, m_pImageHorseTo, {0, m_marchPanelStart.y});
    }
    if (m_queueOut) {
        add(m_pLayerLined, finder().optional<Node>("m_pLayerBtn_two"), {0, m_queuePanelStart.y});
        add(m_pLayerLined, m_pImageQueueTo, {0, m_queuePanelStart.y});
    }
    return box.value_or(Rect());
}

Rect CMainUI::getBoostButtonBox() const
{
    // An empty box stands for no button, so callers test isEmpty before they use it.
    return m_pPanelBg && m_pPanelBg->isVisibleInTree() ? m_pPanelBg->getWorldBoundingBox() : Rect();
}

// Adds to the caller's list without clearing it, so boxes from elsewhere may already be in it.
void CMainUI::addBoxesOverTheMap(std::vector<Rect>& boxes) const
{
    const Finder find = finder();
    for (const char* name : {"m_pPanelOffers", "m_pPanelRight"}) {
        const Node* column = find.optional<Node>(name);
        if (!column || !column->isVisibleInTree())
            continue;
        // Each button, not its column, whose room between buttons shows the map.
        column->forEachDescendant([&boxes](Node& node) {
            const auto* button = dynamic_cast<const Widget*>(&node);
            // Takes only what the player can tap at the moment. Pictures, texts and hidden buttons
            // in the column are passed over.
            if (button && button->isTouchEnabled() && button->isVisibleInTree())
                boxes.push_back(button->getWorldBoundingBox());
        });
    }
    // A tab stands at the left edge, or beside its panel once that is out.
    for (const Node* tab : {m_pImageHorseIn, m_pImageHorseTo, m_pImageQueueIn, m_pImageQueueTo}) {
        // The arrow is just the sign for which tab is showing; the box added is that of its
        // parent.
        if (tab && tab->isVisibleInTree() && tab->getParent())
            boxes.push_back(tab->getParent()->getWorldBoundingBox());
    }
    for (const Rect& box : {getSlidOutPanelsBox(), getBoostButtonBox()}) {
        if (!box.isEmpty())
            boxes.push_back(box);
    }
    // The grounds of the top bar and the chat let what lies below show through.
    for (const char* name : {"m_pPanelTop", "m_pChat"}) {
        if (const Node* ground = find.optional<Node>(name); ground && ground->isVisibleInTree())
            boxes.push_back(ground->getWorldBoundingBox());
    }
}

void CMainUI::enterEdit()
{
    CBuildingDataManager::singleton()->startEdit();
    // While the city is edited, the save panel stands in for the normal controls. showNormalUI
    // swaps the two back and does no more than that.
    safeVisible(m_pPanelAll_ui, false);
    safeVisible(m_pPanelSave, true);
}

void CMainUI::showNormalUI()
{
    safeVisible(m_pPanelAll_ui, true);
    safeVisible(m_pPanelSave, false);
}

// Chat and mail

void CMainUI::updateChatForAll()
{
    // The preview has room for two records, and later ones in the history are ignored. A single
    // record goes on the first line; with two or more, record 1 takes the first line and record 0
    // the second.
    const auto& history = ChatManager::getInstance()->getHistoryForMainUI();
    if (history.empty()) {
        for (Node* node : {m_pChatName_1, m_pTextTalk_1, m_pChatName_2, m_pTextTalk_2})
            safeVisible(node, false);
    } else if (history.size() == 1) {
        writeChatLine(0, m_pChatName_1, m_pTextTalk_1);
        safeVisible(m_pChatName_1, true);
        safeVisible(m_pTextTalk_1, true);
        safeVisible(m_pChatName_2, false);
        safeVisible(m_pTextTalk_2, false);
    } else {
        writeChatLine(1, m_pChatName_1, m_pTextTalk_1);
        writeChatLine(0, m_pChatName_2, m_pTextTalk_2);
        for (Node* node : {m_pChatName_1, m_pTextTalk_1, m_pChatName_2, m_pTextTalk_2})
            safeVisible(node, true);
    }
    updateChatNum();
}

void CMainUI::writeChatLine(size_t index, Text* nameText, Text* lineText)
{
    // The index must lie within the history, which updateChatForAll makes sure of by its size
    // checks.
    const ChatHistory& record = ChatManager::getInstance()->getHistoryForMainUI()[index];
    std::string text;
    Color colour;
    int kind = 0;
    // Fills in the text to show, its colour and its kind; the latter two only matter to updateChat
    // for coloured shares.
    getRealString(record, text, colour, kind);
    updateChat(record.strLeagueName, record.strName, text, nameText, lineText, record.eChannel, colour, kind);
}

void CMainUI::updateChat(const SSString& league, const SSString& sender, const SSString& text, Text* nameText,
                         Text* lineText, ChatChannel channel, Color color, int kind)
{
    if (!nameText || !lineText)
        return;
    // Cleared before the channel is looked up, so a channel without a colour leaves an empty line
    // and not the words of the message before.
    setString(lineText, "");
    const auto colourId = kChannelColours.find(channel);
    if (colourId == kChannelColours.end())
        return;

    // The league's tag is put in front of the finished sender part, so a player without a league
    // is shown as just the name and the colon.
    SSString name = sender + " : ";
    if (!league.empty())
        name = tableText("tid_chat_main_clanname_1", league) + name;
    setText(nameText, colourId->second, name);

    // A copy of the configured style, so the colour set below applies to this line and not to the
    // ones after it.
    TextInfo style = TextConfigManager::singleton()->getConfig("tid_chat_main_text_1");
    if (kind == kShareKindColoured) {
        style.color = color;
        style.hasColor = true;
    }
    setStyledText(lineText, style, style.filled(text));
    // The name has a new width now, so the row is laid out again for the message to stand right
    // beside it.
    if (Node* parent = nameText->getParent())
        layOut(parent);
}

void CMainUI::updateChatNum()
{
    safeVisible(m_pImgYellow, false);
    safeVisible(m_pImgNone_red, false);
}

void CMainUI::updateChatRed(bool on)
{
    // The mark is not set while the chat is open, as the player is already looking at the
    // messages.
    m_chatRed = on && !ChatMainUI::_getDialog();
    safeVisible(m_pTalk, m_chatRed);
}

void CMainUI::onNewMail(CMail* mail)
{
    // The tip sends the player to the mailbox, which a new player reaches only once the guide has brought its button;
    // until then the mail waits there unannounced, as the quest tip waits for the quests' button.
    if (!mail || !m_pMainLayerMail || !hasBottomButton(BottomButton::Mail))
        return;
    if (!m_pMainLayerMail->isVisible())
        m_pMainLayerMail->setVisible(true);
    // Ends the timer of an earlier mail, so each new one keeps the tip up for its full 3 seconds.
    // The timer is started before the title is worked out, and therefore also runs when the method
    // returns early below.
    m_pMainLayerMail->stopAllActions();
    m_pMainLayerMail->runAction(sequence(delay(3), callWithNode([](Node* tip) {
                                             if (tip->isVisible())
                                                 tip->setVisible(false);
                                         })));

    // Starts with the tip's own title, which stays for mail that isn't from the system.
    const SSString& titleId = m_labelTemplates["m_pTextMail_title"];
    SSString title = TextConfigManager::singleton()->getText(titleId.AsStdString());
    const MailInfo& data = mail->getData();
    if (mail->isSystemMail()) {
        // A mail without a body is shown by its own title; one whose body is not JSON keeps the tip's title.
        int type = 0;
        const SysMailInfo* row = nullptr;
        if (!data.content.empty()) {
            const base::JsonDocument body = readMailBody(data);
            if (!body.isParsed())
                return;
            type = body.root().getInt("type");
            (void)body.root().getString("value");
            row = CSystemMailConfig::singleton()->getSysMailInfo(type);
        }
        // System mail whose type has a configured title uses it. All other system mail shows the
        // title that it carries.
        if (row && !row->titleTid.empty()) {
            if (data.title.empty()) {
                title = TextConfigManager::singleton()->getText(row->titleTid);
            } else {
                std::vector<SSString> arguments;
                // For these types the mail's title field doesn't hold words to show but the values
                // for the configured title.
                CSystemMailConfig::getTitleArg(type, data.title, arguments);
                title = TextConfigManager::singleton()->getText(row->titleTid);
                // The placeholders are numbered from 1, so the first argument, at index 0, fills
                // number 1. Each round works on the result of the one before.
                for (size_t i = 0; i < arguments.size(); ++i)
                    title = SSString::format_helper(&title, static_cast<int>(i + 1), arguments[i]);
            }
        } else {
            title = data.title;
        }
    }
    setStyledText(m_pTextMail_title, TextConfigManager::singleton()->getConfig(titleId.AsStdString()), title);
}

void CMainUI::hideNewMailTip()
{
    // The 3-second timer may still be running. Its callback checks whether the tip is visible, so
    // it finds nothing left to do.
    if (m_pMainLayerMail && m_pMainLayerMail->isVisible())
        m_pMainLayerMail->setVisible(false);
}

void CMainUI::onMailEvent(E_MAIL_EVENT_TYPE)
{
    // The kind of event doesn't matter, since the unread count is read anew each time.
    updateMailCount();
}

// The side list

void CMainUI::onHelpDataChange()
{
    // The league badge is refreshed along with the help button, so one help event brings both up
    // to date.
    updateLeagueNumUI();
    const int open = LeagueHelpDataManager::singlton()->getCountUnDeal();
    setText(m_pTextFree_Help, "war_guild_btn_num", open);
    // Shown or hidden before the list is arranged, so that the arranging has the last word on
    // which buttons find a place.
    safeVisible(m_playerFree_Help, open > 0);
    if (open <= 0)
        eraseRightButton(MainShowButton::LeagueHelp);
    else
        setRightButton(MainShowButton::LeagueHelp, m_playerFree_Help);
    dealMainShowButtonLogic();
}

void CMainUI::setRightButton(MainShowButton key, Node* node)
{
    // Missing nodes are kept out of the list, so dealMainShowButtonLogic can use every entry
    // without a check. An entry with the same key is replaced.
    if (node)
        m_rightList[key] = node;
}

void CMainUI::eraseRightButton(MainShowButton key)
{
    // Takes the entry out but doesn't hide the node, which the caller has to do itself.
    m_rightList.erase(key);
}

void CMainUI::dealMainShowButtonLogic()
{
    // The two most pressing of the others take the two places, in key order. The daily tasks have no other way in,
    // so they keep a place whatever else is offered: below those two, which then stand a place higher.
    std::vector<Node*> shown;
    for (const auto& [key, node] : m_rightList) {
        const bool daily = key == MainShowButton::DailyActivity;
        // An entry that finds no place is hidden but stays in the list, so it can return as soon
        // as a more pressing one is erased.
        node->setVisible(daily || shown.size() < 2);
        if (node->isVisible())
            shown.push_back(node);
    }
    // The step is the distance between the two places of the layout. With the tower's at y = 500
    // and the fire's at 400, two buttons stand at 500 and 400; three start one step higher, at
    // 600, 500 and 400.
    const Vec2 step = m_watchTowerStart - m_fireStart;
    Vec2 place = shown.size() > 2 ? m_watchTowerStart + step : m_watchTowerStart;
    for (Node* node : shown) {
        node->setPosition(place);
        place = place - step;
    }
}

// The bottom bar

void CMainUI::refreshBottomButton()
{
    // Slots are handed out in the order of m_bottomIds, and an id without a node uses none, so the
    // bar has no gaps. A button added in the middle moves the later ones along, possibly onto the
    // second page.
    int slot = 0;
    for (const auto& [id, same] : m_bottomIds) {
        const auto node = m_bottomNodes.find(id);
        if (node == m_bottomNodes.end())
            continue;
        // Holds the node while it has no parent. Without this reference, taking it off its old
        // page could destroy it before the new page has it.
        Ref<Node> keep(node->second);
        if (const auto position = m_bottomSlots.find(slot); position != m_bottomSlots.end())
            keep->setPosition(position->second);
        keep->removeFromParent(false);
        // Slots from 0 up to kBottomPageSize - 1 lie on the first page and all later ones on the
        // second.
        if (Widget* page = slot < kBottomPageSize ? m_pPage_1 : m_pPage_2)
            page->addChild(keep.get());
        ++slot;
    }
}

void CMainUI::addBottomButton(int id, bool turnPage)
{
    addBottomButtons({id}, turnPage);
}

void CMainUI::addBottomButtons(const std::vector<int>& ids, bool turnPage)
{
    if (ids.empty())
        return;
    const int nodes = static_cast<int>(m_bottomNodes.size());
    // Ids outside the range of the nodes are dropped, and one that is already there changes
    // nothing.
    for (const int id : ids)
        if (id >= 0 && id < nodes)
            m_bottomIds[id] = id;
    // With several new buttons, the last one in the list decides which page is turned to. Its
    // place is its position among all the ids, counted from 0, so a place equal to kBottomPageSize
    // is on the second page.
    const int last = ids.back();
    int place = static_cast<int>(m_bottomIds.size());
    if (const auto found = m_bottomIds.find(last); found != m_bottomIds.end())
        place = static_cast<int>(std::distance(m_bottomIds.begin(), found));
    if (turnPage && m_pPageView)
        m_pPageView->scrollToPage(place > kBottomPageSize - 1 ? 1 : 0);
    refreshBottomButton();
    // The quest tip waits for the quests' button, which may be among those just added.
    onTaskDataChanged();
}

void CMainUI::addRightButton(const std::string& name, bool show)
{
    getWidgetAsync(name, [show](Widget* widget) {
        // With "show" false the widget is fetched but its visibility is left as it is.
        if (show)
            widget->setVisible(true);
    });
}

// The watch tower and the effects over the screen

void CMainUI::showWatchTowerEffect()
{
    safeVisible(m_pWatchTower, true);
    safeVisible(m_pLayerBtn, true);
    if (!m_pLayerBtn)
        return;
    // Every refresh makes a new warning, so the one before is cleared first.
    m_pLayerBtn->removeAllChildren();

    const CWatchTowerManager& tower = *CWatchTowerManager::singleton();
    // The latest march comes first. If it is friendly the warning is green, even with hostile ones
    // on the way. If not, a single hostile march makes it red, and green is left for friendly
    // marches alone.
    const bool lastFriendly = tower.getLastMarchInfo().isFriendly();
    const bool red = !lastFriendly && tower.getHostileMarchCount() > 0;
    const bool green = lastFriendly || (!red && tower.getFriendlyMarchCount() > 0);
    if (red) {
        safeVisible(m_pTower, true);
        if (IEffect* effect = IEffect::createFromID(kRedWarningEffect, m_pLayerBtn))
            effect->setPosition(centreOf(*m_pLayerBtn));
        // The overlay lies in the common effect layer, so clearing m_pLayerBtn doesn't remove it.
        // It is made once and kept in m_redOverlay until closeRedNodeEffect.
        if (!m_redOverlay)
            m_redOverlay = IEffect::createFromID(kRedOverlayEffect, UIManager::singleton()->getEffectLayer());
        if (m_redOverlay) {
            // Read before the overlay is stretched to the screen, because its place is worked out
            // from its original size.
            const Size original = m_redOverlay->getContentSize();
            m_redOverlay->setContentSize(getContentSize());
            layOut(m_redOverlay.get());
            m_redOverlay->setAnchorPoint({0.5f, 0.5f});
            m_redOverlay->setPosition({original.width / 2, original.height / 2});
        }
    } else if (green) {
        safeVisible(m_pTower, false);
        if (IEffect* effect = IEffect::createFromID(kGreenWarningEffect, m_pLayerBtn))
            effect->setPosition(centreOf(*m_pLayerBtn));
    }
}

void CMainUI::closeWatchTowerEffect()
{
    safeVisible(m_pLayerBtn, false);
    safeVisible(m_pTower, false);
    closeRedNodeEffect();
}

void CMainUI::closeRedNodeEffect()
{
    if (m_redOverlay) {
        m_redOverlay->removeFromParent();
        // Forgetting the overlay lets the next red warning make a new one, since
        // showWatchTowerEffect creates it only when this is null.
        m_redOverlay = nullptr;
    }
}

void CMainUI::showBattleValueEffect(int64_t change)
{
    // At most one power rise is shown at a time: a new one ends the one still playing.
    removeBattleValueEffect();
    IEffect* effect = IEffect::createFromID(kBattlePowerEffect, UIManager::singleton()->getEffectLayer(), "autoplay01",
                                            guarded([this](IEffect*) { removeBattleValueEffect(); }));
    if (!effect)
        return;
    m_battleValueEffect = effect;
    const Size size = effect->getContentSize();
    effect->setAnchorPoint({0.5f, 0.5f});
    // The usual place is a fifth of the screen's height above the effect's own middle. With a
    // height of 1000 that is 200 higher.
    const Vec2 home(size.width / 2, size.height / 2 + 0.2f * getContentSize().height);

    Node* root = effect->getRootNode();
    Text* title = root ? dynamic_cast<Text*>(root->getChildByName("m_pTextPower")) : nullptr;
    Text* number = root ? dynamic_cast<Text*>(root->getChildByName("m_pTextPower_num")) : nullptr;
    setText(number, "powerup_display_value");
    setText(title, "powerup_display_text");
    // The note and the guide's hole may come or move while it shows: it finds its place again at every frame.
    const auto place = [effect, home, title, number] {
        // Each frame starts from the usual place, so the shifts below don't add up. The guide's
        // hole is dealt with first, then the note, which therefore has the last word.
        effect->setPosition(home);
        standClearOfTheGuide(*effect, {title, number});
        standClearOfNote(*effect, {title, number});
    };
    // Called once right away, so the banner already stands clear before the first end of a frame.
    place();
    effect->scheduleFrameEnd("standClear", place);
    if (number && GetMainPlayer()) {
        // The player's value already includes the change, so the count starts below it: at a power
        // of 1200 and a change of 200 it runs from 1000 to 1200 in 1.5 seconds.
        const int64_t power = GetMainPlayer()->getValue(AttributeNumber::BattlePower);
        number->runAction(UIChangeValueThousandTo::create(1.5, power - change, power));
    }
}

void CMainUI::standClearOfNote(Node& effect, std::initializer_list<const Node*> parts)
{
    const CSystemTip* tip = CSystemTip::_getDialog();
    const Rect note = tip ? tip->getNoteBox() : Rect();
    if (note.isEmpty())
        return;
    const std::optional<Rect> banner = worldBoxOf(parts);
    if (!banner)
        return;
    // The texts stand on a ribbon that reaches a little beyond them.
    const float top = banner->maxY() + kBannerRim;
    const float bottom = banner->minY() - kBannerRim;
    // Only heights are compared. For a note whose lower edge is at 690 and texts that reach up to
    // 680, the ribbon's top is 704, so the effect moves down by 704 - 690 + 8 = 22 and ends 8
    // below the note.
    if (bottom > note.maxY() || top < note.minY())
        return;
    // A building's completion note comes first; its power rise follows just below it.
    effect.setPosition(effect.getPosition() - Vec2(0, top - note.minY() + kBannerGap));
}

void CMainUI::standClearOfTheGuide(Node& effect, std::initializer_list<const Node*> parts)
{
    const Rect hole = guide_hole::now();
    if (hole.isEmpty() || !effect.getParent())
        return;
    std::optional<Rect> banner = worldBoxOf(parts);
    if (!banner)
        return;
    // The box covers just the texts. It is widened by the rim below and above, 48 in all, so that
    // the whole ribbon clears the hole.
    banner->origin.y -= kBannerRim;
    banner->size.height += 2 * kBannerRim;
    const float shift = guide_hole::shiftOff(*banner, hole, engine::winSize().height);
    // The shift is measured on the screen, while the position is in the parent's space. The
    // difference of two converted points leaves out the parent's own position and keeps its scale.
    if (shift != 0)
        effect.setPosition(effect.getPosition() + effect.getParent()->convertToNodeSpace(Vec2(0, shift)) -
                           effect.getParent()->convertToNodeSpace(Vec2(0, 0)));
}

void CMainUI::removeBattleValueEffect()
{
    // May be called when nothing is shown, as showBattleValueEffect does before each new one.
    if (m_battleValueEffect) {
        m_battleValueEffect->removeFromParent();
        m_battleValueEffect = nullptr;
    }
}

// The recommended quest

bool CMainUI::isNeedTaskTipEffect() const
{
    // Tells whether the idle hint makes sense now, which is when the player could act on the quest
    // at once. laskTouchTime uses it both to put the hint up and to take it down.
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getNextShowRecommendQuest();
    if (!quest || !quest->config)
        return false;
    if (quest->state == EQuestState::Awardable)
        return true;
    if (quest->state != EQuestState::InProgress)
        return false;
    const QuestType type = quest->config->Type;
    // These quests need no builder, so nothing further is checked.
    if (type == QuestType::KillMonsters || type == QuestType::WinStage || type == QuestType::KillEliteMonsters)
        return true;
    if (type != QuestType::OwnBuildings && type != QuestType::UpgradeBuilding)
        return false;
    // For the two building quests a hint would be of no use while every worker is busy.
    if (!quest->levelInfo || !CWorkerManger::singleton()->isHaveWorkerFree())
        return false;
    const auto goalType = static_cast<BuildingType>(quest->config->SkipValue);
    // A quest for 3 buildings still calls for the hint with 2 standing, and no longer with 3.
    if (type == QuestType::OwnBuildings)
        return CBuildingDataManager::singleton()->getBuildingNums(goalType) < quest->levelInfo->Progress;

    const int slot = CWorkerManger::singleton()->getBusyWorkerBuildingIndex();
    // No worker is busy, so the wanted upgrade can't be under way yet.
    if (slot == -1)
        return true;
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
    if (!building)
        return false;
    // Keeps quiet while the busy worker is already on the quest's goal. If level 5 is wanted, a
    // building of that type at level 4 is on its way there (4 + 1 = 5); another type or level
    // leaves the hint on.
    return building->getBuildTpye() != goalType || building->getLevel() + 1 != quest->levelInfo->Progress;
}
