/*
 * Turns a list kind into entries and the entries into rows: initData clears the old state, initUI
 * collects entries through addBtn, and reflashUI packs them into cells.
 */
#include "UI/role/CButtonListUI.h"

#include "Engine/widgets/ListView.h"
#include "UI/framework/reader/Binding.h"
#include "UI/role/CButtonListCell.h"

#include <algorithm>

void CButtonListUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView_3, "ListView_3");
}

void CButtonListUI::initData(const ShowData& data)
{
    // Entries and rows are both cleared, because addBtn and reflashUI only append; otherwise a
    // second show would repeat the buttons.
    m_entries.clear();
    if (m_pListView_3)
        m_pListView_3->removeAllItems();
    initUI(data.kind);
}

void CButtonListUI::initUI(E_BTN_LIST_TYPE kind)
{
    if (kind == E_BTN_LIST_COMMUNITY) {
        addBtn(CButtonListCell::SETING_TYPE_FACEBOOK);
        addBtn(CButtonListCell::SETING_TYPE_FORUM);
    }
    reflashUI();
}

void CButtonListUI::addBtn(unsigned char entry)
{
    m_entries.push_back(entry);
}

void CButtonListUI::reflashUI()
{
    if (!m_pListView_3)
        return;
    for (size_t first = 0; first < m_entries.size(); first += CButtonListCell::kSlots) {
        CButtonListCell* row = CButtonListCell::create();
        // Five entries give one row for 0 to 2 and one for 3 to 4: the second end is min(6, 5) =
        // 5.
        const size_t end = std::min(first + CButtonListCell::kSlots, m_entries.size());
        for (size_t entry = first; entry < end; ++entry)
            row->addBtnClick(static_cast<int>(entry - first), m_entries[entry]);
        m_pListView_3->pushBackItem(row);
    }
}
