/*
 * Builds and runs one message row of a chat list: it picks a layout, fills it from a ChatHistory,
 * sizes the bubble to the text and answers taps. create binds the widgets and records the sizes of
 * the layout. initData then copies the message into the row and calls the display steps in a fixed
 * order, since the contact, the name's width and the click action feed later ones. m_clickAction
 * divides the behaviour: with it a tap runs a share or map action, without it a press leads to the
 * menu or a conversation.
 */
#include "UI/chat/ChatCell_Global.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/text/BBRichText.h"
#include "UI/framework/touch/TouchDistance.h"
#include "app/screens/CLoadingCtrl.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/display/CLordHeadConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/shop/CVipCfg.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareReader.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/ChatHistory.h"

#include <algorithm>
#include <cstdio>
#include <regex>

using namespace engine;

namespace {

constexpr const char* kOtherRow = "ui/chat_talk_3.csb";
constexpr const char* kOtherVipRow = "ui/chat_talk_4.csb";
constexpr const char* kOwnRow = "ui/chat_talk_5.csb";
constexpr const char* kOwnVipRow = "ui/chat_talk_6.csb";

/// The rich text of the bubble, found again by this tag when the text changes.
constexpr int kRichTextTag = -944890226;
constexpr int kVipBadgeTag = 1154815;
constexpr uint64_t kLongPressMs = 2000;
/// The map's edge: a larger coordinate is no position.
constexpr unsigned kMostCoordinate = 1200;
constexpr int kPrivateChat = 1;
constexpr int kReopenChatMs = 10;

uint64_t ownId()
{
    const PlayerUser* const player = GetMainPlayer();
    return player ? static_cast<uint64_t>(player->getJovID()) : 0;
}

bool isOwn(const ChatHistory& message)
{
    return message.un64SenderId == ownId();
}

bool withinMap(int x, int y)
{
    // The cast turns a negative number into a huge one, so one comparison tests both ends: -1
    // becomes 4294967295 and fails, 0 and 1200 pass, 1201 fails.
    return static_cast<unsigned>(x) <= kMostCoordinate && static_cast<unsigned>(y) <= kMostCoordinate;
}

std::string placeText(int kingdom, int x, int y)
{
    return tableText("tid_chat_share_place_chat", kingdom, x, y).AsStdString();
}

Vec2 textTopLeft(const Node& text)
{
    // Works out the top left corner from position and anchor, with y growing upwards: a 200 by 40
    // box at (100, 20) with anchor (0.5, 0.5) gives (0, 40).
    const Size size = text.getContentSize();
    const Vec2 anchor = text.getAnchorPoint();
    return text.getPosition() + Vec2(-anchor.x * size.width, (1 - anchor.y) * size.height);
}

void closeChatDialogs()
{
    ChatMainUI::closeUI(false);
    ChatTwoPersonUI::closeUI(false);
}

} // namespace

const char* getpath(const ChatHistory& message)
{
    const bool vip = message.cVipLevel != 0;
    if (isOwn(message))
        return vip ? kOwnVipRow : kOwnRow;
    return vip ? kOtherVipRow : kOtherRow;
}

bool modifyString(const std::string& content, std::string& prefix, std::string& place, std::string& suffix,
                  int& kingdom, int& x, int& y)
{
    static const std::regex kThree(R"(\d+,\d+,\d+)");
    static const std::regex kTwo(R"(\d+,\d+)");
    std::smatch match;
    // Three numbers are tried before two, because the shorter pattern also matches inside the
    // longer: "3,100,200" would be read as x 3, y 100. Here it gives kingdom 3, x 100, y 200.
    if (std::regex_search(content, match, kThree)) {
        place = match.str();
        prefix = match.prefix();
        suffix = match.suffix();
        std::sscanf(place.c_str(), "%d,%d,%d", &kingdom, &x, &y);
        if (withinMap(x, y)) {
            place = placeText(kingdom, x, y);
            return true;
        }
    }
    // Reached without three numbers, or when they lie off the map. Only the first pair in the text
    // is looked at: "5,1500 or 10,20" gives false, since 1500 is over 1200. The out parameters are
    // written before the range test, so they mean nothing unless the result is true.
    if (!std::regex_search(content, match, kTwo))
        return false;
    place = match.str();
    prefix = match.prefix();
    suffix = match.suffix();
    const PlayerUser* const player = GetMainPlayer();
    kingdom = player ? player->getServerId() : 0;
    std::sscanf(place.c_str(), "%d,%d", &x, &y);
    if (!withinMap(x, y))
        return false;
    place = placeText(kingdom, x, y);
    return true;
}

void showVipBadge(Node* holder, int level)
{
    // The tag marks a holder that already has its badge; a further call leaves that badge and its
    // level as they are.
    if (!holder || holder->getChildByTag(kVipBadgeTag))
        return;
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(level);
    if (!row)
        return;
    IEffect* const effect = IEffect::createFromID(row->Effect, holder, nullptr, nullptr);
    if (!effect)
        return;
    effect->setTag(kVipBadgeTag);
    if (auto* const text = effect->findController<Text>("m_pTextVip"))
        setText(text, row->Txt, level);
}

ChatCell_Global::~ChatCell_Global() = default;

ChatCell_Global* ChatCell_Global::create(const ChatHistory& message)
{
    return createRow<ChatCell_Global>(getpath(message));
}

void ChatCell_Global::initController()
{
    m_pImageRed = findController<ImageView>("m_pImageRed");
    m_pNodeOffice = findController<Node>("m_pNodeOffice");
    m_pImageOfficeBack = findController<ImageView>("m_pImageOfficeBack");
    m_pImageOffice = findController<ImageView>("m_pImageOffice");
    m_pImageIcon = findController<ImageView>("m_pImageIcon");
    m_pTextNum = findController<Text>("m_pTextNum");
    m_pTextName = findController<Text>("m_pTextName");
    m_pTextDate = findController<Text>("m_pTextDate");
    m_pTextInput = findController<Text>("m_pTextInput");
    m_pButtonDel = findController<Button>("m_pButtonDel");
    m_pImageBg = findController<ImageView>("m_pImageBg");
    m_pImageBg_1 = findController<ImageView>("m_pImageBg_1");
    m_pNodeVip = findController<Node>("m_pNodeVip");
    m_pNodeCell = findController<Node>("m_pNodeCell");
    m_pImageArrow = findController<ImageView>("m_pImageArrow");
    m_pImaTranslate = findController<ImageView>("m_pImaTranslate");
    m_pImaOrigin = findController<ImageView>("m_pImaOrigin");

    // Mirrors the rank plate by negating its scale. The test for a positive scale keeps a second
    // call from turning it back; the plate stays hidden until initData finds a rank icon.
    if (m_pImageOfficeBack && m_pImageOfficeBack->getScaleX() > 0) {
        m_pImageOfficeBack->setScaleX(-m_pImageOfficeBack->getScaleX());
        m_pImageOfficeBack->setVisible(false);
    }
    if (m_pImageOffice)
        m_pImageOffice->setPictureMode(PictureMode::Natural);

    if (m_pTextName)
        m_nameSize = m_pTextName->getContentSize();
    safeVisible(m_pImageRed, false);
    safeVisible(m_pButtonDel, false);
    // m_bgSize, m_inputSize and m_cellSize keep the extents of the untouched layout, with 30 taken
    // off the bubble's width. initTextAndResize measures from them and not from the current
    // widgets, so showing a text and its translation in turn does not let the row grow each time.
    if (m_pImageBg) {
        m_bgSize = m_pImageBg->getContentSize();
        m_bgSize.width -= 30;
    }
    if (m_pTextInput) {
        m_inputSize = m_pTextInput->getContentSize();
        m_pTextInput->setFixedArea(true);
    }
    if (Node* const root = getRootNode())
        m_cellSize = root->getContentSize();

    for (ImageView* const background : {m_pImageBg, m_pImageBg_1}) {
        if (!background)
            continue;
        background->setTouchEnabled(true);
        background->setTouchCallback([this](Widget* sender, TouchPhase phase) { onClickBackground(sender, phase); });
    }
    if (auto* const translate = findController<Widget>("m_pButtonIcon"))
        translate->onClick([this] { clickTranslate(); });
    bindIconClick();
}

void ChatCell_Global::bindIconClick()
{
    if (m_pImageIcon)
        m_pImageIcon->onClick([this] { clickHeadIcon(); });
}

void ChatCell_Global::initData(const ChatHistory& message)
{
    // The contact of an own message is the receiver, otherwise the sender. saveData needs this
    // value to set m_isSelf, so it comes first; afterwards an own message outside the personal
    // channel loses its contact, which keeps a tap on it from opening a conversation.
    const bool own = isOwn(message);
    m_contactId = own ? message.un64ReceiverId : message.un64SenderId;
    saveData(message);
    if (m_channel != ChatChannel::Personal && own)
        m_contactId = 0;

    // The rank plate belongs to the league channel. Without a member or an icon for the rank, the
    // holder shrinks to width 0, so that it takes up no width in the row.
    if (m_pNodeOffice && m_pImageOfficeBack && m_pImageOffice && m_channel == ChatChannel::League) {
        const SLeagueMemberSynInfo* const member = LeagueDataManager::singleton()->getMember(message.un64SenderId);
        const auto* const icon = member ? LeagueConfigManager::singleton()->getPowerLvIcon(member->rank) : nullptr;
        Size holder = m_pNodeOffice->getContentSize();
        if (icon) {
            setImageTexture(m_pImageOffice, icon->icon);
            m_pImageOfficeBack->setVisible(true);
            holder.width = m_pImageOfficeBack->getContentSize().width;
        } else {
            holder.width = 0;
            m_pImageOfficeBack->setVisible(false);
        }
        m_pNodeOffice->setContentSize(holder);
    }

    initBackGround();
    if (m_pImageIcon) {
        if (const LordHeadInfo* const head = CLordHeadConfig::singleton()->getHeadInfo(message.cHead))
            setImageTexture(m_pImageIcon, head->smallIcon);
    }
    if (m_pTextName)
        initName(message);
    initTimeString(message);

    // The peer's line in a conversation bears the VIP level that his contact holds now; the player's own lines
    // bear his own, which they carry, and never the peer's.
    int vipLevel = message.cVipLevel;
    if (m_contactId != 0 && !isOwn(message)) {
        if (const ContactInfo* const contact = ChatManager::getInstance()->getContactInfo(m_contactId))
            vipLevel = contact->vipLevel;
    }
    showVipBadge(m_pNodeVip, vipLevel);

    ChatManager* const chat = ChatManager::getInstance();
    if (chat->isTranslated(message.un64Id) &&
        chat->getTranlateString(message.un64Id, message.unLanguage, message.strContent, m_translateContent))
        showTranslateContent(m_translateContent);
    else
        showOwnContent();
    // Comes after the text, because showOwnContent can add a click action for a map position and
    // can show the translate icon, which initArrow hides again on a share.
    initArrow();
    initHead(message);
}

void ChatCell_Global::saveData(const ChatHistory& message)
{
    m_content = message.strContent;
    const uint64_t self = ownId();
    if (m_contactId == 0 || m_contactId == self || message.un64SenderId == self)
        m_isSelf = true;
    m_serverId = message.sFromServerId;
    m_hasLeague = !message.strLeagueName.empty();
    m_messageId = message.un64Id;
    m_leagueName = message.strLeagueName;
    m_senderName = message.strName;
    m_vipLevel = message.cVipLevel;
    m_head = message.cHead;
    m_language = message.unLanguage;
    m_extend = message.strExtend;
    m_channel = message.eChannel;
    m_senderId = message.un64SenderId;
    initEventCall();
}

void ChatCell_Global::initEventCall()
{
    if (!m_extend.empty()) {
        engine::Color colour;
        m_clickAction = createFunctionFromJson(m_channel, m_messageId, m_extend, m_textInfo, m_shareType, colour, this);
        // The reader has filled the share's text; a "{1}" that a name brought in stays as it was written.
        m_textIsPlayers = true;
    } else {
        m_textInfo = TextConfigManager::singleton()->getConfig("tid_chat_main_text");
        m_textIsPlayers = false;
    }
}

void ChatCell_Global::initBackGround()
{
    const bool action = hasClickAction();
    safeVisible(m_pImageBg_1, action);
    safeVisible(m_pImageBg, !action);
}

void ChatCell_Global::showName(const std::string& name, const std::string& leagueName)
{
    SSString label(name);
    if (!leagueName.empty())
        label = tableText("tid_chat_main_clanname", leagueName) + label;
    setText(m_pTextName, "tid_chat_main_playname", label);
    layOut(m_pTextName);
    runShowLongTextAction(m_pTextName);
}

void ChatCell_Global::initName(const ChatHistory& message)
{
    showName(message.strName, message.strLeagueName);
    // The measured width counts only when it is smaller: with a label 200 wide, a name of 120
    // gives 120, while one of 260 leaves 200.
    const Size rendered = m_pTextName->getRenderedSize();
    if (rendered.width < m_nameSize.width)
        m_nameSize = rendered;
}

void ChatCell_Global::initTimeString(const ChatHistory& message)
{
    setText(m_pTextDate, "tid_chat_main_time", FormateDateFromNow(message.tSendTime));
}

bool ChatCell_Global::modifyPositionString(const std::string& content, std::string& prefix, std::string& place,
                                           std::string& suffix, int& kingdom, int& x, int& y)
{
    return modifyString(content, prefix, place, suffix, kingdom, x, y);
}

void ChatCell_Global::showOwnContent()
{
    m_isTranslateContent = false;
    if (hasClickAction()) {
        safeVisible(m_pImaOrigin, false);
        safeVisible(m_pImaTranslate, false);
    } else {
        m_textInfo.text = BBRichText::escape(m_content);
        m_textIsPlayers = true;
    }
    std::string prefix;
    std::string place;
    std::string suffix;
    int kingdom = 0;
    int x = 0;
    int y = 0;
    // The position is set in yellow and the tag after it brings back the normal colour: for 255,
    // 240, 200 it reads "[color #FFF0C8]". The player's words are escaped piece by piece before
    // the tags are put between them, as escaping the whole would spoil the tags.
    if (modifyPositionString(m_content, prefix, place, suffix, kingdom, x, y) && withinMap(x, y)) {
        const Color plain = TextConfigManager::singleton()->getConfig("tid_chat_main_text").color;
        char tag[32];
        std::snprintf(tag, sizeof tag, "[color #%02X%02X%02X]", plain.r, plain.g, plain.b);
        m_textInfo.text = BBRichText::escape(prefix) + "[color yellow]" + place + tag + BBRichText::escape(suffix);
        m_textIsPlayers = true;
        // The action holds the numbers by value and no pointer to the row, so it works when the
        // row is gone. It takes the place of any earlier one.
        m_clickAction = [kingdom, x, y] {
            RurerevMap::getInstance()->focusFromUI(kingdom, static_cast<float>(x), static_cast<float>(y), true);
        };
    }
    initTextAndResize(m_content);
    safeVisible(m_pImaOrigin, false);
    safeVisible(m_pImaTranslate, true);
    if (m_isSelf)
        safeVisible(m_pImaTranslate, false);
}

void ChatCell_Global::showTranslateContent(const std::string& translation)
{
    if (m_pLoadingCtrl)
        m_pLoadingCtrl->setVisible(false);
    m_translateContent = translation;
    m_isTranslateContent = true;
    if (!hasClickAction()) {
        m_textInfo.text = BBRichText::escape(translation);
        m_textIsPlayers = true;
    }
    initTextAndResize(m_translateContent);
    safeVisible(m_pImaOrigin, true);
    safeVisible(m_pImaTranslate, false);
    if (hasClickAction()) {
        safeVisible(m_pImaOrigin, false);
        safeVisible(m_pImaTranslate, false);
    }
}

void ChatCell_Global::initLoadingCtrl()
{
    if (m_pLoadingCtrl || !m_pImaTranslate)
        return;
    m_pLoadingCtrl = CLoadingCtrl::create();
    m_pLoadingCtrl->setScale(0.5f);
    const Size size = m_pImaTranslate->getContentSize();
    m_pLoadingCtrl->setPosition(size.width / 2, size.height / 2);
    m_pImaTranslate->addChild(m_pLoadingCtrl);
}

void ChatCell_Global::setLoadingCtrlVisible(bool visible)
{
    initLoadingCtrl();
    if (m_pLoadingCtrl)
        m_pLoadingCtrl->setVisible(visible);
}

void ChatCell_Global::clickTranslate()
{
    if (m_isSelf)
        return;
    // There are three outcomes: a translated row goes back to the original, a translation at hand
    // is shown, and otherwise a loading mark stays up until showTranslateContent hides it.
    if (m_isTranslateContent)
        showOwnContent();
    else if (ChatManager::getInstance()->getTranlateString(m_messageId, m_language, m_content, m_translateContent))
        showTranslateContent(m_translateContent);
    else
        setLoadingCtrlVisible(true);
    if (ChatMainUI* const main = ChatMainUI::_getDialog())
        main->refreshListView();
    if (ChatTwoPersonUI* const conversation = ChatTwoPersonUI::_getDialog())
        conversation->refreshListView();
}

void ChatCell_Global::initTextAndResize(const std::string& text)
{
    if (!m_pTextInput)
        return;
    // The least width of the bubble is the wider of name and date plus 30, but at most m_bgSize:
    // name 120, date 90 and background 400 give 150. Own rows leave the name out and get 120.
    // Lines wrap at 385, 15 short of the background.
    const float dateWidth = m_pTextDate && m_pTextDate->isVisible() ? m_pTextDate->getContentSize().width : 0;
    const int dateW = static_cast<int>(dateWidth);
    const int nameW = m_isSelf ? 0 : static_cast<int>(m_nameSize.width);
    const int minW = static_cast<int>(std::min(static_cast<float>(std::max(nameW, dateW) + 30), m_bgSize.width));
    const float wrapW = m_bgSize.width - 15;

    // The layout's text widget stays as an empty placeholder of fixed size; the visible text is a
    // rich text in the same parent. An earlier one is removed first, or the original and its
    // translation would lie on top of each other.
    m_pTextInput->setString("");
    Node* const parent = m_pTextInput->getParent();
    // The rich text sets its lines from its top, which stands where the placeholder's box begins.
    Vec2 position = textTopLeft(*m_pTextInput);
    if (Node* const earlier = parent ? parent->getChildByTag(kRichTextTag) : nullptr) {
        position = earlier->getPosition();
        earlier->removeFromParent();
    }

    BBRichText* const rich = BBRichText::create();
    rich->setAnchorPoint({0, 1});
    rich->setPosition(position);
    if (m_textInfo.fontSize > 0)
        rich->setFontSize(m_textInfo.fontSize);
    if (!m_textInfo.fontFile.empty())
        rich->setFontName(m_textInfo.fontFile.AsStdString());
    rich->setFontColor(m_textInfo.color);
    // A text that a player wrote is shown as it stands: a "{1}" in it is no placeholder.
    if (!m_textIsPlayers)
        m_textInfo.text = m_textInfo.filled(BBRichText::escape(text));
    rich->setString(m_textInfo.text.AsStdString());
    rich->setMaxWidth(wrapW);

    Size size = rich->getRenderedSize();
    int delta = 0;
    bool narrow = false;
    // Only a single line narrows the bubble. With a least width of 150 and a background of 400, a
    // text 80 wide is raised to 150 and delta becomes -250; several lines keep the full width with
    // delta 0.
    if (rich->getLineCount() <= 1) {
        size.width = std::max(size.width, static_cast<float>(minW));
        delta = static_cast<int>(size.width - m_bgSize.width);
        narrow = true;
    }
    if (parent)
        parent->addChild(rich, 0, kRichTextTag);

    // The layout already has room for the input box, so the row grows by what the text needs
    // beyond it, plus 5: a text 60 high in a box of 25 adds 40, one 20 high adds just 5. The head
    // image sets the least height.
    const int growth = static_cast<int>(size.height - m_inputSize.height);
    const int extraH = growth < 0 ? 5 : growth + 5;
    Size rowSize = m_cellSize;
    rowSize.height += static_cast<float>(extraH);
    rowSize.width += static_cast<float>(delta + 15);
    if (m_pImageIcon && rowSize.height < m_pImageIcon->getContentSize().height)
        rowSize.height = m_pImageIcon->getContentSize().height;

    if (Node* const root = getRootNode()) {
        // The layout pass can move the placeholder, so the rich text is put on its corner again
        // afterwards. A narrow own row moves right by the width that the bubble lost: delta -280
        // gives x 280.
        root->setContentSize(rowSize);
        layOut(root);
        rich->setPosition(textTopLeft(*m_pTextInput));
        if (narrow && m_isSelf)
            root->setPositionX(static_cast<float>(-delta));
    }
    setContentSize(rowSize);
}

void ChatCell_Global::initArrow()
{
    safeVisible(m_pImageArrow, hasClickAction());
    if (m_shareType != 0) {
        safeVisible(m_pImaTranslate, false);
        safeVisible(m_pImaOrigin, false);
    }
    if (hasClickAction() && m_pImageArrow)
        m_pImageArrow->onClick([action = m_clickAction] { engine::callCopyOf(action); });
}

void ChatCell_Global::onClickBackground(Widget* sender, TouchPhase phase)
{
    // A press without an action starts a timer for the menu; dragging, lifting or cancelling drops
    // it. The same 2000 ms divide tap and long press on release: down at 10000 and up at 12500
    // ends there, while up at 10300 counts as a tap and goes on to the conversation.
    const uint64_t now = SSTimer::getTimeCountMS();
    switch (phase) {
    case TouchPhase::Began:
        m_touchDownMs = now;
        if (!hasClickAction())
            m_longPressCaller = DelayCaller::callOnce(
                this, [this] { popMenu(); }, static_cast<int>(kLongPressMs));
        break;
    case TouchPhase::Moved:
        if (sender && isDragDistance((sender->getTouchPosition() - sender->getTouchBeganPosition()).length()))
            m_longPressCaller = {};
        break;
    case TouchPhase::Ended:
        if (hasClickAction()) {
            // A copy is run because the action may destroy or refill the row that owns it. The
            // dialogs close through a delayed call that uses nothing of the row, so they are not
            // torn down inside this touch callback.
            engine::callCopyOf(m_clickAction);
            DelayCaller::callOnce([](int) { closeChatDialogs(); }, 1);
            break;
        }
        m_longPressCaller = {};
        if (now - m_touchDownMs > kLongPressMs) {
            m_touchDownMs = now;
            break;
        }
        if (m_isSelf && m_contactId == 0)
            break;
        {
            ChatManager* const chat = ChatManager::getInstance();
            if (!chat->getContactInfo(m_contactId))
                chat->addContactInfo(m_serverId, m_contactId, m_senderName, m_leagueName, m_head, m_vipLevel, true);
            // Copied for the callback, which may run when the row is gone. It brings back the main
            // chat on the same channel after 10 ms, except for the personal and league board
            // channels.
            const ChatChannel channel = m_channel;
            const TwoPersonChatParam open{
                .kind = kPrivateChat,
                .playerId = m_contactId,
                .serverId = m_serverId,
                .closeCallback =
                    [channel] {
                        DelayCaller::callOnce(
                            [channel](int) {
                                if (channel != ChatChannel::Personal && channel != ChatChannel::LeagueBoard)
                                    ChatMainUI::showUI(true, {.channel = channel});
                            },
                            kReopenChatMs);
                    },
            };
            onCLickHeadIcon();
            // Closing the chat may take this row with it: nothing below touches the row.
            ChatMainUI::closeUI(false);
            ChatTwoPersonUI::showUI(false, open);
        }
        break;
    case TouchPhase::Cancelled:
        m_longPressCaller = {};
        m_touchDownMs = now;
        break;
    }
}

bool ChatCell_Global::isNeedShowInvite() const
{
    // True only for another's message, from a sender without a league, when the player's rank has
    // the invite power. The comparison of names also gives false when both are empty.
    if (m_isSelf)
        return false;
    const LeagueDataManager* const league = LeagueDataManager::singleton();
    if (!LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::Invite, league->getSelfRank()))
        return false;
    if (m_leagueName == league->getLeagueInfo().shortName)
        return false;
    return !m_hasLeague;
}

void ChatCell_Global::clickHeadIcon()
{
    // On an own line in a personal chat the head asks for the contact's profile, since the contact
    // is the receiver there; own lines elsewhere ask for nothing.
    if (m_senderId != ownId())
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(m_senderId), 0);
    else if (m_channel == ChatChannel::Personal)
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(m_contactId), 0);
}
