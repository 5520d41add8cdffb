/*
 * Lists the incoming marches known to the watch tower manager, with a block of defence advice at
 * the end while hostile ones are among them. A server update that names one changed march alters
 * just the rows concerned; without such a key, or when the list goes from or to empty, the whole
 * list is built again. m_rows maps march keys to the rows on screen and has to stay in step with
 * the list. The helpers for the tower's level, the arrival countdown and the effect's placing are
 * not tied to the dialog and also serve the detail dialog.
 */
#include "UI/defence/CWatchTowerUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/defence/CWatchTowerQueueDetailUI.h"
#include "UI/defence/WallUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/lists/CNoneCellText.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <algorithm>

using namespace engine;

namespace {

/// From these levels on the tower reveals a march's place and its arrival.
constexpr int kCoordinatesLevel = 3;
// Below this level showMarchArrival leaves the bar empty and gives the march's kind without a
// time.
constexpr int kArrivalLevel = 5;
// The type under which the shield is looked up among the running boosts and opened in the boost
// detail.
constexpr int kShieldBoost = 2;

// "ABC" becomes "(ABC)"; without a league nothing is put before the name, not even brackets.
SSString leaguePrefix(const std::string& league)
{
    return league.empty() ? SSString() : SSString("(" + league + ")");
}

} // namespace

int watchTowerLevel()
{
    return CBuildingDataManager::singleton()->getHighestLvl(BuildingType::WatchTower);
}

SSString marchKindText(EMarchType type)
{
    const char* textId = CWatchTowerManager::getMarchTypeTid(type);
    // A type without a text id gives an empty string, so the result can be put into a longer text
    // without a check.
    return textId ? tableText(textId) : SSString();
}

void placeTowerEffect(Node* holder, Node* effect, Size dialogSize)
{
    if (!holder || !effect)
        return;
    // The effect's own size is read before it is stretched to the dialog, because the position
    // below is half of the former size. An effect of 200 by 100 is placed at (100, 50), however
    // large the dialog is.
    const Size own = effect->getContentSize();
    effect->setContentSize(dialogSize);
    layOut(effect);
    effect->setPosition({own.width / 2, own.height / 2});
    // Whatever the holder contained goes first, so it ends up with this effect as its one child.
    holder->removeAllChildren();
    holder->addChild(effect);
    // The effect is left standing still; it moves only once the animation is played, so placing
    // must come before playing.
    effect->stopAllActions();
}

void showMarchArrival(LoadingBar* bar, Text* label, const MarchOnMeInfo& march, int towerLevel)
{
    if (!bar || !label)
        return;
    // Both times are widened to 64 bits before the subtraction, so an arrival that has passed
    // gives a negative number, which the check below sends to the text without a time.
    const int64_t left = int64_t{march.arriveTime} - int64_t{SSTimer::getServerTime()};
    const SSString kind = marchKindText(march.marchType);
    // A row can be filled again for the same march, and a countdown from the earlier call would go
    // on writing over the new one.
    bar->stopAllActions();
    label->stopAllActions();
    if (towerLevel >= kArrivalLevel && left > 0) {
        const double seconds = static_cast<double>(left);
        bar->runAction(CLoadingBarProgressAction::create(1, 100, seconds));
        label->runAction(CCustomTextAction::create(seconds, [left, kind](float elapsed) {
            // The time shown is the time left at the start less the whole seconds gone by: with 90
            // left and 30.4 elapsed it is 60. It is held at 0 before the cast, since a negative
            // number would turn into a huge unsigned one.
            const auto shown = static_cast<uint32_t>(std::max<int64_t>(0, left - static_cast<int64_t>(elapsed)));
            return tableText("build_ui_warn_time", FormateDateTime(shown), kind);
        }));
        return;
    }
    // Reached when the tower is too low or the march is already due. For a type without a text id
    // the label keeps the words it has.
    bar->setPercent(0);
    if (CWatchTowerManager::getMarchTypeTid(march.marchType))
        setText(label, "build_ui_warn_time_not", kind);
}

// A march row

CWatchTowerQueue* CWatchTowerQueue::createCell()
{
    return createFromFile<CWatchTowerQueue>(kLayout);
}

void CWatchTowerQueue::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr)
{
    onClick("m_pLayerDian", [this] { onClickQueueDetail(); });
    find(m_pTextName, "m_pTextName");
    find(m_pImageHero, "m_pImageHero");
    find(m_pTextAttack, "m_pTextAttack");
    find(m_pTextProgress_Two, "m_pTextProgress_Two");
    find(m_pTextLevel, "m_pTextLevel");
    find(m_pLoadingBar_One, "m_pLoadingBar_One");
    find(m_pImgfog, "m_pImgfog");
    find(m_pTextCoordinate, "m_pTextCoordinate");
    find(m_pImgLeagueTrend, "m_pImgLeagueTrend");
    find(m_pImage71, "Image_71_0");
    // The label is made touchable itself, so a tap on the place moves the map, while m_pLayerDian
    // opens the detail.
    if (m_pTextCoordinate) {
        m_pTextCoordinate->setTouchEnabled(true);
        onClickPtr(m_pTextCoordinate, [this] { onClickPostion(); });
    }
}

// Also called on a row already in the list when its march changes, so what depends on the march is
// set both ways, shown as well as hidden.
void CWatchTowerQueue::initData(const MarchOnMeInfo& march)
{
    // The row keeps its own copy, which the detail dialog and the map jump use later, when a click
    // comes.
    m_march = march;
    const int level = watchTowerLevel();
    const MarchOnMeInfo::MarchSponsor& sponsor = march.sponsor;
    safeVisible(m_pImgfog, march.warFog);
    fillText(m_pTextName, leaguePrefix(sponsor.league), sponsor.name);
    fillText(m_pTextLevel, sponsor.level);
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(sponsor.head))
        setImageTexture(m_pImageHero, head->smallIcon);
    setMarchTypeText(march.marchType);
    showMarchArrival(m_pLoadingBar_One, m_pTextProgress_Two, march, level);

    if (m_pTextCoordinate) {
        m_x = march.coord.x;
        m_y = march.coord.y;
        // (0, 0) stands for a place that is not known. A known place is written at every level,
        // but shown only from level 3 on.
        const bool known = m_x != 0 || m_y != 0;
        if (known)
            fillText(m_pTextCoordinate, march.serverId, m_x, m_y);
        safeVisible(m_pTextCoordinate, known && level >= kCoordinatesLevel);
    }

    const DominionPlace* office = CDominionPlaceConfig::singleton()->getPlaceInfo(
        static_cast<int>(sponsor.dominionId), static_cast<int>(sponsor.dominionOfficeId));
    if (office)
        setImageTexture(m_pImgLeagueTrend, office->Icon);
    safeVisible(m_pImgLeagueTrend, office != nullptr);
    safeVisible(m_pImage71, office != nullptr);
}

void CWatchTowerQueue::setMarchTypeText(EMarchType type)
{
    // Every type that has a kind shows it; the rest keep the layout's words.
    if (const char* textId = CWatchTowerManager::getMarchTypeTid(type))
        setText(m_pTextAttack, textId);
}

void CWatchTowerQueue::onClickQueueDetail()
{
    CWatchTowerQueueDetailUI::showUI(false, {.march = m_march});
}

void CWatchTowerQueue::onClickPostion()
{
    // Refuses only when neither coordinate is above 0, so a march at (0, 5) can still be found on
    // the map.
    if ((m_x <= 0 && m_y < 1) || !GetMainPlayer())
        return;
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    RurerevMap::getInstance()->focusFromUI(m_march.serverId, static_cast<float>(m_x), static_cast<float>(m_y), false);
}

// The defence advice

CWatchTowerDefBuff* CWatchTowerDefBuff::createCell()
{
    return createFromFile<CWatchTowerDefBuff>(kLayout);
}

void CWatchTowerDefBuff::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnProtection", [] { onClickWarDefBuff(); });
    onClick("m_pBtnDisband", [] { onClickHeroDismiss(); });
    onClick("m_pBtnSupport", [] { onClickLeagueSupport(); });
    find(m_pTextMode, "m_pTextMode");
    find(m_pTextProtection, "m_pTextProtection");
    find(m_pTextDisband, "m_pTextDisband");
    find(m_pTextSupport, "m_pTextSupport");
    find(m_pLayerOne, "m_pLayerOne");
    find(m_pLayerTwo, "m_pLayerTwo");
    find(m_pLayerThree, "m_pLayerThree");
    for (const char* caption : {"m_pTextBtnProtection", "m_pTextBtnDisband", "m_pTextBtnSupport"})
        fillText(find.get<Text>(caption));
}

void CWatchTowerDefBuff::initData()
{
    fillText(m_pTextMode);
    setTextSize(m_pTextProtection, m_pLayerOne);
    setTextSize(m_pTextDisband, m_pLayerTwo);
    setTextSize(m_pTextSupport, m_pLayerThree);
}

void CWatchTowerDefBuff::setTextSize(Text* text, Node* layer)
{
    // The text is filled only if its layer was found as well; the layer itself is not changed.
    if (text && layer)
        fillText(text);
}

void CWatchTowerDefBuff::onClickWarDefBuff()
{
    const CityPlusData* running = CCityPlusManager::singleton()->getDataByCityPlusType(kShieldBoost);
    // When no shield is running this takes its place with a time and total of 0, so the detail
    // opens either way. It has to live as long as the reference below, which may refer to it.
    const CityPlusData none{kShieldBoost, 0, 0};
    const CityPlusData& shield = running ? *running : none;
    const int left = shield.secondsLeft();
    CCityPlusDetail::showUI(false, {kShieldBoost, left, shield.totalTime});
}

void CWatchTowerDefBuff::onClickHeroDismiss()
{
    WallUI::showUI(false);
}

void CWatchTowerDefBuff::onClickLeagueSupport()
{
    if (LeagueDataManager::singleton()->getLeagueId() != 0)
        LeagueMainUI::showUI(false);
    else
        LeagueJoinSearchUI::showUI(false);
}

// The dialog

CWatchTowerUI::CWatchTowerUI()
{
    // The callback captures this dialog, so the destructor must unbind it before the dialog is
    // gone.
    CWatchTowerManager::singleton()->bindWatchTowerServerUpdate(this, [this] { updateWatchTowerInfo(); });
}

CWatchTowerUI::~CWatchTowerUI()
{
    CWatchTowerManager::singleton()->unBindWatchTowerServerUpdate(this);
}

void CWatchTowerUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnIgnore", [this] { onClickIgnoreAll(); });
    fillText(find.get<Text>("m_pTextIgnore"));
    find(m_pListView, "m_pListView");
    fillText(find.get<Text>("m_pTextBuilding_info"), watchTowerLevel());
    find(m_pTx, "m_pTx");
}

void CWatchTowerUI::initControls()
{
    m_effect = m_effectReader.Read(kEffectLayout);
    placeTowerEffect(m_pTx, m_effect.get(), getContentSize());
    updateWatchTowerInfo();
}

void CWatchTowerUI::updateWatchTowerInfo()
{
    if (!m_pListView)
        return;
    // The manager names the changed march if there is a single one. Without a key, or when the row
    // update reports that it could not do the work, the list is built from scratch.
    const MarchInfoKey* changed = CWatchTowerManager::singleton()->getChangedMarch();
    if (!changed || !updateMarchRow(*changed))
        rebuildList();
}

void CWatchTowerUI::rebuildList()
{
    m_pListView->removeAllItems();
    // The rows and the advice have just left the list, so the references to them go too. A kept
    // m_advice would make placeAdvice believe that the advice is still there.
    m_rows.clear();
    m_advice = nullptr;
    const auto& marches = CWatchTowerManager::singleton()->getWatchTowerInfo();
    if (marches.empty()) {
        const Size half = m_pListView->getContentSize() * 0.5f;
        if (CNoneCellText* none =
                CNoneCellText::createCell(half, "build_ui_warn_text", "ui/city_watchtower_list_2.csb", false))
            m_pListView->pushBackItem(none);
        return;
    }
    for (const auto& [key, march] : marches) {
        CWatchTowerQueue* row = CWatchTowerQueue::createCell();
        row->initData(march);
        m_pListView->pushBackItem(row);
        m_rows[key] = row;
    }
    // Called after the rows, so that the advice is added below them.
    placeAdvice();
}

// Brings the list in line with the manager for one march and returns false, with nothing changed,
// if the whole list has to be rebuilt.
bool CWatchTowerUI::updateMarchRow(const MarchInfoKey& key)
{
    const auto& marches = CWatchTowerManager::singleton()->getWatchTowerInfo();
    // The note of an empty list comes and goes with the list as a whole.
    if (marches.empty() || m_rows.empty())
        return false;
    // A march that made room for this one leaves with its row.
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        // The changed march is passed over here, because the code below deals with it whether it
        // is gone, known or new.
        if (row->first != key && !marches.contains(row->first)) {
            // The list removes by index, so the index is looked up afresh for each row; earlier
            // removals have shifted those behind them.
            m_pListView->removeItem(m_pListView->getIndex(row->second));
            row = m_rows.erase(row);
        } else {
            ++row;
        }
    }
    const auto held = marches.find(key);
    const auto shown = m_rows.find(key);
    // Three cases follow: a march that is gone loses its row, one that has a row is filled again
    // in place, and a new one gets a row.
    if (held == marches.end()) {
        if (shown != m_rows.end()) {
            m_pListView->removeItem(m_pListView->getIndex(shown->second));
            m_rows.erase(shown);
        }
    } else if (shown != m_rows.end()) {
        shown->second->initData(held->second);
    } else {
        CWatchTowerQueue* row = CWatchTowerQueue::createCell();
        // The position fits because rows of vanished marches were removed above and the advice
        // stands last. With marches A, B and C, of which B is new, the distance is 1 and the row
        // goes between A and C.
        row->initData(held->second);
        // In the order of the marches, as the whole list is built.
        m_pListView->insertItem(row, static_cast<int>(std::distance(marches.begin(), held)));
        m_rows[key] = row;
    }
    placeAdvice();
    m_pListView->requestDoLayout();
    return true;
}

void CWatchTowerUI::placeAdvice()
{
    // The advice is added or removed only when the answer changes, so an advice block already
    // shown stays as it is. Being appended, it stands below the march rows, and their indexes do
    // not depend on it.
    const bool hostile = CWatchTowerManager::singleton()->getHostileMarchCount() > 0;
    if (hostile && !m_advice) {
        m_advice = CWatchTowerDefBuff::createCell();
        m_advice->initData();
        m_pListView->pushBackItem(m_advice);
    } else if (!hostile && m_advice) {
        m_pListView->removeItem(m_pListView->getIndex(m_advice));
        m_advice = nullptr;
    }
}

void CWatchTowerUI::closeEffect()
{
    safeVisible(m_pTx, false);
    if (m_effect)
        m_effect->stopAllActions();
}

void CWatchTowerUI::showEffect()
{
    // The latest report alone decides: if it is friendly, the warning is hidden even while older
    // hostile marches are listed.
    if (CWatchTowerManager::singleton()->getLastMarchInfo().isFriendly()) {
        safeVisible(m_pTx, false);
        return;
    }
    safeVisible(m_pTx, true);
    m_effectReader.PlayAnimation("autoplay");
}

void CWatchTowerUI::onClickIgnoreAll()
{
    // The choice is handed to the manager as well as carried out here, since the detail dialog
    // asks the manager before it shows its own warning.
    CWatchTowerManager::singleton()->setCloseWatchTowerEffect(true);
    closeEffect();
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->closeWatchTowerEffect();
}
