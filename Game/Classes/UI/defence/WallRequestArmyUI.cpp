/*
 * Plans a fill for a list of heroes, shows its need and price, and sends it as one request.
 * initData reads the ids from the stream, lets planWallFill split the need into m_fill and asks
 * the player record for the gold price. The buttons then send the reserve part alone or, once the
 * gold question is confirmed, both parts merged. Each of these ways ends in send, which also
 * closes the dialog and tells an open wall dialog to refresh.
 */
#include "UI/defence/WallRequestArmyUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/defence/WallUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "base/core/DataStream.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

using namespace engine;

namespace {

/// More heroes than a player can own is no list that the wall dialog wrote.
constexpr uint32_t kMostListedHeroes = 1024;

int64_t idleSoldiers()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(AttributeNumber::ReserveSoldiers) : 0;
}

} // namespace

void WallRequestArmyUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextArms", "m_pTextOk", "m_pTextGold_No", "m_pTextGold_Ok"})
        fillText(find.get<Text>(caption));
    find(m_pBtnOk, "m_pBtnOk");
    find(m_pPanel_2, "m_pPanel_2");
    // The label's text id is kept because initData later writes a formatted number into the same
    // label.
    const auto keep = [&find](Text*& label, std::string& textId, const char* name) {
        find(label, name);
        textId = savedTextId(label);
    };
    keep(m_pTextArms_Num, m_neededTextId, "m_pTextArms_Num");
    keep(m_pTextTotal_Arms, m_heldTextId, "m_pTextTotal_Arms");
    keep(m_pTextGold, m_goldTextId, "m_pTextGold");
    onClick("m_pBtnGold_No", [this] { onOkButtonClicked(); });
    onClick("m_pBtnOk", [this] { onGoldNoButtonClicked(); });
    onClick("m_pBtnGold", [this] { onGoldOKButtonClicked(); });
}

void WallRequestArmyUI::initData(const Core::DataStream& stream)
{
    std::vector<int32_t> heroIds;
    uint32_t count = 0;
    // A count above the limit gives an empty list, and a stream that ends early keeps the ids read
    // so far.
    if (stream.Read(count) && count <= kMostListedHeroes) {
        for (uint32_t index = 0; index < count; ++index) {
            int32_t heroId = 0;
            if (!stream.Read(heroId))
                break;
            heroIds.push_back(heroId);
        }
    }
    const int64_t idle = idleSoldiers();
    m_fill = planWallFill(heroIds, idle);
    const PlayerUser* player = GetMainPlayer();
    m_goldCost = 0;
    if (player && m_fill.needed > 0) {
        // The need is summed in 64 bits but priced in 32, so it is held at INT32_MAX instead of
        // wrapping to a negative amount.
        const auto need = static_cast<int32_t>(std::min<int64_t>(m_fill.needed, INT32_MAX));
        m_goldCost = player->getResourceAndTimeCost({{static_cast<int>(AttributeNumber::ReserveSoldiers), need}});
    }
    // The gold panel and the plain button exclude each other: the panel shows as soon as one hero
    // lacks soldiers that the idle ones can't supply.
    safeVisible(m_pPanel_2, !m_fill.gold.empty());
    safeVisible(m_pBtnOk, m_fill.gold.empty());
    setText(m_pTextArms_Num, m_neededTextId, m_fill.needed);
    setText(m_pTextTotal_Arms, m_heldTextId, idle);
    setText(m_pTextGold, m_goldTextId, m_goldCost);
}

void WallRequestArmyUI::onOkButtonClicked()
{
    send(m_fill.reserve, false);
}

void WallRequestArmyUI::onGoldNoButtonClicked()
{
    send(m_fill.reserve, false);
}

const GoldAsk kWallArmyNow{"wall's army: fill with gold",
                           {.textId = "attackui_army_cue_info", .buttonId = "ui_msg_btn_confirm"}};

void WallRequestArmyUI::onGoldOKButtonClicked()
{
    // The answer arrives later, so the dialog is looked up again instead of capturing this; if it
    // has closed meanwhile, nothing is sent.
    askToSpendGold(kWallArmyNow, {.gold = m_goldCost}, [] {
        if (WallRequestArmyUI* open = WallRequestArmyUI::_getDialog())
            open->useGoldMessage();
    });
}

void WallRequestArmyUI::useGoldMessage()
{
    send(m_fill.merged(), true);
}

void WallRequestArmyUI::send(const std::map<int32_t, int32_t>& counts, bool useGold)
{
    // The server hears even of an empty fill; the map keeps the heroes in ascending id.
    if (MessageSubject::singleton()->getNetClient()) {
        // The counts can refer to m_fill inside this dialog, so they are copied into the request
        // before the dialog closes.
        CMSG_HERO_RECRUIT_ARMIES request;
        request.counts = counts;
        request.useGold = useGold;
        MessageSubject::singleton()->sendMessage(request);
    }
    _doClose(false);
    if (WallUI* wall = WallUI::_getDialog())
        wall->onAllHeroChanged();
}
