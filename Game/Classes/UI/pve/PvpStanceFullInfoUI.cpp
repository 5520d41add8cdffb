/*
 * Lists the players who bring one hero and fills the header with that hero's details. Players are
 * gathered into a small buffer that is flushed into a row cell whenever it is full, and once more
 * at the end. The header comes after the rows and depends on the hero's record, while the rows do
 * not.
 */
#include "UI/pve/PvpStanceFullInfoUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/PvpStanceFullInfoUICell.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>

namespace {

constexpr size_t kPlayersPerRow = 2;

} // namespace

void PvpStanceFullInfoUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextInfo_1"));
    fillText(find.get<engine::Text>("m_pTextInfo_4"));
    if (find(m_pTextInfo_5, "m_pTextInfo_5"))
        fillText(m_pTextInfo_5);
    find(m_pImageHead, "m_pImageHead");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pListViewAll, "m_pListViewAll");
    m_nameFormat = findSavedText(find, m_pTextInfo_2, "m_pTextInfo_2");
    m_countFormat = findSavedText(find, m_pTextInfo_3, "m_pTextInfo_3");
}

void PvpStanceFullInfoUI::setPlyaerInfo(int heroId, const Players& players)
{
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    std::vector<StancePlayerInfo> row;
    // Turns the buffer into a row and empties it for reuse; the cell has to read the entries
    // before they are cleared.
    const auto addRow = [&] {
        PvpStanceFullInfoUICell* cell = PvpStanceFullInfoUICell::createCell();
        cell->setPlayerInfo(row);
        m_pListViewAll->pushBackItem(cell);
        row.clear();
    };
    for (const SLeagueBattlePlayerInfo& player : players) {
        const auto hero =
            std::find_if(player.heroes.begin(), player.heroes.end(),
                         [heroId](const SMarchArmyInfo& army) { return army.heroId == static_cast<uint32_t>(heroId); });
        // A player without this hero is skipped, so the caller may pass a wider list.
        if (hero == player.heroes.end())
            continue;
        // Flushing happens before the next player is added: with three players, the third one
        // pushes out the first two and is itself left for the flush after the loop.
        if (row.size() >= kPlayersPerRow)
            addRow();
        StancePlayerInfo info{.playerId = player.playerId,
                              .playerName = player.name,
                              .headId = player.head,
                              .heroLevel = hero->heroLevel,
                              .heroId = heroId,
                              .heroIds = {}};
        // The player's whole line-up goes along, in its own order, because a tap on the player
        // hands it to the hero dialog.
        for (const SMarchArmyInfo& army : player.heroes)
            info.heroIds.push_back(static_cast<int32_t>(army.heroId));
        row.push_back(std::move(info));
    }
    if (!row.empty())
        addRow();

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // The rows are already in place here, so an unknown hero only leaves the header unfilled.
    if (!hero)
        return;
    if (m_pTextInfo_2)
        hero->setNameLabel(m_pTextInfo_2, m_nameFormat.AsStdString());
    setImageTexture(m_pImageHead, SSString(hero->iconSmall));
    setImageTexture(m_pImgHero_photo, SSString(hero->qualityImage));
    // This counts the players passed in, including those skipped above.
    setText(m_pTextInfo_3, m_countFormat, static_cast<unsigned>(players.size()));
    setText(m_pTextInfo_5, CClientGlobalConfig::singleton()->getPVEStanceNoteTID(hero->getSoldierInfo()->place));
}
