#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/role/RankCell.h"

#include <string>
#include <vector>

namespace engine {
class Panel;
class Text;
} // namespace engine
struct RankShow;

/// A ranking: its places, the player's own, and a title. It is shown with a stream written by `writeRankShow`; a
/// show without places waits for them and keeps those it already holds.
class RankUI : public IUniqueDialog<RankUI>, public engine::TableViewDataSource {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/rank.csb";
    static constexpr int SC_CELL_CHILD_TAG = 1024;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const Core::DataStream& stream);

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return m_cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(m_entries.size()); }

    int getRankType() const { return m_rankType; }
    const std::vector<ClientRankInfo>& getEntries() const { return m_entries; }
    engine::TableView* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    void show(const RankShow& show);

    int m_rankType = 0;
    std::vector<ClientRankInfo> m_entries;
    engine::Size m_cellSize;
    engine::TableView* m_table = nullptr;
    engine::Text* m_pTextOwn = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Panel* m_pPanelAll = nullptr;
    engine::Text* m_pTextWorldleaguepower = nullptr;
    std::string m_ownTextId;
    std::string m_titleTextId;
};
