/*
 * Drives a confirm dialog whose button stays locked until a cost is known. Binding swaps the
 * button's plain label for a rich-text caption, and the listener is registered in initControls so
 * that the reply to the request sent by initData can reach onMessage. That reply fills the prompt
 * and caption and unlocks the button. A click then sends the move, starts the global wait if it
 * went out, and closes the dialog.
 */
#include "UI/march/CServerMigrationUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/text/BBRichText.h"
#include "app/windows/CLoadingManager.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "net/messages/serverMap.h"
#include "net/messages/session.h"

int heldMigrationItems()
{
    return ItemManager::singleton()->getItemCount(CServerMigrationUI::kMigrationItemId);
}

CServerMigrationUI::~CServerMigrationUI()
{
    // The hub was given a bare pointer to this dialog, so it has to be dropped before the object
    // goes.
    MessageSubject::singleton()->unregisterListener(this);
}

void CServerMigrationUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (engine::Node* holder = find.get("m_pNodeLicense")) {
        ItemCellUI* icon = ItemCellUI::createItemCell();
        icon->setItemID(kMigrationItemId);
        holder->addChild(icon);
    }
    for (const char* label : {"m_pTextInfo", "m_pTextLicense_name", "m_pTextDescription"}) {
        if (auto* text = find.optional<engine::Text>(label))
            localiseLayoutText(*text);
    }
    // Filled once at binding; a reply refreshes the caption but not this count.
    fillText(find.get<engine::Text>("m_pTextLicense_have"), heldMigrationItems());

    if (auto* label = find.get<engine::Text>("m_pTextBtnImmigration")) {
        // The entry is kept as a member because showCaption formats its unfilled text again for
        // each new pair of numbers.
        m_captionEntry = TextConfigManager::singleton()->getConfig(ownTextId(label).AsStdString());
        m_caption = BBRichText::create();
        // The entry's own style, where it has one, goes over the label's.
        m_caption->setFontName(label->getFontName());
        m_caption->setFontSize(label->getFontSize());
        m_caption->setFontColor(label->getTextColor());
        m_caption->setAnchorPoint(label->getAnchorPoint());
        m_caption->setPosition(label->getPosition());
        if (engine::Node* parent = label->getParent())
            parent->addChild(m_caption);
        // The label is only hidden: the caption is a sibling that has taken over its font, anchor
        // and position.
        label->setVisible(false);
        applyTextStyle(*m_caption, m_captionEntry, m_captionEntry.text);
    }
    m_prompt.initFromNode(find.get("m_pTextPrompt"));
    find(m_pBtnImmigration, "m_pBtnImmigration");
    onClick("m_pBtnImmigration", [this] { onClicked(); });
    if (m_pBtnImmigration)
        m_pBtnImmigration->setEnabled(false);
}

void CServerMigrationUI::initControls()
{
    // Zeros stand in until the reply brings the real cost, so the caption does not show its raw
    // placeholders. This needs the caption that bindController made.
    showCaption(0, 0);
    safeVisible(m_prompt.label, false);
    SetButtonGray(m_pBtnImmigration, true);
    MessageSubject::singleton()->registerListener(this, &CServerMigrationUI::onMessage);
}

void CServerMigrationUI::initData(const ShowData& data)
{
    // Without a connection no request goes out, and since only a reply enables the button, the
    // move cannot be confirmed.
    MessageSubject* hub = MessageSubject::singleton();
    if (!hub->getNetClient())
        return;
    CMSG_MIGRATE_ITEM_COST_REQUEST request;
    request.serverId = data.serverId;
    hub->sendMessage(request);
}

void CServerMigrationUI::showCaption(int held, int needed)
{
    if (m_caption)
        applyTextStyle(*m_caption, m_captionEntry, SSStringForUI(m_captionEntry.text)._format(1, held, needed));
}

void CServerMigrationUI::onMessage(const CMSG_MIGRATE_ITEM_COST_RETURN& reply)
{
    // The count is read again here because it may have changed since the dialog was bound.
    const int held = heldMigrationItems();
    if (m_prompt.label) {
        setString(m_prompt.label, m_prompt.filled(reply.promptValue, reply.itemCount));
        m_prompt.label->setVisible(true);
    }
    // With 3 held and 5 needed the caption gets 3 and 5, and the button below is unlocked all the
    // same: nothing here compares the two.
    showCaption(held, reply.itemCount);
    SetButtonGray(m_pBtnImmigration, false);
    if (m_pBtnImmigration)
        m_pBtnImmigration->setEnabled(true);
}

void CServerMigrationUI::onClicked()
{
    // Locked before anything is sent, so a second click cannot send the move twice.
    if (m_pBtnImmigration)
        m_pBtnImmigration->setEnabled(false);
    MessageSubject* hub = MessageSubject::singleton();
    // The target server is not among the fields set here; its id went out earlier with the cost
    // request.
    CMSG_MOVE_CASTLE move;
    move.buy = 0;
    move.id = kMigrationItemId;
    move.x = 0;
    move.y = 0;
    move.migrate = 1;
    // The wait for the result has no time-out, so it starts only once the move has gone out.
    if (hub->getNetClient() && hub->sendMessage(move))
        CLoadingManager::singleton()->setGlobalLoading(CMSG_PLAYER_MIGRATE_RESULT::kId);
    // Closes whether or not the move was sent.
    close();
}
