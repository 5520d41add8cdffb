/*
 * Lists a battle's resources two to a row and makes the cell tall enough for all rows. Creation
 * runs in a fixed order: the entries are moved in, sorted and turned into rows, and only then is
 * the list measured and the cell resized.
 */
#include "UI/mail/battle/CMailBattleResourceCellUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/battle/CMailBattleResourceItem.h"

#include <algorithm>

CMailBattleResourceCellUI* CMailBattleResourceCellUI::create(std::vector<MailBattleREsourceData> entries)
{
    auto* cell = createFromFile<CMailBattleResourceCellUI>("ui/mail_battlefield_2.csb");
    // The entries must be in the cell before initResource, and the rows in the list before
    // reSizeCell, which would otherwise measure an empty list.
    cell->m_entries = std::move(entries);
    cell->initResource();
    cell->reSizeCell();
    return cell;
}

void CMailBattleResourceCellUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    // The title is a text of the layout, looked up as it loads.
    find(m_pText14, "Text_14");
}

void CMailBattleResourceCellUI::setTitle(const char* text)
{
    if (text != nullptr)
        setString(m_pText14, SSString(text));
}

void CMailBattleResourceCellUI::initResource()
{
    // The stable sort keeps entries with equal keys in the order they arrived.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const MailBattleREsourceData& first, const MailBattleREsourceData& second) {
                         return first.key < second.key;
                     });
    if (!m_pListViewAll)
        return;
    // Five entries make three rows, the last with a null second entry. The rows get pointers into
    // m_entries, so sorting has to be over by now.
    for (size_t i = 0; i < m_entries.size(); i += 2) {
        const MailBattleREsourceData* const second = i + 1 < m_entries.size() ? &m_entries[i + 1] : nullptr;
        m_pListViewAll->pushBackItem(CMailBattleResourceItem::create({&m_entries[i], second}));
    }
}

void CMailBattleResourceCellUI::reSizeCell()
{
    engine::Node* const root = getRootNode();
    if (!m_pListViewAll || !root)
        return;
    m_pListViewAll->forceDoLayout();
    // The layout pass comes first so that the inner height covers the new rows. The cast drops
    // fractions: 250.6 needed against 100 grows the cell by 150.
    const float grown = static_cast<float>(
        static_cast<int>(m_pListViewAll->getInnerContainerSize().height - m_pListViewAll->getContentSize().height));
    root->setContentSize({root->getContentSize().width, root->getContentSize().height + grown});
    setContentSize(root->getContentSize());
    // The layout stretches the list with the cell, so that every row shows.
    engine::layOut(root);
}
