/*
 * Fits report rows to their contents: a list takes the height of its items, the gain is handed
 * back scaled, and that figure can then enlarge the row together with its layout root.
 */
#include "UI/mail/ReportRowSizing.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"

float fitListToItems(engine::ListView* list)
{
    if (!list)
        return 0;
    list->forceDoLayout();
    const float before = list->getContentSize().height;
    list->setContentSize(list->getInnerContainerSize());
    // The gain is in the list's own units until scaled: growing from 200 to 300 at scale 0.5 gives
    // 50.
    return (list->getContentSize().height - before) * list->getScaleY();
}

void growRow(engine::Node& row, engine::Node* root, float grown)
{
    if (!root)
        return;
    engine::Size size = root->getContentSize();
    size.height += grown;
    root->setContentSize(size);
    row.setContentSize(size);
    engine::layOut(root);
}

engine::ListView* addReportList(engine::Node& container, float gap)
{
    auto* list = engine::create<engine::ListView>(container.getContentSize(), engine::ScrollDirection::Vertical);
    list->setItemsMargin(gap);
    container.addChild(list);
    return list;
}
