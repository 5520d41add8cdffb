#include "UI/march/HeroQueueTextCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/HeroQueueEditUI.h"
#include "data/march/HeroQueueDataManager.h"

namespace {

int presetCount()
{
    return static_cast<int>(HeroQueueDataManager::singleton()->getPresetQueues().size());
}

} // namespace

void HeroQueueTextCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("Text_33"), presetCount(), HeroQueueDataManager::SC_MAX_QUEUE_COUNT);
    onClick("Panel_9", [this] { onCellClicked(); });
    onClick("m_pButtonAdd", [this] { onCellClicked(); });
}

void HeroQueueTextCell::onCellClicked()
{
    const int count = presetCount();
    if (count >= HeroQueueDataManager::SC_MAX_QUEUE_COUNT)
        return;
    HeroQueueEditUI::showUI(false, {.queueIndex = count});
}
