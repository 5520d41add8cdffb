#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueMemberBaseUI.h"

class CDominionPlaceCell;
namespace engine {
class CheckBox;
}

/// Picks the league member to grant an office to, grouped by rank; it can leave out those who hold one. A pick asks
/// the office's cell to confirm the grant.
class CDominionLeagueMemberUI : public IUniqueDialog<CDominionLeagueMemberUI>, public LeagueMemberBaseUI {
public:
    struct ShowData {
        /// The office to grant; null keeps the one of the last opening. It may be gone by the time of a pick.
        CDominionPlaceCell* target = nullptr;
    };

    const char* getUIFilePath() const override { return "ui/alliance_hero.csb"; }
    void initData(const ShowData& data);

    void setRecall(CDominionPlaceCell* cell);
    CDominionPlaceCell* getTarget() const { return s_target.get(); }
    /// Whether only members without an office are listed; one choice for every opening.
    static bool isFiltered() { return s_filtered; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void updateCellStatus() override;
    void onMemberClicked(engine::Widget* sender, const SLeagueMemberSynInfo* member) override;

private:
    engine::CheckBox* m_pCheckBox = nullptr;

    static inline bool s_filtered = false;
    /// Outlives a closing until the next opening names another.
    static inline engine::WeakRef<CDominionPlaceCell> s_target;
};
