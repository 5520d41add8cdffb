#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/league/member/LeagueMemberRules.h"

#include <functional>

namespace engine {
class CheckBox;
class ImageView;
class TableView;
class Text;
} // namespace engine

/// One entry of the office and rank lists: its icon and title, who holds it or that it is free, and how long it
/// must stay empty; a box ticks it.
class LeagueOfficalCell : public CellTemplate<LeagueOfficalCell> {
public:
    using Param = OfficeEntry;
    using OnCheck = std::function<void(LeagueOfficalCell*, bool ticked)>;

    static LeagueOfficalCell* create(engine::TableView* table, OnCheck onCheck);
    const char* getFilePath() const override { return "ui/alliance_view_official_2.csb"; }

    void initData(const Param& entry);
    const Param& getParam() const { return m_param; }
    void setSelected(bool selected);
    bool isSelected() const;
    void hideCheckBox();

protected:
    /// A cell of the family, which hands its drags to `table` and its ticks to `onCheck`.
    template <class Cell>
    static Cell* createFrom(engine::TableView* table, OnCheck onCheck)
    {
        return CellTemplate::create<Cell>([&](Cell& cell) {
            cell.m_onCheck = std::move(onCheck);
            cell.setInterceptScrollView(table);
        });
    }

    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    Param m_param;
    engine::ImageView* m_pImgOfficial = nullptr;
    engine::Text* m_pTextName = nullptr;

private:
    OnCheck m_onCheck;
    engine::Node* m_pImgWhite = nullptr;
    engine::Node* m_pImgYellow = nullptr;
    engine::Node* m_pImgGreen = nullptr;
    engine::Node* m_pPanelTime = nullptr;
    engine::Text* m_pTextOfficial = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::CheckBox* m_pCheckBox = nullptr;
};
