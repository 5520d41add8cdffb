#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>

/// One reward in a warehouse section: picture, name and amount, on alternating backgrounds.
class LeagueDominionWareHouseRewardCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_list_warehouse_2.csb";

    static LeagueDominionWareHouseRewardCell* create();

    /// Even rows are blue, odd ones white.
    void initData(int index, unsigned kind, unsigned id, unsigned long long amount);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextProps = nullptr;
    engine::Text* m_pTextProps_Num = nullptr;
    engine::ImageView* m_pImgProps = nullptr;
    engine::Node* m_pImgBlue = nullptr;
    engine::Node* m_pImgWhite = nullptr;
};
