/*
 * Carries out one share when its cell is tapped. The writer produces the text for the cell's
 * channel, and the channel then decides how it goes out. World and league messages pass through
 * shareInPublic, which checks and starts the cool-down; a message to the last contact has none
 * here. Each cell holds its own copy of the share, so it does not read the pop-up's.
 */
#include "UI/dominion/DominionShareCellUI.h"

#include "Engine/widgets/Text.h"
#include "UI/dominion/news/DominionInfomationUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/league/LeagueDataManager.h"

namespace {

constexpr int kMailTip = 1;
constexpr float kTipSeconds = 2.0f;

void showTip(const TextInfo& text)
{
    CSystemTip::show({.imagePath = nullptr, .firstLine = nullptr, .secondLine = &text.text, .duration = kTipSeconds});
}

/// Loads a text-table entry with its "{1}" filled.
template <class... Values>
TextInfo filledEntry(const std::string& textId, const Values&... values)
{
    // The placeholder is filled in a copy, so the table's entry keeps its "{1}" for the next call.
    TextInfo entry = TextConfigManager::singleton()->getConfig(textId);
    entry.text = entry.filled(values...);
    return entry;
}

} // namespace

DominionShareCellUI* DominionShareCellUI::createCell()
{
    return createFromFile<DominionShareCellUI>("ui/alliance_standings_share_cell.csb");
}

void DominionShareCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextPlayers, "m_pTextPlayers");
    onClick("m_pBtnShare_Players", [this] { onClickShare(); });
}

void DominionShareCellUI::initData(const char* channelTextId, const std::string& contactName, MyEnumShareType type,
                                   const Stu_DominionInfomationShareUI_Info& info)
{
    m_info = info;
    m_type = type;
    const SSString channel = tableText(channelTextId ? channelTextId : "", contactName);
    if (m_pTextPlayers) {
        fillText(m_pTextPlayers, channel);
        runShowLongTextAction(m_pTextPlayers);
    }
}

void DominionShareCellUI::onClickShare()
{
    std::string content;
    if (m_info.write)
        m_info.write(m_type, content);
    // The writer has already sent the message, so no second one goes out; the pop-ups stay open on
    // this path.
    if (m_info.kind != 0)
        return;

    switch (m_type) {
    case MyEnumShareType::World:
        shareInPublic(ChatChannel::World, content);
        break;
    case MyEnumShareType::League:
        // Asked again at the tap, since the player may have left the league after the list was
        // filled. The return skips the closing below.
        if (!LeagueDataManager::singleton()->isSelfInLeague()) {
            showTip(TextConfigManager::singleton()->getConfig("tid_chat_share_place_fail"));
            return;
        }
        shareInPublic(ChatChannel::League, content);
        break;
    case MyEnumShareType::LastContact:
        if (const ContactInfo* const contact = ChatManager::getInstance()->getLastPersonInfo()) {
            // The name is still needed for the tip after the send, so it is copied and does not
            // depend on the manager keeping the same contact.
            const ContactInfo to = *contact;
            ChatManager::getInstance()->sendChatMessage(ChatChannel::Personal, "", to.playerId, to.serverId, content);
            m_tip = filledEntry(m_info.mode == kMailTip ? "tid_chat_share_mail_player" : "tid_chat_share_place_player",
                                to.name);
            showShareSuccessTip();
        }
        break;
    case MyEnumShareType::None:
        break;
    }
    // This cell goes with its pop-up: nothing below may touch it.
    DominionInfomationUI::closeUI(false);
    DominionInfomationShareUI::closeUI(false);
}

// The caller is not told whether the cool-down held the message back, so onClickShare closes the
// pop-ups either way.
void DominionShareCellUI::shareInPublic(ChatChannel channel, const std::string& content)
{
    DominionInfomationManager* const news = DominionInfomationManager::singleton();
    const int left = news->getTalkLeftTime(channel);
    if (left >= 1) {
        showTimeLeftTip(left);
        return;
    }
    ChatManager::getInstance()->sendChatMessage(channel, "", 0, 0, content);
    // The cool-down starts only after a send; a refused tap does not prolong it.
    news->setSpeekTimeLimit(channel);
    m_tip = filledEntry(m_info.mode == kMailTip ? "tid_chat_share_mail_ok" : "tid_chat_share_place_ok");
    showShareSuccessTip();
}

void DominionShareCellUI::showShareSuccessTip()
{
    showTip(m_tip);
}

void DominionShareCellUI::showTimeLeftTip(int seconds)
{
    showTip(filledEntry("speak_interva_tips", seconds));
}
