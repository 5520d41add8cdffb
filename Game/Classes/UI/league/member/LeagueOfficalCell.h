#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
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
class LeagueOfficalCell : public IBaseUIComponent {
public:
    using Param = OfficeEntry;
    using OnCheck = std::function<void(LeagueOfficalCell*, bool ticked)>;

    static LeagueOfficalCell* create(engine::TableView* table, OnCheck onCheck);

    void initData(const Param& entry);
    const Param& getParam() const { return m_param; }
    void setSelected(bool selected);
    bool isSelected() const;
    void hideCheckBox();

protected:
    template <class Cell>
    static Cell* createFrom(const char* path, engine::TableView* table, OnCheck onCheck)
    {
        auto* cell = createFromFile<Cell>(path);
        cell->m_onCheck = std::move(onCheck);
        cell->setInterceptScrollView(table);
        return cell;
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
