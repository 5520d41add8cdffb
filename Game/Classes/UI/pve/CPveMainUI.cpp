/*
 * Runs the campaign map screen around one pair of numbers, the chapter index and the difficulty
 * index; title, map, reward boxes and difficulty tabs are drawn from it. Taps change the pair
 * through setSelect or onSelectDifficuty, which redraw at once. selectChapter only stores it and
 * marks it as explicit, so that onSelectDefault, which must follow, does not replace it. Campaign
 * events, player attributes and chat notices come in through listeners set up in the constructor
 * and redraw the parts they touch.
 */
#include "UI/pve/CPveMainUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/ScrollPanel.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveChapterCell.h"
#include "UI/pve/CPveMapCell.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "app/windows/CLoadingManager.h"
#include "config/campaign/CPveConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatPreview.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "net/messages/pve.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kEasy = static_cast<int>(E_PVE_DIFFICULTY::Easy);
constexpr int kEnergyShop = 19;
constexpr int kClaimableBoxEffect = 1176;
constexpr float kPageSlideFrom = 10;
constexpr double kPageSlideSeconds = 0.3;
constexpr float kPageSlideEase = 0.3f;
constexpr float kMapScrollSeconds = 0.01f;
constexpr const char* kTutorialStagePrefix = "pve/";

// Null for a chapter that does not exist. Negative indices are refused before the cast, which
// would turn -1 into a huge unsigned number.
const PveInfo* chapterAt(int difficultyIndex, int chapterIndex)
{
    if (chapterIndex < 0)
        return nullptr;
    return CPveConfig::singleton()->getPveInfoById(
        CPveConfig::getIdByIndex(difficultyIndex, static_cast<unsigned>(chapterIndex)));
}

/// A chapter is open when it has stages and its first one waits for a passed stage.
bool isOpen(const PveInfo* chapter)
{
    return chapter && !chapter->stages.empty() &&
           CPveManager::singleton()->isPassPoint(chapter->stages.begin()->second.Preorder);
}

/// How far a reward box has come: it opens at its stars, and the boxes are claimed in order.
enum class BoxState { Locked, Claimable, Reached, Claimed };

// The claimed value is compared with the box's index, so it acts as the number of boxes already
// taken. With thresholds 10, 20 and 30, 20 stars and one box claimed, box 0 is Claimed, box 1
// Claimable and box 2 Locked. With none claimed, box 0 is Claimable and box 1 only Reached. Too
// few stars give Locked before the claims are looked at.
BoxState boxState(int box, int stars, int claimed, int threshold)
{
    if (stars < threshold)
        return BoxState::Locked;
    if (box == claimed)
        return BoxState::Claimable;
    return box > claimed ? BoxState::Reached : BoxState::Claimed;
}

} // namespace

CPveMainUI::CPveMainUI()
{
    CUserManager::singleton()->RegListener(this);
    CPveManager::singleton()->RegListener(this);
    ChatManager::getInstance()->notices().unreadMarked.bind(this, [this] {
        // Only the current dialog reacts; another instance that is still alive leaves its mark
        // alone.
        if (_getDialog() == this)
            updateChatRed(ChatManager::getInstance()->isUnread());
    });
}

// Both managers were given this object's address in the constructor, and an event after its
// destruction would otherwise still be sent to it.
CPveMainUI::~CPveMainUI()
{
    CUserManager::singleton()->UnRegListener(this);
    CPveManager::singleton()->UnRegListener(this);
}

void CPveMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // A difficulty is tapped on its area and ticked in its box; a difficulty not open yet is hidden and takes none.
    static constexpr DifficultyTab kTabs[] = {{"m_pLayer_Easy", "m_pCheckBox_Easy", 0},
                                              {"m_pLayer_Noarmal", "m_pCheckBox_Noarmal", 1},
                                              {"m_pLayer_Hard", "m_pCheckBox_Hard", 2}};
    // The boxes are kept apart from the tab bar because updateDiffcuty shows or hides them and the
    // selection test below reads that visibility.
    for (int d = 0; d < kDifficulties; ++d)
        find(m_difficultyTabs[d], kTabs[d].highlight);
    m_tabs.bind(
        find, onClick, kTabs, [this](const DifficultyTab& tab) { onSelectDifficuty(tab.difficulty); },
        TabBar<DifficultyTab>::Look::TickedBox);
    m_tabs.setCanSelect([this](const DifficultyTab& tab) {
        const engine::CheckBox* box = m_difficultyTabs[tab.difficulty];
        // A box missing from the layout does not block its tab; onSelectDifficuty follows the same
        // rule.
        return !box || box->isVisible();
    });
    if (find(m_pTextEnergy_value, "m_pTextEnergy_value"))
        m_energyFormat = ownTextId(m_pTextEnergy_value);
    find(m_pScrollView, "m_pScrollView");
    if (find(m_pTextOptical_card_Name, "m_pTextOptical_card_Name"))
        m_titleFormat = ownTextId(m_pTextOptical_card_Name);
    find(m_pChatName_1, "m_pChatName_1");
    find(m_pTextTalk_1, "m_pTextTalk_1");
    find(m_pChatName_2, "m_pChatName_2");
    find(m_pTextTalk_2, "m_pTextTalk_2");
    find(m_pTalk, "m_pTalk");
    find(m_pImageQueueInChapter, "m_pImageQueueInChapter");
    find(m_pImageQueueToChapter, "m_pImageQueueToChapter");
    // The resting place is read here, before any slide. operatePageTab moves the page away and
    // back to this point, so reading it during a slide would store a position halfway.
    if (find(m_pLayerPveChapter, "m_pLayerPveChapter"))
        m_chapterPageHome = m_pLayerPveChapter->getPosition();
    find(m_pPanelChapter, "m_pPanelChapter");
    find(m_pImageQueueInCheckBox, "m_pImageQueueInCheckBox");
    find(m_pImageQueueToCheckBox, "m_pImageQueueToCheckBox");
    find(m_pPanelCheckBox_Layer, "m_pPanelCheckBox_Layer");
    if (find(m_pLayerQueueCheckBox, "m_pLayerQueueCheckBox"))
        m_difficultyPageHome = m_pLayerQueueCheckBox->getPosition();
    find(m_pPanel_2, "Panel_2");
    // The pictures are numbered from 0 but the effect nodes and texts from 1: box 0 uses
    // m_pImgOpen_0 and m_pTextBox_1.
    for (int i = 0; i < kBoxes; ++i) {
        find(m_closedBoxes[i], numberedName("m_pImgClose_%d", i));
        find(m_openBoxes[i], numberedName("m_pImgOpen_%d", i));
        find(m_emptyBoxes[i], numberedName("m_pImgEmpty_%d", i));
        find(m_boxEffects[i], numberedName("m_pNodeBoxeffice_%d", i + 1));
        find(m_boxTexts[i], numberedName("m_pTextBox_%d", i + 1));
        // Only the open picture takes a tap, and updateAward shows it just for a claimable box.
        onClick(numberedName("m_pImgOpen_%d", i), [this] { onBtnAwarditem(); });
    }
    find(m_pLoadingBarBox, "m_pLoadingBarBox");
    find(m_pButton_1, "m_pButton_1");
    find(m_pButton_2, "m_pButton_2");
    for (const char* label : {"m_pTextHard", "m_pTextEasy", "m_pTextNoarmal", "m_pTextQueueInChapter",
                              "m_pTextQueueCheckBox", "m_pTextBonus"})
        fillText(find.get<engine::Text>(label));

    if (m_pPanelChapter) {
        // This cell is made only to be measured; turnDefaultPage and the sideways scrolling
        // calculate with its size.
        m_chapterCellSize = CPveChapterCell::create()->getContentSize();
        m_chapterTable = createTable(
            m_pPanelChapter, [] { return CPveChapterCell::create(); },
            [] { return static_cast<size_t>(CPveConfig::singleton()->getPveCount()); },
            [this](CPveChapterCell& cell, int index) {
                // The chosen mark is worked out when a cell is filled, so a new selection shows in
                // the list only after updateChapterTable has reloaded it.
                cell.showInfo(index, index == m_chapterIndex);
                cell.setOnChoose([this](int chosen) { setSelect(chosen); });
            });
        if (m_chapterTable)
            m_chapterTable->setLocalZOrder(999);
    }

    safeVisible(m_pTalk, false);
    for (engine::Node* line : {m_pChatName_1, m_pTextTalk_1, m_pChatName_2, m_pTextTalk_2})
        safeVisible(line, false);

    onClick("m_pBtnBack", [] { closeUI(); });
    onClick("m_pBtnAdd", [] { CIndependentShopListUI::showUI(false, {.shopKind = kEnergyShop}); });
    onClick("m_pChat", [this] {
        // Opening the chat clears the unread mark. The chat starts in the channel of the history's
        // first record, or with no channel given when the history is empty.
        safeVisible(m_pTalk, false);
        const auto& history = ChatManager::singleton()->getHistoryForMainUI();
        if (history.empty())
            ChatMainUI::showUI(false);
        else
            ChatMainUI::showUI(false, {.channel = history.front().eChannel});
    });
    onClick("m_pImageQueueInChapter", [this] { operatePageTab(true); });
    onClick("m_pImageQueueToChapter", [this] { operatePageTab(false); });
    onClick("m_pImageQueueInCheckBox", [this] { operateDiffTab(true); });
    onClick("m_pImageQueueToCheckBox", [this] { operateDiffTab(false); });
    onClick("Panel_2", [this] { closeAllTab(); });
    onClick("m_pButton_1", [this] { onBtnUp(); });
    onClick("m_pButton_2", [this] { onBtnNext(); });
}

void CPveMainUI::initControls()
{
    updateTitle();
    updateEnergy();
    updateDiffcuty();
    updateMap();
    updateChatForAll();
    safeVisible(m_pTalk, ChatManager::singleton()->isUnread());
    // Besides closing both pages this hides Panel_2, through updateMenu.
    closeAllTab();
}

void CPveMainUI::onLoadingInfo()
{
    if (m_pScrollView)
        CLoadingManager::singleton()->addListener(m_pScrollView, CMSG_SYN_ALL_PVE::kId);
}

void CPveMainUI::initData(const ShowData& data)
{
    // A negative chapter index asks for no particular chapter and leaves the stored pair as it is.
    if (data.chapterIndex >= 0)
        selectChapter(data.chapterIndex, data.difficultyIndex);
}

// Opens the map and turns it to the chapter of a passed stage. For a stage not passed yet the pair
// is left alone and onSelectDefault decides what is shown.
void CPveMainUI::selectPoint(int stageId)
{
    showUI(false, {});
    CPveMainUI* map = _getDialog();
    if (!map)
        return;
    if (CPveManager::singleton()->isPassPoint(stageId)) {
        // Chapter and difficulty are read from the digits of the stage id, both counted from 1
        // there and from 0 here. 20315 gives 203, then 3, so chapter index 2; 20315 / 10000 is 2,
        // so difficulty index 1. The lower bound keeps short ids from giving -1.
        map->m_chapterIndex = std::max(stageId / 100 % 100 - 1, 0);
        map->m_difficultyIndex = std::max(stageId / 10000 - 1, 0);
        map->m_explicitSelection = true;
        map->m_focusStage = stageId;
    }
    map->onSelectDefault();
}

void CPveMainUI::selectPointAndOpen(int stageId)
{
    // The map is opened first, so it stays on screen even when the stage has no configuration and
    // no attack window follows.
    selectPoint(stageId);
    const CheckpointInfo* stage = CPveConfig::singleton()->getPointInfo(stageId);
    if (!stage)
        return;
    const CPveManager& campaign = *CPveManager::singleton();
    // A passed stage is Passed whatever its Preorder says; otherwise a passed Preorder makes it
    // Open, and failing both it stays Locked.
    E_FIGHT_STATE state = E_FIGHT_STATE::Locked;
    if (campaign.isPassPoint(stageId))
        state = E_FIGHT_STATE::Passed;
    else if (campaign.isPassPoint(stage->Preorder))
        state = E_FIGHT_STATE::Open;
    CPveAttackUI::showUI(false, {.stageId = stageId, .state = state});
}

// Stores the pair without drawing anything; the caller has to refresh afterwards.
void CPveMainUI::selectChapter(int chapterIndex, int difficultyIndex)
{
    m_chapterIndex = chapterIndex;
    m_difficultyIndex = difficultyIndex;
    m_explicitSelection = true;
}

// Hands out the pair as stored, without checking that such a chapter exists; the result is true in
// every case.
bool CPveMainUI::getChapter(int& chapterIndex, int& difficultyIndex) const
{
    chapterIndex = m_chapterIndex;
    difficultyIndex = m_difficultyIndex;
    return true;
}

void CPveMainUI::onSelectDefault()
{
    // The pair 0, 0 also stands for nothing chosen yet. The flag tells a deliberate choice of the
    // first chapter from that, and without it the campaign's default chapter is taken.
    if (m_difficultyIndex == 0 && m_chapterIndex == 0 && !m_explicitSelection)
        m_chapterIndex = CPveManager::singleton()->getDefaultPointIndex();
    refreshChapter();
}

void CPveMainUI::refreshChapter()
{
    updateTitle();
    updateChapterTable();
    updateDiffcuty();
    updateMap();
    updateBtnPage();
}

void CPveMainUI::setSelect(int chapterIndex)
{
    if (chapterIndex == m_chapterIndex)
        return;
    m_chapterIndex = chapterIndex;
    // A harder difficulty may not be open in the new chapter, while the easy one is treated as
    // open everywhere.
    m_difficultyIndex = kEasy;
    refreshChapter();
}

void CPveMainUI::onBtnUp()
{
    if (m_chapterIndex >= 1)
        setSelect(m_chapterIndex - 1);
}

void CPveMainUI::onBtnNext()
{
    // No upper bound is tested here: updateBtnPage disables the button while the next chapter is
    // not open.
    setSelect(m_chapterIndex + 1);
}

void CPveMainUI::onSelectDifficuty(int difficultyIndex)
{
    if (difficultyIndex == m_difficultyIndex || difficultyIndex < 0 || difficultyIndex >= kDifficulties)
        return;
    // A hidden box means that the difficulty is not open for this chapter, so the request is
    // dropped.
    if (engine::CheckBox* tab = m_difficultyTabs[difficultyIndex]; tab && !tab->isVisible())
        return;
    // The chapter stays the same, so neither the chapter list nor the page buttons need a redraw;
    // the next button looks at the easy difficulty only.
    m_difficultyIndex = difficultyIndex;
    updateTitle();
    updateDiffcuty();
    updateMap();
}

int CPveMainUI::shownChapterId() const
{
    // The index is raised to 0 before the cast, so a negative one yields the first chapter's id.
    return CPveConfig::getIdByIndex(m_difficultyIndex, static_cast<unsigned>(std::max(m_chapterIndex, 0)));
}

void CPveMainUI::updateTitle()
{
    // Text ids count from 1: difficulty index 0 reads pve_ui_chapter_section_1.
    const SSString difficulty = tableText(numberedName("pve_ui_chapter_section_%d", m_difficultyIndex + 1));
    setText(m_pTextOptical_card_Name, m_titleFormat, m_chapterIndex + 1, difficulty);
}

void CPveMainUI::updateEnergy()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    setText(m_pTextEnergy_value, m_energyFormat, player->getValue(AttributeNumber::Energy),
            CGlobalConfig::singleton()->getMaxVigour());
}

bool CPveMainUI::isDifficultyOpen(int difficultyIndex) const
{
    // The easy difficulty is open without looking at its stages, so there is a tab to fall back on
    // in every chapter.
    return difficultyIndex == kEasy || isOpen(chapterAt(difficultyIndex, m_chapterIndex));
}

void CPveMainUI::updateDiffcuty()
{
    for (int d = 0; d < kDifficulties; ++d) {
        if (engine::CheckBox* tab = m_difficultyTabs[d])
            tab->setVisible(isDifficultyOpen(d));
    }
    m_tabs.light(static_cast<size_t>(m_difficultyIndex));
}

void CPveMainUI::updateMap()
{
    // The boxes come first because they do not depend on the scroll view or the chapter's row,
    // either of which can end this method early.
    updateAward();
    const PveInfo* chapter = chapterAt(m_difficultyIndex, m_chapterIndex);
    // Cleared before the old map cell is removed, and left null when no new one is made;
    // onPveEvent and getWidgetAsync test it before use.
    m_map = nullptr;
    if (!m_pScrollView)
        return;
    m_pScrollView->getInnerContainer()->removeAllChildren();
    if (!chapter)
        return;
    m_map = CPveMapCell::create(chapter->Background.c_str());
    m_map->setHost(this);
    m_pScrollView->getInnerContainer()->addChild(m_map);
    // The scrollable area takes the size of the new map, and moveScrollViewTo measures a node's
    // position against it.
    m_pScrollView->setInnerContainerSize(m_map->getContentSize());
    m_map->showInfo(chapter);
}

// Jumps to an edge of the map on each axis instead of centring the node. In an area of 2000 by
// 1000, a node at 1200, 700 lies at 60 percent across and 30 percent down, so the view goes to the
// right and to the top. Exactly 50 percent counts as left or top.
void CPveMainUI::moveScrollViewTo(engine::Node* node)
{
    if (!m_pScrollView)
        return;
    // Without a node the view goes to the left and the bottom.
    engine::Vec2 percent{0, 100};
    if (node) {
        const engine::Size inner = m_pScrollView->getInnerContainerSize();
        const engine::Vec2 at = node->getPosition();
        percent.x = inner.width > 0 && at.x * 100 / inner.width > 50 ? 100.0f : 0.0f;
        // A node's y grows upwards while the scroll percentage grows downwards, hence the
        // subtraction from the height.
        percent.y = inner.height > 0 && (inner.height - at.y) * 100 / inner.height > 50 ? 100.0f : 0.0f;
    }
    m_pScrollView->scrollToPercent(percent, kMapScrollSeconds, false);
}

void CPveMainUI::updateBtnPage()
{
    if (m_pButton_1) {
        m_pButton_1->setEnabled(m_chapterIndex > 0);
        SetButtonGray(m_pButton_1, m_chapterIndex < 1);
    }
    if (m_pButton_2) {
        // Asked for the easy difficulty whatever is shown now, because setSelect lands there after
        // a page turn.
        const bool next = isOpen(chapterAt(kEasy, m_chapterIndex + 1));
        m_pButton_2->setEnabled(next);
        SetButtonGray(m_pButton_2, !next);
    }
}

void CPveMainUI::updateAward()
{
    const CPveManager& campaign = *CPveManager::singleton();
    const int chapterId = shownChapterId();
    const int stars = campaign.getStarByChapter(chapterId);
    const int claimed = campaign.getChapterAward(chapterId);
    const int base = CPveConfig::singleton()->getBaseValue(chapterId);
    for (int i = 0; i < kBoxes; ++i) {
        // Each box needs one more share of the base value: with a base of 10 the first opens at 10
        // stars, the second at 20.
        const int threshold = base * (i + 1);
        const BoxState state = boxState(i, stars, claimed, threshold);
        // The closed picture serves two states: grey while stars are missing, in colour when the
        // stars are there but an earlier box must be claimed first.
        safeVisible(m_closedBoxes[i], state == BoxState::Locked || state == BoxState::Reached);
        SetNodeGray(m_closedBoxes[i], state == BoxState::Locked);
        safeVisible(m_openBoxes[i], state == BoxState::Claimable);
        safeVisible(m_emptyBoxes[i], state == BoxState::Claimed);
        // This method runs again on every refresh, so the old effect goes first; a box just
        // claimed would otherwise keep its glow.
        delEffect(m_boxEffects[i]);
        if (state == BoxState::Claimable)
            addEffect(m_boxEffects[i], kClaimableBoxEffect);
        setNumber(m_boxTexts[i], threshold);
    }
    // The bar is full at the last box's threshold. A base of 0 would make the divisor 0, so the
    // bar is then left as it is.
    if (m_pLoadingBarBox && base > 0)
        m_pLoadingBarBox->setPercent(static_cast<float>(stars) * 100 / static_cast<float>(kBoxes * base));
}

void CPveMainUI::onBtnAwarditem()
{
    // The request names the chapter but no box, which fits the boxes being claimed in order.
    // Nothing is redrawn here; the boxes follow when ChapterRewardChanged arrives.
    CPveManager::singleton()->requestAwaeditem(shownChapterId());
}

void CPveMainUI::updateChapterTable()
{
    if (m_chapterTable)
        m_chapterTable->reloadDataInPlace();
}

// Exactly one of the two handles is visible at a time, and updateMenu reads the closing one to
// learn whether the page is open. It therefore has to run after the visibility is set.
void CPveMainUI::operatePageTab(bool open)
{
    safeVisible(m_pImageQueueInChapter, !open);
    safeVisible(m_pImageQueueToChapter, open);
    safeVisible(m_pLayerPveChapter, open);
    if (open && m_pLayerPveChapter) {
        m_pLayerPveChapter->setPosition({m_chapterPageHome.x - kPageSlideFrom, m_chapterPageHome.y});
        // Ends a slide still running from an earlier opening, which would otherwise move the page
        // together with the new one.
        m_pLayerPveChapter->stopAllActions();
        m_pLayerPveChapter->runAction(
            engine::act::easeIn(engine::act::moveTo(kPageSlideSeconds, m_chapterPageHome), kPageSlideEase));
        turnDefaultPage();
    }
    updateMenu();
}

void CPveMainUI::turnDefaultPage()
{
    if (!m_chapterTable || !m_pPanelChapter)
        return;
    const int count = CPveConfig::singleton()->getPveCount();
    // Brings the chosen chapter to the top edge of the list. With a view 500 high, cells of 100,
    // 10 chapters and index 2 the offset is 500 - 800 = -300. For index 7 it would be 200, past
    // the end of the list, so the limit of 0 below holds the last chapters at the bottom.
    const float offset = m_pPanelChapter->getContentSize().height -
                         m_chapterCellSize.height * static_cast<float>(count - m_chapterIndex);
    m_chapterTable->setContentOffset({0, std::min(0.0f, offset)});
}

void CPveMainUI::operateDiffTab(bool open)
{
    safeVisible(m_pImageQueueInCheckBox, !open);
    safeVisible(m_pImageQueueToCheckBox, open);
    safeVisible(m_pPanelCheckBox_Layer, open);
    if (open && m_pLayerQueueCheckBox) {
        // The page starts a little to the left of its resting place and slides back in, from the
        // same spot at every opening.
        m_pLayerQueueCheckBox->setPosition({m_difficultyPageHome.x - kPageSlideFrom, m_difficultyPageHome.y});
        m_pLayerQueueCheckBox->stopAllActions();
        m_pLayerQueueCheckBox->runAction(
            engine::act::easeIn(engine::act::moveTo(kPageSlideSeconds, m_difficultyPageHome), kPageSlideEase));
    }
    updateMenu();
}

void CPveMainUI::updateMenu()
{
    const auto shown = [](const engine::Node* node) { return node && node->isVisible(); };
    // Panel_2 lies open as long as either page does, and a tap on it closes both.
    safeVisible(m_pPanel_2, shown(m_pImageQueueToCheckBox) || shown(m_pImageQueueToChapter));
}

void CPveMainUI::closeAllTab()
{
    operatePageTab(false);
    operateDiffTab(false);
}

void CPveMainUI::onBtnLeft()
{
    if (!m_chapterTable)
        return;
    engine::Vec2 offset = m_chapterTable->getContentOffset();
    offset.x = std::min(0.0f, offset.x + m_chapterCellSize.width);
    m_chapterTable->setContentOffsetInDuration(offset, kPageSlideSeconds);
}

void CPveMainUI::onBtnRight()
{
    if (!m_chapterTable)
        return;
    engine::Vec2 offset = m_chapterTable->getContentOffset();
    // The lowest offset still filling the view: a view of 600 over a container of 1000 gives -400,
    // so a step of 200 from -300 stops at -400. A container narrower than the view gives a
    // positive number, which is cut to 0.
    const float least = m_chapterTable->getViewSize().width - m_chapterTable->getContainer()->getContentSize().width;
    offset.x = std::max(std::min(0.0f, least), offset.x - m_chapterCellSize.width);
    m_chapterTable->setContentOffsetInDuration(offset, kPageSlideSeconds);
}

void CPveMainUI::addEffect(engine::Node* node, int effectId)
{
    delEffect(node);
    if (node)
        IEffect::createFromID(effectId, node);
}

// Removes every child, so a node used for effects must not hold anything else.
void CPveMainUI::delEffect(engine::Node* node)
{
    if (node)
        node->removeAllChildren();
}

void CPveMainUI::updateChatForAll()
{
    const auto& history = ChatManager::singleton()->getHistoryForMainUI();
    if (history.empty()) {
        for (engine::Node* line : {m_pChatName_1, m_pTextTalk_1, m_pChatName_2, m_pTextTalk_2})
            safeVisible(line, false);
    } else if (history.size() == 1) {
        // A single record goes on the first line, and the second is hidden so that no older text
        // remains there.
        writeChatLine(0, m_pChatName_1, m_pTextTalk_1);
        safeVisible(m_pChatName_2, false);
        safeVisible(m_pTextTalk_2, false);
    } else {
        // With two or more records the one at index 0 goes on the second line and the one before
        // it in display order comes from index 1.
        writeChatLine(1, m_pChatName_1, m_pTextTalk_1);
        writeChatLine(0, m_pChatName_2, m_pTextTalk_2);
    }
}

void CPveMainUI::writeChatLine(size_t index, engine::Text* name, engine::Text* line)
{
    // The index must lie within the history; updateChatForAll makes sure of it by choosing its
    // branch from the size.
    const ChatHistory& record = ChatManager::singleton()->getHistoryForMainUI()[index];
    std::string text;
    engine::Color colour;
    int kind = 0;
    getRealString(record, text, colour, kind);
    CMainUI::updateChat(record.strLeagueName, record.strName, SSString(text), name, line, record.eChannel, colour,
                        kind);
    // bindController hid these widgets, and an empty history hides them again, so every write has
    // to show them.
    safeVisible(name, true);
    safeVisible(line, true);
}

void CPveMainUI::updateChatRed(bool on)
{
    safeVisible(m_pTalk, on);
}

// The meaning of the value depends on the event: a stage id for StageChanged, a chapter id for
// ChapterRewardChanged, and unused for Refresh.
void CPveMainUI::onPveEvent(E_PVE_EVENT event, int value)
{
    switch (event) {
    case E_PVE_EVENT::Refresh:
        onSelectDefault();
        break;
    case E_PVE_EVENT::StageChanged:
        // A stage that was just passed can open a harder difficulty of the chapter shown.
        updateDiffcuty();
        if (m_map)
            m_map->updatePoint(value);
        break;
    case E_PVE_EVENT::ChapterRewardChanged:
        // The boxes belong to the chapter and difficulty on screen, so a reward of another chapter
        // only reloads the list.
        if (value == shownChapterId())
            updateAward();
        updateChapterTable();
        break;
    }
}

void CPveMainUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::Energy || attribute == AttributeNumber::All)
        updateEnergy();
}

// Finds the widget of a stage for a name such as pve/10203, opening the map for it on the way.
// True means that the callback has already run; false for such a name means that it was not
// called.
bool CPveMainUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    if (!name.starts_with(kTutorialStagePrefix))
        return IBaseDialog::getWidgetAsync(name, callback);
    // In pve/10203/x the number starts at 4 and ends at the slash at 9, giving 10203. Without a
    // second slash the rest of the name is taken.
    const size_t start = name.find('/') + 1;
    const size_t end = name.find('/', start);
    const int stageId = std::atoi(name.substr(start, end == std::string::npos ? end : end - start).c_str());
    selectPoint(stageId);
    // The stage can be absent from the map shown, since selectPoint falls back to its default
    // handling when the stage is not passed.
    engine::Widget* point = m_map ? m_map->getPointLayer(stageId) : nullptr;
    if (!point)
        return false;
    callback(point);
    return true;
}
