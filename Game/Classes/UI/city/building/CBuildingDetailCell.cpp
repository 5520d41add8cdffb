/*
 * Lays out one table row whose height follows its longest text. create stores the shared column
 * count and loads the layout made for it; bindController then finds the columns and notes their
 * original sizes. setText stores the strings and makes the first fill, which measures and resizes;
 * later page turns go through updatePage alone and keep that size.
 */
#include "UI/city/building/CBuildingDetailCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

CBuildingDetailCell* CBuildingDetailCell::create(E_BUILDING_DETAIL_TYPE columns)
{
    // Set before the file is loaded, because bindController reads it to know how many columns to
    // look for.
    m_nCount = columns;
    return createFromFile<CBuildingDetailCell>("ui/building_message_text_" + std::to_string(columns) + ".csb");
}

void CBuildingDetailCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    engine::Node* root = getRootNode();
    if (!root)
        return;
    // Stops at the first column that the layout lacks; the later ones stay null and updatePage
    // passes over them.
    for (int column = 0; column < std::min<int>(m_nCount, kMaxColumns); ++column)
        if (!find(m_texts[static_cast<size_t>(column)], "m_pText" + std::to_string(column)))
            break;
    // The size before any wrapping; updatePage measures a column's growth against this height.
    if (m_texts[0])
        m_textSize = m_texts[0]->getContentSize();
    m_layoutSize = root->getContentSize();
    find(m_pimgHide, "m_pimgHide");
}

void CBuildingDetailCell::setText(const std::vector<SSString>& texts)
{
    // Appends, so a second call would put its texts behind the first ones instead of replacing
    // them.
    m_strings.insert(m_strings.end(), texts.begin(), texts.end());
    updatePage(0, true);
}

void CBuildingDetailCell::setTextInfo(const TextInfo& style)
{
    for (engine::Text* text : m_texts)
        style.applyTo(text);
}

void CBuildingDetailCell::hideBg()
{
    safeVisible(m_pimgHide, false);
}

void CBuildingDetailCell::setUISize(const engine::Size& size)
{
    setContentSize(size);
    if (engine::Node* root = getRootNode()) {
        root->setContentSize(size);
        engine::layOut(root);
    }
}

void CBuildingDetailCell::updatePage(unsigned page, bool first)
{
    const int columns = std::min<int>(m_nCount, kMaxColumns);
    float tallest = 0;
    for (int column = first ? 0 : 1; column < columns; ++column) {
        engine::Text* text = m_texts[static_cast<size_t>(column)];
        if (!text)
            continue;
        // With four columns, page 1 maps column 1 to 4 + 1 - 1 = text 4 and column 3 to text 6,
        // while column 0 keeps text 0. Seven texts thus fill two pages.
        const size_t index =
            page == 0 || column == 0 ? static_cast<size_t>(column) : static_cast<size_t>(m_nCount + column - 1);
        const float width = text->getContentSize().width;
        if (first)
            text->setTextAreaSize({width, 0});
        // A column past the last text is blanked, or it would keep the string of the other page.
        text->setString(index < m_strings.size() ? m_strings[index].AsStdString() : std::string());
        if (first) {
            text->setContentSize({width, text->getRenderedSize().height});
            // Growth over the layout's height: a text 60 high where the layout has 24 adds 36. As
            // tallest starts at 0, short texts never shrink the row.
            tallest = std::max(tallest, text->getContentSize().height - m_textSize.height);
        }
    }
    if (first)
        setUISize({m_layoutSize.width, m_layoutSize.height + tallest});
}
