#include "UI/chat/ChatBLockCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/DelayCaller.h"
#include "config/display/CLordHeadConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/AttributeFormatting.h"
#include "data/chat/ChatManager.h"
#include "data/player/CUserManager.h"

using namespace engine;

namespace {

constexpr float kTipSeconds = 2.0f;
/// The unblocking runs after the tap has ended, so that the row is never removed inside its own handler.
constexpr int kUnblockDelayMs = 1;

void unblock(uint64_t playerId, const std::string& name, const ChatBLockCell::UnblockCallback& onUnblocked)
{
    CSystemTip::closeUI(false);
    const SSString message = tableText("tid_chat_main_screen_cancel", name);
    CSystemTip::show({.imagePath = nullptr, .firstLine = nullptr, .secondLine = &message, .duration = kTipSeconds});
    ChatManager::getInstance()->deleteBlock(playerId);
    if (onUnblocked)
        onUnblocked(playerId);
}

} // namespace

ChatBLockCell* ChatBLockCell::create(uint64_t playerId, UnblockCallback onUnblocked)
{
    // The layout's own pass finds no block for id 0 and leaves the row as it is.
    ChatBLockCell* const cell = createFromFile<ChatBLockCell>("ui/chat_talkinfo_shields_cell.csb");
    cell->m_playerId = playerId;
    cell->m_onUnblocked = std::move(onUnblocked);
    cell->initController();
    return cell;
}

void ChatBLockCell::initController()
{
    const Finder find = finder();
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pTextName, "m_pTextName");
    find(m_pTextNum, "m_pTextNum");
    find(m_pButtonSure, "m_pButtonSure");
    find(m_pImageFlag, "m_pImageFlag");

    const BlockInfo* const block = ChatManager::getInstance()->getBLock(m_playerId);
    if (!block)
        return;

    // The button's title and its note hold text ids in the layout.
    fillText(m_pButtonSure);
    fillText(find.get<Text>("m_pTxtButtonSure"));

    if (const char* const flag = LeagueConfigManager::singleton()->getFlagIconPath(block->leagueFlag))
        setImageTexture(m_pImageFlag, flag);
    if (const LordHeadInfo* const head = CLordHeadConfig::singleton()->getHeadInfo(block->head))
        setImageTexture(m_pImageIcon, head->smallIcon);

    SSString shownName;
    if (!block->leagueName.empty())
        shownName = tableText("tid_chat_main_clanname", block->leagueName);
    shownName += block->name.c_str();
    setText(m_pTextName, "tid_chat_blacklist_name", shownName);
    const auto power = static_cast<uint32_t>(block->power);
    setText(m_pTextNum, "tid_chat_main_power", getFormatValue(AttributeNumber::BattlePower, power));

    m_name = block->name;
    if (m_pButtonSure)
        m_pButtonSure->onClick([this] { onClick(); });
    if (m_pImageIcon)
        m_pImageIcon->onClick([this] { onClickImage(); });
}

void ChatBLockCell::onClick()
{
    // The row may be gone by then: what the unblocking needs goes along.
    DelayCaller::callOnce([playerId = m_playerId, name = m_name,
                           onUnblocked = m_onUnblocked](int) { unblock(playerId, name, onUnblocked); },
                          kUnblockDelayMs);
}

void ChatBLockCell::onClickImage()
{
    CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(m_playerId), 0);
}
