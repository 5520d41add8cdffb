/*
 * Draws one hero with its count and fills whole lists with such cells. The static fill sorts a
 * copy of the pairs by quality, then creates, fills and appends one cell per pair. A tap travels
 * from the bound layer to the stored callback, carrying the hero id that the cell was last given.
 */
#include "UI/pve/PveStanceHeroCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/PveLineUpRules.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <optional>

void PveStanceHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageHead, "m_pImageHead");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    m_countFormat = findSavedText(find, m_pTextNum, "m_pTextNum");
    onClick("m_pLayerHero", [this] { onIconCellClicked(); });
}

void PveStanceHeroCell::setHeroInfo(int heroId, int count)
{
    // An id without a record leaves both pictures as they were, but the count and the id are still
    // set, so a tap reports the right hero.
    if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId)) {
        setImageTexture(m_pImageHead, SSString(hero->iconSmall));
        setImageTexture(m_pImgHero_photo, SSString(hero->qualityImage));
    }
    setText(m_pTextNum, m_countFormat, count);
    safeVisible(m_pTextNum, count > 0);
    m_heroId = heroId;
}

void PveStanceHeroCell::onIconCellClicked()
{
    _onClickedCallback();
    if (m_onHero)
        m_onHero(m_heroId);
}

int PveStanceHeroCell::fillList(engine::ListView* list, const std::vector<std::pair<int, int>>& heroes,
                                const std::function<void(int heroId)>& onHero)
{
    if (!list)
        return 0;
    HeroDataManager& records = *HeroDataManager::singleton();
    std::vector<std::pair<int, int>> sorted = heroes;
    const auto qualityOf = [&](const std::pair<int, int>& entry) -> std::optional<int> {
        const ClientHeroInfo* hero = records.getHeroInfoByID(entry.first);
        return hero ? std::optional<int>(hero->quality) : std::nullopt;
    };
    // Qualities 3, none, 5, 3 come out as 5, 3, 3, none, the two 3s keeping the caller's order.
    stableSortKnownFirst(sorted, qualityOf, std::greater<int>());

    int total = 0;
    list->removeAllItems();
    for (const auto& [heroId, count] : sorted) {
        PveStanceHeroCell* cell = create();
        // A cell that can't be created is also left out of the total, which therefore matches what
        // the list shows.
        if (!cell)
            continue;
        cell->setHeroInfo(heroId, count);
        if (onHero)
            cell->onSetCellClickedCallback(onHero);
        list->pushBackItem(cell);
        total += count;
    }
    return total;
}
