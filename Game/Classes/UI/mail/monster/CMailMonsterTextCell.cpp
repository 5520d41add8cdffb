/*
 * Builds the hint for a lost fight and measures it while its layout is bound. CMailMonsterCell
 * copies that size in its constructor and later passes only the monster's level to initUI().
 */
#include "UI/mail/monster/CMailMonsterTextCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

CMailMonsterTextCell* CMailMonsterTextCell::create()
{
    return createFromFile<CMailMonsterTextCell>(SC_UI_FILE_PATH);
}

void CMailMonsterTextCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextNote, "m_pTextNote");
    m_titleTextId = ownTextId(m_pTextTitle).AsStdString();
    // Each text wraps at its layout's width and takes the height that it needs; the cell is its root and both.
    m_size = {};
    for (engine::Text* text : {m_pTextTitle, m_pTextNote}) {
        if (!text)
            continue;
        // The order matters: the width is fixed first, then the text is set, and only then is its
        // wrapped height known.
        text->setTextAreaSize({text->getContentSize().width, 0});
        setText(text, ownTextId(text));
        text->setContentSize(text->getRenderedSize());
        m_size.width += text->getContentSize().width;
        m_size.height += text->getContentSize().height;
    }
    // The root's own size is read before the sum replaces it. A root 20 high with texts of 30 and
    // 60 makes a cell of 110.
    if (engine::Node* root = getRootNode()) {
        m_size.width += root->getContentSize().width;
        m_size.height += root->getContentSize().height;
        root->setContentSize(m_size);
        setContentSize(m_size);
        engine::layOut(root);
    }
    setAnchorPoint({0, 0});
}

// Changes the title only; getUISize() keeps the size measured at binding.
void CMailMonsterTextCell::initUI(unsigned level)
{
    setText(m_pTextTitle, m_titleTextId, level);
}
