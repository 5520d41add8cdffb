#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/text/TextInfo.h"
#include "map/march/ModelMarchInfo.h"

#include <optional>
#include <string>

namespace engine {
class ListView;
class LoadingBar;
class Text;
} // namespace engine
class HeroCellTemplate;

/// How a march's leader is named: his league's short name in brackets before his own, when he has a league.
std::string marchLeaderName(const ModelMarchInfo& march);
/// The groups of a march in the order the dialog lists them: the player's own first, then the others, each in the
/// order the march gave them.
std::vector<const ModelMarchInfo::GroupInfo*> marchGroupsInOrder(const ModelMarchInfo& march, uint64_t self);
/// How far a march is, in percent, with `remain` of `total` seconds to go; a march without a total has arrived.
float marchProgressPercent(float total, float remain);

/// One march on its way or the armies gathered in a tent: its target, leader, the time until it arrives, the number
/// of heroes, and a block for each player with his heroes and their soldiers.
class MarchInfoUI : public IUniqueDialog<MarchInfoUI> {
public:
    struct ShowData {
        ModelMarchInfo march;
    };

    const char* getUIFilePath() const override { return "ui/guild_joinmass_1.csb"; }
    /// Each show replaces the blocks of the last one.
    void initData(const ShowData& data);

    /// One player's block: his name and soldiers, and a row for each of his heroes.
    engine::Widget* createCell(const ModelMarchInfo::GroupInfo& group);
    /// Null when the row's layout does not load.
    HeroCellTemplate* createSubCell(const SMarchArmyInfo& army, const ModelMarchInfo::GroupInfo& group);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// A copy of the entry of the text id that the label's layout gave it, when there is one.
    static std::optional<TextInfo> keptEntry(const engine::Node* label);
    void showTime(const ModelMarchInfo& march);

    engine::Text* m_pTextTargetNameAtk = nullptr;
    engine::Text* m_pTextTargetMapAtk = nullptr;
    engine::Text* m_pTextJoinTimeAtk = nullptr;
    engine::Text* m_pTextTeamNumAtk = nullptr;
    engine::Text* m_pTextTeamLeaderAtk = nullptr;
    engine::LoadingBar* m_pBarLeftTimeAtk = nullptr;
    engine::Text* m_pTextJoinTimeDef = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Widget* m_pCell = nullptr;
    engine::Widget* m_pSubCell = nullptr;
    engine::ListView* m_pCellListView = nullptr;
    engine::Text* m_pCellTextPlayname = nullptr;
    engine::Text* m_pCellTextPlaynum = nullptr;

    std::optional<TextInfo> m_joinTimeAtk;
    std::optional<TextInfo> m_leaderAtk;
    SSString m_playerNameTemplate;
    SSString m_troopsTemplate;
    float m_cellHeight = 0;
    float m_cellListHeight = 0;
};
