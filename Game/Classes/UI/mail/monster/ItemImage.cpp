#include "UI/mail/monster/ItemImage.h"

#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/WidgetUtils.h"

ItemImage* ItemImage::create()
{
    auto* icon = new ItemImage;
    engine::ReleasePool::add(icon);
    return icon;
}

ItemImage* ItemImage::create(int itemId)
{
    ItemImage* icon = create();
    icon->initFromFile(SC_UI_FILE_PATH, nullptr);
    if (itemId != 0)
        icon->initUI(itemId, 0);
    icon->setAnchorPoint({0.5f, 0.5f});
    return icon;
}

void ItemImage::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_icon.bind(find);
    safeVisible(find.optional<engine::Node>("bag_back_2_3_7"), false);
    safeVisible(m_icon.count(), false);
}

void ItemImage::initUI(int itemId, int count)
{
    // Every item of the table has a record, held or not: a drop is pictured whether or not the player still has
    // one. Only an id that the table lacks leaves the icon empty.
    if (!m_icon.showItem(itemId))
        return;
    if (engine::Widget* const area = m_icon.touchArea(); count > 0 && area)
        BindByPtr()(area, [area, itemId] { CItemViewUI::showUI(false, {.itemId = itemId, .anchor = area}); });
}
