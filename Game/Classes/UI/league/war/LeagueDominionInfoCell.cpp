/*
 * Fills one territory row in one of three kinds. Each init method first calls commonInit, which
 * stores the tap action, fills the shared fields and hides the panels of every kind, and then
 * shows its own panel. That order lets a recycled row change kind without keeping parts of the
 * former one. A tap runs the stored action, provided the next button is visible. The upgrade
 * countdown runs as actions on the bar and the label, so refilling the row has to stop them first.
 */
#include "UI/league/war/LeagueDominionInfoCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueDominionWareHouseIconWithLabelCell.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/enums/EffectType.h"
#include "config/text/TextConfigManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <algorithm>
#include <limits>

LeagueDominionInfoCell* LeagueDominionInfoCell::create(engine::TableView* table)
{
    auto* cell = createFromFile<LeagueDominionInfoCell>(SC_UI_FILE_PATH);
    if (table)
        cell->setInterceptScrollView(table);
    return cell;
}

engine::Size LeagueDominionInfoCell::getCellSize()
{
    static const engine::Size size = [] {
        // This cell is built just to be measured; later calls return the stored size without
        // loading the layout again.
        engine::Ref<LeagueDominionInfoCell> measured(create());
        return measured->getContentSize();
    }();
    return size;
}

void LeagueDominionInfoCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pBtnNext, "m_pBtnNext");
    find(m_pPanel_build, "m_pPanel_build");
    find(m_pPanel_Warehouse, "m_pPanel_Warehouse");
    find(m_pPanel_Office, "m_pPanel_Office");
    find(m_pPanel_Garrison, "m_pPanel_Garrison");
    find(m_pLayerMyOffice, "m_pLayerMyOffice");
    find(m_pImageProps, "m_pImageProps");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pImgLock, "m_pImgLock");
    find(m_pImgShield, "m_pImgShield");
    find(m_pImgAttack, "m_pImgAttack");
    find(m_pImage_7, "Image_7");
    find(m_pImgBuild, "m_pImgBuild");
    find(m_pImgLv, "m_pImgLv");
    find(m_pImageOffice_Office, "m_pImageOffice_Office");
    find(m_pTextName, "m_pTextName");
    // A layout may lack this label; commonInit then writes the coordinates behind the name
    // instead.
    m_pTextCoordinate = find.optional<engine::Text>("m_pTextCoordinate");
    find(m_pTextLv, "m_pTextLv");
    find(m_pLv, "m_pLv");
    find(m_pTextNum, "m_pTextNum");
    find(m_pTextNum_Office, "m_pTextNum_Office");
    find(m_pTextMy_OfficeName, "m_pTextMy_OfficeName");
    find(m_pTextNum_Garrison, "m_pTextNum_Garrison");
    find(m_pTexMy_num_Garrison, "m_pTexMy_num_Garrison");
    find(m_pListView_Warehouse_1, "m_pListView_Warehouse_1");
    find(m_pListView_Warehouse_2, "m_pListView_Warehouse_2");
    safeVisible(m_pPanel_build, false);
    // Bound once. The handler reads m_action at the time of the tap, so refilling the row changes
    // what a tap does without binding again.
    if (m_pImageProps)
        m_pImageProps->onClick([this] { onRowTapped(); });
    if (m_pTextCoordinate)
        m_pTextCoordinate->setTouchEnabled(true);
}

void LeagueDominionInfoCell::setNextButtonVisible(bool visible)
{
    safeVisible(m_pBtnNext, visible);
}

void LeagueDominionInfoCell::onRowTapped()
{
    // The action is run from a copy, so it may refill this row, and thereby replace m_action,
    // while it is still running.
    if (m_pBtnNext && m_pBtnNext->isVisible() && m_action)
        engine::callCopyOf(m_action);
}

bool LeagueDominionInfoCell::commonInit(const SDominionInfoBase& dominion, Action action)
{
    // A territory without a config row ends here with nothing changed, the action included. The
    // callers then show their panel and stop.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(dominion.dominionId));
    if (!row)
        return false;
    m_action = std::move(action);
    const SSString name = TextConfigManager::singleton()->getText(row->TID);
    setPicture(m_pImgBuild, row->IconWorldtrend);
    if (const char* icon = DominionInfomationConfig::singleton()->getLvIcon(row->Lv))
        setPicture(m_pImgLv, icon);
    // With a label of its own, the position can be tapped to move the map there. The handler
    // captures x and y by value and is replaced on every fill. Without the label the name reads
    // like "Name (120,340)".
    if (m_pTextCoordinate) {
        setString(m_pTextName, name);
        fillText(m_pTextCoordinate, GetMainPlayer()->getServerId(), row->x, row->y);
        m_pTextCoordinate->onClick([x = row->x, y = row->y] {
            if (RurerevMap* map = RurerevMap::getInstance())
                map->focusFromUI(0, static_cast<float>(x), static_cast<float>(y), false);
        });
    } else {
        setString(m_pTextName, SSStringForUI(SSString("{1} ({2},{3})")).format(name, row->x, row->y));
    }
    // The lock depends on a setting of the whole league, so it is the same on every row. The
    // shield is judged at the moment of filling and does not vanish by itself when its time runs
    // out.
    safeVisible(m_pImgLock, LeagueDataManager::singleton()->getLeagueInfo().protectPermission == 0);
    safeVisible(m_pImgShield, SSTimer::getServerTime() < dominion.shieldEndTime);
    const int places = CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(dominion.dominionId));
    // Shows taken places against all places: 8 places with 3 free appear as 5 and 8.
    fillText(m_pTextNum, places - dominion.freePlaces, places);
    fillText(m_pTextNum_Office, places - dominion.freePlaces, places);
    // Clears what an earlier kind of row may have shown. The init methods must therefore show
    // their own panel after this call, not before.
    for (engine::Node* node : {m_pImage_7, m_pImgAttack, m_pPanel_Warehouse, m_pPanel_Office, m_pPanel_Garrison})
        safeVisible(node, false);
    return true;
}

void LeagueDominionInfoCell::initWareHouseInfo(const SDominionInfoBase& dominion)
{
    // Of the three init methods this one alone sets the id, which updateWareHouse later uses to
    // find the territory.
    m_dominionId = dominion.dominionId;
    // The action captures its own copy of the base record, so a tap works with the values this row
    // was filled from, even if the league's record has changed since.
    const bool known =
        commonInit(dominion, [dominion] { LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(dominion); });
    safeVisible(m_pPanel_Warehouse, true);
    if (!known)
        return;
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(dominion.dominionId));
    if (m_pListView_Warehouse_1) {
        // The row may be recycled, so the icons of the previous territory are removed first.
        m_pListView_Warehouse_1->removeAllItems();
        for (const RewardThing64& specialty : row->Specialty) {
            auto* icon = LeagueDominionWareHouseIconCell::create();
            icon->initData(specialty.type, static_cast<int>(specialty.id));
            m_pListView_Warehouse_1->pushBackItem(icon);
        }
    }
    updateWareHouse();

    const auto* buildings =
        CDominionBuildingConfig::singleton()->getAllBuildByDominion(static_cast<int>(dominion.dominionId));
    const uint32_t now = SSTimer::getServerTime();
    // The timer needs both a building and an end in the future; an end equal to the current time
    // counts as finished.
    if (buildings && !buildings->empty() && dominion.buildEndTime > static_cast<int64_t>(now)) {
        safeVisible(m_pImage_7, true);
        const auto* level = CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(
            static_cast<int>(dominion.dominionId), buildings->begin()->first, dominion.level);
        if (level) {
            // The configured time is converted with the player's build speed, so the bar is
            // measured against the shortened duration.
            const unsigned total =
                GetMainPlayer()->getTimeSpeed(EffectType::DominionBuildSpeed, static_cast<unsigned>(level->Time));
            // A build end that a server sends far ahead is counted down from as far as 32 bits reach.
            const auto seconds = static_cast<uint32_t>(
                std::min<int64_t>(dominion.buildEndTime - now, std::numeric_limits<uint32_t>::max()));
            const double left = seconds;
            if (m_pLoadingBar) {
                // A recycled row may still be running the countdown of another territory, which
                // would compete with the new one.
                m_pLoadingBar->stopAllActions();
                // With 1000 seconds in total and 250 left, the bar starts at 25 and runs down to 0
                // in 250 seconds. A total of 0 starts it at 0 and avoids the division.
                const float start = total > 0 ? static_cast<float>(left / total * 100) : 0.0f;
                m_pLoadingBar->runAction(CArcLoadingBarProgressAction::create(start, 0, left));
            }
            if (m_pLv) {
                setString(m_pLv, FormateDateTime(seconds));
                m_pLv->stopAllActions();
                m_pLv->runAction(CCustomTextAction::create(left, [seconds](float elapsed) {
                    // The elapsed time is compared before subtracting, because the unsigned
                    // difference would wrap. With 90 seconds to go, 30 elapsed shows 60 and 100
                    // elapsed shows 0.
                    const auto gone = saturate<uint32_t>(elapsed);
                    return SSString(FormateDateTime(gone < seconds ? seconds - gone : 0));
                }));
            }
        }
        safeVisible(m_pTextLv, true);
        // Shows the level being built, so a territory at level 4 displays 5.
        fillText(m_pTextLv, dominion.level + 1);
    } else {
        safeVisible(m_pImage_7, false);
        safeVisible(m_pTextLv, false);
    }
    // Runs last, because the visibility set above decides how the row is arranged.
    engine::layOut(m_pImageProps);
}

void LeagueDominionInfoCell::updateWareHouse()
{
    if (!m_pListView_Warehouse_2)
        return;
    // Emptied before the lookups, so a territory without a record or config row ends with an empty
    // list and not with old icons.
    m_pListView_Warehouse_2->removeAllItems();
    const ClientDominionInfo* record = LeagueDataManager::singleton()->getDominionInfo(m_dominionId, true);
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(m_dominionId));
    if (!record || !row)
        return;
    for (const RewardThing64& specialty : row->Specialty) {
        // Amounts are keyed by type and id together. A specialty the warehouse has no entry for is
        // still listed, with amount 0.
        const auto held = record->warehouse.find({specialty.type, static_cast<int32_t>(specialty.id)});
        auto* icon = LeagueDominionWareHouseIconWithLabelCell::create();
        // The warehouse holds 64-bit amounts; they are shown whole, not cut to 32 bits.
        icon->initData(specialty.type, static_cast<int>(specialty.id),
                       held == record->warehouse.end() ? 0 : held->second);
        m_pListView_Warehouse_2->pushBackItem(icon);
    }
}

void LeagueDominionInfoCell::initJobsInfo(const SDominionInfoBase& dominion)
{
    const uint32_t id = dominion.dominionId;
    // Only the id is captured; a tap sends both requests and opens nothing itself.
    const bool known = commonInit(dominion, [id] {
        CDominionMemberManager::singleton()->requestDominionSimple(id);
        CDominionMemberManager::singleton()->requestDominionPlace(id);
    });
    safeVisible(m_pPanel_Office, true);
    if (!known)
        return;
    const SLeagueMemberSynInfo* self =
        LeagueDataManager::singleton()->getMember(static_cast<uint64_t>(GetMainPlayer()->getJovID()));
    // The player's office appears only on the row of the territory named in his own member record.
    if (self && self->dominionId == id) {
        safeVisible(m_pLayerMyOffice, true);
        const DominionPlace* place =
            CDominionPlaceConfig::singleton()->getPlaceInfo(static_cast<int>(id), static_cast<int>(self->placeId));
        if (place) {
            setText(m_pTextMy_OfficeName, place->TID);
            setPicture(m_pImageOffice_Office, place->Icon);
        }
        // An office id without a config row leaves the layer visible but hides its name and icon,
        // so a recycled row does not show another office.
        safeVisible(m_pTextMy_OfficeName, place != nullptr);
        safeVisible(m_pImageOffice_Office, place != nullptr);
    } else {
        safeVisible(m_pLayerMyOffice, false);
    }
    engine::layOut(m_pImageProps);
}

void LeagueDominionInfoCell::initDefendInfo(const SDominionInfoBase& dominion, bool underAttack)
{
    const uint32_t id = dominion.dominionId;
    const bool known = commonInit(dominion, [id] {
        // With a map present, opening the dialog is handed to its protection check as a callback;
        // without one the dialog opens directly.
        if (RurerevMap* map = RurerevMap::getInstance())
            map->checkProtect([id] { DominionDefenceUI::showUI(false, {.dominionId = id}); });
        else
            DominionDefenceUI::showUI(false, {.dominionId = id});
    });
    safeVisible(m_pPanel_Garrison, true);
    if (!known)
        return;
    // A limit of 0 hides the count altogether, so no "0/0" appears.
    safeVisible(m_pTextNum_Garrison, dominion.garrisonLimit != 0);
    if (dominion.garrisonLimit != 0)
        fillText(m_pTextNum_Garrison, dominion.garrisonCount, dominion.garrisonLimit);
    // Hidden until updateReservedNum supplies a number, so the previous territory's count does not
    // remain on a recycled row.
    safeVisible(m_pTexMy_num_Garrison, false);
    safeVisible(m_pImgAttack, underAttack);
    engine::layOut(m_pImageProps);
}

void LeagueDominionInfoCell::updateReservedNum(int count)
{
    // Call this after initDefendInfo, which hides the label again on every fill.
    safeVisible(m_pTexMy_num_Garrison, true);
    fillText(m_pTexMy_num_Garrison, count);
}
