/*
 * Builds a march row's widget in two steps: rowData() copies the row's fields and picks the
 * handlers by its kind, then makeMarchRowWidget() creates the widget and adds the text below it
 * and the timer. The handlers may run after the row is gone, so they capture ids, coordinates and
 * the map singleton, never the row itself. Leaving a rally goes through a confirm box before its
 * message is sent.
 */
#include "map/world/MarchRowWidget.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"
#include "data/march/OwnMarchManager.h"
#include "map/menu/CMapTimeProgressInfo.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueBattle.h"

#include <algorithm>

namespace {

/// Asks before the queue leaves a rally.
void confirmQuitRally(uint64_t rallyId, const char* question)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    TwoButtonParam param;
    param.content = &texts->getConfig(question);
    param.yesText = &texts->getConfig("mesbox_use_gold_check_btn");
    param.noText = &texts->getConfig("buygold_btn_no");
    CMessageBoxMgr::singleton()->showConfirm(param, [rallyId](eMessageBoxEvent answer) {
        // Every answer other than Confirm leaves the queue in its rally, as the message is sent
        // from here alone.
        if (answer != eMessageBoxEvent::Confirm)
            return;
        CMSG_EXIT_BUILDUP leave;
        leave.rallyId = rallyId;
        sendMessage(leave);
    });
}

/// The widget data of a row, with what its taps do.
CMapTimeProgressInfo::Data rowData(const MarchRow& row)
{
    RurerevMap* const map = RurerevMap::getInstance();
    CMapTimeProgressInfo::Data data;
    data.colour = row.colour;
    data.name = row.name;
    data.fromPercent = row.fromPercent;
    data.toPercent = row.toPercent;
    data.seconds = row.seconds;
    data.marchType = row.marchType;
    data.buttonImage = row.buttonImage;
    const int server = row.serverId;
    const int x = row.x;
    const int y = row.y;
    switch (row.kind) {
    case MarchRow::Kind::Gathering:
    case MarchRow::Kind::Standing: {
        // A tap on the row opens what it stands for on the map; its button calls the queue home.
        data.onTap = [map, server, x, y](engine::Widget*) {
            // Focusing removes the open menu, so the tile hit must come second or its menu would
            // be taken away again.
            map->focusFromUI(server, static_cast<float>(x), static_cast<float>(y), false);
            map->onMapTileHit(x, y);
        };
        const uint16_t queueId = row.queueId;
        data.onButton = [map, queueId](engine::Widget*) {
            map->removeMenu();
            map->doBackDefence(queueId);
        };
        break;
    }
    case MarchRow::Kind::Marching: {
        const uint64_t marchId = row.marchId;
        data.onButton = [map, marchId](engine::Widget*) { map->doMarchSpeedUp(nullptr, marchId); };
        data.onTap = [map, marchId](engine::Widget*) {
            if (map->getScrollView()) {
                map->getScrollView()->stopScrolling();
                map->onShowMarchMenu(nullptr, marchId);
                return;
            }
            // The map is not shown: it opens where the march is now, then its menu.
            const OWNER_MARCH_INFO* own = OwnMarchManager::singleton()->notice(marchId);
            // The march is looked up at the tap, not when the row was made, so it may have ended
            // by then; the tap then does nothing.
            if (!own)
                return;
            const float total = own->getTotalTime();
            // A march from (100, 200) to (140, 220) that has spent 20 of 80 seconds has a share of
            // 0.25 and is taken to be at (110, 205). A total of zero would divide by zero, so it
            // counts as arrived, and the clamp keeps a late clock from running past the target.
            const float share = total > 0 ? std::clamp(own->getPastTime() / total, 0.0F, 1.0F) : 1.0F;
            const engine::Vec2 from{static_cast<float>(own->fromX), static_cast<float>(own->fromY)};
            const engine::Vec2 to{static_cast<float>(own->toX), static_cast<float>(own->toY)};
            const engine::Vec2 now = from + (to - from) * share;
            // Without a scroll view focusFromUI() goes through enterBigMap(), whose last callback
            // runs this once and empties it. It is set before the focus so that it is in place
            // however soon the entry ends.
            map->setAfterEnter([map, marchId] { map->onShowMarchMenu(nullptr, marchId); });
            map->focusFromUI(own->serverId, now.x, now.y, false);
        };
        break;
    }
    case MarchRow::Kind::Rally: {
        const uint64_t rallyId = row.rallyId;
        // Both texts are string literals, which last for the whole run, so the handler can keep
        // the bare pointer.
        const char* question = row.leader ? "msg_mass_quit_mass" : "msg_mass_quit_atk";
        data.onButton = [rallyId, question](engine::Widget*) { confirmQuitRally(rallyId, question); };
        data.onTap = [map, server, x, y](engine::Widget*) {
            if (map->getScrollView())
                map->getScrollView()->stopScrolling();
            map->focusFromUI(server, static_cast<float>(x), static_cast<float>(y), false);
            map->onMapTileHit(x, y);
        };
        break;
    }
    }
    return data;
}

} // namespace

engine::Widget* makeMarchRowWidget(const MarchRow& row)
{
    CMapTimeProgressInfo* widget = CMapTimeProgressInfo::create(rowData(row));
    if (!widget)
        return nullptr;
    if (!row.below.empty())
        widget->setBelowText(row.below);
    // A row with no time left gets no timer, since a zero delay would ask for the rows again at
    // once.
    if (row.endsIn > 0) {
        widget->runAction(
            engine::act::sequence(engine::act::delay(static_cast<float>(row.endsIn)),
                                  engine::act::call([] { RurerevMap::getInstance()->rearrangeBuildupInfo(false); })));
    }
    return widget;
}
