/*
 * Runs the league's management menu: it offers entries according to the player's permissions,
 * opens rankings and carries out leaving the league. bindController wires the fixed buttons, while
 * initData gives the settings and banner buttons handlers that match the current permissions, and
 * runs again when the league's attributes or members change. A ranking takes a round trip: the
 * request goes out, the reply comes back through MessageSubject to onRankInfo, and leagueRankShow
 * prepares its places for RankUI.
 */
#include "UI/league/LeagueManageUI.h"

#include "Engine/widgets/Widget.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueFlagChangeUI.h"
#include "UI/league/LeagueInfoChangeUI.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/contribution/GuildContributionRankUI.h"
#include "UI/role/RankRules.h"
#include "UI/role/RankShow.h"
#include "UI/role/RankUI.h"
#include "base/core/DataStream.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>

using namespace engine;

namespace {

/// The permissions of which any one opens the settings.
constexpr ELeagueQualityType kSettingsPermissions[] = {
    ELeagueQualityType::EditDeclaration, ELeagueQualityType::SetRecruitment, ELeagueQualityType::ChangeName,
    ELeagueQualityType::ChangeShortName, ELeagueQualityType::ChangeLanguage};

uint64_t ownId()
{
    return static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

void openRanking(int32_t type, int32_t ownPosition, const std::string& titleId, const std::vector<RankInfo>* places)
{
    // RankUI takes its input as a stream here, so the ranking is written into one first. places
    // may be null, as it is while a reply is still awaited.
    Core::DataStream stream;
    writeRankShow(stream, {type, ownPosition, titleId, places});
    RankUI::showUIWithStream(false, stream);
}

} // namespace

LeagueRankShow leagueRankShow(const CMSG_RANK_INFO_RETURN& message, uint64_t playerId)
{
    LeagueRankShow show;
    show.places = message.entries;
    show.ownPosition = message.ownPosition;
    // Only donations are sorted, on the copy in show, and the player's place is worked out anew
    // because the sorting can move it. Other types keep the server's order, its position and the
    // default title.
    if (message.type == RankType::LeagueDonation) {
        show.ownPosition = sortDonations(show.places, playerId, show.ownPosition);
        show.titleId = "rank_info_btn_leaguedonate";
    }
    return show;
}

LeagueManageUI::LeagueManageUI() = default;

LeagueManageUI::~LeagueManageUI()
{
    // Both registrations refer to this object, so they end before it does.
    LeagueDataManager::singleton()->unregisterListener(this);
    MessageSubject::singleton()->unregisterListener(this);
}

void LeagueManageUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    initBaseInfoUI(find, onClick);
    for (const char* caption : {"m_pTextInfo", "m_pTextSet", "m_pTextBanner", "m_pTextRanking", "m_pTextInformation",
                                "m_pTextContribution", "m_pTextExit"})
        find.get<Node>(caption);
    // These two are kept as members instead of going into kTaps, because their handlers depend on
    // permissions and are set in initData.
    find(m_pBtnSet, "m_pBtnSet");
    find(m_pImageSet, "m_pImageSet");
    find(m_pBtnBanner, "m_pBtnBanner");
    find(m_pImageBtnBanner, "m_pImageBtnBanner");
    static constexpr Tap<LeagueManageUI> kTaps[] = {
        {"m_pBtnRanking", &LeagueManageUI::onClickRanking},
        {"m_pBtnInformation", &LeagueManageUI::onClickInformation},
        {"m_pBtnContribution", &LeagueManageUI::onClickContribution},
        {"m_pBtnExit", &LeagueManageUI::onClickExit},
    };
    bindTaps(onClick, this, kTaps);
}

void LeagueManageUI::initControls()
{
    MessageSubject::singleton()->registerListener(this, &LeagueManageUI::onRankInfo);
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        switch (event) {
        case LeagueDataManager::eEvent::Left:
            close();
            break;
        case LeagueDataManager::eEvent::AttributeChanged:
        // A change of members can change the player's own rank and with it the permissions, so
        // both events set the buttons up again.
        case LeagueDataManager::eEvent::MembersChanged:
            initData();
            break;
        default:
            break;
        }
    });
}

void LeagueManageUI::initData()
{
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    const bool settings = std::any_of(std::begin(kSettingsPermissions), std::end(kSettingsPermissions),
                                      [&](ELeagueQualityType permission) { return manager.hasPermission(permission); });
    const auto refuse = [] { CSystemTip::showTid("guild_insufficient_authority_tips"); };
    // Without the permission the button still answers, but with a tip. The std::function
    // conversion gives both branches one type.
    if (m_pBtnSet)
        m_pBtnSet->onClick(settings ? std::function<void()>([] { LeagueInfoChangeUI::showUI(false); }) : refuse);
    safeVisible(m_pImageSet, settings);
    const bool banner = manager.hasPermission(ELeagueQualityType::ChangeFlag);
    if (m_pBtnBanner)
        m_pBtnBanner->onClick(banner ? std::function<void()>([] { LeagueFlagChangeUI::showUI(false); }) : refuse);
    safeVisible(m_pImageBtnBanner, banner);
    if (manager.getLeagueId() != 0)
        setLeagueInfo(manager.getLeagueInfo());
}

void LeagueManageUI::onClickRanking()
{
    // The ranking opens at once with no places and position -1; onRankInfo opens it again with the
    // data when the reply arrives.
    CMSG_RANK_INFO_REQUEST request;
    request.type = RankType::LeaguePower;
    sendMessage(request);
    openRanking(static_cast<int32_t>(RankType::LeaguePower), -1, "rank_info_btn_leaguepower", nullptr);
}

void LeagueManageUI::onClickInformation()
{
    LeagueInfoUI::showUI(false, {.league = LeagueDataManager::singleton()->getLeagueInfo()});
}

void LeagueManageUI::onClickContribution()
{
    GuildContributionRankUI::showUI(false);
}

void LeagueManageUI::onClickExit()
{
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    const uint64_t me = ownId();
    const char* question = "msg_guild_quitguild";
    if (manager.getLeagueInfo().leaderId == me) {
        const auto& members = manager.getAllMembers();
        // Only others ranked above applicant hold the leader back: a leader with two applicants
        // may go on to the question, a leader with one other member may not.
        const bool othersRemain = std::any_of(members.begin(), members.end(), [me](const auto& entry) {
            return entry.first != me && entry.second.rank > kLeagueRankApplicant;
        });
        if (othersRemain) {
            CSystemTip::showTid("msg_guild_bossquit_no");
            return;
        }
        question = "msg_guild_bossquit";
    }
    ConfirmParam param;
    param.content = &TextConfigManager::singleton()->getConfig(question);
    // The callback captures nothing and fetches the singletons again, so it does not need this
    // menu to be still open when the player answers.
    CMessageBoxMgr::singleton()->showConfirm(param, [](const eMessageBoxEvent& result) {
        if (result != eMessageBoxEvent::Confirm)
            return;
        LeagueDataManager::singleton()->doExit();
        UIManager::singleton()->closeAllAutoCloseDialog(false);
    });
}

void LeagueManageUI::onRankInfo(const CMSG_RANK_INFO_RETURN& message)
{
    // show is a named local because openRanking receives a pointer to its places, which must stay
    // valid through the call.
    const LeagueRankShow show = leagueRankShow(message, ownId());
    openRanking(static_cast<int32_t>(message.type), show.ownPosition, show.titleId, &show.places);
}
