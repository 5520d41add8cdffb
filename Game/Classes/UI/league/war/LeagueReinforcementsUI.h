#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueWarRallyListTableViewSource.h"

#include <cstdint>

struct CMSG_SYNC_DEFEND_HERO_INFO;

/// The reinforcements that stand in the player's own embassy: one row per reinforcing player with his heroes, the
/// heroes against the embassy's places, and a send-back button per row and one for all.
class LeagueReinforcementsUI : public IUniqueDialog<LeagueReinforcementsUI>, public LeagueWarRallyListTableViewSource {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/guild_joinmass_embassy.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// Asks for the list again on every show.
    void initData();

    bool isDeletable(PlayerInfo& row, unsigned serverTime) override;
    void refreshInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message);
    void kickAllDefender();

    uint32_t getVersion() const { return m_version; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void sendBackOne(LeagueWarRallyPlayerCell* cell);
    static void query();

    engine::Node* m_pListViewAll = nullptr;
    engine::Text* m_pTextJoinPlayerNum = nullptr;
    engine::Text* m_pTextNoarmy = nullptr;
    uint32_t m_version = 0;
};
