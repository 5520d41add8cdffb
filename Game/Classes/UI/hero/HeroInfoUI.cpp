/*
 * Binds the widgets of a hero detail dialog, decides whose hero it shows and opens the dialogs
 * that its buttons lead to. initData clears the state of the hero before, then either listens to
 * the player's own data or asks for another player's record; both ways end in _setHeroInfo, which
 * draws. m_viewMode, m_heroID and m_playerID steer the later callbacks, so the mode and the player
 * id must be set before a hero is drawn or requested. m_pendingSnapshot names the request still
 * awaited and has to be released before the next one starts. Page switches go through the tab bar,
 * whose condition holds the summary page in place, or through drawTabs, which skips that
 * condition.
 */
#include "UI/hero/HeroInfoUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/ActiveHeroCampsite.h"
#include "UI/hero/cells/HeroCell.h"
#include "UI/hero/growth/ArmyUpgradUI.h"
#include "UI/hero/growth/HeroSkillUpgread.h"
#include "UI/hero/growth/HeroUpgreadItemUI.h"
#include "UI/hero/growth/RecruitArmyUI.h"
#include "base/core/DataStream.h"
#include "config/city/CbuildingTipsConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>

namespace {

/// The selected tab stands over the others, which stand the lower the further right they are.
constexpr int kSelectedTabZ = 5;
/// Rows of the building tips table that say at which town hall level a page opens.
constexpr int kFifthPageTip = 9;
constexpr int kThirdPageTip = 10;

} // namespace

HeroInfoUI::HeroInfoUI() = default;

HeroInfoUI::~HeroInfoUI() = default;

void HeroInfoUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // Node names count from 1 and the array from 0: i = 4 takes "m_pBtnTable_5" and
    // "m_pLayerPage_5", the pair that LabelType::FifthPage (4) addresses. Both lookups are
    // optional, so a layout may lack a tab or a page.
    for (int i = 0; i < kTabCount; ++i) {
        LabelInfo& label = m_labels[static_cast<size_t>(i)];
        label.button = find.optional<engine::Button>(numberedName("m_pBtnTable_%d", i + 1));
        label.page = find.optional<engine::Node>(numberedName("m_pLayerPage_%d", i + 1));
        if (label.button)
            label.button->setPressedActionEnabled(false);
    }
    // The rows must stand in the order of LabelType, because _labelChanged and drawTabs turn a
    // label straight into a tab index. Summary has the value 3 and so has to be the fourth row.
    static constexpr Tab kTabs[] = {{"m_pBtnTable_1", nullptr, LabelType::FirstPage},
                                    {"m_pBtnTable_2", nullptr, LabelType::SecondPage},
                                    {"m_pBtnTable_3", nullptr, LabelType::ThirdPage},
                                    {"m_pBtnTable_4", nullptr, LabelType::Summary},
                                    {"m_pBtnTable_5", nullptr, LabelType::FifthPage}};
    // A tab that is not bright is the lit one in this theme. A layout binds the tabs that it has: the sample one
    // gives the summary page, reached while another player's hero loads, no tab.
    m_tabs.bind(
        find, onClick, kTabs, [this](const Tab& tab) { drawTabs(tab.label); }, TabBar<Tab>::Look::DullButton,
        TabBar<Tab>::Buttons::Optional);
    // An unlit tab gets 5 minus its index: the second stands at 4, the fifth at 1. The button is
    // matched by pointer, since the paint callback is handed no index.
    m_tabs.setPaint([this](engine::Button& button, bool lit) {
        for (int i = 0; i < kTabCount; ++i) {
            if (m_labels[static_cast<size_t>(i)].button == &button)
                button.setLocalZOrder(lit ? kSelectedTabZ : kSelectedTabZ - i);
        }
    });
    // While another player's hero loads, its summary stays whatever tab is tapped.
    m_tabs.setCanSelect([this](const Tab&) { return m_currentLabel != LabelType::Summary; });
    // The summary page's tab has no title of its own: it is reached only while another player's hero loads.
    for (int i : {1, 2, 3, 5})
        fillText(m_labels[static_cast<size_t>(i - 1)].button);

    bindTexts(find);

    find(m_pImageInfoHero, "m_pImageInfoHero");
    find(m_pImgInfoHero_photo, "m_pImgInfoHero_photo");
    find(m_pImgCard_quality, "m_pImgCard_quality");
    find(m_pImgCardBox, "m_pImgCardBox");
    find(m_pImgCard_frame, "m_pImgCard_frame");
    find(m_pImgInfo_soldier, "m_pImgInfo_soldier");
    find(m_pImgSkill_Img, "m_pImgSkill_Img");
    find(m_pNodeCard, "m_pNodeCard");
    find(m_pLoadingInfoBarExp, "m_pLoadingInfoBarExp");
    find(m_pLoadingInfo_soldierExp, "m_pLoadingInfo_soldierExp");
    find(m_pLoadingBarSkill, "m_pLoadingBarSkill");
    find(m_pButtonAddExp, "m_pButtonAddExp");
    find(m_pImagInfoAddExp_max, "m_pImagInfoAddExp_max");
    find(m_pBtnKill_Add, "m_pBtnKill_Add");
    find(m_pImgKill_Add_max, "m_pImgKill_Add_max");
    find(m_pBtnInfo_soldierAdd, "m_pBtnInfo_soldierAdd");
    find(m_pBtnSimple, "m_pBtnSimple");
    find(m_pBtnLeft, "m_pBtnLeft");
    find(m_pBtnRight, "m_pBtnRight");
    find(m_pBtnHelp_Power, "m_pBtnHelp_Power");
    find(m_pLayerCard, "m_pLayerCard");
    find(m_pPanelMax, "m_pPanelMax");
    find(m_pLayerDetailScore, "m_pLayerDetailScore");
    // Has to follow the find of m_pLayerDetailScore. The two picture names are kept because
    // _setHeroInfo hands them to setHeroStarShow each time it redraws the row.
    const StarPictures stars = starPicturesOf(m_pLayerDetailScore, false);
    m_starFullImage = stars.full;
    m_starHalfImage = stars.half;

    onClick("m_pBtnHelp_Power", [this] { onButtonHelpClicked(); });
    onClick("m_pBtnKill_Add", [this] { onHeroSkillUpgreadButtonClicked(); });
    onClick("m_pBtnInfo_soldierAdd", [this] { onRecruitArmyButtonClicked(); });
    onClick("m_pButtonAddExp", [this] { onAddHeroExpButtonClicked(); });
    onClick("m_pBtnSimple", [] { ActiveHeroCampsite::showUI(true, {.mode = ActiveHeroCampsite::kOwned}); });
    onClick("m_pBtnLeft", [this] { onLastHeroButtonClicked(); });
    onClick("m_pBtnRight", [this] { onNextHeroButtonClicked(); });
    // The card and the enlarged panel share one handler that toggles the zoom, so a tap on either
    // goes through the same switch.
    onClick("m_pLayerCard", [this] { onCardLayerClicked(); });
    onClick("m_pPanelMax", [this] { onCardLayerClicked(); });

    bindSoldierSkills(find, onClick);
    bindSouls(find, onClick);
    bindEquipSlots(find, onClick);

    safeVisible(m_pPanelMax, false);
    m_cardZoom.measure(m_pLayerCard, m_pPanelMax);

    // A fresh dialog has the label None and opens on the fifth page. A summary already showing is
    // left alone, since it is waiting for a record.
    if (m_currentLabel != LabelType::Summary)
        drawTabs(LabelType::FifthPage);
}

// Hides the tabs of the fifth and third pages while the highest town hall is below the level of
// their tips row: with a level of 10 in the row, 9 hides the tab and 10 leaves it. A missing row
// hides nothing. Nothing here shows a tab again.
void HeroInfoUI::initControls()
{
    const int homeLevel = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    const CbuildingTipsConfig& tips = *CbuildingTipsConfig::singleton();
    // Hiding a page's tab leaves the page itself as it is: the tutorial and the guides address pages by index.
    if (const BuildingTipsActive* row = tips.getActvie(kFifthPageTip); row && homeLevel < row->lv)
        safeVisible(m_labels[4].button, false);
    if (const BuildingTipsActive* row = tips.getActvie(kThirdPageTip); row && homeLevel < row->lv)
        safeVisible(m_labels[2].button, false);
}

// Unpacks the stream into a ShowData and hands it to the other overload. The reads must keep this
// order, which is the order in which callers write the values.
void HeroInfoUI::initData(const Core::DataStream& stream)
{
    ShowData data;
    stream.Read(data.heroId, data.viewMode, data.playerId);
    if (data.viewMode == kOtherPlayersHero) {
        // This pointer is read in the other player's mode alone. A null one leaves the list empty.
        if (const auto* const heroIds = stream.ReadPointer<const std::vector<int>>())
            data.heroIds.assign(heroIds->begin(), heroIds->end());
    }
    initData(data);
}

void HeroInfoUI::initData(const ShowData& data)
{
    // A reply to the hero shown before must not draw over this one.
    unbindPendingRequest();
    // The ids and the list are emptied before the mode is chosen, so that nothing of the former
    // hero or player is left when the new one is an own hero, which sets neither player nor list.
    m_playerID = 0;
    m_heroID = 0;
    m_heroIDList.clear();
    m_viewMode = data.viewMode;
    if (m_viewMode == kOtherPlayersHero) {
        // The player's own heroes change under their own ids, which must not redraw another player's hero.
        listenToOwnHero(false);
        m_heroIDList = data.heroIds;
        // Needed before the request, because requestNetworkHero builds the snapshot name from
        // m_playerID.
        m_playerID = data.playerId;
        requestNetworkHero(data.heroId);
    } else {
        listenToOwnHero(true);
        // An own hero never waits for a record, so the summary page has nothing to wait for either.
        if (m_currentLabel == LabelType::Summary) {
            // The tab bar refuses a selection while the label is Summary, so the label is reset
            // first; without this the switch to the fifth page would be turned down.
            m_currentLabel = LabelType::None;
            _labelChanged(LabelType::FifthPage);
        }
        // An id without a record gives null, which _setHeroInfo ignores, so the earlier drawing
        // stays.
        _setHeroInfo(HeroDataManager::singleton()->getHeroInfoByID(data.heroId));
    }
    // Must come before the lines below: the experience handler looks the hero up by m_heroID.
    // addExperience wins over page when both are set, and None is kept from _labelChanged because
    // its value, 5, lies past the last tab.
    m_heroID = data.heroId;
    if (data.addExperience)
        onAddHeroExpButtonClicked();
    else if (data.page != LabelType::None)
        _labelChanged(data.page);
}

// Registers or removes both callbacks under this dialog's address. They capture a bare this, so
// they must be gone before the dialog is; onClose removes them.
void HeroInfoUI::listenToOwnHero(bool listen)
{
    HeroDataManager* heroes = HeroDataManager::singleton();
    CEquipDataManager* equipment = CEquipDataManager::singleton();
    if (!listen) {
        heroes->unregisterHeroDataChangedCallback(this);
        equipment->unBindUpdateEquipInfo(this);
        return;
    }
    heroes->registerHeroDataChangedCallback(this, [this](const std::vector<int>& ids) { onHeroDataChanged(ids); });
    equipment->bindUpdateEquipInfo(this, [this](int keyId) { revEquipActionBack(keyId); });
}

// Drawing the record is left to the callback. A record returned at once merely ends the waiting,
// while an empty result draws the summary in the meantime.
void HeroInfoUI::requestNetworkHero(int heroId)
{
    const std::string name = HeroDataManager::snapshotName(m_playerID, heroId);
    // Stored before the call, so that a reply given during the call finds its own name and clears
    // it.
    m_pendingSnapshot = name;
    const HeroDataManager::NetworkHero hero = HeroDataManager::singleton()->getNetworkHeroInfoAndCall(
        name, guarded([this, name](const HeroDataManager::NetworkHero& record) {
            // A reply clears the name only when it is its own. The name of a later request stays,
            // and that request can still be unbound.
            if (m_pendingSnapshot == name)
                m_pendingSnapshot.clear();
            _setHeroInfo(record.get());
        }));
    if (hero)
        m_pendingSnapshot.clear();
    else
        _setHeroNormalInfo(heroId);
}

// Call this before each new request: requestNetworkHero overwrites the stored name, and without
// the name the earlier callback can no longer be unbound. With nothing awaited it does nothing.
void HeroInfoUI::unbindPendingRequest()
{
    if (m_pendingSnapshot.empty())
        return;
    HeroDataManager::singleton()->unbindNetworkCallback(m_pendingSnapshot);
    m_pendingSnapshot.clear();
}

// An id without a record changes neither the drawing nor m_heroID, so the two keep naming the same
// hero.
void HeroInfoUI::setHeroID(int heroId)
{
    if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId)) {
        _setHeroInfo(hero);
        m_heroID = heroId;
    }
}

// Goes through the tab bar so that its condition applies. Code that has to enter or leave the
// summary page calls drawTabs instead.
void HeroInfoUI::_labelChanged(LabelType label)
{
    m_tabs.select(static_cast<size_t>(label));
}

// Stores the label, lights its tab and shows the one page whose index equals the label: SecondPage
// (1) shows m_labels[1].page and hides the other four.
void HeroInfoUI::drawTabs(LabelType label)
{
    m_currentLabel = label;
    m_tabs.light(static_cast<size_t>(label));
    for (int i = 0; i < kTabCount; ++i)
        safeVisible(m_labels[static_cast<size_t>(i)].page, i == static_cast<int>(label));
}

// Reacts when the shown hero is among the changed ids, and fetches the record anew instead of
// holding a pointer to it between changes.
void HeroInfoUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (m_viewMode != kOwnHero || std::find(heroIds.begin(), heroIds.end(), m_heroID) == heroIds.end())
        return;
    _setHeroInfo(HeroDataManager::singleton()->getHeroInfoByID(m_heroID));
}

void HeroInfoUI::onButtonHelpClicked()
{
    CHelpUI::showUI(false, {.keys = "heroui_hero_txet"});
}

// An own hero is stepped in the manager's order, another player's in the id list that came with
// initData.
void HeroInfoUI::onLastHeroButtonClicked()
{
    if (m_viewMode == kOwnHero) {
        setHeroID(HeroDataManager::singleton()->getLastHeroID(m_heroID));
        return;
    }
    unbindPendingRequest();
    const int heroId = HeroDataManager::_getLastHeroID(m_heroID, m_heroIDList);
    requestNetworkHero(heroId);
    // Set at once, without waiting for the record, so that a second tap steps on from this hero
    // and not from the one before.
    m_heroID = heroId;
}

void HeroInfoUI::onNextHeroButtonClicked()
{
    if (m_viewMode == kOwnHero) {
        setHeroID(HeroDataManager::singleton()->getNextHeroID(m_heroID));
        return;
    }
    unbindPendingRequest();
    const int heroId = HeroDataManager::_getNextHeroID(m_heroID, m_heroIDList);
    requestNetworkHero(heroId);
    m_heroID = heroId;
}

void HeroInfoUI::onCardLayerClicked()
{
    m_cardZoom.toggle();
}

// Drops the data callbacks and the awaited reply, all of which would otherwise call into this
// dialog after it has closed.
void HeroInfoUI::onClose()
{
    listenToOwnHero(false);
    unbindPendingRequest();
}

void HeroInfoUI::onHeroSkillUpgreadButtonClicked()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroID);
    if (!hero)
        return;
    if (!hero->isSkillMaxLevel())
        HeroSkillUpgread::showUI(false, {.heroId = m_heroID});
    else
        CSystemTip::showTid("heroui_cue_skillvmax");
}

void HeroInfoUI::onRecruitArmyButtonClicked()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroID);
    // Unlike the skill and experience handlers, a missing record does not stop this one: the tip
    // is for a hero known to be away from the home town.
    if (!hero || hero->isInHomeTown())
        RecruitArmyUI::showUI(false, {.heroId = m_heroID});
    else
        CSystemTip::showTid("heroui_info_battle");
}

// Also called by initData to lead the player straight to the experience items. The lookup is among
// the player's own heroes; for another player's hero, showGrowthButtons hides the button.
void HeroInfoUI::onAddHeroExpButtonClicked()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroID);
    if (!hero)
        return;
    // A hero whose experience is full while the town hall holds its next level back hears that first.
    if (!hero->canUpgreadLevel())
        CSystemTip::showTid("heroui_lvbag_case_fullcue");
    else if (hero->isMaxLevel())
        CSystemTip::showTid("hero_max");
    else
        HeroUpgreadItemUI::showUI(false, {.heroId = m_heroID});
}

void HeroInfoUI::onAddSoldierExpButtonClicked()
{
    ArmyUpgradUI::showUI(false, {.heroId = m_heroID});
}
