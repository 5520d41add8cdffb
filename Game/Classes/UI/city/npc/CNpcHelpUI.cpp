/*
 * Offers a townsperson's paid help and then plays that townsperson's lines. Showing the dialog
 * stores the kind and the first line's number and lays out the offer; the first button checks the
 * price and sends the request, the second closes. Accepting leaves the dialog as it is: the switch
 * from offer to talk happens in updateNext, which the third button also calls for each further
 * line. m_npcKind picks the picture and the texts throughout, and m_step counts the lines.
 */
#include "UI/city/npc/CNpcHelpUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"

void CNpcHelpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    setText(find.get<engine::Text>("m_pTextbtn_1"), "build_help_btn3");
    setText(find.get<engine::Text>("m_pTextbtn_2"), "build_help_btn4");
    onClick("m_Btntalk_1", [this] { accept(); });
    onClick("m_Btntalk_2", [this] { close(); });
    onClick("m_Btntalk_3", [this] { updateNext(); });
    find(m_Btntalk_3, "m_Btntalk_3");
    find(m_pLayer_hide, "m_pLayer_hide");
    find(m_pimgresource, "m_pimgresource");
    find(m_pimg_hero, "m_pimg_hero");
    find(m_pTextresourcenum, "m_pTextresourcenum");
    find(m_pText_talk_0, "m_pText_talk_0");
}

void CNpcHelpUI::initData(const ShowData& data)
{
    m_npcKind = data.npcKind;
    m_step = data.step;
    showBuy();
}

// Does nothing until the layout is bound, for which the hero picture stands as the sign. The price
// is a pair: first is the resource's id, which finds the icon, and second is the amount.
void CNpcHelpUI::showBuy()
{
    if (!m_pimg_hero)
        return;
    safeVisible(m_Btntalk_3, false);
    safeVisible(m_pLayer_hide, true);
    const NumberValue& price = CGlobalConfig::singleton()->NpcHelpCost;
    if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(price.first)) {
        setPicture(m_pimgresource, icon->Image);
        setText(m_pTextresourcenum, "build_help_btn1", price.second);
    }
    // The caption, the icon and the price share the button.
    if (m_pTextresourcenum)
        engine::layOut(m_pTextresourcenum->getParent());
    const auto& pictures = CClientGlobalConfig::singleton()->NpcHelp;
    if (m_npcKind == kMage) {
        setPicture(m_pimg_hero, pictures.fs_icon);
        setText(m_pText_talk_0, "build_help_text4");
    } else if (m_npcKind == kWarrior) {
        setPicture(m_pimg_hero, pictures.zs_icon);
        setText(m_pText_talk_0, "build_help_text3");
    }
}

// A missing player counts as too poor and also leads to the purchase box. Nothing is deducted here
// and m_step stays put.
void CNpcHelpUI::accept()
{
    const NumberValue& price = CGlobalConfig::singleton()->NpcHelpCost;
    const auto resource = static_cast<AttributeNumber>(price.first);
    const PlayerUser* player = GetMainPlayer();
    if (!player || player->getValue(resource) < price.second) {
        CMessageBoxMgr::singleton()->buyResource(resource);
        return;
    }
    CMSG_NPC_HELP_REQUEST request;
    request.npcKind = static_cast<int8_t>(m_npcKind);
    sendMessage(request);
}

void CNpcHelpUI::updateNext()
{
    safeVisible(m_Btntalk_3, true);
    safeVisible(m_pLayer_hide, false);
    // The line's number completes the text id: a mage at step 3 looks up build_helpfs_msg3. A kind
    // other than kMage takes the warrior's lines.
    const char* format = m_npcKind == kMage ? "build_helpfs_msg{1}" : "build_helpzs_msg{1}";
    const std::string id = SSStringForUI(format).format(m_step).AsStdString();
    const TextInfo* line = TextConfigManager::singleton()->tryGetConfig(id);
    if (!line) {
        close();
        return;
    }
    line->applyTo(m_pText_talk_0);
    // Raised only after a line was found, so the next tap asks for the following id, and the first
    // gap in the numbering ends the talk.
    ++m_step;
}
