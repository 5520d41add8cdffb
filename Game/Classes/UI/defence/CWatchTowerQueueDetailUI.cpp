/*
 * Shows a single incoming march: its lord, place and arrival, and below them a list of army
 * blocks. The dialog keeps its own copy of the march, draws it once in initControls and hands it
 * to one block per attacking lord, or to a single block for a reinforcement; a block then makes a
 * cell per hero. The watch tower's level decides how much is shown, first for the list as a whole
 * and then within the hero cells. Later server updates touch only the warning effect, not the
 * march's texts or the list.
 */
#include "UI/defence/CWatchTowerQueueDetailUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/common/SavedText.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/CNoneCellText.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/enums/MarchType.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;

namespace {

constexpr const char* kNoticeLayout = "ui/city_watchtower_list_2.csb";
constexpr const char* kUnknownSoldiers = "build_ui_soldier_info_not";
/// From these levels on the detail reveals more of an incoming march.
constexpr int kMarkLevel = 3;
// Below this level listArmies puts a notice where the armies would be, so the higher levels that
// follow matter only once it is reached.
constexpr int kArmiesLevel = 7;
// These three are checked for each hero cell on its own. A tower of level 11 shows a hero's level,
// power and army icon, but not yet the soldier count or its bar.
constexpr int kHeroLevelLevel = 9;
constexpr int kPowerLevel = 11;
constexpr int kSoldiersLevel = 13;

// Gives "(ABC)" for the league "ABC" and nothing for a lord without a league, so that no empty
// brackets stand before the name.
SSString leaguePrefix(const std::string& league)
{
    return league.empty() ? SSString() : SSString("(" + league + ")");
}

/// Attacks and rallies bring the armies of one lord or several.
bool listsAttackers(EMarchType type)
{
    // For these types listArmies makes a block per entry in the march's attackers. Reinforce is
    // left out because its heroes are held in supporterHeroes; a type that is neither here nor
    // Reinforce gets no blocks.
    constexpr EMarchType kAttackers[] = {EMarchType::AttackCity,
                                         EMarchType::RallyOnCity,
                                         EMarchType::RallyAttackOnCity,
                                         EMarchType::ExpeditionToHarbor,
                                         EMarchType::ExpeditionAttackOnCity,
                                         EMarchType::ExpeditionAttack};
    return std::find(std::begin(kAttackers), std::end(kAttackers), type) != std::end(kAttackers);
}

} // namespace

// One hero

CWatchTowerArmyInfoUI* CWatchTowerArmyInfoUI::createCell()
{
    return createFromFile<CWatchTowerArmyInfoUI>(kLayout);
}

void CWatchTowerArmyInfoUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnNext", [this] { onClickHeroDetail(); });
    find(m_pTextName, "m_pTextName");
    find(m_pTextLevel, "m_pTextLevel");
    find(m_pTextHeroPower, "m_pTextHeroPower");
    find(m_pTextSoiderNum, "m_pTextSoiderNum");
    find(m_pTextQualifying_num, "m_pTextQualifying_num");
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pArmyIcon, "m_pArmyIcon");
    find(m_pImage15, "Image_15");
    m_pSoldierBar = find.optional<LoadingBar>("LoadingBar_1");
    safeVisible(find.get<Node>("m_pTextExplanation"), false);
    safeVisible(find.get<Node>("m_pImgLine"), false);
    fillText(find.get<Text>("m_pTextQualifying"));
    // The text ids have to be saved while the labels still hold what the layout gave them, because
    // initData needs them to build the texts with the hero's values.
    m_nameTextId = saveString(m_pTextName).AsStdString();
    m_levelTextId = saveString(m_pTextLevel).AsStdString();
    m_powerTextId = saveString(m_pTextHeroPower).AsStdString();
    m_soldierTextId = saveString(m_pTextSoiderNum).AsStdString();
}

void CWatchTowerArmyInfoUI::initData(int heroId, int level, int power, int armyAmount, int armyMax)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // For a hero id without data the cell stays as the layout made it: no text is filled, nothing
    // is hidden by tower level, and getHeroId keeps its earlier value.
    if (!hero)
        return;
    if (m_pTextName)
        hero->setNameLabel(m_pTextName, m_nameTextId);
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    setImageTexture(m_pArmyIcon, hero->getSoldierInfo()->iconSmall);
    fillText(m_pTextQualifying_num, hero->getSoldierInfo()->getArmyPlaceText());
    setText(m_pTextHeroPower, m_powerTextId, power);
    setText(m_pTextSoiderNum, m_soldierTextId, armyAmount, armyMax);
    setText(m_pTextLevel, m_levelTextId, level);
    m_heroId = heroId;

    // The texts above are filled at every tower level, and only the visibility depends on it.
    // Name, picture and quality image show from the start; level, power and soldiers follow at 9,
    // 11 and 13. The army icon goes with the power, not with the soldiers.
    const int tower = watchTowerLevel();
    const bool powerShown = tower >= kPowerLevel;
    safeVisible(m_pTextHeroPower, powerShown);
    safeVisible(m_pImage15, powerShown);
    safeVisible(m_pArmyIcon, powerShown);
    safeVisible(m_pTextSoiderNum, tower >= kSoldiersLevel);
    safeVisible(m_pSoldierBar, tower >= kSoldiersLevel);
    setProgress(m_pSoldierBar, armyAmount, armyMax);
    safeVisible(m_pTextLevel, tower >= kHeroLevelLevel);
    // The texts that were filled take the room they need.
    layOut(getRootNode());
}

// One lord's block

CWatchTowerArmyListCell* CWatchTowerArmyListCell::createCell()
{
    return createFromFile<CWatchTowerArmyListCell>(kLayout);
}

void CWatchTowerArmyListCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTroops, "m_pTextTroops");
    find(m_pTextTroops_Num, "m_pTextTroops_Num");
    find(m_pPanel1, "Panel_1");
    find(m_pListView, "m_pListView");
    find(m_pImage1, "Image_1");
    if (m_pListView)
        m_pListView->setItemAlignment(ListView::ItemAlignment::Center);
}

void CWatchTowerArmyListCell::initData(const MarchOnMeInfo& march, int index)
{
    m_march = march;
    m_index = index;
    // The last attacker's block hides this image. Adding 1 to the index, rather than taking 1 from
    // the size, keeps an empty attacker list from wrapping round: index 0 gives 1, which does not
    // equal 0.
    if (static_cast<size_t>(index) + 1 == march.attackers.size())
        safeVisible(m_pImage1, false);
    // The type picks the source of the heroes: supporterHeroes for a reinforcement, where the
    // index plays no part, and the attacker at m_index for the rest.
    if (march.marchType == EMarchType::Reinforce)
        showReinforcement();
    else
        showAttacker();
    // Must come after the heroes are added, since the block's new height is taken from the list's
    // content.
    reSize();
}

void CWatchTowerArmyListCell::showReinforcement()
{
    const MarchOnMeInfo::MarchSponsor& sponsor = m_march.sponsor;
    fillText(m_pTextTroops, tableText("build_ui_warn_info_man_2", leaguePrefix(sponsor.league), sponsor.name));
    if (!m_pListView)
        return;
    int64_t total = 0;
    for (const MarchOnMeInfo::MarchHero& hero : m_march.supporterHeroes) {
        HeroCellTemplate* row = HeroCellTemplate::create();
        // A row whose layout did not load is left out of the list.
        if (!row->getRootNode())
            continue;
        const HeroCellStruct shown{static_cast<int32_t>(hero.id),
                                   static_cast<int32_t>(hero.level),
                                   static_cast<int32_t>(hero.armyLevel),
                                   static_cast<int32_t>(hero.armyAmount),
                                   static_cast<int32_t>(hero.maxArmyAmount),
                                   static_cast<int32_t>(hero.power)};
        row->setHeroInfo(shown, 0, {});
        m_pListView->pushBackItem(row);
    }
    // The sum runs over the heroes separately from the rows, so a hero whose row was skipped above
    // still counts towards the total.
    for (const MarchOnMeInfo::MarchHero& hero : m_march.supporterHeroes)
        total += hero.armyAmount;
    fillText(m_pTextTroops_Num, total);
}

void CWatchTowerArmyListCell::showAttacker()
{
    // An index past the last attacker leaves the block's texts and list as they were.
    if (static_cast<size_t>(m_index) >= m_march.attackers.size())
        return;
    const MarchOnMeInfo::MarchAttacker& lord = m_march.attackers[static_cast<size_t>(m_index)];
    fillText(m_pTextTroops, tableText("build_ui_warn_info_man_2", leaguePrefix(lord.league), lord.name));
    if (m_pTextTroops_Num) {
        int64_t total = 0;
        for (const MarchOnMeInfo::MarchHero& hero : lord.heroes)
            total += hero.armyAmount;
        // A sum of 0 is treated as an unknown number of soldiers, not as an empty army: the panel
        // is hidden instead of showing 0. Heroes with 300 and 200 soldiers give 500 and keep the
        // panel.
        if (total != 0) {
            fillText(m_pTextTroops_Num, total);
        } else if (m_pPanel1) {
            safeVisible(m_pPanel1, false);
            CWatchTowerQueueDetailUI* detail = CWatchTowerQueueDetailUI::_getDialog();
            // The dialog adds this notice while the block is still being filled and not yet in its
            // list. The notice therefore stands above the block of the lord that caused it and
            // below those of the lords before him.
            if (!m_march.warFog && detail)
                detail->noticeUnknownSoldiers();
        }
    }
    if (!m_pListView)
        return;
    for (const MarchOnMeInfo::MarchHero& hero : lord.heroes) {
        CWatchTowerArmyInfoUI* cell = CWatchTowerArmyInfoUI::createCell();
        cell->initData(static_cast<int>(hero.id), static_cast<int>(hero.level), static_cast<int>(hero.power),
                       static_cast<int>(hero.armyAmount), static_cast<int>(hero.maxArmyAmount));
        m_pListView->pushBackItem(cell);
    }
}

void CWatchTowerArmyListCell::reSize()
{
    if (!m_pListView)
        return;
    // The heroes have just been added, so the layout is forced now; the inner height read below
    // has to include them.
    m_pListView->forceDoLayout();
    const Size list = m_pListView->getContentSize();
    const float content = m_pListView->getInnerContainerSize().height;
    m_pListView->setContentSize({list.width, content});
    // The block grows by the same amount as its list, in whole units. With a list 100 high,
    // content of 250.7 and a block of 160, the growth is 150 and the block becomes 310 high.
    // Content shorter than the list gives a negative growth and shrinks the block.
    const float growth = std::trunc(content - list.height);
    const Size own = getContentSize();
    const Size grown{own.width, own.height + growth};
    setContentSize(grown);
    // The root node gets the same size as the cell around it, before layoutUI arranges the
    // children within it.
    if (Node* root = getRootNode())
        root->setContentSize(grown);
    layoutUI();
}

// The dialog

CWatchTowerQueueDetailUI::CWatchTowerQueueDetailUI()
{
    // The callback holds this dialog's pointer, so the destructor has to unbind it; the dialog
    // itself is the key for both calls.
    CWatchTowerManager::singleton()->bindWatchTowerServerUpdate(this, [this] { updateWatchTowerDetailInfo(); });
}

CWatchTowerQueueDetailUI::~CWatchTowerQueueDetailUI()
{
    CWatchTowerManager::singleton()->unBindWatchTowerServerUpdate(this);
}

void CWatchTowerQueueDetailUI::initData(const ShowData&)
{
    // A march of type None stands for no march, and updateWatchTowerDetailInfo reads it the same
    // way.
    if (m_march.marchType == EMarchType::None)
        _doClose(false);
}

void CWatchTowerQueueDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("Panel_1", [this] { onClickPosition(); });
    onClick("m_pBtnIgnore", [this] { onClickIgnore(); });
    fillText(find.get<Text>("m_pTextIgnore"));
    fillText(find.get<Text>("m_pTextBuilding_info"), watchTowerLevel());
    find(m_pTextPlayerName, "m_pTextPlayerName");
    find(m_pTextOfficeName, "m_pTextOfficeName");
    find(m_pImage71, "Image_71");
    find(m_pHerohead, "m_pHerohead");
    find(m_pTextCoordinate, "m_pTextCoordinate");
    find(m_pTextLevel, "m_pTextLevel");
    find(m_pTextPower, "m_pTextPower");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pTextTime, "m_pTextTime");
    find(m_pListView, "m_pListView");
    find(m_pTx, "m_pTx");
    find(m_pImage12, "Image_12");
    find(m_pImgfog, "m_pImgfog");
    safeVisible(m_pImgfog, false);
    // Bound for the layout's sake; the warning shown is the one read from the effect file.
    for (const char* unused : {"m_pLayerTime", "Image_126", "e_ui_tower_attack"})
        find.get<Node>(unused);
}

void CWatchTowerQueueDetailUI::initControls()
{
    m_effect = m_effectReader.Read(CWatchTowerUI::kEffectLayout);
    // Placing the effect stops its actions, so it has to come before updateWatchTowerDetailInfo,
    // which may start the animation. The other way round, the warning would stand still.
    placeTowerEffect(m_pTx, m_effect.get(), getContentSize());
    updateWatchTowerDetailInfo();
    updateUiData();
}

void CWatchTowerQueueDetailUI::updateWatchTowerDetailInfo()
{
    // Asked again at each server update, so the warning stays off for as long as the manager
    // reports it closed.
    if (m_march.marchType != EMarchType::None && !CWatchTowerManager::singleton()->isCloseWatchtowerEffect()) {
        showEffect();
        return;
    }
    closeEffect();
}

void CWatchTowerQueueDetailUI::showEffect()
{
    // The warning speaks of the latest report, whichever march this dialog shows.
    if (CWatchTowerManager::singleton()->getLastMarchInfo().isFriendly()) {
        safeVisible(m_pTx, false);
        return;
    }
    safeVisible(m_pTx, true);
    m_effectReader.PlayAnimation("autoplay");
}

void CWatchTowerQueueDetailUI::closeEffect()
{
    if (m_effect)
        m_effect->stopAllActions();
    safeVisible(m_pTx, false);
}

void CWatchTowerQueueDetailUI::onClickIgnore()
{
    // The manager is told first, because updateWatchTowerDetailInfo asks it at the next server
    // update and would otherwise start the warning again. The main screen and the tower dialog
    // show the warning too and are stopped here if they are open.
    CWatchTowerManager::singleton()->setCloseWatchTowerEffect(true);
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->closeWatchTowerEffect();
    if (CWatchTowerUI* tower = CWatchTowerUI::_getDialog())
        tower->closeEffect();
    closeEffect();
}

void CWatchTowerQueueDetailUI::onClickPosition()
{
    // Only a place with neither coordinate above 0 is refused: (0, 0) does nothing, while (0, 5)
    // still moves the map.
    if ((m_x <= 0 && m_y < 1) || !GetMainPlayer())
        return;
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    RurerevMap::getInstance()->focusFromUI(m_march.serverId, static_cast<float>(m_x), static_cast<float>(m_y), false);
}

void CWatchTowerQueueDetailUI::updateUiData()
{
    const int level = watchTowerLevel();
    const MarchOnMeInfo::MarchSponsor& sponsor = m_march.sponsor;
    safeVisible(m_pImgfog, m_march.warFog);
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(sponsor.head))
        setImageTexture(m_pHerohead, head->smallIcon);
    fillText(m_pTextPlayerName, leaguePrefix(sponsor.league), sponsor.name);

    const DominionPlace* office = CDominionPlaceConfig::singleton()->getPlaceInfo(
        static_cast<int>(sponsor.dominionId), static_cast<int>(sponsor.dominionOfficeId));
    // A sponsor without an office has both its text and its icon hidden, so the layout's sample
    // content does not show.
    if (office) {
        fillText(m_pTextOfficeName, tableText(office->TID));
        setImageTexture(m_pImage71, office->Icon);
    }
    safeVisible(m_pTextOfficeName, office != nullptr);
    safeVisible(m_pImage71, office != nullptr);

    // Unlike the tower's row, the detail shows the place at every level; only its mark waits for level 3. The mark
    // is the place's pin, so a march whose place is not known has neither.
    m_x = m_march.coord.x;
    m_y = m_march.coord.y;
    const bool known = m_x != 0 || m_y != 0;
    if (m_pTextCoordinate) {
        if (known)
            fillText(m_pTextCoordinate, m_march.serverId, m_x, m_y);
        safeVisible(m_pTextCoordinate, known);
    }
    if (level < kMarkLevel || !known)
        safeVisible(m_pImage12, false);

    // A level of 0 or less is not written, and its label is hidden.
    if (sponsor.level > 0)
        fillText(m_pTextLevel, sponsor.level);
    safeVisible(m_pTextLevel, sponsor.level > 0);
    fillText(m_pTextPower, sponsor.power);
    showMarchArrival(m_pLoadingBar, m_pTextTime, m_march, level);
    listArmies(level);
}

void CWatchTowerQueueDetailUI::listArmies(int towerLevel)
{
    // The tower's level is checked before the fog, so a low tower gives the notice about unknown
    // soldiers even for a march in fog. From level 7 on, fog alone still keeps the armies hidden.
    if (towerLevel < kArmiesLevel)
        return insufficientBuildLevelNotice(kUnknownSoldiers);
    if (m_march.warFog)
        return insufficientBuildLevelNotice("war_fog_tower_note");
    const auto type = static_cast<int>(m_march.marchType);
    // A type number outside the range from 0 to LastExpedition lists nothing and gives no notice.
    if (!m_pListView || type < 0 || type > static_cast<int>(EMarchType::LastExpedition))
        return;
    const auto append = [this](int index) {
        CWatchTowerArmyListCell* block = CWatchTowerArmyListCell::createCell();
        // The block is filled before it joins the list, so it enters at its final height, which
        // reSize has worked out from its heroes.
        block->initData(m_march, index);
        m_pListView->pushBackItem(block);
    };
    if (listsAttackers(m_march.marchType)) {
        for (size_t index = 0; index < m_march.attackers.size(); ++index)
            append(static_cast<int>(index));
    } else if (m_march.marchType == EMarchType::Reinforce) {
        append(0);
    }
}

// Reads the list's size without a check, so callers must make sure that m_pListView is set. The
// notice is given half of that size, which is the middle of the list.
Node* CWatchTowerQueueDetailUI::makeNotice(const std::string& textId) const
{
    return CNoneCellText::createCell(m_pListView->getContentSize() * 0.5f, textId, kNoticeLayout, false);
}

void CWatchTowerQueueDetailUI::insufficientBuildLevelNotice(const std::string& textId)
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    if (Node* notice = makeNotice(textId))
        m_pListView->pushBackItem(notice);
    // Marks the notice as said, so that noticeUnknownSoldiers does not add a second one below it.
    m_noticeShown = true;
}

void CWatchTowerQueueDetailUI::noticeUnknownSoldiers()
{
    // The lords listed before keep their blocks; the notice is said once.
    if (!m_pListView || m_noticeShown)
        return;
    if (Node* notice = makeNotice(kUnknownSoldiers))
        m_pListView->pushBackItem(notice);
    m_noticeShown = true;
}
