/*
 * Builds a warehouse section whose height follows its content. The text is set at creation, which
 * may heighten the cell and fixes m_baseSize, the size without the list; initList then adds the
 * height of the rows to that base. Because it starts from the base each time, it can be called
 * again with other rewards without the cell growing further.
 */
#include "UI/league/war/LeagueDominionWareHouseCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueDominionWareHouseRewardCell.h"

LeagueDominionWareHouseCell* LeagueDominionWareHouseCell::create(engine::TableView* table, const std::string& text)
{
    auto* cell = createFromFile<LeagueDominionWareHouseCell>(SC_UI_FILE_PATH);
    if (table)
        cell->setInterceptScrollView(table);
    cell->setInfoText(text);
    return cell;
}

void LeagueDominionWareHouseCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pListViewProps, "m_pListViewProps");
    // The references keep the layout's own items alive when initList empties the list, so that
    // they can be put back.
    if (m_pListViewProps)
        for (const engine::Ref<engine::Node>& item : m_pListViewProps->getItems())
            m_fixedItems.push_back(item);
}

void LeagueDominionWareHouseCell::setInfoText(const std::string& text)
{
    if (m_pTextInfo) {
        const engine::Size area = m_pTextInfo->getContentSize();
        // Height 0 leaves the text free to grow downwards at its fixed width, so the rendered size
        // tells what the whole text needs.
        m_pTextInfo->setTextAreaSize({area.width, 0});
        setString(m_pTextInfo, text);
        const engine::Size needed = m_pTextInfo->getRenderedSize();
        if (needed.height > area.height) {
            const float grow = needed.height - area.height;
            m_pTextInfo->setContentSize({area.width, needed.height});
            // The cell grows by what the text lacks: a text area of 40 that needs 64 turns a cell
            // of 200 into 224. A shorter text never shrinks it.
            setContentSize({getContentSize().width, getContentSize().height + grow});
            if (engine::Node* root = getRootNode())
                root->setContentSize(getContentSize());
        }
    }
    // Taken after the text has grown: a cell of 224 with a list of 100 leaves a base of 124.
    m_baseSize = getContentSize();
    if (m_pListViewProps)
        m_baseSize.height -= m_pListViewProps->getContentSize().height;
}

void LeagueDominionWareHouseCell::initList(const RewardMap& rewards)
{
    if (!m_pListViewProps)
        return;
    m_pListViewProps->removeAllItems();
    for (const engine::Ref<engine::Node>& item : m_fixedItems)
        m_pListViewProps->pushBackItem(item.get());
    int index = 0;
    for (const auto& [key, amount] : rewards) {
        auto* row = LeagueDominionWareHouseRewardCell::create();
        row->initData(index++, static_cast<unsigned>(key.type), static_cast<unsigned>(key.id),
                      static_cast<unsigned long long>(amount));
        m_pListViewProps->pushBackItem(row);
    }
    // The rows must be laid out before the inner height is read, or it would not yet count them.
    m_pListViewProps->forceDoLayout();
    const float inner = m_pListViewProps->getInnerContainerSize().height;
    m_pListViewProps->setContentSize({m_pListViewProps->getContentSize().width, inner});
    // With a base of 124 and rows of 300 the cell becomes 424 high. The root takes the same size,
    // and layoutUI runs last, when the sizes are final.
    setContentSize({m_baseSize.width, m_baseSize.height + inner});
    if (engine::Node* root = getRootNode())
        root->setContentSize(getContentSize());
    layoutUI();
}
