/*
 * Draws one row of a ranking and answers a tap on it. bindController keeps the layout's own text
 * ids as defaults, and setRankInfo picks medal, picture and texts by ranking type and rank. It
 * also stores the entry and type, from which onRankCellClicked later decides what to request.
 */
#include "UI/role/RankCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/role/RankRules.h"
#include "config/display/CLordHeadConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

// Ranks 1 to this number show a medal picture; later ranks show their number.
constexpr int kMedals = 3;

std::string memberLevelName(uint8_t level)
{
    return LeagueDataManager::getInstance()->getMemberLevelName(level);
}

} // namespace

void RankCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pImageQuality, "m_pImageQuality");
    find(m_valueIcon, "m_pImageAtk_49");
    find(m_pImageRanknum, "m_pImageRanknum");
    find(m_pTextRanknum, "m_pTextRanknum");
    find(m_pTextName, "m_pTextName");
    find(m_pTextAlliance, "m_pTextAlliance");
    find(m_pTextAtknum, "m_pTextAtknum");
    find(m_pImageQualityicon, "m_pImageQualityicon");
    find(m_pNodeFlag, "m_pNodeFlag");
    m_pNodeBtn = find.optional<Node>("m_pNodeBtn");
    find(m_pImage_2, "m_pImage_2");
    find(m_pImage_3, "m_pImage_3");
    find(m_pImageShadow, "m_pImageShadow");
    // These ids are the fallback when rankRowTexts names no text of its own for the ranking.
    m_nameTextId = ownTextId(m_pTextName).AsStdString();
    m_allianceTextId = ownTextId(m_pTextAlliance).AsStdString();
    m_valueTextId = ownTextId(m_pTextAtknum).AsStdString();
    onClick("m_pImageBg", [this] { onRankCellClicked(); });
}

void RankCell::setRankInfo(int rankType, const ClientRankInfo& entry, int rank)
{
    const CClientGlobalConfig& global = *CClientGlobalConfig::singleton();
    const std::string valueIcon = global.getRankImage(rankType);
    // A ranking without an icon hides the control, so a row filled again does not keep the icon of
    // an earlier type.
    safeVisible(m_valueIcon, !valueIcon.empty());
    if (!valueIcon.empty())
        setPicture(m_valueIcon, valueIcon);

    // Rank 3 shows the medal, m_pImage_2 and m_pImage_3. Rank 4 shows the number, both of those
    // images and the shadow. Rank 0 would show none of them.
    const bool medal = rank >= 1 && rank <= kMedals;
    safeVisible(m_pImageRanknum, medal);
    if (medal)
        setPicture(m_pImageRanknum, global.getRankBackgroundImage(rank));
    safeVisible(m_pTextRanknum, rank > kMedals);
    if (rank > kMedals)
        setText(m_pTextRanknum, m_rankTextId, rank);
    safeVisible(m_pImage_2, rank >= 2);
    safeVisible(m_pImage_3, rank >= 3);
    safeVisible(m_pImageShadow, rank > kMedals);

    // All three pictures are hidden first and the switch shows one again, so a cell that is filled
    // a second time never shows two kinds at once.
    safeVisible(m_pImageQuality, false);
    safeVisible(m_pNodeFlag, false);
    safeVisible(m_pImageIcon, false);
    // iconId has no fixed meaning: it is a hero id, a lord head id or a league flag id, and the
    // ranking type decides which.
    switch (rankPictureOf(rankType)) {
    case RankPicture::Hero:
        safeVisible(m_pImageQuality, true);
        if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(entry.iconId)) {
            setPicture(m_pImageQualityicon, hero->iconSmall);
            setPicture(m_pImageQuality, hero->qualityImage);
        }
        break;
    case RankPicture::Portrait:
        safeVisible(m_pImageIcon, true);
        if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(entry.iconId))
            setPicture(m_pImageIcon, head->smallIcon);
        break;
    case RankPicture::Flag:
        safeVisible(m_pNodeFlag, true);
        if (m_pNodeFlag) {
            // Removes the flag of the entry shown before, or the effects would pile up in a cell
            // that is filled again.
            m_pNodeFlag->removeAllChildren();
            const int effect = LeagueConfigManager::singleton()->getFlagEffID(entry.iconId);
            // The effect takes the node's box, so it stands at the node's centre.
            IEffect::createFromID(effect, m_pNodeFlag);
        }
        break;
    }

    const SServerInfo* const server = CUserManager::singleton()->getServerInfo(entry.serverId);
    // An unknown server gives an empty name, and the row is still filled.
    const std::string serverName = server ? server->serverName : std::string();
    const RankRowTexts texts =
        rankRowTexts(rankType, {entry.id, entry.iconId, entry.serverId, entry.firstText, entry.secondText, entry.value},
                     &memberLevelName);
    // The server id and server name are passed for both lines, after the line's own text. An empty
    // id from rankRowTexts selects the layout's default.
    setText(m_pTextName, texts.nameId.empty() ? m_nameTextId : texts.nameId, texts.nameText, entry.serverId,
            serverName);
    setText(m_pTextAlliance, texts.allianceId.empty() ? m_allianceTextId : texts.allianceId, texts.allianceText,
            entry.serverId, serverName);
    // Runs after the texts are set, because it works on the text each control now holds.
    runShowLongTextAction(m_pTextName);
    runShowLongTextAction(m_pTextAlliance);
    setText(m_pTextAtknum, m_valueTextId, entry.value);

    // The cell keeps its own copy, so a later tap does not depend on the caller's entry still
    // existing.
    m_entry = entry;
    m_rankType = rankType;
}

// A row whose id equals the player's own does nothing. Otherwise the stored ranking type decides
// whether the id is requested as a league or as a player, and a player request also carries the
// server id.
void RankCell::onRankCellClicked()
{
    const PlayerUser* const player = GetMainPlayer();
    if (player && static_cast<uint64_t>(player->getJovID()) == m_entry.id)
        return;
    if (isLeagueRanking(m_rankType))
        LeagueDataManager::getInstance()->requestOtherLeague(m_entry.id);
    else
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(m_entry.id),
                                                     static_cast<unsigned>(m_entry.serverId));
}
