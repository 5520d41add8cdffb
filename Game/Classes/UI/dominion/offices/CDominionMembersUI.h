#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <map>

class CDominionPlaceCell;
class CDominionPlaceDetailUI;
class LeagueDominionInfoCell;
namespace engine {
class ListView;
class Text;
} // namespace engine

/// The offices of the territory that CDominionMemberManager shows, two to a row, under the territory's row. A tap on
/// an office opens its detail panel right below that office's row. The office manager opens it on every list of
/// offices that arrives.
class CDominionMembersUI : public IUniqueDialog<CDominionMembersUI> {
public:
    CDominionMembersUI();
    ~CDominionMembersUI() override;

    const char* getUIFilePath() const override { return "ui/guild_placeinfo.csb"; }
    /// Every show shows the offices that the office manager holds now.
    void initData() { showInfo(); }

    /// Builds the whole list anew.
    void showInfo();
    void updateBaseUI();
    void updatePlaceChange();
    /// Opens the detail panel below the cell's row; null takes it away.
    void setMenu(CDominionPlaceCell* cell);
    void addCell(unsigned placeId, CDominionPlaceCell* cell);
    void updateCellByPlaceID(unsigned placeId);
    /// The same, and the detail panel when it shows that office.
    void updateCellByPlaceIDEx(unsigned placeId);

    CDominionPlaceCell* getCell(unsigned placeId) const;
    CDominionPlaceCell* getSelectedCell() const { return m_selected.get(); }
    CDominionPlaceDetailUI* getDetailPanel() const { return m_detail.get(); }
    bool isDetailShown() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
    engine::Text* m_pTextNumber = nullptr;
    SSString m_numberFormat;

    LeagueDominionInfoCell* m_infoRow = nullptr;
    engine::Ref<CDominionPlaceDetailUI> m_detail;
    /// Cells go with their rows: none of these keeps one alive.
    engine::WeakRef<CDominionPlaceCell> m_selected;
    std::map<unsigned, engine::WeakRef<CDominionPlaceCell>> m_cells;
};
