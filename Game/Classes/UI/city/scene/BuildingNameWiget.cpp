#include "UI/city/scene/BuildingNameWiget.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

BuildingNameWiget* BuildingNameWiget::create()
{
    return createFromFile<BuildingNameWiget>("ui/building_text_3.csb");
}

void BuildingNameWiget::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    safeVisible(find.optional("m_pTextTime"), false);
}

void BuildingNameWiget::setName(const TextInfo& name)
{
    name.applyTo(m_pTextName);
    // The plate grows with the name, and stands centred on the place it is put.
    if (engine::Node* plate = getRootNode()) {
        engine::layOutToFit(plate);
        setContentSize(plate->getContentSize());
        setAnchorPoint({0.5F, 0.5F});
    }
}
