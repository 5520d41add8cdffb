/*
 * Offers the rankings as panels and opens RankUI for the one tapped. bindController ties each
 * panel to its type and remembers the label's text id as that ranking's title. A tap sends the
 * request and opens the ranking without entries, and the reply opens it again with them. The
 * listener lasts from initData to onClose, so replies are handled only in between.
 */
#include "UI/role/RankEnterUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/role/RankRules.h"
#include "UI/role/RankShow.h"
#include "UI/role/RankUI.h"
#include "base/core/DataStream.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/rank.h"

using namespace engine;

namespace {

// Ties a ranking type to the label that gives its title and the panel that opens it. A new ranking
// needs a row in the table below and both controls in the layout.
struct Category {
    RankType type;
    const char* label;
    const char* panel;
};

// The last panel's name keeps its lower-case l: the layouts call it so.
constexpr Category kCategories[] = {
    {RankType::Hero, "m_pTextHero", "m_pPanelHero"},
    {RankType::Power, "m_pTextPower", "m_pPanelPower"},
    {RankType::Kill, "m_pTextKill", "m_pPanelKill"},
    {RankType::CityLevel, "m_pTextCitylv", "m_pPanelCitylv"},
    {RankType::LordLevel, "m_pTextLv", "m_pPanelLv"},
    {RankType::LeaguePower, "m_pTextLeaguepower", "m_pPanelLeaguepower"},
    {RankType::LeagueKill, "m_pTextLeaguekill", "m_pPanelLeaguekill"},
    {RankType::LeagueDonation, "m_pTextLeaguedonate", "m_pPanelLeaguedonate"},
    {RankType::WorldHero, "m_pTextWorldhero", "m_pPanelWorldhero"},
    {RankType::WorldPower, "m_pTextWorldpower", "m_pPanelWorldpower"},
    {RankType::WorldLeaguePower, "m_pTextWorldleaguepower", "m_pPanelWorldleaguepower"},
    {RankType::Expedition, "m_pTextAnabasis", "m_pPanelAnabasis"},
    {RankType::LeagueCall, "m_pTextLeaguecall", "m_pPanelleaguecall"},
};

// The data travels to RankUI in a stream, so it must be written before the call that opens the
// dialog.
void openRanking(const RankShow& show)
{
    Core::DataStream stream;
    writeRankShow(stream, show);
    RankUI::showUIWithStream(false, stream);
}

} // namespace

void RankEnterUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const Category& category : kCategories) {
        auto* label = find.optional<Text>(category.label);
        // The id is taken before fillText, which replaces the label's content with the finished
        // text.
        m_titleIds[static_cast<int>(category.type)] = savedTextId(label);
        fillText(label);
        onClick(category.panel, [this, type = category.type] { onPlaneClicked(static_cast<int>(type)); });
    }
    for (const char* heading : {"m_pTextTitle", "m_pTextType1", "m_pTextType2", "m_pTextType3"})
        fillText(find.optional<Text>(heading));
}

void RankEnterUI::initData()
{
    // Registered by message id, so the handler gets the raw frame and must parse it itself.
    MessageSubject::singleton()->registerListener(CMSG_RANK_INFO_RETURN::kId, this,
                                                  [this](const char* frame) { onCmsgRankInfoReturn(frame); });
}

void RankEnterUI::onClose()
{
    MessageSubject::singleton()->unregisterListener(this);
}

// A type without a stored title gives an empty string, and the lookup adds nothing to the map.
std::string RankEnterUI::titleIdOf(int rankType) const
{
    const auto found = m_titleIds.find(rankType);
    return found != m_titleIds.end() ? found->second : std::string();
}

void RankEnterUI::onPlaneClicked(int rankType)
{
    CMSG_RANK_INFO_REQUEST request;
    request.type = static_cast<RankType>(rankType);
    sendMessage(request);
    // Opens at once instead of waiting for the server. kRankNotReceived and the null entries mark
    // that no reply has come yet.
    openRanking({rankType, kRankNotReceived, titleIdOf(rankType), nullptr});
}

void RankEnterUI::onCmsgRankInfoReturn(const char* message)
{
    CMSG_RANK_INFO_RETURN reply;
    // A reply that cannot be read is dropped, and whatever ranking is open stays as it was.
    if (!reply.getData(message))
        return;
    const PlayerUser* const player = GetMainPlayer();
    // Without a main player the own id is 0.
    const uint64_t own = player ? static_cast<uint64_t>(player->getJovID()) : 0;
    int32_t ownPosition = reply.ownPosition;
    // Donations are put in order here, so the player's position is taken from the sorting as well.
    // Other rankings keep the reply's order and position.
    if (reply.type == RankType::LeagueDonation)
        ownPosition = sortDonations(reply.entries, own, ownPosition);
    const int type = static_cast<int>(reply.type);
    // The entries are passed by pointer into the local reply, which ends with this method.
    openRanking({type, ownPosition, titleIdOf(type), &reply.entries});
}
