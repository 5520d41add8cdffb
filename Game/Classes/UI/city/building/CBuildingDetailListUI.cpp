/*
 * Builds a table of levels from rows of text and turns its pages. init has to come first: it sets
 * titles, columns and highlighted level and resets the row count, by which insertCell takes the
 * next row as the header and the later ones as levels 1, 2 and so on. The header stands in its own
 * node, outside the scrolling list, so clearing and paging must handle it separately from the
 * rows.
 */
#include "UI/city/building/CBuildingDetailListUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/WindowBelow.h"
#include "config/text/TextConfigManager.h"

namespace {

constexpr float kTurnedArrow = 180;

/// The entry `styleId` in its style, showing the text of `textId`.
void showInStyleOf(engine::Text* widget, const char* styleId, const char* textId)
{
    if (!widget)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // A copy, so that replacing the text below leaves the table's entry as it was.
    TextInfo entry = texts.getConfig(styleId);
    entry.text = texts.getText(textId ? textId : "");
    entry.applyTo(widget);
}

} // namespace

CBuildingDetailListUI::CBuildingDetailListUI()
{
    // Room for one page of texts; a paged row makes the buffer grow.
    m_buffer.reserve(CBuildingDetailCell::kMaxColumns);
    // It opens over a building's detail, whose larger frame and ribbon would stand round its own.
    hideWindowBelow(this, true);
}

CBuildingDetailListUI::~CBuildingDetailListUI()
{
    // Undoes the constructor's call, so the window below comes back however this dialog ends.
    hideWindowBelow(this, false);
}

void CBuildingDetailListUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextBuilding_info, "m_pTextBuilding_info");
    find(m_pTextBuilding, "m_pTextBuilding");
    find(m_pListView, "m_pListView");
    find(m_pNode, "m_pNode");
    find(m_pBtnNext, "m_pBtnNext");
    find(m_pimgBtn, "m_pimgBtn");
    onClick("m_pBtnNext", [this] { onPage(); });
}

void CBuildingDetailListUI::init(E_BUILDING_DETAIL_TYPE columns, int level, const char* nameId, const char* detailId)
{
    showInStyleOf(m_pTextBuilding_info, "build_info_build_name", nameId);
    showInStyleOf(m_pTextBuilding, "build_info_build_text", detailId);
    m_level = level;
    m_rowCount = 0;
    if (m_pListView)
        m_pListView->removeAllItems();
    if (m_header) {
        // The header is a child of m_pNode, so emptying the list does not remove it. The pointer
        // is cleared with it, as updatePage would otherwise use a removed row.
        m_header->removeFromParent();
        m_header = nullptr;
    }
    m_columns = columns;
}

void CBuildingDetailListUI::insertCell(std::vector<SSString>& texts)
{
    // The header test comes first, so a level of 0 highlights nothing. With level 5 the sixth row
    // inserted, counting the header, gets the highlight.
    const char* styleId = m_rowCount == 0         ? "build_info_sub_0"
                          : m_rowCount == m_level ? "build_info_more_now"
                                                  : "build_info_more_normol";
    CBuildingDetailCell* row = CBuildingDetailCell::create(m_columns);
    // The style goes in before the texts, because setText measures the rendered text to find the
    // row's height.
    row->setTextInfo(TextConfigManager::singleton()->getConfig(styleId));
    row->setText(texts);
    if (m_rowCount == 0) {
        if (m_pNode)
            m_pNode->addChild(row);
        row->hideBg();
        m_header = row;
        // The header alone decides on paging: with four columns, four titles hide the button and
        // seven show it. Level rows should therefore have as many texts as the header.
        safeVisible(m_pBtnNext, static_cast<size_t>(m_columns) < texts.size());
    } else if (m_pListView) {
        m_pListView->pushBackItem(row);
    }
    ++m_rowCount;
}

void CBuildingDetailListUI::onPage()
{
    // There are two pages, so the one button goes both forward and back.
    m_page = m_page == 0 ? 1 : 0;
    updatePage();
}

void CBuildingDetailListUI::updatePage()
{
    if (m_pimgBtn)
        m_pimgBtn->setRotation(m_page == 1 ? kTurnedArrow : 0);
    // False keeps sizes and the first column as they are and exchanges the other strings.
    if (m_header)
        m_header->updatePage(static_cast<unsigned>(m_page), false);
    for (CBuildingDetailCell* row : getRows())
        row->updatePage(static_cast<unsigned>(m_page), false);
}

std::vector<CBuildingDetailCell*> CBuildingDetailListUI::getRows() const
{
    std::vector<CBuildingDetailCell*> rows;
    if (!m_pListView)
        return rows;
    for (int index = 0; index < m_pListView->getItemCount(); ++index) {
        auto* row = m_pListView->getItem<CBuildingDetailCell>(index);
        // Stops at the first item of another kind; insertCell puts nothing but rows into the list.
        if (!row)
            break;
        rows.push_back(row);
    }
    return rows;
}
