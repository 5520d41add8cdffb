/*
 * Previews the player's castle on a tile and turns his confirmation into a move request.
 * onNodeLoaded collects the widgets, postInit then wires the buttons and shows the cost, and
 * setPos places and colours the preview. On confirmation the whole footprint is tested again and
 * the path splits: on the player's own server the move is paid with an item or through the shop,
 * elsewhere it is a migration with checks on rank and resources. Both paths end in sendMove, which
 * reads the tile from the members, so these must hold the wanted tile by then.
 */
#include "map/model/MapCastleMovingModel.h"

#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "app/windows/CLoadingManager.h"
#include "config/enums/LeagueEnums.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/RelocationPrice.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "net/messages/session.h"

namespace {

constexpr int kLeaderMessage = 14;
constexpr int kOverLimitMessage = 16;
constexpr engine::Color kShort{255, 90, 70};

// When the message has no row the box still opens, with empty text, so the callback can still get
// its answer.
void showMessageConfig(int id, MessageBoxCallback onAnswer = nullptr)
{
    const MessageBoxConfig* row = CClientGlobalConfig::singleton()->getMessageConfig(id);
    CMessageBoxMgr::singleton()->showConfirm(row ? row->content : std::string(), onAnswer, row ? row->button : "");
}

} // namespace

std::string MapCastleMovingModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/castle_1.csb";
}

void MapCastleMovingModel::onNodeLoaded(engine::Node* node)
{
    const std::string& name = node->getName();
    // The first node of a name keeps the field; a later namesake in the layout can't replace it.
    const auto first = [node](engine::Node*& field) {
        if (!field)
            field = node;
    };
    static const char* const markers[] = {"m_pBtnTouch_00", "m_pBtnTouch_01", "m_pBtnTouch_10", "m_pBtnTouch_11"};
    // The order of the names fixes the index as i * 2 + j, which getMarker relies on:
    // "m_pBtnTouch_10" is at index 2, the marker (1, 0).
    for (size_t index = 0; index < std::size(markers); ++index) {
        if (name == markers[index])
            first(m_markers[index]);
    }
    if (name == "m_pBtnBack") {
        first(m_btnBack);
        fillText(node);
    } else if (name == "m_pBtnCheck") {
        first(m_btnCheck);
    } else if (name == "m_pTouchArea") {
        first(m_touchArea);
    } else if (name == "Image_1") {
        first(m_costIcon);
    } else if (name == "m_pTextItemnum" && !m_costText) {
        m_costText = node;
        // The text id is read before fillText works on the node, because showCost needs it again
        // to write the item count into the same text.
        m_costTextId = ownTextId(node).AsStdString();
        fillText(node);
    } else if (name == "m_pTextMap_bank") {
        fillText(node);
    }
}

// Needs the nodes that onNodeLoaded has collected. Without a main player the owner id stays 0, and
// the tile tests run with that.
void MapCastleMovingModel::postInit()
{
    if (const PlayerUser* self = GetMainPlayer())
        m_ownerId = static_cast<uint64_t>(self->getJovID());
    if (auto* back = dynamic_cast<engine::Widget*>(m_btnBack)) {
        m_touchTargets.push_back(back);
        back->onClick([] { RurerevMap::getInstance()->removeMenu(); });
    }
    showCost();
    if (auto* check = dynamic_cast<engine::Widget*>(m_btnCheck)) {
        m_touchTargets.push_back(check);
        check->onClick([this] { confirm(); });
    }
}

// Entries are tried in the order the shop manager gives them; null means that no entry's item is
// known.
const ItemShopInfo* MapCastleMovingModel::relocationEntry()
{
    for (const ItemShopInfo& entry : CItemShopManager::singleton()->getItemShopInfoByType(ITEM_SHOP_TYPE::Relocation)) {
        if (ItemManager::singleton()->getItemByID(entry.Value.first))
            return &entry;
    }
    return nullptr;
}

RelocationPayment MapCastleMovingModel::relocationPayment()
{
    std::vector<const ItemShopInfo*> entries;
    for (const ItemShopInfo& entry : CItemShopManager::singleton()->getItemShopInfoByType(ITEM_SHOP_TYPE::Relocation))
        entries.push_back(&entry);
    // The leading :: picks the free function, since the bare name would find this method. The
    // callback keeps two cases apart: no value for an item the table doesn't know, and a count,
    // which may be 0, for one it does.
    return ::relocationPayment(entries, [](int itemId) -> std::optional<int> {
        const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
        if (!item)
            return std::nullopt;
        return item->count;
    });
}

int64_t MapCastleMovingModel::relocationGold()
{
    return relocationPayment().price();
}

void MapCastleMovingModel::showCost()
{
    if (!m_costText)
        return;
    if (RurerevMap::getInstance()->isSelfServer()) {
        const RelocationPayment payment = relocationPayment();
        if (payment.item) {
            // With the item in hand the price is one piece of it, so the label reads 1 and drops
            // any tint a gold price would carry.
            clearPriceColour(m_costText);
            setString(m_costText, "1");
            return;
        }
        const ItemShopInfo* entry = payment.bought;
        if (!entry)
            return;
        // Price holds the currency first and the amount second. A currency without an icon row
        // leaves the picture as it was.
        setNumber(m_costText, entry->Price.second);
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(entry->Price.first))
            setPicture(m_costIcon, icon->Icon);
        showPriceColour(m_costText, static_cast<AttributeNumber>(entry->Price.first), entry->Price.second, kShort);
        return;
    }
    // On another server the label tells how many cross-server items the player holds, not a price.
    const ClientItem* item = ItemManager::singleton()->getMoveCityCrossServerItem();
    if (!item)
        return;
    setPicture(m_costIcon, item->info->IconFile);
    setText(m_costText, m_costTextId, item->count);
}

void MapCastleMovingModel::setPos(int x, int y)
{
    // Staying on the same tile skips the four tests and the recolouring. The members start at -1,
    // so the first real tile always gets through.
    if (x == m_tileX && y == m_tileY)
        return;
    m_tileX = x;
    m_tileY = y;
    const RurerevMap& map = *RurerevMap::getInstance();
    setPosition(map.convertTileCoordToNodeCoord({float(x), float(y)}));
    // Four tests of one tile each let every marker have its own colour. For (10, 20) they cover
    // (10, 20), (10, 21), (11, 20) and (11, 21), in the order of the markers.
    setData(map.checkAreaPlacable(m_ownerId, x, y, 1, 1), map.checkAreaPlacable(m_ownerId, x, y + 1, 1, 1),
            map.checkAreaPlacable(m_ownerId, x + 1, y, 1, 1), map.checkAreaPlacable(m_ownerId, x + 1, y + 1, 1, 1));
}

// This overload hides the base class's setData for a castle record, so a call through this type
// colours markers and doesn't draw a record.
void MapCastleMovingModel::setData(bool tile00, bool tile01, bool tile10, bool tile11)
{
    const bool placeable[] = {tile00, tile01, tile10, tile11};
    for (size_t index = 0; index < m_markers.size(); ++index) {
        if (m_markers[index])
            m_markers[index]->setColor(placeable[index] ? kPlaceable : kBlocked);
    }
}

void MapCastleMovingModel::interceptTouchEvent(engine::TouchPhase, engine::Widget*, const engine::Touch&) {}

void MapCastleMovingModel::confirm()
{
    // The colours date from the last change of tile and the map may have changed since, so the
    // full 2 by 2 area is tested again before anything is sent.
    if (!RurerevMap::getInstance()->checkAreaPlacable(m_ownerId, m_tileX, m_tileY, 2, 2)) {
        CMessageBoxMgr::singleton()->showConfirm("cant_move_here");
        return;
    }
    if (RurerevMap::getInstance()->isSelfServer())
        moveOnOwnMap();
    else
        migrate();
}

// askWhenFree makes the question appear even at a price of 0, which is the case when the held
// relocation item pays.
const GoldAsk kMoveCastle{"world map: move the castle",
                          {.textId = "map_move_note",
                           .buttonId = "mesbox_use_gold_check_btn",
                           .noButtonId = "buygold_btn_no",
                           .askWhenFree = true,
                           .layoutTitleWithPrice = true},
                          GoldShortBox{.textId = "map_move_note", .buttonId = "item_pop_btn_01"}};

void MapCastleMovingModel::moveOnOwnMap()
{
    // The held relocation item pays first; without it the move is bought at the entry that prices it. Whether the
    // player is asked at all is weighed in gold; once he agrees, the entry's own currency decides whether he can pay.
    const int64_t gold = relocationGold();
    const GoldSpend spend{
        .gold = gold,
        .filledText = TextConfigManager::singleton()->getConfig("map_move_note").filled(gold),
    };
    // The tile is copied when the question opens and written back on agreement, so a preview moved
    // in the meantime doesn't change the place the player agreed to.
    const int tileX = m_tileX;
    const int tileY = m_tileY;
    askToSpendGold(kMoveCastle, spend, guarded([this, tileX, tileY] {
                       // The payment is worked out afresh, since the item or the shop entry may
                       // have changed while the question was open. If neither is left, nothing is
                       // sent and the preview stays.
                       const RelocationPayment payment = relocationPayment();
                       if (!payment.item && !payment.bought)
                           return;
                       m_tileX = tileX;
                       m_tileY = tileY;
                       // The request's id depends on the way of paying: the item's id when it is
                       // used, the shop entry's id when it is bought. At a price of 500, a player
                       // with 499 gets the gold box and no request goes out, while 500 is enough.
                       if (payment.item) {
                           sendMove(false, payment.item->Value.first, false);
                       } else if (const PlayerUser* self = GetMainPlayer();
                                  self && self->getValue(static_cast<AttributeNumber>(payment.bought->Price.first)) <
                                              payment.bought->Price.second) {
                           CMessageBoxMgr::singleton()->buyGold();
                       } else {
                           sendMove(true, payment.bought->ID, false);
                       }
                       // The menu is closed last, after sendMove has read the tile from this
                       // model. It closes after the gold box too.
                       RurerevMap::getInstance()->removeMenu();
                   }));
}

void MapCastleMovingModel::migrate()
{
    // A league leader only gets a message; no request is sent for him.
    if (LeagueDataManager::singleton()->getSelfRank() == kLeagueRankLeader) {
        showMessageConfig(kLeaderMessage);
        return;
    }
    const PlayerUser* self = GetMainPlayer();
    bool overLimit = false;
    for (const NumberValue& limit : CGlobalConfig::singleton()->MoveServerResLimit) {
        // Only a value above its limit counts: with a limit of 1000, holding 1000 passes and 1001
        // raises the question. Several values over their limits still lead to one question.
        if (self && self->getValue(static_cast<AttributeNumber>(limit.first)) > limit.second)
            overLimit = true;
    }
    if (overLimit) {
        showMessageConfig(kOverLimitMessage, guarded([this](const eMessageBoxEvent& event) {
                              // Any answer other than Confirm sends nothing and leaves the preview
                              // in place.
                              if (event == eMessageBoxEvent::Confirm)
                                  sendMove(false, 0, true);
                          }));
        return;
    }
    sendMove(false, 0, true);
}

// Sends the tile held in the members at the moment of the call. A migration passes neither a
// purchase nor an item, so its id is 0.
void MapCastleMovingModel::sendMove(bool buy, int id, bool migration)
{
    MessageSubject* hub = MessageSubject::singleton();
    // The migration's answer has no time-out: wait for it only when the request has gone.
    if (!hub->getNetClient())
        return;
    CMSG_MOVE_CASTLE move;
    move.buy = buy ? 1 : 0;
    move.id = static_cast<uint32_t>(id);
    move.x = static_cast<uint16_t>(m_tileX);
    move.y = static_cast<uint16_t>(m_tileY);
    move.migrate = migration ? 1 : 0;
    // sendMessage stands first in the condition so that it runs for both kinds of move; only a
    // migration that was sent puts up the loading screen until its result comes.
    if (hub->sendMessage(move) && migration)
        CLoadingManager::singleton()->setGlobalLoading(CMSG_PLAYER_MIGRATE_RESULT::kId);
}
