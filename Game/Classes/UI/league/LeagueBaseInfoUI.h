#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "base/CallbackOwner.h"

struct SLeagueInfo;

/// The block that shows the player's own league at the top of the league's home and management screens: names,
/// leader, language, members, power, territories, banner and notice, and a tap that edits the notice. The screen
/// that derives from it binds it from its own layout.
class LeagueBaseInfoUI {
public:
    virtual ~LeagueBaseInfoUI();

    void initBaseInfoUI(const Finder& find, const BindByName& onClick);
    void setLeagueInfo(const SLeagueInfo& league);
    void updateDominionNumber();

private:
    void editNotice();

    /// Keys the registration with the logic state, and ends the host's answer with the panel.
    CallbackOwner m_owner;
    engine::Text* m_pTextGuild_Name = nullptr;
    engine::Text* m_pTextPresident = nullptr;
    engine::Text* m_pTextCountry_Name = nullptr;
    engine::Text* m_pTextPopulation_num = nullptr;
    engine::Text* m_pTextTerritory_Num = nullptr;
    engine::Text* m_pTextAtk = nullptr;
    engine::Node* m_banner = nullptr;
    engine::Text* m_pTextDeclaration_info = nullptr;
    engine::Widget* m_pLayerModify = nullptr;
};
