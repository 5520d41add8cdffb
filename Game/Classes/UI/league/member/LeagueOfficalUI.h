#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueOfficalCell.h"
#include "UI/league/member/LeagueOfficalTitleCell.h"
#include "UI/league/member/OfficeEntryRows.h"
#include "UI/league/member/OfficeEntryTable.h"

#include <array>
#include <map>
#include <set>
#include <vector>

struct CMSG_RESPONSE_OFFICIAL_COOLDOWN;
namespace engine {
class Button;
class CheckBox;
} // namespace engine

/// The offices of the league's territories for one member: appoint him to one, move him to another in place of its
/// holder, or dismiss him from his own. The offices are grouped by territory level, and an office that was lately
/// filled shows how long it must wait.
class LeagueOfficalUI : public IUniqueDialog<LeagueOfficalUI>, public OfficeEntryTable<LeagueOfficalUI> {
public:
    struct ShowData {
        uint64_t playerId = 0;
    };

    struct MemCellInfo {
        engine::Ref<LeagueOfficalTitleCell> title;
        std::vector<LeagueOfficalCell::Param> entries;
    };

    const char* getUIFilePath() const override { return "ui/alliance_view_official.csb"; }
    using IUniqueDialog::initData;
    void initData(const ShowData& data);
    void refreshData();

    void updateCellSelected();

    const std::array<MemCellInfo, 4>& groups() const { return m_groups; }
    /// Both 0 when the member holds no listed office.
    std::pair<uint16_t, uint32_t> memberOffice() const { return {m_officeDominion, m_officePlace}; }
    std::pair<uint16_t, uint32_t> selection() const { return {m_selectedDominion, m_selectedPlace}; }
    const std::map<uint64_t, uint32_t>& coolDownEnds() const { return m_coolDowns; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    friend OfficeEntryTable;

    enum class Button { Award, Remove };

    LeagueOfficalCell* createOfficalCell();
    void onSelected(LeagueOfficalCell* cell, bool ticked);
    void onCheckBoxChanged(engine::CheckBox* sender, bool ticked);
    void onButtonClicked(Button button);
    void onCoolDowns(const CMSG_RESPONSE_OFFICIAL_COOLDOWN& reply);
    void askForCoolDowns() const;
    bool isSelection(uint16_t dominionId, uint32_t placeId) const;

    uint64_t m_memberId = 0;
    std::array<MemCellInfo, 4> m_groups;
    uint16_t m_officeDominion = 0;
    uint32_t m_officePlace = 0;
    uint16_t m_selectedDominion = 0;
    uint32_t m_selectedPlace = 0;
    std::map<uint64_t, uint32_t> m_coolDowns;
    engine::Ref<LeagueOfficalCell> m_currentCell;
    OfficeEntryRows<LeagueOfficalCell> m_rows{
        [this] { return createOfficalCell(); },
        [this](const LeagueOfficalCell::Param& entry) { return isSelection(entry.dominionId, entry.power); }};

    engine::Node* m_pNodeOffice = nullptr;
    engine::Button* m_pBtnRemove = nullptr;
    engine::Button* m_pBtnAward = nullptr;
    engine::Node* m_pListView_1 = nullptr;
    engine::Node* m_pListView_2 = nullptr;
    engine::Node* m_pPanel_1 = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    engine::CheckBox* m_pCheckBoxVacancy = nullptr;
    engine::CheckBox* m_pCheckBoxVacancy2 = nullptr;
};
