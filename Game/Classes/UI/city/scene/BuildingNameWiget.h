#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct TextInfo;

/// A building's name plate, over its slot while the city is dragged and over its ring menu.
class BuildingNameWiget : public IBaseUIComponent {
public:
    static BuildingNameWiget* create();

    void setName(const TextInfo& name);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::Text* m_pTextName = nullptr;
};
