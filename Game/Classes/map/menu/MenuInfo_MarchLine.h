#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The panel of a march line's menu: the march's purpose and a countdown.
class MenuInfo_MarchLine : public IBaseUIComponent {
public:
    static MenuInfo_MarchLine* create();

    void setInfo(const std::string& textId, float seconds);
    engine::Text* getText() const { return m_pTextCoordinate; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    /// Stands centred over the menu's object.
    void initController() override;

private:
    engine::Text* m_pTextCoordinate = nullptr;
};
