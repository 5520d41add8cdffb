#pragma once

#include "map/menu/MenuInfo_CoordOnly.h"
#include "map/model/MapResourceModel.h"

struct SResourceConfigInfo;

/// The panel of a resource field's menu: whose field it is, or its name and level, and what is left there.
class MenuInfo_Resource : public MenuInfo_CoordOnly {
public:
    static MenuInfo_Resource* create();

    /// The name line: the field's name and level while nobody gathers there, else the gatherer and league.
    void initInfo(const MapResourceModel::ResourceSyncInfo& record, const SResourceConfigInfo* row);
    void setResource(const std::string& iconPath, int amount);
    /// For what the menu counts down itself.
    engine::Text* getAmountText() const { return m_pTextCurrency_Value; }
    engine::ImageView* getIcon() const { return m_pImageCurrency; }
    engine::Text* getNameText() const { return m_pTextMenu_lv; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextCurrency_Value = nullptr;
    engine::Text* m_pTextMenu_lv = nullptr;
    /// The name line's format, as the layout gives it.
    std::string m_nameFormat;
    engine::ImageView* m_pImageCurrency = nullptr;
};
