/*
 * Chooses the kind of recall item that fits a march and lists those items with the cells that the
 * speed-up dialog also uses. The march id arrives through handleCustomData and has to be there
 * before initControls looks up the purpose. A tap is handled in the cell, which sends the request
 * and then runs the callback given here to close the dialog.
 */
#include "UI/march/CMarchBackUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/CMarchSpeedUpUI.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

namespace {

/// The purposes, counted from this one, whose bits in the mask mark a league's march.
constexpr int kFirstLeaguePurpose = 7;
constexpr int kLeaguePurposeSpan = 15;
// Bits 0, 3, 8, 9, 13 and 14 are set, which stand for purposes 7, 10, 15, 16, 20 and 21. The
// highest bit is 14, hence the span of 15; a higher purpose needs both constants changed.
constexpr unsigned kLeaguePurposes = 0x6309;

} // namespace

ITEM_SHOP_TYPE marchRecallShopType(int purpose)
{
    const int bit = purpose - kFirstLeaguePurpose;
    // The range is tested first because a shift by a negative or too large count is undefined.
    // Purpose 10 gives bit 3, which is set, so it takes league items; purpose 8 gives bit 1, which
    // is clear, so it takes the ordinary ones.
    const bool league = bit >= 0 && bit < kLeaguePurposeSpan && ((kLeaguePurposes >> bit) & 1U) != 0;
    return league ? ITEM_SHOP_TYPE::LeagueRecall : ITEM_SHOP_TYPE::MarchRecall;
}

void CMarchBackUI::handleCustomData(const ShowData& data)
{
    m_marchId = data.marchId;
}

void CMarchBackUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pButtonBack", [this] { onClickBack(); });
    if (auto* title = find.get<engine::Text>("m_pTextInfo"))
        TextConfigManager::singleton()->getConfig("map_walk_recall_title").applyTo(title);
    find(m_pTextGoldnum, "m_pTextGoldnum");
    find(m_pListView, "m_pListView");
}

void CMarchBackUI::initControls()
{
    updateGoldNum();
    if (!m_pListView)
        return;
    // This stays the choice when there is no map or the march is no longer among the player's own.
    ITEM_SHOP_TYPE type = ITEM_SHOP_TYPE::MarchRecall;
    if (const RurerevMap* map = RurerevMap::getInstance()) {
        const auto& own = map->getOwnMarchNotices();
        if (const auto march = own.find(m_marchId); march != own.end())
            type = marchRecallShopType(march->second.marchType);
    }
    // A use sent is as good as done: the dialog goes at once, before the server answers.
    fillMarchItemList(m_pListView, type, m_marchId, [] { CMarchBackUI::closeUI(); });
}

void CMarchBackUI::updateGoldNum()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || !m_pTextGoldnum)
        return;
    setStyledText(m_pTextGoldnum, TextConfigManager::singleton()->getConfig("main_currency_gold"),
                  FormateNumber(player->getValue(AttributeNumber::Gold)));
}

void CMarchBackUI::onClickBack()
{
    close();
}
