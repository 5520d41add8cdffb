#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"
#include "net/messages/drop.h"

#include <vector>

namespace engine {
class Button;
class ListView;
} // namespace engine

/// The drops of a sweep, fight by fight: the rows come in one by one, and once all are shown the player confirms
/// and the drops of all fights fly in together.
class CPveWipeOutReward : public IUniqueDialog<CPveWipeOutReward>, public engine::TableViewDataSource {
public:
    static constexpr int SC_CELL_CHILD_TAG = 1024;

    CPveWipeOutReward();

    const char* getUIFilePath() const override { return "ui/pve_map_7.csb"; }

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    int getShownRows() const { return m_shownRows; }
    void onBtnSure();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void reveal();

    engine::ListView* m_pListView = nullptr;
    DelayCallerPtr m_revealTimer;
    int m_shownRows = 1;
    engine::Button* m_pBtnSure = nullptr;
    engine::Widget* m_pLayoutTemp = nullptr;
    engine::Widget* m_touchClose = nullptr;
    engine::Widget* m_pPanelLayer = nullptr;
    engine::TableView* m_table = nullptr;
    engine::Size m_cellSize;
    std::vector<std::vector<SSimpleDropInfoEx>> m_fights;
};
