#include "UI/hero/cells/UpgradeResourceCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/scene/LeadToBuilding.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"

namespace {

/// Shows what the player has against a need: red when short, and in `plain` when the text has no colour of its own,
/// so that a row filled again keeps no red of an earlier shortfall.
void showHave(engine::Text* label, const std::string& tid, int64_t have, bool short_, engine::Color plain)
{
    TextInfo style = TextConfigManager::singleton()->getConfig(tid);
    if (short_ || !style.hasColor) {
        style.color = short_ ? CClientGlobalConfig::singleton()->RedTidStyle : plain;
        style.hasColor = true;
    }
    setStyledText(label, style, style.filled(have));
}

} // namespace

UpgradeResourceCell::~UpgradeResourceCell()
{
    // What the row asked of food, wood and iron must not outlive it in the resource purchase.
    clearResourceNeeds();
}

void UpgradeResourceCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnAdd, "m_pBtnAdd");
    find(m_pImgItem, "m_pImgItem");
    m_haveLabelTid = findSavedText(find, m_pTextHave, "m_pTextHave").AsStdString();
    m_needLabelTid = findSavedText(find, m_pTextNeed, "m_pTextNeed").AsStdString();
    if (m_pTextHave)
        m_haveColor = m_pTextHave->getTextColor();
    onClick("m_pBtnAdd", [this] { onAddButtonClicked(); });
}

bool UpgradeResourceCell::setCellInfo(CellParams& params, const std::function<void()>& callback)
{
    m_goTo = nullptr;
    m_onAdd = callback;
    std::string icon;
    switch (params.type) {
    case Kind::Building: {
        const auto type = static_cast<BuildingType>(params.id);
        if (const ClientBuildingInfo* const row = CClientBuildingConfigManager::singleton()->getInfo(type, 1)) {
            CBuildingDataManager& buildings = *CBuildingDataManager::singleton();
            params.name = TextConfigManager::singleton()->getText(row->name_tid);
            params.have = buildings.getHighestLvl(type);
            icon = row->small_icon;
            if (const int slot = buildings.getHighestLvlBuidingIndex(type); slot > 0)
                m_goTo = [slot] { city::scrollToSlot(slot); };
        }
        break;
    }
    case Kind::Hero:
        if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(params.id))
            params.have = hero->star;
        break;
    case Kind::Item: {
        // Named and pictured from its table row, held or not; what the player has of it is its count, none included.
        const ClientItem* const owned = ItemManager::singleton()->getItemByID(params.id);
        const ItemCfgInfo* const row = owned ? owned->info : ItemConfig::singleton()->getItemInofByID(params.id);
        if (!row)
            return false;
        params.have = owned && owned->isOwned() ? owned->count : 0;
        params.name = TextConfigManager::singleton()->getText(row->NameID);
        icon = row->IconFile;
        break;
    }
    case Kind::Resource:
        if (const UICommonIcon* const entry = CClientGlobalConfig::singleton()->getUICommonIcon(params.id)) {
            const auto attribute = static_cast<AttributeNumber>(params.id);
            params.name = TextConfigManager::singleton()->getText(entry->tid);
            params.have = GetMainPlayer() ? GetMainPlayer()->getValue(attribute) : 0;
            recordResourceNeed(attribute, params.need);
            m_goTo = [attribute] { CBuyResourceUI::showUI(false, {.attribute = attribute}); };
            icon = entry->Icon;
        }
        break;
    }

    // The layout's two labels stand in for each other's texts; the layouts are written so.
    if (params.needTid.empty())
        params.needTid = m_haveLabelTid;
    if (params.haveTid.empty())
        params.haveTid = m_needLabelTid;
    setText(m_pTextNeed, params.needTid, params.need);
    const bool short_ = params.have < params.need;
    if (params.type == Kind::Resource) {
        // What the player holds of a resource changes while the row stands: its count and colour follow.
        const auto attribute = static_cast<AttributeNumber>(params.id);
        showPriceBy(m_pTextHave, attribute, params.need,
                    [label = m_pTextHave, tid = params.haveTid, attribute, plain = m_haveColor](bool enough) {
                        const PlayerUser* player = GetMainPlayer();
                        showHave(label, tid, player ? player->getValue(attribute) : 0, !enough, plain);
                    });
    } else {
        clearPriceColour(m_pTextHave);
        showHave(m_pTextHave, params.haveTid, params.have, short_, m_haveColor);
    }
    safeVisible(m_pBtnAdd, short_);
    if (!icon.empty())
        setImageTexture(m_pImgItem, icon);
    return !short_;
}

void UpgradeResourceCell::onAddButtonClicked()
{
    if (m_goTo)
        engine::callCopyOf(m_goTo);
    if (m_onAdd)
        engine::callCopyOf(m_onAdd);
}
