/*
 * Lets the player type a kingdom name, shows how many bytes are left while typing, and sends the
 * filtered name once the gold has been agreed to. Typing runs through eventWriteWord, which only
 * steers the counter and the button; onClickSure makes the binding check. Sending sets m_requested
 * on the open dialog, and the next server list then closes it through onRevServerChangeSuccess.
 */
#include "map/server/CServerMapChangeCountryName.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/text/CKeyWords.h"
#include "config/display/BannerInfoConfig.h"
#include "data/player/PlayerUser.h"
#include "map/server/KingdomChange.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"
#include "net/messages/serverMap.h"

#include <algorithm>

// Counts bytes, not characters: eight characters of three bytes each already fill the 24. Both
// limits are allowed values.
bool isKingdomNameLengthAllowed(const std::string& name)
{
    return name.size() >= CServerMapChangeCountryName::kMinNameBytes &&
           name.size() <= CServerMapChangeCountryName::kMaxNameBytes;
}

CServerMapChangeCountryName::CServerMapChangeCountryName()
{
    MessageSubject::singleton()->registerListener(this, &CServerMapChangeCountryName::onRevServerChangeSuccess);
}

// The hub was given this object as a listener, so it has to be told before the object goes.
CServerMapChangeCountryName::~CServerMapChangeCountryName()
{
    MessageSubject::singleton()->unregisterListener(this);
}

void CServerMapChangeCountryName::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnGold", [this] { onClickSure(); });
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextField, "m_pTextField");
    m_countTextId = findSavedText(find, m_pTextWord_Count, "m_pTextWord_Count").AsStdString();
    find(m_pBtnGold, "m_pBtnGold");
    find(m_pTextGold, "m_pTextGold");
}

void CServerMapChangeCountryName::initControls()
{
    if (m_pTextField)
        m_pTextField->setEventCallback([this](engine::TextField*, engine::TextField::Event) { eventWriteWord(); });
    if (m_pTextInfo)
        localiseLayoutText(*m_pTextInfo);
    fillText(m_pTextGold, BannerInfoConfig::singleton()->getChangeCountryNameCost());
    showLettersLeft(kMaxNameBytes);
}

void CServerMapChangeCountryName::showLettersLeft(int left)
{
    if (m_pTextWord_Count)
        setText(m_pTextWord_Count, m_countTextId, left);
}

// Checks the upper limit only; a name that is too short is turned down at the tap. Line breaks are
// not counted: 10 bytes plus a newline leave 24 - 10 = 14, while 25 bytes grey the button and show
// 0.
void CServerMapChangeCountryName::eventWriteWord()
{
    if (!m_pTextField)
        return;
    std::string text = m_pTextField->getString();
    if (text.empty())
        return;
    std::erase(text, '\n');
    std::erase(text, '\r');
    m_pTextField->setTextColor(engine::kBlack);
    const auto length = static_cast<int>(text.size());
    if (length <= kMaxNameBytes) {
        SetButtonGray(m_pBtnGold, false);
        showLettersLeft(kMaxNameBytes - length);
    } else {
        SetButtonGray(m_pBtnGold, true);
        showLettersLeft(0);
    }
}

const GoldAsk kRenameKingdom{"kingdom: rename", {.textId = "serverlist_cname_money_1", .shortTip = "ui_msg_nocost"}};

void CServerMapChangeCountryName::onClickSure()
{
    // The length is checked after filtering, because the filtered text is what gets sent and its
    // length may differ from the typed one.
    const std::string name =
        CKeyWords::singleton()->filtrateKeywords(m_pTextField ? m_pTextField->getString().c_str() : "");
    if (!isKingdomNameLengthAllowed(name)) {
        showLettersLeft(0);
        CSystemTip::showTid("guild_info_guildname_des2");
        return;
    }
    if (!GetMainPlayer())
        return;
    const int64_t cost = BannerInfoConfig::singleton()->getChangeCountryNameCost();
    // The callback owns a copy of the name and looks the dialog up again instead of capturing
    // this, so it still works if the dialog has closed before the payment is confirmed.
    askToPayForKingdomChange(kRenameKingdom, cost, [name](MessageSubject& hub) {
        CMSG_CHANGE_SERVER_NAME_REQUEST request;
        request.name = name;
        hub.sendMessage(request);
        if (CServerMapChangeCountryName* open = _getDialog())
            open->m_requested = true;
    });
}

void CServerMapChangeCountryName::onRevServerChangeSuccess(const CMSG_SYNC_SERVER_INFO_LIST&)
{
    // The list also arrives at every login and for other kingdoms' changes: only an answer to this dialog counts.
    if (!m_requested)
        return;
    showKingdomChanged("serverlist_cname_money_2");
    close();
}
