#pragma once

#include "UI/city/building/CBuildingDetailCell.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/text/SSStringForUI.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// What a kind of building gives at every level: a header of column titles above one row per level, the row of the
/// present level highlighted. It knows nothing of building kinds; the openers fill it (see BuildingLevelTables.h).
/// A row with more texts than columns is paged: the level stays, the other columns show the rest.
class CBuildingDetailListUI : public IUniqueDialog<CBuildingDetailListUI> {
public:
    CBuildingDetailListUI();
    ~CBuildingDetailListUI() override;

    const char* getUIFilePath() const override { return "ui/building_message.csb"; }

    /// Empties the table for `columns` columns; the row at position `level` (the header is 0) is highlighted.
    void init(E_BUILDING_DETAIL_TYPE columns, int level, const char* nameId, const char* detailId);
    /// The first row after init is the header.
    void insertCell(std::vector<SSString>& texts);

    /// Inserts one row of these values: numbers with their digits grouped, texts as they are.
    template <class... Values>
    void pushInfo(const Values&... values)
    {
        m_buffer.clear();
        _pushInfo(values...);
        insertCell(m_buffer);
    }
    /// Adds the values to the row being assembled, without inserting it.
    template <class... Values>
    void _pushInfo(const Values&... values)
    {
        (m_buffer.push_back(SSStringForUI::fromVariant(values).text()), ...);
    }
    void clearBuffer() { m_buffer.clear(); }
    void insertBuffer() { insertCell(m_buffer); }

    void onPage();
    /// Applies the present page again without turning it.
    void updatePage();
    void onBtnClose() { closeUI(); }

    int getPage() const { return m_page; }
    int getRowCount() const { return m_rowCount; }
    E_BUILDING_DETAIL_TYPE getColumnCount() const { return m_columns; }
    CBuildingDetailCell* getHeaderCell() const { return m_header; }
    /// The level rows, in order.
    std::vector<CBuildingDetailCell*> getRows() const;

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

    E_BUILDING_DETAIL_TYPE m_columns = E_BUILDING_DETAIL_6;
    int m_level = 0;
    int m_rowCount = 0;
    int m_page = 0;
    CBuildingDetailCell* m_header = nullptr;
    std::vector<SSString> m_buffer;

    engine::Text* m_pTextBuilding_info = nullptr;
    engine::Text* m_pTextBuilding = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Node* m_pNode = nullptr;
    engine::Button* m_pBtnNext = nullptr;
    engine::ImageView* m_pimgBtn = nullptr;
};
