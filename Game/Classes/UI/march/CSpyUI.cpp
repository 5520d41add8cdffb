/*
 * Shows one scouting target and sends the march to it. setInfo draws the target and stores its id,
 * tile and cost, which the later steps read: updateResource compares the cost with the player's
 * food, and onClickSpy checks it again before marching. The dialog listens for player attribute
 * changes while it lives, so the price and the buy button follow the food as it changes.
 */
#include "UI/march/CSpyUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "base/Formatting.h"
#include "config/enums/MarchType.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/PackedTile.h"
#include "map/world/RurerevMap.h"

namespace {

bool hasFoodFor(int64_t cost)
{
    // No player counts as not enough food. A stock equal to the cost is enough: 500 food pays for
    // 500, 499 does not.
    const PlayerUser* player = GetMainPlayer();
    return player && player->getValue(AttributeNumber::Food) >= cost;
}

} // namespace

CSpyUI::CSpyUI()
{
    CUserManager::singleton()->RegListener(this);
}

CSpyUI::~CSpyUI()
{
    // Pairs with the constructor; otherwise the manager would keep a pointer to a destroyed
    // dialog.
    CUserManager::singleton()->UnRegListener(this);
}

void CSpyUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImage_3, "Image_3");
    find(m_pImage_4, "Image_4");
    // The saved text ids are kept because setInfo fills the same labels anew for each target.
    m_nameTextId = findSavedText(find, m_pTextSpyname, "m_pTextSpyname");
    m_tileTextId = findSavedText(find, m_pText_39, "Text_39");
    m_costTextId = findSavedText(find, m_pTextSpymoney, "m_pTextSpymoney");
    m_timeTextId = findSavedText(find, m_pTextSpytime, "m_pTextSpytime");
    find(m_pButtonAdd, "m_pButtonAdd");
    onClick("m_pButtonAdd", [this] { onClickAdd(); });
    onClick("Button_3", [this] { onClickSpy(); });
    // "m_pTextY", "Text_103", "Text_103_0" and "Text_69" are captions that the layout localises as it loads.
}

void CSpyUI::setInfo(const SpyUIInfo& info)
{
    // At most one frame shows, and the picture goes to whichever is visible. For a kind other than
    // these two both are hidden and the picture is not set.
    safeVisible(m_pImage_3, info.pictureKind == SpyUIInfo::Castle);
    safeVisible(m_pImage_4, info.pictureKind == SpyUIInfo::Dominion);
    if (!info.picture.empty()) {
        if (m_pImage_3 && m_pImage_3->isVisible())
            setImageTexture(m_pImage_3, info.picture);
        else if (m_pImage_4 && m_pImage_4->isVisible())
            setImageTexture(m_pImage_4, info.picture);
    }
    if (!info.name.empty())
        setText(m_pTextSpyname, m_nameTextId, info.name);
    // A coord of 1310730 is 20 * 65536 + 10, so the tile is x 10, y 20.
    const PackedTile tile = PackedTile::of(info.coord);
    setText(m_pText_39, m_tileTextId, tile.x, tile.y);
    // Must be set before updateResource, which reads it for both the price and the button.
    m_cost = info.cost;
    updateResource();
    setText(m_pTextSpytime, m_timeTextId, FormateDateTime(info.travelSeconds));
    m_targetId = info.targetId;
    m_x = tile.x;
    m_y = tile.y;
}

void CSpyUI::updateResource()
{
    showStyledPrice(m_pTextSpymoney, AttributeNumber::Food, m_cost, m_costTextId);
    // hasFoodFor is also false without a player, so the player is tested separately to keep the
    // button hidden then.
    safeVisible(m_pButtonAdd, GetMainPlayer() && !hasFoodFor(m_cost));
}

void CSpyUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    // Runs for every attribute, not just food; it redraws from the stored cost, so extra calls
    // change nothing.
    updateResource();
}

void CSpyUI::onClickSpy()
{
    if (!GetMainPlayer())
        return;
    // Checked again at the click, since food may have been spent since the last draw. The dialog
    // stays open here so that the player can return to it after buying.
    if (!hasFoodFor(m_cost)) {
        CMessageBoxMgr::singleton()->buyResource(AttributeNumber::Food);
        return;
    }
    // The castle may have raised its shield while the dialog was open; the server would turn the scouts down unseen.
    if (RurerevMap::getInstance()->refuseShieldedCastle(m_targetId)) {
        close();
        return;
    }
    RurerevMap::getInstance()->doMarch(static_cast<int>(EMarchType::Scout), m_x, m_y, m_targetId, {});
    close();
}

void CSpyUI::onClickAdd()
{
    CBuyResourceUI::showUI(false, {.attribute = AttributeNumber::Food});
}
