#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/dominion.h"

#include <string>
#include <vector>

/// A section of the league warehouse: a text that explains it above the list of what lies in it.
class LeagueDominionWareHouseCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_list_warehouse_3.csb";

    /// Drags on the cell scroll the table, when there is one.
    static LeagueDominionWareHouseCell* create(engine::TableView* table, const std::string& text);

    /// One row per reward, in the map's order; the cell grows to hold them.
    void initList(const RewardMap& rewards);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void setInfoText(const std::string& text);

    engine::Text* m_pTextInfo = nullptr;
    engine::ListView* m_pListViewProps = nullptr;
    /// What the layout puts in the list, kept in front of the rewards.
    std::vector<engine::Ref<engine::Node>> m_fixedItems;
    /// The cell without its list.
    engine::Size m_baseSize;
};
