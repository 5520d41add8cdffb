/*
 * Builds an event's picture and name plate from two layouts, fills them from the event's
 * configuration row, and answers a tap with a message box. For the test account the tap also
 * produces made-up battles and passes them to the callback set through setShowBattles.
 */
#include "map/server/CServerMapEvent.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "base/OperatorSettings.h"
#include "config/map/CServerMapConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/serverMap.h"

#include <string>

namespace {

/// The land battles that the test account sees when it taps an event: server i attacks the player's server for
/// i + 60 seconds, for a hundred servers.
CMSG_SYNC_LAND_BATTLE testBattles()
{
    // Total and remaining time are equal, so each battle is at its very start: server 1 has 61 of
    // 61 seconds left, server 100 has 160 of 160.
    CMSG_SYNC_LAND_BATTLE message;
    message.type = 1;
    for (int server = 1; server <= 100; ++server) {
        const auto seconds = static_cast<uint16_t>(server + 60);
        message.battles.push_back({server, seconds, seconds});
    }
    return message;
}

// An empty setting matches nobody. The comparison is made on text, so a setting with leading zeros
// or spaces does not match the number.
bool isTestAccount(const PlayerUser& player)
{
    const std::string account = OperatorSettings::singleton().get(OperatorSettings::kTestAccountId);
    return !account.empty() && account == std::to_string(player.getJovID());
}

} // namespace

// The result of the fill is not passed on: an event without a row still yields a building, with
// the layout's own picture.
CServerMapEvent* CServerMapEvent::create(int eventId)
{
    auto* event = createFromFile<CServerMapEvent>("ui/map_server_build_1.csb");
    event->refreshUI(eventId);
    return event;
}

void CServerMapEvent::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgBuilding, "m_pImgBuilding");
    onClick("m_pImgBuilding", [this] { onClickEvent(); });
    // The server buildings use the same layout file; these three parts belong to them and have no
    // use on an event.
    for (const char* hidden : {"m_pBtnRenamed", "m_pBtnBanner", "m_pFileNode_effice"})
        safeVisible(find.get(hidden), false);
    engine::Node* hanging = find.get("m_pHanging");
    engine::Node* plate = m_plate.Read("ui/map_server_build_3.csb");
    if (!hanging || !plate)
        return;
    hanging->addChild(plate);
    // The plate is a layout of its own, so its name label is looked up with a finder over the
    // plate.
    const Finder findOnPlate(m_plate);
    findOnPlate(m_pTextName, "m_pTextName");
}

int CServerMapEvent::refreshUI(int eventId)
{
    const ServerEventConfig* row = CServerMapConfigManager::singleton()->getEventConfig(eventId);
    if (!row)
        return 0;
    setImageTexture(m_pImgBuilding, row->icon);
    setText(m_pTextName, row->tid);
    return 1;
}

void CServerMapEvent::onClickEvent()
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const TextInfo content = texts.getConfig("server_event_close");
    const TextInfo button = texts.getConfig("ui_msg_btn_confirm");
    // The box parameters point at the two local texts, which live only until this method returns.
    ConfirmParam box;
    box.content = &content;
    box.buttonText = &button;
    CMessageBoxMgr::singleton()->showConfirm(box, nullptr);

    const PlayerUser* player = GetMainPlayer();
    if (player && m_showBattles && isTestAccount(*player))
        engine::callCopyOf(m_showBattles, testBattles());
}
