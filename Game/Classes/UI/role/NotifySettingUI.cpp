/*
 * Fills the list with one switch cell per configured kind. Each cell starts from the state
 * NotifyMessage holds and reports its changes straight back there.
 */
#include "UI/role/NotifySettingUI.h"

#include "Engine/widgets/ListView.h"
#include "UI/framework/reader/Binding.h"
#include "UI/role/NotifySettingCell.h"
#include "config/notice/NotifyConfig.h"
#include "data/notify/NotifyMessage.h"

void NotifySettingUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
}

void NotifySettingUI::initData()
{
    if (!m_pListViewAll)
        return;
    // A second show would otherwise list every kind twice, with switches that disagree.
    m_pListViewAll->removeAllItems();
    // The table is initialized before getAll is walked.
    NotifyConfig::singleton()->initialize();
    for (const auto& [kind, row] : NotifyConfig::singleton()->getAll()) {
        NotifySettingCell* cell = NotifySettingCell::create();
        cell->setFlag(kind, NotifyMessage::singleton()->isPushTypeOn(kind));
        // The action captures nothing and works through the singleton, so it does not depend on
        // this dialog.
        cell->setClickedCallback(
            [](int pushType, bool on) { NotifyMessage::singleton()->onFlagChanged(pushType, on); });
        m_pListViewAll->pushBackItem(cell);
    }
}
