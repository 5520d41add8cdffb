#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/expedition/CLaunchExpedition.h"

#include <array>
#include <vector>

class CExpeditionRevengeUI;
class SimpleTable;

namespace engine {
class CheckBox;
class LoadingBar;
} // namespace engine

/// How far the revenge points have come on the award bar of five boxes.
struct AwardBar {
    /// Thresholds reached.
    unsigned reached = 0;
    /// Percent of the bar: 20 for each threshold reached, and the share of the way to the next.
    unsigned percent = 0;
};
AwardBar awardBar(const std::vector<int>& thresholds, uint32_t points);

/// One revenge entry: who attacked, the battle, and the revenge search with its cost.
class CRevengeCell : public CellTemplate<CRevengeCell> {
public:
    const char* getFilePath() const override { return "ui/event_expedition_cell.csb"; }

    void setHost(CExpeditionRevengeUI* host) { m_host = host; }
    void showInfo(unsigned index, bool selected);
    void onClickSel();
    void onClickSearch();
    void onViewMail();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    unsigned m_index = 0;
    CExpeditionRevengeUI* m_host = nullptr;
    bool m_revenged = false;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pTextLabeltitle = nullptr;
    engine::Text* m_pTextKill = nullptr;
    engine::Text* m_pTextFight = nullptr;
    engine::Text* m_pTextCost = nullptr;
    engine::CheckBox* m_pCheckBoxCheck = nullptr;
    engine::Node* m_pNodeCost = nullptr;
    engine::Button* m_pButton_1 = nullptr;
};

/// The players on whom the player can take revenge, and the award boxes that revenge points earn. The player
/// ticks entries to delete them.
class CExpeditionRevengeUI : public IUniqueDialog<CExpeditionRevengeUI>, public IExpeditionEventListener {
public:
    CExpeditionRevengeUI();

    const char* getUIFilePath() const override { return "ui/event_expedition.csb"; }

    void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) override;

    void onBtnAward(int box);
    void onBtnDelete();
    void onBtnSelAll();
    /// Ticks are kept by entry: the index is the entry's place in the list now.
    void selectByIndex(unsigned index, bool on);
    bool isSelected(unsigned index) const;

    void updateTableView();
    void updateScore();
    void updateBox();
    void updateUI() { updateScore(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    struct AwardBox {
        engine::ImageView* closed = nullptr;
        engine::ImageView* open = nullptr;
        engine::ImageView* shadow = nullptr;
        engine::Node* effect = nullptr;
        engine::Text* threshold = nullptr;
    };

    /// The selection as the manager takes it, by today's positions.
    CLaunchExpedition::Selection selection() const;

    /// The ticked entries by their mail: a position changes when the list does.
    std::vector<uint64_t> m_ticked;
    bool m_allSelected = false;
    std::array<AwardBox, 5> m_boxes{};
    SimpleTable* m_table = nullptr;
    engine::Text* m_pTextNonehint = nullptr;
    engine::LoadingBar* m_pLoadingBarBar = nullptr;
    engine::Widget* m_pListViewAll = nullptr;
    engine::ImageView* m_pImage_49 = nullptr;
    engine::Text* m_pTextRevengesceore = nullptr;
};
