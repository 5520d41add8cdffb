/*
 * Fills the league controls of a profile from values the caller passes in. bind must come first.
 * showMembership then sets which controls are visible, and showOffice, showFlag and showFigure
 * fill them in.
 */
#include "UI/role/ProfileLeagueBlock.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/Binding.h"
#include "base/Formatting.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"

void ProfileLeagueBlock::bind(const Finder& find)
{
    find(noLeague, "m_pTextAlliance_Non");
    find(noOffice, "m_pTextOffice_Non");
    find(name, "m_pTextAlliance_Name");
    find(office, "m_pTextOffice");
    find(officePicture, "m_pImgOffice");
    find(flag, "m_pFlag");
    find(figureIcon, "Image_3222_0");
    find(figure, "m_pTextOfficeAttack");
}

void ProfileLeagueBlock::showMembership(bool inLeague) const
{
    safeVisible(noLeague, !inLeague);
    safeVisible(noOffice, !inLeague);
    safeVisible(name, inLeague);
    safeVisible(office, inLeague);
    safeVisible(officePicture, inLeague);
    safeVisible(figureIcon, inLeague);
    safeVisible(figure, inLeague);
}

void ProfileLeagueBlock::showFlag(int flagId) const
{
    if (!flag)
        return;
    // The old flag effect is removed first, or repeated calls would stack flags on the node.
    flag->removeAllChildren();
    IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(flagId), flag);
}

// Call it after showMembership(true): the branch that finds an office sets text and picture but
// leaves visibility alone.
void ProfileLeagueBlock::showOffice(int32_t dominionId, int32_t placeId) const
{
    // A 0 in either id skips the lookup, so dominion 3 with place 0 counts as no office.
    const DominionPlace* const place = dominionId != 0 && placeId != 0
                                           ? CDominionPlaceConfig::singleton()->getPlaceInfo(dominionId, placeId)
                                           : nullptr;
    if (place && office) {
        // The style comes from the control's own text id, the words from the place's row.
        const TextInfo& style = TextConfigManager::singleton()->getConfig(ownTextId(office).view());
        setStyledText(office, style, tableText(place->TID));
        setPicture(officePicture, place->Icon);
        return;
    }
    // Reverses what showMembership(true) did for the office, while the league's name stays
    // visible.
    safeVisible(noOffice, true);
    safeVisible(office, false);
    safeVisible(officePicture, false);
}

void ProfileLeagueBlock::showFigure(int64_t value) const
{
    setString(figure, FormateNumber(value));
}
