#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <vector>

class DominionInfoCellBase;
struct CMSG_SYNC_DOMINION_DETAIL_INFO;
namespace engine {
class Text;
}

/// A territory in detail: who holds it at which level, what its building is doing, and sections that open on a tap:
/// the building's effects, the day's yield and, for a territory of the player's league, its offices, its garrison
/// and the computer's defenders. It is built from the first detail that arrives.
class DominionInfoUI : public IUniqueDialog<DominionInfoUI>, public engine::TableViewDataSource {
public:
    struct ShowData {
        uint32_t dominionId = 0;
    };

    DominionInfoUI();
    ~DominionInfoUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_detail.csb"; }
    void handleCustomData(const ShowData& data) { m_dominionId = data.dominionId; }
    /// A show of an open dialog changes nothing.
    void initData(const ShowData&) {}

    void onSync(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);
    void toggleSection(size_t section);

    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<engine::Ref<DominionInfoCellBase>>& getSections() const { return m_sections; }
    engine::TableView* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    /// The node of row `index` and the section it belongs to; null past the last row.
    engine::Node* rowAt(int index, bool fill, int* section = nullptr);
    void showTitle(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);
    void showCountdown(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);

    uint32_t m_dominionId = 0;
    engine::Text* m_pTextCity = nullptr;
    engine::Text* m_pTextCity_time = nullptr;
    engine::TableView* m_table = nullptr;
    std::vector<engine::Ref<DominionInfoCellBase>> m_sections;
};
