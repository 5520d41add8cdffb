#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <functional>

/// How a rally's declaration is set up by its opener.
struct LeagueWarDeclareParam {
    /// Told the chosen gathering time (an index of the rally times) and whether the gold option was taken.
    using Confirm = std::function<void(int choice, bool gold)>;

    /// Selects "ui/guild_masswar_ptp_1.csb".
    bool alternativeLayout = false;
    bool deletePanel = true;
    /// 0 when the target is not a territory.
    uint32_t dominionId = 0;
    /// Below 0: taken from the league-war table.
    int64_t cost = -1;
    Confirm onConfirm;
};

/// Declares a rally on a castle or a territory: the leader chooses how long the league gathers and, for a
/// territory, whether to pay the gold option, and sees what the declaration costs the league. It sends nothing: its
/// opener goes on from the choice.
class LeagueWarDeclareUI : public IUniqueDialog<LeagueWarDeclareUI> {
public:
    using ShowData = LeagueWarDeclareParam;
    /// A gathering time: its box, which is also its light.
    struct Choice {
        const char* button;
        const char* highlight;
    };

    /// What `getSelected` answers when no choice is selected.
    static constexpr int kNoneSelected = 5;

    const char* getUIFilePath() const override;
    /// Only the first show's set-up counts.
    void handleCustomData(const ShowData& data) { m_param = data; }
    void initData(const ShowData&) {}

    /// The selected gathering time among the first four; kNoneSelected for none.
    int getSelected() const;
    /// Selects one gathering time; an index outside them selects none.
    void setSelected(int index);
    engine::CheckBox* getGoldBox() const { return m_goldBox; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void confirm();

    LeagueWarDeclareParam m_param;
    TabBar<Choice> m_choices;
    engine::CheckBox* m_goldBox = nullptr;
    bool m_blocked = false;
};

/// What a declaration on the territory costs the league, from the league-war table when `setUp` is below 0.
int64_t declarationCost(int64_t setUp, uint32_t leagueKey, bool warActive, bool holdsDominion);
