#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct RewardThing64;

/// The picture of one thing that a territory yields: a common resource or an item.
class LeagueDominionWareHouseIconCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_list_product.csb";

    static LeagueDominionWareHouseIconCell* create();

    /// Kind 1 is a common icon's id, kind 2 an item's; anything else, or an item the player holds none of, shows
    /// no picture.
    void initData(int kind, int id);
    void initReward(const RewardThing64& reward);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

    engine::ImageView* m_pImgIcon = nullptr;
};
