#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct LeagueForce;

/// One force of the world trend's ranking: its flag, name, leader and the leader's office, its territories and
/// members, and its place.
class CWorldTrendRankCell : public IBaseUIComponent {
public:
    static CWorldTrendRankCell* createCell(const LeagueForce& force, int rank);

    /// `rank` counts from 1.
    void refreshUI(const LeagueForce& force, int rank);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showLeague(const LeagueForce& force);
    void showNpc(const LeagueForce& force);

    engine::Node* m_pLayerPlag = nullptr;
    engine::Text* m_pTextArmy = nullptr;
    engine::Text* m_pTextTerritory_Num = nullptr;
    engine::Text* m_pTextLord_Num = nullptr;
    engine::Text* m_pBitmapFontLabel = nullptr;
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::ImageView* m_pImgGrade = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::ImageView* m_pImgOffice = nullptr;
    engine::Text* m_pTextLord = nullptr;
};
