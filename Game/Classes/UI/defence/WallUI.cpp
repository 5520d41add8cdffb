/*
 * Lists heroes as wall defenders, lets the player move soldiers and auto-recruit flags row by row,
 * and sends the changes when saved. A drag passes through the row's stop rule, which asks the
 * dialog for the projected idle soldiers; the row then stores its change and calls back, and the
 * dialog sums its rows anew. Unsaved changes live in the rows alone, so building the list again
 * drops them. Hero, preset and player updates arrive through listeners that onClose removes. A
 * second panel shows the heroes that are not owned yet in a table.
 */
#include "UI/defence/WallUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/defence/WallRequestArmyUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroGrid.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCellFactory.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/HeroQueueShowUI.h"
#include "UI/troops/CFairyingUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "base/core/DataStream.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

constexpr int kReadyEffect = 1149;
// Views 0 to 4 are the preset teams; the view of heroes at home follows as number 5, which the
// static_assert in bindController checks.
constexpr int kPresetTeams = 5;
constexpr int kViewButtons = 7;
constexpr int kSelectedViewZ = 7;
constexpr int kTroopKind = 12;

const ClientHeroInfo* heroOf(int heroId)
{
    return HeroDataManager::singleton()->getHeroInfoByID(heroId);
}

int64_t idleSoldiers()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(AttributeNumber::ReserveSoldiers) : 0;
}

bool isOnline()
{
    return MessageSubject::singleton()->getNetClient() != nullptr;
}

std::string buttonName(int number)
{
    return "m_pButton_" + std::to_string(number);
}

/// The owned heroes by level, those at home first; with `awayToo` the others after them.
std::vector<int> ownedHeroes(bool awayToo)
{
    // Both lists keep the manager's order. onHeroDataChanged compares the result with the listed
    // heroes, so a changed order counts as a change too.
    std::vector<int> home;
    std::vector<int> away;
    for (const int heroId : HeroDataManager::singleton()->getHeroIDSortByLevel()) {
        const ClientHeroInfo* hero = heroOf(heroId);
        if (!hero)
            continue;
        (hero->isInHomeTown() ? home : away).push_back(heroId);
    }
    if (awayToo)
        home.insert(home.end(), away.begin(), away.end());
    return home;
}

// True when a batch exists in slot 0 and less than 1 of its time remains; without a batch it is
// false, so callers can tell "ready" from "nothing there" by asking for the batch themselves.
bool batchIsReady()
{
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo(0);
    return batch && batch->getRemainTime() < 1;
}

} // namespace

// A defender's row

void WallHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption :
         {"m_pTextamount_troops", "m_pTextStations", "m_pTextInsufficient", "m_pTextCan_not_defend"})
        fillText(find.get<Text>(caption));
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pImgSoldier, "m_pImgSoldier");
    m_count.bind(find, onClick, {"m_pSlider", nullptr, nullptr, nullptr}, CountStepper::Style::Hold,
                 [this] { onCountChanged(); });
    // With this rule a drag is limited by what the other rows have left at that moment, not by a
    // maximum fixed when the row was filled.
    m_count.setStopRule([this](int from, int wanted) { return wallStop(from, wanted); });
    find(m_pCheckBox, "m_pCheckBox");
    find(m_pTextInsufficient, "m_pTextInsufficient");
    find(m_pTextCan_not_defend, "m_pTextCan_not_defend");
    // These labels are overwritten with formatted values, so the text id each one starts with is
    // stored for later refills.
    const auto keep = [&find](Text*& label, std::string& textId, const char* name) {
        find(label, name);
        textId = savedTextId(label);
    };
    keep(m_pTextName, m_nameTextId, "m_pTextName");
    keep(m_pTextAttack, m_powerTextId, "m_pTextAttack");
    keep(m_pTextamount_troops_num, m_soldiersTextId, "m_pTextamount_troops_num");
    keep(m_pTextStations_num, m_placeTextId, "m_pTextStations_num");
    keep(m_pTextLevel, m_levelTextId, "m_pTextLevel");
    keep(m_pTextSoldierLv, m_soldierLevelTextId, "m_pTextSoldierLv");
    if (m_pCheckBox)
        m_pCheckBox->setEventCallback(
            [this](CheckBox*, CheckBox::Event event) { onCheckBoxClicked(event == CheckBox::Event::Selected); });
    runShowLongTextAction(m_pTextInsufficient);
    runShowLongTextAction(m_pTextCan_not_defend);
    onClick("m_pLayerOne", [this] { onCellClicked(); });
}

// Fills the row from the hero's record and makes that record the new baseline, so an unsaved
// slider move or tick is lost. An unknown hero leaves the row as it was.
void WallHeroCell::setHeroID(int heroId)
{
    const ClientHeroInfo* hero = heroOf(heroId);
    if (!hero)
        return;
    m_heroId = heroId;
    const ClientSoldierInfo& soldier = *hero->getSoldierInfo();
    setImageTexture(m_pImgSoldier, soldier.iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    setImageTexture(m_pImageHero, hero->iconSmall);
    setText(m_pTextLevel, m_levelTextId, hero->level);
    setText(m_pTextSoldierLv, m_soldierLevelTextId, soldier.levelEx);
    setText(m_pTextStations_num, m_placeTextId, soldier.getArmyPlaceText());
    setText(m_pTextAttack, m_powerTextId, hero->power);
    setText(m_pTextamount_troops_num, m_soldiersTextId, hero->soldierAmount, hero->soldierMaxAmountEx);
    if (m_pTextName)
        hero->setNameLabel(m_pTextName, m_nameTextId);
    const float rate = CGlobalConfig::singleton()->CityDefendArmyRate;
    // The shortage warning is for heroes at home; one that is away gets the "cannot defend" note
    // further down instead, and its slider is hidden.
    safeVisible(m_pTextInsufficient, hero->getArmyPercent() < rate && hero->isInHomeTown());

    m_count.setMost(hero->soldierMaxAmountEx);
    m_count.setCount(hero->soldierAmount);
    // Later changes are measured against this value, so it must be taken from the same record as
    // the slider's count.
    m_initialSoldiers = hero->soldierAmount;
    m_soldierChange = 0;
    m_autoFlag = hero->autoRecruit;
    if (m_pCheckBox)
        m_pCheckBox->setSelected(m_autoFlag);
    // Asking for zero soldiers brings the stored cost and return in line with a change of zero.
    hero->getRecruitAmountResource(m_recruitCost, 0);
    hero->getFireResourceRestor(m_dismissalReturn, 0);
    safeVisible(m_count.getSlider(), hero->isInHomeTown());
    safeVisible(m_pTextCan_not_defend, !hero->isInHomeTown());
}

// Refills the row only when its own hero is named, so that news about other heroes doesn't undo
// the player's unsaved move here.
void WallHeroCell::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::find(heroIds.begin(), heroIds.end(), m_heroId) != heroIds.end())
        setHeroID(m_heroId);
}

void WallHeroCell::onSliderCallback(int value)
{
    if (!m_count.getSlider() || !heroOf(m_heroId))
        return;
    m_count.setCount(value);
    m_count.onSlider();
}

// Links the slider to the shared stock of idle soldiers. A missing hero keeps the slider at its
// old stop. Without an open wall dialog the stock is unknown, and wallSliderStop then counts no
// idle soldiers towards a raise.
int WallHeroCell::wallStop(int from, int wanted) const
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    if (!hero)
        return from;
    const WallUI* wall = WallUI::_getDialog();
    const std::optional<int64_t> idle = wall ? std::optional<int64_t>(wall->getProjectedIdle()) : std::nullopt;
    return wallSliderStop(*hero, from, wanted, idle);
}

void WallHeroCell::onCountChanged()
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    if (!hero)
        return;
    const int stop = m_count.getCount();
    // From 500 soldiers, a stop at 650 gives a change of 150 with a cost for 150 and a return for
    // 0; a stop at 420 gives -80 with a cost for 0 and a return for 80.
    m_soldierChange = stop - m_initialSoldiers;
    showSoldiers(stop, static_cast<int>(m_count.getMost()));
    hero->getRecruitAmountResource(m_recruitCost, std::max(m_soldierChange, 0));
    hero->getFireResourceRestor(m_dismissalReturn, std::max(-m_soldierChange, 0));
    // The dialog reads this row's change, cost and return during the call, so it comes after they
    // are set.
    callCopyOf(m_onSliderChanged);
}

void WallHeroCell::showSoldiers(int value, int maximum)
{
    setText(m_pTextamount_troops_num, m_soldiersTextId, value, maximum);
    const float rate = CGlobalConfig::singleton()->CityDefendArmyRate;
    // The test for a positive maximum comes first and prevents a division by zero. At a rate of
    // 0.2, 150 of 1000 soldiers show the warning and 200 hide it.
    safeVisible(m_pTextInsufficient, maximum > 0 && static_cast<float>(value) / static_cast<float>(maximum) < rate);
}

// Sets the flag and the box together without calling the dialog back, so the caller has to refresh
// the pending state. Hiding the box also clears the flag, whatever was passed, because the player
// could no longer see or change it.
void WallHeroCell::setIsAuto(bool flag, bool show)
{
    m_autoFlag = flag;
    if (!m_pCheckBox)
        return;
    m_pCheckBox->setSelected(flag);
    m_pCheckBox->setVisible(show);
    if (!show)
        m_autoFlag = false;
}

// Compares with the record and not with an earlier tick, so ticking and unticking again leaves
// nothing to save.
bool WallHeroCell::bAutoChanged() const
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    return hero && m_autoFlag != hero->autoRecruit;
}

void WallHeroCell::onCheckBoxClicked(bool ticked)
{
    m_autoFlag = ticked;
    callCopyOf(m_onAutoChanged);
}

void WallHeroCell::onCellClicked()
{
    HeroInfoUI::showUI(false, {.heroId = m_heroId, .viewMode = HeroInfoUI::kOwnHero, .playerId = 0, .heroIds = {}});
    _onClickedCallback();
}

// Sends this row's part of one kind, or nothing if it has none. The sign of the change decides
// between dismissal and recruitment, so a row never sends both. The dialog calls this once per
// kind to control the order across rows.
void WallHeroCell::sendMessage(NetWrokMessageType kind)
{
    if (!isOnline())
        return;
    switch (kind) {
    case NetWrokMessageType::Dismiss:
        if (m_soldierChange < 0) {
            CMSG_HERO_DISMISS_ARMY dismiss;
            dismiss.heroId = m_heroId;
            // The message carries a positive number: a change of -80 is sent as 80.
            dismiss.count = -m_soldierChange;
            MessageSubject::singleton()->sendMessage(dismiss);
        }
        break;
    case NetWrokMessageType::Recruit:
        if (m_soldierChange > 0) {
            CMSG_HERO_RECRUIT_ARMY recruit;
            recruit.heroId = m_heroId;
            recruit.count = m_soldierChange;
            recruit.useGold = false;
            recruit.source = CMSG_HERO_RECRUIT_ARMY::Source::Wall;
            MessageSubject::singleton()->sendMessage(recruit);
        }
        break;
    case NetWrokMessageType::AutoFlag: {
        ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
        if (!hero || hero->autoRecruit == m_autoFlag)
            break;
        CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG flag;
        flag.flags.push_back({m_heroId, m_autoFlag});
        MessageSubject::singleton()->sendMessage(flag);
        // The record takes the flag at once, without waiting for an answer, so bAutoChanged turns
        // false and a repeated save sends no second message.
        hero->autoRecruit = m_autoFlag;
        break;
    }
    }
}

// The dialog

WallUI::WallUI()
{
    // Registered here but removed in onClose, unlike the hero and preset callbacks, which initData
    // adds.
    CUserManager::singleton()->RegListener(this);
}

void WallUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr)
{
    for (const char* caption : {"m_pTextCreeps_prompt", "m_pTextTrain", "m_pTextInfo", "m_pTextTreat",
                                "m_pTextDismiss_All", "m_pTextFill", "m_pTextLock_Hero", "m_pTextOpen_Hero"})
        fillText(find.get<Text>(caption));
    find(m_pCheckBox, "m_pCheckBox");
    if (m_pCheckBox)
        m_pCheckBox->setEventCallback(
            [this](CheckBox*, CheckBox::Event event) { onCheckBoxClicked(event == CheckBox::Event::Selected); });
    find(m_pListView, "m_pListView");
    // This label has two texts: its own for the saved state, and one in its custom property that
    // showIdle uses while soldier changes are unsaved.
    if (find(m_pTextTriarii, "m_pTextTriarii")) {
        m_idleTextId = ownTextId(m_pTextTriarii).AsStdString();
        m_pendingTextId = m_pTextTriarii->getCustomProperty();
    }
    if (find(m_pTextWounded, "m_pTextWounded"))
        m_woundedTextId = ownTextId(m_pTextWounded).AsStdString();
    if (find(m_pSaveButton, "Button_1")) {
        fillText(m_pSaveButton);
        m_pSaveButton->setZoomScale(0.1F);
        onClickPtr(m_pSaveButton, [this] { onSaveButtonClicked(); });
    }
    onClick("m_pImgFill", [this] { onFillClicked(); });
    onClick("m_pImgDismiss_All", [this] { onDismissAllClicked(); });
    find(m_pImgTrain, "m_pImgTrain");
    onClick("m_pImgTrain", [this] { onTrainClicked(); });
    onClick("m_pImgTreat", [this] { onTreatClicked(); });
    onClick("m_pBtnHelp_walls", [] { HeroExpeditionHelpUI::showUI(false); });
    find(m_pPanelSwitching_Open, "m_pPanelSwitching_Open");
    onClick("m_pPanelSwitching_Open", [this] { onShowHeroTypeChanged(1); });
    onClick("m_pPanelSwitching_Lock", [this] { onShowHeroTypeChanged(0); });
    // A view's number must equal its position in this table, because _showTypeChanged uses the
    // number both to light the tab and to pick the button that is raised.
    static constexpr ViewTab kViews[] = {{"m_pButton_1", nullptr, 0},         {"m_pButton_2", nullptr, 1},
                                         {"m_pButton_3", nullptr, 2},         {"m_pButton_4", nullptr, 3},
                                         {"m_pButton_5", nullptr, 4},         {"m_pButton_6", nullptr, kHeroesAtHome},
                                         {"m_pButton_7", nullptr, kAllHeroes}};
    static_assert(std::size(kViews) == kViewButtons && kHeroesAtHome == kPresetTeams);
    m_viewTabs.bind(
        find, onClick, kViews,
        [this](const ViewTab& tab) {
            if (tab.view == kHeroesAtHome)
                onShowNormalButtonClicked();
            else if (tab.view == kAllHeroes)
                onShowAllButtonClicked();
            else
                onShowTeamClicked(tab.view);
        },
        TabBar<ViewTab>::Look::PressedButton);
    // A team that is not set up says so and stays unchosen.
    m_viewTabs.setCanSelect([this](const ViewTab& tab) {
        if (tab.view >= kPresetTeams || HeroQueueDataManager::singleton()->getPresetQueueInfoByIndex(tab.view))
            return true;
        onShowTeamClicked(tab.view);
        return false;
    });
    for (int team = 0; team < kPresetTeams; ++team)
        m_presetButtons.push_back(find.get<Button>(buttonName(team + 1)));
    if (find(m_pTextLock_Hero_Num, "m_pTextLock_Hero_Num"))
        m_lockCountTextId = ownTextId(m_pTextLock_Hero_Num).AsStdString();
    if (find(m_pTextOpen_Hero_Num, "m_pTextOpen_Hero_Num"))
        m_openCountTextId = ownTextId(m_pTextOpen_Hero_Num).AsStdString();
    m_heroPanels.bind(find, {"m_pPanel", "m_pPanelOpen", "m_pPanelLock"});
    if (Node* layer = find.get<Node>("m_pLayerLock")) {
        auto* table = engine::create<TableView>(layer->getContentSize(), this);
        table->setDirection(ScrollDirection::Vertical);
        table->setPosition(0, 0);
        layer->addChild(table);
        m_lockedTable = table;
        // Only the width of a row is known here. The height and the number of heroes per row come
        // from a sample cell in initData, which loads the table afterwards.
        m_rowSize.width = layer->getContentSize().width;
    }
    for (int view = 0; view < kViewButtons; ++view) {
        Button* button = find.get<Button>(buttonName(view + 1));
        if (button)
            button->setPressedActionEnabled(false);
        m_viewButtons.push_back(button);
    }
}

void WallUI::initControls()
{
    m_heroPanels.takePlaces();
}

void WallUI::initData()
{
    // The order below matters. The sample cell has to supply the row height and the heroes per row
    // before rebuildLocked works out the rows, and fillCounts reads the list that rebuildLocked
    // fills.
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const std::vector<int>& heroIds) { onHeroDataChanged(heroIds); });
    HeroQueueDataManager::singleton()->registerPresetQueueInfoChanged(this, [this] { onPresetQueueInfoChanged(); });
    onShowAllButtonClicked();
    _checkTrainEffect();
    greyPresetButtons();
    if (const HeroCell* sample = HeroCellFactory::createHeroCell(HeroCampsiteType::Normal, HeroType::Lock)) {
        m_rowSize.height = sample->getContentSize().height;
        m_heroesPerRow = tilesPerRow(m_rowSize.width, sample->getContentSize().width);
    }
    rebuildLocked();
    fillCounts();
}

void WallUI::onClose()
{
    // The callbacks capture this dialog, so they must be gone before it is destroyed.
    CUserManager::singleton()->UnRegListener(this);
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    HeroQueueDataManager::singleton()->unregisterPresetQueueInfoChanged(this);
}

// Collects the defender rows in list order, passing over items of another type; without a list the
// result is empty. The pointers are borrowed: _showHeroChanged removes the items, so don't keep
// them across a call that may rebuild the list.
std::vector<WallHeroCell*> WallUI::rows() const
{
    std::vector<WallHeroCell*> cells;
    if (!m_pListView)
        return cells;
    for (const auto& item : m_pListView->getItems()) {
        if (auto* cell = dynamic_cast<WallHeroCell*>(item.get()))
            cells.push_back(cell);
    }
    return cells;
}

void WallUI::greyPresetButtons()
{
    const auto teams = static_cast<int>(HeroQueueDataManager::singleton()->getPresetQueues().size());
    // With two preset teams, buttons 0 and 1 stay normal and 2 to 4 turn grey.
    for (int index = 0; index < static_cast<int>(m_presetButtons.size()); ++index)
        SetNodeGray(m_presetButtons[static_cast<size_t>(index)], index >= teams);
}

void WallUI::rebuildLocked()
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    // Heroes ready to recruit come before those still being collected. Each table row takes its
    // cell kind from its first hero, so this grouping lets the two kinds meet in one row at most.
    m_lockedHeroes = heroes.getReadinessHeroID();
    const auto& preparing = heroes.getPreparationHeroID();
    m_lockedHeroes.insert(m_lockedHeroes.end(), preparing.begin(), preparing.end());
    m_lockedRows = rowsFor(m_lockedHeroes.size(), m_heroesPerRow);
    if (m_lockedTable)
        m_lockedTable->reloadData();
}

void WallUI::fillCounts()
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    const size_t all =
        heroes.getActiveHeroID().size() + heroes.getPreparationHeroID().size() + heroes.getReadinessHeroID().size();
    // Ten active, four preparing and two ready heroes give 6 and 16. The first number comes from
    // m_lockedHeroes, so it is as recent as the last rebuildLocked.
    setText(m_pTextLock_Hero_Num, m_lockCountTextId, m_lockedHeroes.size(), all);
    setText(m_pTextOpen_Hero_Num, m_openCountTextId, m_lockedHeroes.size(), all);
    // The counts take the room they need beside their captions.
    for (Node* label : {static_cast<Node*>(m_pTextLock_Hero_Num), static_cast<Node*>(m_pTextOpen_Hero_Num)}) {
        if (label && label->getParent())
            layOut(label->getParent());
    }
}

TableViewCell* WallUI::tableCellAtIndex(TableView* table, int row)
{
    TableViewCell* cell = table->dequeueOrCreateCell();
    Node* holder = tileHolder(table, cell);
    // With three heroes per row, row 2 starts at hero 6.
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(m_heroesPerRow);
    if (first >= m_lockedHeroes.size())
        return cell;
    // A row holds cells of the kind its first hero needs: ready to recruit, or still collecting.
    const ClientHeroInfo* lead = heroOf(m_lockedHeroes[first]);
    const HeroType kind = lead && lead->isReadiness() ? HeroType::Readiness : HeroType::Lock;
    // The table reuses cells, and the loop below creates a tile only where none exists. Tiles of
    // the other kind must therefore go first, or they would be filled again as they are. The tile
    // in slot 0 stands for the whole row.
    if (auto* existing = dynamic_cast<HeroCell*>(holder->getChildByTag(0)); existing && existing->getHeroType() != kind)
        holder->removeAllChildren();
    int slot = 0;
    for (; slot < m_heroesPerRow && first + static_cast<size_t>(slot) < m_lockedHeroes.size(); ++slot) {
        auto* tile = dynamic_cast<HeroCell*>(holder->getChildByTag(slot));
        if (!tile) {
            tile = HeroCellFactory::createHeroCell(HeroCampsiteType::Normal, kind);
            if (!tile)
                continue;
            placeTile(holder, tile, slot, m_heroesPerRow, m_rowSize.width);
        }
        tile->setVisible(true);
        tile->setHeroID(m_lockedHeroes[first + static_cast<size_t>(slot)]);
    }
    // A partly filled last row may have tiles left from a fuller one: with seven heroes and three
    // per row, row 2 fills slot 0 and hides slots 1 and 2.
    hideTilesFrom(holder, slot, m_heroesPerRow);
    return cell;
}

// Listing heroes

void WallUI::onShowNormalButtonClicked()
{
    // The list is set first because _showHeroChanged builds the rows from it. The other two views
    // follow the same steps: set the heroes, build the rows, go back to the first panel, then mark
    // the view.
    m_listedHeroes = ownedHeroes(false);
    _showHeroChanged();
    onShowHeroTypeChanged(0);
    _showTypeChanged(kHeroesAtHome);
}

void WallUI::onShowAllButtonClicked()
{
    m_listedHeroes = ownedHeroes(true);
    _showHeroChanged();
    onShowHeroTypeChanged(0);
    _showTypeChanged(kAllHeroes);
}

void WallUI::onShowTeamClicked(int team)
{
    const std::vector<int>* members = HeroQueueDataManager::singleton()->getPresetQueueInfoByIndex(team);
    if (!members) {
        // If other teams exist, a tip is enough; if there are none at all, the player is asked
        // whether to open the team setup. Either way the current list and view stay unchanged.
        if (!HeroQueueDataManager::singleton()->getPresetQueues().empty()) {
            CSystemTip::showTid("attackui_cui_nonepreelection");
            return;
        }
        const TextInfo question = TextConfigManager::singleton()->getConfig("attackui_case_nonepreelection");
        const TextInfo button = TextConfigManager::singleton()->getConfig("attackui_case_nonepreelection_button");
        ConfirmParam param;
        param.content = &question;
        param.buttonText = &button;
        CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent answer) {
            if (answer == eMessageBoxEvent::Confirm)
                HeroQueueShowUI::showUI(false);
        });
        return;
    }
    m_listedHeroes = *members;
    _showHeroChanged();
    onShowHeroTypeChanged(0);
    _showTypeChanged(team);
}

void WallUI::_showTypeChanged(int view)
{
    m_selectedView = view;
    m_viewTabs.light(static_cast<size_t>(view));
    for (int index = 0; index < static_cast<int>(m_viewButtons.size()); ++index) {
        // With view 2 chosen, the seven buttons get the z orders 7, 6, 7, 4, 3, 2 and 1.
        if (Button* button = m_viewButtons[static_cast<size_t>(index)])
            button->setLocalZOrder(index == view ? kSelectedViewZ : kSelectedViewZ - index);
    }
}

void WallUI::_showHeroChanged()
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    m_autoShown = false;
    for (const int heroId : m_listedHeroes) {
        const ClientHeroInfo* hero = heroOf(heroId);
        if (!hero)
            continue;
        // One listed hero with auto-recruit is enough to show the boxes in all rows.
        m_autoShown = m_autoShown || hero->autoRecruit;
        WallHeroCell* row = WallHeroCell::create();
        if (!row->getRootNode())
            continue;
        // The row is filled before its callbacks are attached, so filling it can't call back into
        // a dialog whose list is half built.
        row->setHeroID(heroId);
        row->setAutoChangedCallback([this] { onAutoFlagChanged(); });
        row->setSliderChangedCallback([this] { onArmyChanged(); });
        m_pListView->pushBackItem(row);
    }
    // Fresh rows have no unsaved soldier changes, so the projection starts at the plain idle
    // count.
    m_projectedIdle = idleSoldiers();
    showIdle();
    if (m_pTextWounded && GetMainPlayer())
        setText(m_pTextWounded, m_woundedTextId, GetMainPlayer()->getValue(AttributeNumber::WoundedSoldiers));
    if (m_pCheckBox)
        m_pCheckBox->setSelected(m_autoShown);
    // Hides the boxes in the rows. No listed hero has the flag here, so clearing the rows' flags
    // creates no unsaved change.
    if (!m_autoShown)
        onCheckBoxClicked(false);
    // New rows hold nothing unsaved, whatever the rows before them held.
    m_soldiersPending = false;
    m_autoPending = false;
    for (WallHeroCell* row : rows())
        m_autoPending = m_autoPending || row->bAutoChanged();
    showPendingState();
}

// Saving and switching to the other panel exclude each other: while something is unsaved, the save
// button takes over and the switch is hidden.
void WallUI::showPendingState()
{
    const bool pending = m_soldiersPending || m_autoPending;
    safeVisible(m_pSaveButton, pending);
    safeVisible(m_pPanelSwitching_Open, !pending);
}

void WallUI::showIdle()
{
    setText(m_pTextTriarii, m_soldiersPending ? m_pendingTextId : m_idleTextId, m_projectedIdle);
}

// Recalculates from the current idle soldiers and all rows rather than adjusting the last result,
// so repeated calls can't drift. With 300 idle, one row up 150 and another down 80, at one soldier
// each, 230 remain. The next drag in any row is limited by this number.
void WallUI::onArmyChanged()
{
    std::vector<PendingDefender> pending;
    m_soldiersPending = false;
    for (const WallHeroCell* row : rows()) {
        pending.push_back(row->pending());
        m_soldiersPending = m_soldiersPending || row->getSoldierChange() != 0;
    }
    m_projectedIdle = projectedIdleSoldiers(idleSoldiers(), pending);
    showPendingState();
    showIdle();
}

void WallUI::onAutoFlagChanged()
{
    m_autoPending = false;
    for (const WallHeroCell* row : rows())
        m_autoPending = m_autoPending || row->bAutoChanged();
    showPendingState();
}

void WallUI::onCheckBoxClicked(bool ticked)
{
    m_autoShown = ticked;
    // Ticking shows the boxes but leaves them unticked; unticking hides them. Both clear the rows'
    // flags, so a hero whose record has auto-recruit on now counts as an unsaved change.
    for (WallHeroCell* row : rows())
        row->setIsAuto(false, m_autoShown);
    onAutoFlagChanged();
}

// Changes from elsewhere

void WallUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    // If a listed hero is named, just the affected rows are refilled. Otherwise the news may
    // concern a hero that has become owned, so the locked table is rebuilt and the list is checked
    // as well.
    const bool namesListed = std::any_of(heroIds.begin(), heroIds.end(), [this](int heroId) {
        return std::find(m_listedHeroes.begin(), m_listedHeroes.end(), heroId) != m_listedHeroes.end();
    });
    if (!namesListed) {
        rebuildLocked();
        // Heroes that became owned join the list; a list that stays the same keeps what the player changed.
        if (m_selectedView == kHeroesAtHome || m_selectedView == kAllHeroes) {
            // Preset team views are left out, because their heroes come from the team and not from
            // the owned heroes.
            if (ownedHeroes(m_selectedView == kAllHeroes) != m_listedHeroes)
                m_selectedView == kAllHeroes ? onShowAllButtonClicked() : onShowNormalButtonClicked();
        }
    }
    for (WallHeroCell* row : rows())
        row->onHeroDataChanged(heroIds);
    // Refilled rows have lost their unsaved changes, so the sums and the save button are worked
    // out after them.
    onArmyChanged();
    onAutoFlagChanged();
    fillCounts();
}

void WallUI::onAllHeroChanged()
{
    // Names the owned heroes at home, so their rows return to the records and drop unsaved moves.
    // The fill dialog and a confirmed dismissal call this after sending.
    onHeroDataChanged(ownedHeroes(false));
}

void WallUI::onPresetQueueInfoChanged()
{
    greyPresetButtons();
}

void WallUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::WoundedSoldiers && GetMainPlayer())
        setText(m_pTextWounded, m_woundedTextId, GetMainPlayer()->getValue(AttributeNumber::WoundedSoldiers));
    if (attribute == AttributeNumber::ReserveSoldiers) {
        // The rows' pending changes still count against the new idle soldiers.
        onArmyChanged();
        _checkTrainEffect();
    }
    IBaseDialog::onMainPlayerAttrChange(attribute);
}

// The buttons

void WallUI::onSaveButtonClicked()
{
    const std::vector<WallHeroCell*> cells = rows();
    // Each kind goes out for all rows before the next begins. A raise may rely on soldiers that
    // another row's cut gives back: with none idle, one row down 100 and another up 100, the
    // dismissal has to be sent first.
    for (const auto kind : {WallHeroCell::NetWrokMessageType::Dismiss, WallHeroCell::NetWrokMessageType::Recruit,
                            WallHeroCell::NetWrokMessageType::AutoFlag}) {
        for (WallHeroCell* row : cells)
            row->sendMessage(kind);
    }
    m_soldiersPending = false;
    m_autoPending = false;
    showPendingState();
}

void WallUI::onFillClicked()
{
    // The heroes themselves go in the stream: nothing points back into this dialog.
    Core::DataStream stream;
    // WallRequestArmyUI::initData reads the same layout, an unsigned 32-bit count and then one
    // signed 32-bit id per hero, so both sides must change together.
    stream.Write(static_cast<uint32_t>(m_listedHeroes.size()));
    for (const int heroId : m_listedHeroes)
        stream.Write(int32_t{heroId});
    WallRequestArmyUI::showUIWithStream(false, stream);
}

void WallUI::onDismissAllClicked()
{
    // The counts are fixed before the question and copied into the answer's callback, which
    // therefore doesn't need this dialog to stay open. They come from the hero records, not from
    // unsaved slider positions.
    const std::vector<std::pair<int32_t, int32_t>> excess = planDismissAll(m_listedHeroes);
    const TextInfo question = TextConfigManager::singleton()->getConfig("build_ui_wall_def_free_note");
    const TextInfo button = TextConfigManager::singleton()->getConfig("ui_msg_btn_confirm");
    ConfirmParam param;
    param.content = &question;
    param.buttonText = &button;
    CMessageBoxMgr::singleton()->showConfirm(param, [excess](eMessageBoxEvent answer) {
        if (answer != eMessageBoxEvent::Confirm)
            return;
        for (const auto& [heroId, count] : excess) {
            CMSG_HERO_DISMISS_ARMY dismiss;
            dismiss.heroId = heroId;
            dismiss.count = count;
            if (isOnline())
                MessageSubject::singleton()->sendMessage(dismiss);
        }
        if (WallUI* wall = WallUI::_getDialog())
            wall->onAllHeroChanged();
    });
}

void WallUI::onTrainClicked()
{
    // A finished batch is collected, a running one opens its progress, and with none the training
    // dialog opens for the first troop building found. Without such a building the slot stays 0.
    if (CFairyManager::singleton()->getNormalFairyInfo(0)) {
        if (batchIsReady())
            CFairyManager::singleton()->sendNormalCollect(0);
        else
            CFairyingUI::showUI(false, {.view = CFairyingUI::View::Training});
        return;
    }
    int slot = 0;
    for (const auto& [index, building] : CBuildingDataManager::singleton()->getAllBuildings()) {
        if (building.getBuildTpye() == BuildingType::TroopTraining) {
            slot = index;
            break;
        }
    }
    CFariyProduceUI::showUI(false, {.slot = slot, .troopKind = kTroopKind});
}

void WallUI::onTreatClicked()
{
    if (CFairyManager::singleton()->getCuredTime() > 0)
        CFairyingUI::showUI(false, {.view = CFairyingUI::View::Healing});
    else
        CFariyReliveUI::showUI(false);
}

void WallUI::_checkTrainEffect()
{
    if (!m_pImgTrain)
        return;
    // The old effect goes first, found by its tag, so repeated checks never stack a second one and
    // an effect that no longer applies disappears.
    if (Node* old = m_pImgTrain->getChildByTag(kReadyEffect))
        old->removeFromParent();
    if (!batchIsReady())
        return;
    if (IEffect* effect = IEffect::createFromID(kReadyEffect, m_pImgTrain)) {
        const Size size = m_pImgTrain->getContentSize();
        effect->setPosition({size.width / 2, size.height / 2});
        effect->setLocalZOrder(kReadyEffect);
        effect->setTag(kReadyEffect);
    }
}

// The owned and locked panels

void WallUI::onShowHeroTypeChanged(int type)
{
    // Type 0 is the panel with the hero list, to which every view change returns, and 1 the one
    // with the locked heroes. The panels are settled once the slide has ended.
    m_heroPanels.slideTo(type, [this] { onShowHeroTypeAnimEnd(); });
}

void WallUI::onShowHeroTypeAnimEnd()
{
    m_heroPanels.settle();
}

// Finds a control inside a row by a path such as "idx/2/m_pSlider": the row at index 2, then the
// control's name. Other paths go to the base dialog. The callback runs before the return, and
// false means that it was not called.
bool WallUI::getWidgetAsync(const std::string& path, const WidgetCallback& callback)
{
    if (!path.starts_with("idx/"))
        return IBaseDialog::getWidgetAsync(path, callback);
    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        // Without a further slash, find returns npos, which is cut to the path's length; the next
        // start then lies past the end and stops the loop.
        const size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() < 3 || !m_pListView)
        return false;
    int index = -1;
    if (std::sscanf(parts[1].c_str(), "%d", &index) != 1)
        return false;
    auto* row = m_pListView->getItem<WallHeroCell>(index);
    Widget* control = row ? row->findController<Widget>(parts[2]) : nullptr;
    if (!control)
        return false;
    callback(control);
    return true;
}
