/*
 * Takes the player from a quest to the place where it is done. The quest's config row picks the
 * kind of go-to, and the row's other fields name the target: a dialog, a web key, a building, a
 * monster level or a campaign stage. City steps are handed to the main UI as callbacks, and a map
 * step is passed along when the big map must first be entered. The kinds that lead to the city,
 * the map or the campaign close the quest list and its tip at the end, while dialogs and web pages
 * return early and leave both open.
 */
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/LeadToBuilding.h"
#include "UI/daily/QuestRows.h"
#include "UI/daily/TaskTip.h"
#include "UI/daily/TaskUI.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/role/CRoleHeadSelect.h"
#include "UI/role/ChangeRoleNameUI.h"
#include "app/host/OpenUrl.h"
#include "config/quest/QuestConfig.h"
#include "config/settings/CUrlConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/COpeatorBuilding.h"
#include "data/daily/TaskDataManager.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"

namespace {

/// The dialogs that a quest's "SkipValue" names for a go-to of the dialog kind.
enum class QuestDialog : int32_t { LeagueSearch = 1, HeroCamp = 2, Rename = 3, Portrait = 4, TroopTraining = 5 };

// The monster level is the last two decimal digits of SubType, so 1203 gives level 3 and 1225
// gives level 25.
constexpr int kMonsterLevelDigits = 100;

// A number outside the enum matches no case, so nothing opens.
void openDialog(int value)
{
    switch (static_cast<QuestDialog>(value)) {
    case QuestDialog::LeagueSearch:
        LeagueJoinSearchUI::showUI(false);
        return;
    case QuestDialog::HeroCamp:
        HeroCampsite::showUI(true);
        return;
    case QuestDialog::Rename:
        ChangeRoleNameUI::showUI(false);
        return;
    case QuestDialog::Portrait:
        CRoleHeadSelect::showUI(false);
        return;
    case QuestDialog::TroopTraining:
        // Training is opened through the camp's index, so a city without that building gets no
        // command.
        if (const CMainCityBuilding* camp =
                CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining))
            COpeatorBuilding::singleton()->command(BuildingOpearteType::OPERATE_TRAIN, camp->getIndex());
        return;
    }
}

/// The free slot for a building that the city lacks is tapped for the slot's own choice of buildings.
void goToExistingBuilding(BuildingType type)
{
    city::leadToBuilding(type, BuildingType::None);
}

// The row's slot serves only as a fallback, for when the lead to a free slot reports failure.
void goToNewBuilding(BuildingType type, int fallbackSlot)
{
    if (!city::leadToFreeSlot(type, type))
        city::scrollToSlot(fallbackSlot);
}

// Without an open main UI the step is dropped and never runs.
void inCity(std::function<void()> step)
{
    if (CMainUI* main = CMainUI::_getDialog())
        main->enterMainCity(std::move(step));
}

void goToMonsters(const QuestCofigInfo& row)
{
    const int level = row.SubType % kMonsterLevelDigits;
    // Stays empty for quests that are not about killing monsters; those only enter the map. The
    // direct call below is limited to KillMonsters, for which the step has been set, so an empty
    // function is not called there.
    std::function<void()> step;
    if (row.Type == QuestType::KillEliteMonsters || row.Type == QuestType::KillMonsters) {
        const bool elite = row.Type == QuestType::KillEliteMonsters;
        step = [elite, level] {
            if (CMapSwitchUI* map = CMapSwitchUI::_getDialog()) {
                map->showMonsterSearchButtonEffect();
                map->showMonsterFind(true, elite, level);
            }
        };
    }
    RurerevMap* map = RurerevMap::getInstance();
    if (!map->isVisible())
        map->enterBigMap({}, step);
    else if (row.Type == QuestType::KillMonsters)
        step();
}

void openWebPage(const QuestCofigInfo& row)
{
    // A key that the address table lacks opens nothing.
    if (const char* address = CUrlConfig::singleton()->getTaskUrl(row.SkipWeb1.c_str()))
        OpenUrl::open_url(address);
    sendOutsideActionDone(row.Type);
}

} // namespace

void TaskUI::onTaskClicked(int questId)
{
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(questId);
    if (!quest || !quest->config)
        return;
    // The steps that run later keep what they need of the row: the quest can be gone by then.
    const QuestCofigInfo& row = *quest->config;
    // Only the two building kinds use this reading of SkipValue. For the dialog kind the same
    // number is a QuestDialog, so a 5 there means troop training whatever building type 5 is.
    const auto type = static_cast<BuildingType>(row.SkipValue);
    switch (row.SkipType) {
    case QuestSkipType::Dialog:
        openDialog(row.SkipValue);
        return;
    case QuestSkipType::WebPage:
        openWebPage(row);
        return;
    case QuestSkipType::ExistingBuilding:
        inCity([type] { goToExistingBuilding(type); });
        break;
    case QuestSkipType::NewBuilding:
        inCity([type, fallback = row.SkipEmptyIndex] { goToNewBuilding(type, fallback); });
        break;
    case QuestSkipType::WorldMap:
        goToMonsters(row);
        break;
    case QuestSkipType::CampaignStage:
        CPveMainUI::selectPoint(row.SubType);
        break;
    case QuestSkipType::None:
    default:
        return;
    }
    TaskUI::closeUI();
    TaskTip::closeUI();
}
