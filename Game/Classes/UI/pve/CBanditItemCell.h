#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "data/mail/ReportRecords.h"

#include <vector>

/// One reward of a won monster fight in the win dialog's list: the icon that the reward's id calls for, with its count.
class CBanditItemCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/card_reward_message_cell.csb";

    /// Never null: a cell whose layout did not load is empty.
    static CBanditItemCell* create();

    /// Shows entry `index` of `list`. An empty list leaves the cell as it is; an index past the end, or the id that
    /// has no icon, leaves it empty.
    void initData(const std::vector<MonsterExBattleReport::Resource>& list, unsigned index);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Panel* m_pLayerBaglistback_1 = nullptr;
};
