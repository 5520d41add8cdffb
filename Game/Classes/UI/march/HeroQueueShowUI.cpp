#include "UI/march/HeroQueueShowUI.h"

#include "Engine/widgets/ListView.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/HeroQueueEditCell.h"
#include "UI/march/HeroQueueTextCell.h"
#include "data/march/HeroQueueDataManager.h"

void HeroQueueShowUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    onClick("m_pExpeditionHelp", [] { HeroExpeditionHelpUI::showUI(false); });
}

void HeroQueueShowUI::initData(const void*)
{
    HeroQueueDataManager::singleton()->registerPresetQueueInfoChanged(this, [this] { onQueueChanged(); });
    onQueueChanged();
}

void HeroQueueShowUI::onClose()
{
    HeroQueueDataManager::singleton()->unregisterPresetQueueInfoChanged(this);
}

void HeroQueueShowUI::onQueueChanged()
{
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    const int count = static_cast<int>(HeroQueueDataManager::singleton()->getPresetQueues().size());
    for (int index = 0; index < count; ++index) {
        HeroQueueEditCell* const row = HeroQueueEditCell::create();
        row->setQueueID(index);
        m_pListViewAll->pushBackItem(row);
    }
    if (count < HeroQueueDataManager::SC_MAX_QUEUE_COUNT)
        m_pListViewAll->pushBackItem(HeroQueueTextCell::create());
}
