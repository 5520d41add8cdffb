#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/leagueBattle.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class ListView;
}

/// The formation of a league rally: a row for every place of the soldier table, each with the heroes that the
/// rally's players bring there and how many bring each. A hero opens who brings it.
class PvpStanceUI : public IUniqueDialog<PvpStanceUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_stance_full.csb";

    using Players = std::vector<SLeagueBattlePlayerInfo>;
    /// Refers into the player list, and lives no longer than it.
    using PlayerRefs = std::vector<std::reference_wrapper<const SLeagueBattlePlayerInfo>>;

    struct ShowData {
        Players players;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void initData(const ShowData& data);
    /// Takes the rally's players and builds the rows from them.
    void setShowHero(const Players& players);
    void onHeroCellClicked(int heroId);
    const std::map<int, PlayerRefs>& getHeroPlayers() const { return m_heroPlayers; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void _setHeroInfo();

    engine::ListView* m_pListViewAll = nullptr;
    Players m_players;
    std::map<int, PlayerRefs> m_heroPlayers;
};
