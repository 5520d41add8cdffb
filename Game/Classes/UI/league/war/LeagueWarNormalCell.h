#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "data/league/LeagueRecords.h"

/// One normal battle of the war list: one player's march on another, with both portraits, names and places, a
/// title for the kind of battle and, while the march is on its way, its time left and bar.
class LeagueWarNormalCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_attack_list_2.csb";

    static LeagueWarNormalCell* create(const ClientLeagueNormalBattleSyncInfo& record);
    void initData(const ClientLeagueNormalBattleSyncInfo& record);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_attackerRealm = 0;
    int m_defenderRealm = 0;
    uint16_t m_attackerX = 0;
    uint16_t m_attackerY = 0;
    uint16_t m_defenderX = 0;
    uint16_t m_defenderY = 0;

    engine::LoadingBar* m_pLoadingBar_2 = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextRally = nullptr;
    engine::Text* m_pTextPlayers_atk = nullptr;
    engine::Text* m_pTextPlayers_def = nullptr;
    engine::Text* m_pTextCoordinate_atk = nullptr;
    engine::Text* m_pTextCoordinate_def = nullptr;
    engine::ImageView* m_pImgPlayers_atk = nullptr;
    engine::ImageView* m_pImgPlayers_def = nullptr;
    engine::Node* m_pImgAttack = nullptr;
    engine::Node* m_pLayerAttack = nullptr;
    engine::Node* m_pLayerTitleAttack = nullptr;
    engine::Node* m_pImgDef = nullptr;
    engine::Node* m_pLayerDef = nullptr;
    engine::Node* m_pLayerTitleDef = nullptr;
};
