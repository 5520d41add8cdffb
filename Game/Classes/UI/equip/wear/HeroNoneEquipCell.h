#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/EquipType.h"

#include <functional>

/// The detail of a hero who wears nothing in a slot: the slot's empty look and a button that wears the piece on
/// offer.
class HeroNoneEquipCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_10_list_4.csb";

    static HeroNoneEquipCell* createCell();
    void initData(EquipType type, std::function<void()> wear);
    void onClickWear();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pNodePrompt = nullptr;
    std::function<void()> m_wear;
};
