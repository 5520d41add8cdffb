/*
 * Declares the icon cell's variant with a number, which has its own layout and replaces the
 * parent's filling methods by hiding them.
 */
#pragma once

#include "UI/league/war/LeagueDominionWareHouseIconCell.h"

#include <cstdint>

/// The same picture with the amount that lies in the warehouse.
class LeagueDominionWareHouseIconWithLabelCell : public LeagueDominionWareHouseIconCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_list_warehouse.csb";

    static LeagueDominionWareHouseIconWithLabelCell* create();

    void initData(int kind, int id, int64_t amount);
    // Not virtual: called through a pointer to the parent class, the parent's version runs and
    // sets the picture without the amount.
    void initReward(const RewardThing64& reward);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextIcon_Num = nullptr;
};
