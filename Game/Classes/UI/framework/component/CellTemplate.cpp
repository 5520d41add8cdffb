/*
 * Loads a cell's layout, takes over its size and binds its controls; a failed load stops before
 * binding.
 */
#include "UI/framework/component/CellTemplate.h"

bool LayoutCell::initialize()
{
    engine::Node* root = m_reader.Read(getFilePath());
    if (!root)
        return false;
    addChild(root);
    m_cellSize = root->getContentSize();
    setContentSize(m_cellSize);
    bindController(finder(), BindByName(m_reader), BindByPtr());
    setTouchEnabled(true);
    return true;
}
