#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/DelayCaller.h"
#include "config/enums/ChatChannel.h"
#include "config/text/TextInfo.h"

#include <functional>
#include <string>

struct ChatHistory;
class CLoadingCtrl;

/// The layout of a message row: own or another's, with or without a VIP badge.
const char* getpath(const ChatHistory& message);

/// Finds the first map position written in a text, "kingdom,x,y" or "x,y" (the player's own kingdom), and cuts the
/// text around it; `place` becomes the position's display text. False when there is none within the map.
bool modifyString(const std::string& content, std::string& prefix, std::string& place, std::string& suffix,
                  int& kingdom, int& x, int& y);

/// A row of a chat list.
class ChatCellBase : public IBaseUIComponent {
public:
    virtual void initData(const ChatHistory& message) = 0;
};

/// The row of one chat message: the sender's head, name, league tag, VIP badge and rank, the time, and the text in a
/// bubble sized to it. A tap on a share or a map position runs its action; a tap elsewhere opens a conversation with
/// the other party, a long press the copy and report menu, a tap on the head the sender's profile.
class ChatCell_Global : public ChatCellBase {
public:
    ~ChatCell_Global() override;

    /// Loads and binds the row's layout; the caller fills it with `initData` of the same message.
    static ChatCell_Global* create(const ChatHistory& message);

    void initData(const ChatHistory& message) override;

    void showOwnContent();
    void showTranslateContent(const std::string& translation);
    void clickTranslate();
    void setLoadingCtrlVisible(bool visible);
    void initLoadingCtrl();

    void setContactId(uint64_t playerId) { m_contactId = playerId; }
    uint64_t getPlayerId() const { return m_contactId; }
    uint64_t getSenderId() const { return m_senderId; }
    uint16_t getServerId() const { return m_serverId; }
    uint64_t getMessageId() const { return m_messageId; }
    bool isTranslateContent() const { return m_isTranslateContent; }
    void setTranslateContent(const std::string& translation) { m_translateContent = translation; }
    bool isNeedShowTranlate() const { return !m_isSelf; }
    /// Whether the player may invite the sender into the own league.
    bool isNeedShowInvite() const;
    /// Whether a tap runs an action (a share or a map position) rather than opening a conversation.
    bool hasClickAction() const { return static_cast<bool>(m_clickAction); }
    const std::string& getContent() const { return m_content; }

    void initBackGround();
    void saveData(const ChatHistory& message);
    void initEventCall();
    void initArrow();
    void onClickBackground(engine::Widget* sender, engine::TouchPhase phase);

protected:
    void initController() override;

    virtual void bindIconClick();
    virtual void onCLickHeadIcon() {}
    virtual void clickHeadIcon();
    /// Opens the copy and report menu, where the layout allows one.
    virtual void popMenu();
    virtual void initTextAndResize(const std::string& text);
    virtual void initName(const ChatHistory& message);
    virtual void initTimeString(const ChatHistory& message);
    virtual bool modifyPositionString(const std::string& content, std::string& prefix, std::string& place,
                                      std::string& suffix, int& kingdom, int& x, int& y);
    virtual void initHead(const ChatHistory&) {}

    /// Loads a row's layout and binds it; a row whose layout did not load is empty.
    template <class Row>
    static Row* createRow(const char* path)
    {
        return createFromFile<Row>(path);
    }

    /// Sets a name label from the contact's or the message's name and league.
    void showName(const std::string& name, const std::string& leagueName);

    engine::ImageView* m_pImageRed = nullptr;
    engine::Node* m_pNodeOffice = nullptr;
    engine::ImageView* m_pImageOfficeBack = nullptr;
    engine::ImageView* m_pImageOffice = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextDate = nullptr;
    engine::Text* m_pTextInput = nullptr;
    engine::Button* m_pButtonDel = nullptr;
    engine::Size m_nameSize;
    engine::ImageView* m_pImageBg = nullptr;
    engine::ImageView* m_pImageBg_1 = nullptr;
    engine::Node* m_pNodeVip = nullptr;
    TextInfo m_textInfo;
    /// The text on show is final (a player's, or a share's as its reader filled it), not a template to fill.
    bool m_textIsPlayers = false;
    engine::Size m_bgSize;
    engine::Size m_inputSize;
    engine::Size m_cellSize;
    bool m_isSelf = false;
    bool m_hasLeague = false;
    std::string m_content;
    std::string m_translateContent;
    std::string m_senderName;
    std::string m_leagueName;
    std::string m_extend;
    uint8_t m_vipLevel = 0;
    uint8_t m_head = 0;
    uint16_t m_serverId = 0;
    uint64_t m_touchDownMs = 0;
    uint64_t m_contactId = 0;
    uint64_t m_senderId = 0;
    uint32_t m_language = 0;
    uint64_t m_messageId = 0;
    bool m_isTranslateContent = false;
    std::function<void()> m_clickAction;
    int m_shareType = 0;
    engine::Node* m_pNodeCell = nullptr;
    engine::ImageView* m_pImageArrow = nullptr;
    engine::ImageView* m_pImaTranslate = nullptr;
    engine::ImageView* m_pImaOrigin = nullptr;
    ChatChannel m_channel = ChatChannel::World;
    DelayCallerPtr m_longPressCaller;
    CLoadingCtrl* m_pLoadingCtrl = nullptr;
};

/// Shows a VIP level's badge in a holder, once.
void showVipBadge(engine::Node* holder, int level);
