#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueWarRallyPlayerCell.h"

#include <map>
#include <vector>

namespace engine {
class Button;
class CheckBox;
class ListView;
class Text;
} // namespace engine

/// Calls some of the player's garrison marches in a territory home: one row per march with a box to tick. Opened by
/// the territory's defence dialog when the player has more than one march there; a withdraw closes both.
class DominionDefendBackUI : public IUniqueDialog<DominionDefendBackUI> {
public:
    using PlayerInfo = LeagueWarRallyPlayerCell::PlayerInfo;

    struct ShowData {
        uint32_t dominionId = 0;
        /// The garrison's rows as the defence dialog shows them; those of `playerId` get a row here.
        std::vector<PlayerInfo> rows;
        uint64_t playerId = 0;
    };

    const char* getUIFilePath() const override { return "ui/guild_defheroinfo_hero.csb"; }
    void handleCustomData(const ShowData& data);
    /// Its marches are taken when it opens.
    void initData(const ShowData&) {}

    void selectQueue(unsigned short queueId);
    void cancelSelectQueue(unsigned short queueId);
    void updateBtnBack();
    void onBtnBack();

    const std::map<unsigned short, unsigned short>& getSelection() const { return m_selected; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    ShowData m_data;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Button* m_pBtnWithdraw = nullptr;
    std::map<unsigned short, unsigned short> m_selected;
    bool m_withdrawEnabled = true;
};

/// One march of the recall list: its position among the garrison's rows, its first five heroes and its box.
class DominionDefendBackCell : public IBaseUIComponent {
public:
    static constexpr int kHeroSlots = 5;

    static DominionDefendBackCell* create();
    void initUI(unsigned index, const SLeagueBattlePlayerInfoEx* row);
    void initUI(unsigned index, const LeagueWarRallyPlayerCell::PlayerInfo& row);
    void setHost(DominionDefendBackUI* host) { m_host = host; }
    void onClickSel(bool selected);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showHeroes(const std::vector<SMarchArmyInfo>& heroes);

    engine::Text* m_pTextGrrison = nullptr;
    SSString m_titleTextId;
    std::array<engine::Node*, kHeroSlots> m_heroSlots{};
    engine::CheckBox* m_pBtnSelect = nullptr;
    uint16_t m_queueId = 0;
    bool m_hasRow = false;
    DominionDefendBackUI* m_host = nullptr;
};
