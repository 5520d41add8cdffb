#pragma once

#include "config/enums/BuildingOpearteType.h"

class CBuildingDetailListUI;
struct ClientBuildingInfo;

/// Fills a building's level table: the columns, the header and one row per level of the building's kind.
using LevelTableFiller = void (*)(CBuildingDetailListUI& table, const ClientBuildingInfo& info);

/// The level tables of the building kinds, one filler each, named after the detail operation that opens it.
namespace levelTables {

void resourceMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void hometownDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void trapMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void wallMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void towerMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void storageMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void lookTowerMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void storageWishPoolDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void embassyDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void marketDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void warHallDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void hospitalDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void expecditionDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void funWalkDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void funHorseDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void funSkyDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void funCarDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void FariyDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void ScienceDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
void EquipDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info);
/// Only the level and the power: the town hall's own info dialog.
void townHallPower(CBuildingDetailListUI& table, const ClientBuildingInfo& info);

/// The filler of a detail operation, or null.
LevelTableFiller forOperation(BuildingOpearteType operation);

/// Opens the level table and fills it; the dialog that asked stays open beneath.
void open(LevelTableFiller filler, const ClientBuildingInfo& info);

} // namespace levelTables
