/*
 * Shows one member's entry in the contribution ranking and turns its clicks into actions. Binding
 * looks up the widgets and saves their text ids; each fill then writes the figures into those
 * texts and chooses which images show. The fill also stores the member's id, which later clicks
 * read: the two arrow images report it to the owner's callback, the cell itself opens that
 * member's view.
 */
#include "UI/league/contribution/GuildContributionPlayer.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/member/LeagueViewMemberUI.h"
#include "base/Formatting.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr int kMedals = 3;
constexpr const char* kRankTextId = "rank_list_rank";
// Indexes into m_textIds, so the order must match the list that bindController assigns.
enum SavedText { kOffice, kContribution, kName, kLevel, kPower };

// False while there is no main player, so no row then counts as the player's own.
bool isOwn(uint64_t playerId)
{
    const PlayerUser* player = GetMainPlayer();
    return player && static_cast<uint64_t>(player->getJovID()) == playerId;
}

} // namespace

void GuildContributionPlayer::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageExpansion, "m_pImageExpansion");
    find(m_pImageCollapse, "m_pImageCollapse");
    find(m_pImgHi, "m_pImgHi");
    find(m_pImgMy, "m_pImgMy");
    // The widgets' names count from 1: m_medals[0] is m_pImg_1.
    for (int i = 0; i < kMedals; ++i)
        find(m_medals[static_cast<size_t>(i)], "m_pImg_" + std::to_string(i + 1));
    find(m_pImgCompetence, "m_pImgCompetence");
    find(m_pImageRanking, "m_pImageRanking");
    find(m_pPortrait, "cell_pImgPlayers");
    find(m_pTextOffice, "m_pTextOffice");
    find(m_pTextContribution, "m_pTextContribution");
    find(m_pName, "cell_pTextName");
    find(m_pTextHeroLv, "m_pTextHeroLv");
    find(m_pPower, "cell_pTextAtk_num");
    find(m_pBitmapFontLabel, "m_pBitmapFontLabel");
    m_textIds = {saveString(m_pTextOffice).AsStdString(), saveString(m_pTextContribution).AsStdString(),
                 saveString(m_pName).AsStdString(), saveString(m_pTextHeroLv).AsStdString(),
                 saveString(m_pPower).AsStdString()};
    // Each image shows in one state and asks for the other: the expansion image shows on an open
    // row, so its click closes it.
    if (m_pImageExpansion)
        m_pImageExpansion->onClick([this] { onShowExInfo(false); });
    if (m_pImageCollapse)
        m_pImageCollapse->onClick([this] { onShowExInfo(true); });
    onClick("Cell1", [this] { openMember(); });
}

void GuildContributionPlayer::setRankInfo(const GuildContributInfo& entry, int rank, GuildContributRankType type,
                                          GuildContributRankTimelimit period, bool open)
{
    const bool own = isOwn(entry.playerId);
    // Places 1 to 3 get a medal and the ranking image instead of a background and a number: rank 2
    // shows the second medal, rank 4 the number 4 on the own or the common background.
    safeVisible(m_pImgHi, !own && rank > kMedals);
    safeVisible(m_pImgMy, own && rank > kMedals);
    for (int i = 0; i < kMedals; ++i)
        safeVisible(m_medals[static_cast<size_t>(i)], rank == i + 1);
    // The detail row splits the combined figure into its parts, so the other rankings offer no
    // control for it.
    const bool comprehensive = type == kContributionComprehensive;
    safeVisible(m_pImageExpansion, comprehensive && open);
    safeVisible(m_pImageCollapse, comprehensive && !open);
    safeVisible(m_pImageRanking, rank <= kMedals);
    setImageTexture(m_pImageRanking, CClientGlobalConfig::singleton()->getRankBackgroundImage(rank));
    safeVisible(m_pBitmapFontLabel, rank > kMedals);
    if (rank > kMedals)
        setText(m_pBitmapFontLabel, kRankTextId, static_cast<int64_t>(rank));
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(entry.head))
        setImageTexture(m_pPortrait, head->smallIcon);
    setText(m_pTextHeroLv, m_textIds[kLevel], static_cast<int64_t>(entry.level));
    if (const auto* icon = LeagueConfigManager::singleton()->getPowerLvIcon(static_cast<uint32_t>(entry.rank)))
        setImageTexture(m_pImgCompetence, icon->icon);
    setText(m_pTextContribution, m_textIds[kContribution], SSString(FormateNumber(entry.figure(type, period))));
    setText(m_pPower, m_textIds[kPower], SSString(FormateNumber(entry.power)));
    setText(m_pName, m_textIds[kName], SSString(entry.name));
    runShowLongTextAction(m_pName);
    const DominionPlace* place = CDominionPlaceConfig::singleton()->getPlaceInfo(entry.dominionId, entry.placeId);
    // Without a known place there is no office to name, so the text is hidden.
    safeVisible(m_pTextOffice, place != nullptr);
    if (place && m_pTextOffice)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_textIds[kOffice], place->TID, m_pTextOffice);
    m_playerId = entry.playerId;
}

// The images switch at once; the callback comes last, since the owner may reload the table in it
// and fill this row again.
void GuildContributionPlayer::onShowExInfo(bool open)
{
    safeVisible(m_pImageExpansion, open);
    safeVisible(m_pImageCollapse, !open);
    if (m_callback)
        engine::callCopyOf(m_callback, m_playerId, open);
}

// The member is looked up at the click rather than kept from the fill, so a player the league no
// longer lists opens nothing; neither does the player's own row.
void GuildContributionPlayer::openMember() const
{
    if (isOwn(m_playerId))
        return;
    LeagueDataManager* const league = LeagueDataManager::getInstance();
    if (const SLeagueMemberSynInfo* member = league->getMember(m_playerId))
        LeagueViewMemberUI::showUI(false, {.member = *member, .leagueId = league->getLeagueId()});
}
