/*
 * Lets the player divide one market load between three resources and sends the result to a league
 * mate. A slider move, a less or add tap and a typed text all end in the same three things: a load
 * kept for the resource, a slider position and refreshed texts. The loads decide how much room the
 * other resources have, and the slider positions are what onClickTrade sends, so both must change
 * together. The limit, tariff and bonus are read in the constructor, and the target must be set
 * before bindController looks up the mate.
 */
#include "UI/shop/trade/CTradeUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/ClampToInt.h"
#include "base/Formatting.h"
#include "config/display/CModelConfig.h"
#include "config/enums/EffectType.h"
#include "config/shop/CTradeConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CTradeManager.h"
#include "map/world/RurerevMap.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace {

/// The controls of each resource, wood, food and iron in that order.
struct ResourceNames {
    const char* slider;
    const char* field;
    const char* amount;
    const char* reduced;
    const char* less;
    const char* add;
};

// The rows must stay in the order of kResources, because one index picks the names, the weight and
// the player attribute. The buttons count from 1, so row 0 belongs to index 1.
constexpr ResourceNames kNames[] = {
    {"m_pSlider_1", "m_pTextField_1", "m_pTextWood_Num", "m_pTextres1", "m_pBtnLess_1", "m_pBtnAdd_1"},
    {"m_pSlider_2", "m_pTextField_2", "m_pTextFood_Num", "m_pTextres2", "m_pBtnLess_2", "m_pBtnAdd_2"},
    {"m_pSlider_3", "m_pTextField_3", "m_pTextIron_Num", "m_pTextres3", "m_pBtnLess_3", "m_pBtnAdd_3"},
};

/// The order in which a shipment lists its resources.
constexpr AttributeNumber kSendOrder[] = {AttributeNumber::Food, AttributeNumber::Wood, AttributeNumber::Iron};

constexpr float kTipSeconds = 2.0f;
/// The travel time is two seconds a tile.
constexpr int kSecondsPerTile = 2;
constexpr unsigned kTimeParts = 3;
constexpr int kStartPercent = 5;

// Null when the config has no row for the player's highest market level.
const Trade_Config_Info* marketRow()
{
    return CTradeConfig::singleton()->getTradeConfigInfo(
        CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Market));
}

SSString kilo(int64_t amount)
{
    return SSString(FormateNumber(amount));
}

} // namespace

int64_t tradeTypedAmount(std::string_view typed)
{
    std::string digits;
    for (char c : typed) {
        // Commas are dropped wherever they stand, so "1,250" is read as 1250.
        if (c != ',')
            digits += c;
    }
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    // from_chars does not skip blanks itself, so a leading space would otherwise turn the amount
    // into 0.
    while (begin != end && *begin == ' ')
        ++begin;
    int64_t value = 0;
    // Parsing stops at the first character that is not part of the number: "12abc" gives 12, while
    // "abc" and an empty text give an error and thus 0.
    const auto [stop, error] = std::from_chars(begin, end, value);
    // A number too long for 64 bits becomes the nearest end of the range by its sign. The caller
    // then cuts it down to what fits instead of treating it as 0.
    if (error == std::errc::result_out_of_range)
        return begin != end && *begin == '-' ? INT64_MIN : INT64_MAX;
    return error == std::errc() ? value : 0;
}

CTradeUI::CTradeUI()
{
    const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Market);
    // Without a config row for the market's level the limit, tariff and bonus stay 0, which also
    // gives the sliders a maximum of 0.
    if (CTradeConfig::singleton()->getTradeConfigInfo(level)) {
        const MarketTerms terms = marketTermsAt(level);
        m_limit = terms.loadLimit;
        m_tariff = terms.tariff;
        if (const PlayerUser* player = GetMainPlayer())
            m_bonus = player->getEffectValue(EffectType::TradeLoad);
    }
}

void CTradeUI::handleCustomData(const ShowData& data)
{
    m_target = data.playerId;
}

int CTradeUI::weightOf(size_t resource) const
{
    return marketWeightOf(static_cast<int>(kResources[resource]));
}

int64_t CTradeUI::mostOf(size_t resource) const
{
    // The three resources share one limit, so the loads of the other two count against this one.
    // Its own load is left out because the new amount replaces it: with loads of 300, 200 and 500,
    // the first resource sees 700 taken.
    int64_t others = 0;
    for (size_t other = 0; other < m_resources.size(); ++other) {
        if (other != resource)
            others += m_resources[other].load;
    }
    const PlayerUser* player = GetMainPlayer();
    // Without a player nothing is owned, so tradeMost is asked with 0.
    const int64_t owned = player ? player->getValue(kResources[resource]) : 0;
    return tradeMost(owned, m_limit, m_bonus, others, weightOf(resource));
}

void CTradeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnGet", [this] { onClickTrade(); });
    // The index is captured by value, since the loop variable is gone by the time a button is
    // tapped. The handlers take 1 to 3 and subtract one themselves.
    for (int index = 1; index <= 3; ++index)
        onClick(kNames[index - 1].less, [this, index] { onClickLess(index); });
    for (int index = 1; index <= 3; ++index)
        onClick(kNames[index - 1].add, [this, index] { onClickAdd(index); });
    for (size_t n = 0; n < m_resources.size(); ++n) {
        find(m_resources[n].reduced, kNames[n].reduced);
        safeVisible(m_resources[n].reduced, false);
    }
    find(m_pImgCity, "m_pImgCity");
    for (size_t n = 0; n < m_resources.size(); ++n) {
        m_resources[n].count.bind(find, onClick, {kNames[n].slider, nullptr, nullptr, nullptr},
                                  CountStepper::Style::Hold, [this, n] { applySlider(n); });
        find(m_resources[n].field, kNames[n].field);
    }

    fillText(find.get<engine::Text>("m_pTextInfo"));
    fillText(find.get<engine::Text>("m_pTextMycity"));
    // Null if the target is not among the league's members; the name and the travel time then keep
    // what the layout gave them.
    const SLeagueMemberSynInfo* member = LeagueDataManager::singleton()->getMember(m_target);
    auto* name = find.get<engine::Text>("m_pTextGet");
    if (member)
        fillText(name, SSString(member->name));
    auto* tariff = find.get<engine::Text>("m_pTextTariff");
    if (const Trade_Config_Info* row = marketRow())
        fillText(tariff, row->cess);
    fillText(find.get<engine::Text>("m_pAttack"));

    for (const char* header : {"m_pTextMain_resource1", "m_pTextMain_resource2", "m_pTextMain_resource3"})
        find.get<engine::Text>(header);
    find(m_pTextAddEfc, "m_pTextAddEfc");
    find(m_pTextWeight, "m_pTextWeight");
    for (const char* caption : {"m_pTextWood", "m_pTextFood", "m_pTextIron"})
        fillText(find.get<engine::Text>(caption));
    for (size_t n = 0; n < m_resources.size(); ++n)
        find(m_resources[n].amount, kNames[n].amount);

    // The handlers stand in the order of kResources, so that field n reports to the method that
    // works on resource n.
    const std::array<void (CTradeUI::*)(engine::TextField*, int), 3> handlers = {
        &CTradeUI::onTextFieldCallbackWood, &CTradeUI::onTextFieldCallbackFood, &CTradeUI::onTextFieldCallbackIronMine};
    for (size_t n = 0; n < m_resources.size(); ++n) {
        engine::TextField* field = m_resources[n].field;
        if (!field)
            continue;
        field->setEventCallback(
            [this, handler = handlers[n]](engine::TextField* sender, engine::TextField::Event event) {
                (this->*handler)(sender, static_cast<int>(event));
            });
        field->setHorizontalAlignment(engine::TextAlign::Right);
    }

    find(m_pTextTime, "m_pTextTime");
    if (m_pTextTime && member) {
        const float distance = RurerevMap::getInstance()->distanceFromMyCastle(static_cast<float>(member->x),
                                                                               static_cast<float>(member->y));
        // The distance is cut to whole tiles before it is multiplied, so 12.9 tiles count as 12
        // and take 24 seconds. The product is formed in 64 bits and clamped afterwards, so a long
        // distance cannot overflow an int.
        const int seconds = clampToInt(int64_t{static_cast<int>(distance)} * kSecondsPerTile);
        fillText(m_pTextTime, FormatTimeString(seconds, kTimeParts));
    }
}

void CTradeUI::initControls()
{
    const PlayerUser* player = GetMainPlayer();
    const int hall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    if (const SceneModelInfo* castle = CModelConfig::singleton()->getCastleInfo(hall))
        setPicture(m_pImgCity, castle->ImageFile);
    if (player) {
        for (const Resource& resource : m_resources)
            setText(resource.field, "build_ui_trade_num", 0);
        setText(m_pTextAddEfc, "build_ui_trade_weight_add", m_bonus);
        // The label's text id is taken before the first setText on it, so that later updates can
        // fill the same text with new numbers.
        m_weightTextId = ownTextId(m_pTextWeight);
        setText(m_pTextWeight, m_weightTextId, 0, m_limit);
        for (Resource& resource : m_resources) {
            resource.amountTextId = ownTextId(resource.amount);
            setText(resource.amount, resource.amountTextId, 0);
        }
    }
    for (size_t n = 0; n < m_resources.size(); ++n) {
        CountStepper& count = m_resources[n].count;
        if (!count.getSlider())
            continue;
        // The slider reaches what a field may be typed up to, the bonus included, so that what it sends is what
        // the dialog shows.
        const int most = clampToInt((m_limit + m_bonus) / weightOf(n));
        count.setMost(most);
        // Integer division rounds down: a maximum of 1000 starts at 50, one of 19 at 0.
        count.setCount(most * kStartPercent / 100);
        // With a player and a field present, this puts the slider, the field and the load at 0
        // together, so the three agree from the start.
        setNumLogic(0, n);
    }
}

void CTradeUI::setNumLogic(int64_t requested, size_t resource)
{
    if (!GetMainPlayer() || resource >= m_resources.size())
        return;
    Resource& shown = m_resources[resource];
    const int64_t most = mostOf(resource);
    if (shown.field && shown.count.getSlider()) {
        // A request of 0, or no room at all, clears the resource. Otherwise a negative request
        // counts as 1 and a large one is cut: with room for 500, asking for 800 sets 500.
        if (most <= 0 || requested == 0)
            setControlStringAndPercent(resource, 0);
        else
            setControlStringAndPercent(resource, std::min(requested < 0 ? 1 : requested, most));
    }
    int64_t amount = requested;
    // This reads the load that setControlStringAndPercent has just stored, so it has to come after
    // it.
    safeVisible(shown.reduced, shown.load != 0);
    if (shown.amount && most > 0) {
        amount = std::min(requested, most);
        // What arrives is the amount less the tariff's part: if 100 of 1000 are kept, the text
        // shows 900.
        setText(shown.amount, shown.amountTextId, std::abs(amount - tradeTariffPart(amount, m_tariff)));
    }
    setText(shown.reduced, "build_ui_trade_my_res_reduce", kilo(amount));
    setWeightStringText();
}

void CTradeUI::setControlStringAndPercent(size_t resource, int64_t amount)
{
    Resource& shown = m_resources[resource];
    // The load is in weight, not in pieces: 40 pieces of weight 5 take 200 of the limit. mostOf
    // and the weight text both work from this number.
    shown.load = amount * weightOf(resource);
    setText(shown.field, "build_ui_trade_num", amount);
    shown.count.setCount(clampToInt(amount));
}

void CTradeUI::setWeightStringText()
{
    int64_t used = 0;
    for (const Resource& resource : m_resources)
        used += resource.load;
    setText(m_pTextWeight, m_weightTextId, static_cast<int32_t>(used), m_limit);
}

void CTradeUI::applySlider(size_t resource)
{
    // The slider's range is set as if the resource had the market to itself. setNumLogic therefore
    // pulls the slider back when the other loads leave less room.
    if (m_resources[resource].count.getSlider())
        setNumLogic(m_resources[resource].count.getCount(), resource);
}

void CTradeUI::onClickLess(int index)
{
    // Less clears the resource in one tap instead of taking a single step down.
    if (index >= 1 && index <= 3)
        setNumLogic(0, static_cast<size_t>(index - 1));
}

void CTradeUI::onClickAdd(int index)
{
    if (index < 1 || index > 3)
        return;
    const auto resource = static_cast<size_t>(index - 1);
    // Add asks for a full load of this one resource, for example 250 pieces for a limit of 1000
    // and a weight of 4. setNumLogic then cuts it to what is owned and still fits.
    setNumLogic(m_limit / weightOf(resource), resource);
}

void CTradeUI::onTextChoiceLogic(size_t resource, engine::TextField* field, int event)
{
    if (!field)
        return;
    std::string typed;
    // Taking the keyboard empties the field for typing but leaves the load and the slider alone,
    // so opening a field changes no amount by itself.
    if (event == static_cast<int>(engine::TextField::Event::AttachKeyboard)) {
        m_typedBefore = field->getString();
        field->setString("");
        return;
    }
    typed = field->getString();
    // Leaving the field empty brings back the remembered text, so the earlier amount is applied
    // again. An empty text during typing still counts as 0.
    if (event == static_cast<int>(engine::TextField::Event::DetachKeyboard) && typed.empty())
        typed = m_typedBefore;
    const int64_t wanted = tradeTypedAmount(typed);
    Resource& shown = m_resources[resource];
    int32_t amount = 0;
    if (GetMainPlayer()) {
        // The lower bound is applied last, so a negative entry, or a negative maximum, ends at 0.
        // With room for 600, typing 900 gives 600 and typing -5 gives 0.
        amount = clampToInt(std::max<int64_t>(std::min(wanted, mostOf(resource)), 0));
        shown.load = int64_t{amount} * weightOf(resource);
    }
    // The field is rewritten with the amount that was accepted, so a number that is too large does
    // not stay on show.
    setText(field, "item_ui_num", amount);
    setText(shown.amount, shown.amountTextId, std::abs(amount - tradeTariffPart(amount, m_tariff)));
    if (shown.reduced) {
        setText(shown.reduced, "build_ui_trade_my_res_reduce", kilo(amount));
        shown.reduced->setVisible(amount != 0);
    }
    setWeightStringText();
    // The slider must follow the typed amount, because its position is what gets sent.
    shown.count.setCount(amount);
}

int CTradeUI::getAttrbuteValueByType(AttributeNumber type) const
{
    for (size_t n = 0; n < kResources.size(); ++n) {
        if (kResources[n] == type)
            return m_resources[n].count.getSlider() ? m_resources[n].count.getCount() : 0;
    }
    return 0;
}

void CTradeUI::onClickTrade()
{
    // Without a free march nothing is sent, and the dialog stays open with the chosen amounts.
    if (!HeroQueueDataManager::singleton()->canExpedition()) {
        const SSString tip = TextConfigManager::singleton()->getText("build_remove_cue_full");
        CSystemTip::show({.secondLine = &tip, .duration = kTipSeconds});
        return;
    }
    std::vector<NumberValue> goods;
    // The shipment's order differs from that of the controls, so amounts are fetched by attribute
    // type and not by index. Resources with an amount of 0 are left out.
    for (AttributeNumber type : kSendOrder) {
        const int amount = getAttrbuteValueByType(type);
        if (amount >= 1)
            goods.push_back({static_cast<int>(type), amount});
    }
    CTradeManager::singleton()->onSendMsgToServerTrade(m_target, goods);
    _doClose(false);
}
